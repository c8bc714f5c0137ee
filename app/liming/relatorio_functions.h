#pragma once

#include "catalogs/adubo_simples_api.h"
#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"

#include <optional>

// The soil analysis as it is estimated to be after a liming: Ca and Mg rise
// with what the limes bring, K with the potassium source, H falls by the
// acidity the limes neutralise, and the pH rises, never above kPhMaximo.
// Works on a copy; every other value of the analysis stays as it is.
//
// The rises are cmolc/dm³; each is added to the nutrient's value in
// cmolc/dm³ and the sum stored back in the nutrient's own unit. A value whose
// unit does not convert has no estimate, never a wrong one.
class RelatorioFunctions {
public:
    struct CaMg {
        double ca = 0;
        double mg = 0;
    };

    // The second lime and the potassium source, with their doses (kg/ha).
    struct Adicionais {
        std::optional<CalcarioApi> calcarioDolomitico;
        std::optional<double> quantCalcarioDolomitico;
        std::optional<AduboSimplesApi> fontePotassio;
        std::optional<double> qtdPotassio;
    };

    // The estimated analysis, pH included. `calcario` is the calcitic lime,
    // or the one lime of a single-lime method.
    static AnaliseApi gerarCalcularAnaliseFinal(const AnaliseApi& analise, const std::optional<CalcarioApi>& calcario,
                                                std::optional<double> dose, const Adicionais& adicionais);
    static AnaliseApi gerarCalcularAnaliseFinal(const AnaliseApi& analise, const std::optional<CalcarioApi>& calcario,
                                                std::optional<double> dose);

    // The estimate of Ca, Mg, K, H and H+Al; the pH as it was.
    static AnaliseApi calcularAnaliseFinal(const AnaliseApi& analise, const std::optional<CalcarioApi>& calcitico,
                                           const std::optional<CalcarioApi>& dolomitico,
                                           const std::optional<AduboSimplesApi>& fontePotassio,
                                           std::optional<double> doseCalcitico, std::optional<double> doseDolomitico,
                                           std::optional<double> dosePotassio);

    // The Ca and Mg rises (cmolc/dm³) of a lime dose; a lime without CaO or
    // MgO counts 22 % and 10 %. Nothing without a lime or a dose above 0.
    static std::optional<CaMg> calcularCmolcdm3(const std::optional<CalcarioApi>& calcario, std::optional<double> dose);

    // The pH rise of one lime dose, rounded to two decimals: (PRNT ÷ 100 ×
    // dose ÷ 1000) ÷ (clay × 0.05 + organic matter × 0.2). 0 when an input is
    // absent or out of range; nothing when clay and organic matter are both 0.
    static std::optional<double> estimarDeltaPhGenerico(std::optional<double> argila, std::optional<double> dose,
                                                        std::optional<double> mo, std::optional<double> prnt);

    // The share of a lime's neutralising power that acts, by clay content
    // (%): 0.6 up to 15, 0.7 up to 35, 0.8 up to 60, 0.9 above; a soil
    // without a clay content counts 0.5 %.
    static double eficienciaNeutralizacao(std::optional<double> argila);

    static constexpr double kDivisorCa = 56085.24957936063;
    static constexpr double kDivisorMg = 40298.20672980052;
    static constexpr double kDivisorK = 94200.01111560132;
    // No liming takes a soil above this pH: there calcium carbonate stops
    // dissolving, so a larger dose raises it no further.
    static constexpr double kPhMaximo = 8.3;
};
