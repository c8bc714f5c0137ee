#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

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

} // namespace SprayerWidgets
