/*
 * Checks the lime calibration arithmetic without any pages. For the tray method, verificar names
 * an unusable input, and calcular returns results only when there is none. Helpers classify the
 * difference, size the chart bars and move a mass within the list, and the tray record keeps all
 * its results or none. For the total method, CalcarioTotalCalculo writes into a
 * CalibracaoCalcarioTotalApi. Each of its setters recomputes the neighbouring values it can and
 * returns the fields it changed, and faltaParaSalvar names the first value still missing for a
 * save.
 */
#include "calibration/calcario_bandeja_calculo.h"
#include "calibration/calcario_total_calculo.h"
#include "calibration/calibracao_calcario_bandeja_api.h"
#include "common/double_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using namespace CalcarioBandejaCalculo;

namespace {

// Tray 50 x 50 cm, 8 km/h, 4,000 kg/ha wanted.
struct CasoBandeja {
    QList<double> pesos;
    double dosagemAtual;
    double diferenca;
    TipoDiferenca tipo;
    double velocidadeIdeal;
    double porcentagem;
    Sentido sentido;
    QString porcentagemPt;
};

TEST(TrayCalibration, WorkedCases)
{
    // Mean masses of 110, 80 and 100 over the 2,500 cm² tray, scaled by 100,000, give 4,400, 3,200
    // and 4,000 kg/ha. The ideal speed is 8 × current / wanted dose (8 × 4,400 / 4,000 = 8.8). The
    // percentage is the difference over the current dose, not the wanted one (400 / 4,400 = 9.09
    // %, 800 / 3,200 = 25 %).
    const QList<CasoBandeja> casos = {
        {{100, 120, 110}, 4400, 400, TipoDiferenca::excesso, 8.8, 100.0 / 11, Sentido::reduzir, u"9,09"_s},
        {{80, 80}, 3200, -800, TipoDiferenca::deficiencia, 6.4, 25, Sentido::aumentar, u"25"_s},
        {{100}, 4000, 0, TipoDiferenca::igual, 8, 0, Sentido::aumentar, u"0"_s},
    };
    for (const CasoBandeja& caso : casos) {
        SCOPED_TRACE(caso.pesos.size());
        // Arguments: masses, tray width and length, speed and wanted dose.
        const auto r = calcular(caso.pesos, 50, 50, 8, 4000);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->dosagemAtual, caso.dosagemAtual, 1e-9);
        EXPECT_NEAR(r->diferenca, caso.diferenca, 1e-9);
        EXPECT_EQ(tipoDiferenca(r->diferenca), caso.tipo);
        EXPECT_NEAR(r->velocidadeIdeal, caso.velocidadeIdeal, 1e-9);
        EXPECT_NEAR(r->porcentagem, caso.porcentagem, 1e-9);
        EXPECT_EQ(r->sentido, caso.sentido);
        // Portuguese formatting uses a decimal comma and drops a zero fraction, so 25 and 0 carry
        // no decimals.
        EXPECT_EQ(DoubleFormat::toFormatWithTwoDecimals(r->porcentagem, u"pt"_s), caso.porcentagemPt);
    }
    // An exact match must compare equal to 0, so no "+" and the neutral title.
    EXPECT_EQ(calcular({100}, 50, 50, 8, 4000)->diferenca, 0.0);
    // A NaN difference is classed as a deficiency, not as equal.
    EXPECT_EQ(tipoDiferenca(std::nan("")), TipoDiferenca::deficiencia);
}

TEST(TrayCalibration, UnusableInputsGiveNoResult)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        QList<double> pesos;
        std::optional<double> largura, comprimento, velocidade, dosagem;
        Falta falta;
    };
    // Each case spoils one input: a value that is missing, zero, negative or NaN, or a mass list
    // that is empty, all zero or holds a negative mass.
    const QList<Caso> casos = {
        {{100}, std::nullopt, 50, 8, 4000, Falta::largura},
        {{100}, 0, 50, 8, 4000, Falta::largura},
        {{100}, 50, 0, 8, 4000, Falta::comprimento},
        {{100}, 50, -5, 8, 4000, Falta::comprimento},
        {{100}, 50, 50, 0, 4000, Falta::velocidade},
        {{100}, 50, 50, 8, std::nullopt, Falta::dosagem},
        {{100}, 50, 50, 8, 0, Falta::dosagem},
        {{100}, 50, 50, 8, nan, Falta::dosagem},
        {{}, 50, 50, 8, 4000, Falta::pesos},
        {{0, 0}, 50, 50, 8, 4000, Falta::pesos},
        {{100, -10}, 50, 50, 8, 4000, Falta::pesos},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.falta));
        EXPECT_EQ(verificar(caso.pesos, caso.largura, caso.comprimento, caso.velocidade, caso.dosagem), caso.falta);
        EXPECT_FALSE(calcular(caso.pesos, caso.largura, caso.comprimento, caso.velocidade, caso.dosagem));
    }
    // Saving also needs a name; a blank one counts as none.
    EXPECT_EQ(verificarParaSalvar(u"  "_s, {100}, 50, 50, 8, 4000), Falta::equipamento);
    // With a name given, the masses are checked next, and a lone zero fails.
    EXPECT_EQ(verificarParaSalvar(u"D1"_s, {0}, 50, 50, 8, 4000), Falta::pesos);
    EXPECT_EQ(verificarParaSalvar(u"D1"_s, {100}, 50, 50, 8, 4000), Falta::nenhuma);
}

