#include "catalogs/cultura_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

QList<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::select(std::optional<qint64> idGrupo) const
{
    return RepositoryGuard::run(u"Erro ao listar tabelas de interpretação"_s, QList<CulturaTabelaInterpretacaoApi>(),
                                [&] {
        const QString table = quoteIdentifier(m_table);
        QString sql;
        QVariantList args;
        if (idGrupo) {
            sql = u"SELECT c.* FROM "_s + table +
                  u" c INNER JOIN tb_grupo_tabela_interpretacao g ON g.id = c.id_grupo_tabela_interpretacao "
                  "WHERE g.id = ? ORDER BY c.id"_s;
            args << *idGrupo;
        } else {
            sql = u"SELECT * FROM "_s + table + u" ORDER BY id"_s;
        }
        QList<CulturaTabelaInterpretacaoApi> list;
        for (const QVariantMap& row : SqlService::select(sql, args))
            list.append(CulturaTabelaInterpretacaoApi::fromMap(row));
        return list;
    });
}

std::optional<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(
        u"Erro ao ler tabela de interpretação"_s, std::optional<CulturaTabelaInterpretacaoApi>(), [&] {
            const auto rows =
                SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
            return rows.isEmpty() ? std::optional<CulturaTabelaInterpretacaoApi>()
                                  : CulturaTabelaInterpretacaoApi::fromMapSimplificado(rows.first());
        });
}

bool CulturaTabelaInterpretacaoRepository::insertApi(CulturaTabelaInterpretacaoApi& tabela) const
{
    return RepositoryGuard::run(u"Erro ao salvar tabela de interpretação"_s, false, [&] {
        tabela.id = SqlService::insert(m_table, tabela.toMap());
        return true;
    });
}

bool CulturaTabelaInterpretacaoRepository::deleteApi(const CulturaTabelaInterpretacaoApi& tabela) const
{
    return RepositoryGuard::run(u"Erro ao excluir tabela de interpretação"_s, false, [&] {
        return tabela.id ? SqlService::deleteById(m_table, *tabela.id) : false;
    });
}
