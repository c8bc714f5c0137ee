/*
 * Checks the remaining liming formulas row by row. They are base saturation, exchangeable
 * aluminium by texture factor and its Ca and Mg supply variant, and the Ca and Mg threshold rule
 * of FormulaAcreCaMg. The last is the base balance solver, which splits a CaO and MgO need between
 * two limes and adds a potassium source. Soils come from Solo::analise() and limes from
 * calcario(...), both from the liming fixture. confere or confereTriplo compares each result with
 * a dose or with the reason it gives none.
 */
#include "catalogs/adubo_simples_api.h"
#include "liming/elevacao_saturacao.h"
#include "liming/formula_acre_ca_mg.h"
#include "liming/formula_aluminio_trocavel.h"
#include "liming/formula_equilibrio_bases.h"
#include "liming/formula_saturacao_bases.h"
#include "liming_fixture.h"

#include <limits>

using namespace LimingFixture;
using namespace Qt::StringLiterals;

namespace {
// nada is a short alias for std::nullopt in the rows.
constexpr auto nada = std::nullopt;
} // namespace

TEST(FormulaSaturacaoBases, DosesAndReasons)
{
    const Solo base{.hAl = 3, .ca = 2, .mg = 0.8, .k = 0.2, .na = 0};
    Solo semNa = base;
    semNa.na = nada;
    Solo semHAl = base;
    semHAl.hAl = nada;
    struct Row {
        const char* nome;
        Solo solo;
        std::optional<double> v2, prnt;
        Esperado esperado;
    };
    // Worked: T = 3 + 2 + 0.8 + 0.2 + 0 = 6 cmolc with bases of 3, so V1 is 50 %. A target of 40 %
    // below V1 gives 0, not a negative dose.
    const Row rows[] = {
        {"T 6, V1 50 to 70", base, 70, 80, dose(1500)}, // 6 × 20 / 80 × 1000
        {"already above", base, 40, 80, dose(0)},
        {"no Na counts 0", semNa, 70, 80, dose(1500)},
        {"no H+Al", semHAl, 70, 80, semDose(MotivoSemDose::faltaNutriente)},
        {"no soil at all", Solo{}, 70, 80, semDose(MotivoSemDose::faltaNutriente)},
        {"all zero", Solo{.hAl = 0, .ca = 0, .mg = 0, .k = 0, .na = 0}, 70, 80, semDose(MotivoSemDose::ctcZero)},
        {"no target", base, nada, 80, semDose(MotivoSemDose::faltaAlvo)},
        {"no PRNT", base, 70, nada, semDose(MotivoSemDose::faltaPrnt)},
        {"PRNT 0", base, 70, 0, semDose(MotivoSemDose::prntInvalido)},
        {"target past doubles", base, 1e308, 1e-10, semDose(MotivoSemDose::resultadoInvalido)},
    };
    // A target of 1e308 with PRNT 1e-10 overflows to infinity and is reported as
    // resultadoInvalido. An all-zero soil gives T 0 and ctcZero instead of a division by zero.
    for (const Row& r : rows)
        confere(FormulaSaturacaoBases::calcular(r.solo.analise(), calcario(r.prnt), r.v2), r.esperado, r.nome);

    // H+Al has no molar mass: in mg/dm³ it is no value, not a wrong one.
    AnaliseApi mg = base.analise();
    // Only the H+Al unit changes, so the reason comes from that conversion alone.
    mg.hidroAlumi->unidade = Nutriente::kMgDm3;
    confere(FormulaSaturacaoBases::calcular(mg, calcario(80), 70), semDose(MotivoSemDose::faltaNutriente), "H+Al mg");
}

