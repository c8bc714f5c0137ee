/*
 * Converts a seeder record to and from a map with snake-case keys. Missing or null text and dates
 * become absent, and dates are written as local ISO text.
 */
#include "calibration/plantadeira_api.h"

#include "common/iso_date.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;

namespace {

// Text read strictly (binary data is no text); absent when missing or null.
std::optional<QString> text(const QVariantMap& map, const QString& key)
{
    const QString t = RecordValues::readText(map, key);
    return t.isNull() ? std::nullopt : std::optional(t);
}

std::optional<QDateTime> date(const QVariantMap& map, const QString& key)
{
    // An invalid or missing date reads as absent.
    const QDateTime d = RecordValues::readDateOrNone(map, key);
    return d.isValid() ? std::optional(d) : std::nullopt;
}

QList<int> ints(const QVariantMap& map, const QString& key)
{
    QList<int> out;
    // A missing or non-list value gives an empty list; an entry that is not a number reads as 0.
    for (const QVariant& v : map.value(key).toList())
        out.append(v.toInt());
    return out;
}

QVariantList variants(const QList<int>& list)
{
    QVariantList out;
    for (int v : list)
        out.append(v);
    return out;
}

// An absent date is stored as a null value, not as empty text.
QVariant dateText(const std::optional<QDateTime>& d) { return d ? QVariant(IsoDate::toLocalText(*d)) : QVariant(); }

} // namespace

PlantadeiraApi PlantadeiraApi::fromMap(const QVariantMap& map)
{
    PlantadeiraApi p;
    p.id = RecordValues::readInt(map, u"id"_s);
    p.uuid = RecordValues::readText(map, u"uuid"_s);
    p.fabricante = text(map, u"fabricante"_s);
    p.nome = text(map, u"nome"_s);
    p.motora = ints(map, u"motora"_s);
    p.movida = ints(map, u"movida"_s);
    p.dataCriacao = date(map, u"data_criacao"_s);
    p.dataAlteracao = date(map, u"data_alteracao"_s);
    return p;
}

QVariantMap PlantadeiraApi::toMap() const
{
    QVariantMap map;
    // An absent id goes in as null, which lets the insert choose the id.
    map.insert(u"id"_s, id ? QVariant(*id) : QVariant());
    map.insert(u"uuid"_s, uuid);
    map.insert(u"fabricante"_s, fabricante ? QVariant(*fabricante) : QVariant());
    map.insert(u"nome"_s, nome ? QVariant(*nome) : QVariant());
    // The lists go in as variant lists; PlantadeiraRepository removes both keys before writing the
    // row.
    map.insert(u"motora"_s, variants(motora));
    map.insert(u"movida"_s, variants(movida));
    map.insert(u"data_criacao"_s, dateText(dataCriacao));
    map.insert(u"data_alteracao"_s, dateText(dataAlteracao));
    return map;
}
