/*
 * Checks the locale-aware number formatters against a table. Each row names a language code, a
 * value, one of the DoubleFormat pattern functions and the exact text expected, and one loop runs
 * every row through its function. Other tests check that values which are not finite numbers come
 * out as the no-value marker, and that the overloads without a language follow whichever catalogue
 * LocalizationScope has installed on a root object. The last test checks IntFormat's zero padding
 * of record numbers.
 */
#include "common/app_error.h"
#include "common/double_format.h"
#include "common/int_format.h"
#include "l10n/localizations.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One table row. format points at any function taking a value and a language code, so every
// pattern shares one loop. expected is UTF-8 because the Russian row holds a no-break space.
struct NumberCase {
    const char* locale;
    double value;
    QString (*format)(double, const QString&);
    const char* expected;
};

} // namespace

TEST(DoubleFormat, WorkedExamplesInEveryPattern)
{
    // The "Fixed" patterns keep trailing zeros (2 gives "2,00") and the others drop them (2 gives
    // "2"). 1234.567 shows the rounding of each pattern: two decimals give 57, one gives 6, three
    // keep 567 and zero give 1235.
    const NumberCase cases[] = {
        {"pt", 1234.567, DoubleFormat::toFormatWithFixedTwoDecimals, "1.234,57"},
        {"en", 1234.567, DoubleFormat::toFormatWithFixedTwoDecimals, "1,234.57"},
        {"pt", 2, DoubleFormat::toFormatWithFixedTwoDecimals, "2,00"},
        {"pt", 1234.567, DoubleFormat::toFormatWithTwoDecimals, "1.234,57"},
        {"en", 1234.567, DoubleFormat::toFormatWithTwoDecimals, "1,234.57"},
        {"pt", 2, DoubleFormat::toFormatWithTwoDecimals, "2"},
        {"pt", 1234.567, DoubleFormat::toFormatWithFixedOneDecimal, "1.234,6"},
        {"en", 1234.567, DoubleFormat::toFormatWithFixedOneDecimal, "1,234.6"},
        {"pt", 2, DoubleFormat::toFormatWithFixedOneDecimal, "2,0"},
        {"pt", 1234.567, DoubleFormat::toFormatWithOneDecimal, "1.234,6"},
        {"en", 1234.567, DoubleFormat::toFormatWithOneDecimal, "1,234.6"},
        {"pt", 2, DoubleFormat::toFormatWithOneDecimal, "2"},
        {"pt", 1234.567, DoubleFormat::toFormatWithThreeDecimals, "1.234,567"},
        {"en", 1234.567, DoubleFormat::toFormatWithThreeDecimals, "1,234.567"},
        {"pt", 2, DoubleFormat::toFormatWithThreeDecimals, "2"},
        {"pt", 1234.567, DoubleFormat::toFormatWithZeroDecimal, "1.235"},
        {"en", 1234.567, DoubleFormat::toFormatWithZeroDecimal, "1,235"},
        {"pt", 2, DoubleFormat::toFormatWithZeroDecimal, "2"},
        // The other three languages: Spanish groups from four digits on like Portuguese,
        // Russian with a no-break space, Hindi in threes (the pattern's grouping).
        {"es", 1234.567, DoubleFormat::toFormatWithFixedTwoDecimals, "1.234,57"},
        {"ru", 1234.567, DoubleFormat::toFormatWithFixedTwoDecimals, "1\u00A0234,57"},
        {"hi", 1234567.891, DoubleFormat::toFormatWithFixedTwoDecimals, "1,234,567.89"},
        {"pt", 9.0909, DoubleFormat::toFormatWithTwoDecimals, "9,09"},
        {"pt", -800, DoubleFormat::toFormatWithZeroDecimal, "-800"},
        // Half-way values round away from zero, on the number as written.
        {"en", 2.675, DoubleFormat::toFormatWithFixedTwoDecimals, "2.68"},
        {"en", 0.125, DoubleFormat::toFormatWithTwoDecimals, "0.13"},
        {"en", 2.5, DoubleFormat::toFormatWithZeroDecimal, "3"},
        {"en", -2.5, DoubleFormat::toFormatWithZeroDecimal, "-3"},
        // A small negative value that rounds to zero is zero, never "-0".
        {"pt", -0.001, DoubleFormat::toFormatWithFixedTwoDecimals, "0,00"},
        {"pt", -0.4, DoubleFormat::toFormatWithZeroDecimal, "0"},
        // So is a negative zero (a product such as 0 * -1.5).
        {"pt", -0.0, DoubleFormat::toFormatWithFixedTwoDecimals, "0,00"},
        {"en", -0.0, DoubleFormat::toFormatWithTwoDecimals, "0"},
    };
    // The streamed message names the failing row, since the bare comparison would not say which
    // language and value broke.
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.value, QString::fromLatin1(c.locale)), QString::fromUtf8(c.expected))
            << c.locale << " " << c.value << " -> " << c.expected;
}

