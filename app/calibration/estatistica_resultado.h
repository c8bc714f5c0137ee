#pragma once

#include <QString>

// Mean, population variance, standard deviation and coefficient of variation
// (percent, not rounded) of a set of nozzle flows.
class EstatisticaResultado {
public:
    double media = 0;
    double variancia = 0;
    double desvioPadrao = 0;
    double coeficienteVariacao = 0;

    // Four lines, for the developer log: the first three numbers in their
    // shortest exact form, the coefficient with two decimals and "%".
    QString toString() const;
};
