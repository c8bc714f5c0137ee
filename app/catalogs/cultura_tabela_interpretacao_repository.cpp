/*
 * Reads and writes crop interpretation tables. Every read funnels into read, which batches the
 * related groups and crops by their foreign keys. Only the deep variant also batches the
 * phosphorus and potassium nutrient tables, keyed by the crop table id. The simplified variant
 * lets a nutrient table's owner be read without loading nutrient tables again. Writes touch only
 * this table's row.
 */
#include "catalogs/cultura_tabela_interpretacao_repository.h"

#include "common/repository_guard.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

namespace {
// Nutrient ids, compared with each loaded table's idNutriente and passed as the filter of
// selectByCulturaTabelas.
constexpr qint64 kFosforo = 2;
constexpr qint64 kPotassio = 3;
} // namespace

RecordList<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::select(std::optional<qint64> idGrupo) const
{
    return RepositoryGuard::run(u"Erro ao listar tabelas de interpretação"_s, RecordList<CulturaTabelaInterpretacaoApi>(),
                                [&] {
        const QString table = quoteIdentifier(m_table);
        QString sql;
        QVariantList args;
        if (idGrupo) {
            // The join drops crop tables whose group row no longer exists, even when their
            // id_grupo_tabela_interpretacao equals idGrupo; ORDER BY gives storage order in both
            // branches.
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
    // Uses the simplified read, so the returned record has its group and crop but no phosphorus or
    // potassium table.
    return RepositoryGuard::run(u"Erro ao ler tabela de interpretação"_s, std::optional<CulturaTabelaInterpretacaoApi>(),
                                [&] { return RecordRows::one([&] { return fromRowsSimplificado(RecordRows::byId(m_table, id)); }); });
}

RecordList<CulturaTabelaInterpretacaoApi>
CulturaTabelaInterpretacaoRepository::selectByIdsSimplificado(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler tabelas de interpretação"_s, RecordList<CulturaTabelaInterpretacaoApi>(),
                                [&] { return fromRowsSimplificado(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

RecordList<CulturaTabelaInterpretacaoApi>
CulturaTabelaInterpretacaoRepository::fromRowsSimplificado(const QList<QVariantMap>& rows) const
{
    return read(rows, false);
}

RecordList<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::fromRows(const QList<QVariantMap>& rows) const
{
    return read(rows, true);
}

RecordList<CulturaTabelaInterpretacaoApi> CulturaTabelaInterpretacaoRepository::read(const QList<QVariantMap>& rows,
                                                                                     bool comTabelas) const
{
    using Tabela = NutrienteTabelaInterpretacaoRepository::DaCultura;
    const RelatedRecords<GrupoTabelaInterpretacaoApi> grupos(
        rows, u"id_grupo_tabela_interpretacao"_s,
        [](const QList<qint64>& ids) { return GrupoTabelaInterpretacaoRepository().selectByIds(ids); });
    const RelatedRecords<CulturaApi> culturas(
        rows, u"id_cultura"_s, [](const QList<qint64>& ids) { return CulturaRepository().selectByIds(ids); });
    // The phosphorus and potassium tables of every row at once; a crop table
    // one of whose tables cannot be read is not shown without it.
    const ChildRecords<Tabela> tabelas(
        comTabelas ? RecordRows::idsIn(rows, u"id"_s) : QList<qint64>(), u"id_cultura_tabela_interpretacao"_s,
        [](const QList<qint64>& ids) {
            // Receives the crop table ids, which are empty when comTabelas is false, so the
            // simplified read gets no nutrient tables and every row's tabFosforo and tabPotassio
            // stay empty.
            return NutrienteTabelaInterpretacaoRepository().selectByCulturaTabelas(ids, {kFosforo, kPotassio});
        },
        [](const Tabela& t) { return std::optional<qint64>(t.idCulturaTabela); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        CulturaTabelaInterpretacaoApi c = CulturaTabelaInterpretacaoApi::fromColumns(row);
        c.grupo = grupos.of(row);
        c.cultura = culturas.of(row);
        // The first table of each nutrient in storage order.
        for (const Tabela& t : tabelas.of(c.id)) {
            // Only the two nutrient ids are queried, so anything that is not phosphorus is
            // potassium. If a crop table holds two phosphorus tables, ids 10 then 12, only 10 is
            // kept, because the slot is already filled.
            std::optional<NutrienteTabelaInterpretacaoApi>& slot = t.idNutriente == kFosforo ? c.tabFosforo : c.tabPotassio;
            if (!slot)
                slot = t.tabela;
        }
        return c;
    });
}

bool CulturaTabelaInterpretacaoRepository::insertApi(CulturaTabelaInterpretacaoApi& tabela) const
{
    return RepositoryGuard::run(u"Erro ao salvar tabela de interpretação"_s, false, [&] {
        // The id from the insert is written back, so the caller can then attach nutrient tables to
        // this row.
        tabela.id = SqlService::insert(m_table, tabela.toMap());
        return true;
    });
}

bool CulturaTabelaInterpretacaoRepository::deleteApi(const CulturaTabelaInterpretacaoApi& tabela) const
{
    return RepositoryGuard::run(u"Erro ao excluir tabela de interpretação"_s, false, [&] {
        // A record without an id deletes nothing and yields false; its nutrient tables are not
        // removed here.
        return tabela.id ? SqlService::deleteById(m_table, *tabela.id) : false;
    });
}
