/*
 * Reads fertilization types from the table named in m_table. Each query is wrapped in
 * RepositoryGuard::run with an error text and an empty result as its default, and rows are mapped
 * by TipoAdubacaoApi::fromMap.
 */
#include "catalogs/tipo_adubacao_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<TipoAdubacaoApi> TipoAdubacaoRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar tipos de adubação"_s, RecordList<TipoAdubacaoApi>(), [&] {
        // Only this whole-table select quotes the name; the id lookups pass m_table to RecordRows
        // unchanged.
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)), &TipoAdubacaoApi::fromMap);
    });
}

std::optional<TipoAdubacaoApi> TipoAdubacaoRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler tipo de adubação"_s, std::optional<TipoAdubacaoApi>(), [&] {
        return RecordRows::oneById(m_table, id, &TipoAdubacaoApi::fromMap);
    });
}

RecordList<TipoAdubacaoApi> TipoAdubacaoRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler tipos de adubação"_s, RecordList<TipoAdubacaoApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &TipoAdubacaoApi::fromMap);
    });
}
