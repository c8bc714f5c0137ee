#include "common/icu_locale_data.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QString& localeName) { return icu::Locale(localeName.toLatin1().constData()); }

// Formatters are built once per locale and pattern: the number fields format on every
// keystroke. Each thread keeps its own (ICU formatters are not meant to be shared while
// their settings change, and ours never change after construction).
const icu::DecimalFormat* decimalFormat(const char* pattern, const QString& localeName)
{
    thread_local std::map<std::pair<QString, std::string>, std::unique_ptr<icu::DecimalFormat>> cache;
    auto key = std::make_pair(localeName, std::string(pattern));
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(icuLocale(localeName), status);
    // The pattern is one of ours and always valid; a failure here means broken ICU data.
    auto format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(pattern), symbols.release(), status);
    if (U_FAILURE(status))
        return nullptr;
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    format->setMinimumGroupingDigits(1);
    return cache.emplace(key, std::move(format)).first->second.get();
}

const icu::DecimalFormatSymbols* symbols(const QString& localeName)
{
    thread_local std::map<QString, std::unique_ptr<icu::DecimalFormatSymbols>> cache;
    auto it = cache.find(localeName);
    if (it != cache.end())
        return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::DecimalFormatSymbols>(icuLocale(localeName), status);
    if (U_FAILURE(status))
        return nullptr;
    return cache.emplace(localeName, std::move(made)).first->second.get();
}

QChar symbolChar(const QString& localeName, icu::DecimalFormatSymbols::ENumberFormatSymbol which, QChar fallback)
{
    const icu::DecimalFormatSymbols* s = symbols(localeName);
    if (!s)
        return fallback;
    const icu::UnicodeString text = s->getSymbol(which);
    return text.length() == 1 ? QChar(text.charAt(0)) : fallback;
}

} // namespace

namespace IcuLocaleData {

QString formatDecimal(double value, const char* pattern, const QString& localeName)
{
    const icu::DecimalFormat* format = decimalFormat(pattern, localeName);
    if (!format)
        return QString::number(value, 'f', 2);
    icu::UnicodeString out;
    format->format(value, out);
    // signbit, not "< 0": a negative zero (0 * -x) formats as "-0,00" too.
    if (std::signbit(value)) {
        // A negative value that rounds to zero is written as zero, never "-0,00".
        icu::UnicodeString zero;
        format->format(0.0, zero);
        icu::UnicodeString magnitude;
        format->format(-value, magnitude);
        if (magnitude == zero)
            return fromIcu(zero);
    }
    return fromIcu(out);
}

QChar decimalSeparator(const QString& localeName)
{
    return symbolChar(localeName, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, u'.');
}

QChar groupingSeparator(const QString& localeName)
{
    return symbolChar(localeName, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, u',');
}

QString bestPattern(const char* skeleton, const QString& localeName)
{
    thread_local std::map<QString, std::unique_ptr<icu::DateTimePatternGenerator>> cache;
    auto it = cache.find(localeName);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> made(
            icu::DateTimePatternGenerator::createInstance(icuLocale(localeName), status));
        if (U_FAILURE(status) || !made)
            return {};
        it = cache.emplace(localeName, std::move(made)).first;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = it->second->getBestPattern(icu::UnicodeString(skeleton), status);
    return U_FAILURE(status) ? QString() : fromIcu(pattern);
}

QString formatDate(qint64 wallClockMsecs, const QString& pattern, const QString& localeName)
{
    if (pattern.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toIcu(pattern), icuLocale(localeName), status);
    if (U_FAILURE(status))
        return {};
    // The fields are given as UTC milliseconds, so format them in UTC: no zone shift.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString out;
    format.format(UDate(wallClockMsecs), out);
    return fromIcu(out);
}

} // namespace IcuLocaleData
