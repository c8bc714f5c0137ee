/*
 * Checks how the seed and fertilizer formulas choose a motora/movida pair. calculaRelacao is given
 * the lists m and n, the current pair a over b, a current value c and a desired value d. It
 * returns the chosen pair with its value and ratio, plus one row per candidate pair. A table of
 * traced cases runs both formulas and requires the same chosen pair and the same rows, in the same
 * order, from each. Further tests pin the ideal ratio, unique sorted rows, equality by pair alone,
 * empty lists and the tolerance check.
 */
#include "calibration/formula_relacao_plantadeira_adubos.h"
#include "calibration/formula_relacao_plantadeira_sementes.h"
#include "calibration/relacao_plantadeira_calculo.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One expected row: a pair and the value the formula gives for it.
struct Option {
    int motora, movida;
    double valor; // NaN: not a number expected
};

// One traced scenario: its name, the six calculaRelacao arguments in call order, then the expected
// pair, value, ratio and rows.
struct Case {
    const char* name;
    QList<int> m, n;
    int a, b;
    double c, d;
    int motora, movida;
    double calculado;       // NaN: not a number expected
    double relacaoCalculada; // NaN: not a number expected
    QList<Option> itens;    // empty: not checked
};

// A NaN expectation demands a NaN result. Otherwise 0.005 of slack lets the table hold rounded
// figures such as 13.33 for 13.333… and 0.6667 for 2/3.
void expectNumber(double got, double expected, const std::string& where)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(got)) << where << ": " << got;
    else
        EXPECT_NEAR(got, expected, 0.005) << where;
}

const double NaN = std::nan("");

} // namespace

TEST(FormulaRelacaoPlantadeira, WorkedCasesAsATable)
{
    // First case traced: a/b = 20/40 = 0.5, the ideal ratio is 0.5 × 12 / 10 = 0.6, and each row's
    // value is 10 × its ratio / 0.5. Of the ratios 0.375, 0.5, 0.5 and 0.6667, the last is nearest
    // 0.6 (0.0667 against 0.1), so the answer is 20/30 with 13.33. In the tie case, 0.5 and 0.75
    // are both 0.125 from 0.5 × 10 / 8 = 0.625. In the last case the ideal ratio is 0.5 × 1500 / 1
    // = 750, and the expected value is 1000 × 1500 / 750 = 2000.
    const Case cases[] = {
        {"worked example: 20/30 nearest", {20, 15}, {40, 30}, 20, 40, 10, 12, 20, 30, 13.33, 0.6667,
         {{15, 40, 7.5}, {20, 40, 10}, {15, 30, 10}, {20, 30, 13.33}}},
        {"a tie goes to the lower ratio", {15, 10}, {20}, 10, 20, 8, 10, 10, 20, 8, 0.5, {{10, 20, 8}, {15, 20, 12}}},
        {"desired = current: the last pair of ratio 0.5", {20, 15}, {40, 30}, 20, 40, 10, 10, 15, 30, 10, 0.5, {}},
        {"e above every ratio: the largest", {20, 15}, {40, 30}, 20, 40, 10, 20, 20, 30, 13.33, 0.6667, {}},
        {"e below every ratio: the smallest", {20, 15}, {40, 30}, 20, 40, 10, 5, 15, 40, 7.5, 0.375, {}},
        {"desired 0: smallest ratio, values not a number", {20, 15}, {40, 30}, 20, 40, 10, 0, 15, 40, NaN, 0.375,
         {{15, 40, NaN}, {20, 40, NaN}, {15, 30, NaN}, {20, 30, NaN}}},
        {"current 0: the sentinel, no pair", {20, 15}, {40, 30}, 20, 40, 0, 12, 0, 0, 0, NaN,
         {{15, 40, 0}, {20, 40, 0}, {15, 30, 0}, {20, 30, 0}}},
        {"e far above every ratio: the sentinel 1000", {20}, {40}, 20, 40, 1, 1500, 0, 0, 1000 * 1500 / 750.0, NaN,
         {{20, 40, 1500 * 0.5 / 750}}},
    };
    for (const Case& k : cases) {
        const RegulagemSemente s = FormulaRelacaoPlantadeiraSementes::calculaRelacao(k.m, k.n, k.a, k.b, k.c, k.d);
        EXPECT_EQ(s.motora, k.motora) << k.name;
        EXPECT_EQ(s.movida, k.movida) << k.name;
        expectNumber(s.calculado, k.calculado, k.name);
        expectNumber(s.relacaoCalculada, k.relacaoCalculada, k.name);
        // In every case the current ratio is a/b, and c and d come back unchanged as atual and
        // desejado.
        EXPECT_DOUBLE_EQ(s.relacaoAtual, double(k.a) / k.b) << k.name;
        EXPECT_EQ(s.atual, k.c) << k.name;
        EXPECT_EQ(s.desejado, k.d) << k.name;
        if (!k.itens.isEmpty()) {
            ASSERT_EQ(s.itens.size(), k.itens.size()) << k.name;
            for (qsizetype i = 0; i < s.itens.size(); ++i) {
                EXPECT_EQ(s.itens[i].motora, k.itens[i].motora) << k.name << " row " << i;
                EXPECT_EQ(s.itens[i].movida, k.itens[i].movida) << k.name << " row " << i;
                expectNumber(s.itens[i].valor, k.itens[i].valor, std::string(k.name) + " row " + std::to_string(i));
            }
        }
        // The fertilizer formula answers the same numbers in its own record.
        const RegulagemAdubo a = FormulaRelacaoPlantadeiraAdubos::calculaRelacao(k.m, k.n, k.a, k.b, k.c, k.d);
        EXPECT_EQ(a.motora, s.motora) << k.name;
        EXPECT_EQ(a.movida, s.movida) << k.name;
        // For the fertilizer record only the pair of each row is compared, not its value.
        ASSERT_EQ(a.itens.size(), s.itens.size()) << k.name;
        for (qsizetype i = 0; i < s.itens.size(); ++i)
            EXPECT_TRUE(a.itens[i].motora == s.itens[i].motora && a.itens[i].movida == s.itens[i].movida) << k.name;
    }
}