TEST(FormulaAluminioTrocavel, TextureFactors)
{
    struct Row {
        int textura;
        std::optional<double> al, prnt;
        Esperado esperado;
    };
    // Worked: 0.6 cmolc Al at PRNT 100 gives 900 kg for textures 1 and 2 (factor 1.5), 1200 for 3
    // and 4 (factor 2.0, doubled to 2400 at PRNT 50) and 1440 for 5 and 8 (factor 2.4). Textures 0
    // and 9 give faltaTextura.
    const Row rows[] = {
        {2, 0.6, 100, dose(900)}, // factor 1.5
        {1, 0.6, 100, dose(900)},
        {3, 0.6, 100, dose(1200)},
        {4, 0.6, 50, dose(2400)},
        {5, 0.6, 100, dose(1440)}, // factor 2.4
        {8, 0.6, 100, dose(1440)},
        {2, 0, 100, dose(0)},
        {9, 0.6, 100, semDose(MotivoSemDose::faltaTextura)},
        {0, 0.6, 100, semDose(MotivoSemDose::faltaTextura)},
        {2, nada, 100, semDose(MotivoSemDose::faltaNutriente)},
        {2, 0.6, nada, semDose(MotivoSemDose::faltaPrnt)},
        {2, 0.6, 0, semDose(MotivoSemDose::prntInvalido)},
    };
    for (const Row& r : rows)
        confere(FormulaAluminioTrocavel::calcular(Solo{.al = r.al, .textura = r.textura}.analise(), calcario(r.prnt)),
                r.esperado, "texture " + std::to_string(r.textura));
}

TEST(FormulaAluminioTrocavel, SupplyOfCaAndMgFloorsEachNeed)
{
    struct Row {
        const char* nome;
        Solo solo;
        std::optional<double> prnt;
        Esperado esperado;
    };
    // Crop with X 2.0 cmolc/dm³ and mt 20 %; texture 3 gives Y 1.5.
    const Row rows[] = {
        // t 2.2: (2.0 − 1.5) + 1.5 × (0.5 − 0.44) = 0.59
        {"both needs", {.al = 0.5, .ca = 1.2, .mg = 0.3, .k = 0.2, .textura = 3}, 100, dose(590)},
        // Ca + Mg 3.0 above X: 0 + 1.5 × (1.5 − 0.94) = 0.84, not 0.84 − 1.0
        {"Ca+Mg above X", {.al = 1.5, .ca = 2.5, .mg = 0.5, .k = 0.2, .textura = 3}, 100, dose(840)},
        // Al 0.1 below 20 % of t 1.0: (2.0 − 0.7) + 0, not 1.3 − 0.15
        {"Al tolerated", {.al = 0.1, .ca = 0.5, .mg = 0.2, .k = 0.2, .textura = 3}, 100, dose(1300)},
        {"both below", {.al = 0.5, .ca = 2.5, .mg = 0.5, .k = 0.2, .textura = 3}, 100, dose(0)},
        // Absent nutrients count 0: t 0.5, 2.0 + 1.5 × 0.4
        {"only Al", {.al = 0.5, .textura = 3}, 50, dose(5200)},
        {"texture 9", {.al = 0.5, .ca = 1.2, .textura = 9}, 100, semDose(MotivoSemDose::faltaTextura)},
        {"no texture", {.al = 0.5, .ca = 1.2}, 100, semDose(MotivoSemDose::faltaTextura)},
        {"no PRNT", {.al = 0.5, .textura = 3}, nada, semDose(MotivoSemDose::faltaPrnt)},
        {"PRNT 0", {.al = 0.5, .textura = 3}, 0, semDose(MotivoSemDose::prntInvalido)},
    };
    // The dose is X minus Ca + Mg, floored at 0, plus Y times Al minus mt % of t, also floored at
    // 0, where t = Al + Ca + Mg + K; here X is 2.0 and mt is 20. For "only Al" that makes 2.0 +
    // 1.5 × 0.4 = 2.6 t, or 5200 kg at PRNT 50.
    for (const Row& r : rows)
        confere(FormulaAluminioTrocavel::calcularSuprimentoCaMg(r.solo.analise(), calcario(r.prnt), 2.0, 20),
                r.esperado, r.nome);
    // A NaN X yields resultadoInvalido instead of a dose.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    confere(FormulaAluminioTrocavel::calcularSuprimentoCaMg(rows[0].solo.analise(), calcario(100), nan, 20),
            semDose(MotivoSemDose::resultadoInvalido), "X not a number");
}

