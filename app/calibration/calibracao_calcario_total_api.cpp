/*
 * Converts a total-collection calibration between its table row and its fields, one column per
 * field; the inherited readStored and writeStored handle the record's remaining columns. Nothing
 * is checked or recomputed here, so the row holds whatever the calculator left in the record,
 * empty values included.
 */
#include "calibration/calibracao_calcario_total_api.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

CalibracaoCalcarioTotalApi CalibracaoCalcarioTotalApi::fromMap(const QVariantMap& row)
{
    CalibracaoCalcarioTotalApi c;
    c.readStored(row);
    c.equipamento = readText(row, u"equipamento"_s);
    c.distancia = readReal(row, u"distancia"_s);
    c.tempo = readReal(row, u"tempo"_s);
    c.velocidade = readReal(row, u"velocidade"_s);
    c.dosagem = readReal(row, u"dosagem"_s);
    c.faixa = readReal(row, u"faixa"_s);
    c.pesoColeta = readReal(row, u"pesoColeta"_s);
    return c;
}

QVariantMap CalibracaoCalcarioTotalApi::toMap() const
{
    QVariantMap row;
    row.insert(u"equipamento"_s, textValue(equipamento));
    row.insert(u"distancia"_s, realValue(distancia));
    row.insert(u"tempo"_s, realValue(tempo));
    row.insert(u"velocidade"_s, realValue(velocidade));
    row.insert(u"dosagem"_s, realValue(dosagem));
    row.insert(u"faixa"_s, realValue(faixa));
    row.insert(u"pesoColeta"_s, realValue(pesoColeta));
    writeStored(row);
    return row;
}
