/*
 * Exercises the complete fertilization record and its formula code. Each test builds an
 * AdubacaoCompletaApi or AdubacaoApi, sets only the fields under test, and compares getters or
 * computed fields with worked figures. The getters cover yield in kg/ha, linear metres, the
 * planting and broadcast split of each need, formula proportions, and a formulated dose sized on
 * P2O5 together with the reason when there is none. AdubacaoCompletaFormula::calculaNecessidades
 * turns contents and yield into needs and per-source doses, and calcularDoseAdubos solves the
 * doses for one set of sources.
 */
#include "fertilization/adubacao_completa_formula.h"
#include "l10n/localizations.h"

#include "fertilization_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace FertilizationFixtures;

namespace {

// NaN marks an expected "no value" in the case tables; it is tested with std::isnan because NaN
// never compares equal to itself.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Checks one stored dose: a NaN expected value requires an empty optional, otherwise a finite
// value within 0.005. That tolerance matches expected figures rounded to two decimals, such as
// 195.65. A failed ASSERT_TRUE leaves only this helper, so the caller's later checks still run.
void expectDose(const std::optional<double>& dose, double expected, const char* what)
{
    if (std::isnan(expected)) {
        EXPECT_FALSE(dose) << what;
        return;
    }
    ASSERT_TRUE(dose) << what;
    EXPECT_TRUE(std::isfinite(*dose)) << what;
    EXPECT_NEAR(*dose, expected, 0.005) << what;
}

} // namespace

TEST(AdubacaoCompletaApi, DefaultsOfANewRecord)
{
    const AdubacaoCompletaApi a;
    EXPECT_FALSE(a.correcao || a.producao || a.aplicacaoCova || a.aplicacaoLinha || a.aplicacaoLanco);
    EXPECT_EQ(a.unidadeFosforoSolo, u"mg/dmsup(3)"_s);
    EXPECT_EQ(a.unidadeFosforoDesejado, u"mg/dmsup(3)"_s);
    EXPECT_EQ(a.unidadePotassioSolo, u"cmolinf(c)/dmsup(3)"_s);
    EXPECT_EQ(a.unidadePotassioDesejado, u"cmolinf(c)/dmsup(3)"_s);
    EXPECT_EQ(a.unidadeProducaoEstimada, u"kg/ha"_s);
    for (const QString& u : {a.unidadeExportacaoNitrogenio, a.unidadeExportacaoFosforo, a.unidadeExportacaoPotassio})
        EXPECT_EQ(u, u"kg/t"_s);
    EXPECT_EQ(a.plantioPorcentoNitrogenio, 100.0);
    EXPECT_EQ(a.plantioPorcentoFosforo, 100.0);
    EXPECT_EQ(a.plantioPorcentoPotassio, 100.0);
    EXPECT_EQ(a.lancoPorcentoNitrogenio, 0.0);
    EXPECT_EQ(a.lancoPorcentoFosforo, 0.0);
    EXPECT_EQ(a.lancoPorcentoPotassio, 0.0);
    EXPECT_TRUE(a.plantioAplicarN && a.plantioAplicarP && a.plantioAplicarK);
    EXPECT_TRUE(a.lancoAplicarN && a.lancoAplicarP && a.lancoAplicarK);
    EXPECT_FALSE(a.qtdNitrogenio || a.plantioTotalFonteNitrogenio || a.covaPopulacao);
}

