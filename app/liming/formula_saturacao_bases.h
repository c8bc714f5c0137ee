#pragma once

#include "liming/resultado_calagem.h"

#include <optional>

class AnaliseApi;
class CalcarioApi;

// Lime need to raise the base saturation to V2.
class FormulaSaturacaoBases {
public:
    // T = H+Al + Ca + Mg + K + Na, V1 = bases × 100 ÷ T, dose = T × (V2 − V1)
    // ÷ PRNT × 1000, never below 0. H+Al, Ca, Mg and K are required; an
    // absent Na counts 0. The PRNT is required.
    static DoseCalagem calcular(const AnaliseApi& analise, const CalcarioApi& calcario, std::optional<double> v2);
};
