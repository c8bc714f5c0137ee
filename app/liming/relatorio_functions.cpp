/*
 * Estimates a soil analysis after liming, working on a copy: each rise is computed in cmolc/dm³,
 * added to the current value read through atualCmolc, and written back in the nutrient's own unit
 * through guarda. calcularAnaliseFinal estimates Ca, Mg, K, H and H+Al. gerarCalcularAnaliseFinal
 * calls it first and then adds each lime's pH rise, capped at kPhMaximo. A sum that is no longer
 * finite becomes no value rather than a wrong one.
 */
#include "liming/relatorio_functions.h"

#include "liming/calagem_entradas.h"

#include <algorithm>
#include <cmath>

namespace {

// A dose or content counts only when it is present, finite and above 0, so NaN, infinities, 0 and
// negatives all count as absent.
bool positiva(std::optional<double> v) { return v && std::isfinite(*v) && *v > 0; }

// The slot's value in cmolc/dm³, an absent slot or value counting 0; nothing
// when a value does not convert.
std::optional<double> atualCmolc(const std::optional<Nutriente>& slot)
{
    // A missing slot or value counts 0 so a rise still gives an estimate: no Ca plus a rise of 1.2
    // gives 1.2.
    if (!slot || !slot->valor)
        return 0.0;
    return slot->valorCmolCdm3();
}

// An absent base stays absent, so an unconvertible current value never becomes an estimate; an
// overflowing sum gives nothing too.
std::optional<double> soma(std::optional<double> a, double b)
{
    if (!a)
        return std::nullopt;
    const double s = *a + b;
    return std::isfinite(s) ? std::optional<double>(s) : std::nullopt;
}

// Stores `cmolc` in the slot's own unit (cmolc/dm³ for a new slot); no
// cmolc value, or a unit it does not convert to, leaves the slot without one.
void guarda(std::optional<Nutriente>& slot, EnNutriente elemento, std::optional<double> cmolc)
{
    // A slot the analysis lacks is created in cmolc/dm³, so a rise on an unreported nutrient still
    // shows up.
    if (!slot)
        slot = Nutriente(elemento, std::nullopt, Nutriente::kCmolc);
    slot->valor = cmolc ? slot->valorNaUnidade(*cmolc) : std::nullopt;
}

// Acidity (cmolc/dm³) that a lime dose neutralises.
double neutralizada(const std::optional<CalcarioApi>& calcario, std::optional<double> dose, double eficiencia)
{
    // Example: 2000 kg/ha of PRNT 80 at efficiency 0.7 neutralises 2000/1000 × 80/100 × 0.7 = 1.12
    // cmolc/dm³; a lime without PRNT counts 100.
    if (!positiva(dose))
        return 0.0;
    const double prnt = calcario && calcario->prnt ? *calcario->prnt : 100.0;
    const double v = *dose / 1000.0 * prnt / 100.0 * eficiencia;
    return std::isfinite(v) && v > 0 ? v : 0.0;
}

} // namespace

std::optional<RelatorioFunctions::CaMg> RelatorioFunctions::calcularCmolcdm3(const std::optional<CalcarioApi>& calcario,
                                                                             std::optional<double> dose)
{
    // A lime whose contents cannot be (an old row with CaO below 0) brings nothing
    // rather than a negative Ca or Mg; the pages refuse its estimate before this.
    if (!calcario || !positiva(dose) || !CalagemEntradas::teoresValidos(*calcario))
        return std::nullopt;
    // Ca rise is dose × CaO ÷ kDivisorCa and Mg rise is dose × MgO ÷ kDivisorMg.
    const double cao = calcario->cao.value_or(22.0), mgo = calcario->mgo.value_or(10.0);
    const CaMg r{*dose * cao / kDivisorCa, *dose * mgo / kDivisorMg};
    // A dose large enough to overflow gives no rise rather than an infinite one.
    if (!std::isfinite(r.ca) || !std::isfinite(r.mg))
        return std::nullopt;
    return r;
}

// Each bound is inclusive: clay 15 gives 0.6, clay 40 gives 0.8. A NaN or infinite clay counts
// like a missing one, 0.5, which gives 0.6.
double RelatorioFunctions::eficienciaNeutralizacao(std::optional<double> argila)
{
    const double clay = argila && std::isfinite(*argila) ? *argila : 0.5;
    if (clay <= 15)
        return 0.6;
    if (clay <= 35)
        return 0.7;
    if (clay <= 60)
        return 0.8;
    return 0.9;
}

std::optional<double> RelatorioFunctions::estimarDeltaPhGenerico(std::optional<double> argila,
                                                                 std::optional<double> dose, std::optional<double> mo,
                                                                 std::optional<double> prnt)
{
    const auto naoNegativa = [](std::optional<double> v) { return v && std::isfinite(*v) && *v >= 0; };
    if (!naoNegativa(argila) || !naoNegativa(mo) || !positiva(dose) || !positiva(prnt))
        return 0.0;
    // Example: clay 30, organic matter 2.5, PRNT 90 and 2000 kg/ha give a buffer of 1.5 + 0.5 =
    // 2.0 and a rise of (0.9 × 2) ÷ 2.0 = 0.9.
    const double tampao = *argila * 0.05 + *mo * 0.2;
    // Both inputs are non-negative here, so the buffer is 0 only when clay and organic matter are
    // both 0; this gives no estimate instead of a division by zero.
    if (tampao == 0)
        return std::nullopt;
    const double delta = (*prnt / 100.0 * *dose / 1000.0) / tampao;
    // Rounds half upward to two decimals: 0.4567 becomes floor(46.17) / 100 = 0.46.
    const double arredondado = std::floor(delta * 100.0 + 0.5) / 100.0;
    return std::isfinite(arredondado) ? std::optional<double>(arredondado) : std::nullopt;
}

