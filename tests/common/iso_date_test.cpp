/*
 * Checks IsoDate's reading of stored date-time texts. parse and isValidText must agree on every
 * case, and an accepted text must give its date, its time and its kind of zone. A moment written
 * by toLocalText or toUtcText must read back as the same moment.
 */
#include "common/iso_date.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(IsoDate, ReadsTheStoredFormsAndRefusesEverythingElse)
{
    // none marks a refused text; each other kind names how the result's zone is checked: local
    // time spec, isUtc, or a fixed offset in seconds.
    enum class Zone { none, local, utc, offset };
    struct Case {
        const char* text;
        Zone zone;
        QDate date;
        QTime time;
        int offsetSeconds;
    };
    // "-0330" is an offset of -(3 × 3600 + 30 × 60) = -12,600 seconds, and "+03:00" is 10,800. A
    // date alone reads as local midnight, and spaces around the text are allowed. A one-digit
    // field, an hour without minutes, a dot without digits, ten fraction digits, an hour of 24 and
    // February 30 are refused.
    const Case cases[] = {
        {"2024-05-01T13:45:10.123", Zone::local, QDate(2024, 5, 1), QTime(13, 45, 10, 123), 0},
        {"2024-05-01 13:45", Zone::local, QDate(2024, 5, 1), QTime(13, 45), 0},
        {"2024-05-01", Zone::local, QDate(2024, 5, 1), QTime(0, 0), 0},
        {"  2024-05-01T08:00:00  ", Zone::local, QDate(2024, 5, 1), QTime(8, 0), 0},
        // A fraction of one to nine digits: its first three are the milliseconds.
        {"2024-05-01T13:45:10.5", Zone::local, QDate(2024, 5, 1), QTime(13, 45, 10, 500), 0},
        {"2024-05-01T13:45:10.123456789", Zone::local, QDate(2024, 5, 1), QTime(13, 45, 10, 123), 0},
        {"2024-05-01T16:45:10.123Z", Zone::utc, QDate(2024, 5, 1), QTime(16, 45, 10, 123), 0},
        {"2024-05-01T13:45:10+03:00", Zone::offset, QDate(2024, 5, 1), QTime(13, 45, 10), 3 * 3600},
        {"2024-05-01T13:45-0330", Zone::offset, QDate(2024, 5, 1), QTime(13, 45), -(3 * 3600 + 30 * 60)},
        {"", Zone::none, {}, {}, 0},
        {"2024-5-01", Zone::none, {}, {}, 0},
        {"2024-05-01T", Zone::none, {}, {}, 0},
        {"2024-05-01T13", Zone::none, {}, {}, 0},
        {"2024-05-01T13:45:1", Zone::none, {}, {}, 0},
        {"2024-05-01T13:45:10.", Zone::none, {}, {}, 0},
        {"2024-05-01T13:45:10.1234567890", Zone::none, {}, {}, 0},
        {"2024-05-01T13:45+3", Zone::none, {}, {}, 0},
        {"2024-02-30", Zone::none, {}, {}, 0},
        {"2024-05-01T24:00", Zone::none, {}, {}, 0},
        {"2024-05-01x", Zone::none, {}, {}, 0},
        {"01/05/2024", Zone::none, {}, {}, 0},
        // Digits of other scripts are not ISO-8601.
        {"２０２４-05-01", Zone::none, {}, {}, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QDateTime read = IsoDate::parse(text);
        EXPECT_EQ(IsoDate::isValidText(text), c.zone != Zone::none) << c.text;
        if (c.zone == Zone::none) {
            EXPECT_FALSE(read.isValid()) << c.text;
            continue;
        }
        // ASSERT ends the test here, since the date and time of an invalid result would only add
        // noise.
        ASSERT_TRUE(read.isValid()) << c.text;
        EXPECT_EQ(read.date(), c.date) << c.text;
        EXPECT_EQ(read.time(), c.time) << c.text;
        switch (c.zone) {
        case Zone::local:
            EXPECT_EQ(read.timeSpec(), Qt::LocalTime) << c.text;
            break;
        case Zone::utc:
            EXPECT_TRUE(IsoDate::isUtc(read)) << c.text;
            break;
        case Zone::offset:
            EXPECT_EQ(read.offsetFromUtc(), c.offsetSeconds) << c.text;
            break;
        case Zone::none:
            break;
        }
    }
}

TEST(IsoDate, ReadsBackWhatItWrites)
{
    const QDateTime when(QDate(2023, 11, 30), QTime(23, 59, 58, 7));
    // QDateTime equality compares the moment, so the UTC text read back equals the local original
    // even though its zone differs.
    EXPECT_EQ(IsoDate::parse(IsoDate::toLocalText(when)), when);
    EXPECT_EQ(IsoDate::parse(IsoDate::toUtcText(when)), when);
}
