/*
 * Reads the unit table through SQL, turning each row into an UnidadeMedida with fromMap. Each call
 * passes RepositoryGuard::run its own error message and an empty fallback value: an empty list, or
 * no unit.
 */
#include "catalogs/unidade_medida_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<UnidadeMedida> UnidadeMedidaRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar unidades de medida"_s, RecordList<UnidadeMedida>(), [&] {
        // The table name is quoted as an identifier because it is set at construction and cannot
        // be bound as a parameter.
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)), &UnidadeMedida::fromMap);
    });
}

std::optional<UnidadeMedida> UnidadeMedidaRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler unidade de medida"_s, std::optional<UnidadeMedida>(), [&] {
        return RecordRows::oneById(m_table, id, &UnidadeMedida::fromMap);
    });
}

RecordList<UnidadeMedida> UnidadeMedidaRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler unidades de medida"_s, RecordList<UnidadeMedida>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &UnidadeMedida::fromMap);
    });
}
