/*
 * Gives one test a database in its own temporary folder through the manager singleton, and counts
 * commits with SQLite's commit hook.
 */
#include "support/temp_database.h"

#include "db/database_manager.h"

#include <sqlite3.h>

TempDatabase::TempDatabase()
{
    // Closes any earlier connection so the next one opens here.
    DatabaseManager::instance().closeDatabase();
    DatabaseManager::instance().setDatabasesFolder(m_dir.path());
}

TempDatabase::~TempDatabase()
{
    DatabaseManager::instance().closeDatabase();
    DatabaseManager::instance().setDatabasesFolder({});
}

QString TempDatabase::path() const { return DatabaseManager::instance().path(); }

Database& TempDatabase::open() { return DatabaseManager::instance().connection(); }

CommitCounter::CommitCounter(Database& db) : m_db(db)
{
    sqlite3_commit_hook(
        db.handle(),
        [](void* counter) {
            // Returning 0 lets each commit go ahead; a non-zero return would turn it into a
            // rollback.
            ++*static_cast<int*>(counter);
            return 0;
        },
        &commits);
}

// Unhooks so commits stop reaching this counter once it is gone.
CommitCounter::~CommitCounter() { sqlite3_commit_hook(m_db.handle(), nullptr, nullptr); }
