/*
 * Covers the correction formula, which reads the critical class of the P and K interpretation
 * tables to set targets and needs and then solves source doses, together with its failure reasons,
 * and the maintenance formula, which turns crop export and yield into needs and doses through the
 * same solver. Small hand-built tables hold one low and one critical cell per range, so a single
 * upper content decides each target. Failing calls must leave the record untouched, and the solver
 * stores -1 for a dose with no solution. One test reads the seeded tables through a temporary
 * database.
 */
#include "fertilization/adubacao_correcao_formula.h"
#include "fertilization/adubacao_manutencao_formula.h"
#include "fertilization/fertilization_log.h"

#include "fertilization_fixtures.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace FertilizationFixtures;
using Reason = CalculationFailure::Reason;
using Nutrient = CalculationFailure::Nutrient;

namespace {

// NaN stands for an empty field in the table helpers and for "left as it was" in the solver cases.
constexpr double kSemValor = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 kBaixo = 1;
constexpr qint64 kAlto = 2; // the critical class

// Turns the NaN marker into an empty optional.
std::optional<double> opt(double v) { return std::isnan(v) ? std::nullopt : std::optional<double>(v); }

struct Range {
    double min, max; // kSemValor: empty
    // Becomes the target content whenever the range is chosen.
    double ate;      // upper content of the critical cell; kSemValor: empty
};

// A table with a low class and a critical one, one cell of each per range.
NutrienteTabelaInterpretacaoApi tabela(const QString& classe, std::vector<Range> ranges, bool comCritico = true,
                                       bool comCelulas = true)
{
    NutrienteTabelaInterpretacaoApi t;
    NivelSolo baixo;
    baixo.id = kBaixo;
    NivelSolo alto;
    alto.id = kAlto;
    alto.nivelCritico = comCritico;
    t.niveis = {baixo, alto};
    // Range ids start at 11, and both cells of a range point to its id.
    qint64 id = 10;
    for (const Range& r : ranges) {
        TeorSolo teor;
        teor.id = ++id;
        teor.classe = classe;
        teor.min = opt(r.min);
        teor.max = opt(r.max);
        t.teores.append(teor);
        // Without cells the table still has ranges and classes, which leads to the "no cell"
        // failure.
        if (!comCelulas)
            continue;
        NutrienteSolo low;
        low.idNivelSolo = kBaixo;
        low.idTeorSolo = id;
        // The low class's cell is never the target; only the critical one is read.
        low.ate = 1;
        NutrienteSolo cell;
        cell.idNivelSolo = kAlto;
        cell.idTeorSolo = id;
        cell.ate = opt(r.ate);
        t.valores.append(low);
        t.valores.append(cell);
    }
    return t;
}

AdubacaoApi correcao(const AnaliseApi& a)
{
    // Crop table 1 with crop 1 is the one the seeded database holds, so the same record serves the
    // database test too.
    AdubacaoApi r;
    CulturaTabelaInterpretacaoApi ct;
    ct.id = 1;
    ct.cultura = CulturaApi();
    ct.cultura->id = 1;
    r.culturaTabelaInterpretacao = ct;
    r.analise = a;
    r.aduboFonteP = superfosfatoSimples();
    r.aduboFonteK = cloretoPotassio();
    return r;
}

// One range with no bounds, so every K content uses the target 120.
const NutrienteTabelaInterpretacaoApi kTabelaK = tabela(u"UNICO"_s, {{kSemValor, kSemValor, 120}});

} // namespace

namespace {

// An analysis whose CTC is exactly `ctc`: K 0.25 cmolc/dm³ and H+Al the rest.
AnaliseApi analiseCtc(double p, double ctc)
{
    // CTC is K plus H+Al: 0.25 + (ctc - 0.25) gives exactly the CTC asked for.
    AnaliseApi a = analise(p, std::nullopt, 3, ctc - 0.25);
    a.potassio = Nutriente(EnNutriente::potassio, 0.25, Nutriente::kCmolc);
    return a;
}

} // namespace

