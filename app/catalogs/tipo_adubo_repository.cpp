#include "catalogs/tipo_adubo_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<TipoAduboApi> TipoAduboRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar tipos de adubo"_s, QList<TipoAduboApi>(), [&] {
        QList<TipoAduboApi> list;
        for (const QVariantMap& row : SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)))
            list.append(TipoAduboApi::fromMap(row));
        return list;
    });
}

std::optional<TipoAduboApi> TipoAduboRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler tipo de adubo"_s, std::optional<TipoAduboApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<TipoAduboApi>() : TipoAduboApi::fromMap(rows.first());
    });
}

QList<TipoAduboApi> TipoAduboRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler tipos de adubo"_s, QList<TipoAduboApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &TipoAduboApi::fromMap);
    });
}