TEST(FormulaAcreCaMg, ThresholdsOfCaAndMg)
{
    struct Row {
        std::optional<double> ca, mg, prnt;
        Esperado esperado;
    };
    // Rows pin the dose at 0, 300 or 600 kg at PRNT 100 for different Ca and Mg levels; PRNT 80
    // turns 300 into 375 (300 × 100 / 80).
    const Row rows[] = {
        {0.5, 0.2, 100, dose(300)}, {0.5, 0.2, 80, dose(375)},  {0.95, 0.45, 100, dose(0)},
        {0.4, 5.0, 100, dose(600)}, {2.0, 0.1, 100, dose(600)}, {1.0, 0.4, 100, dose(300)},
        {nada, nada, nada, dose(600)}, // absent Ca and Mg count 0, absent PRNT 100
        {0.5, 0.2, 0, semDose(MotivoSemDose::prntInvalido)},
    };
    for (const Row& r : rows)
        confere(FormulaAcreCaMg::calcular(Solo{.ca = r.ca, .mg = r.mg}.analise(), calcario(r.prnt)), r.esperado,
                "Ca " + std::to_string(r.ca.value_or(-1)) + " Mg " + std::to_string(r.mg.value_or(-1)));
}

namespace {

// A potassium source with only its K content set, left empty when teorK is nullopt.
AduboSimplesApi fonte(std::optional<double> teorK)
{
    AduboSimplesApi a;
    a.teorK = teorK;
    return a;
}

// ASSERT stops the comparison when there is no dose and prints the reason as a number; each of the
// three doses must then match within 1e-6.
void confereTriplo(const ResultadoCalagem<DosesEquilibrioBases>& r, const DosesEquilibrioBases& e,
                   const std::string& nome)
{
    SCOPED_TRACE(nome);
    ASSERT_TRUE(r.temDose()) << "reason " << int(*r.motivo());
    EXPECT_NEAR(r.dose()->calcitico, e.calcitico, 1e-6);
    EXPECT_NEAR(r.dose()->dolomitico, e.dolomitico, 1e-6);
    EXPECT_NEAR(r.dose()->potassio, e.potassio, 1e-6);
}

} // namespace