// Clay tables pick the range of the texture class's clay midpoint, CTC tables
// the range of the analysis's CTC; both bounds count, the earlier range wins.
TEST(AdubacaoCorrecaoFormula, TargetsAndNeedsFromTheCriticalCell)
{
    struct Case {
        const char* what;
        NutrienteTabelaInterpretacaoApi tabP;
        AnaliseApi analise;
        double desejadoP, p;
    };
    const auto ctc = tabela(u"CTC"_s, {{10, 15, 20}, {15, 20, 30}});
    // P need is (target - soil P) × 2 × 2.29136, the last factor turning P into P2O5; the first
    // case gives (24 - 10) × 2 × 2.29136 = 64.16 kg/ha and 64.16 / 0.18 = 356.4 kg/ha of single
    // superphosphate.
    const Case cases[] = {
        {"clay midpoint 20 in the first range", tabela(u"ARGILA"_s, {{0, 25, 24}, {25.1, kSemValor, 12}}),
         analise(10, 80, 3), 24, (24 - 10) * 2 * 2.29136},
        {"clay midpoint 85 in a last range without max", tabela(u"ARGILA"_s, {{0, 60, 24}, {60.1, kSemValor, 12}}),
         analise(10, 80, 8), 12, (12 - 10) * 2 * 2.29136},
        {"soil P above the target gives no need", tabela(u"ARGILA"_s, {{0, kSemValor, 24}}), analise(30, 80, 3), 24, 0},
        {"CTC 15 on a shared bound takes the first range", ctc, analiseCtc(10, 15), 20, 10 * 2 * 2.29136},
        {"CTC 15.01 takes the second", ctc, analiseCtc(10, 15.01), 30, 20 * 2 * 2.29136},
        {"a single range", tabela(u"UNICO"_s, {{5, 9, 16}}), analise(6, 200, 1), 16, 10 * 2 * 2.29136},
    };
    for (const Case& c : cases) {
        AdubacaoApi r = correcao(c.analise);
        const auto failure = AdubacaoCorrecaoFormula::calculaNecessidades(r, c.tabP, kTabelaK);
        ASSERT_FALSE(failure) << c.what;
        const double soloK = *c.analise.potassio->valormgdm3();
        // Soil K 80 gives (120 - 80) × 2 × 1.20458 = 96.37 kg/ha of K2O and 96.37 / 0.6 = 160.6
        // kg/ha of potassium chloride; K above the target gives 0.
        const double k = std::max(0.0, 120 - soloK) * 2 * 1.20458;
        EXPECT_EQ(r.desejadoP, c.desejadoP) << c.what;
        EXPECT_EQ(r.desejadoK, 120) << c.what;
        EXPECT_NEAR(*r.p, c.p, 1e-9) << c.what;
        EXPECT_NEAR(*r.k, k, 1e-9) << c.what;
        // Single superphosphate and potassium chloride serve P and K alone.
        EXPECT_NEAR(*r.qtdAduboFonteP, c.p / 0.18, 1e-9) << c.what;
        EXPECT_NEAR(*r.qtdAduboFonteK, k / 0.6, 1e-9) << c.what;
    }
}

