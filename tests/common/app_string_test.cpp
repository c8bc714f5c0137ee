/*
 * Tests the text and list helpers. For AppString these are markup cleaning, accent removal, search
 * keys, number parsing by locale and the integer check. The file also covers the font scaling of
 * ContextExtension, the chunking of AppList and the last-items helper of ListaExtension.
 */
#include "common/app_list.h"
#include "common/app_string.h"
#include "common/context_extension.h"
#include "common/lista_extension.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The inf(…) and sup(…) markup collapses to its content, and every ")" is dropped even when it is
// not markup, so "Ca (total)" keeps its "(" but loses its ")".
TEST(AppString, CleanQuimicaRemovesTheMarkupAndEveryClosingParenthesis)
{
    EXPECT_EQ(AppString::cleanQuimica(u"Pinf(2)Oinf(5)"_s), u"P2O5"_s);
    EXPECT_EQ(AppString::cleanQuimica(u"cmolinf(c)/dmsup(3)"_s), u"cmolc/dm3"_s);
    EXPECT_EQ(AppString::cleanQuimica(u"Ca (total)"_s), u"Ca (total"_s);
    EXPECT_EQ(AppString::cleanQuimica(u"Casup(2)sup(+)"_s), u"Ca2+"_s);
}

// Each accented capital it replaces comes out lower case (À gives a), unaccented capitals keep
// their case, and letters outside its sets (Ñ, Ý, ÿ) pass through.
TEST(AppString, ToRemoveAccentsReplacesOnlyTheListedLetters)
{
    EXPECT_EQ(AppString::toRemoveAccents(u"Ação"_s), u"Acao"_s);
    EXPECT_EQ(AppString::toRemoveAccents(u"ÀÉÎÕÜÇ àéîõüç"_s), u"aeiouc aeiouc"_s);
    EXPECT_EQ(AppString::toRemoveAccents(u"Øø Åå"_s), u"oo aa"_s);
    // Ñ, ñ, Ý and ÿ are not in the sets; unaccented capitals keep their case.
    EXPECT_EQ(AppString::toRemoveAccents(u"Ñandú Ýÿ ABC"_s), u"Ñandu Ýÿ ABC"_s);
}

// Unlike toRemoveAccents, searchKey lowercases everything and also folds ñ, ý and ÿ, while ø
// stays. Unlike cleanQuimica, it keeps parentheses that are not markup. The Cyrillic and
// Devanagari keys are compared in NFKD form, so the breve of й survives as a separate mark.
TEST(AppString, SearchKeyFoldsCaseLatinAccentsAndTheMarkup)
{
    struct Case {
        QString text;
        QString key;
    };
    const Case cases[] = {
        {u"Paraná"_s, u"parana"_s},
        {u"SÃO PAULO"_s, u"sao paulo"_s},
        {u"Cana-de-açúcar"_s, u"cana-de-acucar"_s},
        {u"Ñandú Ýÿ Øresund"_s, u"nandu yy øresund"_s},
        // The markup reads as it is shown; other parentheses stay.
        {u"Pinf(2)Oinf(5)"_s, u"p2o5"_s},
        {u"Superfosfato (SS)"_s, u"superfosfato (ss)"_s},
        // Cyrillic and Devanagari keep their marks: й is not и.
        {u"Йогурт"_s, u"йогурт"_s.normalized(QString::NormalizationForm_KD)},
        {u"कुल"_s, u"कुल"_s.normalized(QString::NormalizationForm_KD)},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppString::searchKey(c.text), c.key) << c.text.toStdString();
    // The key must keep й and и apart, so a search for one never finds the other.
    EXPECT_NE(AppString::searchKey(u"й"_s), AppString::searchKey(u"и"_s));
}

