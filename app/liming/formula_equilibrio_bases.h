#pragma once

#include "liming/doses_equilibrio_bases.h"
#include "liming/resultado_calagem.h"

#include <optional>

class AduboSimplesApi;
class AnaliseApi;
class CalcarioApi;
class ElevacaoSaturacao;

// Base balance: a calcitic and a dolomitic lime that together bring the CaO
// and MgO needed to raise Ca and Mg to their target shares of the CTC, and a
// potassium source for K.
class FormulaEquilibrioBases {
public:
    // Both limes need CaO, MgO (0 to 100 %) and a PRNT; the analysis needs
    // H+Al, Ca, Mg and K (an absent Na counts 0). A source without K2O
    // content counts 52.44 %. Limes with the same CaO : MgO proportion, or a
    // calcitic lime without CaO, have no single pair of doses. No dose is
    // below 0: when the pair solves with one lime below 0, that lime is left
    // out and the other alone meets both needs (the larger of the two doses
    // each need asks of it), whichever slot holds which kind of lime.
    static ResultadoCalagem<DosesEquilibrioBases> calcularAtualizado(const AnaliseApi& analise,
                                                                    const CalcarioApi& calcitico,
                                                                    const CalcarioApi& dolomitico,
                                                                    const ElevacaoSaturacao& elevacao,
                                                                    const std::optional<AduboSimplesApi>& fontePotassio);

    static constexpr double kK2OPadrao = 52.44;
};
