/*
 * Checks the calculations that estimate a soil analysis after liming and potassium fertiliser.
 * These cover the Ca and Mg rises from a lime's oxide contents and dose, the K rise from a
 * fertiliser, the generic pH rise from clay, organic matter and PRNT, the efficiency chosen by
 * clay band, and the neutralised H capped at 0.75 × H. Each case builds an analysis through the
 * fixture's Solo and calcario helpers, passes it to calcularAnaliseFinal or
 * gerarCalcularAnaliseFinal, and reads results through the local helpers. Later tests check that
 * one soil given in three units yields one estimate, that the pH stops at 8.3, and that infinite
 * or NaN inputs give finite numbers or nothing.
 */
#include "liming/relatorio_functions.h"
#include "liming_fixture.h"

#include <limits>

using namespace LimingFixture;
using namespace Qt::StringLiterals;

namespace {

// A short name for std::nullopt, so that table rows read "empty" wherever an input or an expected
// result is absent.
constexpr auto vazio = std::nullopt;

// Builds a fertiliser with only its K content set and every other field left at its default, so
// only the potassium path of the final analysis moves.
AduboSimplesApi aduboK(std::optional<double> teorK)
{
    AduboSimplesApi a;
    a.teorK = teorK;
    return a;
}

// Returns the stored number, or -999 when the nutrient or its value is absent; -999 is far from
// every expected value, so an absent result fails EXPECT_NEAR instead of passing as zero.
double valor(const std::optional<Nutriente>& n) { return n && n->valor ? *n->valor : -999; }
// Same sentinel, but read through valorCmolCdm3, so values stored in mmolc or mg/dm³ are compared
// in cmolc/dm³.
double cmolcDe(const std::optional<Nutriente>& n)
{
    const auto v = n ? n->valorCmolCdm3() : std::nullopt;
    return v ? *v : -999;
}

} // namespace

TEST(RelatorioFunctions, RisesOfCaMgAndK)
{
    // Lime with PRNT 80, 30 % CaO and 15 % MgO at 2000 kg/ha; each rise is dose × oxide % ÷ its
    // divisor.
    const auto r = RelatorioFunctions::calcularCmolcdm3(calcario(80, 30, 15), 2000);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->ca, 1.0698, 1e-4); // 2000 × 30 ÷ 56085.2496
    EXPECT_NEAR(r->mg, 0.74445, 1e-5); // 2000 × 15 ÷ 40298.2067
    // A lime given only its PRNT still yields rises, computed from default contents with the same
    // divisors.
    const auto padrao = RelatorioFunctions::calcularCmolcdm3(calcario(80), 2000);
    ASSERT_TRUE(padrao.has_value()); // 22 % CaO, 10 % MgO
    EXPECT_NEAR(padrao->ca, 2000 * 22 / RelatorioFunctions::kDivisorCa, 1e-12);
    EXPECT_NEAR(padrao->mg, 2000 * 10 / RelatorioFunctions::kDivisorMg, 1e-12);
    // A zero, negative or absent dose gives no result at all, not a zero rise.
    for (const std::optional<double> d : {std::optional<double>(0), std::optional<double>(-100), std::optional<double>()})
        EXPECT_FALSE(RelatorioFunctions::calcularCmolcdm3(calcario(80, 30, 15), d).has_value());
    EXPECT_FALSE(RelatorioFunctions::calcularCmolcdm3(std::nullopt, 2000).has_value());
    // An old row whose contents cannot be brings no negative Ca or Mg.
    EXPECT_FALSE(RelatorioFunctions::calcularCmolcdm3(calcario(80, -5, -3), 2000).has_value());
    // Contents of 70 % CaO with 40 % MgO are refused in the same way as the negative ones above.
    EXPECT_FALSE(RelatorioFunctions::calcularCmolcdm3(calcario(80, 70, 40), 2000).has_value());

    // Soil with K 0.2 cmolc/dm³. Only the first row (K 60 % at 50 kg/ha) raises it, by 0.0318. A
    // zero dose, a content of 120 or -1, or an absent content or dose leave K at 0.2.
    const AnaliseApi solo = Solo{.ca = 2, .mg = 0.5, .k = 0.2}.analise();
    struct Row {
        std::optional<double> teorK, dose;
        double k;
    };
    const Row rows[] = {
        {60, 50, 0.2 + 0.0318}, {60, 0, 0.2}, {120, 50, 0.2}, {-1, 50, 0.2}, {vazio, 50, 0.2}, {60, vazio, 0.2},
    };
    for (const Row& r : rows) {
        // Every input except the soil, the fertiliser and its dose is empty, so only potassium can
        // change.
        const AnaliseApi e = RelatorioFunctions::calcularAnaliseFinal(solo, vazio, vazio, aduboK(r.teorK), vazio, vazio, r.dose);
        EXPECT_NEAR(valor(e.potassio), r.k, 1e-4) << r.teorK.value_or(-1) << " " << r.dose.value_or(-1);
    }
}

