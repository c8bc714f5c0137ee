/*
 * Reads and writes gypsum records in tb_gessagem through SqlService. select, selectHistorico and
 * selectById all pass raw rows to fromRows. fromRows builds each record from its columns, attaches
 * its analysis from one batch lookup when asked, then orders the list by creation time. insert
 * writes through a copy and adopts the new id and creation time only once the write has returned.
 */
#include "liming/gessagem_repository.h"

#include "common/iso_date.h"
#include "common/record_values.h"
#include "common/uuid_generate.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

RecordList<GessagemApi> GessagemRepository::select() const
{
    return fromRows(SqlService::select(u"SELECT * FROM tb_gessagem ORDER BY id"_s), true);
}

RecordList<GessagemApi> GessagemRepository::selectHistorico() const
{
    // With false, fromRows collects no analysis ids, so no analysis is attached to any record.
    return fromRows(SqlService::select(u"SELECT * FROM tb_gessagem ORDER BY id"_s), false);
}

std::optional<GessagemApi> GessagemRepository::selectById(qint64 id) const
{
    return RecordRows::one([&] { return fromRows(RecordRows::byId(u"tb_gessagem"_s, id), true); });
}

RecordList<GessagemApi> GessagemRepository::fromRows(const QList<QVariantMap>& rows, bool comAnalises) const
{
    // The analyses of all rows are requested together by their ids. of() then picks each row's one
    // by its idAnalise.
    const RelatedRecords<AnaliseApi> analises(
        comAnalises ? RecordRows::idsIn(rows, u"idAnalise"_s) : QList<qint64>(), [](const QList<qint64>& ids) {
            return AnaliseRepository().fromRows(RecordRows::whereIn(u"tb_analise"_s, u"id"_s, ids));
        });
    RecordList<GessagemApi> lista = RecordRows::readAll(rows, [&](const QVariantMap& row) {
        GessagemApi g = GessagemApi::fromColumns(row);
        g.analise = analises.of(RecordValues::readInt(row, u"idAnalise"_s));
        return g;
    });
    // One "now" for the whole sort keeps undated records equal to each other, so stable_sort
    // leaves them in id order, ahead of records created earlier.
    const QDateTime agora = QDateTime::currentDateTime();
    const auto criacao = [&](const GessagemApi& g) { return g.dataCriacao.isValid() ? g.dataCriacao : agora; };
    std::stable_sort(lista.begin(), lista.end(),
                     [&](const GessagemApi& a, const GessagemApi& b) { return criacao(a) > criacao(b); });
    return lista;
}

GessagemApi& GessagemRepository::insert(GessagemApi& gessagem) const
{
    // The row is written from a copy, so a failed write leaves the record
    // exactly as the page had it.
    GessagemApi gravada = gessagem;
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    const QVariantMap row = gravada.toMap();
    gravada.id = SqlService::insert(GessagemApi::tabela(), row);
    // The creation time is read back from the written map, where toMap put "now" for a record
    // without one. The record therefore holds exactly the time stored.
    gravada.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
    gessagem = std::move(gravada);
    return gessagem;
}

bool GessagemRepository::deleteApi(const GessagemApi& gessagem) const
{
    // A record without an id short-circuits before any delete is sent.
    return gessagem.id && SqlService::deleteById(GessagemApi::tabela(), *gessagem.id);
}