TEST(AdubacaoCorrecaoFormula, AnswersWhichLookupFailedAndLeavesTheRecord)
{
    const auto argila = tabela(u"ARGILA"_s, {{0, kSemValor, 24}});
    struct Case {
        const char* what;
        std::optional<NutrienteTabelaInterpretacaoApi> tabP, tabK;
        AnaliseApi analise;
        CalculationFailure expected;
    };
    const Case cases[] = {
        {"no P table", std::nullopt, kTabelaK, analise(10, 80), {Reason::noNutrientTable, Nutrient::phosphorus}},
        {"no K table", argila, std::nullopt, analise(10, 80), {Reason::noNutrientTable, Nutrient::potassium}},
        {"no texture class", argila, kTabelaK, analise(10, 80, 0), {Reason::noTextureClass}},
        {"CTC 15.05 inside the gap between 15 and 15.1", tabela(u"CTC"_s, {{10, 15, 20}, {15.1, 20, 30}}), kTabelaK,
         analiseCtc(10, 15.05), {Reason::noRange, Nutrient::phosphorus}},
        {"clay midpoint above every range", tabela(u"ARGILA"_s, {{0, 15, 20}}), kTabelaK, analise(10, 80, 3),
         {Reason::noRange, Nutrient::phosphorus}},
        {"a table without ranges", tabela(u"ARGILA"_s, {}), kTabelaK, analise(10, 80),
         {Reason::noRange, Nutrient::phosphorus}},
        {"no critical class", argila, tabela(u"UNICO"_s, {{kSemValor, kSemValor, 120}}, false), analise(10, 80),
         {Reason::noCriticalClass, Nutrient::potassium}},
        {"no cell", argila, tabela(u"UNICO"_s, {{kSemValor, kSemValor, 120}}, true, false), analise(10, 80),
         {Reason::noCell, Nutrient::potassium}},
        {"no soil P", argila, kTabelaK, analise(std::nullopt, 80), {Reason::noSoilContent, Nutrient::phosphorus}},
        {"no soil K", argila, kTabelaK, analise(10, std::nullopt), {Reason::noSoilContent, Nutrient::potassium}},
        {"a cell without upper content", tabela(u"ARGILA"_s, {{0, kSemValor, kSemValor}}), kTabelaK, analise(10, 80),
         {Reason::noTargetContent, Nutrient::phosphorus}},
    };
    for (const Case& c : cases) {
        AdubacaoApi r = correcao(c.analise);
        const auto failure = AdubacaoCorrecaoFormula::calculaNecessidades(r, c.tabP, c.tabK);
        // Every case must name the failed lookup and the nutrient, and leave every need, target
        // and dose empty.
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(*failure, c.expected) << c.what;
        EXPECT_FALSE(r.p || r.k || r.desejadoP || r.desejadoK || r.qtdAduboFonteP || r.qtdAduboFonteK) << c.what;
    }

    AdubacaoApi semTabela;
    // The one-argument form reads the tables itself; it stops first on a missing crop table, then
    // on a crop table without a crop.
    EXPECT_EQ(AdubacaoCorrecaoFormula::calculaNecessidades(semTabela), CalculationFailure{Reason::noCropTable});
    AdubacaoApi semCultura;
    semCultura.culturaTabelaInterpretacao = CulturaTabelaInterpretacaoApi();
    EXPECT_EQ(AdubacaoCorrecaoFormula::calculaNecessidades(semCultura), CalculationFailure{Reason::noCrop});

    // A source without the content its row needs stops it before anything is written.
    AdubacaoApi r = correcao(analise(10, 80));
    // The K source has no P content, and that is reported against phosphorus before anything is
    // written.
    r.aduboFonteK = fonte(0, std::nullopt, 60);
    EXPECT_EQ(AdubacaoCorrecaoFormula::calculaNecessidades(r, argila, kTabelaK),
              (CalculationFailure{Reason::noSourceContent, Nutrient::phosphorus}));
    EXPECT_FALSE(r.p || r.qtdAduboFonteP);
}

TEST(AdubacaoCorrecaoFormula, FormulatedTypeKeepsTheDoses)
{
    AdubacaoApi r = correcao(analise(10, 80));
    // With a formulated fertilizer type the needs are still computed, but the doses already stored
    // are kept.
    r.tipoAdubo = tipoAdubo(1);
    r.qtdAduboFonteP = 123;
    r.qtdAduboFonteK = 45;
    ASSERT_FALSE(AdubacaoCorrecaoFormula::calculaNecessidades(r, tabela(u"ARGILA"_s, {{0, kSemValor, 24}}), kTabelaK));
    EXPECT_NEAR(*r.p, 14 * 2 * 2.29136, 1e-9);
    EXPECT_EQ(r.qtdAduboFonteP, 123);
    EXPECT_EQ(r.qtdAduboFonteK, 45);
}

TEST(AdubacaoCorrecaoFormula, ReadsTheSeededTablesOfTheCropTable)
{
    TempDatabase temp;
    temp.open();
    // Crop table 1: clay-based P table (critical class "Alto", 19-24 mg/dm³ up
    // to 25 % clay) and single-range K table (critical up to 175.95 mg/dm³).
    AdubacaoApi r = correcao(analise(10, 100, 3));
    ASSERT_FALSE(AdubacaoCorrecaoFormula::calculaNecessidades(r));
    EXPECT_EQ(r.desejadoP, 24);
    EXPECT_EQ(r.desejadoK, 175.95);
    EXPECT_NEAR(*r.p, 14 * 2 * 2.29136, 1e-9);
    EXPECT_NEAR(*r.k, 75.95 * 2 * 1.20458, 1e-9);
}

