/*
 * Holds the accepted range of each measured quantity and turns a value outside one into a
 * localized message. ValueRanges::of maps each Quantity to a ValueRange built by small helpers.
 * failure and its wrappers first ask contains and only then format the ends with DoubleFormat,
 * removing the formula markup from the label and unit through caption and plain. The
 * fertilizer-grade checks reuse the percent range for each grade and for their rounded sum.
 */
#include "common/value_range.h"

#include "common/double_format.h"
#include "common/formula_quimica.h"
#include "l10n/localizations.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

bool ValueRange::contains(double value) const
{
    // NaN and infinities are refused first, so the comparisons below only ever see finite values.
    if (!std::isfinite(value))
        return false;
    // With aboveMin the minimum itself is refused: for above(0, 1000), 0 fails and 0.001 passes.
    if (aboveMin ? value <= min : value < min)
        return false;
    if (value > max)
        return false;
    // 3.5 fails a whole range because its truncation is 3; 3.0 passes.
    return !whole || value == std::trunc(value);
}

namespace ValueRanges {

namespace {
// from keeps both ends; above leaves the minimum out; divisor also leaves 0 out and sets divides,
// so failure gives the message made for zero.
constexpr ValueRange from(double min, double max) { return {min, max, false, false, false}; }
constexpr ValueRange above(double min, double max) { return {min, max, true, false, false}; }
constexpr ValueRange divisor(double max) { return {0, max, true, true, false}; }
} // namespace

ValueRange of(Quantity quantity)
{
    switch (quantity) {
    case Quantity::percent:
        return from(0, 100);
    case Quantity::ph:
        return from(0, 14);
    case Quantity::organicMatter:
        return from(0, 1000);
    case Quantity::analysisArea:
        return above(0, 1'000'000);
    case Quantity::cec:
        return from(0, 1000);
    case Quantity::prnt:
        return divisor(200);
    case Quantity::widthM:
        return divisor(200);
    case Quantity::lengthCm:
        return divisor(1000);
    case Quantity::distanceM:
        return divisor(10'000);
    case Quantity::timeS:
        return divisor(3600);
    case Quantity::speedKmH:
        return divisor(100);
    case Quantity::volumeMl:
        return from(0, 100'000);
    case Quantity::rateLHa:
        return above(0, 100'000);
    case Quantity::pressurePsi:
        return above(0, 1000);
    case Quantity::flowMeterConstant:
        return above(0, 1'000'000);
    case Quantity::doseKgHa:
        return divisor(100'000);
    case Quantity::massG:
        return from(0, 1'000'000);
    case Quantity::massKg:
        return divisor(100'000);
    case Quantity::teeth:
        // Teeth have an inclusive minimum of 1 and only whole numbers.
        return {1, 1000, false, false, true};
    case Quantity::seedsPerM:
        return from(0, 1000);
    case Quantity::gramsPerM:
        return from(0, 100'000);
    }
    // Reached only for a value outside the enumerators, and it gives the empty range from 0 to 0.
    return from(0, 0);
}

ValueRange soilContent(const QString& unit)
{
    // The same ceiling in every unit: about 100 g of an element per dm³ of soil.
    if (unit == u"cmolinf(c)/dmsup(3)"_s)
        return from(0, 1000);
    if (unit == u"mmolinf(c)/dmsup(3)"_s)
        return from(0, 10'000);
    if (unit == u"g/dmsup(3)"_s)
        return from(0, 100);
    // Units are compared as exact text, so "mg/dmsup(3)" or any other text lands here.
    return from(0, 100'000);
}

namespace {
// A text without the formula markup: "mg/dmsup(3)" -> "mg/dm3"; other parentheses stay.
QString plain(const QString& text)
{
    QString out;
    // Keeps only the parsed characters, which drops the markup.
    for (const FormulaQuimica::Caractere& c : FormulaQuimica::parse(text))
        out += c.character;
    return out;
}
} // namespace

QString caption(const QString& label)
{
    QString name = plain(label).trimmed();
    // Several trailing stars are all removed, and the trim that follows clears a space left before
    // them: "Teor *" becomes "Teor".
    while (name.endsWith(u'*'))
        name.chop(1);
    return name.trimmed();
}

std::optional<QString> failure(const AppLocalizations& texts, const QString& fieldLabel, double value,
                               const ValueRange& range, const QString& unit)
{
    // A value inside the range returns before any text is built.
    if (range.contains(value))
        return std::nullopt;
    const QString label = caption(fieldLabel);
    // Only 0 gets the divide message; a negative value on a divisor range gets the ordinary
    // out-of-range message.
    if (range.divides && value == 0)
        return texts.valorZeroDivide(label);
    const QString minimo = DoubleFormat::toFormatWithTwoDecimals(range.min, texts.localeName());
    QString maximo = DoubleFormat::toFormatWithTwoDecimals(range.max, texts.localeName());
    // The unit follows the maximum only, not the minimum.
    if (!unit.isEmpty())
        maximo += u' ' + plain(unit);
    // A whole-number range takes this message even if aboveMin is also set.
    if (range.whole)
        return texts.valorForaDaFaixaInteiro(label, minimo, maximo);
    return range.aboveMin ? texts.valorForaDaFaixaAcimaDe(label, minimo, maximo)
                          : texts.valorForaDaFaixa(label, minimo, maximo);
}

std::optional<QString> failure(const AppLocalizations& texts, const QString& label, double value, Quantity quantity,
                               const QString& unit)
{
    return failure(texts, label, value, of(quantity), unit);
}

std::optional<QString> failureIfGiven(const AppLocalizations& texts, const QString& label,
                                      const std::optional<double>& value, Quantity quantity, const QString& unit)
{
    // A negative value is still judged; only a missing value or 0 is skipped.
    if (!value || *value == 0)
        return std::nullopt;
    return failure(texts, label, *value, quantity, unit);
}

std::optional<QString> sumFailure(const AppLocalizations& texts, const QString& parts, double sum, double max,
                                  const QString& unit)
{
    // A NaN or infinite sum fails here, because isfinite is false for it.
    if (std::isfinite(sum) && sum <= max)
        return std::nullopt;
    QString maximo = DoubleFormat::toFormatWithTwoDecimals(max, texts.localeName());
    if (!unit.isEmpty())
        maximo += u' ' + plain(unit);
    return texts.somaAcimaDoMaximo(caption(parts), maximo);
}

namespace {
// Grades are typed with two decimals at most: their sum is read at a millionth, so
// 99.68 + 0.26 + 0.06 is 100 and not a hair above it.
double gradesSum(double n, double p, double k) { return std::round((n + p + k) * 1e6) / 1e6; }
} // namespace

bool gradesContain(double n, double p, double k)
{
    const ValueRange percent = of(Quantity::percent);
    // Each grade is checked first, then the rounded sum: 50, 30 and 20.5 each pass but add up to
    // 100.5, so the result is false.
    return percent.contains(n) && percent.contains(p) && percent.contains(k) && gradesSum(n, p, k) <= percent.max;
}

std::optional<QString> gradesFailure(const AppLocalizations& texts, double n, double p, double k)
{
    // This order (N, then P, then K) decides whose message comes first.
    const std::pair<double, QString> grades[] = {{n, texts.formulacaoAduboNitrogenio()},
                                                 {p, texts.formulacaoAduboFosforo()},
                                                 {k, texts.formulacaoAduboPotassio()}};
    for (const auto& [grade, label] : grades)
        if (auto message = failure(texts, label, grade, Quantity::percent))
            return message;
    // The sum is judged only after all three grades pass, with the same rounding as gradesContain,
    // so the two always agree.
    return sumFailure(texts, u"N + Pinf(2)Oinf(5) + Kinf(2)O"_s, gradesSum(n, p, k), of(Quantity::percent).max, u"%"_s);
}

} // namespace ValueRanges
