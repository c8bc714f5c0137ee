#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Texts that records build for display, in the interface language: the
// language of the text catalogue in force, or the system's when no
// catalogue is installed yet.
namespace RecordFormat {

QLocale interfaceLocale();
// Lower-case language code ("pt", "en", "es", "ru", "hi", ...).
QString interfaceLanguage();

// "#,##0.##": group separators, at most two decimals, trailing zeros dropped.
QString twoDecimals(double value);
// The short numeric date (year in four digits) followed by hours and minutes.
QString dateTimeShort(const QDateTime& value);
// n in decimal, left-padded with "0" to the number of digits; never cut.
QString countFormat(qint64 n, int digits = 4);

} // namespace RecordFormat
