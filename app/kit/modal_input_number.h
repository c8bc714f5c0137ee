#pragma once

#include "kit/overlay_dialog.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class InputNumber;
class QLabel;
class QPushButton;
class TextEditingController;

// Asks for one number in a small dialog. Without a keyboard type the field
// takes decimals (two places at most, the interface language's separator),
// with one whole numbers. "Save" answers the number typed, or nothing when the
// field is empty; "Cancel/Exit" and dismissal answer nothing. A text that
// holds no digit (a lone separator) is not saved: the field's line turns red
// and the dialog stays open. `listValues`, when given, are shown as the
// values added so far. A whole-number field answers the number truncated
// toward zero ("12,7" gives 12). `check`, when given, judges the number before
// "Save" takes it: its message (a value outside the quantity's range) shows
// under the field, the line turns red and the dialog stays open. Enter in the
// field is "Save".
using InputNumberCheck = std::function<std::optional<QString>(double)>;
QCoro::Task<std::optional<double>> modalInputNumber(QWidget* context, const QString& label, const QString& title,
                                                     std::optional<Qt::InputMethodHints> keyboardType = std::nullopt,
                                                     QList<double> listValues = {},
                                                     std::optional<QString> subTitle = std::nullopt,
                                                     InputNumberCheck check = {});

// The dialog of modalInputNumber.
class InputNumberDialog : public OverlayDialog {
    Q_OBJECT
public:
    InputNumberDialog(QWidget* context, const QString& label, const QString& title,
                      std::optional<Qt::InputMethodHints> keyboardType, const QList<double>& listValues,
                      const std::optional<QString>& subTitle, InputNumberCheck check = {});

    // Set when "Save" closed it with a number.
    std::optional<double> value() const { return m_value; }

    InputNumber* input() const { return m_input; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* valuesLabel() const { return m_values; }
    // The check's message for the last refused "Save" (hidden while there is none).
    QLabel* errorLabel() const { return m_error; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* saveButton() const { return m_save; }

    // The values as the dialog lists them: " 1.200  " each, in the interface language.
    static QString valuesText(const QList<double>& values);

private:
    void save();

    TextEditingController* m_text;
    InputNumber* m_input;
    QLabel* m_title;
    QLabel* m_values = nullptr;
    QLabel* m_error;
    InputNumberCheck m_check;
    QPushButton* m_cancel;
    QPushButton* m_save;
    std::optional<double> m_value;
};
