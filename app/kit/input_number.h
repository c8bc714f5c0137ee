#pragma once

#include "kit/input_field.h"

#include <functional>
#include <optional>

class QValidator;

// A typed number. Without a keyboard type it takes decimals the way
// DecimalInputFormatter allows (at most two places, the interface language's
// separator; the other separator is turned into it); with one it takes whole
// numbers the way IntegerInputFormatter allows. An edit the formatter
// refuses is not made (the field keeps its text and nothing is reported).
// After every accepted edit onChanged gets the text read as a number
// (AppString::toDoubleReplace: 0 for the empty text).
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

protected:
    void edited(const QString& text) override;

private:
    Args m_args;
};
