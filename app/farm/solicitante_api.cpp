#include "farm/solicitante_api.h"

#include "common/record_values.h"
#include "farm/default_data_i18n_helper.h"
#include "farm/solicitante_repository.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

SolicitanteApi SolicitanteApi::fromMap(const QVariantMap& row)
{
    SolicitanteApi s;
    const QString baseCode = readText(row, u"base_code"_s);
    s.id = readInt(row, u"id"_s);
    s.uuid = readText(row, u"uuid"_s);
    s.nome = DefaultDataI18nHelper::solicitanteNome(baseCode, readText(row, u"nome"_s));
    s.funcao = DefaultDataI18nHelper::solicitanteFuncao(baseCode, readText(row, u"funcao"_s));
    s.registro = DefaultDataI18nHelper::solicitanteRegistro(baseCode, readText(row, u"registro"_s));
    s.isDefault = readFlag(row, u"is_default"_s);
    s.i18nKey = readText(row, u"i18n_key"_s);
    s.baseCode = baseCode;
    s.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return s;
}

QVariantMap SolicitanteApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"funcao"_s, textValue(funcao));
    m.insert(u"registro"_s, textValue(registro));
    m.insert(u"is_default"_s, flagValue(isDefault));
    m.insert(u"i18n_key"_s, textValue(i18nKey));
    m.insert(u"base_code"_s, textValue(baseCode));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

std::optional<SolicitanteApi> SolicitanteApi::getById(std::optional<qint64> id)
{
    return id ? SolicitanteRepository().selectApiById(*id) : std::nullopt;
}
