/*
 * Reads fertilizer types from the table named in m_table. Each query runs inside
 * RepositoryGuard::run with an error text and an empty default, and rows are mapped through
 * TipoAduboApi::fromMap.
 */
#include "catalogs/tipo_adubo_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<TipoAduboApi> TipoAduboRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar tipos de adubo"_s, RecordList<TipoAduboApi>(), [&] {
        // There is no WHERE or ORDER BY, so every row comes back in whatever order the database
        // returns; selectTipoAdubo filters afterwards.
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)), &TipoAduboApi::fromMap);
    });
}

std::optional<TipoAduboApi> TipoAduboRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler tipo de adubo"_s, std::optional<TipoAduboApi>(), [&] {
        return RecordRows::oneById(m_table, id, &TipoAduboApi::fromMap);
    });
}

RecordList<TipoAduboApi> TipoAduboRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler tipos de adubo"_s, RecordList<TipoAduboApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &TipoAduboApi::fromMap);
    });
}