TEST(FormulaRelacaoPlantadeira, WorkedExampleIdealRatio)
{
    const RegulagemSemente s = FormulaRelacaoPlantadeiraSementes::calculaRelacao({20, 15}, {40, 30}, 20, 40, 10, 12);
    EXPECT_DOUBLE_EQ(s.relacaoAtual, 0.5);
    EXPECT_DOUBLE_EQ(s.relacaoIdeal, 0.6);
    EXPECT_NEAR(s.calculado, 13.333333, 1e-5);
}

TEST(FormulaRelacaoPlantadeira, EachPairOnceAndNoPairsAtAll)
{
    // Ratios repeat (20/40 = 15/30 = 10/20) and the ideal ratio equals them.
    const RegulagemSemente s =
        FormulaRelacaoPlantadeiraSementes::calculaRelacao({20, 15, 10, 20}, {40, 30, 20}, 20, 40, 10, 10);
    // QSet collapses rows that compare equal, which is by pair alone, so equal sizes mean no pair
    // is listed twice. The repeated 20 in the first list still gives only 3 × 3 = 9 rows.
    const QSet<RegulagemItem> distinct(s.itens.cbegin(), s.itens.cend());
    EXPECT_EQ(distinct.size(), s.itens.size());
    EXPECT_EQ(s.itens.size(), 9);
    // Rows come in non-decreasing ratio order.
    for (qsizetype i = 1; i < s.itens.size(); ++i)
        EXPECT_LE(double(s.itens[i - 1].motora) / s.itens[i - 1].movida, double(s.itens[i].motora) / s.itens[i].movida);
    EXPECT_EQ(s.motora, 20); // the last pair of ratio 0.5 in list order: the second 20 over 40
    EXPECT_EQ(s.movida, 40);

    // Rows compare by pair only.
    EXPECT_EQ((RegulagemItem{20, 30, 1}), (RegulagemItem{20, 30, 2}));
    // Hashes agree with that equality, as QSet needs.
    EXPECT_EQ(qHash(RegulagemItem{20, 30, 1}), qHash(RegulagemItem{20, 30, 2}));
    EXPECT_EQ((RegulagemItemAdubo{30, 20, 1}), (RegulagemItemAdubo{30, 20, 5}));

    // Empty lists (a caller's fault) answer no pair instead of failing.
    const RegulagemSemente none = FormulaRelacaoPlantadeiraSementes::calculaRelacao({}, {}, 20, 40, 10, 12);
    EXPECT_EQ(none.motora, 0);
    EXPECT_TRUE(none.itens.isEmpty());
}

TEST(FormulaRelacaoPlantadeira, ToleranceIsStrictBothWays)
{
    struct Case {
        double calculado, desejado;
        bool fora;
    };
    // Values exactly 10 % off either way (13.2 for 12, 9 and 11 for 10) stay inside. 13.3333 and 8
    // fall outside, and a NaN value does not count as outside.
    const Case cases[] = {
        {13.3333, 12, true}, {13.2, 12, false}, {8, 10, true}, {9, 10, false},
        {10.5, 10, false},   {11, 10, false},   {NaN, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelacaoPlantadeiraCalculo::foraDaTolerancia(c.calculado, c.desejado), c.fora)
            << c.calculado << " for " << c.desejado;
}
