#include "farm/ponto_perimetro_repository.h"

#include "common/repository_guard.h"
#include "common/write_transaction.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<GeoPos> PontoPerimetroRepository::select(qint64 idPerimetro) const
{
    return RepositoryGuard::run(u"Erro ao ler pontos do perímetro"_s, QList<GeoPos>(), [&] {
        QList<GeoPos> list;
        for (const QVariantMap& row : SqlService::select(
                 u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id_perimetro = ? ORDER BY id"_s,
                 {idPerimetro})) {
            const GeoPos p = GeoPos::fromMap(row);
            if (p.ativo)
                list.append(p);
        }
        return list;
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
