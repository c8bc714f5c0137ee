#include "common/decimal_input_formatter.h"

#include "common/icu_locale_data.h"
#include "l10n/localizations.h"

#include <cmath>

namespace {

// A typed number taken apart: sign, the digits before and after the decimal
// separator (grouping removed), and whether a decimal separator was typed.
struct Parts {
    bool negative = false;
    QString integer;
    QString fraction;
    bool decimalTyped = false;
    bool hasDigit() const { return !integer.isEmpty() || !fraction.isEmpty(); }
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isSpaceGroup(QChar c) { return c.isSpace() || c == QChar(0x202F); }

// Reads a number text (no surrounding blanks) in the locale; nothing when a
// character or a separator is out of place. A text without any digit ("-", ",")
// reads as Parts without digits: callers decide whether that is enough.
std::optional<Parts> split(const QString& text, const QString& localeName)
{
    const QChar decimal = IcuLocaleData::decimalSeparator(localeName);
    const QChar grouping = IcuLocaleData::groupingSeparator(localeName);
    const QChar other = decimal == u'.' ? u',' : u'.';
    // The other separator can group thousands only where the locale groups with it.
    const bool otherGroups = other == grouping;
    const bool spaceGroups = isSpaceGroup(grouping);

    Parts parts;
    qsizetype i = 0;
    if (i < text.size() && text.at(i) == u'-') {
        parts.negative = true;
        ++i;
    }
    // Length of the run of digits starting at `from`.
    auto digitsFrom = [&text](qsizetype from) {
        qsizetype n = 0;
        while (from + n < text.size() && isDigit(text.at(from + n)))
            ++n;
        return n;
    };

    qsizetype decimalAt = -1;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            (decimalAt < 0 ? parts.integer : parts.fraction) += c;
            continue;
        }
        if (decimalAt >= 0)
            return std::nullopt; // nothing but digits after the decimal separator
        if (c == decimal) {
            decimalAt = i;
            continue;
        }
        if (spaceGroups && isSpaceGroup(c)) {
            if (parts.integer.isEmpty())
                return std::nullopt;
            continue;
        }
        if (c != other)
            return std::nullopt;
        // The other separator groups when digits come before it and exactly three
        // digits follow, up to the end or the next separator.
        const qsizetype run = digitsFrom(i + 1);
        const qsizetype after = i + 1 + run;
        const bool groups = otherGroups && !parts.integer.isEmpty() && run == 3 &&
                            (after == text.size() || text.at(after) == other || text.at(after) == decimal);
        if (!groups)
            decimalAt = i;
    }
    parts.decimalTyped = decimalAt >= 0;
    return parts;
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

std::optional<double> DecimalInputFormatter::read(const QString& text, const QString& localeName)
{
    const std::optional<Parts> parts = split(text.trimmed(), localeName);
    if (!parts || !parts->hasDigit())
        return std::nullopt;
    QString plain = parts->negative ? QStringLiteral("-") : QString();
    plain += parts->integer.isEmpty() ? QStringLiteral("0") : parts->integer;
    if (!parts->fraction.isEmpty())
        plain += u'.' + parts->fraction;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString DecimalInputFormatter::editText(const QString& text, const QString& localeName)
{
    const std::optional<Parts> parts = split(text.trimmed(), localeName);
    if (!parts || !parts->hasDigit())
        return text;
    QString shown = parts->negative ? QStringLiteral("-") : QString();
    shown += parts->integer.isEmpty() ? QStringLiteral("0") : parts->integer;
    if (!parts->fraction.isEmpty())
        shown += IcuLocaleData::decimalSeparator(localeName) + parts->fraction;
    return shown;
}

std::optional<TextEditingValue> DecimalInputFormatter::accept(const TextEditingValue& newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    const std::optional<Parts> parts = split(newValue.text, localeName());
    if (!parts || parts->fraction.size() > m_decimalPlaces)
        return std::nullopt;
    // Without a digit only a lone minus sign may stand, the start of a negative number.
    if (!parts->hasDigit() && newValue.text != QStringLiteral("-"))
        return std::nullopt;
    if (parts->hasDigit() && !read(newValue.text, localeName()))
        return std::nullopt;
    return newValue;
}

TextEditingValue DecimalInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                         const TextEditingValue& newValue) const
{
    return accept(newValue).value_or(oldValue);
}

QValidator::State DecimalInputFormatter::validate(QString& input, int& pos) const
{
    return accept(TextEditingValue{input, pos, pos, -1, -1}) ? Acceptable : Invalid;
}
