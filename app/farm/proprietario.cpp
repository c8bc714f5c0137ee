#include "farm/proprietario.h"

Proprietario Proprietario::fromMap(const QVariantMap& row)
{
    const ProprietarioApi api = ProprietarioApi::fromMap(row);
    Proprietario p;
    p.id = api.id;
    p.uuid = api.uuid;
    p.nome = api.nome;
    p.cidade = api.cidade;
    p.isDefault = api.isDefault;
    p.i18nKey = api.i18nKey;
    p.baseCode = api.baseCode;
    p.dataCriacao = api.dataCriacao;
    return p;
}

QVariantMap Proprietario::toMap() const
{
    ProprietarioApi api;
    api.id = id;
    api.uuid = uuid;
    api.nome = nome;
    api.cidade = cidade;
    api.isDefault = isDefault;
    api.i18nKey = i18nKey;
    api.baseCode = baseCode;
    api.dataCriacao = dataCriacao;
    return api.toMap();
}

ProprietarioApi Proprietario::toApi() const { return ProprietarioApi::fromMap(toMap()); }