TEST(AdubacaoCompletaApi, YieldRowMetresAndShares)
{
    struct Yield {
        std::optional<double> valor;
        QString unidade;
        double kgHa;
    };
    // Every row comes to 3000 kg/ha: 50 sacks × 60 = 3000 and 200 arrobas × 15 = 3000. Both
    // "kg/ha" and "t/ha" keep the typed 3000 unchanged, and an absent yield gives 0.
    const Yield yields[] = {{50, u"sc 60kg/ha"_s, 3000}, {200, u"arrobas/ha"_s, 3000}, {3000, u"kg/ha"_s, 3000},
                            {3000, u"t/ha"_s, 3000},      {std::nullopt, u"sc 60kg/ha"_s, 0}};
    for (const Yield& y : yields) {
        AdubacaoCompletaApi a;
        a.producaoEstimada = y.valor;
        a.unidadeProducaoEstimada = y.unidade;
        EXPECT_DOUBLE_EQ(a.getProducaoEstimada(), y.kgHa) << y.unidade.toStdString();
    }

    // The expected metres are 1 000 000 divided by the spacing, so 45 gives 22222.22 and 50 gives
    // 20000; zero and absent spacing both give 0 rather than an infinite or empty result.
    const std::pair<std::optional<double>, double> rows[] = {
        {45, 22222.222222}, {50, 20000}, {0, 0}, {std::nullopt, 0}};
    for (const auto& [espacamento, metros] : rows) {
        AdubacaoCompletaApi a;
        a.linhaEspacamento = espacamento;
        EXPECT_NEAR(a.getMetrosLineares(), metros, 1e-6);
    }

    // Shares are need × percentage / 100 for each part separately. N gives 40 × 25 % = 10 at
    // planting and 40 × 75 % = 30 broadcast. K gives 60 × 100 % = 60 at planting (the default) and
    // 60 × 50 % = 30 broadcast, so the two parts are not checked to add up to 100 %.
    AdubacaoCompletaApi a;
    a.qtdNitrogenio = 40;
    a.qtdFosforo = 80;
    a.qtdPotassio = 60;
    a.plantioPorcentoNitrogenio = 25;
    a.plantioPorcentoFosforo.reset(); // absent counts 0
    a.lancoPorcentoNitrogenio = 75;
    a.lancoPorcentoPotassio = 50;
    a.plantioAplicarN = false; // flags play no part in the shares
    EXPECT_DOUBLE_EQ(a.getNitrogenioPlantio(), 10);
    EXPECT_DOUBLE_EQ(a.getFosforoPlantio(), 0);
    EXPECT_DOUBLE_EQ(a.getPotassioPlantio(), 60);
    EXPECT_DOUBLE_EQ(a.getNitrogenioLanco(), 30);
    EXPECT_DOUBLE_EQ(a.getFosforoLanco(), 0);
    EXPECT_DOUBLE_EQ(a.getPotassioLanco(), 30);
}

