#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <optional>

// A JSON value that keeps its members in the order they were written, so that
// what the log and the error messages show follows the server's own text
// (QJsonObject and QVariantMap sort their keys). A repeated name keeps its
// last value, in the place of the first.
using JsonValue = nlohmann::ordered_json;

// Reading and writing JSON values, and the plain text form the messages show.
// Nothing here throws.
namespace Json {

// Parses any JSON value (a bare string or number too). Nothing on bad JSON,
// on invalid UTF-8 and on nesting deeper than a reply ever needs.
std::optional<JsonValue> parse(const QByteArray& json);
// From a value built in code (maps, lists, texts, numbers, booleans, null).
JsonValue fromVariant(const QVariant& value);

// Maps, lists, texts, numbers (qint64 when whole and within its range, double
// otherwise), booleans and null.
QVariant toVariant(const JsonValue& value);

// The member's value, or nullptr when `value` is no object or has no such member.
const JsonValue* member(const JsonValue& value, const QString& name);
// The text of a JSON string (empty for any other value).
QString text(const JsonValue& value);

// Compact JSON. Members named in `masked` show `mask` in place of their
// value, at any depth.
QString compact(const JsonValue& value, const QSet<QString>& masked = {}, const QString& mask = {});
// JSON indented with two blanks per level, with the same masking.
QString indented(const JsonValue& value, const QSet<QString>& masked = {}, const QString& mask = {});
// The plain text form of a value: {name: value, ...}, [a, b], texts without
// quotes, whole reals with ".0", null as "null".
// Members named in `masked` show `mask` in place of their value, at any depth.
QString textForm(const JsonValue& value, const QSet<QString>& masked = {}, const QString& mask = {});

} // namespace Json

// The text form of a value built in code (see Json::textForm).
QString jsonTextForm(const QVariant& value);
