/*
 * Checks the sprayer calibration arithmetic without any screen: how many nozzles fit in a band,
 * one reading's flow in L/min and L/ha, a collection's mean rate, the pressure for a flow, the
 * statistics of nozzle flows, the recommended pressure and flowmeter constant, and each nozzle's
 * deviation against the replace and CV limits. Most tests are tables of cases. An empty optional
 * in the expected column means the function must return no value, not 0, nan or inf. The last
 * tests cover the records themselves: which collection is current, when two readings are equal,
 * the defaults of a new calibration, and the mode names and labels in two languages.
 */
#include "calibration/calibracao.h"
#include "calibration/estatistica.h"
#include "calibration/sprayer_adjustment.h"
#include "calibration/vazao_pressao_calculator.h"
#include "common/invalid_argument_error.h"
#include "l10n/localizations.h"

#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;
using std::nullopt;
using std::optional;

namespace {

// A 30 m band at 50 cm (60 nozzles) driven at 6 km/h: each L/min of one
// nozzle stands for 200 L/ha.
Calibracao boom(optional<double> faixa = 30, optional<double> espacamento = 50, optional<double> velocidade = 6)
{
    // Each argument left empty leaves its field empty. With no speed, the Velocidade record itself
    // is absent, which the rate tests tell apart from a record whose speed is empty.
    Calibracao c;
    c.faixaAplicacao = faixa;
    c.espacamento = espacamento;
    if (velocidade) {
        c.velocidade = std::make_shared<Velocidade>();
        c.velocidade->velocidade = velocidade;
    }
    return c;
}

// Wraps each reading in its own shared pointer, in the order given, so the collection's slots keep
// that order.
ColetaPtr coletaDe(std::initializer_list<ValorColeta> leituras)
{
    auto coleta = std::make_shared<Coleta>();
    for (const ValorColeta& v : leituras)
        coleta->valores.append(std::make_shared<ValorColeta>(v));
    return coleta;
}

// Runs f and returns the message of the InvalidArgumentError it throws. Any other exception
// propagates. A call that returns normally gives a marker text that no expected message equals, so
// the comparison fails.
template<typename F>
QString invalidArgument(F&& f)
{
    try {
        f();
    } catch (const InvalidArgumentError& e) {
        return e.message();
    }
    return u"(no error)"_s;
}

} // namespace

// The expected 60 and 29 show that a quotient a hair below a whole number must count as that
// number, while 28.57 and 23.08 are cut down. Zero, negative, missing or overflowing inputs give 0
// nozzles.
TEST(SprayerArithmetic, NozzleCountIsTheBandOverTheSpacingCutToAWholeNumber)
{
    struct Case {
        optional<double> faixaM, espacamentoCm;
        int bicos;
    };
    const Case cases[] = {
        {10, 35, 28}, // 28.57
        {30, 50, 60},
        {12, 50, 24},
        {12, 52, 23}, // 23.08
        {21, 35, 60}, // 21 / 0.35 is 59.999... in floating point
        {4.35, 15, 29}, // 435 / 15 is 28.999... in floating point
        {0, 50, 0},
        {12, 0, 0},
        {-12, 50, 0},
        {nullopt, 50, 0},
        {12, nullopt, 0},
        {1e300, 1e-300, 0}, // past any whole number: no count rather than an overflow
    };
    for (const Case& c : cases) {
        Calibracao cal;
        cal.faixaAplicacao = c.faixaM;
        cal.espacamento = c.espacamentoCm;
        EXPECT_EQ(cal.numeroBicos(), c.bicos) << c.faixaM.value_or(-1) << " m / " << c.espacamentoCm.value_or(-1) << " cm";
    }
}

