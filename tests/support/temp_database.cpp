#include "support/temp_database.h"

#include "db/database_manager.h"

TempDatabase::TempDatabase()
{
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