TEST(AdubacaoCompletaApi, FormulaProportions)
{
    struct Case {
        const char* what;
        double n, p, k;
        bool aplicarN, aplicarP, aplicarK;
        NpkProportion plantio;
    };
    // Needs come back divided by the smallest non-zero one among the nutrients whose flags are on.
    // So 30, 60, 90 ÷ 30 gives 1, 2, 3 and 0, 40, 20 ÷ 20 gives 0, 2, 1. A nutrient whose flag is
    // off counts 0.
    const Case cases[] = {
        {"30, 60, 90", 30, 60, 90, true, true, true, {1, 2, 3}},
        {"0, 40, 20", 0, 40, 20, true, true, true, {0, 2, 1}},
        {"all needs 0", 0, 0, 0, true, true, true, {0, 0, 0}},
        {"only N on", 20, 40, 60, true, false, false, {1, 0, 0}},
        {"every flag off", 20, 40, 60, false, false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = c.n;
        a.qtdFosforo = c.p;
        a.qtdPotassio = c.k;
        a.plantioAplicarN = a.lancoAplicarN = c.aplicarN;
        a.plantioAplicarP = a.lancoAplicarP = c.aplicarP;
        a.plantioAplicarK = a.lancoAplicarK = c.aplicarK;
        // Broadcast shares default to 0, so they are raised to 100 to match the planting default;
        // with both parts carrying the whole need, one expected proportion serves both getters.
        a.lancoPorcentoNitrogenio = a.lancoPorcentoFosforo = a.lancoPorcentoPotassio = 100.0;
        for (const NpkProportion& got : {a.getProporcaoFormuladoPlantio(), a.getProporcaoFormuladoLanco()}) {
            EXPECT_DOUBLE_EQ(got.n, c.plantio.n) << c.what;
            EXPECT_DOUBLE_EQ(got.p, c.plantio.p) << c.what;
            EXPECT_DOUBLE_EQ(got.k, c.plantio.k) << c.what;
        }
    }
}

TEST(AdubacaoCompletaApi, PlantingFormulaSizedOnPhosphorus)
{
    AdubacaoCompletaApi a;
    a.qtdNitrogenio = 40;
    a.qtdFosforo = 80;
    a.qtdPotassio = 60;
    a.plantioFormuladoN = 4;
    a.plantioFormuladoP = 14;
    a.plantioFormuladoK = 8;
    // The dose is sized so the P2O5 grade meets the planting P2O5 need: 80 × 100 / 14 = 571.43
    // kg/ha. It brings 571.43 × 4 % = 22.86 of N, which is 57.14 % of 40, and 571.43 × 8 % = 45.71
    // of K2O, which is 76.19 % of 60.
    FormulatedDose d = a.getQtdFormuladoPlantio().value();
    EXPECT_NEAR(d.qtdFormulado, 571.43, 0.005);
    EXPECT_NEAR(d.percentualN.value(), 57.14, 0.005);
    EXPECT_EQ(d.percentualP, 100);
    EXPECT_NEAR(d.percentualK.value(), 76.19, 0.005);
    EXPECT_NEAR(d.ajusteN, 57.14, 0.005);
    EXPECT_NEAR(d.ajusteK, 76.19, 0.005);

    // Half the N at planting: the formula covers more of that share, the
    // adjustment stays a share of the total.
    a.plantioPorcentoNitrogenio = 50;
    // With 50 % of N at planting, the planting need is 20, so percentualN becomes 22.86 / 20 =
    // 114.29 %. ajusteN is still measured against the total 40, which is why it stays at 57.14.
    d = a.getQtdFormuladoPlantio().value();
    EXPECT_NEAR(d.percentualN.value(), 114.29, 0.005);
    EXPECT_NEAR(d.ajusteN, 57.14, 0.005);

    // No P grade: nothing to size the dose on, so no dose at all.
    a.plantioFormuladoP.reset();
    EXPECT_FALSE(a.getQtdFormuladoPlantio());

    // No N need at all: the N adjustment has no finite value.
    a.plantioFormuladoP = 14;
    a.qtdNitrogenio = 0;
    // With an N need of 0 the dose is still sized on P. percentualN is left empty, nFornecido
    // holds the 22.86 kg/ha brought, and ajusteN divides by zero.
    d = a.getQtdFormuladoPlantio().value();
    EXPECT_FALSE(d.percentualN); // no share of no need: the N brought instead
    EXPECT_NEAR(d.nFornecido, 571.43 * 0.04, 0.005);
    EXPECT_FALSE(std::isfinite(d.ajusteN));
    EXPECT_NEAR(d.ajusteK, 76.19, 0.005);
}

TEST(AdubacaoCompletaApi, GradesNoProductCanHaveSizeNoDose)
{
    struct Case {
        std::optional<double> n, p, k;
        std::optional<double> qtd; // none: no dose
    };
    // 140 kg/ha of P2O5 at planting.
    const Case cases[] = {
        {60, 30, 30, std::nullopt}, // 120 % of the product
        {4, 14, 8, 1000},
        {0, 100, 0, 140},
        {33.5, 33.5, 33, 140 * 100 / 33.5},
        {99.68, 0.26, 0.06, 140 * 100 / 0.26}, // 100 %, though the doubles add up a hair above
        {50.5, 49.5, 0.01, std::nullopt}, // just over 100 %
        {101, 14, 0, std::nullopt},
        {-4, 14, 8, std::nullopt}, // an old row
        {4, 14, -8, std::nullopt},
        {std::nullopt, 120, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 14, 8, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt}, // no grades: no P2O5 to size on
    };
    for (const Case& c : cases) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = 40;
        a.qtdFosforo = 140;
        a.qtdPotassio = 80;
        a.plantioFormuladoN = c.n;
        a.plantioFormuladoP = c.p;
        a.plantioFormuladoK = c.k;
        const std::optional<FormulatedDose> d = a.getQtdFormuladoPlantio();
        // Absent grades print as -1 in the failure label so they stay distinguishable from a typed
        // 0.
        const std::string what = QString(u"%1-%2-%3"_s)
                                     .arg(c.n.value_or(-1))
                                     .arg(c.p.value_or(-1))
                                     .arg(c.k.value_or(-1))
                                     .toStdString();
        ASSERT_EQ(d.has_value(), c.qtd.has_value()) << what;
        if (d) {
            EXPECT_NEAR(d->qtdFormulado, *c.qtd, 1e-9) << what;
        }
    }
}

