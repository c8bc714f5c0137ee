#include "fertilization/adubacao_completa_repository.h"

#include "common/iso_date.h"
#include "common/uuid_generate.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

AdubacaoCompletaApi& AdubacaoCompletaRepository::insertApi(AdubacaoCompletaApi& adubacao) const
{
    AdubacaoCompletaApi gravada = adubacao;
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    const QVariantMap row = gravada.toMap();
    gravada.id = SqlService::insert(AdubacaoCompletaApi::tabela(), row);
    gravada.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
    gravada.dataAlteracao = IsoDate::parse(row.value(u"data_alteracao"_s).toString());
    adubacao = std::move(gravada);
    return adubacao;
}

QList<AdubacaoCompletaApi> AdubacaoCompletaRepository::select(std::optional<qint64> idCampo) const
{
    // Only the table's own columns: the analysis' id, uuid and dates must not
    // replace the record's.
    QList<QVariantMap> rows;
    if (idCampo)
        rows = SqlService::select(u"SELECT adubacao.* FROM tb_adubacao_completa AS adubacao "
                                  u"INNER JOIN tb_analise AS analise ON adubacao.idAnaliseSolo = analise.id "
                                  u"WHERE analise.id_campo = ? ORDER BY adubacao.data_alteracao DESC"_s,
                                  {*idCampo});
    else
        rows = SqlService::select(
            u"SELECT * FROM tb_adubacao_completa AS adubacao ORDER BY adubacao.data_alteracao DESC"_s);
    QList<AdubacaoCompletaApi> lista;
    lista.reserve(rows.size());
    for (const QVariantMap& row : rows)
        lista.append(AdubacaoCompletaApi::fromMap(row));
    return lista;
}
