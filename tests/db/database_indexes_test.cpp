/*
 * Checks the indexes that DatabaseIndexes::all lists. Each open of the database makes them without
 * changing its user version, the list reads' query plans use them, and reopening finds the same
 * set. A file upgraded from an old version gets them too; an index whose table is gone is skipped
 * and logged while the rest are made. ensure commits nothing on a file that already holds them
 * all, and makes a missing one in a single commit. The helpers read the index list from
 * sqlite_master and each read's plan from EXPLAIN QUERY PLAN.
 */
#include "db/database_indexes.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"

#include "support/db_fixtures.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The indexes the file holds, by name, with their tables.
QMap<QString, QString> indexesOf(Database& db)
{
    QMap<QString, QString> found;
    // sql NOT NULL leaves out SQLite's automatic indexes for primary keys and unique constraints,
    // which have no sql text, so only created indexes are counted.
    for (const QVariantMap& row : db.query(u"SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql NOT NULL"_s))
        found.insert(row.value(u"name"_s).toString(), row.value(u"tbl_name"_s).toString());
    return found;
}

QString planOf(Database& db, const QString& sql)
{
    QStringList steps;
    // Each read has one placeholder, bound to 1 only so the statement can be planned.
    for (const QVariantMap& row : db.query(u"EXPLAIN QUERY PLAN "_s + sql, {qint64(1)}))
        steps << row.value(u"detail"_s).toString();
    return steps.join(u" / "_s);
}

} // namespace

TEST(DatabaseIndexes, EveryOpenMakesThemWithoutChangingTheVersionAndTheListsUseThem)
{
    TempDatabase temp;
    Database& db = temp.open();
    const QMap<QString, QString> made = indexesOf(db);
    for (const DatabaseIndexes::Index& index : DatabaseIndexes::all()) {
        // Names follow idx_<table>_<column>, which the expected plan names below rely on.
        EXPECT_EQ(index.name(), u"idx_"_s + index.table + u"_"_s + index.column);
        EXPECT_EQ(made.value(index.name()), index.table) << index.name().toStdString();
    }
    EXPECT_EQ(db.userVersion(), DatabaseManager::kVersion) << "backups stay what other installations read";

    struct Read {
        QString sql;
        QString index;
    };
    const Read reads[] = {
        {u"SELECT * FROM tb_analise WHERE id_campo = ?"_s, u"idx_tb_analise_id_campo"_s},
        {u"SELECT * FROM tb_ponto_perimetro WHERE id_perimetro = ?"_s, u"idx_tb_ponto_perimetro_id_perimetro"_s},
        {u"SELECT * FROM calagem WHERE idAnalise = ?"_s, u"idx_calagem_idAnalise"_s},
        {u"SELECT * FROM tb_adubacao WHERE id_analise = ?"_s, u"idx_tb_adubacao_id_analise"_s},
        {u"SELECT * FROM valor_coleta WHERE idColeta = ?"_s, u"idx_valor_coleta_idColeta"_s},
    };
    // The index name appearing in a plan step shows SQLite searches with it instead of scanning
    // the table.
    for (const Read& r : reads)
        EXPECT_TRUE(planOf(db, r.sql).contains(r.index)) << planOf(db, r.sql).toStdString();

    // Opening again finds them there.
    DatabaseManager::instance().closeDatabase();
    // closeDatabase followed by connection() opens the same file again, running the open path a
    // second time.
    Database& again = DatabaseManager::instance().connection();
    EXPECT_EQ(indexesOf(again), made);
}

TEST(DatabaseIndexes, AnUpgradedFileGetsThemAndOneThatCannotBeMadeLeavesTheOthers)
{
    TempDatabase temp;
    // A file at version 12 sends the next connection through the upgrade path.
    makeDatabaseAtVersion(temp.path(), 12);
    {
        // A file whose sampling table is gone: that index cannot be made.
        Database old(temp.path());
        old.exec(u"DROP TABLE tb_amostragem"_s);
    }
    LogCapture log;
    Database& db = DatabaseManager::instance().connection();
    EXPECT_EQ(db.userVersion(), DatabaseManager::kVersion);
    const QMap<QString, QString> made = indexesOf(db);
    EXPECT_FALSE(made.contains(u"idx_tb_amostragem_id_campo"_s));
    EXPECT_TRUE(made.contains(u"idx_tb_analise_id_campo"_s));
    // Exactly one short: the index that failed did not stop the others.
    EXPECT_EQ(made.size(), DatabaseIndexes::all().size() - 1);
    EXPECT_TRUE(log.contains(u"idx_tb_amostragem_id_campo"_s)) << "said in the log";
}

// A file that holds them all is only read: no write transaction at each open,
// where a missing one is made in one.
TEST(DatabaseIndexes, AFileThatHoldsThemAllIsOnlyRead)
{
    TempDatabase temp;
    Database& db = temp.open();
    // CommitCounter counts commits on db; zero after ensure shows it only read the file.
    CommitCounter counter(db);
    DatabaseIndexes::ensure(db);
    EXPECT_EQ(counter.commits, 0);

    db.exec(u"DROP INDEX idx_tb_analise_id_campo"_s);
    counter.commits = 0;
    DatabaseIndexes::ensure(db);
    // One commit for the missing index, which is back on its table.
    EXPECT_EQ(counter.commits, 1);
    EXPECT_EQ(indexesOf(db).value(u"idx_tb_analise_id_campo"_s), u"tb_analise"_s);
}
