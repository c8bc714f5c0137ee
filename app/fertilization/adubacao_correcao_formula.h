#pragma once

#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "common/en_tipo_solo.h"
#include "fertilization/adubacao_api.h"
#include "fertilization/calculation_failure.h"

#include <optional>
#include <variant>

// The correction of a simplified fertilization: the P and K contents the soil
// should reach (the upper content of the critical class of the crop's
// interpretation tables), the P2O5 and K2O needs that close the gap to the
// analysis, and the doses of the chosen sources.
//
// Each operation answers nothing when it succeeded, or why it stopped; a
// stopped calculation leaves the record exactly as it was.
class AdubacaoCorrecaoFormula {
public:
    // Reads the phosphorus and potassium tables of the record's crop table,
    // then calculates as below.
    static std::optional<CalculationFailure> calculaNecessidades(AdubacaoApi& adubacao);
    // With the two tables at hand (absent: the crop table has none).
    static std::optional<CalculationFailure>
    calculaNecessidades(AdubacaoApi& adubacao, const std::optional<NutrienteTabelaInterpretacaoApi>& tabFosforo,
                        const std::optional<NutrienteTabelaInterpretacaoApi>& tabPotassio);

    // The cell of the critical class in the range that holds the texture
    // class's clay midpoint (clay tables), the analysis's CTC (CTC tables) or
    // the first range (single-range tables). Bounds are inclusive, an empty
    // minimum counts 0 and an empty maximum 100; the earlier range wins.
    static std::variant<NutrienteSolo, CalculationFailure::Reason>
    nutrienteSearchNivelTeor(const NutrienteTabelaInterpretacaoApi& tabela, EnTipoSolo tipoSolo,
                             const AnaliseApi& analise);

    // The shared source-dose solver: solves contents × doses = needs for the
    // sources present (N, P and K; P and K; K alone; P alone; any other set is
    // left as it was), divides by the organic-matter share for an organic
    // fertilizer type, and stores -1 for a dose that is not a finite number.
    // A negative dose (the sources cannot deliver the needs) is kept.
    static std::optional<CalculationFailure> calcularDoseAdubos(AdubacaoApi& adubacao);

    // The stored mark of a dose with no valid solution.
    static constexpr double kSemSolucao = -1.0;
};
