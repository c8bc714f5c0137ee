#include "common/icu_locale_data.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDate>
#include <QVarLengthArray>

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

// A date pattern made only of day, month, year, hour, minute and second
// numbers between literal marks ("dd/MM/y HH:mm"), written with ASCII digits.
class NumericDatePattern {
public:
    static std::optional<NumericDatePattern> compile(const QString& pattern)
    {
        NumericDatePattern p;
        for (qsizetype i = 0; i < pattern.size();) {
            const char16_t c = pattern[i].unicode();
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            if (!letter) {
                // A quoted literal is left to ICU.
                if (c == u'\'')
                    return std::nullopt;
                p.m_pieces.push_back({0, 0, QString(QChar(c))});
                ++i;
                continue;
            }
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run].unicode() == c)
                ++run;
            const bool known = ((c == u'd' || c == u'M' || c == u'H' || c == u'm' || c == u's') && run <= 2) ||
                               (c == u'y' && (run == 1 || run == 2 || run == 4));
            if (!known)
                return std::nullopt;
            p.m_pieces.push_back({c, int(run), {}});
            i += run;
        }
        return p;
    }

    // Nothing before year 1 (ICU counts those by era).
    std::optional<QString> format(qint64 msecs) const
    {
        constexpr qint64 day = 86400000;
        const qint64 days = msecs >= 0 ? msecs / day : -((-msecs + day - 1) / day);
        const qint64 inDay = msecs - days * day;
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        QDate::fromJulianDay(days + 2440588).getDate(&year, &month, &dayOfMonth);
        if (year < 1)
            return std::nullopt;
        // Written into a buffer and made a text once: a long list writes
        // thousands of dates.
        QVarLengthArray<char16_t, 48> out;
        for (const Piece& piece : m_pieces) {
            if (!piece.letter) {
                for (const QChar c : piece.literal)
                    out.append(c.unicode());
                continue;
            }
            int value = 0;
            switch (piece.letter) {
            case u'd': value = dayOfMonth; break;
            case u'M': value = month; break;
            case u'y': value = piece.count == 2 ? year % 100 : year; break;
            case u'H': value = int(inDay / 3600000); break;
            case u'm': value = int(inDay / 60000 % 60); break;
            case u's': value = int(inDay / 1000 % 60); break;
            }
            appendNumber(out, value, piece.count);
        }
        return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
    }

private:
    // The digits of a value (never below 0 here), zeros before up to the
    // width, as QString::number(value).rightJustified(width, '0') writes them.
    static void appendNumber(QVarLengthArray<char16_t, 48>& out, int value, int width)
    {
        char16_t digits[12];
        int n = 0;
        do {
            digits[n++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (int i = n; i < width; ++i)
            out.append(u'0');
        while (n > 0)
            out.append(digits[--n]);
    }

    struct Piece {
        char16_t letter;
        int count;
        QString literal;
    };
    std::vector<Piece> m_pieces;
};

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
    // A list formats two dates per card and the analyses' search two per
    // analysis: the resolved patterns are kept, as the generators are.
    thread_local std::map<std::pair<QString, std::string>, QString> patterns;
    auto key = std::make_pair(localeName, std::string(skeleton));
    const auto known = patterns.find(key);
    if (known != patterns.end())
        return known->second;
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
    if (U_FAILURE(status))
        return {};
    return patterns.emplace(std::move(key), fromIcu(pattern)).first->second;
}

QString formatDate(qint64 wallClockMsecs, const QString& pattern, const QString& localeName)
{
    if (pattern.isEmpty())
        return {};
    // Building a date format costs far more than formatting with it: one per
    // pattern and locale, kept like the decimal formats. A pattern of numbers
    // only is then written directly, which is what a list's dates and the
    // analyses' search ask for thousands of times.
    struct Entry {
        std::unique_ptr<icu::SimpleDateFormat> format;
        std::optional<NumericDatePattern> numeric;
    };
    thread_local std::map<std::pair<QString, QString>, Entry> cache;
    auto key = std::make_pair(localeName, pattern);
    auto it = cache.find(key);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        Entry entry;
        entry.format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icuLocale(localeName), status);
        if (U_FAILURE(status))
            return {};
        // The fields are given as UTC milliseconds, so format them in UTC: no zone shift.
        entry.format->setTimeZone(*icu::TimeZone::getGMT());
        entry.numeric = NumericDatePattern::compile(pattern);
        // Written directly only where that gives ICU's text to the letter.
        if (entry.numeric)
            for (const qint64 sample : {qint64(1709622544000), qint64(946684799000), qint64(-2208988800000)}) {
                icu::UnicodeString out;
                entry.format->format(UDate(sample), out);
                if (std::optional<QString>(fromIcu(out)) != entry.numeric->format(sample)) {
                    entry.numeric.reset();
                    break;
                }
            }
        it = cache.emplace(std::move(key), std::move(entry)).first;
    }
    if (it->second.numeric)
        if (std::optional<QString> text = it->second.numeric->format(wallClockMsecs))
            return *text;
    icu::UnicodeString out;
    it->second.format->format(UDate(wallClockMsecs), out);
    return fromIcu(out);
}

} // namespace IcuLocaleData
