#include "support/db_fixtures.h"

#include "db/factory_db.h"
#include "db/migration.h"
#include "db/sqlite_database.h"

void makeDatabaseAtVersion(const QString& path, int version)
{
    Database db(path);
    db.exec(QStringLiteral("BEGIN"));
    for (const QString& s : FactoryDB::createTables())
        db.exec(s);
    for (const QString& s : FactoryDB::defaultValues())
        db.exec(s);
    for (const QString& s : Migration::version(1, version))
        db.exec(s);
    db.setUserVersion(version);
    db.exec(QStringLiteral("COMMIT"));
}
