#include "common/integer_input_formatter.h"

#include "common/app_string.h"

TextEditingValue IntegerInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                         const TextEditingValue& newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    return AppString::isNumber(newValue.text) ? newValue : oldValue;
}

QValidator::State IntegerInputFormatter::validate(QString& input, int&) const
{
    return input.isEmpty() || AppString::isNumber(input) ? Acceptable : Invalid;
}
