#include "db/database_indexes.h"
#include "db/database_manager.h"
#include "db/migration_runner.h"
#include "db/objetc_migration1.h"
#include "db/sqlite_database.h"

#include "support/db_fixtures.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Everything a file holds that the application could tell apart: the schema
// catalogue (tables, indexes, their SQL), each table's columns with types,
// defaults and keys, each table's indexes, every row, and the header values.
struct Contents {
    QList<QVariantMap> catalogue;
    QMap<QString, QList<QVariantMap>> columns;
    QMap<QString, QList<QVariantMap>> indexes;
    QMap<QString, QList<QVariantMap>> rows;
    QVariantMap header;
};

Contents contentsOf(Database& db)
{
    Contents c;
    c.catalogue = db.query(u"SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"_s);
    for (const QString& table : tableNames(db)) {
        c.columns.insert(table, db.query(u"PRAGMA table_xinfo(%1)"_s.arg(quoteIdentifier(table))));
        c.indexes.insert(table, db.query(u"PRAGMA index_list(%1)"_s.arg(quoteIdentifier(table))));
        c.rows.insert(table, db.query(u"SELECT * FROM %1 ORDER BY rowid"_s.arg(quoteIdentifier(table))));
    }
    for (const char* pragma : {"user_version", "application_id", "encoding", "auto_vacuum", "journal_mode"})
        c.header.insert(QString::fromLatin1(pragma),
                        db.query(u"PRAGMA %1"_s.arg(QString::fromLatin1(pragma))).value(0).values().value(0));
    return c;
}

// The São Paulo group is dated when it is seeded: the one value two fresh
// files may differ in.
void undate(Contents& c)
{
    for (QVariantMap& row : c.rows[u"tb_grupo_tabela_interpretacao"_s]) {
        if (row.value(u"uuid"_s).toString() != QLatin1String(ObjetcMigration1::kGrupoSaoPauloUuid))
            continue;
        EXPECT_FALSE(row.value(u"data_criacao"_s).toString().isEmpty());
        row.remove(u"data_criacao"_s);
        row.remove(u"data_alteracao"_s);
    }
}

} // namespace

// A fresh start copies an image instead of replaying the version lists; what
// it gives must be what the lists give, column for column, index for index,
// seed row for seed row.
TEST(SchemaImage, AFreshStartHoldsExactlyWhatTheVersionListsBuild)
{
    QTemporaryDir dir;
    const QString replayed = dir.filePath(u"replayed.db"_s);
    {
        Database db(replayed);
        MigrationRunner::bringToVersion(db, DatabaseManager::kVersion);
        // What every open adds to them.
        DatabaseIndexes::ensure(db);
    }
    TempDatabase temp;
    Database& fresh = temp.open();
    Database replay(replayed);

    Contents expected = contentsOf(replay);
    Contents actual = contentsOf(fresh);
    ASSERT_EQ(actual.rows.keys(), expected.rows.keys());
    undate(expected);
    undate(actual);
    EXPECT_EQ(actual.catalogue, expected.catalogue);
    EXPECT_EQ(actual.header, expected.header);
    for (const QString& table : expected.rows.keys()) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(actual.columns.value(table), expected.columns.value(table));
        EXPECT_EQ(actual.indexes.value(table), expected.indexes.value(table));
        EXPECT_EQ(actual.rows.value(table), expected.rows.value(table));
    }
    // Dated at the start, like the seed that the image stands for.
    const auto group = fresh.query(u"SELECT data_criacao FROM tb_grupo_tabela_interpretacao WHERE uuid = ?"_s,
                                   {QString::fromLatin1(ObjetcMigration1::kGrupoSaoPauloUuid)});
    ASSERT_EQ(group.size(), 1);
    EXPECT_TRUE(group.first().value(u"data_criacao"_s).toString().startsWith(QDate::currentDate().toString(Qt::ISODate)));
}
