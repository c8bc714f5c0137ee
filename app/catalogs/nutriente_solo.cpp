/*
 * Converts a value cell between its column map and NutrienteSolo, with the three references and
 * the three real numbers each under its own column.
 */
#include "catalogs/nutriente_solo.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

NutrienteSolo NutrienteSolo::fromMap(const QVariantMap& row)
{
    NutrienteSolo n;
    // The inherited StoredRecord fields, including the id and uuid used elsewhere, are read first;
    // toMap mirrors this with writeStored.
    n.readStored(row);
    n.idNutrienteTabelaInterpretacao = readInt(row, u"id_nutriente_tabela_interpretacao"_s);
    n.idNivelSolo = readInt(row, u"id_nivel_solo"_s);
    n.idTeorSolo = readInt(row, u"id_teor_solo"_s);
    n.de = readReal(row, u"de"_s);
    n.ate = readReal(row, u"ate"_s);
    n.qtd = readReal(row, u"qtd"_s);
    return n;
}

QVariantMap NutrienteSolo::toMap() const
{
    QVariantMap m;
    writeStored(m);
    m.insert(u"id_nutriente_tabela_interpretacao"_s, intValue(idNutrienteTabelaInterpretacao));
    m.insert(u"id_nivel_solo"_s, intValue(idNivelSolo));
    m.insert(u"id_teor_solo"_s, intValue(idTeorSolo));
    m.insert(u"de"_s, realValue(de));
    m.insert(u"ate"_s, realValue(ate));
    m.insert(u"qtd"_s, realValue(qtd));
    return m;
}