TEST(FormulaEquilibrioBases, SolvesTheTwoLimesAndTheSource)
{
    // calcario takes PRNT, CaO and MgO. Each kg brings the oxide fraction times the PRNT fraction,
    // so 0.5 × 0.9 = 0.45 CaO for the calcitic lime and 0.18 × 0.8 = 0.144 MgO for the dolomitic
    // one.
    const CalcarioApi calcitico = calcario(90, 50, 2), dolomitico = calcario(80, 30, 18);
    const ElevacaoSaturacao alvo; // 55, 15, 4
    // CTC 5.6; CaO need (3.08 − 2) × 40080 / 71.46831199 = 605.6726,
    // MgO need (0.84 − 0.5) × 24305 / 60.30269197 = 137.0370;
    // 0.45 x + 0.24 y = 605.6726 and 0.018 x + 0.144 y = 137.0370.
    const DosesEquilibrioBases esperado{898.2800552, 839.3608265, 222.7476404};
    // CTC is 3 + 2 + 0.5 + 0.1 = 5.6, so the targets put Ca at 3.08 and Mg at 0.84 cmolc.
    const Solo solo{.hAl = 3, .ca = 2, .mg = 0.5, .k = 0.1};
    Solo comNa = solo;
    comNa.na = 0;
    // A source without teorK, one at 52.44 % and no source at all give the same potassium dose, so
    // 52.44 % is the content used when none is given. Na being absent or 0 makes no difference.
    confereTriplo(FormulaEquilibrioBases::calcularAtualizado(solo.analise(), calcitico, dolomitico, alvo, fonte(nada)),
                  esperado, "no Na, source without K2O: 52.44 %");
    confereTriplo(FormulaEquilibrioBases::calcularAtualizado(comNa.analise(), calcitico, dolomitico, alvo, fonte(52.44)),
                  esperado, "Na 0, source 52.44 %");
    confereTriplo(FormulaEquilibrioBases::calcularAtualizado(solo.analise(), calcitico, dolomitico, alvo, std::nullopt),
                  esperado, "no source");
    // A richer source scales the potassium dose by 52.44 / 60.
    confereTriplo(FormulaEquilibrioBases::calcularAtualizado(solo.analise(), calcitico, dolomitico, alvo, fonte(60)),
                  {898.2800552, 839.3608265, 222.7476404 * 52.44 / 60}, "source 60 %");

    // Mg above its target: the dolomitic dose would be below 0, so the
    // calcitic lime alone meets the CaO need (1068.3392 / 0.45).
    const Solo mgAlto{.hAl = 3, .ca = 2, .mg = 2, .k = 0.1};
    // With Mg at 2 the CTC becomes 7.1, which the expected potassium term also uses.
    confereTriplo(FormulaEquilibrioBases::calcularAtualizado(mgAlto.analise(), calcitico, dolomitico, alvo, fonte(nada)),
                  {2374.0871342, 0, (7.1 * 0.04 - 0.1) * 0.391 * 2e5 / 83.01424892 * 100 / 52.44}, "Mg above");
    // Every base above its target: nothing to apply.
    const Solo rico{.hAl = 1, .ca = 5, .mg = 2, .k = 1};
    confereTriplo(FormulaEquilibrioBases::calcularAtualizado(rico.analise(), calcitico, dolomitico, alvo, fonte(nada)),
                  {0, 0, 0}, "rich soil");
}

TEST(FormulaEquilibrioBases, OneLimeAloneMeetsBothNeedsWhicheverSlotHoldsIt)
{
    // The calcitic lime brings 0.45 CaO and 0.018 MgO per kg, the dolomitic
    // 0.24 and 0.144. When the pair needs one lime below 0, the other lime
    // alone must bring both oxides, also with the slots the other way round.
    const CalcarioApi calcitico = calcario(90, 50, 2), dolomitico = calcario(80, 30, 18);
    const ElevacaoSaturacao alvo; // 55, 15, 4
    const Solo normal{.hAl = 3, .ca = 2, .mg = 0.5, .k = 0.1};
    // CaO need 1068.3392, MgO need below 0.
    const Solo mgAlto{.hAl = 3, .ca = 2, .mg = 2, .k = 0.1};
    // CaO need 227.1272, MgO need 227.7233: the pair gives the CaO-rich lime -362.88.
    const Solo caPerto{.hAl = 3, .ca = 3.5, .mg = 0.5, .k = 0.1};
    struct Row {
        const char* nome;
        Solo solo;
        CalcarioApi slotCalcitico, slotDolomitico;
        double calcitico, dolomitico;
    };
    // The expected doses follow the slot, not the lime: the lime richer in the oxide still needed
    // carries the dose alone, so swapping the slots swaps the results.
    const Row rows[] = {
        {"both doses positive", normal, calcitico, dolomitico, 898.2800552, 839.3608265},
        {"both positive, slots swapped", normal, dolomitico, calcitico, 839.3608265, 898.2800552},
        {"Mg above: calcitic alone for CaO", mgAlto, calcitico, dolomitico, 2374.0871342, 0},
        // The old rule gave 0 and 0 here: no CaO at all for a need of 1068.
        {"Mg above, swapped: the CaO-rich lime alone", mgAlto, dolomitico, calcitico, 0, 2374.0871342},
        // 1581.4115 × 0.144 = 227.72 MgO; the CaO need alone would give 946.36 kg,
        // bringing only 136.3 MgO.
        {"Ca near target: dolomitic alone for MgO", caPerto, calcitico, dolomitico, 0, 1581.4114584},
        {"Ca near target, swapped: the MgO-rich lime alone", caPerto, dolomitico, calcitico, 1581.4114584, 0},
    };
    for (const Row& r : rows) {
        const auto res =
            FormulaEquilibrioBases::calcularAtualizado(r.solo.analise(), r.slotCalcitico, r.slotDolomitico, alvo, nada);
        // SCOPED_TRACE labels any failure below with the row name.
        SCOPED_TRACE(r.nome);
        ASSERT_TRUE(res.temDose());
        EXPECT_NEAR(res.dose()->calcitico, r.calcitico, 1e-6);
        EXPECT_NEAR(res.dose()->dolomitico, r.dolomitico, 1e-6);
    }
}

