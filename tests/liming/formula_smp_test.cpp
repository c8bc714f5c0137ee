/*
 * Checks FormulaSMP::calcular. One table pairs an index, a target and a PRNT with an expected dose
 * in kg/ha or a reason for giving none. The other test walks every row of SMPConst's table at each
 * of its three targets.
 */
#include "liming/formula_smp.h"
#include "liming/smp_const.h"
#include "liming_fixture.h"

#include <limits>

using namespace LimingFixture;

TEST(FormulaSMP, TableRowsInterpolationClampsAndReasons)
{
    // NaN counts as a missing index but as an invalid PRNT.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        std::optional<double> indice, alvo, prnt;
        Esperado esperado;
    };
    // Worked: 5.95 sits halfway between 5.9 (3.7 t/ha) and 6.0 (3.2), giving 3.45 t/ha or 3450 kg.
    // A PRNT of 1e-320 is not rejected as a PRNT, but 370000 / 1e-320 overflows to infinity, hence
    // resultadoInvalido. A PRNT of 250 is rejected while 170 is accepted.
    const Row rows[] = {
        {5.9, 6.0, 80, dose(4625)},          // 3.7 t/ha × 1000 × 100 / 80
        {4.4, 6.5, std::nullopt, dose(29000)}, // no PRNT counts 100
        {7.1, 5.5, 100, dose(0)},
        {7.1, 6.0, 100, dose(0)},
        {7.1, 6.5, 100, dose(0)},
        {7.4, 6.5, 100, dose(0)},            // above the table: the 7.1 row, a real 0
        {4.2, 6.0, 100, dose(21000)},        // "4.4 or less" class
        {3.0, 5.5, 100, dose(15000)},
        {5.95, 6.0, 100, dose(3450)},        // between 3.2 (6.0) and 3.7 (5.9)
        {6.85, 6.5, 50, dose(1300)},         // between 0.5 and 0.8: 0.65 t/ha, PRNT 50
        {6.2, 6.2, 100, semDose(MotivoSemDose::alvoInvalido)},
        {6.2, 7.0, 100, semDose(MotivoSemDose::alvoInvalido)},
        {6.2, std::nullopt, 100, semDose(MotivoSemDose::faltaAlvo)},
        {std::nullopt, 6.0, 100, semDose(MotivoSemDose::faltaIndice)},
        {nan, 6.0, 100, semDose(MotivoSemDose::faltaIndice)},
        {5.9, 6.0, 0, semDose(MotivoSemDose::prntInvalido)},
        {5.9, 6.0, -80, semDose(MotivoSemDose::prntInvalido)},
        {5.9, 6.0, nan, semDose(MotivoSemDose::prntInvalido)},
        {5.9, 6.0, 250, semDose(MotivoSemDose::prntInvalido)}, // an old row no lime can hold
        {5.9, 6.0, 170, dose(3.7 * 1000.0 * 100.0 / 170)},     // burnt lime: 3.7 t/ha at PRNT 170, 2,176 kg/ha
        {5.9, 6.0, 1e-320, semDose(MotivoSemDose::resultadoInvalido)},
    };
    for (const Row& r : rows)
        confere(FormulaSMP::calcular(r.indice, calcario(r.prnt), r.alvo), r.esperado,
                "index " + std::to_string(r.indice.value_or(-1)) + " target " + std::to_string(r.alvo.value_or(-1)));
}

TEST(FormulaSMP, EveryRowOnTheGridTakesItsOwnValue)
{
    ASSERT_EQ(SMPConst::tabela().size(), 28);
    for (const auto& row : SMPConst::tabela())
        for (int c = 0; c < 3; ++c) {
            const auto r = FormulaSMP::calcular(row[0], calcario(100), SMPConst::alvos()[size_t(c)]);
            ASSERT_TRUE(r.temDose());
            // At PRNT 100 a grid point must give exactly its tabled t/ha times 1000, with no
            // interpolation error.
            EXPECT_EQ(*r.dose(), row[size_t(c) + 1] * 1000.0) << row[0];
        }
}
