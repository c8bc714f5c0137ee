/*
 * Proprietario reuses ProprietarioApi for its column mapping. fromMap reads through it and copies
 * the seeded base and fields across, and toMap fills one and writes it, so both classes read and
 * write the same columns.
 */
#include "farm/proprietario.h"

Proprietario Proprietario::fromMap(const QVariantMap& row)
{
    const ProprietarioApi api = ProprietarioApi::fromMap(row);
    Proprietario p;
    static_cast<SeededRecord&>(p) = api;
    p.nome = api.nome;
    p.cidade = api.cidade;
    return p;
}

QVariantMap Proprietario::toMap() const
{
    ProprietarioApi api;
    static_cast<SeededRecord&>(api) = *this;
    api.nome = nome;
    api.cidade = cidade;
    return api.toMap();
}

ProprietarioApi Proprietario::toApi() const { return ProprietarioApi::fromMap(toMap()); }
