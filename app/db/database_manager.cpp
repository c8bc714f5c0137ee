#include "db/database_manager.h"

#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "db/migration_runner.h"

#include <QDir>

using namespace Qt::StringLiterals;

DatabaseManager& DatabaseManager::instance()
{
    static DatabaseManager manager;
    return manager;
}

QString DatabaseManager::path() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + QLatin1String(kFileName);
}

QCoro::Task<Database*> DatabaseManager::database()
{
    if (m_db)
        co_return m_db.get();
    if (m_folder.isEmpty()) {
        const QVariant folder = co_await Platform::invoke(PlatformChannels::kSqflite, u"getDatabasesPath"_s);
        if (folder.toString().isEmpty())
            throw AppError(u"The platform reported no databases folder."_s);
        m_folder = folder.toString();
    }
    co_return &connection();
}

Database& DatabaseManager::connection()
{
    if (m_db)
        return *m_db;
    if (m_folder.isEmpty())
        throw StateError(u"The databases folder is not known yet."_s);
    m_db = open(path());
    return *m_db;
}

std::unique_ptr<Database> DatabaseManager::open(const QString& file)
{
    qCInfo(lcDb).noquote() << u"DB Path: "_s + file;
    auto db = std::make_unique<Database>(file);
    // On failure the half-done work is rolled back and the connection closed
    // (db goes out of scope), so the next use tries again.
    MigrationRunner::bringToVersion(*db, kVersion);
    return db;
}

void DatabaseManager::closeDatabase() { m_db.reset(); }
