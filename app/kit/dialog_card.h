#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

// The white card of the small dialogs: rounded corners and a soft shadow.
QWidget* makeDialogCard(QWidget* parent, int radius, const QString& objectName);

// A flat text button of a dialog's button row, in the given colour.
QPushButton* makeDialogTextButton(const QString& text, const QColor& color, double fontPx, QWidget* parent);
