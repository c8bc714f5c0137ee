/*
 * Reads nutrients from the table named at construction, either one by id or many in one whereIn
 * statement. Each read is wrapped by RepositoryGuard::run, with an empty optional or an empty list
 * as its fallback result.
 */
#include "catalogs/nutriente_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

std::optional<NutrienteApi> NutrienteRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler nutriente"_s, std::optional<NutrienteApi>(), [&] {
        return RecordRows::oneById(m_table, id, &NutrienteApi::fromMap);
    });
}

RecordList<NutrienteApi> NutrienteRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler nutrientes"_s, RecordList<NutrienteApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &NutrienteApi::fromMap);
    });
}
