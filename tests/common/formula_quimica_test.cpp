/*
 * Tests the chemical-formula markup, where inf(x) lowers and sup(x) raises a single character.
 * parse turns text into positioned characters, layout turns it into glyph runs with their own
 * fonts and rectangles, and AppWidget::toFormulaQuimica swaps a label holding markup for a
 * FormulaQuimicaLabel that draws it. The layout tests fix Roboto at given pixel sizes so the
 * expected marked sizes are exact.
 */
#include "common/formula_quimica.h"
#include "common/ui/app_widget.h"
#include "common/ui/formula_quimica_label.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Pos = FormulaQuimica::Pos;
using C = FormulaQuimica::Caractere;

TEST(FormulaQuimica, ParsesSubscriptsAndSuperscriptsOfOneCharacter)
{
    // Each marker with its one character becomes one entry at the bottom or top position, and the
    // characters around it stay centred. "botton" is the enum's own spelling.
    EXPECT_EQ(FormulaQuimica::parse(u"Kinf(2)0"_s),
              (QList<C>{{Pos::center, u'K'}, {Pos::botton, u'2'}, {Pos::center, u'0'}}));
    EXPECT_EQ(FormulaQuimica::parse(u"dmsup(3)"_s),
              (QList<C>{{Pos::center, u'd'}, {Pos::center, u'm'}, {Pos::top, u'3'}}));
    EXPECT_EQ(FormulaQuimica::parse(u"inf(2)"_s), (QList<C>{{Pos::botton, u'2'}}));
    // Not markup: two characters inside, a marker at the very end, a text too short.
    for (const QString& plain : {u"inf(10)"_s, u"Kinf("_s, u"inf(2"_s, u"sup()"_s}) {
        const QList<C> parsed = FormulaQuimica::parse(plain);
        ASSERT_EQ(parsed.size(), plain.size()) << plain.toStdString();
        for (qsizetype i = 0; i < plain.size(); ++i)
            EXPECT_EQ(parsed[i], (C{Pos::center, plain.at(i)}));
    }
}

TEST(FormulaQuimica, SubscriptSitsBelowAndSuperscriptAboveTheLine)
{
    QFont font(u"Roboto"_s);
    font.setPixelSize(20);
    QSizeF rowSize;
    // rowSize receives the size of the whole row. Its height must equal the base font's line
    // height, so the lowered glyph does not make the row taller.
    const auto sub = FormulaQuimica::layout(u"Kinf(2)O"_s, font, &rowSize);
    ASSERT_EQ(sub.size(), 3);
    EXPECT_EQ(sub[0].text, u"K"_s);
    EXPECT_EQ(sub[1].text, u"2"_s);
    EXPECT_EQ(sub[1].font.pixelSize(), 12); // a digit at 0.6 of the size
    // The baseline is the glyph's top plus its own font's ascent, which lets glyphs of different
    // sizes be compared on the line they sit on.
    const auto baseline = [](const FormulaQuimica::Glyph& g) { return g.rect.top() + QFontMetricsF(g.font).ascent(); };
    EXPECT_GT(baseline(sub[1]), baseline(sub[0])); // lowered below the line
    EXPECT_GT(sub[1].rect.center().y(), sub[0].rect.center().y());
    EXPECT_DOUBLE_EQ(rowSize.height(), QFontMetricsF(font).height());

    const auto sup = FormulaQuimica::layout(u"mg/dmsup(3)"_s, font);
    // Plain characters next to each other merge into one run, so only the marked character is a
    // separate glyph.
    ASSERT_EQ(sup.size(), 2); // "mg/dm" stays one run
    EXPECT_EQ(sup[0].text, u"mg/dm"_s);
    EXPECT_LT(sup[1].rect.center().y(), sup[0].rect.center().y());
    EXPECT_LT(baseline(sup[1]), sup[0].rect.center().y()); // raised above the middle

    const auto letter = FormulaQuimica::layout(u"cmolinf(c)"_s, font);
    // Letters scale by 0.7 rather than the digits' 0.6, so 20 pixels give 14.
    EXPECT_EQ(letter.last().font.pixelSize(), 14); // a letter at 0.7 of the size
}

// The exponent of a unit must read as a digit at the sizes pages use.
TEST(FormulaQuimica, MarkedDigitsStayLegibleAtSmallSizes)
{
    // Each case pairs a base size with the expected marked size. 0.6 of the base is used (16 gives
    // 9.6, shown as 10), but the size does not drop below 9: 14 gives 9 instead of 8.4, and 10
    // gives 9 instead of 6.
    struct Case {
        int pixels;
        int marked;
    } const cases[] = {{20, 12}, {16, 10}, {14, 9}, {10, 9}};
    for (const Case& c : cases) {
        QFont font(u"Roboto"_s);
        font.setPixelSize(c.pixels);
        const auto glyphs = FormulaQuimica::layout(u"mg/dmsup(3)"_s, font);
        ASSERT_EQ(glyphs.size(), 2);
        EXPECT_EQ(glyphs[1].font.pixelSize(), c.marked) << c.pixels;
        EXPECT_LT(glyphs[1].rect.center().y(), glyphs[0].rect.center().y()) << c.pixels;
    }
    // A font sized in points must also keep a floor, here at least 6.75 points for an 8-point
    // base.
    QFont points(u"Roboto"_s);
    points.setPointSizeF(8);
    EXPECT_GE(FormulaQuimica::layout(u"mg/dmsup(3)"_s, points).last().font.pointSizeF(), 6.75);
}

TEST(AppWidget, ToFormulaQuimicaKeepsPlainLabelsAndDrawsMarkedOnes)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* plain = new QLabel(u"Cálcio"_s, &page);
    layout->addWidget(plain);
    // A label without markup is returned as it is, not replaced.
    EXPECT_EQ(AppWidget::toFormulaQuimica(plain), plain);

    auto* marked = new QLabel(u"Pinf(2)Oinf(5)"_s, &page);
    QFont font = marked->font();
    font.setPixelSize(18);
    marked->setFont(font);
    marked->setAlignment(Qt::AlignCenter);
    layout->addWidget(marked);
    // The replacement takes over the label's text, font, alignment and parent, as the checks below
    // show.
    QWidget* drawn = AppWidget::toFormulaQuimica(marked);
    ASSERT_NE(drawn, marked);
    auto* formula = qobject_cast<FormulaQuimicaLabel*>(drawn);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->text(), u"Pinf(2)Oinf(5)"_s);
    EXPECT_EQ(formula->font().pixelSize(), 18);
    EXPECT_EQ(formula->alignment(), Qt::AlignCenter);
    EXPECT_EQ(formula->parentWidget(), &page);

    // It paints something, and narrower than the marked-up text would be.
    formula->resize(formula->sizeHint());
    // Any pixel that differs from the corner pixel counts as ink, so the check needs no knowledge
    // of the colours used.
    const QImage image = formula->grab().toImage();
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixelColor(x, y) != image.pixelColor(0, 0);
    EXPECT_TRUE(inked);
    // The drawn formula shows only the characters, so its width must be below the width of the raw
    // text with its markers.
    EXPECT_LT(formula->sizeHint().width(), QFontMetricsF(font).horizontalAdvance(u"Pinf(2)Oinf(5)"_s));

    // The text overload gives a plain QLabel when there is no markup.
    QWidget* fromText = AppWidget::toFormulaQuimica(u"mg/dm"_s, &page);
    EXPECT_NE(qobject_cast<QLabel*>(fromText), nullptr);
}
