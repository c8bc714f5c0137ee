/*
 * Checks four calibration helpers. SprayerSteps::of lists the ordered steps of a Calibracao, each
 * with a kind, enabled and done flags and an optional value line, and SprayerSteps::accepts
 * decides which numbers count as set. SpeedCascade keeps the distance, time and speed of a
 * Velocidade consistent when one of them is typed. KeypadText holds the text typed on a numeric
 * keypad and the number it yields. Tests that compare formatted text first create a TestLocale, so
 * expected strings use decimal commas and point thousands separators.
 */
#include "calibration/keypad_text.h"
#include "calibration/speed_cascade.h"
#include "calibration/sprayer_steps.h"
#include "common/double_format.h"
#include "l10n/localizations.h"

#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using SprayerSteps::Kind;

namespace {

// The expected kind and flags of one step, compared index by index against the list from
// SprayerSteps::of.
struct Flags {
    Kind kind;
    bool enabled;
    bool done;
};

// The sizes are asserted first, which stops the helper before the loop could index past either
// list.
void expectFlags(const QList<SprayerSteps::Step>& steps, const QList<Flags>& expected)
{
    ASSERT_EQ(steps.size(), expected.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].kind, expected[i].kind);
        EXPECT_EQ(steps[i].enabled, expected[i].enabled);
        EXPECT_EQ(steps[i].done, expected[i].done);
    }
}

// Uses the same two-decimal formatting the value lines are expected to show, under whatever locale
// TestLocale set.
QString fmt(double v)
{
    return DoubleFormat::toFormatWithFixedTwoDecimals(v);
}

} // namespace

TEST(SprayerSteps, NewCalibrationsShowOnlyTheSpeedStepEnabled)
{
    TestLocale pt;
    Calibracao manual;
    manual.tipoCalibracao = EnumTipoCalibracao::manual;
    // A manual calibration has seven steps; with nothing filled in, only the speed step is enabled
    // and none is done.
    expectFlags(SprayerSteps::of(manual, t()), {{Kind::velocidade, true, false},
                                                {Kind::faixaAplicacao, false, false},
                                                {Kind::espacamento, false, false},
                                                {Kind::vazaoDesejada, false, false},
                                                {Kind::pressaoAtual, false, false},
                                                {Kind::coletas, false, false},
                                                {Kind::resultado, false, false}});
    Calibracao automatico;
    automatico.tipoCalibracao = EnumTipoCalibracao::automatico;
    const auto steps = SprayerSteps::of(automatico, t());
    // An automatic calibration adds a constante step at index 5, which moves the collections to 6
    // and the result to 7.
    ASSERT_EQ(steps.size(), 8);
    EXPECT_EQ(steps[5].kind, Kind::constante);
    EXPECT_EQ(steps[6].kind, Kind::coletas);
    // While nothing is set, no step except resultado may carry a value line.
    for (const auto& s : steps)
        EXPECT_FALSE(s.valueLine && s.kind != Kind::resultado);
}

