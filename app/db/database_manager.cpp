#include "db/database_manager.h"

#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "db/backup_service.h"
#include "db/database_indexes.h"
#include "db/migration_runner.h"
#include "db/schema_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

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

namespace {

void removeWithJournals(const QString& path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        QFile::remove(path);
    BackupService::removeJournals(path);
}

bool folderWritable(const QString& folder) { return ::access(QFile::encodeName(folder).constData(), W_OK) == 0; }

} // namespace

void DatabaseManager::settleInterruptedImport(const QString& file)
{
    const QString staged = BackupService::stagedPathFor(file);
    const QString kept = BackupService::previousPathFor(file);
    const QString marker = BackupService::markerPathFor(file);
    const QString decrypted = BackupService::decryptedPathFor(file);
    if (QFileInfo::exists(decrypted)) {
        qCWarning(lcDb).noquote() << u"The decrypted copy of an interrupted backup import is removed: "_s + decrypted;
        removeWithJournals(decrypted);
    }
    if (!QFileInfo::exists(marker)) {
        // No import was between its rename and its end: whatever else is
        // there is a leftover, and never a replacement for the database.
        if (QFileInfo::exists(staged)) {
            qCWarning(lcDb).noquote() << u"The staging file of an interrupted backup import is removed: "_s + staged;
            removeWithJournals(staged);
        }
        // A copy kept aside by an import that ended is removed only once the
        // database has opened (removeKeptCopy), never used in its place.
        return;
    }
    if (QFileInfo::exists(staged) || !QFileInfo::exists(kept)) {
        // Stopped before the new file took the database's place, or after the
        // kept file was already gone: the database in place is the right one.
        qCWarning(lcDb).noquote() << u"A backup import interrupted before its file was put in place is undone: "_s + file;
        removeWithJournals(staged);
        removeWithJournals(kept);
        QFile::remove(marker);
        return;
    }
    // The imported file is in place and the previous one kept aside: finish
    // the import if the new file opens, otherwise undo it as the import would.
    try {
        openAtStartup();
        qCWarning(lcDb).noquote() << u"A backup import interrupted after its file was put in place is finished: "_s + file;
        removeWithJournals(kept);
        QFile::remove(marker);
    } catch (const DbError& e) {
        // A lock of another program, a full disk or a folder that cannot be
        // written says nothing about the imported file: everything stays as
        // it is for the next start.
        const int primary = e.code() & 0xff;
        if (e.isBusy() || e.isFull() || e.isReadOnly() || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)
            throw;
        qCWarning(lcDb).noquote() << u"A backup import interrupted after its file was put in place did not open; the "
                                     "previous database is put back: "_s
                                         + e.message();
        m_db.reset();
        BackupService::restorePrevious(file, true);
    }
}

QCoro::Task<Database*> DatabaseManager::databaseAtStartup()
{
    if (m_db)
        co_return m_db.get();
    co_await findFolder();
    const QString file = path();
    try {
        settleInterruptedImport(file);
        if (!m_db)
            openAtStartup();
        removeKeptCopy(file);
    } catch (...) {
        m_db.reset();
        throw;
    }
    co_return m_db.get();
}

void DatabaseManager::openAtStartup()
{
    if (m_folder.isEmpty())
        throw StateError(u"The databases folder is not known yet."_s);
    // Nothing is written to the file before it has passed the checks: the
    // journal mode, a creation or upgrade and the indexes come after them.
    try {
        m_db = connect(path());
        failIfReadOnly();
        probeWrite();
        failIfDamaged();
        prepare(*m_db);
    } catch (const DbError& e) {
        m_db.reset();
        // A new file that cannot be made, or a file whose journal cannot be
        // made: the folder cannot be written.
        const bool fileOpens = QFileInfo(path()).isReadable();
        if ((e.code() & 0xff) == SQLITE_CANTOPEN && (fileOpens || !folderWritable(m_folder)))
            throw DbError(e.message(), SQLITE_READONLY_DIRECTORY);
        throw;
    } catch (...) {
        m_db.reset();
        throw;
    }
}

