/*
 * Creates or upgrades a database file. bringToVersion reads the user version, opens one exclusive
 * transaction, sends a file at 0 to onCreate and an older one to onUpgrade, then stores the new
 * version and commits. Both steps run statements one by one and count an error whose text shows
 * the effect is present as success. Any other error rolls everything back and is rethrown.
 */
#include "db/migration_runner.h"

#include "common/logging.h"
#include "db/factory_db.h"
#include "db/migration.h"
#include "db/objetc_migration1.h"
#include "db/sqlite_database.h"

namespace MigrationRunner {

namespace {

// The effect of the statement is in the file already: a column added again, a
// table created again, a seed row whose id or uuid is taken.
bool alreadyThere(const QString& description)
{
    // These are plain, case-sensitive substring tests on the error text: any message holding one
    // of the three words passes, whatever table or column it names.
    return description.contains(QLatin1String("duplicate")) || description.contains(QLatin1String("already exists")) ||
           description.contains(QLatin1String("UNIQUE"));
}

// Runs one statement of the creation step.
void execute(Database& db, const QString& statement)
{
    try {
        db.exec(statement);
    } catch (const DbError& e) {
        qCWarning(lcExceptions).noquote() << QStringLiteral("⚠️⚠️⚠️⚠️ Erro na execução da migration \n") + statement +
                                                 QLatin1Char('\n')
                                          << "\nerror:" << e.message() << "\nstack:\n" << e.stackTrace();
        // Unlike onUpgrade, this logs the warning even for errors it then tolerates.
        if (!alreadyThere(e.message()))
            throw;
    }
}

} // namespace

void onCreate(Database& db)
{
    for (const QString& s : FactoryDB::createTables())
        execute(db, s);
    for (const QString& s : FactoryDB::defaultValues())
        execute(db, s);
    for (const QString& s : Migration::newInstal())
        execute(db, s);
    ObjetcMigration1::initialize(db);
}

void onUpgrade(Database& db, int oldVersion, int newVersion)
{
    for (const QString& statement : Migration::version(oldVersion, newVersion)) {
        qCDebug(lcDb).noquote() << QStringLiteral("\n\nMigration: \n") + statement + QStringLiteral("\n\n");
        try {
            db.exec(statement);
        } catch (const DbError& e) {
            if (alreadyThere(e.message())) {
                qCDebug(lcDb).noquote() << "sql-> ok";
                continue;
            }
            qCWarning(lcExceptions).noquote() << statement;
            qCWarning(lcExceptions).noquote() << QLatin1Char('\n') + e.message() + QStringLiteral("\n\n") + e.stackTrace();
            throw;
        }
    }
    // This tests the starting version, so an upgrade from 10 or lower (say 9 to 23) runs the seed
    // once, after every statement of the lists.
    if (oldVersion <= 10)
        ObjetcMigration1::initialize(db);
}

void bringToVersion(Database& db, int version)
{
    const int current = db.userVersion();
    if (current == version)
        return;
    db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        if (current == 0)
            onCreate(db);
        else if (current < version)
            onUpgrade(db, current, version);
        db.setUserVersion(version);
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // A failed ROLLBACK is swallowed, so the error rethrown is the original one.
        try {
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // Closing the connection without a commit rolls back as well.
        }
        throw;
    }
}

} // namespace MigrationRunner
