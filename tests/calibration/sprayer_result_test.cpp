/*
 * Checks SprayerResult, which turns a Calibracao into per-reading flows, deviations and bar
 * fractions, summary statistics, a current rate in L/ha and a recommended pressure or constant.
 * Each of these results comes with a faltas list of the Entrada inputs it lacks. A table of cases
 * builds a calibration through calibracaoComLeituras, passes it to SprayerResult::of and inspects
 * the result, with SCOPED_TRACE naming the failing case. Separate tests cover which collection is
 * read, the report column width, and the Stopwatch clock text with its injected time source.
 */
#include "calibration/sprayer_result.h"
#include "calibration/stopwatch.h"
#include "common/double_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Spacing 50 cm at 6 km/h: a nozzle's rate in L/ha is 200 × its flow in L/min,
// so 500 mL in 60 s (0.5 L/min) is 100 L/ha.
CalibracaoPtr calibracaoComLeituras(EnumTipoCalibracao tipo, QList<std::pair<std::optional<double>, std::optional<double>>> leituras)
{
    // Every case starts from 6 km/h, an 18 m band, 50 cm spacing, 120 L/ha desired and a pressure
    // of 40; cases that need other inputs overwrite fields on the returned pointer.
    auto c = std::make_shared<Calibracao>();
    c->tipoCalibracao = tipo;
    c->velocidade = std::make_shared<Velocidade>();
    c->velocidade->velocidade = 6;
    c->faixaAplicacao = 18;
    c->espacamento = 50;
    c->vazaoDesejada = 120;
    c->pressaoAtual = 40;
    auto coleta = std::make_shared<Coleta>();
    // Readings are numbered from 1 in list order because of the pre-increment, so the first pair
    // is position 1, as the 60-slot case expects.
    int k = 0;
    for (const auto& [quantidade, tempo] : leituras)
        coleta->valores.append(std::make_shared<ValorColeta>(++k, quantidade, tempo));
    c->coletas.append(coleta);
    return c;
}

// Serves both volumes in mL and times in seconds; returning an optional lets either side of a pair
// sit beside std::nullopt.
std::optional<double> ml(double v)
{
    return v;
}

} // namespace

