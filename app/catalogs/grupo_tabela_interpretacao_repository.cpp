/*
 * Guarded reads and writes of interpretation groups. Groups are read flat, with no related
 * records, so selectByIds can serve as the batch loader the crop table repository passes to
 * RelatedRecords.
 */
#include "catalogs/grupo_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<GrupoTabelaInterpretacaoApi> GrupoTabelaInterpretacaoRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar grupos de interpretação"_s, RecordList<GrupoTabelaInterpretacaoApi>(), [&] {
        // DISTINCT drops rows that are identical in every column, and ORDER BY id fixes storage
        // order.
        return RecordRows::readAll(SqlService::select(u"SELECT DISTINCT * FROM "_s + quoteIdentifier(m_table) + u" ORDER BY id"_s), &GrupoTabelaInterpretacaoApi::fromMap);
    });
}

std::optional<GrupoTabelaInterpretacaoApi> GrupoTabelaInterpretacaoRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler grupo de interpretação"_s, std::optional<GrupoTabelaInterpretacaoApi>(), [&] {
        return RecordRows::oneById(m_table, id, &GrupoTabelaInterpretacaoApi::fromMap);
    });
}

bool GrupoTabelaInterpretacaoRepository::insertApi(GrupoTabelaInterpretacaoApi& grupo) const
{
    return RepositoryGuard::run(u"Erro ao salvar grupo de interpretação"_s, false, [&] {
        // The new row id is written back into the caller's group.
        grupo.id = SqlService::insert(m_table, grupo.toMap());
        return true;
    });
}

bool GrupoTabelaInterpretacaoRepository::deleteApi(const GrupoTabelaInterpretacaoApi& grupo) const
{
    return RepositoryGuard::run(u"Erro ao excluir grupo de interpretação"_s, false, [&] {
        // A group without an id yields false and no statement is run.
        return grupo.id ? SqlService::deleteById(m_table, *grupo.id) : false;
    });
}

RecordList<GrupoTabelaInterpretacaoApi> GrupoTabelaInterpretacaoRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler grupos de interpretação"_s, RecordList<GrupoTabelaInterpretacaoApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &GrupoTabelaInterpretacaoApi::fromMap);
    });
}
