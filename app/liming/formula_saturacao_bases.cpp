/*
 * Computes the base saturation dose from the analysis' CTC parts, the target V2 and the lime's
 * PRNT.
 */
#include "liming/formula_saturacao_bases.h"

#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"
#include "liming/calagem_entradas.h"

using namespace CalagemEntradas;

DoseCalagem FormulaSaturacaoBases::calcular(const AnaliseApi& analise, const CalcarioApi& calcario,
                                            std::optional<double> v2)
{
    const auto hAl = cmolc(analise.hidroAlumi), ca = cmolc(analise.calcio), mg = cmolc(analise.magnesio),
               k = cmolc(analise.potassio), na = cmolcOuZero(analise.sodio);
    if (!hAl || !ca || !mg || !k || !na)
        return MotivoSemDose::faltaNutriente;
    // Nutrients are checked before the target, so an input lacking both reports faltaNutriente.
    if (!v2)
        return MotivoSemDose::faltaAlvo;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, PrntAusente::falta);
    if (!prnt.temDose())
        return prnt;
    const double bases = *ca + *mg + *k + *na;
    const double t = *hAl + bases;
    // Guards the division that gives V1. For example, H+Al 3 and bases 2 give T 5 and V1 40; with
    // V2 60 and PRNT 80 the dose is 5 × 20 ÷ 80 × 1000 = 1250 kg/ha.
    if (!(t > 0))
        return MotivoSemDose::ctcZero;
    const double v1 = bases * 100.0 / t;
    return dose(t * (*v2 - v1) / *prnt.dose() * 1000.0);
}