TEST(AdubacaoCompletaApi, ThePlantingFormulaIsSizedOnlyWhereThereIsPhosphorusToSizeItOn)
{
    using Motivo = SemDoseFormulado;
    struct Case {
        const char* what;
        std::optional<double> n, p, k;         // the formula's grades
        // Defaults give every row a P2O5 need of 140 kg/ha, all of it at planting, with the P row
        // ticked; each row overrides what it tests.
        std::optional<double> fosforo = 140;   // total P2O5 need
        double porcentoFosforo = 100;          // its planting share
        bool aplicarP = true;
        std::optional<Motivo> motivo;          // none: a dose
    };
    // The expected reasons rank the grade sum first: 60-0-60 reports gradesForaDaRegra although it
    // also has no P2O5. A formula without a P2O5 grade comes next, whatever the need. After that
    // comes a planting P2O5 need that is zero, absent, or from a share that is zero or negative.
    // Unticking the P row changes neither the dose nor the reason.
    const Case cases[] = {
        {"20-0-20, 140 of P2O5 at planting", 20, 0, 20, 140, 100, true, Motivo::formulaSemFosforo},
        {"20-0-20, the P row not ticked", 20, 0, 20, 140, 100, false, Motivo::formulaSemFosforo},
        {"20-0-20 and no P2O5 need", 20, 0, 20, 0, 100, true, Motivo::formulaSemFosforo},
        {"no grade typed", std::nullopt, std::nullopt, std::nullopt, 140, 100, true, Motivo::formulaSemFosforo},
        {"4-14-8, no P2O5 need", 4, 14, 8, 0, 100, true, Motivo::plantioSemFosforo},
        {"4-14-8, no P2O5 need stored", 4, 14, 8, std::nullopt, 100, true, Motivo::plantioSemFosforo},
        {"4-14-8, all the P2O5 broadcast", 4, 14, 8, 140, 0, true, Motivo::plantioSemFosforo},
        {"4-14-8, a negative share of an old row", 4, 14, 8, 140, -10, true, Motivo::plantioSemFosforo},
        {"60-30-30, no product", 60, 30, 30, 140, 100, true, Motivo::gradesForaDaRegra},
        {"60-0-60, no product and no P2O5", 60, 0, 60, 0, 100, true, Motivo::gradesForaDaRegra},
        {"4-14-8, 140 of P2O5", 4, 14, 8, 140, 100, true, std::nullopt},
        {"4-14-8, the P row not ticked", 4, 14, 8, 140, 100, false, std::nullopt},
    };
    // Both localizations are built so the one reason worded in both languages can be checked in
    // English too.
    const AppLocalizationsPt pt;
    const AppLocalizationsEn en;
    for (const Case& c : cases) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = 40;
        a.qtdFosforo = c.fosforo;
        a.qtdPotassio = 80;
        a.plantioPorcentoFosforo = c.porcentoFosforo;
        a.plantioAplicarP = c.aplicarP;
        a.plantioFormuladoN = c.n;
        a.plantioFormuladoP = c.p;
        a.plantioFormuladoK = c.k;
        // The reason, the presence of a dose and the localized line must agree: a dose exists
        // exactly when there is no reason, and the line is empty exactly then.
        EXPECT_EQ(a.semDoseFormuladoPlantio(), c.motivo) << c.what;
        EXPECT_EQ(a.getQtdFormuladoPlantio().has_value(), !c.motivo) << c.what;
        const std::optional<QString> linha = a.motivoSemDoseFormuladoPlantio(pt);
        EXPECT_EQ(linha.has_value(), c.motivo.has_value()) << c.what;
        if (!c.motivo)
            continue;
        switch (*c.motivo) {
        case Motivo::gradesForaDaRegra:
            EXPECT_EQ(linha, u"A soma N + P2O5 + K2O não pode passar de 100 %."_s) << c.what;
            break;
        case Motivo::formulaSemFosforo:
            EXPECT_EQ(linha, u"Sem quantidade: a dose da fórmula no plantio é calculada pelo P₂O₅, e esta fórmula "
                             u"não tem P₂O₅."_s)
                << c.what;
            EXPECT_EQ(a.motivoSemDoseFormuladoPlantio(en),
                      u"No quantity: the formula's planting dose is sized on P₂O₅, and this formula has no P₂O₅."_s)
                << c.what;
            break;
        case Motivo::plantioSemFosforo:
            EXPECT_EQ(linha, u"Sem quantidade: a dose da fórmula no plantio é calculada pelo P₂O₅, e não há P₂O₅ a "
                             u"aplicar no plantio."_s)
                << c.what;
            break;
        }
    }

    // An ordinary case keeps its quantity and percentages. Needs N 30, P2O5 90,
    // K2O 60 kg/ha with 100, 80 and 50 % at planting, formula 4-14-8:
    // planting P2O5 72, dose 72 × 100 / 14 = 514.29 kg/ha, bringing 20.57 of N
    // (68.57 % of the 30 needed at planting) and 41.14 of K2O (137.14 % of 30);
    // the shares that would meet them, 20.57 / 30 and 41.14 / 60 of the totals.
    AdubacaoCompletaApi a;
    a.qtdNitrogenio = 30;
    a.qtdFosforo = 90;
    a.qtdPotassio = 60;
    a.plantioPorcentoNitrogenio = 100;
    a.plantioPorcentoFosforo = 80;
    a.plantioPorcentoPotassio = 50;
    a.plantioFormuladoN = 4;
    a.plantioFormuladoP = 14;
    a.plantioFormuladoK = 8;
    // The expected dose repeats the sizing rule on the planting share of P2O5 (90 × 80 % = 72) so
    // the exact and the rounded checks below test the same number.
    const double dose = 90 * 0.80 * 100 / 14;
    const std::optional<FormulatedDose> d = a.getQtdFormuladoPlantio();
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->qtdFormulado, dose, 1e-9);
    EXPECT_NEAR(d->qtdFormulado, 514.29, 0.005);
    EXPECT_NEAR(d->percentualN.value(), dose * 0.04 * 100 / 30, 1e-9);
    EXPECT_NEAR(d->percentualN.value(), 68.57, 0.005);
    // percentualP is exactly 100 because the dose was sized to meet the planting P2O5 need.
    EXPECT_EQ(d->percentualP, 100);
    EXPECT_NEAR(d->percentualK.value(), dose * 0.08 * 100 / 30, 1e-9);
    EXPECT_NEAR(d->percentualK.value(), 137.14, 0.005);
    EXPECT_NEAR(d->ajusteN, 68.57, 0.005);
    EXPECT_NEAR(d->ajusteK, 68.57, 0.005);
    EXPECT_FALSE(a.motivoSemDoseFormuladoPlantio(pt));
}