TEST(RelatorioFunctions, PhRiseAndEfficiency)
{
    struct Row {
        std::optional<double> argila, dose, mo, prnt, delta;
    };
    // Rows 3 to 8 show that absent or negative clay, absent organic matter, a zero dose, or a zero
    // or absent PRNT give a rise of 0 rather than none. Only a soil with neither clay nor organic
    // matter gives no rise.
    const Row rows[] = {
        {40, 2000, 3, 80, 0.62}, // (0.8 × 2) ÷ (2 + 0.6) = 0.615…
        {0, 2000, 0, 80, vazio},  // no buffer at all: no rise to tell
        {vazio, 2000, 3, 80, 0},  {40, 2000, vazio, 80, 0}, {-1, 2000, 3, 80, 0}, {40, 0, 3, 80, 0},
        {40, 2000, 3, 0, 0},     {40, 2000, 3, vazio, 0},
        {10, 1000, 0, 100, 2.0}, // 1 ÷ 0.5
    };
    for (const Row& r : rows) {
        const auto d = RelatorioFunctions::estimarDeltaPhGenerico(r.argila, r.dose, r.mo, r.prnt);
        // Presence is compared before the value, so a rise of 0 and no rise count as different
        // results.
        EXPECT_EQ(d.has_value(), r.delta.has_value());
        if (d && r.delta) {
            EXPECT_NEAR(*d, *r.delta, 1e-12) << r.argila.value_or(-1);
        }
    }

    // Efficiency by clay %: up to 15 gives 0.6, above 15 up to 35 gives 0.7, above 35 up to 60
    // gives 0.8, and above 60 gives 0.9; absent or zero clay takes 0.6.
    const std::pair<std::optional<double>, double> eficiencias[] = {
        {15, 0.6}, {15.01, 0.7}, {35, 0.7}, {35.5, 0.8}, {60, 0.8}, {60.01, 0.9}, {vazio, 0.6}, {0, 0.6},
    };
    for (const auto& [argila, e] : eficiencias)
        EXPECT_EQ(RelatorioFunctions::eficienciaNeutralizacao(argila), e) << argila.value_or(-1);
}

TEST(RelatorioFunctions, NeutralisedAcidityAndItsCap)
{
    // Clay 40 % (efficiency 0.8), lime PRNT 80: 2000 kg/ha neutralise
    // 2 × 0.8 × 0.8 = 1.28 cmolc/dm³; 4000 kg/ha would take 2.56, capped at
    // 0.75 × H = 1.5.
    Solo comH{.h = 2, .al = 0.5};
    // H is absent here, so the function takes H+Al less Al, 2.5 − 0.5 = 2, and the row must match
    // comH.
    Solo semH{.hAl = 2.5, .al = 0.5};
    // Neither H nor H+Al is given, so neither can be estimated.
    Solo semNenhum{.al = 0.5};
    struct Row {
        const char* nome;
        Solo solo;
        std::optional<CalcarioApi> calcario;
        std::optional<double> dose;
        std::optional<double> h, hAl;
    };
    // In every row the expected H+Al is the remaining H plus the untouched Al 0.5, e.g. 0.72 + 0.5
    // = 1.22. A zero or negative dose leaves H at 2 and H+Al at 2.5.
    const Row rows[] = {
        {"with H", comH, calcario(80), 2000, 0.72, 1.22},
        {"cap", comH, calcario(80), 4000, 0.5, 1.0},
        {"H from H+Al less Al", semH, calcario(80), 2000, 0.72, 1.22},
        {"no lime counts PRNT 100", comH, vazio, 1500, 2 - 1.2, 2 - 1.2 + 0.5}, // 1.5 × 0.8
        {"dose 0", comH, calcario(80), 0, 2, 2.5},
        {"negative dose", comH, calcario(80), -2000, 2, 2.5},
        {"neither H nor H+Al", semNenhum, calcario(80), 2000, vazio, vazio},
    };
    for (const Row& r : rows) {
        AnaliseApi a = r.solo.analise();
        // Clay 40 % selects efficiency 0.8, which scales the neutralised amount in every row.
        a.teorArgila = 40;
        const AnaliseApi e = RelatorioFunctions::calcularAnaliseFinal(a, r.calcario, vazio, vazio, r.dose, vazio, vazio);
        SCOPED_TRACE(r.nome);
        // Presence is asserted first, because valor's -999 would otherwise hide which value was
        // missing.
        ASSERT_EQ(e.hidrogenio && e.hidrogenio->valor, r.h.has_value());
        ASSERT_EQ(e.hidroAlumi && e.hidroAlumi->valor, r.hAl.has_value());
        if (r.h) {
            EXPECT_NEAR(valor(e.hidrogenio), *r.h, 1e-9);
        }
        if (r.hAl) {
            EXPECT_NEAR(valor(e.hidroAlumi), *r.hAl, 1e-9);
        }
        // Al stays at 0.5 in every row; only H is reduced.
        EXPECT_NEAR(valor(e.aluminio), 0.5, 1e-12);
    }
}

