#include "calibration/plantadeira_api.h"

#include "common/iso_date.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> text(const QVariantMap& map, const QString& key)
{
    const QVariant v = map.value(key);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<QDateTime> date(const QVariantMap& map, const QString& key)
{
    const std::optional<QString> t = text(map, key);
    if (!t)
        return std::nullopt;
    const QDateTime d = IsoDate::parse(*t);
    return d.isValid() ? std::optional(d) : std::nullopt;
}

QList<int> ints(const QVariantMap& map, const QString& key)
{
    QList<int> out;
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

QVariant dateText(const std::optional<QDateTime>& d) { return d ? QVariant(IsoDate::toLocalText(*d)) : QVariant(); }

} // namespace

PlantadeiraApi PlantadeiraApi::fromMap(const QVariantMap& map)
{
    PlantadeiraApi p;
    const QVariant id = map.value(u"id"_s);
    if (!id.isNull() && id.isValid())
        p.id = id.toLongLong();
    p.uuid = map.value(u"uuid"_s).toString();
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
    map.insert(u"id"_s, id ? QVariant(*id) : QVariant());
    map.insert(u"uuid"_s, uuid);
    map.insert(u"fabricante"_s, fabricante ? QVariant(*fabricante) : QVariant());
    map.insert(u"nome"_s, nome ? QVariant(*nome) : QVariant());
    map.insert(u"motora"_s, variants(motora));
    map.insert(u"movida"_s, variants(movida));
    map.insert(u"data_criacao"_s, dateText(dataCriacao));
    map.insert(u"data_alteracao"_s, dateText(dataAlteracao));
    return map;
}
