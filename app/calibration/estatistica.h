#pragma once

#include "calibration/estatistica_resultado.h"

#include <QList>

// Statistics of nozzle flows.
class Estatistica {
public:
    // The variance divides by n (the population's). Throws
    // InvalidArgumentError for an empty list; a mean of zero leaves the
    // coefficient of variation not a number.
    static EstatisticaResultado calcular(const QList<double>& valores);
};