// 500 mL in 30 s is 1000 mL a minute, which is 1 L/min. The flow is scaled by n, and a zero,
// negative, missing or non-finite result yields no value.
TEST(SprayerArithmetic, ReadingFlowAndRate)
{
    // Nozzle flow in L/min, scaled by a number of nozzles.
    struct Flow {
        optional<double> ml, s;
        int n;
        optional<double> lMin;
    };
    const Flow flows[] = {
        {500, 30, 1, 1.0},
        {1000, 60, 60, 60.0},
        {500, 0, 1, nullopt},
        {nullopt, 30, 1, nullopt},
        {500, nullopt, 1, nullopt},
        {-500, 30, 1, nullopt},
        {1e308, 1e-300, 1, nullopt}, // infinite: no flow
    };
    for (const Flow& f : flows) {
        const optional<double> got = ValorColeta(1, f.ml, f.s).getVazaoTotalLMin(f.n);
        ASSERT_EQ(got.has_value(), f.lMin.has_value()) << f.ml.value_or(-1) << " mL " << f.s.value_or(-1) << " s";
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *f.lMin);
        }
    }

    // 1000 mL in 60 s is 1 L/min; 60 nozzles give 60 L/min; at 6 km/h over 30 m: 200 L/ha.
    const ValorColeta leitura(1, 1000, 60);
    struct Rate {
        const char* label;
        Calibracao cal;
        optional<double> lHa;
    };
    // Built apart because it keeps the Velocidade record but clears the speed inside it, a case
    // boom() cannot express.
    Calibracao semVelocidade = boom();
    semVelocidade.velocidade->velocidade = nullopt;
    const Rate rates[] = {
        {"worked example", boom(), 200.0},
        {"band 0", boom(0), nullopt},
        {"spacing 0", boom(30, 0), nullopt},
        {"no speed record", boom(30, 50, nullopt), nullopt},
        {"speed record without a speed", semVelocidade, nullopt},
        {"speed 0", boom(30, 50, 0), nullopt},
    };
    for (const Rate& r : rates) {
        const optional<double> got = leitura.getVazaoLitrosHectare(r.cal);
        ASSERT_EQ(got.has_value(), r.lHa.has_value()) << r.label;
        if (got) {
            EXPECT_NEAR(*got, *r.lHa, 1e-9) << r.label;
        }
    }
    // A zero time leaves the reading's rate empty even with a full calibration.
    EXPECT_FALSE(ValorColeta(1, 1000, 0).getVazaoLitrosHectare(boom()));
}

