/*
 * Moves a crop to and from its table row.
 */
#include "catalogs/cultura_api.h"

#include "common/record_values.h"
#include "db/default_data_i18n_helper.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CulturaApi CulturaApi::fromMap(const QVariantMap& row)
{
    CulturaApi c;
    c.readSeeded(row);
    // readSeeded must run first: the name lookup uses the base code it fills in.
    c.nome = DefaultDataI18nHelper::culturaNome(c.baseCode, readText(row, u"nome"_s));
    c.nomeCientifico = readText(row, u"nome_cientifico"_s);
    return c;
}

QVariantMap CulturaApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    // The name written out is the display name, which for a seeded crop is the translated one.
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"nome_cientifico"_s, textValue(nomeCientifico));
    return m;
}
