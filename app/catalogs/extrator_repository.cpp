/*
 * Gives read-only access to extractors: the full list, one by id, or a batch by ids. Each call is
 * guarded, so a failure yields an empty list or an empty optional.
 */
#include "catalogs/extrator_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

#include <algorithm>

using namespace Qt::StringLiterals;

RecordList<ExtratorApi> ExtratorRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar extratores"_s, RecordList<ExtratorApi>(), [&] {
        // Nothing is appended to the always-true WHERE; the order comes only from the stable sort
        // below, by name, with ties keeping query order.
        RecordList<ExtratorApi> list = RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE 1=1 "_s), &ExtratorApi::fromMap);
        std::stable_sort(list.begin(), list.end(),
                         [](const ExtratorApi& a, const ExtratorApi& b) { return a.nome < b.nome; });
        return list;
    });
}

std::optional<ExtratorApi> ExtratorRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler extrator"_s, std::optional<ExtratorApi>(), [&] {
        return RecordRows::oneById(m_table, id, &ExtratorApi::fromMap);
    });
}

RecordList<ExtratorApi> ExtratorRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler extratores"_s, RecordList<ExtratorApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &ExtratorApi::fromMap);
    });
}