// The shared solver, by the sources present. Every stored dose is a finite
// number: a dose with no solution is stored as -1.
TEST(AdubacaoCorrecaoFormula, SolverByTheSourcesPresent)
{
    // Every dose is set to 7 before the run, so a dose the solver does not write still reads 7.
    const double kAntes = 7; // a dose stored before the run
    struct Case {
        const char* what;
        std::optional<AduboSimplesApi> fN, fP, fK;
        std::optional<qint64> tipo;
        double n, p, k;
        double qN, qP, qK; // kSemValor: left as it was
    };
    const auto npk = fonte(10, 10, 10);
    // From the doses: 200 kg/ha of MAP carries 18 kg/ha of N, so need 40 leaves (40 - 18) / 0.46 =
    // 47.83 of urea and need 10 gives (10 - 18) / 0.46 = -17.39, which is kept; organic P is 50 /
    // 0.05 × 100 / 50 = 2000; N with P but no K, or N alone, writes nothing.
    const Case cases[] = {
        {"N, P and K", ureia(), superfosfatoSimples(), cloretoPotassio(), std::nullopt, 90, 90, 60, 195.652173913,
         500, 100},
        {"MAP's N counted against urea", ureia(), map(), cloretoPotassio(), std::nullopt, 40, 96, 60, 47.826086957,
         200, 100},
        {"P and K with crossed zero contents", std::nullopt, fonte(0, 20, 0), fonte(0, 0, 50), std::nullopt, 0, 100,
         60, kSemValor, 500, 120},
        {"K alone", std::nullopt, std::nullopt, cloretoPotassio(), std::nullopt, 0, 0, 60, kSemValor, kSemValor, 100},
        {"P alone", std::nullopt, superfosfatoSimples(), std::nullopt, std::nullopt, 0, 90, 0, kSemValor, 500, kSemValor},
        {"organic P alone: 50 / 0.05 × 100 / 50", std::nullopt, fonte(0, 5, 0, 50), std::nullopt, 3, 0, 50, 0, kSemValor,
         2000, kSemValor},
        {"a negative dose is kept", ureia(), map(), cloretoPotassio(), std::nullopt, 10, 96, 60, -17.3913043478, 200,
         100},
        {"the same product twice has no solution", std::nullopt, npk, npk, std::nullopt, 0, 50, 60, kSemValor, -1, -1},
        {"organic matter 0 has no solution", std::nullopt, fonte(0, 5, 0, 0), std::nullopt, 3, 0, 50, 0, kSemValor, -1,
         kSemValor},
        {"N and P without K: no system", ureia(), superfosfatoSimples(), std::nullopt, std::nullopt, 90, 90, 0,
         kSemValor, kSemValor, kSemValor},
        {"N alone: no system", ureia(), std::nullopt, std::nullopt, std::nullopt, 90, 0, 0, kSemValor, kSemValor, kSemValor},
    };
    for (const Case& c : cases) {
        AdubacaoApi r;
        r.aduboFonteN = c.fN;
        r.aduboFonteP = c.fP;
        r.aduboFonteK = c.fK;
        if (c.tipo)
            r.tipoAdubo = tipoAdubo(*c.tipo);
        r.n = c.n;
        r.p = c.p;
        r.k = c.k;
        r.qtdAduboFonteN = r.qtdAduboFonteP = r.qtdAduboFonteK = kAntes;
        ASSERT_FALSE(AdubacaoCorrecaoFormula::calcularDoseAdubos(r)) << c.what;
        const std::pair<std::optional<double>, double> got[] = {
            {r.qtdAduboFonteN, c.qN}, {r.qtdAduboFonteP, c.qP}, {r.qtdAduboFonteK, c.qK}};
        // Every dose, written or not, must be a finite number.
        for (const auto& [dose, expected] : got) {
            ASSERT_TRUE(dose) << c.what;
            EXPECT_TRUE(std::isfinite(*dose)) << c.what;
            EXPECT_NEAR(*dose, std::isnan(expected) ? kAntes : expected, 1e-6) << c.what;
        }
    }
}

