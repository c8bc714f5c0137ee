/*
 * Writes date-times as ISO-8601 text in local time or UTC, and reads them back with a hand-written
 * scanner. readFields walks the text once, position by position, and yields a date, a time and a
 * zone kind. parse builds a QDateTime from these with a local, UTC or fixed-offset zone, while
 * isValidText stops after the scan.
 */
#include "common/iso_date.h"

#include <QTimeZone>

#include <optional>

namespace IsoDate {

QString toLocalText(const QDateTime& value)
{
    return value.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString nowLocalText() { return toLocalText(QDateTime::currentDateTime()); }

QString toUtcText(const QDateTime& value)
{
    return value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

bool isUtc(const QDateTime& value)
{
    // UTC can be carried either as the UTC spec or as a time zone equal to UTC, so both forms are
    // checked.
    return value.timeSpec() == Qt::UTC ||
           (value.timeSpec() == Qt::TimeZone && value.timeZone() == QTimeZone::utc());
}

namespace {

// The fields of an ISO-8601 text, read by hand: lists read two or three dates
// per record, thousands at a time, and a regular expression cost ten times more.
struct Fields {
    QDate date;
    QTime time;
    enum class Zone { local, utc, offset } zone = Zone::local;
    int offsetSeconds = 0;
};

std::optional<Fields> readFields(const QString& input)
{
    // Blanks around the text are ignored, but everything in between must be consumed, or the text
    // is refused.
    const QStringView text = QStringView(input).trimmed();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Reads exactly `count` ASCII digits and moves past them only on success; a short or non-digit
    // run leaves the position unchanged.
    const auto number = [&](int count, int& out) {
        if (i + count > n)
            return false;
        int value = 0;
        for (int k = 0; k < count; ++k) {
            const char16_t c = text[i + k].unicode();
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c - u'0');
        }
        i += count;
        out = value;
        return true;
    };
    const auto take = [&](char16_t c) {
        if (i < n && text[i].unicode() == c) {
            ++i;
            return true;
        }
        return false;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    if (!number(4, year) || !take(u'-') || !number(2, month) || !take(u'-') || !number(2, day))
        return std::nullopt;
    // The time is optional and a bare date reads as midnight; seconds are optional too, so
    // "2024-05-01 13:45" reads with zero seconds.
    if (take(u'T') || take(u' ')) {
        if (!number(2, hour) || !take(u':') || !number(2, minute))
            return std::nullopt;
        if (take(u':')) {
            if (!number(2, second))
                return std::nullopt;
            if (take(u'.')) {
                // One to nine digits; the first three are the milliseconds.
                int digits = 0;
                // Example: ".5" gives ms 5, which is then scaled to 500; ".123456" keeps 123 and
                // drops the rest without rounding.
                while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
                    if (digits < 3)
                        ms = ms * 10 + (text[i].unicode() - u'0');
                    ++digits;
                    ++i;
                }
                if (digits == 0 || digits > 9)
                    return std::nullopt;
                for (int k = digits; k < 3; ++k)
                    ms *= 10;
            }
        }
    }
    Fields f;
    if (take(u'Z')) {
        f.zone = Fields::Zone::utc;
    } else if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        const bool negative = text[i] == u'-';
        ++i;
        int h = 0, m = 0;
        if (!number(2, h))
            return std::nullopt;
        // The colon of an offset is optional, so "+0300" and "+03:00" both give 10800 seconds, and
        // "-03:00" gives -10800.
        take(u':');
        if (!number(2, m))
            return std::nullopt;
        f.zone = Fields::Zone::offset;
        f.offsetSeconds = (h * 3600 + m * 60) * (negative ? -1 : 1);
    }
    // Any leftover character, such as a second zone designator, refuses the whole text.
    if (i != n)
        return std::nullopt;
    // QDate and QTime reject fields the digit scan lets through, such as month 13 or hour 24.
    f.date = QDate(year, month, day);
    f.time = QTime(hour, minute, second, ms);
    if (!f.date.isValid() || !f.time.isValid())
        return std::nullopt;
    return f;
}

} // namespace

QDateTime parse(const QString& text)
{
    const std::optional<Fields> f = readFields(text);
    if (!f)
        return {};
    switch (f->zone) {
    case Fields::Zone::local:
        // Without a designator, the fields are taken as the system's local time.
        return QDateTime(f->date, f->time, Qt::LocalTime);
    case Fields::Zone::utc:
        return QDateTime(f->date, f->time, QTimeZone::utc());
    case Fields::Zone::offset:
        break;
    }
    // Any other offset is kept as a fixed offset from UTC, so the instant is exact without a named
    // zone.
    return QDateTime(f->date, f->time, QTimeZone(f->offsetSeconds));
}

bool isValidText(const QString& text) { return readFields(text).has_value(); }

} // namespace IsoDate
