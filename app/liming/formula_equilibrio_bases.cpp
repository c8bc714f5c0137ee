#include "liming/formula_equilibrio_bases.h"

#include "catalogs/adubo_simples_api.h"
#include "catalogs/calcario_api.h"
#include "common/linear_system.h"
#include "farm/analise_api.h"
#include "liming/calagem_entradas.h"
#include "liming/elevacao_saturacao.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace CalagemEntradas;

namespace {

bool teorValido(std::optional<double> teor) { return teor && *teor >= 0 && *teor <= 100; }

// The lime's CaO or MgO share weighted by its PRNT: what 1 kg brings.
struct Aporte {
    double cao = 0;
    double mgo = 0;
};

ResultadoCalagem<Aporte> aporte(const CalcarioApi& calcario)
{
    if (!teorValido(calcario.cao) || !teorValido(calcario.mgo))
        return MotivoSemDose::faltaTeorProduto;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, PrntAusente::falta);
    if (!prnt.temDose())
        return *prnt.motivo();
    return Aporte{*calcario.cao / 100.0 * *prnt.dose() / 100.0, *calcario.mgo / 100.0 * *prnt.dose() / 100.0};
}

} // namespace

ResultadoCalagem<DosesEquilibrioBases> FormulaEquilibrioBases::calcularAtualizado(
    const AnaliseApi& analise, const CalcarioApi& calcitico, const CalcarioApi& dolomitico,
    const ElevacaoSaturacao& elevacao, const std::optional<AduboSimplesApi>& fontePotassio)
{
    const auto calc = aporte(calcitico);
    if (!calc.temDose())
        return *calc.motivo();
    const auto dolo = aporte(dolomitico);
    if (!dolo.temDose())
        return *dolo.motivo();
    const auto hAl = cmolc(analise.hidroAlumi), ca = cmolc(analise.calcio), mg = cmolc(analise.magnesio),
               k = cmolc(analise.potassio), na = cmolcOuZero(analise.sodio);
    if (!hAl || !ca || !mg || !k || !na)
        return MotivoSemDose::faltaNutriente;
    const std::optional<double> teorK = fontePotassio ? fontePotassio->teorK : std::nullopt;
    const double k2o = teorK.value_or(kK2OPadrao);
    if (!(k2o > 0 && k2o <= 100))
        return MotivoSemDose::faltaTeorProduto;

    const double ctc = *hAl + *ca + *mg + *k + *na;
    if (!(ctc > 0))
        return MotivoSemDose::ctcZero;
    const double necessidadeCaO = (elevacao.ca * ctc / 100.0 - *ca) * 40080.0 / 71.46831199;
    const double necessidadeMgO = (elevacao.mg * ctc / 100.0 - *mg) * 24305.0 / 60.30269197;

    // a11 x + a12 y = CaO need, a21 x + a22 y = MgO need.
    const double a11 = calc.dose()->cao, a12 = dolo.dose()->cao;
    const double a21 = calc.dose()->mgo, a22 = dolo.dose()->mgo;
    const double d = a12 * a21 - a22 * a11;
    // Proportions equal up to rounding are as singular as equal ones: their
    // doses would be huge differences of huge numbers.
    const double escala = std::max(std::abs(a12 * a21), std::abs(a22 * a11));
    if (!(std::abs(d) > 1e-12 * escala) || a11 == 0)
        return MotivoSemDose::sistemaImpossivel;
    const std::vector<double> pair = LinearSystem::solve({{a11, a12}, {a21, a22}}, {necessidadeCaO, necessidadeMgO});
    double x = pair[0];
    double y = pair[1];
    if (x < 0 && y < 0) {
        x = y = 0;
    } else if (y < 0) {
        // Mg is already above its target: the calcitic lime alone for CaO.
        y = 0;
        x = std::max(0.0, necessidadeCaO / a11);
    } else if (x < 0) {
        // The dolomitic lime brings more CaO than needed: it alone, for MgO.
        x = 0;
        y = a22 > 0 ? std::max(0.0, necessidadeMgO / a22) : 0.0;
    }

    const double potassio =
        (ctc * elevacao.k / 100.0 - *k) * 0.391 * 2.0 * 1000.0 * 100.0 / 83.01424892 * 100.0 / k2o;
    const DoseCalagem doses[] = {dose(x), dose(y), dose(potassio)};
    for (const DoseCalagem& r : doses)
        if (!r.temDose())
            return *r.motivo();
    return DosesEquilibrioBases{*doses[0].dose(), *doses[1].dose(), *doses[2].dose()};
}
