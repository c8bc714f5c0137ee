/*
 * Reads and writes an owner's row: the seeded columns plus name and city.
 */
#include "farm/proprietario_api.h"

#include "common/record_values.h"
#include "db/default_data_i18n_helper.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

ProprietarioApi ProprietarioApi::fromMap(const QVariantMap& row)
{
    ProprietarioApi p;
    p.readSeeded(row);
    // Name and city go through the default-data helper keyed by baseCode, so a seeded owner shows
    // in the interface language.
    p.nome = DefaultDataI18nHelper::proprietarioNome(p.baseCode, readText(row, u"nome"_s));
    p.cidade = DefaultDataI18nHelper::proprietarioCidade(p.baseCode, readText(row, u"cidade"_s));
    return p;
}

QVariantMap ProprietarioApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"cidade"_s, textValue(cidade));
    return m;
}
