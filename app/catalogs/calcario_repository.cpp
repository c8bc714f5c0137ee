/*
 * Lists, reads and inserts limes in the table set at construction. Each call runs inside
 * RepositoryGuard, which logs a failure under its message and returns the fallback: an empty list,
 * no lime, or false. Rows map straight through CalcarioApi::fromMap, with no related records to
 * load.
 */
#include "catalogs/calcario_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<CalcarioApi> CalcarioRepository::selectApi() const
{
    return RepositoryGuard::run(u"Erro ao listar calcários"_s, RecordList<CalcarioApi>(), [&] {
        // The table name goes into the SQL quoted as an identifier, because it cannot be bound as
        // a parameter.
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)), &CalcarioApi::fromMap);
    });
}

std::optional<CalcarioApi> CalcarioRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler calcário"_s, std::optional<CalcarioApi>(), [&] {
        return RecordRows::oneById(m_table, id, &CalcarioApi::fromMap);
    });
}

RecordList<CalcarioApi> CalcarioRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler calcários"_s, RecordList<CalcarioApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &CalcarioApi::fromMap);
    });
}

bool CalcarioRepository::insertApi(CalcarioApi& calcario) const
{
    return RepositoryGuard::run(u"Erro ao salvar calcário"_s, false, [&] {
        // The new id goes back into the caller's lime only when the insert succeeds.
        calcario.id = SqlService::insert(m_table, calcario.toMap());
        return true;
    });
}
