#include "liming/gessagem_repository.h"

#include "common/iso_date.h"
#include "common/uuid_generate.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<GessagemApi> GessagemRepository::select() const
{
    const QList<QVariantMap> rows = SqlService::select(u"SELECT * FROM tb_gessagem ORDER BY id"_s);
    const RelatedRecords<AnaliseApi> analises(rows, u"idAnalise"_s, [](const QList<qint64>& ids) {
        return AnaliseRepository().fromRows(RecordRows::whereIn(u"tb_analise"_s, u"id"_s, ids));
    });
    QList<GessagemApi> lista = RecordRows::readAll(rows, [&](const QVariantMap& row) {
        GessagemApi g = GessagemApi::fromColumns(row);
        g.analise = analises.of(row);
        return g;
    });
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
    gravada.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
    gessagem = std::move(gravada);
    return gessagem;
}

bool GessagemRepository::deleteApi(const GessagemApi& gessagem) const
{
    return gessagem.id && SqlService::deleteById(GessagemApi::tabela(), *gessagem.id);
}
