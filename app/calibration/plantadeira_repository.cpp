#include "calibration/plantadeira_repository.h"

#include "calibration/engrenagem_repository.h"
#include "db/write_transaction.h"
#include "db/sql_service.h"
#include "db/record_rows.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {
const QString kTabela = u"tb_plantadeira"_s;

// The gear counts of every seeder, in storage order, in one statement per table.
QHash<qint64, QList<int>> gears(const QString& table, const QString& column, const QString& where,
                                const QVariantList& args)
{
    QHash<qint64, QList<int>> out;
    const QString sql = u"SELECT id_plantadeira, %1 FROM %2 %3 ORDER BY id"_s.arg(column, table, where);
    for (const QVariantMap& row : SqlService::select(sql, args))
        out[row.value(u"id_plantadeira"_s).toLongLong()].append(row.value(column).toInt());
    return out;
}

QList<PlantadeiraApi> load(const QString& where, const QVariantList& args)
{
    QList<PlantadeiraApi> list = RecordRows::readAll(
        SqlService::select(u"SELECT * FROM tb_plantadeira %1 ORDER BY id"_s.arg(where), args), &PlantadeiraApi::fromMap);
    if (list.isEmpty())
        return list;
    const QString gearWhere = where.isEmpty() ? QString() : u"WHERE id_plantadeira = ?"_s;
    const auto motoras = gears(u"tb_plantadeira_motora"_s, u"motora"_s, gearWhere, args);
    const auto movidas = gears(u"tb_plantadeira_movida"_s, u"movida"_s, gearWhere, args);
    for (PlantadeiraApi& p : list) {
        p.motora = motoras.value(*p.id);
        p.movida = movidas.value(*p.id);
    }
    return list;
}
} // namespace

PlantadeiraApi& PlantadeiraRepository::insertApi(PlantadeiraApi& plantadeira) const
{
    QVariantMap row = plantadeira.toMap();
    row.remove(u"motora"_s);
    row.remove(u"movida"_s);
    WriteTransaction transaction;
    const qint64 id = SqlService::insert(kTabela, row);
    const EngrenagemRepository engrenagens;
    for (int dentes : plantadeira.movida)
        engrenagens.insertMovida(id, dentes);
    for (int dentes : plantadeira.motora)
        engrenagens.insertMotora(id, dentes);
    // A gear removed in the form goes with the save that keeps the rest.
    for (int dentes : engrenagens.selectMovida(id))
        if (!plantadeira.movida.contains(dentes))
            engrenagens.deleteMovida(id, dentes);
    for (int dentes : engrenagens.selectMotora(id))
        if (!plantadeira.motora.contains(dentes))
            engrenagens.deleteMotora(id, dentes);
    transaction.commit();
    plantadeira.id = id;
    return plantadeira;
}

QList<PlantadeiraApi> PlantadeiraRepository::selectApi() const { return load(QString(), {}); }

std::optional<PlantadeiraApi> PlantadeiraRepository::selectApiById(qint64 id) const
{
    const QList<PlantadeiraApi> list = load(u"WHERE id = ?"_s, {id});
    return list.isEmpty() ? std::nullopt : std::optional(list.first());
}

bool PlantadeiraRepository::deleteApi(const PlantadeiraApi& plantadeira) const
{
    if (!plantadeira.id)
        return false;
    WriteTransaction transaction;
    const EngrenagemRepository engrenagens;
    for (int dentes : plantadeira.movida)
        engrenagens.deleteMovida(*plantadeira.id, dentes);
    for (int dentes : plantadeira.motora)
        engrenagens.deleteMotora(*plantadeira.id, dentes);
    // Rows the record no longer lists go too: a later seeder may get this id.
    SqlService::execute(u"DELETE FROM tb_plantadeira_movida WHERE id_plantadeira = ?"_s, {*plantadeira.id});
    SqlService::execute(u"DELETE FROM tb_plantadeira_motora WHERE id_plantadeira = ?"_s, {*plantadeira.id});
    const bool removed = SqlService::deleteById(kTabela, *plantadeira.id);
    transaction.commit();
    return removed;
}
