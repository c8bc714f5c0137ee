#pragma once

#include <QDateTime>
#include <QString>

// ISO-8601 texts as the database and the preferences keep them.
namespace IsoDate {

// Local time without a zone designator, milliseconds always written: "2024-05-01T13:45:10.123".
QString toLocalText(const QDateTime& value);
QString nowLocalText();

// UTC with the trailing "Z": "2024-05-01T16:45:10.123Z".
QString toUtcText(const QDateTime& value);

// True for a UTC date-time, however it was made.
bool isUtc(const QDateTime& value);

// Reads what the two writers above produce (and the plain forms without
// fraction or with a "+hh:mm" offset); an invalid QDateTime when it is none of them.
QDateTime parse(const QString& text);
// Whether parse would read the text (without building the date-time).
bool isValidText(const QString& text);

} // namespace IsoDate