TEST(SprayerSteps, EachValueEnablesTheNextStep)
{
    TestLocale pt;
    // One calibration is shared by every case, and each arrange adds to it. The cases therefore
    // run in order, and each one sees the values set by the cases before it.
    Calibracao c;
    c.tipoCalibracao = EnumTipoCalibracao::automatico;
    struct Case {
        const char* label;
        std::function<void()> arrange;
        Kind kind;
        bool enabled;
        bool done;
        std::optional<QString> line;
    };
    // Under the pt locale, 7.2 km/h shows as 7,20 km/h and 1234.5 L/ha as 1.234,50 L/ha. A band of
    // 0 leaves spacing disabled. A constant alone enables the collections without a pressure. The
    // result step stays disabled while there is no collection, but still carries its description
    // as its value line.
    const Case cases[] = {
        {"a speed record without speed enables the band", [&] { c.velocidade = std::make_shared<Velocidade>(); },
         Kind::faixaAplicacao, true, false, std::nullopt},
        {"no speed: not done, no line", [] {}, Kind::velocidade, true, false, std::nullopt},
        {"7.2 km/h", [&] { c.velocidade->velocidade = 7.2; }, Kind::velocidade, true, true, u"7,20 km/h"_s},
        {"a band of 0 is not set", [&] { c.faixaAplicacao = 0; }, Kind::espacamento, false, false, std::nullopt},
        {"band 18 m", [&] { c.faixaAplicacao = 18; }, Kind::faixaAplicacao, true, true, u"18,00 m"_s},
        {"band enables spacing", [] {}, Kind::espacamento, true, false, std::nullopt},
        {"spacing", [&] { c.espacamento = 50; }, Kind::espacamento, true, true, u"50,00 cm"_s},
        {"desired rate", [&] { c.vazaoDesejada = 1234.5; }, Kind::vazaoDesejada, true, true, u"1.234,50 L/ha"_s},
        {"the rate enables the pressure", [] {}, Kind::pressaoAtual, true, false, std::nullopt},
        {"the rate enables the constant", [] {}, Kind::constante, true, false, std::nullopt},
        {"no pressure, no constant: no collections", [] {}, Kind::coletas, false, false, std::nullopt},
        {"a constant without a pressure enables the collections", [&] { c.constante = 2.5; }, Kind::coletas, true,
         false, std::nullopt},
        {"the constant has no unit", [] {}, Kind::constante, true, true, u"2,50"_s},
        {"no collection: no result", [] {}, Kind::resultado, false, false, t().calibracaoPassoResultadoDescricao()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        k.arrange();
        const auto steps = SprayerSteps::of(c, t());
        // Steps are found by kind rather than index, so the same check works for steps at any
        // position.
        const auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.kind == k.kind; });
        ASSERT_NE(it, steps.end());
        EXPECT_EQ(it->enabled, k.enabled);
        EXPECT_EQ(it->done, k.done);
        // The value line is compared as an optional, so nullopt and an empty string count as
        // different.
        EXPECT_EQ(it->valueLine, k.line);
    }
}

TEST(SprayerSteps, CollectionsCardShowsTheCurrentCollectionsRate)
{
    TestLocale pt;
    Calibracao c;
    c.tipoCalibracao = EnumTipoCalibracao::manual;
    c.velocidade = std::make_shared<Velocidade>();
    c.velocidade->velocidade = 6;
    c.faixaAplicacao = 18;
    c.espacamento = 50;
    c.pressaoAtual = 40;
    // The older collection has 500 mL in 60 s; the newer one, with the later dataAlteracao, has
    // 1000 mL in 60 s.
    auto antiga = std::make_shared<Coleta>();
    antiga->dataAlteracao = QDateTime(QDate(2025, 1, 1), QTime(8, 0));
    antiga->valores.append(std::make_shared<ValorColeta>(1, 500, 60));
    auto nova = std::make_shared<Coleta>();
    nova->dataAlteracao = QDateTime(QDate(2025, 1, 2), QTime(8, 0));
    nova->valores.append(std::make_shared<ValorColeta>(1, 1000, 60));
    c.coletas = {nova, antiga}; // the newest first, or not: the newest counts
    const auto steps = SprayerSteps::of(c, t());
    // A manual calibration has no constant step, so index 5 is the collections step and 6 is the
    // result.
    const auto& coletas = steps[5];
    ASSERT_EQ(coletas.kind, Kind::coletas);
    EXPECT_TRUE(coletas.done);
    // The card shows the newer collection's rate from Coleta::getVazaoAtualLHa, with two decimals
    // and the L/ha unit.
    EXPECT_EQ(coletas.valueLine, fmt(nova->getVazaoAtualLHa(c)) + u" L/ha"_s);
    // Collections with readings enable the result step, though it is not yet done.
    EXPECT_TRUE(steps[6].enabled);
    EXPECT_FALSE(steps[6].done);
}

