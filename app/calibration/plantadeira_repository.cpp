/*
 * Stores seeders in tb_plantadeira and their tooth counts in the two gear tables, and reads them
 * back together. load takes the seeder rows, fetches the gears of all of them with one statement
 * per table, and attaches the counts to each record. Writes and deletes run inside one
 * WriteTransaction, and the record's id is written only after commit.
 */
#include "calibration/plantadeira_repository.h"

#include "calibration/engrenagem_repository.h"
#include "db/write_transaction.h"
#include "db/sql_service.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/related_records.h"


using namespace Qt::StringLiterals;

namespace {
const QString kTabela = u"tb_plantadeira"_s;

using Engrenagem = PlantadeiraRepository::Engrenagem;

// The gears of these seeders in storage order, in one statement per table.
// A gear is part of its seeder: one that cannot be read leaves the seeder out.
ChildRecords<Engrenagem> gears(const QString& table, const QString& column, const QList<qint64>& ids)
{
    // The owners' gear rows are read at once, keyed by id_plantadeira, and each seeder picks out
    // its own rows through of().
    return ChildRecords<Engrenagem>(
        ids, u"id_plantadeira"_s,
        [&](const QList<qint64>& owners) {
            return RecordRows::readAll(RecordRows::whereIn(table, u"id_plantadeira"_s, owners),
                                       [&](const QVariantMap& row) { return PlantadeiraRepository::engrenagem(row, column); });
        },
        [](const Engrenagem& e) { return e.idPlantadeira; });
}

QList<int> dentes(const QList<Engrenagem>& engrenagens)
{
    QList<int> out;
    out.reserve(engrenagens.size());
    for (const Engrenagem& e : engrenagens)
        out.append(e.dentes);
    return out;
}

RecordList<PlantadeiraApi> load(const QList<QVariantMap>& rows)
{
    const QList<qint64> ids = RecordRows::idsIn(rows, u"id"_s);
    const ChildRecords<Engrenagem> motoras = gears(u"tb_plantadeira_motora"_s, u"motora"_s, ids);
    const ChildRecords<Engrenagem> movidas = gears(u"tb_plantadeira_movida"_s, u"movida"_s, ids);
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        PlantadeiraApi p = PlantadeiraApi::fromMap(row);
        // A seeder with no gear rows gets empty lists.
        p.motora = dentes(motoras.of(p.id));
        p.movida = dentes(movidas.of(p.id));
        return p;
    });
}
} // namespace

PlantadeiraRepository::Engrenagem PlantadeiraRepository::engrenagem(const QVariantMap& row, const QString& column)
{
    // A null count reads as 0, the same as in EngrenagemRepository.
    return Engrenagem{RecordValues::readInt(row, u"id_plantadeira"_s), int(RecordValues::readInt(row, column).value_or(0))};
}

PlantadeiraApi& PlantadeiraRepository::insertApi(PlantadeiraApi& plantadeira) const
{
    QVariantMap row = plantadeira.toMap();
    // The gear lists are not columns of tb_plantadeira; they are stored as rows of the gear tables
    // below.
    row.remove(u"motora"_s);
    row.remove(u"movida"_s);
    WriteTransaction transaction;
    // The id used for the gear rows is the one this insert answers, which is also the right id
    // when the insert replaced an existing row.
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
    // Set only after commit, so a failure above leaves the record's id as it was.
    plantadeira.id = id;
    return plantadeira;
}

RecordList<PlantadeiraApi> PlantadeiraRepository::selectApi() const
{
    return load(SqlService::select(u"SELECT * FROM "_s + kTabela + u" ORDER BY id"_s));
}

std::optional<PlantadeiraApi> PlantadeiraRepository::selectApiById(qint64 id) const
{
    return RecordRows::one([&] { return load(RecordRows::byId(kTabela, id)); });
}

bool PlantadeiraRepository::deleteApi(const PlantadeiraApi& plantadeira) const
{
    // A record never saved has nothing to delete and answers false without opening a transaction.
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
    // The answer reflects only the seeder row; gear rows removed above do not count.
    const bool removed = SqlService::deleteById(kTabela, *plantadeira.id);
    transaction.commit();
    return removed;
}
