#include "fertilization/adubacao_repository.h"

#include "common/iso_date.h"
#include "common/uuid_generate.h"
#include "db/sql_service.h"

using namespace Qt::StringLiterals;

AdubacaoApi& AdubacaoRepository::insertApi(AdubacaoApi& adubacao) const
{
    AdubacaoApi gravada = adubacao;
    if (gravada.uuid.isEmpty())
        gravada.uuid = UuidGenerate::newUuidV4();
    const QVariantMap row = gravada.toMap();
    gravada.id = SqlService::insert(AdubacaoApi::tabela(), row);
    gravada.dataCriacao = IsoDate::parse(row.value(u"data_criacao"_s).toString());
    gravada.dataAlteracao = IsoDate::parse(row.value(u"data_alteracao"_s).toString());
    adubacao = std::move(gravada);
    return adubacao;
}

QList<AdubacaoApi> AdubacaoRepository::select(std::optional<qint64> idCampo) const
{
    QList<QVariantMap> rows;
    if (idCampo)
        rows = SqlService::select(u"SELECT adubacao.* FROM tb_adubacao AS adubacao "
                                  u"INNER JOIN tb_analise AS analise ON adubacao.id_analise = analise.id "
                                  u"WHERE analise.id_campo = ? ORDER BY adubacao.data_alteracao DESC"_s,
                                  {*idCampo});
    else
        rows = SqlService::select(u"SELECT * FROM tb_adubacao AS adubacao ORDER BY adubacao.data_alteracao DESC"_s);
    QList<AdubacaoApi> lista;
    lista.reserve(rows.size());
    for (const QVariantMap& row : rows)
        lista.append(AdubacaoApi::fromMap(row));
    return lista;
}
