/*
 * Formats a statistics result as four labelled Portuguese lines.
 */
#include "calibration/estatistica_resultado.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString EstatisticaResultado::toString() const
{
    // The shortest round-tripping form: 0.1 prints as "0.1", not as 0.1000000000000000055…;
    // 40.8248 for the coefficient prints as "40.82%".
    const auto exato = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    return u"Média: "_s + exato(media) + u"\nVariância: "_s + exato(variancia) + u"\nDesvio Padrão: "_s +
           exato(desvioPadrao) + u"\nCoeficiente de Variação: "_s + QString::number(coeficienteVariacao, 'f', 2) +
           u"%"_s;
}