TEST(AdubacaoCompletaApi, WhereThePlantingNeedIsZeroTheFormulaGivesWhatItBringsNotAShare)
{
    struct Case {
        const char* what;
        double necessidadeN, plantioN; // total N need and its planting share
        double necessidadeK;           // total K2O need, all of it at planting
        std::optional<double> percentualN, percentualK;
    };
    // 4-14-8 and 55.02 kg/ha of P2O5 at planting: 393 kg/ha, bringing 15.72 kg/ha
    // of N and 31.44 of K2O.
    const Case cases[] = {
        {"no N need", 0, 100, 80, std::nullopt, 31.44 * 100 / 80},
        {"all the N broadcast", 40, 0, 80, std::nullopt, 31.44 * 100 / 80},
        {"no K2O need", 40, 100, 0, 15.72 * 100 / 40, std::nullopt},
        {"both needed", 40, 50, 80, 15.72 * 100 / 20, 31.44 * 100 / 80},
    };
    for (const Case& c : cases) {
        AdubacaoCompletaApi a;
        a.qtdNitrogenio = c.necessidadeN;
        a.plantioPorcentoNitrogenio = c.plantioN;
        a.qtdFosforo = 55.02;
        a.qtdPotassio = c.necessidadeK;
        a.plantioFormuladoN = 4;
        a.plantioFormuladoP = 14;
        a.plantioFormuladoK = 8;
        const std::optional<FormulatedDose> d = a.getQtdFormuladoPlantio();
        ASSERT_TRUE(d) << c.what;
        // The dose is 55.02 × 100 / 14 = 393 in every case, since only the N and K2O needs vary
        // between rows.
        EXPECT_NEAR(d->qtdFormulado, 393, 1e-9) << c.what;
        EXPECT_NEAR(d->nFornecido, 15.72, 1e-9) << c.what;
        EXPECT_NEAR(d->kFornecido, 31.44, 1e-9) << c.what;
        ASSERT_EQ(d->percentualN.has_value(), c.percentualN.has_value()) << c.what;
        if (c.percentualN) {
            EXPECT_NEAR(*d->percentualN, *c.percentualN, 1e-9) << c.what;
        }
        ASSERT_EQ(d->percentualK.has_value(), c.percentualK.has_value()) << c.what;
        if (c.percentualK) {
            EXPECT_NEAR(*d->percentualK, *c.percentualK, 1e-9) << c.what;
        }
    }
}

