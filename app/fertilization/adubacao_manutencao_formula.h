#pragma once

#include "fertilization/adubacao_api.h"
#include "fertilization/calculation_failure.h"

#include <optional>
#include <variant>

// The maintenance of a simplified fertilization: the N, P and K the expected
// harvest exports (from the crop's export row) and the doses of the N, P and
// K sources that supply exactly those amounts. The needs are not written to
// the record, and the fertilizer type plays no part.
class AdubacaoManutencaoFormula {
public:
    // Runs calcularDose3Adubos.
    static std::optional<CalculationFailure> calculaNecessidades(AdubacaoApi& adubacao);
    // Always a system of three rows and three sources; an absent source or
    // content counts 0. A dose that is not a finite number is stored as -1.
    // A missing export amount, unit or yield stops it with the record unchanged.
    static std::optional<CalculationFailure> calcularDose3Adubos(AdubacaoApi& adubacao);

    // The export need of one nutrient, kg/ha, by the unit of the export row:
    // "kg/t", "g/kg", "mg/kg" or "g/t"; any other unit text gives 0.
    static std::variant<double, CalculationFailure> calculaNitrogenio(const AdubacaoApi& adubacao);
    static std::variant<double, CalculationFailure> calculaFosforo(const AdubacaoApi& adubacao);
    static std::variant<double, CalculationFailure> calculaPotassio(const AdubacaoApi& adubacao);

    // The need for an exported amount in its unit at a yield in kg/ha; none for
    // a known unit without a yield.
    static std::optional<double> exportacao(double valor, const QString& unidade, std::optional<double> producao);
};
