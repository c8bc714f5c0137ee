/*
 * Computes mean, population variance, standard deviation and coefficient of variation in two
 * passes over the flows.
 */
#include "calibration/estatistica.h"

#include "common/invalid_argument_error.h"

#include <cmath>

using namespace Qt::StringLiterals;

EstatisticaResultado Estatistica::calcular(const QList<double>& valores)
{
    if (valores.isEmpty())
        throw InvalidArgumentError(u"A lista de valores não pode ser vazia."_s);
    const double n = double(valores.size());
    double soma = 0;
    for (double x : valores)
        soma += x;
    EstatisticaResultado r;
    r.media = soma / n;
    double quadrados = 0;
    for (double x : valores)
        quadrados += (x - r.media) * (x - r.media);
    r.variancia = quadrados / n;
    r.desvioPadrao = std::sqrt(r.variancia);
    // For flows 1, 2 and 3: mean 2, variance 2/3, deviation about 0.816, coefficient about 40.82.
    r.coeficienteVariacao = r.desvioPadrao / r.media * 100;
    return r;
}
