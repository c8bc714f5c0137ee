/*
 * Reads and writes crops of one table through guarded calls that yield an empty list, an empty
 * optional or false when the work fails. Listing sorts in memory after the query. Deletion hands
 * the cascade to RegistryDelete, which is given both spellings of the crop column to look for.
 */
#include "catalogs/cultura_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "db/registry_delete.h"

#include <algorithm>

using namespace Qt::StringLiterals;

RecordList<CulturaApi> CulturaRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar culturas"_s, RecordList<CulturaApi>(), [&] {
        RecordList<CulturaApi> list = RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE 1=1 "_s), &CulturaApi::fromMap);
        // stable_sort keeps crops with equal names in the order the query returned them.
        std::stable_sort(list.begin(), list.end(),
                         [](const CulturaApi& a, const CulturaApi& b) { return a.nome < b.nome; });
        return list;
    });
}

std::optional<CulturaApi> CulturaRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler cultura"_s, std::optional<CulturaApi>(), [&] {
        return RecordRows::oneById(m_table, id, &CulturaApi::fromMap);
    });
}

bool CulturaRepository::insertApi(CulturaApi& cultura) const
{
    return RepositoryGuard::run(u"Erro ao salvar cultura"_s, false, [&] {
        cultura.id = SqlService::insert(m_table, cultura.toMap());
        return true;
    });
}

bool CulturaRepository::deleteFromAllRegister(const CulturaApi& cultura) const
{
    return RepositoryGuard::run(u"Erro ao excluir cultura"_s, false, [&] {
        if (!cultura.id)
            return false;
        // Both column names are passed so tables using either spelling are covered; a failure
        // inside it reaches the guard, and the call yields false instead of true.
        RegistryDelete::run(m_table, u"idCultura"_s, u"id_cultura"_s, *cultura.id);
        return true;
    });
}

RecordList<CulturaApi> CulturaRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler culturas"_s, RecordList<CulturaApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &CulturaApi::fromMap);
    });
}
