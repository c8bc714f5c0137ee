#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QDialog;
class QWidget;

// Shows a titled text with a "close" button and returns at once, while the
// dialog is still open. The title is red unless titleColor says otherwise.
// Returns the dialog (it deletes itself when closed).
QDialog* modalInfo(QWidget* context, const QString& message, const QString& title,
                   std::optional<QColor> titleColor = std::nullopt);