TEST(RelatorioFunctions, OneSoilInThreeUnitsGivesOneEstimate)
{
    const auto nutriente = [](EnNutriente n, double v, const QString& u) { return Nutriente(n, v, u); };
    // The same soil three times: in cmolc, in mmolc (ten times as large), and in mg/dm³.
    AnaliseApi cmolc, mmolc, mg;
    // Ca 2, Mg 0.8, K 0.2, H 2, Al 0.5 cmolc/dm³; H+Al 2.5.
    cmolc.calcio = nutriente(EnNutriente::calcio, 2, Nutriente::kCmolc);
    cmolc.magnesio = nutriente(EnNutriente::magnesio, 0.8, Nutriente::kCmolc);
    cmolc.potassio = nutriente(EnNutriente::potassio, 0.2, Nutriente::kCmolc);
    cmolc.hidrogenio = nutriente(EnNutriente::hidrogenio, 2, Nutriente::kCmolc);
    cmolc.aluminio = nutriente(EnNutriente::aluminio, 0.5, Nutriente::kCmolc);
    cmolc.hidroAlumi = nutriente(EnNutriente::outro, 2.5, Nutriente::kCmolc);
    mmolc.calcio = nutriente(EnNutriente::calcio, 20, Nutriente::kMmolc);
    mmolc.magnesio = nutriente(EnNutriente::magnesio, 8, Nutriente::kMmolc);
    mmolc.potassio = nutriente(EnNutriente::potassio, 2, Nutriente::kMmolc);
    mmolc.hidrogenio = nutriente(EnNutriente::hidrogenio, 20, Nutriente::kMmolc);
    mmolc.aluminio = nutriente(EnNutriente::aluminio, 5, Nutriente::kMmolc);
    mmolc.hidroAlumi = nutriente(EnNutriente::outro, 25, Nutriente::kMmolc);
    // mg/dm³ = cmolc × molar mass ÷ valence × 10.
    mg.calcio = nutriente(EnNutriente::calcio, 400.78, Nutriente::kMgDm3);
    mg.magnesio = nutriente(EnNutriente::magnesio, 97.22, Nutriente::kMgDm3);
    mg.potassio = nutriente(EnNutriente::potassio, 78.1966, Nutriente::kMgDm3);
    mg.hidrogenio = nutriente(EnNutriente::hidrogenio, 20.1568, Nutriente::kMgDm3);
    mg.aluminio = nutriente(EnNutriente::aluminio, 0.5 * 26.981539 / 3 * 10, Nutriente::kMgDm3);
    mg.hidroAlumi = nutriente(EnNutriente::outro, 2.5, Nutriente::kMgDm3); // no molar mass: no conversion
    // Clay, organic matter and pH are the same in all three, so only the units differ.
    for (AnaliseApi* a : {&cmolc, &mmolc, &mg}) {
        a->teorArgila = 40;
        a->mo = 3;
        a->pH = 5.0;
    }
    // K 60 % at 50 kg/ha adds the 0.03185 cmolc/dm³ already seen in the potassium rows.
    const RelatorioFunctions::Adicionais fonteK{.fontePotassio = aduboK(60), .qtdPotassio = 50};
    const auto e = RelatorioFunctions::gerarCalcularAnaliseFinal(cmolc, calcario(80, 30, 15), 2000, fonteK);
    const auto eMmolc = RelatorioFunctions::gerarCalcularAnaliseFinal(mmolc, calcario(80, 30, 15), 2000, fonteK);
    const auto eMg = RelatorioFunctions::gerarCalcularAnaliseFinal(mg, calcario(80, 30, 15), 2000, fonteK);

    EXPECT_NEAR(valor(e.calcio), 2 + 1.06980, 1e-4);
    EXPECT_NEAR(valor(e.magnesio), 0.8 + 0.74445, 1e-5);
    EXPECT_NEAR(valor(e.potassio), 0.2 + 0.03185, 1e-5);
    EXPECT_NEAR(valor(e.hidrogenio), 0.72, 1e-9);
    EXPECT_NEAR(valor(e.hidroAlumi), 1.22, 1e-9);
    // 5.0 plus the rise of 0.62 for clay 40, MO 3, PRNT 80 and 2000 kg/ha.
    EXPECT_NEAR(*e.pH, 5.62, 1e-12);
    // mmolc results stay in mmolc: ten times the cmolc value, so H+Al 1.22 becomes 12.2.
    EXPECT_NEAR(valor(eMmolc.calcio), 10 * valor(e.calcio), 1e-9);
    EXPECT_NEAR(valor(eMmolc.hidroAlumi), 12.2, 1e-9);
    // Converted back to cmolc, the mmolc and mg estimates agree with the cmolc one, and their pH
    // is identical.
    for (const auto* estimada : {&eMmolc, &eMg}) {
        EXPECT_NEAR(cmolcDe(estimada->calcio), valor(e.calcio), 1e-6);
        EXPECT_NEAR(cmolcDe(estimada->magnesio), valor(e.magnesio), 1e-6);
        EXPECT_NEAR(cmolcDe(estimada->potassio), valor(e.potassio), 1e-6);
        EXPECT_NEAR(cmolcDe(estimada->hidrogenio), valor(e.hidrogenio), 1e-6);
        EXPECT_EQ(*estimada->pH, *e.pH);
    }
    // Each estimated nutrient keeps the unit of the analysis it came from.
    for (const auto& [antes, depois] : {std::pair{&mmolc, &eMmolc}, std::pair{&mg, &eMg}}) {
        EXPECT_EQ(depois->calcio->unidade, antes->calcio->unidade);
        EXPECT_EQ(depois->hidrogenio->unidade, antes->hidrogenio->unidade);
        EXPECT_EQ(depois->hidroAlumi->unidade, antes->hidroAlumi->unidade);
    }
    // Ca in mg/dm³ converts at 40.078 ÷ 2 × 10 = 200.39 per cmolc, applied to 2 plus the lime's
    // rise.
    EXPECT_NEAR(valor(eMg.calcio), (2 + 2000 * 30 / RelatorioFunctions::kDivisorCa) * 200.39, 1e-6);
    // H+Al in mg/dm³ has no estimate rather than a wrong one.
    EXPECT_FALSE(eMg.hidroAlumi->valor.has_value());
}