TEST(SprayerResult, WorkedCases)
{
    // make builds a fresh calibration for each case and check inspects the result of that
    // calibration alone.
    struct Case {
        const char* label;
        std::function<CalibracaoPtr()> make;
        std::function<void(const SprayerResult&)> check;
    };
    const Case cases[] = {
        {"one valid reading: CV 0, no warning, deviation 0, 57.6 psi",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(500), ml(60)}}); },
         [](const SprayerResult& r) {
             // 500 mL in 60 s is 0.5 L/min, and 0.5 × 200 gives 100 L/ha.
             EXPECT_NEAR(r.vazaoAtual.value_or(0), 100, 1e-9);
             ASSERT_TRUE(r.estatistica);
             // With a single flow there is no spread, so both the deviation and the coefficient of
             // variation are 0.
             EXPECT_EQ(r.estatistica->desvioPadrao, 0);
             EXPECT_EQ(r.estatistica->coeficienteVariacao, 0);
             EXPECT_FALSE(r.cvAlto);
             ASSERT_EQ(r.leiturasComVolume().size(), 1);
             EXPECT_NEAR(*r.leituras[0].desvio, 0, 1e-12);
             EXPECT_FALSE(r.leituras[0].substituir);
             // 57.6 equals 40 × (120 / 100)², the current pressure times the square of desired
             // over current rate; the pt format shows it with a decimal comma.
             ASSERT_TRUE(r.pressaoRecomendada);
             EXPECT_NEAR(*r.pressaoRecomendada, 57.6, 1e-9);
             EXPECT_EQ(DoubleFormat::toFormatWithOneDecimal(*r.pressaoRecomendada, u"pt"_s), u"57,6"_s);
         }},
        {"6.9 % either side: adequate, in the band",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(1069), ml(60)}, {ml(931), ml(60)}}); },
         [](const SprayerResult& r) {
             for (const auto& l : r.leituras) {
                 // Flows of 1.069 and 0.931 L/min average 1.0, so each is 6.9 % off the mean; the
                 // replace cut-off lies between this case and the 7.1 % one below.
                 EXPECT_NEAR(*l.desvio, 6.9, 1e-9);
                 EXPECT_FALSE(l.substituir);
                 EXPECT_TRUE(l.inBand);
             }
         }},
        {"7.1 %: replace, out of the band",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(1071), ml(60)}, {ml(929), ml(60)}}); },
         [](const SprayerResult& r) {
             for (const auto& l : r.leituras) {
                 // Flows of 1.071 and 0.929 L/min around a mean of 1.0 are 7.1 % off, which flags
                 // both for replacement and puts them outside the band.
                 EXPECT_NEAR(*l.desvio, 7.1, 1e-9);
                 EXPECT_TRUE(l.substituir);
                 EXPECT_FALSE(l.inBand);
             }
         }},
        {"CV exactly 10: no warning",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(900), ml(60)}, {ml(1100), ml(60)}}); },
         [](const SprayerResult& r) {
             // Flows of 0.9 and 1.1 L/min each differ from the mean 1.0 by 0.1. The result is 10 %
             // only if the deviation divides by n; dividing by n − 1 would give about 14.1 %. The
             // warning needs strictly more than 10.
             EXPECT_NEAR(r.estatistica->coeficienteVariacao, 10, 1e-9);
             EXPECT_FALSE(r.cvAlto);
         }},
        {"CV 10.01: warning",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(899.9), ml(60)}, {ml(1100.1), ml(60)}}); },
         [](const SprayerResult& r) {
             // Deviations of 0.1001 on a mean of 1.0 give 10.01 %, just past the limit, which
             // raises cvAlto.
             EXPECT_NEAR(r.estatistica->coeficienteVariacao, 10.01, 1e-9);
             EXPECT_TRUE(r.cvAlto);
         }},
        {"C 12, K 100, D 10 inversa: 120",
         [] {
             // 60 mL in 60 s is 0.06 L/min, so the current rate is 12 L/ha.
             auto c = calibracaoComLeituras(EnumTipoCalibracao::automatico, {{ml(60), ml(60)}});
             c->constante = 100;
             c->vazaoDesejada = 10;
             return c;
         },
         [](const SprayerResult& r) {
             EXPECT_NEAR(r.vazaoAtual.value_or(0), 12, 1e-9);
             ASSERT_TRUE(r.constanteRecomendada);
             // Inverse proportion: 100 × 12 / 10 = 120.
             EXPECT_NEAR(*r.constanteRecomendada, 120, 1e-9);
         }},
        {"C 12, K 100, D 10 direta: 83,3",
         [] {
             auto c = calibracaoComLeituras(EnumTipoCalibracao::automatico, {{ml(60), ml(60)}});
             c->constante = 100;
             c->vazaoDesejada = 10;
             c->tipoConstante = EnumTipoPorporcionalConstante::direta;
             return c;
         },
         [](const SprayerResult& r) {
             ASSERT_TRUE(r.constanteRecomendada);
             // Direct proportion: 100 × 10 / 12 = 83.33…, shown with one decimal as 83,3.
             EXPECT_EQ(DoubleFormat::toFormatWithOneDecimal(*r.constanteRecomendada, u"pt"_s), u"83,3"_s);
         }},
        {"automatic without a constant: no recommended constant",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::automatico, {{ml(500), ml(60)}}); },
         [](const SprayerResult& r) {
             EXPECT_TRUE(r.automatico);
             EXPECT_FALSE(r.constante);
             // With no constant stored, the automatic result has neither a constant nor a
             // recommendation for it.
             EXPECT_FALSE(r.constanteRecomendada);
         }},
        {"a manual calibration keeps its stored constant out of the result",
         [] {
             auto c = calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(500), ml(60)}});
             c->constante = 100;
             return c;
         },
         [](const SprayerResult& r) { EXPECT_FALSE(r.automatico); }},
        {"slots 1 to 10 of 60: ten cards, sixty bars, statistics over ten",
         [] {
             QList<std::pair<std::optional<double>, std::optional<double>>> l;
             // Slots 1 to 10 hold 410 to 500 mL in 60 s; the other fifty have neither volume nor
             // time.
             for (int k = 1; k <= 60; ++k)
                 l.append(k <= 10 ? std::make_pair(ml(400 + 10 * k), ml(60))
                                  : std::make_pair(std::optional<double>(), std::optional<double>()));
             return calibracaoComLeituras(EnumTipoCalibracao::manual, l);
         },
         [](const SprayerResult& r) {
             EXPECT_EQ(r.leituras.size(), 60);
             const auto cards = r.leiturasComVolume();
             ASSERT_EQ(cards.size(), 10);
             // leiturasComVolume drops the fifty empty slots but keeps their positions, so the
             // cards run from 1 to 10.
             EXPECT_EQ(cards.first().posicao, 1);
             EXPECT_EQ(cards.last().posicao, 10);
             EXPECT_NEAR(r.estatistica->media, 0.4 + 0.055, 1e-12); // flows 0.41 to 0.50 L/min
             EXPECT_NEAR(*r.maiorVazao, 0.5, 1e-12);
             // altura scales a height by a fraction. Slot 10 holds the largest flow, so its
             // fraction is 1 and its bar is the full 80. The mean fraction 0.455 / 0.5 = 0.91
             // gives 120 × 0.91 = 109.2.
             EXPECT_NEAR(SprayerResult::altura(r.leituras[9].fracao, 80), 80, 1e-9);
             EXPECT_NEAR(SprayerResult::altura(r.fracaoMedia, 120), 120 * 0.455 / 0.5, 1e-9);
             // An empty slot has fraction 0 and draws no bar.
             EXPECT_EQ(r.leituras[20].fracao, 0);
         }},
        {"a volume without time: flow 0, 100 %, replace, no bar",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(500), ml(60)}, {ml(300), std::nullopt}}); },
         [](const SprayerResult& r) {
             const auto cards = r.leiturasComVolume();
             ASSERT_EQ(cards.size(), 2);
             // A volume without a time still makes a card but has no flow; it counts as 100 % off,
             // is flagged for replacement and draws no bar.
             EXPECT_FALSE(cards[1].vazao);
             EXPECT_NEAR(*cards[1].desvio, 100, 1e-9);
             EXPECT_TRUE(cards[1].substituir);
             EXPECT_EQ(cards[1].fracao, 0);
             EXPECT_EQ(r.estatistica->coeficienteVariacao, 0); // one flow only
         }},
        {"no flow at all: no data, no statistics, no warning",
         [] { return calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(500), std::nullopt}, {std::nullopt, std::nullopt}}); },
         [](const SprayerResult& r) {
             // The only volume here has no time, so no flow exists. Unlike the case above,
             // leiturasComVolume then returns no card at all, and both faltas lists name only the
             // readings.
             EXPECT_FALSE(r.temDados());
             EXPECT_FALSE(r.estatistica);
             EXPECT_FALSE(r.cvAlto);
             EXPECT_TRUE(r.leiturasComVolume().isEmpty());
             EXPECT_FALSE(r.vazaoAtual);
             EXPECT_EQ(r.faltasVazaoAtual, QList<SprayerResult::Entrada>{SprayerResult::Entrada::leituras});
             EXPECT_FALSE(r.pressaoRecomendada);
             EXPECT_EQ(r.faltasPressaoRecomendada, QList<SprayerResult::Entrada>{SprayerResult::Entrada::leituras});
         }},
        {"D = 0: no recommendation",
         [] {
             auto c = calibracaoComLeituras(EnumTipoCalibracao::automatico, {{ml(500), ml(60)}});
             // A desired rate of 0 counts as not set.
             c->vazaoDesejada = 0;
             c->constante = 100;
             return c;
         },
         [](const SprayerResult& r) {
             EXPECT_FALSE(r.vazaoDesejada);
             EXPECT_FALSE(r.diferencaVazoes());
             EXPECT_FALSE(r.pressaoRecomendada);
             EXPECT_FALSE(r.constanteRecomendada);
             // The current rate can still be computed, so only the two recommendations list
             // vazaoDesejada as missing.
             EXPECT_TRUE(r.faltasVazaoAtual.isEmpty());
             EXPECT_EQ(r.faltasPressaoRecomendada, QList<SprayerResult::Entrada>{SprayerResult::Entrada::vazaoDesejada});
             EXPECT_EQ(r.faltasConstanteRecomendada, QList<SprayerResult::Entrada>{SprayerResult::Entrada::vazaoDesejada});
         }},
        {"C = 0 (no speed): no recommendation, flows still counted",
         [] {
             auto c = calibracaoComLeituras(EnumTipoCalibracao::automatico, {{ml(500), ml(60)}});
             // Resetting the optional leaves the speed record but no value. The readings still
             // give flows, so temDados stays true while the L/ha rate and both recommendations are
             // missing.
             c->velocidade->velocidade.reset();
             c->constante = 100;
             return c;
         },
         [](const SprayerResult& r) {
             EXPECT_FALSE(r.vazaoAtual);
             EXPECT_EQ(r.faltasVazaoAtual, QList<SprayerResult::Entrada>{SprayerResult::Entrada::velocidade});
             EXPECT_FALSE(r.velocidade);
             EXPECT_FALSE(r.pressaoRecomendada);
             EXPECT_FALSE(r.constanteRecomendada);
             EXPECT_TRUE(r.temDados());
         }},
        {"no collection at all",
         [] {
             auto c = calibracaoComLeituras(EnumTipoCalibracao::manual, {});
             // The helper always adds one collection, so it is cleared here to test a calibration
             // with none.
             c->coletas.clear();
             return c;
         },
         [](const SprayerResult& r) {
             EXPECT_FALSE(r.temDados());
             EXPECT_TRUE(r.leituras.isEmpty());
         }},
    };
    // Each case builds its own calibration, so no state carries from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CalibracaoPtr calibracao = c.make();
        c.check(SprayerResult::of(*calibracao));
    }
}

