#include "liming/formula_equilibrio_bases.h"

#include "catalogs/adubo_simples_api.h"
#include "catalogs/calcario_api.h"
#include "common/linear_system.h"
#include "farm/analise_api.h"
#include "liming/calagem_entradas.h"
#include "liming/elevacao_saturacao.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
    if (!teorValido(calcario.cao) || !teorValido(calcario.mgo) || !CalagemEntradas::teoresValidos(calcario))
        return MotivoSemDose::faltaTeorProduto;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, PrntAusente::falta);
    if (!prnt.temDose())
        return *prnt.motivo();
    return Aporte{*calcario.cao / 100.0 * *prnt.dose() / 100.0, *calcario.mgo / 100.0 * *prnt.dose() / 100.0};
}

// The dose of one lime that meets both needs alone (a need at or below 0 asks
// nothing); nothing when the lime lacks an oxide that is needed.
std::optional<double> doseUnica(double cao, double mgo, double necessidadeCaO, double necessidadeMgO)
{
    double dose = 0;
    if (necessidadeCaO > 0) {
        if (!(cao > 0))
            return std::nullopt;
        dose = std::max(dose, necessidadeCaO / cao);
    }
    if (necessidadeMgO > 0) {
        if (!(mgo > 0))
            return std::nullopt;
        dose = std::max(dose, necessidadeMgO / mgo);
    }
    return dose;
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
    } else if (x < 0 || y < 0) {
        // The pair needs one lime below 0: the other lime alone, enough of it
        // for both oxides. Keeping only its "own" oxide would leave the other
        // need short when the slots hold the limes the other way round.
        const bool soCalcitico = y < 0;
        std::optional<double> sozinho =
            soCalcitico ? doseUnica(a11, a21, necessidadeCaO, necessidadeMgO)
                        : doseUnica(a12, a22, necessidadeCaO, necessidadeMgO);
        bool calcitico = soCalcitico;
        if (!sozinho) {
            calcitico = !soCalcitico;
            sozinho = calcitico ? doseUnica(a11, a21, necessidadeCaO, necessidadeMgO)
                                : doseUnica(a12, a22, necessidadeCaO, necessidadeMgO);
        }
        if (!sozinho)
            return MotivoSemDose::sistemaImpossivel;
        x = calcitico ? *sozinho : 0.0;
        y = calcitico ? 0.0 : *sozinho;
    }

    const double potassio =
        (ctc * elevacao.k / 100.0 - *k) * 0.391 * 2.0 * 1000.0 * 100.0 / 83.01424892 * 100.0 / k2o;
    const DoseCalagem doses[] = {dose(x), dose(y), dose(potassio)};
    for (const DoseCalagem& r : doses)
        if (!r.temDose())
            return *r.motivo();
    return DosesEquilibrioBases{*doses[0].dose(), *doses[1].dose(), *doses[2].dose()};
}
