#include "catalogs/cultura_api.h"

#include "common/record_values.h"
#include "farm/default_data_i18n_helper.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CulturaApi CulturaApi::fromMap(const QVariantMap& row)
{
    CulturaApi c;
    c.id = readInt(row, u"id"_s);
    c.uuid = readText(row, u"uuid"_s);
    c.nome = DefaultDataI18nHelper::culturaNome(readText(row, u"base_code"_s), readText(row, u"nome"_s));
    c.nomeCientifico = readText(row, u"nome_cientifico"_s);
    c.isDefault = readFlag(row, u"is_default"_s);
    c.i18nKey = readText(row, u"i18n_key"_s);
    c.baseCode = readText(row, u"base_code"_s);
    c.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return c;
}

QVariantMap CulturaApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"nome_cientifico"_s, textValue(nomeCientifico));
    m.insert(u"is_default"_s, flagValue(isDefault));
    m.insert(u"i18n_key"_s, textValue(i18nKey));
    m.insert(u"base_code"_s, textValue(baseCode));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