TEST(TrayCalibration, RecordKeepsAllResultsOrNone)
{
    CalibracaoCalcarioBandejaApi c;
    c.largura = 50;
    c.comprimento = 50;
    c.velocidade = 8;
    c.dosagem = 4000;
    c.pesos = {100, 120, 110};
    ASSERT_TRUE(c.calcular());
    EXPECT_TRUE(c.temResultado());
    EXPECT_NEAR(*c.velocidadeIdeal, 8.8, 1e-9);
    // A failed calculation must also clear the results of the earlier successful one.
    c.dosagem = 0;
    EXPECT_FALSE(c.calcular());
    EXPECT_FALSE(c.dosagemAtual || c.diferenca || c.velocidadeIdeal || c.porcentagem);
}

TEST(TrayCalibration, BarsAndReorder)
{
    // Both fills are the mass × 100 / 170, and each bar is drawn 2 shorter than its fill. A fill
    // of 1.5 keeps its height, and a single zero mass yields a zero fill.
    const QList<double> h = preenchimentos({100, 120});
    ASSERT_EQ(h.size(), 2);
    EXPECT_NEAR(h[0], 10000.0 / 170, 1e-9); // 58.82...
    EXPECT_NEAR(h[1], 12000.0 / 170, 1e-9); // 70.58...
    EXPECT_NEAR(alturaBarra(h[0]), 10000.0 / 170 - 2, 1e-9);
    EXPECT_NEAR(alturaBarra(h[1]), 12000.0 / 170 - 2, 1e-9);
    EXPECT_EQ(alturaBarra(1.5), 1.5);
    EXPECT_TRUE(preenchimentos({}).isEmpty());
    EXPECT_EQ(preenchimentos({0}), QList<double>{0.0});

    struct Caso {
        qsizetype de, para;
        QList<double> esperado;
        bool movido;
    };
    // para is an insertion point counted in the list before the move, from 0 to the size. Moving 0
    // to 3 puts the first mass last. Moving a mass to its own index or to its successor's keeps
    // the order but still reports a move. Only an index out of range (3 or −1 as de, 4 as para)
    // returns false and leaves the list untouched.
    const QList<Caso> casos = {
        {0, 3, {2, 3, 1}, true}, // the first dragged below the last
        {2, 0, {3, 1, 2}, true},
        {0, 1, {1, 2, 3}, true}, // dropped just before its own successor: stays
        {1, 1, {1, 2, 3}, true},
        {3, 0, {1, 2, 3}, false},
        {0, 4, {1, 2, 3}, false},
        {-1, 0, {1, 2, 3}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString(u"%1 -> %2"_s).arg(caso.de).arg(caso.para).toStdString());
        QList<double> pesos = {1, 2, 3};
        EXPECT_EQ(reordenar(pesos, caso.de, caso.para), caso.movido);
        EXPECT_EQ(pesos, caso.esperado);
    }
}

