#include "catalogs/grupo_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<GrupoTabelaInterpretacaoApi> GrupoTabelaInterpretacaoRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar grupos de interpretação"_s, QList<GrupoTabelaInterpretacaoApi>(), [&] {
        QList<GrupoTabelaInterpretacaoApi> list;
        for (const QVariantMap& row :
             SqlService::select(u"SELECT DISTINCT * FROM "_s + quoteIdentifier(m_table) + u" ORDER BY id"_s))
            list.append(GrupoTabelaInterpretacaoApi::fromMap(row));
        return list;
    });
}

std::optional<GrupoTabelaInterpretacaoApi> GrupoTabelaInterpretacaoRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler grupo de interpretação"_s, std::optional<GrupoTabelaInterpretacaoApi>(),
                                [&] {
                                    const auto rows = SqlService::select(
                                        u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
                                    return rows.isEmpty() ? std::optional<GrupoTabelaInterpretacaoApi>()
                                                          : GrupoTabelaInterpretacaoApi::fromMap(rows.first());
                                });
}

bool GrupoTabelaInterpretacaoRepository::insertApi(GrupoTabelaInterpretacaoApi& grupo) const
{
    return RepositoryGuard::run(u"Erro ao salvar grupo de interpretação"_s, false, [&] {
        grupo.id = SqlService::insert(m_table, grupo.toMap());
        return true;
    });
}

bool GrupoTabelaInterpretacaoRepository::deleteApi(const GrupoTabelaInterpretacaoApi& grupo) const
{
    return RepositoryGuard::run(u"Erro ao excluir grupo de interpretação"_s, false, [&] {
        return grupo.id ? SqlService::deleteById(m_table, *grupo.id) : false;
    });
}

QList<GrupoTabelaInterpretacaoApi> GrupoTabelaInterpretacaoRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler grupos de interpretação"_s, QList<GrupoTabelaInterpretacaoApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &GrupoTabelaInterpretacaoApi::fromMap);
    });
}