TEST(RelatorioFunctions, TwoLimesPhAndUntouchedValues)
{
    AnaliseApi a = Solo{.h = 2, .al = 0.5, .ca = 2, .mg = 0.8, .k = 0.2, .na = 0.1}.analise();
    a.fosforo = Nutriente(EnNutriente::fosforo, 12, Nutriente::kMgDm3);
    a.teorArgila = 40;
    a.mo = 3;
    a.pH = 5.0;
    a.tipoSolo = u"5 - Argiloso - 35% a 47% de argila"_s;
    // The same lime at the same dose is passed a second time as the dolomitic lime, so the Ca and
    // pH rises count twice.
    const RelatorioFunctions::Adicionais dolomitico{.calcarioDolomitico = calcario(80, 30, 15),
                                                    .quantCalcarioDolomitico = 2000};
    const auto e = RelatorioFunctions::gerarCalcularAnaliseFinal(a, calcario(80, 30, 15), 2000, dolomitico);
    // 5.0 + 2 × 0.62.
    EXPECT_NEAR(*e.pH, 6.24, 1e-12);
    EXPECT_NEAR(valor(e.calcio), 2 + 2 * 1.0698, 1e-3);
    EXPECT_NEAR(valor(e.hidrogenio), 0.5, 1e-9); // 2.56 neutralised, capped at 1.5
    // Na, P and the soil type pass through unchanged.
    EXPECT_EQ(valor(e.sodio), 0.1);
    EXPECT_EQ(valor(e.fosforo), 12);
    EXPECT_EQ(e.tipoSolo, a.tipoSolo);
    EXPECT_EQ(valor(a.calcio), 2); // the analysis itself is left as it was

    // Without an initial pH there is no estimated pH.
    a.pH = std::nullopt;
    EXPECT_FALSE(RelatorioFunctions::gerarCalcularAnaliseFinal(a, calcario(80), 2000).pH.has_value());
}

