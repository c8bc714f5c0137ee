/*
 * Formats date-times with ICU through IcuLocaleData. Each skeleton is first turned into the
 * locale's best pattern, then the value's clock fields are formatted. The first macro defines the
 * overloads that take a locale; the second defines the one-argument overloads, which pass the
 * current catalogue's locale. An invalid value, an empty pattern or a formatter that throws all
 * give the empty text.
 */
#include "common/date_time_format.h"

#include "common/icu_locale_data.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

namespace {

// The clock fields of the value, read as if they were UTC.
qint64 wallClock(const QDateTime& value)
{
    // Only the date and time fields are kept; the value's own zone or offset is dropped, so no
    // conversion shifts the hours.
    return QDateTime(value.date(), value.time(), Qt::UTC).toMSecsSinceEpoch();
}

QString formatWith(const QDateTime& value, const QString& pattern, const QString& localeName)
{
    if (!value.isValid() || pattern.isEmpty())
        return {};
    // Anything the ICU wrapper throws is swallowed, so a bad pattern or locale yields empty text
    // instead of an exception.
    try {
        return IcuLocaleData::formatDate(wallClock(value), pattern, localeName);
    } catch (...) {
        return {};
    }
}

QString formatSkeleton(const QDateTime& value, const char* skeleton, const QString& localeName)
{
    return formatWith(value, IcuLocaleData::bestPattern(skeleton, localeName), localeName);
}

QString interfaceLocale() { return t().localeName(); }

} // namespace

QString DateTimeFormat::toFormatddMMyyyyHHmm(const QDateTime& value, const QString& localeName)
{
    const QString date = IcuLocaleData::bestPattern("yMd", localeName);
    const QString time = IcuLocaleData::bestPattern("Hm", localeName);
    // Both skeletons are resolved separately and joined with a space. If either pattern is
    // missing, the whole result is empty rather than half a date.
    if (date.isEmpty() || time.isEmpty())
        return {};
    return formatWith(value, date + u' ' + time, localeName);
}

QString DateTimeFormat::toFormatyy(const QDateTime& value, const QString& localeName)
{
    // "yy" goes in as a literal pattern, not a skeleton, so it is never rearranged for the locale.
    return formatWith(value, u"yy"_s, localeName);
}

#define GLEBORA_DATE_SKELETON(name, skeleton)                                                                          \
    QString DateTimeFormat::name(const QDateTime& value, const QString& localeName)                                    \
    {                                                                                                                  \
        return formatSkeleton(value, skeleton, localeName);                                                            \
    }

GLEBORA_DATE_SKELETON(toFormatddMMyyyy, "yMd")
GLEBORA_DATE_SKELETON(toFormatHHmm, "Hm")
GLEBORA_DATE_SKELETON(toFormatddMM, "Md")
GLEBORA_DATE_SKELETON(toFormatdd, "d")
GLEBORA_DATE_SKELETON(toFormatMM, "M")
GLEBORA_DATE_SKELETON(monthInFull, "MMMM")

#undef GLEBORA_DATE_SKELETON

#define GLEBORA_DATE_IN_INTERFACE(name)                                                                                \
    QString DateTimeFormat::name(const QDateTime& value) { return name(value, interfaceLocale()); }

GLEBORA_DATE_IN_INTERFACE(toFormatddMMyyyy)
GLEBORA_DATE_IN_INTERFACE(toFormatddMMyyyyHHmm)
GLEBORA_DATE_IN_INTERFACE(toFormatHHmm)
GLEBORA_DATE_IN_INTERFACE(toFormatddMM)
GLEBORA_DATE_IN_INTERFACE(toFormatdd)
GLEBORA_DATE_IN_INTERFACE(toFormatMM)
GLEBORA_DATE_IN_INTERFACE(monthInFull)
GLEBORA_DATE_IN_INTERFACE(toFormatyy)

#undef GLEBORA_DATE_IN_INTERFACE