TEST(AdubacaoCorrecaoFormula, SolverRefusesMissingContentsNeedsAndOrganicShares)
{
    struct Case {
        const char* what;
        AdubacaoApi r;
        CalculationFailure expected;
    };
    AdubacaoApi semTeor;
    // The P source's K content is empty, which is reported against potassium.
    semTeor.aduboFonteP = fonte(0, 18, std::nullopt);
    semTeor.aduboFonteK = cloretoPotassio();
    semTeor.p = 90;
    semTeor.k = 60;
    AdubacaoApi semNecessidade;
    semNecessidade.aduboFonteK = cloretoPotassio();
    AdubacaoApi semMateria;
    semMateria.aduboFonteP = fonte(0, 5, 0);
    // Type 3 marks an organic source, which needs an organic matter content that this three-value
    // source lacks.
    semMateria.tipoAdubo = tipoAdubo(3);
    semMateria.p = 50;
    const Case cases[] = {
        {"a P source without K content", semTeor, {Reason::noSourceContent, Nutrient::potassium}},
        {"no K need", semNecessidade, {Reason::noNeed, Nutrient::potassium}},
        {"an organic source without organic matter", semMateria, {Reason::noOrganicMatter, Nutrient::phosphorus}},
    };
    for (Case c : cases) {
        EXPECT_EQ(AdubacaoCorrecaoFormula::calcularDoseAdubos(c.r), c.expected) << c.what;
        // A refusal writes neither dose.
        EXPECT_FALSE(c.r.qtdAduboFonteP || c.r.qtdAduboFonteK) << c.what;
    }
}

TEST(AdubacaoCorrecaoFormula, SolutionLinesGoToTheirOwnCategory)
{
    // The solution category is off by default and only the log capture turns it on.
    EXPECT_FALSE(lcSolucao().isDebugEnabled());
    AdubacaoApi r;
    r.aduboFonteP = superfosfatoSimples();
    r.aduboFonteK = cloretoPotassio();
    r.p = 90;
    r.k = 60;
    LogCapture log; // turns debug lines on
    AdubacaoCorrecaoFormula::calcularDoseAdubos(r);
    const auto lines = log.inCategory(u"app.fertilization.solution"_s);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].message, u"Solução:"_s);
    EXPECT_EQ(lines[1].message, u"x1 = 500"_s);
    EXPECT_EQ(lines[2].message, u"x2 = 100"_s);
    // Every line captured belongs to the solution category, so the solver writes nothing to other
    // categories.
    EXPECT_EQ(log.count(u"app.fertilization.solution"_s), log.entries().size());
}

namespace {

// Sets the same amount and unit for N, P and K, so all three needs must agree.
AdubacaoApi manutencao(double valor, const QString& unidade, std::optional<double> producao)
{
    AdubacaoApi r;
    CulturaExportacaoApi e;
    e.vN = e.vP = e.vK = valor;
    e.uN = e.uP = e.uK = unidade;
    r.culturaExportacao = e;
    r.producaoEstimada = producao;
    return r;
}

} // namespace

