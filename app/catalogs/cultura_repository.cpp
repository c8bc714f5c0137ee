#include "catalogs/cultura_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "db/registry_delete.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<CulturaApi> CulturaRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar culturas"_s, QList<CulturaApi>(), [&] {
        QList<CulturaApi> list;
        for (const QVariantMap& row :
             SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE 1=1 "_s))
            list.append(CulturaApi::fromMap(row));
        std::stable_sort(list.begin(), list.end(),
                         [](const CulturaApi& a, const CulturaApi& b) { return a.nome < b.nome; });
        return list;
    });
}

std::optional<CulturaApi> CulturaRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler cultura"_s, std::optional<CulturaApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<CulturaApi>() : CulturaApi::fromMap(rows.first());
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
        RegistryDelete::run(m_table, u"idCultura"_s, u"id_cultura"_s, *cultura.id);
        return true;
    });
}

QList<CulturaApi> CulturaRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler culturas"_s, QList<CulturaApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &CulturaApi::fromMap);
    });
}
