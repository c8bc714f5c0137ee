/*
 * Tests the static SqlService calls against a fresh temporary database per test. SqlService is
 * called without a handle, so the checks assume it works on the same database that db.open()
 * returns. select returns rows as QVariantMaps and logs its SQL text. insert adds or replaces a
 * row, and deleteById removes one; each of these writes one history row in historico_banco_dados
 * in the same commit. deleteFromAllTables clears matching rows in every table that has the named
 * column and writes no history.
 */
#include "db/database_manager.h"
#include "db/sql_service.h"

#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class SqlServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // valor defaults to 5 and uuid is UNIQUE; the insert tests rely on both, since an omitted
        // valor falls back to 5 and a repeated uuid replaces the earlier row.
        db.open().exec(u"CREATE TABLE t (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL, nome TEXT NOT NULL, "
                       "valor NUMBER DEFAULT 5, id_campo INTEGER)"_s);
        // u has both id_campo and the near-identical idCampo, so deleteFromAllTables can be shown
        // to match only the exact column name.
        db.open().exec(u"CREATE TABLE u (id INTEGER PRIMARY KEY, id_campo INTEGER, idCampo INTEGER)"_s);
    }
    // Ordered by id so that index 0 is the oldest history row.
    QList<QVariantMap> history() { return db.open().query(u"SELECT tabela, operacao, data FROM historico_banco_dados ORDER BY id"_s); }
    // Each test gets its own temporary database, so ids count from scratch and the history table
    // starts empty.
    TempDatabase db;
};

TEST_F(SqlServiceTest, SelectLogsItsTextAndAnswersTypedRows)
{
    LogCapture log;
    // The lookup matches nothing, but the SQL text is still logged once under app.db with the ⛁
    // prefix.
    EXPECT_TRUE(SqlService::select(u"SELECT * FROM t WHERE nome = ?"_s, {u"x"_s}).isEmpty());
    EXPECT_EQ(log.count(u"app.db"_s, u"⛁ SELECT * FROM t WHERE nome = ?"_s), 1);

    SqlService::insert(u"t"_s, {{u"uuid"_s, u"a"_s}, {u"nome"_s, u"A"_s}, {u"valor"_s, 2.0}});
    SqlService::insert(u"t"_s, {{u"uuid"_s, u"b"_s}, {u"nome"_s, u"B"_s}, {u"valor"_s, 2.5}});
    const auto rows = SqlService::select(u"SELECT valor FROM t ORDER BY id"_s);
    ASSERT_EQ(rows.size(), 2);
    // Numeric affinity: a whole number comes back as an integer.
    EXPECT_EQ(rows[0].value(u"valor"_s).metaType().id(), QMetaType::LongLong);
    // 2.5 is not a whole number, so it comes back as a double.
    EXPECT_EQ(rows[1].value(u"valor"_s).toDouble(), 2.5);
}

TEST_F(SqlServiceTest, InsertCreatesThenReplacesByIdAndWritesAHistoryRowEachTime)
{
    // A null id lets the database choose one, and the call returns the id of the new row.
    const qint64 id = SqlService::insert(u"t"_s, {{u"id"_s, QVariant()}, {u"uuid"_s, u"a"_s}, {u"nome"_s, u"A"_s}, {u"valor"_s, 9}});
    EXPECT_GT(id, 0);
    // Passing that id back replaces the row instead of adding a second one, and the same id is
    // returned.
    const qint64 again = SqlService::insert(u"t"_s, {{u"id"_s, id}, {u"uuid"_s, u"a"_s}, {u"nome"_s, u"A2"_s}});
    EXPECT_EQ(again, id);
    const auto rows = SqlService::select(u"SELECT * FROM t"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u"nome"_s).toString(), u"A2"_s);
    EXPECT_EQ(rows[0].value(u"valor"_s).toInt(), 5) << "a column missing from the map is reset to its default";
    const auto h = history();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[1].value(u"tabela"_s).toString(), u"t"_s);
    EXPECT_EQ(h[1].value(u"operacao"_s).toString(), u"INSERT"_s);
    // The history time stamp is stored without a trailing Z.
    EXPECT_FALSE(h[1].value(u"data"_s).toString().endsWith(u'Z'));
}

// A row and its history line are one write: one commit, never one without the other.
TEST_F(SqlServiceTest, EachWriteAndItsHistoryRowAreOneCommit)
{
    // CommitCounter counts commits on the open connection; the insert and the delete must each add
    // exactly one, which carries both the row and its history line.
    CommitCounter counter(db.open());
    const qint64 id = SqlService::insert(u"t"_s, {{u"uuid"_s, u"a"_s}, {u"nome"_s, u"A"_s}});
    EXPECT_EQ(counter.commits, 1);
    EXPECT_TRUE(SqlService::deleteById(u"t"_s, id));
    EXPECT_EQ(counter.commits, 2);
    EXPECT_EQ(history().size(), 2);
}

