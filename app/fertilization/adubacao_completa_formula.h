#pragma once

#include "fertilization/adubacao_api.h"
#include "fertilization/adubacao_completa_api.h"

// Turns the inputs of a complete fertilization into its results: the P and K
// correction, the N, P and K the expected production exports, the total
// needs, and the doses of the planting and broadcast sources. It never
// refuses: a missing input counts 0, and every dose it stores is a finite
// number or none.
class AdubacaoCompletaFormula {
public:
    static AdubacaoCompletaApi& calculaNecessidades(AdubacaoCompletaApi& adubacao);

    // The amount of one nutrient the harvest exports, kg/ha, from the export
    // per unit of product, its unit ("kg/t", "g/kg", "mg/kg", "g/t"; any other
    // gives 0) and the yield in kg/ha.
    static double calculaNitrogenio(const QString& unidade, std::optional<double> exportacao, double producao);

    // The complete kind's source-dose solver over the carrier's needs n, p, k
    // and sources: one source alone, or one need alone, is need × 100 /
    // content; two or three sources solve the system of the nutrients they
    // serve. A dose with no finite value is stored as 0; a chosen source
    // without a content counts 0. No organic-matter correction applies.
    static AdubacaoApi& calcularDoseAdubos(AdubacaoApi& carrier);
};
