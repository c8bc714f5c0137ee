#pragma once

#include <QDateTime>
#include <QString>

// Dates as the user reads them, in the interface language (t().localeName(), or the
// locale given), with the locale's own CLDR patterns: "yMd" is 05/03/2024 in
// Portuguese, 3/5/2024 in English, 05.03.2024 in Russian. The date-time is written
// with the clock fields it holds (no time-zone conversion). An invalid date-time, or
// any failure of the formatter, gives the empty text.
class DateTimeFormat {
public:
    // Skeleton "yMd".
    static QString toFormatddMMyyyy(const QDateTime& value);
    static QString toFormatddMMyyyy(const QDateTime& value, const QString& localeName);
    // Skeleton "yMd", a space, skeleton "Hm".
    static QString toFormatddMMyyyyHHmm(const QDateTime& value);
    static QString toFormatddMMyyyyHHmm(const QDateTime& value, const QString& localeName);
    // Skeleton "Hm".
    static QString toFormatHHmm(const QDateTime& value);
    static QString toFormatHHmm(const QDateTime& value, const QString& localeName);
    // Skeleton "Md".
    static QString toFormatddMM(const QDateTime& value);
    static QString toFormatddMM(const QDateTime& value, const QString& localeName);
    // Skeleton "d": the day of the month.
    static QString toFormatdd(const QDateTime& value);
    static QString toFormatdd(const QDateTime& value, const QString& localeName);
    // Skeleton "M": the month number.
    static QString toFormatMM(const QDateTime& value);
    static QString toFormatMM(const QDateTime& value, const QString& localeName);
    // Skeleton "MMMM": the stand-alone month name ("março", "March").
    static QString monthInFull(const QDateTime& value);
    static QString monthInFull(const QDateTime& value, const QString& localeName);
    // Pattern "yy": the two-digit year.
    static QString toFormatyy(const QDateTime& value);
    static QString toFormatyy(const QDateTime& value, const QString& localeName);
};