TEST(DoubleFormat, ValuesThatAreNotNumbersShowADash)
{
    // NaN and both infinities are tried in all five languages, since locale formatting could
    // otherwise spell them out in any of them.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const double v : bad)
        for (const char* locale : {"pt", "en", "es", "ru", "hi"}) {
            const QString text = DoubleFormat::toFormatWithFixedTwoDecimals(v, QString::fromLatin1(locale));
            EXPECT_EQ(text, DoubleFormat::kNoValue);
            // Beyond the equality check, the text must not carry "nan", "inf" or the infinity sign
            // in any letter case.
            EXPECT_FALSE(text.contains(u"nan"_s, Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(u"inf"_s, Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(u"∞"_s));
            // The zero-decimal pattern is held to the same marker, so the rule is not limited to
            // one pattern.
            EXPECT_EQ(DoubleFormat::toFormatWithZeroDecimal(v, QString::fromLatin1(locale)), DoubleFormat::kNoValue);
        }
}

TEST(DoubleFormat, FollowsTheCatalogueInForce)
{
    // root carries the installed catalogue. Installing again on the same root replaces the
    // language in force, as the second check shows.
    QObject root;
    LocalizationScope::instance().install(&root, lookupAppLocalizations(QLocale(u"pt_PT"_s)));
    EXPECT_EQ(DoubleFormat::toFormatWithFixedTwoDecimals(1234.567), u"1.234,57"_s);
    // en_BR gives English separators, so here the output follows the language part of the locale,
    // not the region.
    LocalizationScope::instance().install(&root, lookupAppLocalizations(QLocale(u"en_BR"_s)));
    EXPECT_EQ(DoubleFormat::toFormatWithFixedTwoDecimals(1234.567), u"1,234.57"_s);
    // After clear() no catalogue is in force, so the language-free overload throws StateError
    // instead of falling back to a default.
    LocalizationScope::instance().clear();
    // Before the root exists there is no interface language: the error of t().
    EXPECT_THROW(DoubleFormat::toFormatWithTwoDecimals(1), StateError);
}

TEST(IntFormat, PadsRecordNumbersWithoutCuttingThem)
{
    // The default width is four. Shorter numbers get leading zeros and longer ones keep every
    // digit. The minus sign counts toward the width (-7 gives "-007"), and width 0 means no
    // padding.
    EXPECT_EQ(IntFormat::toCountFormatNumber(7), u"0007"_s);
    EXPECT_EQ(IntFormat::toCountFormatNumber(12345), u"12345"_s);
    EXPECT_EQ(IntFormat::toCountFormatNumber(7, 2), u"07"_s);
    EXPECT_EQ(IntFormat::toCountFormatNumber(0), u"0000"_s);
    EXPECT_EQ(IntFormat::toCountFormatNumber(-7), u"-007"_s);
    EXPECT_EQ(IntFormat::toCountFormatNumber(7, 0), u"7"_s);
}
