#include "db/database_manager.h"

#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "db/backup_service.h"
#include "db/migration_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <sqlite3.h>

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

QCoro::Task<> DatabaseManager::findFolder()
{
    if (!m_folder.isEmpty())
        co_return;
    const QVariant folder = co_await Platform::invoke(PlatformChannels::kSqflite, u"getDatabasesPath"_s);
    if (folder.toString().isEmpty())
        throw AppError(u"The platform reported no databases folder."_s);
    m_folder = folder.toString();
}

QCoro::Task<Database*> DatabaseManager::database()
{
    if (m_db)
        co_return m_db.get();
    co_await findFolder();
    co_return &connection();
}

QCoro::Task<Database*> DatabaseManager::databaseAtStartup()
{
    if (m_db)
        co_return m_db.get();
    co_await findFolder();
    const QString file = path();
    const QString staged = BackupService::stagedPathFor(file);
    if (QFileInfo::exists(staged)) {
        qCWarning(lcDb).noquote() << u"The staging file of an interrupted backup import is removed: "_s + staged;
        QFile::remove(staged);
        BackupService::removeJournals(staged);
    }
    std::exception_ptr failure;
    try {
        connection();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        failIfReadOnly();
        co_return m_db.get();
    }

    const QString kept = BackupService::previousPathFor(file);
    if (!QFileInfo::exists(kept))
        std::rethrow_exception(failure);
    qCWarning(lcDb).noquote() << u"The database did not open after an interrupted backup import; the database it kept "
                                 "aside is put back: "_s
                                     + describeException(failure);
    BackupService::removeJournals(file);
    if (std::rename(QFile::encodeName(kept).constData(), QFile::encodeName(file).constData()) != 0)
        std::rethrow_exception(failure);
    connection();
    failIfReadOnly();
    co_return m_db.get();
}

void DatabaseManager::failIfReadOnly()
{
    // Every save would fail into the log while the pages look normal.
    if (!m_db || !m_db->isReadOnly())
        return;
    m_db.reset();
    throw DbError(u"The database file cannot be written: "_s + path(), SQLITE_READONLY);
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
    // A rollback journal, whatever mode an imported file was in: the database
    // is then always one file, as the backup export and import expect.
    if (!db->isReadOnly())
        db->exec(u"PRAGMA journal_mode = DELETE"_s);
    // On failure the half-done work is rolled back and the connection closed
    // (db goes out of scope), so the next use tries again.
    MigrationRunner::bringToVersion(*db, kVersion);
    return db;
}

void DatabaseManager::closeDatabase() { m_db.reset(); }
