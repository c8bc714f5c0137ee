#include "common/db_error.h"
#include "common/record_values.h"
#include "common/unreadable_rows.h"
#include "db/record_rows.h"
#include "db/write_transaction.h"

#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QVariantMap row(qint64 id, const QVariant& value)
{
    QVariantMap r;
    r.insert(u"id"_s, id);
    r.insert(u"valor"_s, value);
    return r;
}

} // namespace

// A list read leaves out the rows whose values its reader cannot read, logs
// each and counts it once; outside a list (a write in progress, a record
// read whole) such a row fails the read as before.
TEST(RecordRows, ARowThatCannotBeReadIsLeftOutOfItsListOnly)
{
    TempDatabase temp;
    temp.open();
    struct Case {
        const char* name;
        QVariant good;
        QVariant bad;
        std::function<void(const QVariantMap&)> read;
    };
    const Case cases[] = {
        {"binary data read as text", u"Ana"_s, QByteArray("\x00\xff", 2),
         [](const QVariantMap& r) { RecordValues::readText(r, u"valor"_s); }},
        {"text read as a number", 6.5, u"muito"_s, [](const QVariantMap& r) { RecordValues::readReal(r, u"valor"_s); }},
        {"a fraction read as a whole number", qint64(2), 2.5,
         [](const QVariantMap& r) { RecordValues::readInt(r, u"valor"_s); }},
        {"text read as a date", u"2024-06-01T09:15:00.000"_s, u"ontem"_s,
         [](const QVariantMap& r) { RecordValues::readDate(r, u"valor"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QVariantMap> rows{row(1, c.good), row(2, c.bad), row(3, QVariant())};
        const auto idOf = [&c](const QVariantMap& r) {
            c.read(r);
            return *RecordValues::readInt(r, u"id"_s);
        };
        UnreadableRows::take();
        LogCapture log;
        EXPECT_EQ(RecordRows::readAll(rows, idOf), (QList<qint64>{1, 3}));
        // An empty list, not compared with one: Qt compares a reserved empty
        // list with a null one by memcmp on a null pointer.
        EXPECT_TRUE(RecordRows::readAll(rows.mid(1, 1), idOf).isEmpty()) << "read again";
        EXPECT_EQ(UnreadableRows::take(), 1) << "counted once";
        EXPECT_EQ(UnreadableRows::take(), 0) << "and taken";
        EXPECT_EQ(log.count(u"app.db"_s, u"left out of a list (id 2)"_s), 2);

        {
            WriteTransaction writing;
            EXPECT_THROW(RecordRows::readAll(rows, idOf), AppError) << "a write must not go on without the row";
        }
        {
            const RecordRows::Whole whole;
            EXPECT_THROW(RecordRows::readAll(rows, idOf), AppError) << "a record read whole";
        }
        EXPECT_EQ(UnreadableRows::take(), 0);
    }
    // A failure of the database is no bad row: the read fails.
    const auto failing = [](const QVariantMap&) -> int { throw DbError(u"disk I/O error"_s, 10); };
    EXPECT_THROW(RecordRows::readAll(QList<QVariantMap>{row(1, 1)}, failing), DbError);
    EXPECT_EQ(UnreadableRows::take(), 0);
}
