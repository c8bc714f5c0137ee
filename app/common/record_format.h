#pragma once

#include <QDateTime>
#include <QString>

// The interface language for texts that records build: the language of the
// text catalogue in force, or the system's while no catalogue is installed
// (records are also read before the first page exists), so reading a record
// never fails for want of a catalogue.
namespace RecordFormat {

// The locale name the formatters take ("pt", "en", ...).
QString localeName();
// Lower-case language code ("pt", "en", "es", "ru", "hi", ...).
QString interfaceLanguage();

// DoubleFormat::toFormatWithTwoDecimals in that language.
QString twoDecimals(double value);
// DateTimeFormat::toFormatddMMyyyyHHmm in that language.
QString dateTimeShort(const QDateTime& value);

} // namespace RecordFormat
