#include "catalogs/unidade_medida_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<UnidadeMedida> UnidadeMedidaRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar unidades de medida"_s, QList<UnidadeMedida>(), [&] {
        QList<UnidadeMedida> list;
        for (const QVariantMap& row : SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)))
            list.append(UnidadeMedida::fromMap(row));
        return list;
    });
}

std::optional<UnidadeMedida> UnidadeMedidaRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler unidade de medida"_s, std::optional<UnidadeMedida>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<UnidadeMedida>() : UnidadeMedida::fromMap(rows.first());
    });
}

QList<UnidadeMedida> UnidadeMedidaRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler unidades de medida"_s, QList<UnidadeMedida>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &UnidadeMedida::fromMap);
    });
}