TEST(FormulaEquilibrioBases, ReasonsInsteadOfZeros)
{
    const Solo solo{.hAl = 3, .ca = 2, .mg = 0.5, .k = 0.1};
    const CalcarioApi calcitico = calcario(90, 50, 2), dolomitico = calcario(80, 30, 18);
    struct Row {
        const char* nome;
        Solo solo;
        CalcarioApi calcitico, dolomitico;
        std::optional<AduboSimplesApi> fonte;
        MotivoSemDose motivo;
    };
    // Worked: 100/40/10 brings 0.4 CaO and 0.1 MgO per kg and 80/40/10 brings 0.32 and 0.08. Since
    // 0.4 × 0.08 − 0.1 × 0.32 = 0, the two-lime system has no single solution. The second pair is
    // also 4 to 1 after PRNT.
    const Row rows[] = {
        {"proportional limes", solo, calcario(100, 40, 10), calcario(80, 40, 10), nada,
         MotivoSemDose::sistemaImpossivel},
        {"proportional, other PRNT", solo, calcario(90, 40, 10), calcario(70, 32, 8), nada,
         MotivoSemDose::sistemaImpossivel},
        {"calcitic without CaO", solo, calcario(90, 0, 2), dolomitico, nada, MotivoSemDose::sistemaImpossivel},
        {"lime without MgO", solo, calcario(90, 50, nada), dolomitico, nada, MotivoSemDose::faltaTeorProduto},
        {"lime content above 100", solo, calcitico, calcario(80, 130, 18), nada, MotivoSemDose::faltaTeorProduto},
        {"lime CaO below 0", solo, calcario(90, -5, 2), dolomitico, nada, MotivoSemDose::faltaTeorProduto},
        {"lime CaO + MgO above 100", solo, calcitico, calcario(80, 70, 40), nada, MotivoSemDose::faltaTeorProduto},
        {"no PRNT", solo, calcitico, calcario(nada, 30, 18), nada, MotivoSemDose::faltaPrnt},
        {"PRNT 0", solo, calcario(0, 50, 2), dolomitico, nada, MotivoSemDose::prntInvalido},
        {"no K", Solo{.hAl = 3, .ca = 2, .mg = 0.5}, calcitico, dolomitico, nada, MotivoSemDose::faltaNutriente},
        {"no soil", Solo{}, calcitico, dolomitico, nada, MotivoSemDose::faltaNutriente},
        {"all zero", Solo{.hAl = 0, .ca = 0, .mg = 0, .k = 0, .na = 0}, calcitico, dolomitico, nada,
         MotivoSemDose::ctcZero},
        {"source with 0 % K2O", solo, calcitico, dolomitico, fonte(0), MotivoSemDose::faltaTeorProduto},
    };
    for (const Row& r : rows) {
        // The empty braces pass a default ElevacaoSaturacao, the same 55, 15, 4 targets as above.
        const auto res =
            FormulaEquilibrioBases::calcularAtualizado(r.solo.analise(), r.calcitico, r.dolomitico, {}, r.fonte);
        // Each row must yield its reason instead of a zero dose.
        EXPECT_FALSE(res.temDose()) << r.nome;
        EXPECT_EQ(res.motivo(), r.motivo) << r.nome;
    }
}
