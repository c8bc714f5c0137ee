/*
 * Moves a speed measurement to and from the three prefixed columns it shares with the
 * calibration's row.
 */
#include "calibration/velocidade.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

Velocidade Velocidade::fromMap(const QVariantMap& row)
{
    Velocidade v;
    // Only the distance has a fallback; a missing time or speed stays empty.
    v.distancia = readReal(row, u"velocidade_distancia"_s).value_or(50);
    v.tempo = readReal(row, u"velocidade_tempo"_s);
    v.velocidade = readReal(row, u"velocidade_velocidade"_s);
    return v;
}

QVariantMap Velocidade::toMap() const
{
    QVariantMap m;
    // The distance is always written as a number, never as NULL.
    m.insert(u"velocidade_distancia"_s, distancia);
    m.insert(u"velocidade_tempo"_s, realValue(tempo));
    m.insert(u"velocidade_velocidade"_s, realValue(velocidade));
    return m;
}
