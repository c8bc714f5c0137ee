#include "farm/perimetro_repository.h"

#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "farm/ponto_perimetro_repository.h"

using namespace Qt::StringLiterals;

std::optional<PerimetroApi> PerimetroRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler perímetro"_s, std::optional<PerimetroApi>(),
                                [&] { return RecordRows::first(fromRows(RecordRows::byId(m_table, id))); });
}

QList<PerimetroApi> PerimetroRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler perímetros"_s, QList<PerimetroApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

QList<PerimetroApi> PerimetroRepository::fromRows(const QList<QVariantMap>& rows) const
{
    QList<PerimetroApi> list = RecordRows::readAll(rows, &PerimetroApi::fromMap);
    QList<qint64> ids;
    for (const PerimetroApi& p : list)
        if (p.id)
            ids.append(*p.id);
    const QHash<qint64, QList<GeoPos>> pontos = PontoPerimetroRepository().selectByPerimetros(ids);
    for (PerimetroApi& p : list)
        if (p.id)
            p.pontos = pontos.value(*p.id);
    return list;
}

bool PerimetroRepository::insert(PerimetroApi& perimetro) const
{
    return RepositoryGuard::run(u"Erro ao salvar perímetro"_s, false, [&] {
        WriteTransaction tx;
        PerimetroApi written = perimetro;
        written.id = SqlService::insert(m_table, written.toMap());
        const PontoPerimetroRepository pontos;
        pontos.deleteAllByIdPerimetro(*written.id);
        for (GeoPos& p : written.pontos)
            p.idPerimetro = written.id;
        pontos.insertList(written.pontos);
        tx.commit();
        perimetro = written;
        return true;
    });
}
