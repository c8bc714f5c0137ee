#include "catalogs/tipo_adubacao_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<TipoAdubacaoApi> TipoAdubacaoRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar tipos de adubação"_s, QList<TipoAdubacaoApi>(), [&] {
        QList<TipoAdubacaoApi> list;
        for (const QVariantMap& row : SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)))
            list.append(TipoAdubacaoApi::fromMap(row));
        return list;
    });
}

std::optional<TipoAdubacaoApi> TipoAdubacaoRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler tipo de adubação"_s, std::optional<TipoAdubacaoApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<TipoAdubacaoApi>() : TipoAdubacaoApi::fromMap(rows.first());
    });
}

QList<TipoAdubacaoApi> TipoAdubacaoRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler tipos de adubação"_s, QList<TipoAdubacaoApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &TipoAdubacaoApi::fromMap);
    });
}
