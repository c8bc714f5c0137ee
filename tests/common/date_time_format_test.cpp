/*
 * Tests the DateTimeFormat functions, each of which takes a QDateTime and a locale name, against
 * worked examples in pt, en, es, ru and hi. It also checks that the stored clock fields are kept,
 * that very early and late years are written as each language writes them, and that an invalid
 * value gives empty text. The last test checks that the overload without a locale follows the
 * catalogue installed in LocalizationScope.
 */
#include "common/date_time_format.h"
#include "l10n/localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DateTimeFormat, WorkedExamplesFollowEachLanguagesPatterns)
{
    // Day 5 and month 3 differ, so the order of the fields shows: pt writes "05/03" and en writes
    // "3/5".
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    struct Case {
        QString (*format)(const QDateTime&, const QString&);
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {DateTimeFormat::toFormatddMMyyyy, "pt", "05/03/2024"},
        {DateTimeFormat::toFormatddMMyyyy, "en", "3/5/2024"},
        {DateTimeFormat::toFormatddMMyyyyHHmm, "pt", "05/03/2024 14:07"},
        {DateTimeFormat::toFormatddMMyyyyHHmm, "en", "3/5/2024 14:07"},
        {DateTimeFormat::toFormatHHmm, "pt", "14:07"},
        {DateTimeFormat::toFormatHHmm, "en", "14:07"},
        {DateTimeFormat::toFormatddMM, "pt", "05/03"},
        {DateTimeFormat::toFormatddMM, "en", "3/5"},
        {DateTimeFormat::toFormatdd, "pt", "5"},
        {DateTimeFormat::toFormatdd, "en", "5"},
        {DateTimeFormat::toFormatMM, "pt", "3"},
        {DateTimeFormat::toFormatMM, "en", "3"},
        {DateTimeFormat::monthInFull, "pt", "março"},
        {DateTimeFormat::monthInFull, "en", "March"},
        {DateTimeFormat::toFormatyy, "pt", "24"},
        {DateTimeFormat::toFormatyy, "en", "24"},
        // The other languages, from their own CLDR data.
        {DateTimeFormat::toFormatddMMyyyy, "es", "5/3/2024"},
        {DateTimeFormat::toFormatddMMyyyy, "ru", "05.03.2024"},
        {DateTimeFormat::toFormatddMMyyyy, "hi", "5/3/2024"},
        {DateTimeFormat::toFormatddMMyyyyHHmm, "ru", "05.03.2024 14:07"},
        {DateTimeFormat::monthInFull, "es", "marzo"},
        {DateTimeFormat::monthInFull, "ru", "март"},
        {DateTimeFormat::monthInFull, "hi", "मार्च"},
    };
    // Every case calls through a function pointer with the same signature, so one loop covers all
    // the formatters.
    for (const auto& c : cases)
        EXPECT_EQ(c.format(when, QString::fromLatin1(c.locale)), QString::fromUtf8(c.expected))
            << c.locale << " -> " << c.expected;
}

// A UTC value keeps 23:30 instead of being shifted. toFormatyy pads to two digits, so 2005 gives
// "05".
TEST(DateTimeFormat, WritesTheClockFieldsItIsGiven)
{
    // A UTC value is written with its own hours, not moved to the machine's zone.
    const QDateTime utc(QDate(2024, 12, 31), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(DateTimeFormat::toFormatddMMyyyyHHmm(utc, u"pt"_s), u"31/12/2024 23:30"_s);
    EXPECT_EQ(DateTimeFormat::toFormatyy(QDateTime(QDate(2005, 1, 1), QTime(0, 0)), u"pt"_s), u"05"_s);
}

// Years are not padded to four digits, so 999 stays "999" and year 2 stays "2" in es, and dates
// before 1970 format like any other.
TEST(DateTimeFormat, EarlyYearsAndDatesBeforeNineteenSeventyAsTheLanguagesWriteThem)
{
    struct Case {
        QDateTime when;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {QDateTime(QDate(1969, 12, 31), QTime(23, 59)), "pt", "31/12/1969 23:59"},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), "en", "1/1/1900 00:00"},
        {QDateTime(QDate(1899, 12, 31), QTime(7, 5)), "ru", "31.12.1899 07:05"},
        {QDateTime(QDate(999, 3, 5), QTime(14, 7)), "pt", "05/03/999 14:07"},
        {QDateTime(QDate(2, 3, 5), QTime(14, 7)), "es", "5/3/2 14:07"},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59)), "hi", "31/12/9999 23:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeFormat::toFormatddMMyyyyHHmm(c.when, QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.expected))
            << c.locale << " -> " << c.expected;
}

// An invalid QDateTime gives a null QString rather than a formatted placeholder.
TEST(DateTimeFormat, InvalidDateGivesTheEmptyText)
{
    EXPECT_EQ(DateTimeFormat::toFormatddMMyyyy(QDateTime(), u"pt"_s), QString());
    EXPECT_EQ(DateTimeFormat::toFormatyy(QDateTime(), u"en"_s), QString());
    EXPECT_EQ(DateTimeFormat::monthInFull(QDateTime(), u"ru"_s), QString());
}

TEST(DateTimeFormat, FollowsTheCatalogueInForce)
{
    QObject root;
    // The catalogue lives in a shared singleton, so clear() at the end keeps the Russian format
    // from leaking into later tests.
    LocalizationScope::instance().install(&root, lookupAppLocalizations(QLocale(u"ru_RU"_s)));
    EXPECT_EQ(DateTimeFormat::toFormatddMMyyyy(QDateTime(QDate(2024, 3, 5), QTime(14, 7))), u"05.03.2024"_s);
    LocalizationScope::instance().clear();
}
