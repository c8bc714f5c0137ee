#include "common/db_error.h"
#include "common/record_values.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/write_transaction.h"

#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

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
// each and hands them back with the list, so the page shows how many; nothing
// is kept for the next read. Outside a list (a write in progress, a record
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
        LogCapture log;
        const RecordList<qint64> list = RecordRows::readAll(rows, idOf);
        EXPECT_EQ(list.records(), (QList<qint64>{1, 3}));
        EXPECT_EQ(list.leftOut(), 1);
        ASSERT_EQ(list.unreadableRows().size(), 1);
        EXPECT_EQ(list.unreadableRows().first().value(u"id"_s), QVariant(qint64(2)));
        EXPECT_EQ(RecordRows::readAll(rows.mid(0, 1), idOf).leftOut(), 0) << "nothing carried to the next read";
        EXPECT_EQ(log.count(u"app.db"_s, u"left out of a list (id 2)"_s), 1);

        {
            WriteTransaction writing;
            EXPECT_THROW(RecordRows::readAll(rows, idOf), AppError) << "a write must not go on without the row";
        }
        EXPECT_THROW(RecordRows::one([&] { return RecordRows::readAll(rows.mid(1, 1), idOf); }), AppError)
            << "a record read whole";
        EXPECT_EQ(RecordRows::one([&] { return RecordRows::readAll(rows.mid(0, 1), idOf); }), 1);
        EXPECT_EQ(RecordRows::one([&] { return RecordRows::readAll(QList<QVariantMap>(), idOf); }), std::nullopt)
            << "no row: nothing, not a failure";
    }
    // A failure of the database is no bad row: the read fails.
    const auto failing = [](const QVariantMap&) -> int { throw DbError(u"disk I/O error"_s, 10); };
    EXPECT_THROW(RecordRows::readAll(QList<QVariantMap>{row(1, 1)}, failing), DbError);
}

// A record is read with the rows it refers to and the rows it is made of; one
// of those that cannot be read leaves the record out of its list too (shown
// without it, or saved, the record would lose it), while one that is gone only
// leaves that reference empty.
TEST(RecordRows, ARecordGoesOutWithARowItIsReadWith)
{
    TempDatabase temp;
    temp.open();
    struct Owner {
        std::optional<qint64> id;
        QString nome;
    };
    struct Part {
        std::optional<qint64> id;
        std::optional<qint64> owner;
    };
    const auto readOwner = [](const QVariantMap& r) {
        return Owner{RecordValues::readInt(r, u"id"_s), RecordValues::readText(r, u"valor"_s)};
    };
    // Owners 1 and 3 read; 2 holds binary data.
    const QList<QVariantMap> owners{row(1, u"Ana"_s), row(2, QByteArray("\x00\xff", 2)), row(3, u"Bia"_s)};
    const auto loadOwners = [&](const QList<qint64>& ids) {
        QList<QVariantMap> wanted;
        for (const QVariantMap& r : owners)
            if (ids.contains(r.value(u"id"_s).toLongLong()))
                wanted << r;
        return RecordRows::readAll(wanted, readOwner);
    };
    QList<QVariantMap> records;
    for (qint64 id = 10; id <= 14; ++id) {
        QVariantMap r = row(id, QVariant());
        r.insert(u"id_owner"_s, id == 14 ? QVariant(u"x"_s) : QVariant(qint64(id - 9))); // 1, 2, 3, 4 (gone), 'x'
        records << r;
    }
    const RelatedRecords<Owner> related(records, u"id_owner"_s, loadOwners);
    const RecordList<QString> read = RecordRows::readAll(records, [&](const QVariantMap& r) {
        const std::optional<Owner> owner = related.of(r);
        return owner ? owner->nome : u"-"_s;
    });
    EXPECT_EQ(read.records(), (QStringList{u"Ana"_s, u"Bia"_s, u"-"_s}));
    EXPECT_EQ(read.leftOut(), 2) << "the record of the unreadable owner, and the one whose reference is no id";

    // Parts: owner 10 has two good parts, 11 a bad one among good ones, 12 none.
    QList<QVariantMap> partRows;
    for (const auto& [id, owner, value] : {std::tuple{1, 10, QVariant(1)}, std::tuple{2, 10, QVariant(2)},
                                           std::tuple{3, 11, QVariant(3)}, std::tuple{4, 11, QVariant(u"muito"_s)}}) {
        QVariantMap r = row(id, value);
        r.insert(u"id_owner"_s, qint64(owner));
        partRows << r;
    }
    const ChildRecords<Part> parts(
        {10, 11, 12}, u"id_owner"_s,
        [&](const QList<qint64>&) {
            return RecordRows::readAll(partRows, [](const QVariantMap& r) {
                RecordValues::readReal(r, u"valor"_s);
                return Part{RecordValues::readInt(r, u"id"_s), RecordValues::readInt(r, u"id_owner"_s)};
            });
        },
        [](const Part& p) { return p.owner; });
    EXPECT_EQ(parts.of(10).size(), 2);
    EXPECT_THROW(parts.of(11), AppError);
    EXPECT_TRUE(parts.of(12).isEmpty());
}
