#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Reading and writing the column maps of stored records.
//
// Readers take a row as SQLite gives it (qint64, double, QString, null) or a
// map decoded from JSON. A missing key or a NULL gives an empty value; a value
// of the wrong kind (text where a number belongs, a fraction in a whole-number
// column, a date that is not ISO-8601) throws AppError naming the column.
namespace RecordValues {

std::optional<qint64> readInt(const QVariantMap& row, const QString& column);
// Integers are accepted and read as the same real value.
std::optional<double> readReal(const QVariantMap& row, const QString& column);
// A null QString when absent.
QString readText(const QVariantMap& row, const QString& column);
// The empty text (never null) when absent.
QString readTextOrEmpty(const QVariantMap& row, const QString& column);
// True only when the column holds the integer 1.
bool readFlag(const QVariantMap& row, const QString& column);
// Strict ISO-8601; an invalid QDateTime when absent.
QDateTime readDate(const QVariantMap& row, const QString& column);
// The same check as readDate, for a column whose value is not kept.
void checkDate(const QVariantMap& row, const QString& column);
// Lenient: text when present, and text that is not a date is no date (an
// invalid QDateTime), as the fertilization tables have always been read.
QDateTime readDateOrNone(const QVariantMap& row, const QString& column);

// Writers: an absent value becomes QVariant(), bound as NULL.
QVariant intValue(const std::optional<qint64>& value);
QVariant realValue(const std::optional<double>& value);
QVariant textValue(const QString& value);
QVariant flagValue(bool value);
// The date as ISO-8601 local text, or the current local time when it is invalid.
QVariant dateOrNow(const QDateTime& value);
QVariant now();

} // namespace RecordValues
