/*
 * Filters whole-number input with the decimal formatter's rules, keeping six decimals, then
 * refuses any text whose value cannot be held as an exact whole number. validate runs the same
 * filter with an empty previous value.
 */
#include "common/integer_input_formatter.h"

#include "common/decimal_input_formatter.h"
#include "l10n/localizations.h"

#include <cmath>

namespace {
// Whole numbers a double holds exactly.
constexpr double kLargestExact = 9007199254740992.0; // 2^53
// The decimals a whole-number field lets through; they only ever truncate away.
constexpr int kDecimalsKept = 6;
} // namespace

IntegerInputFormatter::IntegerInputFormatter(const QString& localeName, QObject* parent)
    : QValidator(parent), m_localeName(localeName)
{
}

QString IntegerInputFormatter::localeName() const
{
    // An empty name given at construction makes every call ask for the interface language again,
    // so a language change applies from the next edit.
    return m_localeName.isEmpty() ? t().localeName() : m_localeName;
}

TextEditingValue IntegerInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                         const TextEditingValue& newValue) const
{
    const DecimalInputFormatter decimals(kDecimalsKept, localeName());
    const std::optional<TextEditingValue> kept = decimals.accept(newValue);
    if (!kept)
        return oldValue;
    // Empty text and a lone minus are let through without being read; they are states a field
    // passes through while typing.
    if (!kept->text.isEmpty() && kept->text != QStringLiteral("-") && !read(kept->text, localeName()))
        return oldValue;
    return *kept;
}

QValidator::State IntegerInputFormatter::validate(QString& input, int& pos) const
{
    const TextEditingValue typed{input, pos, pos, -1, -1};
    // Acceptable only when the filter hands back the typed text and cursor unchanged, so a text
    // the decimal filter would rewrite is Invalid too.
    return formatEditUpdate(TextEditingValue{}, typed) == typed ? Acceptable : Invalid;
}

std::optional<qint64> IntegerInputFormatter::read(const QString& text, const QString& localeName)
{
    const std::optional<double> value = DecimalInputFormatter::read(text, localeName);
    // From 2^53 on, doubles no longer hold every whole number, so such values are refused rather
    // than rounded.
    if (!value || std::fabs(*value) >= kLargestExact)
        return std::nullopt;
    return qint64(std::trunc(*value));
}
