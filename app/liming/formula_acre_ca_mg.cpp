/*
 * Computes the Acre pasture dose from Ca and Mg classes, then scales it by the lime's PRNT.
 */
#include "liming/formula_acre_ca_mg.h"

#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"
#include "liming/calagem_entradas.h"

using namespace CalagemEntradas;

DoseCalagem FormulaAcreCaMg::calcular(const AnaliseApi& analise, const CalcarioApi& calcario)
{
    const auto ca = cmolcOuZero(analise.calcio), mg = cmolcOuZero(analise.magnesio);
    if (!ca || !mg)
        return MotivoSemDose::faltaNutriente;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, PrntAusente::vale100);
    if (!prnt.temDose())
        return prnt;
    double base = 300.0;
    // The low test comes first, so Ca 0.4 with Mg 0.5 still gets 600. With a PRNT of 80 that gives
    // 750 kg/ha.
    if (*ca < 0.5 || *mg < 0.2)
        base = 600.0;
    else if (*ca > 0.9 && *mg > 0.4)
        base = 0.0;
    return dose(base * 100.0 / *prnt.dose());
}
