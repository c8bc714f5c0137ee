#include "support/db_fixtures.h"

#include "db/factory_db.h"
#include "db/migration.h"
#include "db/objetc_migration1.h"
#include "db/sqlite_database.h"

void makeDatabaseAtVersion(const QString& path, int version)
{
    makeDatabaseAtVersion(path, version, version >= 11);
}

void makeDatabaseAtVersion(const QString& path, int version, bool withSaoPaulo)
{
    Database db(path);
    db.exec(QStringLiteral("BEGIN"));
    for (const QString& s : FactoryDB::createTables())
        db.exec(s);
    for (const QString& s : FactoryDB::defaultValues())
        db.exec(s);
    for (const QString& s : Migration::version(1, version))
        db.exec(s);
    if (withSaoPaulo)
        ObjetcMigration1::initialize(db);
    db.setUserVersion(version);
    db.exec(QStringLiteral("COMMIT"));
}
