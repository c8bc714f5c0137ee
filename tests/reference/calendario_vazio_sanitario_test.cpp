/*
 * Tests the sanitary-break calendar helpers: monthly anchors between two instants, month
 * differences, the Monday-first week grid of a month, and how each day is classed against a start
 * and end instant. Cases are labelled tables, so a failure names its scenario.
 */
#include "reference/calendario_vazio_sanitario.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using C = CalendarioVazioSanitario;

// Gives local midnight of the date; several day-kind cases depend on starts at exactly midnight.
QDateTime dia(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// Reduces the anchors to month numbers, so cases compare only the month sequence.
QList<int> meses(const QList<QDateTime>& anchors)
{
    QList<int> out;
    for (const QDateTime& a : anchors)
        out.append(a.date().month());
    return out;
}

struct AnchorCase {
    const char* name;
    QDateTime start, end;
    QList<int> months;
};

} // namespace

TEST(CalendarioVazioSanitario, MonthTilesFromTheStartMonthToTheEndMonth)
{
    // Anchors run from the start month to the end month inclusive, each on the 15th. An end in an
    // earlier month gives none, an end earlier in the same month still gives that month, and an
    // invalid end gives none.
    const AnchorCase cases[] = {
        {"June to September", dia(2025, 6, 1), dia(2025, 9, 15), {6, 7, 8, 9}},
        {"across the year end", dia(2025, 10, 1), dia(2026, 1, 15), {10, 11, 12, 1}},
        {"one month", dia(2025, 6, 3), dia(2025, 6, 20), {6}},
        {"start equal to end", dia(2025, 6, 3), dia(2025, 6, 3), {6}},
        {"end in an earlier month", dia(2025, 6, 3), dia(2025, 5, 20), {}},
        {"end before start in one month", dia(2025, 6, 20), dia(2025, 6, 3), {6}},
        {"invalid end", dia(2025, 6, 3), QDateTime(), {}},
    };
    for (const AnchorCase& c : cases) {
        const QList<QDateTime> anchors = C::mesesAncora(c.start, c.end);
        EXPECT_EQ(meses(anchors), c.months) << c.name;
        for (const QDateTime& a : anchors)
            EXPECT_EQ(a.date().day(), 15) << c.name;
    }
    // Calendar months are counted, not elapsed time: 31 October to 1 January is 62 days apart but
    // counts as 3.
    EXPECT_EQ(C::differenceInMonths(dia(2025, 10, 31), dia(2026, 1, 1)), 3);
}

TEST(CalendarioVazioSanitario, AFortyMonthPeriodShowsFortyDistinctMonths)
{
    // January 2024 to April 2027 spans 12 + 12 + 12 + 4 = 40 months. The set checks that no
    // year-month pair repeats.
    const QList<QDateTime> anchors = C::mesesAncora(dia(2024, 1, 1), dia(2027, 4, 30));
    ASSERT_EQ(anchors.size(), 40);
    QSet<QPair<int, int>> seen;
    for (const QDateTime& a : anchors)
        seen.insert({a.date().year(), a.date().month()});
    EXPECT_EQ(seen.size(), 40);
    EXPECT_EQ(anchors.last().date(), QDate(2027, 4, 15));
}

TEST(CalendarioVazioSanitario, WeekRowsStartOnMonday)
{
    struct Case {
        const char* name;
        int year, month;
        int leading, rows, lastRowSize;
    };
    const Case cases[] = {
        {"1st on a Monday (September 2025)", 2025, 9, 0, 5, 2},
        {"1st on a Sunday (June 2025)", 2025, 6, 6, 6, 1},
        {"28-day February from a Monday (2027)", 2027, 2, 0, 4, 7},
        {"31-day month from a Wednesday (October 2025)", 2025, 10, 2, 5, 5},
    };
    for (const Case& c : cases) {
        // Rows are Monday-first weeks with empty leading cells, and only the last row may be
        // shorter than seven. June 2025 begins on a Sunday, so row one has six blanks, and the
        // 30th sits alone in a sixth row.
        const QList<C::Semana> rows = C::semanas(c.year, c.month);
        ASSERT_EQ(rows.size(), c.rows) << c.name;
        int leading = 0;
        while (leading < rows[0].size() && !rows[0][leading])
            ++leading;
        EXPECT_EQ(leading, c.leading) << c.name;
        EXPECT_EQ(rows.last().size(), c.lastRowSize) << c.name;
        for (int i = 0; i + 1 < rows.size(); ++i)
            EXPECT_EQ(rows[i].size(), 7) << c.name;
        EXPECT_EQ(rows[0][c.leading], 1) << c.name;
    }
}

TEST(CalendarioVazioSanitario, DayKindsByExactInstant)
{
    using D = DiaCalendario;
    struct Case {
        const char* name;
        QDateTime start, end;
        QDate day;
        D kind;
    };
    // noon starts mid-day, so its own day is outside. utc is one hour past midnight UTC on 1 June,
    // yet the end day still reads as the last day.
    const QDateTime noon = QDateTime(QDate(2025, 6, 1), QTime(12, 0));
    const QDateTime utc = QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC).addSecs(3600);
    // When start is after end, each endpoint still gets its own kind, but the days between are
    // outside.
    const Case cases[] = {
        {"first day", dia(2025, 6, 1), dia(2025, 9, 15), {2025, 6, 1}, D::primeiro},
        {"inside", dia(2025, 6, 1), dia(2025, 9, 15), {2025, 7, 31}, D::meio},
        {"last day", dia(2025, 6, 1), dia(2025, 9, 15), {2025, 9, 15}, D::ultimo},
        {"after the end", dia(2025, 6, 1), dia(2025, 9, 15), {2025, 9, 16}, D::fora},
        {"before the start", dia(2025, 6, 1), dia(2025, 9, 15), {2025, 5, 31}, D::fora},
        {"start equal to end", dia(2025, 6, 3), dia(2025, 6, 3), {2025, 6, 3}, D::primeiro},
        {"reversed: start", dia(2025, 6, 20), dia(2025, 6, 3), {2025, 6, 20}, D::primeiro},
        {"reversed: end", dia(2025, 6, 20), dia(2025, 6, 3), {2025, 6, 3}, D::ultimo},
        {"reversed: between", dia(2025, 6, 20), dia(2025, 6, 3), {2025, 6, 10}, D::fora},
        {"start at noon: its day is not painted", noon, dia(2025, 6, 30), {2025, 6, 1}, D::fora},
        {"start at noon: the next day is inside", noon, dia(2025, 6, 30), {2025, 6, 2}, D::meio},
        {"start with a zone matches no midnight", utc, dia(2025, 6, 30), {2025, 6, 30}, D::ultimo},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C::tipoDia(c.day.year(), c.day.month(), c.day.day(), c.start, c.end), c.kind) << c.name;
}