TEST(SprayerResult, TheNewestCollectionCounts)
{
    auto c = calibracaoComLeituras(EnumTipoCalibracao::manual, {{ml(500), ml(60)}});
    auto nova = std::make_shared<Coleta>();
    // The added collection is dated 60 s after the first and prepended. Its 1000 mL in 60 s is 1
    // L/min, or 200 L/ha, so expecting 200 rather than 100 shows the newer collection is the one
    // read.
    nova->dataAlteracao = c->coletas.first()->dataAlteracao.addSecs(60);
    nova->valores.append(std::make_shared<ValorColeta>(1, 1000, 60));
    c->coletas.prepend(nova);
    EXPECT_NEAR(SprayerResult::of(*c).vazaoAtual.value_or(0), 200, 1e-9);
}

TEST(SprayerResult, ReportSlotWidth)
{
    const struct {
        int n;
        double w;
    } cases[] = {{60, 4.75}, {39, 10}, {1, 10}, {40, 9.625}, {117, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(SprayerResult::larguraColuna(c.n), c.w, 1e-12) << c.n;
}

TEST(Stopwatch, ClockTextAndMeasuring)
{
    const struct {
        qint64 ms;
        const char* shown;
    } cases[] = {{0, "00:00.00"}, {12500, "00:12.50"}, {62 * 60000 + 5430, "02:05.43"}, {59 * 60000 + 59999, "59:59.99"},
                 {60 * 60000, "00:00.00"}, {-5, "00:00.00"}, {999, "00:00.99"}};
    for (const auto& c : cases)
        EXPECT_EQ(Stopwatch::format(c.ms), QString::fromUtf8(c.shown)) << c.ms;

    qint64 now = 1000;
    // The stopwatch reads time only from the injected lambda, so changing now moves its clock
    // without waiting.
    Stopwatch s([&now] { return now; });
    s.start();
    now += 12300;
    EXPECT_EQ(s.elapsedMs(), 12300);
    // After stop the elapsed time freezes, even though the clock then advances 5000 ms.
    s.stop();
    now += 5000;
    EXPECT_EQ(s.elapsedMs(), 12300);
    EXPECT_FALSE(s.isRunning());
    s.start(); // from zero again
    EXPECT_EQ(s.elapsedMs(), 0);
}