TEST_F(SqlServiceTest, InsertWithTheUuidOfAnotherRowReplacesThatRow)
{
    SqlService::insert(u"t"_s, {{u"uuid"_s, u"same"_s}, {u"nome"_s, u"first"_s}});
    // No id is given, but the uuid repeats, so the UNIQUE constraint makes this insert replace the
    // first row rather than fail.
    SqlService::insert(u"t"_s, {{u"uuid"_s, u"same"_s}, {u"nome"_s, u"second"_s}});
    const auto rows = SqlService::select(u"SELECT nome FROM t"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u"nome"_s).toString(), u"second"_s);
}

TEST_F(SqlServiceTest, FailingStatementsReachTheCallerAndStillLeaveTheirHistoryRow)
{
    // The failed insert throws DbError, yet it still leaves an INSERT history row, which is
    // checked at index 0 below.
    EXPECT_THROW(SqlService::insert(u"t"_s, {{u"uuid"_s, u"x"_s}}), DbError); // nome is NOT NULL
    // Deleting an id that is not there returns false instead of throwing, and still adds a DELETE
    // history row.
    EXPECT_FALSE(SqlService::deleteById(u"t"_s, 12345));
    // A failing select throws and writes no history, so exactly two history rows remain.
    EXPECT_THROW(SqlService::select(u"SELECT nope FROM t"_s), DbError);
    const auto h = history();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].value(u"operacao"_s).toString(), u"INSERT"_s);
    EXPECT_EQ(h[1].value(u"operacao"_s).toString(), u"DELETE"_s);
    EXPECT_EQ(SqlService::select(u"SELECT * FROM t"_s).size(), 0);
}

TEST_F(SqlServiceTest, DeleteAnswersWhetherARowWent)
{
    const qint64 id = SqlService::insert(u"t"_s, {{u"uuid"_s, u"a"_s}, {u"nome"_s, u"A"_s}});
    EXPECT_TRUE(SqlService::deleteById(u"t"_s, id));
    // The row is already gone, so the second delete reports false.
    EXPECT_FALSE(SqlService::deleteById(u"t"_s, id));
}

TEST_F(SqlServiceTest, AMissingHistoryTableOnlyLogs)
{
    // With the history table dropped, insert and delete still succeed; each failed history write
    // only logs one line under app.exceptions.
    db.open().exec(u"DROP TABLE historico_banco_dados"_s);
    LogCapture log;
    const qint64 id = SqlService::insert(u"t"_s, {{u"uuid"_s, u"a"_s}, {u"nome"_s, u"A"_s}});
    EXPECT_GT(id, 0);
    EXPECT_TRUE(SqlService::deleteById(u"t"_s, id));
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"HistoricoDataBaseRepository: insertHistorico"_s), 2);
}

TEST_F(SqlServiceTest, DeleteFromAllTablesTouchesOnlyTablesWithThatExactColumn)
{
    SqlService::insert(u"t"_s, {{u"uuid"_s, u"a"_s}, {u"nome"_s, u"A"_s}, {u"id_campo"_s, 7}});
    SqlService::insert(u"t"_s, {{u"uuid"_s, u"b"_s}, {u"nome"_s, u"B"_s}, {u"id_campo"_s, 8}});
    // In u, the value 7 sits in id_campo in one row and in idCampo in the other, so only the first
    // of these rows matches.
    SqlService::insert(u"u"_s, {{u"id_campo"_s, 7}, {u"idCampo"_s, 1}});
    SqlService::insert(u"u"_s, {{u"id_campo"_s, 1}, {u"idCampo"_s, 7}});
    const int historyBefore = history().size();

    // Removes the 7 row from t and the first row of u; the idCampo 7 row stays because its
    // id_campo is 1.
    SqlService::deleteFromAllTables(u"id_campo"_s, 7);
    EXPECT_EQ(SqlService::select(u"SELECT * FROM t"_s).size(), 1);
    EXPECT_EQ(SqlService::select(u"SELECT * FROM u"_s).size(), 1);
    EXPECT_EQ(SqlService::select(u"SELECT idCampo FROM u"_s)[0].value(u"idCampo"_s).toInt(), 7);
    EXPECT_EQ(history().size(), historyBefore) << "no history rows";

    // A name that is not a column deletes nothing and does not throw.
    SqlService::deleteFromAllTables(u"no_such_column"_s, 1);
    // A name that is not a column cannot change what the statement does.
    SqlService::deleteFromAllTables(u"id_campo\" OR 1=1 --"_s, 1);
    // After all three calls, one row is left in each table: the 8 row in t and the idCampo 7 row
    // in u.
    EXPECT_EQ(SqlService::select(u"SELECT * FROM t"_s).size() + SqlService::select(u"SELECT * FROM u"_s).size(), 2);
}
