/*
 * Tests the EnTipoSolo soil-type enumeration: finding a member from its stored text, giving the
 * stored text back, and choosing a class from a clay percentage at the edges of its ranges.
 */
#include "common/en_tipo_solo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EnTipoSolo, StoredTextResolvesByItsCode)
{
    // The member name runs one above the code at the start of the text (code 8 is t9). An unknown
    // code 9 and an empty text give no member.
    EXPECT_EQ(EnTipoSoloOps::fromTexto(u"8 - Muito argiloso - mais de 70% de argila"_s), EnTipoSolo::t9);
    EXPECT_EQ(EnTipoSoloOps::fromTexto(u"6 - Argiloso - 47% a 60% de argila"_s), EnTipoSolo::t7);
    EXPECT_EQ(EnTipoSoloOps::fromTexto(u"9 - x"_s), std::nullopt);
    EXPECT_EQ(EnTipoSoloOps::fromTexto(QString()), std::nullopt);
    EXPECT_EQ(EnTipoSoloOps::textoArmazenado(EnTipoSolo::t3), u"3 - Textura média - 15% a 25% de argila"_s);
}

TEST(EnTipoSolo, ClassFromClayContent)
{
    // Each pair is a clay percentage and the expected code, or none. Lower bounds are inclusive (7
    // gives 2, 70 gives 8), 100 still gives 8, and values below 0 or above 100 have no class.
    const std::pair<double, std::optional<int>> cases[] = {
        {0, 1}, {6.99, 1}, {7, 2}, {24.9, 3}, {47, 6}, {69.9, 7}, {70, 8}, {100, 8}, {100.5, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [clay, code] : cases) {
        const auto member = EnTipoSoloOps::fromArgila(clay);
        if (code)
            EXPECT_EQ(member ? EnTipoSoloOps::codigo(*member) : -1, *code) << clay;
        else
            EXPECT_FALSE(member.has_value()) << clay;
    }
    // NaN matches no range either.
    EXPECT_FALSE(EnTipoSoloOps::fromArgila(std::nan("")).has_value());
    // t9 spans 70 to 100 percent of clay, so its middle is 85.
    EXPECT_DOUBLE_EQ(EnTipoSoloOps::meioFaixaArgila(EnTipoSolo::t9), 85.0);
}
