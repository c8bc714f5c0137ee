#include "farm/propriedade_api.h"

#include "common/record_values.h"
#include "farm/default_data_i18n_helper.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

PropriedadeApi PropriedadeApi::fromMap(const QVariantMap& row)
{
    PropriedadeApi p;
    const QString baseCode = readText(row, u"base_code"_s);
    p.id = readInt(row, u"id"_s);
    p.uuid = readText(row, u"uuid"_s);
    if (const auto idProprietario = readInt(row, u"id_proprietario"_s))
        p.proprietario = ProprietarioRepository().selectApiById(*idProprietario);
    p.nome = DefaultDataI18nHelper::propriedadeNome(baseCode, readText(row, u"nome"_s));
    p.cidade = DefaultDataI18nHelper::propriedadeCidade(baseCode, readText(row, u"cidade"_s));
    p.isDefault = readFlag(row, u"is_default"_s);
    p.i18nKey = readText(row, u"i18n_key"_s);
    p.baseCode = baseCode;
    p.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return p;
}

QVariantMap PropriedadeApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"id_proprietario"_s, proprietario ? intValue(proprietario->id) : QVariant());
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"cidade"_s, textValue(cidade));
    m.insert(u"is_default"_s, flagValue(isDefault));
    m.insert(u"i18n_key"_s, textValue(i18nKey));
    m.insert(u"base_code"_s, textValue(baseCode));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

std::optional<PropriedadeApi> PropriedadeApi::getById(std::optional<qint64> id)
{
    return id ? PropriedadeRepository().selectApiById(*id) : std::nullopt;
}
