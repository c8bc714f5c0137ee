/*
 * Converts Usuario to and from a QVariantMap. fromMap reads the id through integerOfTextForm and
 * the other members through textMember, so a member is empty when it is absent, null or of an
 * unusable type. toMap writes all four keys, with a null for each empty value.
 */
#include "shell/auth/usuario.h"

#include "common/json_text.h"

using namespace Qt::StringLiterals;

namespace {

QVariant orNull(const std::optional<QString>& value)
{
    // A variant holding nullptr, so the key is present with a null value rather than left out.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

std::optional<qint64> integerOfTextForm(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const int type = value.metaType().id();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList || type == QMetaType::Bool)
        return std::nullopt;
    // A real's text form always carries a fraction or an exponent ("7.0").
    const QString text = type == QMetaType::QString ? value.toString() : jsonTextForm(value);
    QStringView digits(text);
    // The sign is stripped only for the digit check. toLongLong still parses the whole text, so
    // "-12" gives -12.
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    // A lone "+" or "-" leaves nothing to check and gives none.
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    // Digits that do not fit in 64 bits pass the loop but fail here, so they give none.
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QString> textMember(const QVariantMap& map, const QString& name)
{
    const QVariant value = map.value(name);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const int type = value.metaType().id();
    if (type == QMetaType::QString)
        return value.toString();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList)
        return std::nullopt;
    // Numbers and booleans reach this point and are returned as their JSON text.
    return jsonTextForm(value);
}

Usuario Usuario::fromMap(const QVariantMap& map)
{
    Usuario usuario;
    // A missing key yields an invalid QVariant, which gives no id.
    usuario.id = integerOfTextForm(map.value(u"id"_s));
    usuario.uuid = textMember(map, u"uuid"_s);
    usuario.email = textMember(map, u"email"_s);
    usuario.nome = textMember(map, u"nome"_s);
    return usuario;
}

QVariantMap Usuario::toMap() const
{
    QVariantMap map;
    map.insert(u"id"_s, id ? QVariant(*id) : QVariant::fromValue(nullptr));
    map.insert(u"uuid"_s, orNull(uuid));
    map.insert(u"email"_s, orNull(email));
    map.insert(u"nome"_s, orNull(nome));
    return map;
}
