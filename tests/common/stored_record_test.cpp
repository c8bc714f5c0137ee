/*
 * Checks how StoredRecord writes its id, uuid and two timestamps into a row map and reads them
 * back, under each of the three StoredColumns shapes. The parameterised suite runs each test once
 * per entry of the shapes table, which pairs a shape with the column names it must use and with
 * how it treats the change time. Snake case reads no change time back, camel case reads back the
 * time written at save, and the held shape writes and reads back the record's own value.
 */
#include "common/stored_record.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kCriado(QDate(2024, 3, 1), QTime(8, 0));
const QDateTime kAlterado(QDate(2024, 5, 2), QTime(9, 30));

struct Shape {
    const char* name;
    // Held by reference, so the objects the StoredColumns factories return must outlive the static
    // table.
    const StoredColumns& columns;
    const char* criacao;
    const char* alteracao;
    bool keepsChange; // the change time read into the record
    bool writesHeld;  // a save writes the held change time instead of now
};

class StoredColumnsTest : public testing::TestWithParam<int> {};

// A function-local static table built on first call, indexed by the 0 to 2 that the Range below
// supplies.
const Shape& shape(int i)
{
    static const Shape shapes[] = {
        {"snake case", StoredColumns::snakeCase(), "data_criacao", "data_alteracao", false, false},
        {"camel case", StoredColumns::camelCase(), "dataCriacao", "dataAlteracao", true, false},
        {"camel case, held", StoredColumns::camelCaseHeld(), "dataCriacao", "dataAlteracao", true, true},
    };
    return shapes[i];
}

} // namespace

TEST_P(StoredColumnsTest, ReadAndWriteUseTheTablesNamesAndItsChangeTime)
{
    const Shape& s = shape(GetParam());
    SCOPED_TRACE(s.name);
    StoredRecord r;
    r.id = 7;
    r.uuid = u"u-1"_s;
    r.dataCriacao = kCriado;
    r.dataAlteracao = kAlterado;
    QVariantMap row;
    r.writeStored(row, s.columns);
    // Four columns: id, uuid and the two times under the shape's own names.
    EXPECT_EQ(row.size(), 4);
    EXPECT_EQ(row.value(u"id"_s).toLongLong(), 7);
    ASSERT_TRUE(row.contains(QString::fromLatin1(s.criacao)));
    ASSERT_TRUE(row.contains(QString::fromLatin1(s.alteracao)));

    StoredRecord back;
    back.readStored(row, s.columns);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.uuid, u"u-1"_s);
    EXPECT_EQ(back.dataCriacao, kCriado);
    // Three outcomes for the change time: the held shape returns kAlterado exactly, plain camel
    // case wrote the current time, which is later than kAlterado, and snake case reads none back.
    if (s.writesHeld)
        EXPECT_EQ(back.dataAlteracao, kAlterado);
    else if (s.keepsChange)
        EXPECT_GT(back.dataAlteracao, kAlterado); // written as now
    else
        EXPECT_FALSE(back.dataAlteracao.isValid());
}

TEST_P(StoredColumnsTest, ARowWithoutUuidOrTimesKeepsTheRecordsOwnAndABadTimeThrows)
{
    const Shape& s = shape(GetParam());
    SCOPED_TRACE(s.name);
    StoredRecord r;
    r.uuid = u"fresh"_s;
    r.dataCriacao = kCriado;
    r.dataAlteracao = kAlterado;
    // A row holding only id: every field the row lacks keeps the record's prior value instead of
    // being cleared.
    r.readStored({{u"id"_s, 3}}, s.columns);
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(r.uuid, u"fresh"_s);
    EXPECT_EQ(r.dataCriacao, kCriado);
    EXPECT_EQ(r.dataAlteracao, kAlterado);

    for (const char* column : {s.criacao, s.alteracao}) {
        StoredRecord bad;
        // "yesterday" in either time column makes readStored throw.
        EXPECT_ANY_THROW(bad.readStored({{QString::fromLatin1(column), u"yesterday"_s}}, s.columns)) << column;
    }
}

// Range(0, 3) gives 0, 1 and 2, one run per shape; a new shape needs this bound raised.
INSTANTIATE_TEST_SUITE_P(Shapes, StoredColumnsTest, testing::Range(0, 3));
