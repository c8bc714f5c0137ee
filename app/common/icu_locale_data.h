#pragma once

#include <QString>

// What the formatting helpers read from the locale data of ICU (the CLDR data of a
// language). Every function takes the catalogue's locale name ("pt", "en", "es",
// "ru", "hi"); the language alone decides, never the region.
namespace IcuLocaleData {

// value formatted with a CLDR decimal pattern ("#,##0.00") and the locale's symbols.
// Grouping is always by three digits (no minimum-grouping rule, so Spanish writes
// 1.234 like Portuguese), and a value exactly half-way rounds away from zero, as on
// paper. The caller handles values that are not finite.
QString formatDecimal(double value, const char* pattern, const QString& localeName);

// The locale's decimal and grouping separators.
QChar decimalSeparator(const QString& localeName);
QChar groupingSeparator(const QString& localeName);

// The locale's own pattern for a CLDR skeleton ("yMd" -> "dd/MM/y" in Portuguese).
// Empty when ICU cannot resolve it.
QString bestPattern(const char* skeleton, const QString& localeName);

// Wall-clock fields (as the caller holds them, no time-zone shift) formatted with a
// date pattern. Empty on any failure.
QString formatDate(qint64 wallClockMsecs, const QString& pattern, const QString& localeName);

} // namespace IcuLocaleData