// The run a new page goes through, one typed value after another.
TEST(TotalCollection, TypedValuesCascade)
{
    using Campo = CalcarioTotalCalculo::Campo;
    CalibracaoCalcarioTotalApi c;
    // calculo writes each derived value straight into c, which the checks then read.
    CalcarioTotalCalculo calculo(c);

    // 7.2 km/h is 2 m/s, so the 20 m run takes 10 s.
    EXPECT_EQ(calculo.setVelocidade(7.2), (QList<Campo>{Campo::distancia, Campo::tempo}));
    EXPECT_DOUBLE_EQ(*c.distancia, 20);
    EXPECT_DOUBLE_EQ(*c.tempo, 10);
    EXPECT_EQ(DoubleFormat::toFormatWithTwoDecimals(*c.distancia, u"pt"_s), u"20"_s);
    EXPECT_FALSE(c.pesoColeta);

    EXPECT_TRUE(calculo.setDosagem(2000).isEmpty()); // no swath width yet
    EXPECT_FALSE(calculo.recomendacaoDisponivel());
    // 40 kg = 2,000 kg/ha × (10 m × 20 m) / 10,000 m².
    EXPECT_EQ(calculo.setFaixa(10), QList<Campo>{Campo::pesoColeta});
    EXPECT_DOUBLE_EQ(*c.pesoColeta, 40);
    EXPECT_TRUE(calculo.recomendacaoDisponivel());
    EXPECT_EQ(DoubleFormat::toFormatWithTwoDecimals(*c.velocidade, u"pt"_s), u"7,2"_s);

    EXPECT_EQ(calculo.setPesoColeta(44), QList<Campo>{Campo::dosagem});
    // The mass drives the dose back: 44 × 10,000 / 200 = 2,200.
    EXPECT_DOUBLE_EQ(*c.dosagem, 2200);
    EXPECT_EQ(DoubleFormat::toFormatWithTwoDecimals(*c.dosagem, u"pt"_s), u"2.200"_s);
    EXPECT_EQ(DoubleFormat::toFormatWithTwoDecimals(*c.dosagem, u"en"_s), u"2,200"_s);

    // Distance and time both known: the speed brings the run back to 20 m.
    EXPECT_EQ(calculo.setVelocidade(9), (QList<Campo>{Campo::distancia, Campo::tempo, Campo::pesoColeta}));
    EXPECT_DOUBLE_EQ(*c.distancia, 20);
    // 9 km/h is 2.5 m/s, so 20 m takes 8 s. pesoColeta is listed as changed, although 2,200 × 200
    // / 10,000 still gives 44.
    EXPECT_DOUBLE_EQ(*c.tempo, 8);
    EXPECT_DOUBLE_EQ(*c.pesoColeta, 44);

    // A new distance with the time known gives a new speed.
    EXPECT_EQ(calculo.setDistancia(50), (QList<Campo>{Campo::velocidade, Campo::pesoColeta}));
    // 50 m in 8 s is 6.25 m/s, or 22.5 km/h, and the longer run needs 2,200 × 500 / 10,000 = 110
    // kg.
    EXPECT_DOUBLE_EQ(*c.velocidade, 22.5);
    EXPECT_DOUBLE_EQ(*c.pesoColeta, 110);
}

TEST(TotalCollection, MissingNeighboursAndZeros)
{
    using Campo = CalcarioTotalCalculo::Campo;
    {
        // A time typed with no distance at 9 km/h gives the distance.
        CalibracaoCalcarioTotalApi c;
        c.velocidade = 9;
        CalcarioTotalCalculo calculo(c);
        EXPECT_EQ(calculo.setTempo(8), QList<Campo>{Campo::distancia});
        EXPECT_DOUBLE_EQ(*c.distancia, 20);
    }
    {
        // A distance typed with no time gives the time; with a speed missing, nothing.
        CalibracaoCalcarioTotalApi c;
        CalcarioTotalCalculo calculo(c);
        EXPECT_TRUE(calculo.setDistancia(30).isEmpty());
        // Only the time changes: 30 m at 2.5 m/s takes 12 s.
        EXPECT_EQ(calculo.setVelocidade(9), QList<Campo>{Campo::tempo});
        EXPECT_DOUBLE_EQ(*c.tempo, 12);
        EXPECT_DOUBLE_EQ(*c.distancia, 30);
    }
    {
        // 0, a negative or an unreadable value empties only its own value.
        CalibracaoCalcarioTotalApi c;
        CalcarioTotalCalculo calculo(c);
        calculo.setVelocidade(7.2);
        calculo.setDosagem(2000);
        calculo.setFaixa(10);
        for (double x : {0.0, -3.0, std::nan("")}) {
            EXPECT_TRUE(calculo.setDistancia(x).isEmpty());
            EXPECT_FALSE(c.distancia);
            EXPECT_DOUBLE_EQ(*c.tempo, 10);
            EXPECT_DOUBLE_EQ(*c.pesoColeta, 40);
            // Restores the distance so the next bad value starts from the same state.
            calculo.setDistancia(20);
        }
    }
}

TEST(TotalCollection, SaveNamesTheFirstMissingValue)
{
    using Falta = CalcarioTotalCalculo::Falta;
    CalibracaoCalcarioTotalApi c;
    CalcarioTotalCalculo calculo(c);
    // Each step fills the value the previous check named, so the sequence fixes the order in which
    // faltaParaSalvar looks.
    const QList<std::pair<std::function<void()>, Falta>> passos = {
        {[] {}, Falta::equipamento},
        {[&] { c.equipamento = u""_s; }, Falta::distancia}, // a name typed and erased passes
        {[&] { c.distancia = 20; }, Falta::tempo},
        {[&] { c.tempo = 10; }, Falta::velocidade},
        {[&] { c.velocidade = 7.2; }, Falta::dosagem},
        {[&] { c.dosagem = 2000; }, Falta::faixa},
        {[&] { c.faixa = 10; }, Falta::pesoColeta},
        {[&] { c.pesoColeta = 40; }, Falta::nenhuma},
    };
    for (const auto& [passo, falta] : passos) {
        passo();
        EXPECT_EQ(calculo.faltaParaSalvar(), falta);
    }
    // A zero dose given through the setter empties it, and the check names the dose again.
    calculo.setDosagem(0);
    EXPECT_EQ(calculo.faltaParaSalvar(), Falta::dosagem);
}

} // namespace
