/*
 * Checks the liming method enum helpers. The seven methods keep a fixed order, and index, name,
 * fromName and fromIndex round trip. toString puts the enum name before the method name, and every
 * method has a title and a description. fromName accepts only the exact name, and fromIndex only 0
 * to 6.
 */
#include "liming/enum_metodo_calagem.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EnumMetodoCalagem, FixedOrderNamesAndTexts)
{
    const QStringList names{u"EQUILIBRIO_BASES"_s, u"SATURACAO_BASES"_s, u"SMP"_s, u"USA_BUFFER_PH"_s,
                            u"ALUMINIO_TROCAVEL"_s, u"NEUTRALIZACAO_ALUMINIO"_s, u"ACRE_CA_MG"_s};
    ASSERT_EQ(EnumMetodoCalagemOps::values().size(), size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const auto m = EnumMetodoCalagemOps::fromIndex(i);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(EnumMetodoCalagemOps::index(*m), i);
        EXPECT_EQ(EnumMetodoCalagemOps::name(*m), names[i]);
        EXPECT_EQ(EnumMetodoCalagemOps::fromName(names[i]), m);
        EXPECT_EQ(EnumMetodoCalagemOps::toString(*m), u"EnumMetodoCalagem."_s + names[i]);
        EXPECT_FALSE(EnumMetodoCalagemOps::titulo(*m).isEmpty());
        EXPECT_FALSE(EnumMetodoCalagemOps::descricao(*m).isEmpty());
    }
    EXPECT_EQ(EnumMetodoCalagemOps::titulo(EnumMetodoCalagem::SMP), u"Índice SMP (Shoemaker, McLean e Pratt)"_s);
    EXPECT_EQ(EnumMetodoCalagemOps::titulo(EnumMetodoCalagem::NEUTRALIZACAO_ALUMINIO),
              u"Neutralização do Al – Elevação Ca e Mg"_s);
}

TEST(EnumMetodoCalagem, OnlyAnExactNameResolves)
{
    // Lower case, a leading space, the toString form, null, empty and unknown text all fail, so
    // fromName neither normalises its input nor reverses toString.
    for (const QString& text : {u"smp"_s, u" SMP"_s, u"EnumMetodoCalagem.SMP"_s, QString(), u""_s, u"OUTRO"_s})
        EXPECT_FALSE(EnumMetodoCalagemOps::fromName(text).has_value()) << text.toStdString();
    // 7 is one past the last index.
    EXPECT_FALSE(EnumMetodoCalagemOps::fromIndex(7).has_value());
    EXPECT_FALSE(EnumMetodoCalagemOps::fromIndex(-1).has_value());
}
