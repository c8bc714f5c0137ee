#pragma once

#include "liming/resultado_calagem.h"

class AnaliseApi;
class CalcarioApi;

// Lime need by exchangeable aluminium, alone or with a Ca and Mg supply.
class FormulaAluminioTrocavel {
public:
    // Al × texture factor (1.5 for classes 1–2, 2.0 for 3–4, 2.4 for 5–8)
    // × 1000 × 100 ÷ PRNT. Al, a texture class and the PRNT are required.
    static DoseCalagem calcular(const AnaliseApi& analise, const CalcarioApi& calcario);

    // Two needs, each never below 0: the Ca + Mg the crop lacks,
    // max(0, X − (Ca + Mg)), and the aluminium above what the crop tolerates,
    // max(0, Y × (Al − mt × t ÷ 100)) with t = Al + Ca + Mg + K and Y = 0.5
    // per texture class; their sum × 100 ÷ PRNT × 1000. X in cmolc/dm³, mt
    // in %. Absent nutrients count 0; a texture class and the PRNT are
    // required.
    static DoseCalagem calcularSuprimentoCaMg(const AnaliseApi& analise, const CalcarioApi& calcario, double x,
                                              double mt);
};
