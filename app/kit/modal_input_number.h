#pragma once

#include "kit/overlay_dialog.h"

#include <QList>
#include <QString>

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
// values added so far.
QCoro::Task<std::optional<double>> modalInputNumber(QWidget* context, const QString& label, const QString& title,
                                                     std::optional<Qt::InputMethodHints> keyboardType = std::nullopt,
                                                     QList<double> listValues = {},
                                                     std::optional<QString> subTitle = std::nullopt);

// The dialog of modalInputNumber.
class InputNumberDialog : public OverlayDialog {
    Q_OBJECT
public:
    InputNumberDialog(QWidget* context, const QString& label, const QString& title,
                      std::optional<Qt::InputMethodHints> keyboardType, const QList<double>& listValues,
                      const std::optional<QString>& subTitle);

    // Set when "Save" closed it with a number.
    std::optional<double> value() const { return m_value; }

    InputNumber* input() const { return m_input; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* valuesLabel() const { return m_values; }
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
    QPushButton* m_cancel;
    QPushButton* m_save;
    std::optional<double> m_value;
};