TEST(AdubacaoManutencaoFormula, ExportNeedByUnit)
{
    struct Case {
        double valor;
        QString unidade;
        std::optional<double> producao;
        double need;
    };
    // kg/t and g/kg give amount × yield / 1000 (12 × 3 = 36); mg/kg and g/t are a thousand times
    // smaller; units are matched case by case, so t/ha and KG/T give 0, and kg/ha gives 0 even
    // without a yield.
    const Case cases[] = {
        {12, u"kg/t"_s, 3000, 36},       {12, u"g/kg"_s, 3000, 36},     {12000, u"mg/kg"_s, 3000, 36},
        {12000, u"g/t"_s, 3000, 36},     {12, u"t/ha"_s, 3000, 0},      {12, u"KG/T"_s, 3000, 0},
        {12, u"kg/ha"_s, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const AdubacaoApi r = manutencao(c.valor, c.unidade, c.producao);
        for (const auto& need : {AdubacaoManutencaoFormula::calculaNitrogenio(r),
                                 AdubacaoManutencaoFormula::calculaFosforo(r),
                                 AdubacaoManutencaoFormula::calculaPotassio(r)}) {
            ASSERT_TRUE(std::holds_alternative<double>(need)) << c.unidade.toStdString();
            EXPECT_NEAR(std::get<double>(need), c.need, 1e-9) << c.unidade.toStdString();
        }
    }
}

TEST(AdubacaoManutencaoFormula, DosesOfThreeSources)
{
    // Exports 90 N, 90 P2O5, 60 K2O at 3000 kg/ha.
    AdubacaoApi r = manutencao(30, u"kg/t"_s, 3000);
    r.culturaExportacao->vK = 20;
    r.aduboFonteN = ureia();
    r.aduboFonteP = superfosfatoSimples();
    r.aduboFonteK = cloretoPotassio();
    ASSERT_FALSE(AdubacaoManutencaoFormula::calculaNecessidades(r));
    EXPECT_NEAR(*r.qtdAduboFonteN, 195.652173913, 1e-6);
    EXPECT_NEAR(*r.qtdAduboFonteP, 500, 1e-9);
    EXPECT_NEAR(*r.qtdAduboFonteK, 100, 1e-9);
    // Only the doses are written: 90 / 0.46, 90 / 0.18 and 60 / 0.6.
    EXPECT_FALSE(r.n || r.p || r.k); // the needs are not written

    // Without sources every pivot is 0: no dose is a number, each is stored as -1.
    AdubacaoApi semFontes = manutencao(30, u"kg/t"_s, 3000);
    // Without sources it still succeeds, storing -1 for each dose.
    ASSERT_FALSE(AdubacaoManutencaoFormula::calculaNecessidades(semFontes));
    EXPECT_EQ(semFontes.qtdAduboFonteN, -1);
    EXPECT_EQ(semFontes.qtdAduboFonteP, -1);
    EXPECT_EQ(semFontes.qtdAduboFonteK, -1);

    // Urea and potassium chloride without a P source: the P column is empty.
    AdubacaoApi semP = manutencao(30, u"kg/t"_s, 3000);
    semP.aduboFonteN = ureia();
    semP.aduboFonteK = cloretoPotassio();
    ASSERT_FALSE(AdubacaoManutencaoFormula::calculaNecessidades(semP));
    for (const auto& dose : {semP.qtdAduboFonteN, semP.qtdAduboFonteP, semP.qtdAduboFonteK})
        EXPECT_TRUE(dose && std::isfinite(*dose));
}

TEST(AdubacaoManutencaoFormula, MissingExportInputsStopIt)
{
    struct Case {
        const char* what;
        AdubacaoApi r;
        CalculationFailure expected;
    };
    AdubacaoApi semK = manutencao(12, u"kg/t"_s, 3000);
    semK.culturaExportacao->vK.reset();
    AdubacaoApi semUnidadeP = manutencao(12, u"kg/t"_s, 3000);
    semUnidadeP.culturaExportacao->uP.clear();
    // N is checked first, so a missing export row is reported against nitrogen; a known unit
    // without yield refuses, unlike the unknown units above.
    const Case cases[] = {
        {"no export row", AdubacaoApi(), {Reason::noExportRow, Nutrient::nitrogen}},
        {"no yield for a known unit", manutencao(12, u"kg/t"_s, std::nullopt), {Reason::noYield, Nutrient::nitrogen}},
        {"no K amount", semK, {Reason::noExportAmount, Nutrient::potassium}},
        {"no P unit", semUnidadeP, {Reason::noExportUnit, Nutrient::phosphorus}},
    };
    for (Case c : cases) {
        // Urea is given so that an N dose would be written if the formula went on; none must be.
        c.r.aduboFonteN = ureia();
        EXPECT_EQ(AdubacaoManutencaoFormula::calculaNecessidades(c.r), c.expected) << c.what;
        EXPECT_FALSE(c.r.qtdAduboFonteN) << c.what;
    }
}
