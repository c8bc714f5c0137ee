/*
 * Reads and writes complete fertilizations in `tb_adubacao_completa` through `SqlService`. A list
 * query returns only the table's own columns. `fromRows` then turns them into records and fills in
 * the crop, the soil analysis and the six sources from one batch per kind, not one query per row.
 * `selectById` goes through the same path for a single id.
 */
#include "fertilization/adubacao_completa_repository.h"

#include "catalogs/adubo_simples_repository.h"
#include "catalogs/cultura_repository.h"
#include "common/iso_date.h"
#include "common/record_values.h"
#include "common/uuid_generate.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

using namespace Qt::StringLiterals;

AdubacaoCompletaApi& AdubacaoCompletaRepository::insertApi(AdubacaoCompletaApi& adubacao) const
{
    // The work is done on a copy: if `toMap` or the insert throws, the caller's record keeps its
    // uuid, id and times.
    AdubacaoCompletaApi gravada = adubacao;
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    // `toMap` stamps the times into the row. Parsing them back from that same row gives the record
    // exactly the times stored.
    const QVariantMap row = gravada.toMap();
    gravada.id = SqlService::insert(AdubacaoCompletaApi::tabela(), row);
    gravada.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
    gravada.dataAlteracao = IsoDate::parse(row.value(u"data_alteracao"_s).toString());
    adubacao = std::move(gravada);
    return adubacao;
}

RecordList<AdubacaoCompletaApi> AdubacaoCompletaRepository::select(std::optional<qint64> idCampo) const
{
    return fromRows(linhas(idCampo));
}

RecordList<AdubacaoCompletaApi> AdubacaoCompletaRepository::selectHistorico(std::optional<qint64> idCampo) const
{
    // `false` gives the analysis batch no ids, so the history list loads no analyses.
    return fromRows(linhas(idCampo), false);
}

std::optional<AdubacaoCompletaApi> AdubacaoCompletaRepository::selectById(qint64 id) const
{
    // The single row is read through the same batch path as a list.
    return RecordRows::one([&] { return fromRows(RecordRows::byId(AdubacaoCompletaApi::tabela(), id)); });
}

QList<QVariantMap> AdubacaoCompletaRepository::linhas(std::optional<qint64> idCampo) const
{
    // Only the table's own columns: the analysis' id, uuid and dates must not
    // replace the record's.
    QList<QVariantMap> rows;
    // The inner join leaves out every record without an analysis or whose analysis is of another
    // field.
    if (idCampo)
        rows = SqlService::select(u"SELECT adubacao.* FROM tb_adubacao_completa AS adubacao "
                                  u"INNER JOIN tb_analise AS analise ON adubacao.idAnaliseSolo = analise.id "
                                  u"WHERE analise.id_campo = ? ORDER BY adubacao.data_alteracao DESC"_s,
                                  {*idCampo});
    else
        rows = SqlService::select(
            u"SELECT * FROM tb_adubacao_completa AS adubacao ORDER BY adubacao.data_alteracao DESC"_s);
    return rows;
}

RecordList<AdubacaoCompletaApi> AdubacaoCompletaRepository::fromRows(const QList<QVariantMap>& rows, bool comAnalises) const
{
    // The crops, analyses and sources of the whole list, one batch each.
    const RelatedRecords<CulturaApi> culturas(
        rows, u"idCultura"_s, [](const QList<qint64>& ids) { return CulturaRepository().selectByIds(ids); });
    // Analysis ids are gathered only when `comAnalises` is set.
    const RelatedRecords<AnaliseApi> analises(
        comAnalises ? RecordRows::idsIn(rows, u"idAnaliseSolo"_s) : QList<qint64>(),
        [](const QList<qint64>& ids) { return AnaliseRepository().selectByIds(ids); });
    // The six source columns are pooled, so planting and broadcast sources share a single batch.
    static const QStringList colunasFontes{u"idPlantioFonteN"_s, u"idPlantioFonteP"_s, u"idPlantioFonteK"_s,
                                           u"idLancoFonteN"_s,   u"idLancoFonteP"_s,   u"idLancoFonteK"_s};
    const RelatedRecords<AduboSimplesApi> fontes(
        RecordRows::idsIn(rows, colunasFontes), [](const QList<qint64>& ids) { return AduboSimplesRepository().selectByIds(ids); });
    const auto fonte = [&](const QVariantMap& row, const QString& coluna) {
        return fontes.of(RecordValues::readInt(row, coluna));
    };
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        // `fromColumns` reads the row's own values; the referenced records are then taken from the
        // batches.
        AdubacaoCompletaApi a = AdubacaoCompletaApi::fromColumns(row);
        a.cultura = culturas.of(row);
        a.analiseSolo = analises.of(RecordValues::readInt(row, u"idAnaliseSolo"_s));
        a.plantioFonteN = fonte(row, u"idPlantioFonteN"_s);
        a.plantioFonteP = fonte(row, u"idPlantioFonteP"_s);
        a.plantioFonteK = fonte(row, u"idPlantioFonteK"_s);
        a.lancoFonteN = fonte(row, u"idLancoFonteN"_s);
        a.lancoFonteP = fonte(row, u"idLancoFonteP"_s);
        a.lancoFonteK = fonte(row, u"idLancoFonteK"_s);
        return a;
    });
}
