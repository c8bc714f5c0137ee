/*
 * Reads and writes simplified fertilization rows. linhas runs the one query that both lists use.
 * fromRows turns rows into whole records by loading each related catalog and analysis in one batch
 * per kind through RelatedRecords. selectHistorico reads four columns and keeps only the crops.
 * insertApi works on a copy and hands it back only after the insert returns.
 */
#include "fertilization/adubacao_repository.h"

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "catalogs/tipo_adubo_repository.h"
#include "common/iso_date.h"
#include "common/record_values.h"
#include "common/uuid_generate.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

AdubacaoApi& AdubacaoRepository::insertApi(AdubacaoApi& adubacao) const
{
    // The copy is moved into the caller's record only after the insert and the date parsing
    // return, so an exception leaves the argument untouched.
    AdubacaoApi gravada = adubacao;
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    // The map is taken after the uuid is set, so the row written carries it.
    const QVariantMap row = gravada.toMap();
    gravada.id = SqlService::insert(AdubacaoApi::tabela(), row);
    // The times are read back from the map that was written, not from a new query.
    gravada.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
    gravada.dataAlteracao = IsoDate::parse(row.value(u"data_alteracao"_s).toString());
    adubacao = std::move(gravada);
    return adubacao;
}

RecordList<AdubacaoApi> AdubacaoRepository::select(std::optional<qint64> idCampo) const
{
    return fromRows(linhas(idCampo));
}

RecordList<AdubacaoListada> AdubacaoRepository::selectHistorico(std::optional<qint64> idCampo) const
{
    // A row is some thirty columns; the card shows the number, the crop (of
    // the export row, else of the table) and the change time.
    const QList<QVariantMap> rows = linhas(idCampo, u"adubacao.id, adubacao.id_tabela_interpretacao, "
                                                    u"adubacao.id_cultura_exportacao, adubacao.data_alteracao"_s);
    // Only each table's crop is used here, so the simplified read of the tables is enough.
    const RelatedRecords<CulturaTabelaInterpretacaoApi> tabelas(
        rows, u"id_tabela_interpretacao"_s,
        [](const QList<qint64>& ids) { return CulturaTabelaInterpretacaoRepository().selectByIdsSimplificado(ids); });
    const RelatedRecords<CulturaExportacaoApi> exportacoes(rows, u"id_cultura_exportacao"_s, [](const QList<qint64>& ids) {
        return CulturaExportacaoRepository().selectByIds(ids);
    });
    // Each catalog row's crop taken once, not once per row.
    QHash<qint64, std::optional<CulturaApi>> culturasTabelas;
    QHash<qint64, std::optional<CulturaApi>> culturasExportacoes;
    // Caches the crop by id. Rows that point at the same catalog row call `of` once. An absent id
    // gives no crop without any lookup, and an id whose related row is not found is cached as no
    // crop.
    const auto cultura = [](const auto& relacionados, QHash<qint64, std::optional<CulturaApi>>& culturas,
                            std::optional<qint64> id) -> std::optional<CulturaApi> {
        if (!id)
            return std::nullopt;
        auto it = culturas.constFind(*id);
        if (it == culturas.cend()) {
            const auto linha = relacionados.of(id);
            it = culturas.insert(*id, linha ? linha->cultura : std::nullopt);
        }
        return *it;
    };
    // One card per row, in the query's order, so newest change first.
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        AdubacaoListada a;
        a.id = RecordValues::readInt(row, u"id"_s);
        a.dataAlteracao = RecordValues::readDateOrNone(row, u"data_alteracao"_s);
        a.culturaTabela = cultura(tabelas, culturasTabelas, RecordValues::readInt(row, u"id_tabela_interpretacao"_s));
        a.culturaExportacao =
            cultura(exportacoes, culturasExportacoes, RecordValues::readInt(row, u"id_cultura_exportacao"_s));
        return a;
    });
}

std::optional<AdubacaoApi> AdubacaoRepository::selectById(qint64 id) const
{
    // byId reads the rows of that id, and RecordRows::one reduces the list read from them to at
    // most one record.
    return RecordRows::one([&] { return fromRows(RecordRows::byId(AdubacaoApi::tabela(), id)); });
}

