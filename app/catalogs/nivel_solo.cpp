/*
 * Converts a class of a nutrient table between its column map and NivelSolo through the
 * RecordValues readers and writers. Both directions use the same five column names, so a key
 * renamed in one must be renamed in the other.
 */
#include "catalogs/nivel_solo.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

NivelSolo NivelSolo::fromMap(const QVariantMap& row)
{
    NivelSolo n;
    n.id = readInt(row, u"id"_s);
    n.idNutrienteTabelaInterpretacao = readInt(row, u"id_nutriente_tabela_interpretacao"_s);
    n.nivelCritico = readFlag(row, u"nivel_critico"_s);
    n.nivel = readText(row, u"nivel"_s);
    n.ordem = readInt(row, u"ordem"_s);
    return n;
}

QVariantMap NivelSolo::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"id_nutriente_tabela_interpretacao"_s, intValue(idNutrienteTabelaInterpretacao));
    m.insert(u"nivel_critico"_s, flagValue(nivelCritico));
    m.insert(u"nivel"_s, textValue(nivel));
    m.insert(u"ordem"_s, intValue(ordem));
    return m;
}