AnaliseApi RelatorioFunctions::calcularAnaliseFinal(const AnaliseApi& analise,
                                                    const std::optional<CalcarioApi>& calcitico,
                                                    const std::optional<CalcarioApi>& dolomitico,
                                                    const std::optional<AduboSimplesApi>& fontePotassio,
                                                    std::optional<double> doseCalcitico,
                                                    std::optional<double> doseDolomitico,
                                                    std::optional<double> dosePotassio)
{
    AnaliseApi copia = analise;

    // A lime that gives no rise (no lime, no dose or invalid contents) counts as zero Ca and Mg,
    // so the other lime still counts.
    const CaMg c = calcularCmolcdm3(calcitico, doseCalcitico).value_or(CaMg{});
    const CaMg d = calcularCmolcdm3(dolomitico, doseDolomitico).value_or(CaMg{});
    guarda(copia.calcio, EnNutriente::calcio, soma(atualCmolc(analise.calcio), c.ca + d.ca));
    guarda(copia.magnesio, EnNutriente::magnesio, soma(atualCmolc(analise.magnesio), c.mg + d.mg));

    double elevacaoK = 0;
    // The K rise applies only to a source whose K content is between 0 and 100; otherwise K gets a
    // rise of 0 and keeps its current value.
    if (positiva(dosePotassio) && fontePotassio && fontePotassio->teorK && *fontePotassio->teorK >= 0
        && *fontePotassio->teorK <= 100) {
        elevacaoK = *dosePotassio * *fontePotassio->teorK / kDivisorK;
        if (!std::isfinite(elevacaoK))
            elevacaoK = 0;
    }
    guarda(copia.potassio, EnNutriente::potassio, soma(atualCmolc(analise.potassio), elevacaoK));

    // H as given, else what H+Al holds beyond Al; with neither there is no
    // acidity to estimate.
    const auto al = atualCmolc(analise.aluminio);
    // Example: H+Al 5.0 and Al 0.8 give H 4.2; Al above H+Al gives 0, and a missing Al counts 0.
    std::optional<double> h;
    if (analise.hidrogenio && analise.hidrogenio->valor)
        h = analise.hidrogenio->valorCmolCdm3();
    else if (analise.hidroAlumi && analise.hidroAlumi->valor) {
        const auto hAl = analise.hidroAlumi->valorCmolCdm3();
        if (hAl && al)
            h = std::max(0.0, *hAl - *al);
    }
    std::optional<double> novoH, novoHAl;
    if (h) {
        const double eficiencia = eficienciaNeutralizacao(analise.getTeorArgila());
        const double total =
            neutralizada(calcitico, doseCalcitico, eficiencia) + neutralizada(dolomitico, doseDolomitico, eficiencia);
        // At most 75 % of H is removed. With H 4.2 the cap is 3.15, so 4.0 neutralised leaves
        // 1.05, while 1.12 leaves 3.08.
        const double limitada = std::min(total, std::max(0.0, 0.75 * *h));
        novoH = soma(h, -limitada);
        // H+Al is rebuilt from the new H plus the current Al; Al itself keeps its value.
        if (novoH && al)
            novoHAl = soma(novoH, *al);
    }
    // With no starting H, the copy gets H and H+Al slots with no value instead of the old values.
    guarda(copia.hidrogenio, EnNutriente::hidrogenio, novoH);
    guarda(copia.hidroAlumi, EnNutriente::outro, novoHAl);
    return copia;
}

AnaliseApi RelatorioFunctions::gerarCalcularAnaliseFinal(const AnaliseApi& analise,
                                                         const std::optional<CalcarioApi>& calcario,
                                                         std::optional<double> dose, const Adicionais& adicionais)
{
    AnaliseApi copia = calcularAnaliseFinal(analise, calcario, adicionais.calcarioDolomitico,
                                            adicionais.fontePotassio, dose, adicionais.quantCalcarioDolomitico,
                                            adicionais.qtdPotassio);
    // Without a current pH there is nothing to raise, and the copy keeps the other estimates.
    if (!analise.pH)
        return copia;
    const auto argila = analise.getTeorArgila();
    // Without a lime no PRNT is passed, and estimarDeltaPhGenerico answers a rise of 0.
    const auto elevacao1 =
        estimarDeltaPhGenerico(argila, dose, analise.mo, calcario ? calcario->prnt : std::nullopt);
    const auto elevacao2 = adicionais.calcarioDolomitico
                               ? estimarDeltaPhGenerico(argila, adicionais.quantCalcarioDolomitico, analise.mo,
                                                        adicionais.calcarioDolomitico->prnt)
                               : std::nullopt;
    const double ph = *analise.pH + elevacao1.value_or(0.0) + elevacao2.value_or(0.0);
    // The rise stops where calcium carbonate stops dissolving; a soil already
    // above that keeps its pH.
    copia.pH = std::isfinite(ph) ? std::optional<double>(std::max(*analise.pH, std::min(ph, kPhMaximo))) : analise.pH;
    return copia;
}

AnaliseApi RelatorioFunctions::gerarCalcularAnaliseFinal(const AnaliseApi& analise,
                                                         const std::optional<CalcarioApi>& calcario,
                                                         std::optional<double> dose)
{
    // Empty extras leave no second lime and no potassium, so only this lime's Ca, Mg, H and pH
    // change.
    return gerarCalcularAnaliseFinal(analise, calcario, dose, Adicionais{});
}
