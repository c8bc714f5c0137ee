/*
 * Formats doubles through IcuLocaleData with CLDR decimal patterns. Each macro use defines both
 * overloads for one pattern; the one-argument form uses the current catalogue's locale.
 */
#include "common/double_format.h"

#include "common/icu_locale_data.h"
#include "l10n/localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

const QString DoubleFormat::kNoValue = u"–"_s;

namespace {
QString interfaceLocale() { return t().localeName(); }
} // namespace

QString DoubleFormat::format(double value, const char* pattern, const QString& localeName)
{
    // Non-finite values stop here, before the ICU formatter, so every generated member answers the
    // same dash.
    if (!std::isfinite(value))
        return kNoValue;
    return IcuLocaleData::formatDecimal(value, pattern, localeName);
}

#define GLEBORA_DOUBLE_FORMAT(name, pattern)                                                                         \
    QString DoubleFormat::name(double value, const QString& localeName) { return format(value, pattern, localeName); } \
    QString DoubleFormat::name(double value) { return format(value, pattern, interfaceLocale()); }

GLEBORA_DOUBLE_FORMAT(toFormatWithFixedTwoDecimals, "#,##0.00")
GLEBORA_DOUBLE_FORMAT(toFormatWithTwoDecimals, "#,##0.##")
GLEBORA_DOUBLE_FORMAT(toFormatWithFixedOneDecimal, "#,##0.0")
GLEBORA_DOUBLE_FORMAT(toFormatWithOneDecimal, "#,##0.#")
GLEBORA_DOUBLE_FORMAT(toFormatWithThreeDecimals, "#,##0.###")
GLEBORA_DOUBLE_FORMAT(toFormatWithZeroDecimal, "#,##0")

#undef GLEBORA_DOUBLE_FORMAT
