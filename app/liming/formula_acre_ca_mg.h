#pragma once

#include "liming/resultado_calagem.h"

class AnaliseApi;
class CalcarioApi;

// Lime need of a pasture by its Ca and Mg (the Acre method).
class FormulaAcreCaMg {
public:
    // 600 kg/ha when Ca < 0.5 or Mg < 0.2 cmolc/dm³; none when Ca > 0.9 and
    // Mg > 0.4; 300 otherwise; × 100 ÷ PRNT. Absent Ca or Mg count 0, an
    // absent PRNT 100.
    static DoseCalagem calcular(const AnaliseApi& analise, const CalcarioApi& calcario);
};