TEST(AdubacaoCompletaApi, SoilContentsInMgDm3)
{
    struct Case {
        std::optional<double> valor;
        QString unidade;
        double massa;
        double mg; // kNone: no value
    };
    // Charge units are multiplied by the mass: 2 mmolc gives 2 × 39.0983 = 78.1966, and 0.2 cmolc
    // is first ×10, giving the same. g/dm³ is ×1000 (0.08 → 80), mg/dm³ and ppm pass through
    // unchanged, and an absent content gives no value.
    const Case cases[] = {
        {2, u"mmolinf(c)/dmsup(3)"_s, 39.0983, 78.1966}, {0.2, u"cmolinf(c)/dmsup(3)"_s, 39.0983, 78.1966},
        {0.15, u"cmolinf(c)/dmsup(3)"_s, 39.0983, 58.64745}, {0.08, u"g/dmsup(3)"_s, 39.0983, 80},
        {8, u"mg/dmsup(3)"_s, 30.973762, 8}, {8, u"ppm"_s, 30.973762, 8},
        {std::nullopt, u"mg/dmsup(3)"_s, 30.973762, kNone},
    };
    for (const Case& c : cases) {
        const auto got = AdubacaoCompletaApi::getValormgdm3(c.valor, c.unidade, c.massa);
        if (std::isnan(c.mg)) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got) << c.unidade.toStdString();
        EXPECT_NEAR(*got, c.mg, 1e-9) << c.unidade.toStdString();
    }
}

TEST(AdubacaoCompletaFormula, CorrectionProductionAndTotals)
{
    AdubacaoCompletaApi a;
    a.correcao = true;
    a.producao = true;
    a.teorFosforoSolo = 8;
    a.teorFosforoDesejado = 15;
    a.teorPotassioSolo = 0.15;
    a.teorPotassioDesejado = 0.30;
    // Maintenance is export × yield in tonnes: N gives 56.9 kg/t × 3.6 = 204.84. P in g/kg equals
    // kg/t, so 10 × 3.6 = 36. A K unit outside the export set gives 0, leaving the K total equal
    // to its correction alone.
    a.producaoEstimada = 3600;
    a.exportacaoNitrogenio = 56.9; // soybean, kg/t
    a.exportacaoFosforo = 10;
    a.unidadeExportacaoFosforo = u"g/kg"_s;
    a.exportacaoPotassio = 20;
    a.unidadeExportacaoPotassio = u"t/ha"_s; // unknown unit: no production need
    a.qtdNitrogenioCorrecao = 5;                // never computed, never touched
    AdubacaoCompletaFormula::calculaNecessidades(a);
    EXPECT_NEAR(*a.qtdFosforoCorrecao, 32.08, 0.005);
    EXPECT_NEAR(*a.qtdPotassioCorrecao, 141.29, 0.005);
    EXPECT_NEAR(*a.qtdNitrogenioManutencao, 204.84, 1e-9);
    EXPECT_NEAR(*a.qtdFosforoManutencao, 36, 1e-9);
    EXPECT_EQ(a.qtdPotassioManutencao, 0);
    EXPECT_NEAR(*a.qtdNitrogenio, 204.84, 1e-9);
    EXPECT_NEAR(*a.qtdFosforo, 32.08 + 36, 0.005);
    EXPECT_NEAR(*a.qtdPotassio, 141.29, 0.005);
    EXPECT_EQ(a.qtdNitrogenioCorrecao, 5);

    // A desired content below the soil's gives no correction; both modes off
    // give zeros everywhere.
    a.teorFosforoDesejado = 5;
    AdubacaoCompletaFormula::calculaNecessidades(a);
    EXPECT_EQ(a.qtdFosforoCorrecao, 0);
    a.correcao = a.producao = false;
    AdubacaoCompletaFormula::calculaNecessidades(a);
    for (const auto& v : {a.qtdFosforoCorrecao, a.qtdPotassioCorrecao, a.qtdNitrogenioManutencao,
                          a.qtdFosforoManutencao, a.qtdPotassioManutencao, a.qtdNitrogenio, a.qtdFosforo,
                          a.qtdPotassio})
        EXPECT_EQ(v, 0);
}

