#include "catalogs/cultura_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kFosforo = 2;
constexpr qint64 kPotassio = 3;
} // namespace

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
        return fromRows(SqlService::select(sql, args));
    });
}

std::optional<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::selectById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler tabela de interpretação"_s, std::optional<CulturaTabelaInterpretacaoApi>(),
                                [&] { return RecordRows::first(fromRowsSimplificado(RecordRows::byId(m_table, id))); });
}

QList<CulturaTabelaInterpretacaoApi>
CulturaTabelaInterpretacaoRepository::selectByIdsSimplificado(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler tabelas de interpretação"_s, QList<CulturaTabelaInterpretacaoApi>(),
                                [&] { return fromRowsSimplificado(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

QList<CulturaTabelaInterpretacaoApi>
CulturaTabelaInterpretacaoRepository::fromRowsSimplificado(const QList<QVariantMap>& rows) const
{
    const RelatedRecords<GrupoTabelaInterpretacaoApi> grupos(
        rows, u"id_grupo_tabela_interpretacao"_s,
        [](const QList<qint64>& ids) { return GrupoTabelaInterpretacaoRepository().selectByIds(ids); });
    const RelatedRecords<CulturaApi> culturas(
        rows, u"id_cultura"_s, [](const QList<qint64>& ids) { return CulturaRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        CulturaTabelaInterpretacaoApi c = CulturaTabelaInterpretacaoApi::fromColumns(row);
        c.grupo = grupos.of(row);
        c.cultura = culturas.of(row);
        return c;
    });
}

QList<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::fromRows(const QList<QVariantMap>& rows) const
{
    QList<CulturaTabelaInterpretacaoApi> list = fromRowsSimplificado(rows);
    // Each record with the crop its own row names. A row without its own id
    // would match every crop table of the crop: it gets no nutrient tables.
    const QHash<qint64, const QVariantMap*> rowOf = RecordRows::rowsById(rows);
    QList<NutrienteTabelaInterpretacaoRepository::Owner> owners;
    for (const CulturaTabelaInterpretacaoApi& c : list)
        if (const QVariantMap* row = c.id ? rowOf.value(*c.id) : nullptr)
            owners.append({*c.id, RecordValues::readInt(*row, u"id_cultura"_s)});
    const auto tabelas = NutrienteTabelaInterpretacaoRepository().selectFirstOf(owners, {kFosforo, kPotassio});
    const auto tabela = [&](qint64 idCulturaTabela, qint64 idNutriente) {
        const auto it = tabelas.constFind({idCulturaTabela, idNutriente});
        return it == tabelas.cend() ? std::nullopt : std::optional<NutrienteTabelaInterpretacaoApi>(*it);
    };
    for (CulturaTabelaInterpretacaoApi& c : list) {
        if (!c.id)
            continue;
        c.tabFosforo = tabela(*c.id, kFosforo);
        c.tabPotassio = tabela(*c.id, kPotassio);
    }
    return list;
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
