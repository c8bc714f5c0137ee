#include "common/decimal_input_formatter.h"

#include "common/icu_locale_data.h"
#include "l10n/localizations.h"

namespace {

// An optional minus sign, digits, and at most one "." with digits on either side
// optional, but at least one digit in all.
bool readsAsNumber(const QString& text)
{
    qsizetype i = 0;
    if (i < text.size() && text.at(i) == u'-')
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace

DecimalInputFormatter::DecimalInputFormatter(int decimalPlaces, const QString& localeName, QObject* parent)
    : QValidator(parent), m_decimalPlaces(decimalPlaces), m_localeName(localeName)
{
}

QString DecimalInputFormatter::localeName() const
{
    return m_localeName.isEmpty() ? t().localeName() : m_localeName;
}

std::optional<TextEditingValue> DecimalInputFormatter::accept(const TextEditingValue& newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    const QChar separator = IcuLocaleData::decimalSeparator(localeName());
    const QChar other = separator == u'.' ? u',' : u'.';
    QString text = newValue.text;
    text.replace(other, separator);

    if (text.count(separator) > 1)
        return std::nullopt;
    const qsizetype at = text.indexOf(separator);
    if (at >= 0 && text.size() - at - 1 > m_decimalPlaces)
        return std::nullopt;
    QString plain = text;
    plain.replace(separator, u'.');
    if (!readsAsNumber(plain))
        return std::nullopt;

    if (text == newValue.text)
        return newValue;
    return TextEditingValue::caretAtEnd(text);
}

TextEditingValue DecimalInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                         const TextEditingValue& newValue) const
{
    return accept(newValue).value_or(oldValue);
}

QValidator::State DecimalInputFormatter::validate(QString& input, int& pos) const
{
    const auto kept = accept(TextEditingValue{input, pos, pos, -1, -1});
    if (!kept)
        return Invalid;
    input = kept->text;
    pos = kept->selectionEnd;
    return Acceptable;
}
