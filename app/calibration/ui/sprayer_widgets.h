#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <QMargins>

#include <functional>

class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class SaveButton;

// Small pieces the sprayer pages share: labels, icons, cards and the green
// header panel with its picture.
namespace SprayerWidgets {

// A plain-text label of `px` pixels (before the text scale) in that colour.
QLabel* label(const QString& text, double px, QFont::Weight weight, const QColor& color, QWidget* parent = nullptr);
// A label showing a Material icon.
QLabel* icon(MaterialIcon::Code code, int size, const QColor& color, QWidget* parent = nullptr);
// A white rounded card with a thin border; `name` is its object name.
QFrame* card(const QString& name, QWidget* parent = nullptr);
// A label's text in the locale of the interface (numbers, dates) never
// rewrites the label's font: this sets both at once.
void setLabel(QLabel* label, const QString& text, double px, QFont::Weight weight, const QColor& color);

// A page body that scrolls: a column with these margins and spacing, which
// `column` receives.
QScrollArea* scrollingColumn(QVBoxLayout*& column, QMargins margins, int spacing);
// A one-pixel divider.
QFrame* rule();
// The wide Salvar button with the save icon.
SaveButton* saveButton(std::function<void()> onPressed);
// Adds the widget to the column with `side` pixels on its left and right.
void addInset(QVBoxLayout* column, QWidget* widget, int side);

} // namespace SprayerWidgets