TEST(AdubacaoCompletaFormula, ExportByUnit)
{
    // calculaNitrogenio returns export × yield / 1000. kg/t and g/kg share one ratio, so 12 × 3000
    // / 1000 = 36. mg/kg and g/t are 1000 times smaller, giving 0.036, and kg/ha is not an export
    // unit, so it gives 0.
    const std::pair<QString, double> units[] = {
        {u"kg/t"_s, 36}, {u"g/kg"_s, 36}, {u"mg/kg"_s, 0.036}, {u"g/t"_s, 0.036}, {u"kg/ha"_s, 0}};
    for (const auto& [unidade, need] : units)
        EXPECT_NEAR(AdubacaoCompletaFormula::calculaNitrogenio(unidade, 12, 3000), need, 1e-12)
            << unidade.toStdString();
    EXPECT_EQ(AdubacaoCompletaFormula::calculaNitrogenio(u"kg/t"_s, std::nullopt, 3000), 0);
}

// The complete kind's solver: every dose it stores is a finite number or none.
TEST(AdubacaoCompletaFormula, SolverCases)
{
    struct Case {
        const char* what;
        std::optional<AduboSimplesApi> fN, fP, fK;
        std::optional<double> n, p, k;
        double qN, qP, qK; // kNone: not set
    };
    // One value is reused so both sources carry the same id and contents; fonte gives every call a
    // fresh id.
    const auto npk = fonte(10, 10, 10);
    // Doses are need / content: 92 / 0.46 = 200, 90 / 0.18 = 500, 60 / 0.60 = 100. 96 of P2O5 from
    // MAP takes 200 kg, which brings 18 N, so urea covers only (40 − 18) / 0.46 = 47.83. Singular
    // systems, and a need that no chosen source can meet, store 0 rather than nothing.
    const Case cases[] = {
        {"urea alone", ureia(), std::nullopt, std::nullopt, 92, 0, 0, 200, kNone, kNone},
        {"urea, superphosphate, potassium chloride", ureia(), superfosfatoSimples(), cloretoPotassio(), 90, 90, 60,
         195.65, 500, 100},
        {"MAP's N counted against urea", ureia(), map(), cloretoPotassio(), 40, 96, 60, 47.83, 200, 100},
        {"no source", std::nullopt, std::nullopt, std::nullopt, 90, 90, 60, kNone, kNone, kNone},
        {"urea alone without an N need", ureia(), std::nullopt, std::nullopt, std::nullopt, 90, 0, 0, kNone, kNone},
        {"a lone K source with no content of K", std::nullopt, std::nullopt, superfosfatoSimples(), 0, 0, 60, kNone,
         kNone, 0},
        {"two sources and no need", ureia(), superfosfatoSimples(), std::nullopt, 0, 0, std::nullopt, kNone, kNone,
         kNone},
        {"one need whose nutrient has no source", ureia(), superfosfatoSimples(), std::nullopt, 0, 0, 60, kNone,
         kNone, 0},
        {"one need with its source", ureia(), superfosfatoSimples(), cloretoPotassio(), 0, 90, 0, kNone, 500, kNone},
        {"P and K only: N not served", std::nullopt, map(), cloretoPotassio(), 40, 96, 60, kNone, 200, 100},
        {"N and K only", ureia(), std::nullopt, cloretoPotassio(), 92, 90, 60, 200, kNone, 100},
        {"N and P only", ureia(), map(), std::nullopt, 40, 96, 60, 47.83, 200, kNone},
        {"the same product twice: zero pivot", std::nullopt, npk, npk, 0, 50, 60, kNone, 0, 0},
        {"a chosen source without contents counts 0", std::nullopt, fonte(std::nullopt, std::nullopt, std::nullopt),
         cloretoPotassio(), 0, 50, 60, kNone, 0, 0},
    };
    for (const Case& c : cases) {
        // AdubacaoApi only carries the three sources and needs into the solver and receives its
        // three doses.
        AdubacaoApi carrier;
        carrier.aduboFonteN = c.fN;
        carrier.aduboFonteP = c.fP;
        carrier.aduboFonteK = c.fK;
        carrier.n = c.n;
        carrier.p = c.p;
        carrier.k = c.k;
        AdubacaoCompletaFormula::calcularDoseAdubos(carrier);
        expectDose(carrier.qtdAduboFonteN, c.qN, c.what);
        expectDose(carrier.qtdAduboFonteP, c.qP, c.what);
        expectDose(carrier.qtdAduboFonteK, c.qK, c.what);
    }
}

