#include "catalogs/grupo_tabela_interpretacao_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

GrupoTabelaInterpretacaoApi GrupoTabelaInterpretacaoApi::fromMap(const QVariantMap& row)
{
    GrupoTabelaInterpretacaoApi g;
    g.id = readInt(row, u"id"_s);
    g.uuid = readText(row, u"uuid"_s);
    g.nome = readText(row, u"nome"_s);
    g.descricao = readText(row, u"descricao"_s);
    g.isDefault = readFlag(row, u"is_default"_s);
    g.i18nKey = readText(row, u"i18n_key"_s);
    g.baseCode = readText(row, u"base_code"_s);
    g.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return g;
}

QVariantMap GrupoTabelaInterpretacaoApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"descricao"_s, textValue(descricao));
    m.insert(u"is_default"_s, flagValue(isDefault));
    m.insert(u"i18n_key"_s, textValue(i18nKey));
    m.insert(u"base_code"_s, textValue(baseCode));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
