/*
 * Writes test database files at a chosen schema version and reads back what a file holds: table
 * names, stored CREATE text, column info, rows and row counts. The version file is built in one
 * transaction: base tables, default rows, the migration lists from 1 up to the version, the
 * optional seed, and then the user version. seedRuns counts how many times the seed finished in a
 * log capture.
 */
#include "support/db_fixtures.h"

#include "support/log_capture.h"

#include "db/factory_db.h"
#include "db/migration.h"
#include "db/objetc_migration1.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

void makeDatabaseAtVersion(const QString& path, int version)
{
    // The two-argument form picks the seed from the version alone: version 10 gives no seed, while
    // 11 or 12 gives it.
    makeDatabaseAtVersion(path, version, version >= 11);
}

void makeDatabaseAtVersion(const QString& path, int version, bool withSaoPaulo)
{
    Database db(path);
    // Every statement runs inside this one transaction, which is committed only after the user
    // version is set.
    db.exec(QStringLiteral("BEGIN"));
    for (const QString& s : FactoryDB::createTables())
        db.exec(s);
    for (const QString& s : FactoryDB::defaultValues())
        db.exec(s);
    for (const QString& s : Migration::version(1, version))
        db.exec(s);
    if (withSaoPaulo)
        ObjetcMigration1::initialize(db);
    // Set before COMMIT, so the version lands in the same transaction as the schema it describes.
    db.setUserVersion(version);
    db.exec(QStringLiteral("COMMIT"));
}

QStringList tableNames(Database& db)
{
    QStringList names;
    // In LIKE, "_" matches any single character, so the pattern leaves out every name that starts
    // with "sqlite" followed by at least one more character.
    for (const QVariantMap& row :
         db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        names << row.value(QStringLiteral("name")).toString();
    return names;
}

QMap<QString, QString> schemaSql(Database& db)
{
    QMap<QString, QString> sql;
    for (const QVariantMap& row :
         db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
        sql.insert(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("sql")).toString());
    return sql;
}

QList<QVariantMap> tableInfo(Database& db, const QString& table)
{
    // The name is spliced in as a quoted identifier, because SQLite cannot bind a table name as a
    // parameter.
    return db.query(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
}

QList<QVariantMap> tableRows(Database& db, const QString& table)
{
    // The table must have an id column; ordering by it gives the same row order on every run.
    return db.query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(quoteIdentifier(table)));
}

qint64 rowCount(Database& db, const QString& table)
{
    // count(*) always returns exactly one row, so first() has a row to read even for an empty
    // table.
    return db.query(QStringLiteral("SELECT count(*) AS n FROM %1").arg(quoteIdentifier(table)))
        .first()
        .value(QStringLiteral("n"))
        .toLongLong();
}

int seedRuns(const LogCapture& log)
{
    int n = 0;
    for (const LogCapture::Entry& e : log.inCategory(u"app.db"_s))
        n += e.message == u"end"_s ? 1 : 0;
    return n;
}
