/*
 * Reads, adds and removes the tooth counts of a seeder's driving and driven gears. Each public
 * method passes a fixed table and column to the two helpers. Every statement runs directly, with
 * no transaction of its own, so a caller that wants several changes to be atomic wraps them
 * itself.
 */
#include "calibration/engrenagem_repository.h"

#include "common/iso_date.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

namespace {

RecordList<int> select(const QString& table, const QString& column, qint64 id, std::optional<int> dentes)
{
    // Only table and column are put into the SQL text, and they only ever come from the literals
    // in the methods below. The seeder id and the count are bound as parameters.
    QString sql = u"SELECT %1 FROM %2 WHERE id_plantadeira = ?"_s.arg(column, table);
    QVariantList args{id};
    if (dentes) {
        sql += u" AND %1 = ?"_s.arg(column);
        args.append(*dentes);
    }
    sql += u" ORDER BY id"_s;
    return RecordRows::readAll(SqlService::select(sql, args), [&column](const QVariantMap& row) {
        // A null or unreadable count reads as 0 rather than dropping the row.
        return int(RecordValues::readInt(row, column).value_or(0));
    });
}

void remove(const QString& table, const QString& column, qint64 id, int dentes)
{
    // Removes every row of that count for the seeder, one row or several.
    SqlService::execute(u"DELETE FROM %1 WHERE id_plantadeira = ? AND %2 = ?"_s.arg(table, column), {id, dentes});
}

} // namespace

RecordList<int> EngrenagemRepository::selectMotora(qint64 idPlantadeira, std::optional<int> dentes) const
{
    return select(u"tb_plantadeira_motora"_s, u"motora"_s, idPlantadeira, dentes);
}

RecordList<int> EngrenagemRepository::selectMovida(qint64 idPlantadeira, std::optional<int> dentes) const
{
    return select(u"tb_plantadeira_movida"_s, u"movida"_s, idPlantadeira, dentes);
}

void EngrenagemRepository::insertMotora(qint64 idPlantadeira, int dentes) const
{
    // Checking first keeps one row per count: insertMotora(7, 18) called twice stores a single
    // row.
    if (!selectMotora(idPlantadeira, dentes).isEmpty())
        return;
    QVariantMap row;
    row.insert(u"id"_s, QVariant());
    row.insert(u"id_plantadeira"_s, idPlantadeira);
    row.insert(u"motora"_s, dentes);
    SqlService::insert(u"tb_plantadeira_motora"_s, row);
}

void EngrenagemRepository::insertMovida(qint64 idPlantadeira, int dentes) const
{
    if (!selectMovida(idPlantadeira, dentes).isEmpty())
        return;
    // One timestamp for both columns, so a new driven gear's creation and change times are equal.
    const QString now = IsoDate::nowLocalText();
    QVariantMap row;
    row.insert(u"id"_s, QVariant());
    row.insert(u"id_plantadeira"_s, idPlantadeira);
    row.insert(u"movida"_s, dentes);
    row.insert(u"data_criacao"_s, now);
    row.insert(u"data_alteracao"_s, now);
    SqlService::insert(u"tb_plantadeira_movida"_s, row);
}

void EngrenagemRepository::deleteMotora(qint64 idPlantadeira, int dentes) const
{
    remove(u"tb_plantadeira_motora"_s, u"motora"_s, idPlantadeira, dentes);
}

void EngrenagemRepository::deleteMovida(qint64 idPlantadeira, int dentes) const
{
    remove(u"tb_plantadeira_movida"_s, u"movida"_s, idPlantadeira, dentes);
}