TEST(AdubacaoCompletaFormula, PlantingAndBroadcastDoses)
{
    AdubacaoCompletaApi a;
    a.producao = true;
    a.producaoEstimada = 3000;
    a.exportacaoNitrogenio = 30;
    a.exportacaoFosforo = 32;
    a.exportacaoPotassio = 20;
    a.aplicacaoLinha = true;
    a.plantioPorcentoNitrogenio = 50;
    a.plantioFonteN = ureia();
    a.plantioFonteP = map();
    a.plantioFonteK = cloretoPotassio();
    a.aplicacaoLanco = true;
    a.lancoPorcentoNitrogenio = 50;
    a.lancoAplicarP = false;
    a.lancoAplicarK = false;
    a.lancoFonteN = ureia();
    // Export × 3 t gives needs of 90 N, 96 P2O5 and 60 K2O. Broadcast N is 45 / 0.46 = 97.83. The
    // broadcast P row is off, so no broadcast P dose is stored.
    AdubacaoCompletaFormula::calculaNecessidades(a);
    // Needs 90 N, 96 P2O5, 60 K2O; planting takes 45 N and all the P and K.
    expectDose(a.plantioTotalFonteNitrogenio, (45 - 18) / 0.46, "planting N");
    expectDose(a.plantioTotalFonteFosforo, 200, "planting P");
    expectDose(a.plantioTotalFontePotassio, 100, "planting K");
    expectDose(a.lancoTotalFonteNitrogenio, 45 / 0.46, "broadcast N");
    expectDose(a.lancoTotalFonteFosforo, kNone, "broadcast P");

    // Broadcast off keeps its doses; on again recomputes them.
    a.aplicacaoLanco = false;
    a.exportacaoNitrogenio = 40;
    // With N export 40 the need becomes 120. Planting recomputes to (60 − 18) / 0.46, while the
    // switched-off broadcast part keeps its earlier 97.83 until it is turned on again.
    AdubacaoCompletaFormula::calculaNecessidades(a);
    expectDose(a.lancoTotalFonteNitrogenio, 45 / 0.46, "broadcast off");
    expectDose(a.plantioTotalFonteNitrogenio, (60 - 18) / 0.46, "planting follows");
    a.aplicacaoLanco = true;
    AdubacaoCompletaFormula::calculaNecessidades(a);
    expectDose(a.lancoTotalFonteNitrogenio, 60 / 0.46, "broadcast on again");

    // Nothing requested: a single chosen source gets 0, two or more get none.
    AdubacaoCompletaApi vazio;
    vazio.aplicacaoCova = true;
    vazio.plantioFonteN = ureia();
    vazio.aplicacaoLanco = true;
    vazio.lancoFonteN = ureia();
    vazio.lancoFonteK = cloretoPotassio();
    // With no need anywhere, the planting part's single N source is given 0, while the broadcast
    // part's two sources are both left empty.
    AdubacaoCompletaFormula::calculaNecessidades(vazio);
    expectDose(vazio.plantioTotalFonteNitrogenio, 0, "single source");
    expectDose(vazio.lancoTotalFonteNitrogenio, kNone, "two sources");
    expectDose(vazio.lancoTotalFontePotassio, kNone, "two sources");
}
