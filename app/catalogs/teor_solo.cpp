/*
 * Converts a tb_teor_solo row to and from a column-keyed map, using the same six keys in both
 * directions, and gives the range's display unit.
 */
#include "catalogs/teor_solo.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

TeorSolo TeorSolo::fromMap(const QVariantMap& row)
{
    TeorSolo t;
    t.id = readInt(row, u"id"_s);
    t.idNutrienteTabelaInterpretacao = readInt(row, u"id_nutriente_tabela_interpretacao"_s);
    t.classe = readText(row, u"classe"_s);
    t.min = readReal(row, u"min"_s);
    t.max = readReal(row, u"max"_s);
    t.ordem = readInt(row, u"ordem"_s);
    return t;
}

QVariantMap TeorSolo::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"id_nutriente_tabela_interpretacao"_s, intValue(idNutrienteTabelaInterpretacao));
    m.insert(u"classe"_s, textValue(classe));
    m.insert(u"min"_s, realValue(min));
    m.insert(u"max"_s, realValue(max));
    m.insert(u"ordem"_s, intValue(ordem));
    return m;
}

// An exact, case-sensitive match: only "ARGILA" gives "%", while "CTC", "UNICO" or "argila" give
// empty text.
QString TeorSolo::unidade() const { return classe == u"ARGILA"_s ? u"%"_s : u""_s; }
