#pragma once

#include "liming/resultado_calagem.h"

#include <optional>

class CalcarioApi;

// Lime need by the SMP index table.
class FormulaSMP {
public:
    // `indiceSmp` is the laboratory's SMP index (the pH of the SMP buffer
    // suspension), not the soil pH in water. An index on the table's grid
    // takes its row; between rows the need is interpolated linearly; at or
    // above 7.1 it is the 7.1 row (no lime) and at or below 4.4 the 4.4 row,
    // whose class is "4.4 or less". The target must be 5.5, 6.0 or 6.5; an
    // absent PRNT counts 100. Answers kg/ha of the lime.
    static DoseCalagem calcular(std::optional<double> indiceSmp, const CalcarioApi& calcario,
                                std::optional<double> phAlvo);
};
