#pragma once

#include "kit/input_field.h"

#include <functional>
#include <optional>

class QValidator;

// A typed number. Without a keyboard type it takes decimals the way
// DecimalInputFormatter allows (at most two places, read in the interface
// language); with one it takes whole numbers the way IntegerInputFormatter
// allows. An edit the formatter refuses is not made (the field keeps its text
// and nothing is reported). After every accepted edit onChanged gets the text
// read as a number (AppString::toDoubleReplace: 0 for the empty text; a whole-
// number field truncates toward zero).
//
// While the field has the focus, and once it loses it, its text shows the value
// without grouping and with the language's decimal separator ("2.200" becomes
// "2200", a typed "2.5" becomes "2,5" in Portuguese; a whole-number field shows
// the whole number it reads), so what the person edits is what the form reads.
class InputNumber : public InputField {
    Q_OBJECT
public:
    struct Args {
        TextEditingController* controller = nullptr; // the caller's
        QString label;                               // may hold the formula markup
        std::function<void(double)> onChanged;
        bool autofocus = false;
        // Given: whole numbers, with that keyboard.
        std::optional<Qt::InputMethodHints> keyboardType;
    };

    explicit InputNumber(Args args, QWidget* parent = nullptr);

    bool isInteger() const { return m_args.keyboardType.has_value(); }
    void setOnChanged(std::function<void(double)> onChanged) { m_args.onChanged = std::move(onChanged); }

    // The number a text stands for in this field (see onChanged).
    double valueOf(const QString& text) const;
    // The text the field shows for a typed text once it has the focus or loses it.
    QString editText(const QString& text) const;

protected:
    void edited(const QString& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Args m_args;
};
