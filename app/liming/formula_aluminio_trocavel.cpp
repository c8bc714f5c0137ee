#include "liming/formula_aluminio_trocavel.h"

#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"
#include "liming/calagem_entradas.h"

#include <algorithm>
#include <cmath>

using namespace CalagemEntradas;

DoseCalagem FormulaAluminioTrocavel::calcular(const AnaliseApi& analise, const CalcarioApi& calcario)
{
    const auto codigo = codigoTextura(analise);
    if (!codigo)
        return MotivoSemDose::faltaTextura;
    const auto al = cmolc(analise.aluminio);
    if (!al)
        return MotivoSemDose::faltaNutriente;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, PrntAusente::falta);
    if (!prnt.temDose())
        return prnt;
    const double fator = *codigo <= 2 ? 1.5 : *codigo <= 4 ? 2.0 : 2.4;
    return dose(*al * fator * 1000.0 * 100.0 / *prnt.dose());
}

DoseCalagem FormulaAluminioTrocavel::calcularSuprimentoCaMg(const AnaliseApi& analise, const CalcarioApi& calcario,
                                                            double x, double mt)
{
    // A crop level that is not a number would vanish in the floors below.
    if (!std::isfinite(x) || !std::isfinite(mt))
        return MotivoSemDose::resultadoInvalido;
    const auto al = cmolcOuZero(analise.aluminio), ca = cmolcOuZero(analise.calcio),
               mg = cmolcOuZero(analise.magnesio), k = cmolcOuZero(analise.potassio);
    if (!al || !ca || !mg || !k)
        return MotivoSemDose::faltaNutriente;
    const auto codigo = codigoTextura(analise);
    if (!codigo)
        return MotivoSemDose::faltaTextura;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, PrntAusente::falta);
    if (!prnt.temDose())
        return prnt;
    const double y = *codigo * 0.5;
    const double t = *al + *ca + *mg + *k;
    // A soil rich in Ca + Mg must not cancel the aluminium need, nor a low
    // aluminium the Ca + Mg need: each stands on its own.
    const double suprimento = std::max(0.0, x - (*ca + *mg));
    const double neutralizacao = std::max(0.0, y * (*al - mt * t / 100.0));
    return dose((suprimento + neutralizacao) * 100.0 / *prnt.dose() * 1000.0);
}
