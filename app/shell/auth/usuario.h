#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The user's identity as the maker's service returns it.
struct Usuario {
    std::optional<qint64> id;
    std::optional<QString> uuid;
    std::optional<QString> email;
    std::optional<QString> nome;

    // "id" is read from its text form: 7 and "7" give 7; 7.5, "7a", null give none.
    static Usuario fromMap(const QVariantMap& map);
    // "id", "uuid", "email", "nome"; null for each absent value.
    QVariantMap toMap() const;

    bool operator==(const Usuario&) const = default;
};

// The integer of a value's text form, as the service's numbers and texts both
// carry the user's number.
std::optional<qint64> integerOfTextForm(const QVariant& value);
// A text member: texts as they are, numbers and booleans by their text form,
// nothing for null, absent, lists and maps.
std::optional<QString> textMember(const QVariantMap& map, const QString& name);
