#include "farm/campo_api.h"

#include "common/record_values.h"
#include "farm/campo_repository.h"
#include "farm/default_data_i18n_helper.h"
#include "farm/perimetro_repository.h"
#include "farm/propriedade_repository.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CampoApi CampoApi::fromMap(const QVariantMap& row)
{
    CampoApi c;
    const QString baseCode = readText(row, u"base_code"_s);
    c.id = readInt(row, u"id"_s);
    c.uuid = readText(row, u"uuid"_s);
    if (const auto idPropriedade = readInt(row, u"id_propriedade"_s))
        c.propriedade = PropriedadeRepository().selectApiById(*idPropriedade);
    c.nome = DefaultDataI18nHelper::campoNome(baseCode, readText(row, u"nome"_s));
    c.area = readReal(row, u"area"_s);
    c.isDefault = readFlag(row, u"is_default"_s);
    c.i18nKey = readText(row, u"i18n_key"_s);
    c.baseCode = baseCode;
    if (const auto idPerimetro = readInt(row, u"id_perimetro"_s))
        c.perimetro = PerimetroRepository().selectById(*idPerimetro);
    c.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return c;
}

QVariantMap CampoApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"id_propriedade"_s, propriedade ? intValue(propriedade->id) : QVariant());
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"area"_s, realValue(area));
    m.insert(u"is_default"_s, flagValue(isDefault));
    m.insert(u"i18n_key"_s, textValue(i18nKey));
    m.insert(u"base_code"_s, textValue(baseCode));
    m.insert(u"id_perimetro"_s, perimetro ? intValue(perimetro->id) : QVariant());
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

std::optional<CampoApi> CampoApi::getById(std::optional<qint64> id)
{
    return id ? CampoRepository().selectApiById(*id) : std::nullopt;
}
