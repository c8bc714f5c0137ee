/*
 * Reads perimeters with their points, and writes a perimeter and its points in one transaction.
 * Reads go through fromRows, which fetches the points of every row at once.
 */
#include "farm/perimetro_repository.h"

#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/ponto_perimetro_repository.h"

using namespace Qt::StringLiterals;

std::optional<PerimetroApi> PerimetroRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler perímetro"_s, std::optional<PerimetroApi>(),
                                [&] { return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); }); });
}

RecordList<PerimetroApi> PerimetroRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler perímetros"_s, RecordList<PerimetroApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

RecordList<PerimetroApi> PerimetroRepository::fromRows(const QList<QVariantMap>& rows) const
{
    using Ponto = PontoPerimetroRepository::Ponto;
    // The points of all rows are fetched in one selectByPerimetros call and grouped by
    // idPerimetro, so each perimeter picks its own without a query per row.
    const ChildRecords<Ponto> pontos(
        RecordRows::idsIn(rows, u"id"_s), u"id_perimetro"_s,
        [](const QList<qint64>& ids) { return PontoPerimetroRepository().selectByPerimetros(ids); },
        [](const Ponto& p) { return std::optional<qint64>(p.idPerimetro); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        PerimetroApi p = PerimetroApi::fromMap(row);
        for (const Ponto& ponto : pontos.of(p.id))
            p.pontos.append(ponto.pos);
        return p;
    });
}

bool PerimetroRepository::insert(PerimetroApi& perimetro) const
{
    return RepositoryGuard::run(u"Erro ao salvar perímetro"_s, false, [&] {
        WriteTransaction tx;
        // The work is done on a copy. The caller's perimeter takes the new ids only after commit,
        // so a failure part-way leaves it unchanged.
        PerimetroApi written = perimetro;
        written.id = SqlService::insert(m_table, written.toMap());
        const PontoPerimetroRepository pontos;
        pontos.deleteAllByIdPerimetro(*written.id);
        // Each point is tied to the newly assigned perimeter id before it is written.
        for (GeoPos& p : written.pontos)
            p.idPerimetro = written.id;
        pontos.insertList(written.pontos);
        tx.commit();
        perimetro = written;
        return true;
    });
}
