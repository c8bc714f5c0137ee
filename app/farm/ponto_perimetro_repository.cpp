#include "farm/ponto_perimetro_repository.h"

#include "common/repository_guard.h"
#include "db/write_transaction.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<GeoPos> PontoPerimetroRepository::select(qint64 idPerimetro) const
{
    return RepositoryGuard::run(u"Erro ao ler pontos do perímetro"_s, QList<GeoPos>(),
                                [&] { return selectByPerimetros({idPerimetro}).value(idPerimetro); });
}

QHash<qint64, QList<GeoPos>> PontoPerimetroRepository::selectByPerimetros(const QList<qint64>& idsPerimetro) const
{
    return RepositoryGuard::run(u"Erro ao ler pontos do perímetro"_s, QHash<qint64, QList<GeoPos>>(), [&] {
        QHash<qint64, QList<GeoPos>> pontos;
        for (const QVariantMap& row : RecordRows::whereIn(m_table, u"id_perimetro"_s, idsPerimetro)) {
            const GeoPos p = GeoPos::fromMap(row);
            if (p.ativo)
                pontos[*RecordValues::readInt(row, u"id_perimetro"_s)].append(p);
        }
        return pontos;
    });
}

bool PontoPerimetroRepository::insertList(QList<GeoPos>& pontos) const
{
    return RepositoryGuard::run(u"Erro ao salvar pontos do perímetro"_s, false, [&] {
        WriteTransaction tx;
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
        SqlService::execute(u"UPDATE "_s + quoteIdentifier(m_table) +
                                u" SET ativo = 0 WHERE id_perimetro = ? OR id_perimetro IS NULL"_s,
                            {idPerimetro});
        return true;
    });
}