// The replace text is removed first, then the number is read with the locale's group and decimal
// signs. For example, "4.000 kg/ha" in pt drops "kg/ha" and reads 4000. Russian groups with either
// a no-break space or a plain space. A leading or trailing decimal comma is accepted. Empty or
// malformed text, exponents, NaN and infinity all give 0.
TEST(AppString, ToDoubleReplaceReadsTheLocalesNumbers)
{
    struct Case {
        const char* locale;
        const char* text;
        const char* replace;
        double expected;
    };
    const Case cases[] = {
        {"pt", "1.234,5", "", 1234.5},
        {"pt", "2,5", "", 2.5},
        {"pt", "", "", 0},
        {"pt", "  7,25  ", "", 7.25},
        {"pt", "12,5 %", "%", 12.5},
        {"pt", "4.000 kg/ha", "kg/ha", 4000},
        {"pt", ",5", "", 0.5},
        {"pt", "5,", "", 5},
        {"pt", "-3,5", "", -3.5},
        {"en", "1,234.5", "", 1234.5},
        {"hi", "1,234.5", "", 1234.5},
        {"es", "1.234,5", "", 1234.5},
        {"ru", "1\u00A0234,5", "", 1234.5},
        {"ru", "1 234,5", "", 1234.5},
        // Unreadable text gives 0.
        {"pt", "abc", "", 0},
        {"pt", "1,2,3", "", 0},
        {"pt", "-", "", 0},
        {"pt", "1e5", "", 0},
        {"en", "NaN", "", 0},
        {"en", "Infinity", "", 0},
        {"en", "inf", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AppString::toDoubleReplace(QString::fromUtf8(c.text), QString::fromUtf8(c.replace),
                                                    QString::fromLatin1(c.locale)),
                         c.expected)
            << c.locale << " '" << c.text << "'";
}

// An optional sign followed by digits is accepted, leading zeros included. Empty text, a lone
// sign, decimals, a leading space and a 20-digit value past the integer range are all rejected.
TEST(AppString, IsNumberMeansAWholeInteger)
{
    for (const char* yes : {"0", "12", "-3", "+4", "007"})
        EXPECT_TRUE(AppString::isNumber(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", "-", "1.5", "1,5", "a", " 1", "99999999999999999999"})
        EXPECT_FALSE(AppString::isNumber(QString::fromLatin1(no))) << no;
}

// The three expectations fit a factor of 1.2 scaled down by width/408 below 408. For example, 16 ×
// 1.2 × 300/408 ≈ 14.12, while widths of 408 and 1000 both give the full 1.2.
TEST(ContextExtension, FontSizeFollowsNarrowWindowsOnly)
{
    EXPECT_DOUBLE_EQ(ContextExtension(QSizeF(1000, 700)).fontSize(16), 19.2);
    EXPECT_NEAR(ContextExtension(QSizeF(300, 700)).fontSize(16), 14.1, 0.02);
    EXPECT_DOUBLE_EQ(ContextExtension::fontSize(10, 408), 12.0);
    const ContextExtension context(QSizeF(1000, 700));
    EXPECT_DOUBLE_EQ(context.screenWidth(), 1000);
    EXPECT_DOUBLE_EQ(context.screenHeight(), 700);
}

// Chunks hold 10000 items, so 20000 items give exactly two full chunks with no empty tail, one
// more item opens a third chunk, and an empty list gives no chunks.
TEST(AppList, SplitListCutsIntoChunksOfTenThousand)
{
    QList<int> items(20000);
    auto chunks = AppList::splitList(items);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].size(), 10000);
    EXPECT_EQ(chunks[1].size(), 10000);
    items.append(1);
    chunks = AppList::splitList(items);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[2], QList<int>{1});
    EXPECT_TRUE(AppList::splitList(QList<int>()).isEmpty());
}

// At most the last five items are kept, in their original order, and a shorter list comes back
// whole.
TEST(ListaExtension, GetLastKeepsTheLatestFiveInOrder)
{
    const QList<int> three{1, 2, 3};
    EXPECT_EQ(ListaExtension::getLast(three), three);
    const QList<int> eight{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(ListaExtension::getLast(eight), (QList<int>{4, 5, 6, 7, 8}));
}
