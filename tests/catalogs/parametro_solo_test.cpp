/*
 * Tests that ParametroSolo picks a soil class from a clay content, and that each class built from
 * parametrosSolos carries all of its bands. The two helpers turn an optional band, or a nutrient
 * ratio found by name, into a pair of doubles, with NaN for anything absent. With that, the
 * expected tables can list missing bounds as plain values. The first test runs a table of clay
 * values through getParametro. The second builds each class with fromMap, checks its structure and
 * order, and then spot-checks figures for clay 50, clay 20 and no clay.
 */
#include "catalogs/parametro_solo.h"
#include "catalogs/parametros_solos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A missing Teor gives (NaN, NaN), and a missing de or ate alone gives NaN on that side only, so a
// half-open band still differs from an absent one.
std::pair<double, double> band(const std::optional<Teor>& t)
{
    return t ? std::pair(t->de.value_or(NAN), t->ate.value_or(NAN)) : std::pair(double(NAN), double(NAN));
}

// The ratio is looked up by its exact name through relacao, and an unknown name gives (NaN, NaN).
// p.parametros is dereferenced unchecked, so callers assert it first.
std::pair<double, double> ratio(const ParametroSolo& p, const QString& name)
{
    const auto r = p.parametros->relacao(name);
    return r ? std::pair(r->de.value_or(NAN), r->ate.value_or(NAN)) : std::pair(double(NAN), double(NAN));
}

} // namespace

// The boundaries are inclusive at the top: 15 still falls in 0–15, 15.01 moves to 15–35, 35 stays
// in 15–35 and 35.5 goes to 35–100. No clay, -1, 100.5 and NaN all fall back to the general class,
// which has no clay band but has its own Ca/K 8–16 and V% 50–75.
TEST(ParametroSolo, TheClassForAClayContent)
{
    using P = std::pair<double, double>;
    struct Case {
        std::optional<double> clay;
        P argila, caK, ctc, v;
    };
    // NaN is used twice: as the expected value of an absent bound and as a clay input that must
    // still reach the general class.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {std::nullopt, P(nan, nan), P(8, 16), P(5, 25), P(50, 75)},
        {0, P(0, 15), P(10, 15), P(1, 5), P(50, 70)},
        {15, P(0, 15), P(10, 15), P(1, 5), P(50, 70)},
        {15.01, P(15, 35), P(10, 15), P(5, 15), P(60, 75)},
        {35, P(15, 35), P(10, 15), P(5, 15), P(60, 75)},
        {35.5, P(35, 100), P(8, 12), P(15, 100), P(70, 80)},
        {100, P(35, 100), P(8, 12), P(15, 100), P(70, 80)},
        // Outside every clay range: the general class, never a class without bands.
        {-1, P(nan, nan), P(8, 16), P(5, 25), P(50, 75)},
        {100.5, P(nan, nan), P(8, 16), P(5, 25), P(50, 75)},
        {nan, P(nan, nan), P(8, 16), P(5, 25), P(50, 75)},
    };
    // NaN never equals itself, so two NaNs on the same side count as a match here; plain == would
    // fail every case with an absent bound.
    const auto same = [](P a, P b) {
        return (a.first == b.first || (std::isnan(a.first) && std::isnan(b.first))) &&
               (a.second == b.second || (std::isnan(a.second) && std::isnan(b.second)));
    };
    for (const Case& c : cases) {
        const ParametroSolo p = ParametroSolo().getParametro(c.clay);
        const std::string where = c.clay ? std::to_string(*c.clay) : "none";
        // This assertion ends the test, so the ->ctcTotal dereferences below are never reached
        // with a null parametros.
        ASSERT_TRUE(p.parametros) << where;
        EXPECT_TRUE(same(band(p.teorArgila), c.argila)) << where;
        EXPECT_TRUE(same(ratio(p, u"Ca/K"_s), c.caK)) << where;
        EXPECT_TRUE(same(band(p.parametros->ctcTotal->ctc), c.ctc)) << where;
        EXPECT_TRUE(same(band(p.parametros->ctcTotal->vPercentual), c.v)) << where;
    }
}

TEST(ParametroSolo, EveryClassHoldsItsBands)
{
    const auto classes = parametrosSolos();
    ASSERT_EQ(classes.size(), 4);
    QStringList tipos;
    for (const QVariant& entry : classes) {
        tipos << entry.toMap().value(u"tipo"_s).toString();
        // fromMap builds the class straight from its map, without the clay lookup that
        // getParametro does.
        const ParametroSolo p = ParametroSolo::fromMap(entry.toMap());
        ASSERT_TRUE(p.parametros);
        EXPECT_EQ(p.parametros->relacoesNutrientes.size(), 5);
        ASSERT_TRUE(p.parametros->ctcTotal && p.parametros->ctcTotal->ctc && p.parametros->ctcTotal->vPercentual);
        const auto& s = p.parametros->participacaoCtc;
        ASSERT_TRUE(s && s->ca && s->mg && s->k && s->hAl && s->na);
        EXPECT_EQ(s->na->ate, 1.0);
        // Ratio names are matched as stored, with the square-root sign, and the spelled-out form
        // is not found.
        EXPECT_TRUE(p.parametros->relacao(u"K/\u221A(Ca+Mg)"_s)) << "found by the square-root sign";
        EXPECT_FALSE(p.parametros->relacao(u"K/raiz(Ca+Mg)"_s));
        // Only the class whose tipo is "geral" lacks a clay band; each of the other three has one.
        EXPECT_EQ(p.teorArgila.has_value(), tipos.last() != u"geral"_s);
    }
    EXPECT_EQ(tipos, (QStringList{u"arenoso"_s, u"medio"_s, u"argiloso"_s, u"geral"_s}));

    const ParametroSolo argiloso = ParametroSolo().getParametro(50);
    const QStringList names{u"Ca/Mg"_s, u"Ca/K"_s, u"Mg/K"_s, u"(Ca+Mg)/K"_s, u"K/\u221A(Ca+Mg)"_s};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(argiloso.parametros->relacoesNutrientes[i].parametro, names[i]);
    EXPECT_EQ(ratio(argiloso, u"Mg/K"_s), std::pair(1.5, 3.0));
    EXPECT_EQ(ratio(argiloso, u"K/\u221A(Ca+Mg)"_s), std::pair(1.5, 2.5));
    EXPECT_EQ(band(argiloso.parametros->participacaoCtc->hAl), std::pair(0.0, 10.0));
    const ParametroSolo medio = ParametroSolo().getParametro(20);
    EXPECT_EQ(ratio(medio, u"(Ca+Mg)/K"_s), std::pair(15.0, 25.0));
    EXPECT_EQ(band(medio.parametros->participacaoCtc->mg), std::pair(15.0, 20.0));
    // No clay gives the general class, whose H+Al band of 0–30 is wider than the 0–10 of argiloso.
    const ParametroSolo geral = ParametroSolo().getParametro(std::nullopt);
    EXPECT_EQ(band(geral.parametros->participacaoCtc->hAl), std::pair(0.0, 30.0));
    EXPECT_EQ(band(geral.parametros->participacaoCtc->ca), std::pair(50.0, 70.0));
}