TEST(SprayerSteps, OnlyValuesAboveZeroAreKept)
{
    // Only finite values above zero count: empty, zero, negative, NaN and infinity are refused,
    // while 0.01 is kept.
    const struct {
        std::optional<double> value;
        bool kept;
    } cases[] = {{std::nullopt, false}, {0.0, false}, {-1.0, false}, {0.01, true}, {30.0, true},
                 {std::numeric_limits<double>::quiet_NaN(), false}, {std::numeric_limits<double>::infinity(), false}};
    // -999 only labels an empty value in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(SprayerSteps::accepts(c.value), c.kept) << (c.value ? *c.value : -999);
}

TEST(SpeedCascade, DistanceIsTheAnchor)
{
    using F = SpeedCascade::Field;
    // Distance in metres, time in seconds and speed in km/h are tied by speed = distance / time ×
    // 3.6. Typing one field recomputes another, and the returned Field names which one, or nullopt
    // when none could be recomputed. In these cases distance is only recomputed after it was set
    // to 0.
    struct Case {
        const char* label;
        std::function<std::optional<F>(Velocidade&)> steps;
        std::optional<F> recomputed;
        double distancia;
        std::optional<double> tempo;
        std::optional<double> velocidade;
    };
    // Worked values: 50 / 18 × 3.6 = 10 km/h; 100 / (8 / 3.6) = 45 s; 5 / 3.6 × 36 = 50 m; 50 /
    // (12 / 3.6) = 15 s; 100 / 18 × 3.6 = 20 km/h; 100 / (9 / 3.6) = 40 s. A time of 0 is stored
    // but leaves the speed at 10, and emptying every field stores zeros, including the speed,
    // rather than nullopt.
    const Case cases[] = {
        {"50 m then 18 s gives 10 km/h",
         [](Velocidade& v) {
             SpeedCascade::setDistancia(v, 50);
             return SpeedCascade::setTempo(v, 18);
         },
         F::velocidade, 50, 18, 10},
        {"100 m then 8 km/h gives 45 s",
         [](Velocidade& v) {
             SpeedCascade::setDistancia(v, 100);
             return SpeedCascade::setVelocidade(v, 8);
         },
         F::tempo, 100, 45, 8},
        {"distance emptied, 36 s, then 5 km/h gives 50 m",
         [](Velocidade& v) {
             SpeedCascade::setDistancia(v, 0);
             SpeedCascade::setTempo(v, 36);
             return SpeedCascade::setVelocidade(v, 5);
         },
         F::distancia, 50, 36, 5},
        {"a time of 0 recomputes nothing",
         [](Velocidade& v) {
             SpeedCascade::setTempo(v, 18);
             return SpeedCascade::setTempo(v, 0);
         },
         std::nullopt, 50, 0, 10},
        {"a speed typed with distance and time set changes only the time",
         [](Velocidade& v) {
             SpeedCascade::setTempo(v, 18);
             return SpeedCascade::setVelocidade(v, 12);
         },
         F::tempo, 50, 15, 12},
        {"a distance typed with a time recomputes the speed",
         [](Velocidade& v) {
             SpeedCascade::setTempo(v, 18);
             return SpeedCascade::setDistancia(v, 100);
         },
         F::velocidade, 100, 18, 20},
        {"a distance typed with only a speed recomputes the time",
         [](Velocidade& v) {
             v.velocidade = 9;
             return SpeedCascade::setDistancia(v, 100);
         },
         F::tempo, 100, 40, 9},
        {"all emptied: zeros, nothing recomputed",
         [](Velocidade& v) {
             SpeedCascade::setDistancia(v, 0);
             SpeedCascade::setTempo(v, 0);
             return SpeedCascade::setVelocidade(v, 0);
         },
         std::nullopt, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Velocidade v; // a new record: 50 m, no time, no speed
        // The returned field is checked first, then each value; time and speed must also match in
        // whether they are present at all.
        EXPECT_EQ(c.steps(v), c.recomputed);
        EXPECT_NEAR(v.distancia, c.distancia, 1e-9);
        ASSERT_EQ(v.tempo.has_value(), c.tempo.has_value());
        if (c.tempo)
            EXPECT_NEAR(*v.tempo, *c.tempo, 1e-9);
        ASSERT_EQ(v.velocidade.has_value(), c.velocidade.has_value());
        if (c.velocidade)
            EXPECT_NEAR(*v.velocidade, *c.velocidade, 1e-9);
    }
}

TEST(SpeedCascade, AbsurdInputsNeverStoreInfinity)
{
    Velocidade v;
    // 1e308 m over 1e-308 s would overflow a double, so the speed must be either unset or finite.
    SpeedCascade::setDistancia(v, 1e308);
    SpeedCascade::setTempo(v, 1e-308);
    ASSERT_TRUE(!v.velocidade || std::isfinite(*v.velocidade));
    Velocidade w;
    // Recomputing distance from 1e308 km/h and 1e308 s would overflow, yet the stored distance
    // must stay finite.
    SpeedCascade::setVelocidade(w, 1e308);
    SpeedCascade::setDistancia(w, 0);
    SpeedCascade::setTempo(w, 1e308);
    EXPECT_TRUE(std::isfinite(w.distancia));
}

TEST(KeypadText, PrefillTypingAndResult)
{
    struct Case {
        const char* label;
        std::optional<double> prefill;
        QStringList keys; // "<" backspace, "C" clean
        QString shown;
        std::optional<double> result;
    };
    // A prefill is shown without trailing zeros and with a decimal comma, while infinity or NaN
    // shows nothing. When typing, only one comma is kept and a later point is ignored. A trailing
    // comma still gives the whole number, and leading zeros stay in the text. The letter, the
    // minus sign and the two-character key "12" are all refused.
    const Case cases[] = {
        {"nothing confirmed at once", std::nullopt, {}, u""_s, std::nullopt},
        {"50.0 shows 50", 50.0, {}, u"50"_s, 50},
        {"10.5 shows 10,5", 10.5, {}, u"10,5"_s, 10.5},
        {"3.05 shows 3,05", 3.05, {}, u"3,05"_s, 3.05},
        {"infinity shows nothing", std::numeric_limits<double>::infinity(), {}, u""_s, std::nullopt},
        {"not a number shows nothing", std::numeric_limits<double>::quiet_NaN(), {}, u""_s, std::nullopt},
        {"a second comma is ignored", std::nullopt, {u"1"_s, u","_s, u","_s, u"5"_s}, u"1,5"_s, 1.5},
        {"a point after a comma is ignored", std::nullopt, {u"1"_s, u","_s, u"."_s, u"5"_s}, u"1,5"_s, 1.5},
        {"5, gives 5", std::nullopt, {u"5"_s, u","_s}, u"5,"_s, 5},
        {"a lone comma gives nothing", std::nullopt, {u","_s}, u","_s, std::nullopt},
        {"leading zeros stay", std::nullopt, {u"0"_s, u"0"_s, u"7"_s}, u"007"_s, 7},
        {"backspace on empty changes nothing", std::nullopt, {u"<"_s}, u""_s, std::nullopt},
        {"backspace removes the last", 12.0, {u"<"_s}, u"1"_s, 1},
        {"clean then nothing", 12.0, {u"C"_s}, u""_s, std::nullopt},
        {"other keys are refused", std::nullopt, {u"a"_s, u"-"_s, u"12"_s, u"4"_s}, u"4"_s, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh keypad built from its own prefill.
        KeypadText text(c.prefill);
        for (const QString& key : c.keys) {
            // Every key other than the two control markers goes through onTextInput, where the
            // character filtering under test happens.
            if (key == u"<"_s)
                text.onBackspace();
            else if (key == u"C"_s)
                text.onClean();
            else
                text.onTextInput(key);
        }
        EXPECT_EQ(text.text(), c.shown);
        EXPECT_EQ(text.value(), c.result);
    }
    // However many digits: a text too large for a number gives nothing, never infinity.
    KeypadText huge;
    // 400 nines far exceed the largest double, about 1.8 × 10^308, which has 309 digits before the
    // point.
    for (int i = 0; i < 400; ++i)
        huge.onTextInput(u"9"_s);
    EXPECT_FALSE(huge.value().has_value());
}