void DatabaseManager::failIfDamaged()
{
    // Only when the open will write: a file that only needs reading is not
    // read whole at every start. An empty new file holds nothing to check.
    Database& db = *m_db;
    const int version = db.userVersion();
    const bool empty = db.query(u"SELECT 1 FROM sqlite_master LIMIT 1"_s).isEmpty();
    const QString journal = db.query(u"PRAGMA journal_mode"_s).value(0).value(u"journal_mode"_s).toString();
    const bool writes = (version == 0 && !empty) || (version != 0 && version != kVersion)
                        || journal.compare(u"delete"_s, Qt::CaseInsensitive) != 0
                        || (!empty && !DatabaseIndexes::missing(db).isEmpty());
    if (!writes)
        return;
    const QList<QVariantMap> found = db.query(u"PRAGMA quick_check"_s);
    const QString first = found.value(0).value(u"quick_check"_s).toString();
    if (found.size() != 1 || first != u"ok"_s)
        throw DbError(u"The database file is damaged: "_s + first, SQLITE_CORRUPT);
}

void DatabaseManager::removeKeptCopy(const QString& file)
{
    const QString kept = BackupService::previousPathFor(file);
    if (!QFileInfo::exists(kept) || QFileInfo::exists(BackupService::markerPathFor(file)))
        return;
    qCWarning(lcDb).noquote() << u"A copy of the database kept aside by an earlier backup import is removed: "_s + kept;
    removeWithJournals(kept);
}

void DatabaseManager::failIfReadOnly()
{
    // Every save would fail into the log while the pages look normal.
    if (!m_db || !m_db->isReadOnly())
        return;
    m_db.reset();
    if (!folderWritable(m_folder))
        throw DbError(u"The database folder cannot be written: "_s + m_folder, SQLITE_READONLY_DIRECTORY);
    throw DbError(u"The database file cannot be written: "_s + path(), SQLITE_READONLY);
}

void DatabaseManager::probeWrite()
{
    // One page through the journal and back, nothing committed: a folder
    // where no journal can be made, a full disk or a lock of another program
    // shows now, not as saves that fail one by one into the log.
    Database& db = *m_db;
    try {
        db.exec(u"BEGIN IMMEDIATE"_s);
        try {
            db.setUserVersion(db.userVersion());
        } catch (...) {
            try {
                db.exec(u"ROLLBACK"_s);
            } catch (...) {
            }
            throw;
        }
        db.exec(u"ROLLBACK"_s);
    } catch (const DbError& e) {
        if ((e.code() & 0xff) == SQLITE_CANTOPEN || e.code() == SQLITE_READONLY_DIRECTORY)
            throw DbError(u"The database folder cannot be written: "_s + e.message(), SQLITE_READONLY_DIRECTORY);
        throw;
    }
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
    auto db = connect(file);
    prepare(*db);
    return db;
}

std::unique_ptr<Database> DatabaseManager::connect(const QString& file)
{
    qCInfo(lcDb).noquote() << u"DB Path: "_s + file;
    return std::make_unique<Database>(file);
}

void DatabaseManager::prepare(Database& db)
{
    // A rollback journal, whatever mode an imported file was in: the database
    // is then always one file, as the backup export and import expect.
    if (!db.isReadOnly())
        db.exec(u"PRAGMA journal_mode = DELETE"_s);
    // A new file becomes the image of what the version lists build, rather
    // than running them one by one.
    if (db.userVersion() == 0 && db.query(u"SELECT 1 FROM sqlite_master LIMIT 1"_s).isEmpty())
        SchemaImage::create(db);
    // On failure the half-done work is rolled back and the connection closed
    // (its owner lets it go), so the next use tries again.
    MigrationRunner::bringToVersion(db, kVersion);
    DatabaseIndexes::ensure(db);
}

void DatabaseManager::closeDatabase() { m_db.reset(); }