TEST(RelatorioFunctions, NoLimingTakesTheSoilAbovePh83)
{
    // Buffer pH 6.15 on the legacy US table, target 6.5: 6.8 t/ac of a lime
    // with PRNT 80 is 19,054 kg/ha; on clay 25 % and organic matter 5 % the
    // formula's rise is 15.24 ÷ 2.25 = 6.77.
    const double grande = 6.8 * 2241.7 * 100 / 80;
    struct Row {
        const char* nome;
        double ph;
        double dose;
        double estimado;
    };
    // The second row reaches the cap: 7.59 + 0.71 = 8.30. A soil already at or above 8.3 keeps its
    // own pH, even under a large dose.
    const Row rows[] = {
        {"a large dose stops at 8.3", 5.2, grande, 8.3},     // 5.2 + 6.77 would be 11.97
        {"reaching 8.3 exactly", 7.59, 2000, 8.3},
        {"an ordinary dose is unchanged", 5.0, 2000, 5.0 + 0.71}, // 1.6 ÷ 2.25 = 0.711
        {"a soil above 8.3 keeps its pH", 8.6, grande, 8.6},
        {"and so does one at 8.3", 8.3, 2000, 8.3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nome);
        AnaliseApi a = Solo{.h = 2, .al = 0.5, .ca = 2, .mg = 0.8}.analise();
        a.teorArgila = 25;
        a.mo = 5;
        a.pH = r.ph;
        const AnaliseApi e = RelatorioFunctions::gerarCalcularAnaliseFinal(a, calcario(80, 30, 15), r.dose);
        ASSERT_TRUE(e.pH.has_value());
        EXPECT_NEAR(*e.pH, r.estimado, 1e-9);
    }
    // Two limes together stop there too.
    AnaliseApi a = Solo{.h = 2}.analise();
    a.teorArgila = 25;
    a.mo = 5;
    a.pH = 6.0;
    // Together the two limes would raise the pH by 3.02, to 9.02, which is capped at 8.3.
    const auto e = RelatorioFunctions::gerarCalcularAnaliseFinal(
        a, calcario(80), 4000, {.calcarioDolomitico = calcario(90), .quantCalcarioDolomitico = 4000});
    EXPECT_NEAR(*e.pH, 8.3, 1e-9); // 6 + 1.42 + 1.6
}

TEST(RelatorioFunctions, DegenerateInputsGiveNumbersOrNothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AnaliseApi vazia;
    for (const std::optional<double> d : {std::optional<double>(inf), std::optional<double>(nan),
                                         std::optional<double>(1e308), std::optional<double>()}) {
        // Values near the double limit, which could overflow once a rise is added to them.
        AnaliseApi a = Solo{.h = 1e308, .ca = 1e308}.analise();
        a.pH = 5;
        // Each dose is tried on an empty analysis and on the extreme one.
        for (const AnaliseApi& solo : {vazia, a}) {
            // NaN and infinite lime fields, an all-zero dolomitic lime and a NaN K content, all
            // taking the same degenerate dose.
            const auto e = RelatorioFunctions::gerarCalcularAnaliseFinal(solo, calcario(nan, inf, nan), d,
                                                                         {.calcarioDolomitico = calcario(0, 0, 0),
                                                                          .quantCalcarioDolomitico = d,
                                                                          .fontePotassio = aduboK(nan),
                                                                          .qtdPotassio = d});
            // An absent result is acceptable; a present one must be finite.
            for (const auto* n : {&e.calcio, &e.magnesio, &e.potassio, &e.hidrogenio, &e.hidroAlumi})
                if (*n && (*n)->valor) {
                    EXPECT_TRUE(std::isfinite(*(*n)->valor));
                }
            if (e.pH) {
                EXPECT_TRUE(std::isfinite(*e.pH));
            }
        }
    }
}