QList<QVariantMap> AdubacaoRepository::linhas(std::optional<qint64> idCampo, const QString& colunas) const
{
    QList<QVariantMap> rows;
    // The inner join drops rows whose id_analise matches no analysis. The field id is bound as a
    // parameter, while `colunas` is pasted into the text as given.
    if (idCampo)
        rows = SqlService::select(u"SELECT "_s + colunas +
                                      u" FROM tb_adubacao AS adubacao "
                                      u"INNER JOIN tb_analise AS analise ON adubacao.id_analise = analise.id "
                                      u"WHERE analise.id_campo = ? ORDER BY adubacao.data_alteracao DESC"_s,
                                  {*idCampo});
    else
        rows = SqlService::select(u"SELECT "_s + colunas +
                                  u" FROM tb_adubacao AS adubacao ORDER BY adubacao.data_alteracao DESC"_s);
    return rows;
}

RecordList<AdubacaoApi> AdubacaoRepository::fromRows(const QList<QVariantMap>& rows) const
{
    // Each RelatedRecords collects the ids of its column across all rows and fetches them with one
    // repository call, so the number of queries does not grow with the number of rows.
    const RelatedRecords<GrupoTabelaInterpretacaoApi> grupos(rows, u"id_interpretacao"_s, [](const QList<qint64>& ids) {
        return GrupoTabelaInterpretacaoRepository().selectByIds(ids);
    });
    const RelatedRecords<CulturaTabelaInterpretacaoApi> tabelas(
        rows, u"id_tabela_interpretacao"_s,
        [](const QList<qint64>& ids) { return CulturaTabelaInterpretacaoRepository().selectByIdsSimplificado(ids); });
    const RelatedRecords<CulturaExportacaoApi> exportacoes(rows, u"id_cultura_exportacao"_s, [](const QList<qint64>& ids) {
        return CulturaExportacaoRepository().selectByIds(ids);
    });
    const RelatedRecords<AnaliseApi> analises(
        rows, u"id_analise"_s, [](const QList<qint64>& ids) { return AnaliseRepository().selectByIds(ids); });
    const RelatedRecords<TipoAdubacaoApi> tiposAdubacao(
        rows, u"id_tipo_adubacao"_s, [](const QList<qint64>& ids) { return TipoAdubacaoRepository().selectByIds(ids); });
    const RelatedRecords<TipoAduboApi> tiposAdubo(
        rows, u"id_tipo_adubo"_s, [](const QList<qint64>& ids) { return TipoAduboRepository().selectByIds(ids); });
    const RelatedRecords<FormulacaoAduboApi> formulados(
        rows, u"id_formulado"_s, [](const QList<qint64>& ids) { return FormulacaoAduboRepository().selectByIds(ids); });
    // The three sources of every row in one batch.
    static const QStringList colunasFontes{u"id_adubo_fonte_n"_s, u"id_adubo_fonte_p"_s, u"id_adubo_fonte_k"_s};
    // The ids of the three columns are pooled, so a simple fertilizer that is the source of two
    // nutrients, or of several rows, is fetched once.
    const RelatedRecords<AduboSimplesApi> fontes(
        RecordRows::idsIn(rows, colunasFontes), [](const QList<qint64>& ids) { return AduboSimplesRepository().selectByIds(ids); });
    const auto fonte = [&](const QVariantMap& row, const QString& coluna) {
        return fontes.of(RecordValues::readInt(row, coluna));
    };
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        // The row's own columns are read first; the related records are then taken from the
        // batches loaded above.
        AdubacaoApi a = AdubacaoApi::fromColumns(row);
        a.grupoTabelaInterpretacao = grupos.of(row);
        a.culturaTabelaInterpretacao = tabelas.of(row);
        a.culturaExportacao = exportacoes.of(row);
        a.analise = analises.of(row);
        a.tipoAdubacao = tiposAdubacao.of(row);
        a.tipoAdubo = tiposAdubo.of(row);
        a.aduboFonteN = fonte(row, u"id_adubo_fonte_n"_s);
        a.aduboFonteP = fonte(row, u"id_adubo_fonte_p"_s);
        a.aduboFonteK = fonte(row, u"id_adubo_fonte_k"_s);
        a.formulado = formulados.of(row);
        return a;
    });
}
