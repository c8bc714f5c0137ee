#include "catalogs/nutriente_solo.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

NutrienteSolo NutrienteSolo::fromMap(const QVariantMap& row)
{
    NutrienteSolo n;
    n.id = readInt(row, u"id"_s);
    n.uuid = readText(row, u"uuid"_s);
    n.idNutrienteTabelaInterpretacao = readInt(row, u"id_nutriente_tabela_interpretacao"_s);
    n.idNivelSolo = readInt(row, u"id_nivel_solo"_s);
    n.idTeorSolo = readInt(row, u"id_teor_solo"_s);
    n.de = readReal(row, u"de"_s);
    n.ate = readReal(row, u"ate"_s);
    n.qtd = readReal(row, u"qtd"_s);
    n.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return n;
}

QVariantMap NutrienteSolo::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"id_nutriente_tabela_interpretacao"_s, intValue(idNutrienteTabelaInterpretacao));
    m.insert(u"id_nivel_solo"_s, intValue(idNivelSolo));
    m.insert(u"id_teor_solo"_s, intValue(idTeorSolo));
    m.insert(u"de"_s, realValue(de));
    m.insert(u"ate"_s, realValue(ate));
    m.insert(u"qtd"_s, realValue(qtd));
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}
