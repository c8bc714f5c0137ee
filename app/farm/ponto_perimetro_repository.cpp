/*
 * Reads, writes and retires perimeter points through RepositoryGuard, which runs each body with an
 * error message and the value answered on failure. select is built on selectByPerimetros, so both
 * drop inactive rows in the same way. insertList writes every point inside one WriteTransaction,
 * and retiring is an UPDATE of ativo rather than a row removal.
 */
#include "farm/ponto_perimetro_repository.h"

#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<GeoPos> PontoPerimetroRepository::select(qint64 idPerimetro) const
{
    const RecordList<Ponto> pontos = selectByPerimetros({idPerimetro});
    // The unreadable-row count is carried over, so a caller of select still learns that some
    // points were skipped.
    RecordList<GeoPos> lista(QList<GeoPos>(), pontos.unreadableRows());
    for (const Ponto& p : pontos)
        lista.append(p.pos);
    return lista;
}

RecordList<PontoPerimetroRepository::Ponto>
PontoPerimetroRepository::selectByPerimetros(const QList<qint64>& idsPerimetro) const
{
    return RepositoryGuard::run(u"Erro ao ler pontos do perímetro"_s, RecordList<Ponto>(), [&] {
        RecordList<Ponto> pontos = RecordRows::readAll(
            RecordRows::whereIn(m_table, u"id_perimetro"_s, idsPerimetro), [](const QVariantMap& row) {
                // A row without a readable id_perimetro is grouped under perimeter 0.
                return Ponto{RecordValues::readInt(row, u"id_perimetro"_s).value_or(0), GeoPos::fromMap(row)};
            });
        // Points taken off the outline stay in the table, inactive.
        pontos.removeIf([](const Ponto& p) { return !p.pos.ativo; });
        return pontos;
    });
}

bool PontoPerimetroRepository::insertList(QList<GeoPos>& pontos) const
{
    return RepositoryGuard::run(u"Erro ao salvar pontos do perímetro"_s, false, [&] {
        WriteTransaction tx;
        // Ids are set on a copy and copied back only after the commit, so if an insert or the
        // commit throws, the caller's list keeps its old ids.
        QList<GeoPos> written = pontos;
        for (GeoPos& p : written)
            p.id = SqlService::insert(m_table, p.toMapPerimetro());
        tx.commit();
        pontos = written;
        return true;
    });
}

bool PontoPerimetroRepository::deleteAllByIdPerimetro(qint64 idPerimetro) const
{
    return RepositoryGuard::run(u"Erro ao retirar pontos do perímetro"_s, false, [&] {
        // The single placeholder is bound to idPerimetro; rows whose id_perimetro is NULL match
        // whatever id is passed.
        SqlService::execute(u"UPDATE "_s + quoteIdentifier(m_table) +
                                u" SET ativo = 0 WHERE id_perimetro = ? OR id_perimetro IS NULL"_s,
                            {idPerimetro});
        return true;
    });
}