// 0.9 and 1.1 L/min stand for 180 and 220 L/ha, and their mean is 200 only if the empty third slot
// is left out; counting it as 0 would give about 133. With no usable reading, or a calibration
// that yields no rate, the mean is 0 rather than empty.
TEST(SprayerArithmetic, CollectionRateIsTheMeanOfTheReadingsThatHaveOne)
{
    struct Case {
        const char* label;
        Calibracao cal;
        ColetaPtr coleta;
        double lHa;
    };
    const Case cases[] = {
        // 900 mL and 1100 mL a minute stand for 180 and 220 L/ha; the empty slot counts for nothing.
        {"180, 220 and an empty reading", boom(), coletaDe({ValorColeta(1, 900, 60), ValorColeta(2, 1100, 60), ValorColeta(3)}), 200},
        {"only empty readings", boom(), coletaDe({ValorColeta(1), ValorColeta(2, 500, nullopt)}), 0},
        {"no readings", boom(), coletaDe({}), 0},
        {"band 0", boom(0), coletaDe({ValorColeta(1, 900, 60)}), 0},
        {"spacing 0", boom(30, 0), coletaDe({ValorColeta(1, 900, 60)}), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.coleta->getVazaoAtualLHa(c.cal), c.lHa, 1e-9) << c.label;

    // vazoesBicosLMin keeps slot order and drops the empty middle slot instead of listing 0 for
    // it.
    const ColetaPtr mista = coletaDe({ValorColeta(1, 900, 60), ValorColeta(2), ValorColeta(3, 1100, 60)});
    EXPECT_EQ(mista->vazoesBicosLMin(), (QList<double>{0.9, 1.1}));
}

TEST(SprayerArithmetic, PressureForAFlow)
{
    // With a reference of 200 at 40, the pressure follows the square of the flow ratio: 100 gives
    // 40 × 0.25 = 10, and 300 gives 40 × 2.25 = 90.
    const VazaoPressaoCalculator calculator(200, 40);
    EXPECT_DOUBLE_EQ(calculator.calculatePressaoFromVazao(100), 10);
    EXPECT_DOUBLE_EQ(calculator.calculatePressaoFromVazao(300), 90);
    // NaN is refused with the same message as zero and negatives, even though NaN fails every
    // ordered comparison.
    for (double refused : {0.0, -5.0, std::nan("")})
        EXPECT_EQ(invalidArgument([&] { calculator.calculatePressaoFromVazao(refused); }),
                  u"A vazão deve ser maior que zero."_s)
            << refused;
}

TEST(SprayerArithmetic, StatisticsOfNozzleFlows)
{
    // This is the population variance: the squared deviations 0.04 + 0.04 + 0 are divided by 3,
    // not 2, giving 0.02667. Its root, 0.1633, over the mean 1 is a CV of 16.33 %.
    const EstatisticaResultado tres = Estatistica::calcular({1.0, 1.2, 0.8});
    EXPECT_NEAR(tres.media, 1.0, 1e-12);
    EXPECT_NEAR(tres.variancia, 0.0266666666667, 1e-12);
    EXPECT_NEAR(tres.desvioPadrao, 0.163299, 1e-6);
    EXPECT_NEAR(tres.coeficienteVariacao, 16.33, 0.005);
    // toString prints full double precision with a dot decimal, so the variance shows its rounding
    // error.
    EXPECT_EQ(tres.toString(), u"Média: 1\nVariância: 0.026666666666666655\nDesvio Padrão: 0.16329931618554516\n"
                               "Coeficiente de Variação: 16.33%"_s);

    // A single value has no spread, so every measure is exactly 0.
    const EstatisticaResultado um = Estatistica::calcular({2.5});
    EXPECT_EQ(um.media, 2.5);
    EXPECT_EQ(um.variancia, 0);
    EXPECT_EQ(um.desvioPadrao, 0);
    EXPECT_EQ(um.coeficienteVariacao, 0);

    // A zero mean leaves the CV as 0/0, which is NaN, so callers have to test for it.
    const EstatisticaResultado zeros = Estatistica::calcular({0.0, 0.0});
    EXPECT_EQ(zeros.media, 0);
    EXPECT_TRUE(std::isnan(zeros.coeficienteVariacao));

    EXPECT_EQ(invalidArgument([] { Estatistica::calcular({}); }), u"A lista de valores não pode ser vazia."_s);
}

// recommendedPressure(p, c, d) is p × (d / c)², so 40 × (120/100)² = 57.6 and 40 × (100/200)² =
// 10. A missing or zero input, a negative current rate or a non-finite result gives no value.
TEST(SprayerArithmetic, RecommendedPressureAndConstant)
{
    using SprayerAdjustment::recommendedConstant;
    using SprayerAdjustment::recommendedPressure;
    struct Pressure {
        optional<double> p, c, d, psi;
    };
    const Pressure pressures[] = {
        {40, 100, 120, 57.6},
        {40, 200, 100, 10},
        {40, 0, 120, nullopt}, // no reading gave a rate
        {40, 100, 0, nullopt},
        {40, -100, 120, nullopt},
        {nullopt, 100, 120, nullopt},
        {0, 100, 120, nullopt},
        {40, nullopt, 120, nullopt},
        {40, 100, nullopt, nullopt},
        {40, 1e-300, 1e300, nullopt}, // infinite
    };
    for (const Pressure& t : pressures) {
        const optional<double> got = recommendedPressure(t.p, t.c, t.d);
        ASSERT_EQ(got.has_value(), t.psi.has_value()) << t.p.value_or(-1) << " " << t.c.value_or(-1) << " " << t.d.value_or(-1);
        if (got) {
            EXPECT_NEAR(*got, *t.psi, 1e-9);
        }
    }

    const auto direta = EnumTipoPorporcionalConstante::direta;
    const auto inversa = EnumTipoPorporcionalConstante::inversa;
    struct Constant {
        EnumTipoPorporcionalConstante tipo;
        optional<double> c, k, d, constante;
    };
    // Inverse: k × c / d = 100 × 12 / 10 = 120. Direct: k × d / c = 100 × 10 / 12 ≈ 83.3. A zero
    // rate on either side, or a missing input, gives no value for both kinds.
    const Constant constants[] = {
        {inversa, 12, 100, 10, 120},
        {direta, 12, 100, 10, 1000.0 / 12},
        {inversa, 0, 100, 10, nullopt},
        {direta, 0, 100, 10, nullopt},
        {inversa, 12, 100, 0, nullopt},
        {direta, 12, 100, 0, nullopt},
        {inversa, 12, nullopt, 10, nullopt},
        {direta, nullopt, 100, 10, nullopt},
    };
    for (const Constant& t : constants) {
        const optional<double> got = recommendedConstant(t.tipo, t.c, t.k, t.d);
        ASSERT_EQ(got.has_value(), t.constante.has_value()) << int(t.tipo) << " " << t.c.value_or(-1) << " " << t.d.value_or(-1);
        if (got) {
            EXPECT_NEAR(*got, *t.constante, 1e-9);
        }
    }
}

// deviationPercent is |v − m| / m × 100. mustReplace holds only above 7, so exactly 7.0 is still
// adequate. A missing flow is taken as 0, which is a 100 % deviation, and a zero mean gives no
// deviation.
TEST(SprayerArithmetic, NozzleDeviationAndTheTwoLimits)
{
    using SprayerAdjustment::deviationPercent;
    using SprayerAdjustment::mustReplace;
    struct Case {
        optional<double> vazao;
        double media;
        optional<double> desvio;
        bool substituir;
    };
    const Case cases[] = {
        {1.0, 1.0, 0, false},
        {1.069, 1.0, 6.9, false},
        {0.931, 1.0, 6.9, false},
        {1.07, 1.0, 7.0, false}, // exactly 7 % is adequate
        {0.93, 1.0, 7.0, false},
        {1.071, 1.0, 7.1, true},
        {0.929, 1.0, 7.1, true},
        {nullopt, 1.0, 100, true}, // a reading without a flow counts as 0
        {1.0, 0.0, nullopt, false}, // no mean to compare with
    };
    for (const Case& c : cases) {
        const optional<double> got = deviationPercent(c.vazao, c.media);
        ASSERT_EQ(got.has_value(), c.desvio.has_value()) << c.vazao.value_or(-1);
        if (!got)
            continue;
        EXPECT_NEAR(*got, *c.desvio, 1e-9) << c.vazao.value_or(-1);
        EXPECT_EQ(mustReplace(*got), c.substituir) << c.vazao.value_or(-1);
    }

    EXPECT_FALSE(SprayerAdjustment::coefficientTooHigh(10));
    // Flows 0.9 and 1.1 have mean 1 and population deviation 0.1, a CV of 10. The limit is
    // strictly above 10, and NaN never counts as too high.
    EXPECT_FALSE(SprayerAdjustment::coefficientTooHigh(Estatistica::calcular({0.9, 1.1}).coeficienteVariacao)); // 10 % from flows
    EXPECT_TRUE(SprayerAdjustment::coefficientTooHigh(10.01));
    EXPECT_FALSE(SprayerAdjustment::coefficientTooHigh(std::nan("")));
}

// The current collection is the one with the latest dataAlteracao, whatever the list order. On a
// tie the one later in the list wins, and an empty list gives nullptr.
TEST(SprayerRecords, CurrentCollectionIsTheNewestByLastChangeAndTheLaterOnATie)
{
    const QDateTime t0(QDate(2025, 3, 14), QTime(9, 0));
    const auto coleta = [](QDateTime alteracao) {
        auto c = std::make_shared<Coleta>();
        c->dataAlteracao = alteracao;
        return c;
    };
    Calibracao cal;
    EXPECT_EQ(cal.coletaAtual(), nullptr);

    const ColetaPtr velha = coleta(t0), nova = coleta(t0.addSecs(60)), empate = coleta(t0.addSecs(60));
    cal.coletas = {velha, nova};
    EXPECT_EQ(cal.coletaAtual(), nova);
    cal.coletas = {nova, velha}; // newest first, as the collections page sorts them
    EXPECT_EQ(cal.coletaAtual(), nova);
    cal.coletas = {nova, empate, velha};
    EXPECT_EQ(cal.coletaAtual(), empate);
}

TEST(SprayerRecords, ReadingsAreEqualByNozzleNumberAlone)
{
    // b differs from a in volume, time and id but shares nozzle 3, so the two compare and hash
    // equal, and the set keeps only one of them.
    ValorColeta a(3, 500, 30), b(3, 900, 60), c(4, 500, 30);
    b.id = 7;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
    const QSet<ValorColeta> set{a, b, c};
    EXPECT_EQ(set.size(), 2);
}

TEST(SprayerRecords, NewRecordsAndModeNames)
{
    // A new calibration gets a 36-character UUID unique to each instance, the inverse constant
    // kind, no mode, no collections, and equal creation and change times.
    const Calibracao cal;
    EXPECT_EQ(cal.uuid.size(), 36);
    EXPECT_NE(cal.uuid, Calibracao().uuid);
    EXPECT_EQ(cal.tipoConstante, EnumTipoPorporcionalConstante::inversa);
    EXPECT_FALSE(cal.tipoCalibracao);
    EXPECT_TRUE(cal.coletas.isEmpty());
    EXPECT_TRUE(cal.dataCriacao.isValid());
    EXPECT_EQ(cal.dataAlteracao, cal.dataCriacao);

    struct Mode {
        EnumTipoCalibracao tipo;
        const char *name, *pt, *en;
    };
    const Mode modes[] = {
        {EnumTipoCalibracao::manual, "manual", "Manual", "Manual"},
        {EnumTipoCalibracao::automatico, "automatico", "Automático", "Automatic"},
        {EnumTipoCalibracao::rapido, "rapido", "Rápido", "Quick"},
    };
    // TestLocale switches the app language for its scope, so each mode's label is read once per
    // language.
    TestLocale locale(u"pt"_s);
    for (const Mode& m : modes) {
        EXPECT_EQ(EnumTipoCalibracaoOps::name(m.tipo), QString::fromUtf8(m.name));
        EXPECT_EQ(EnumTipoCalibracaoOps::fromName(QString::fromUtf8(m.name)), m.tipo);
        locale.set(u"pt"_s);
        EXPECT_EQ(EnumTipoCalibracaoOps::label(m.tipo, t()), QString::fromUtf8(m.pt));
        locale.set(u"en"_s);
        EXPECT_EQ(EnumTipoCalibracaoOps::label(m.tipo, t()), QString::fromUtf8(m.en));
    }
    // fromName matches only the stored lowercase key, so a display label or an empty string gives
    // no mode.
    EXPECT_FALSE(EnumTipoCalibracaoOps::fromName(u"Manual"_s));
    EXPECT_FALSE(EnumTipoCalibracaoOps::fromName(QString()));
    EXPECT_EQ(EnumTipoPorporcionalConstanteOps::fromName(u"direta"_s), EnumTipoPorporcionalConstante::direta);
    EXPECT_FALSE(EnumTipoPorporcionalConstanteOps::fromName(u"outra"_s));
}
