#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

// A JSON value that keeps its members in the order they were written, so that
// what the log and the error messages show follows the server's own text
// (QJsonObject and QVariantMap sort their keys).
struct JsonNode {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    // Text of a string; a number or a boolean exactly as written in the JSON.
    QString text;
    // Array items, or object member values (keys[i] names items[i]).
    QList<JsonNode> items;
    QStringList keys;

    bool isObject() const { return kind == Kind::Object; }
    bool isString() const { return kind == Kind::String; }
    // The member's value, or nullptr when the object has no such member.
    const JsonNode* member(const QString& name) const;

    // Parses any JSON value (a bare string or number too). Nothing on bad JSON.
    static std::optional<JsonNode> parse(const QByteArray& json);
    // From a value built in code (maps, lists, texts, numbers, booleans, null).
    static JsonNode fromVariant(const QVariant& value);

    // Maps, lists, texts, numbers (qint64 when whole and written without a
    // fraction or exponent, double otherwise), booleans and null.
    QVariant toVariant() const;
    // Compact JSON. Members named in `masked` show `mask` in place of their
    // value, at any depth.
    QString toJson(const QSet<QString>& masked = {}, const QString& mask = {}) const;
    // JSON indented with two blanks per level, with the same masking.
    QString toIndentedJson(const QSet<QString>& masked = {}, const QString& mask = {}) const;
    // The plain text form of a value: {name: value, ...}, [a, b], texts without
    // quotes, whole reals with ".0", null as "null".
    // Members named in `masked` show `mask` in place of their value, at any depth.
    QString textForm(const QSet<QString>& masked = {}, const QString& mask = {}) const;
};

// The text form of a value built in code (see JsonNode::textForm).
QString jsonTextForm(const QVariant& value);
