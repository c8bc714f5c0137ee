#include "db/backup_service.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "db/backup_cipher.h"
#include "db/database_manager.h"
#include "db/factory_db.h"
#include "db/migration.h"
#include "db/sqlite_database.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace BackupService {

namespace {

// What a worker hands back: its value, or what it threw (rethrown on the UI thread).
struct WorkerOutcome {
    QString value;
    std::exception_ptr error;
};

// Runs `work` on a worker thread. Everything it needs is copied into it; the
// temporaries stay out of the co_await expression (GCC 12 mishandles them).
QCoro::Task<QString> onWorker(std::function<QString()> work)
{
    auto guarded = [work = std::move(work)]() {
        WorkerOutcome result;
        try {
            result.value = work();
        } catch (...) {
            result.error = std::current_exception();
        }
        return result;
    };
    QFuture<WorkerOutcome> future = QtConcurrent::run(std::move(guarded));
    co_await future;
    const WorkerOutcome outcome = future.result();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return outcome.value;
}

// Streams `path` through `transform` into `target`, which takes its name only
// when the whole of it is written: a half-written file never replaces anything.
template<typename Transform>
void transformFile(const QString& path, const QString& target, Transform transform)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be read: "_s + in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be written: "_s + out.errorString());
    transform(in, out);
    if (!out.commit())
        throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be written: "_s + out.errorString());
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Makes a rename in the folder durable.
void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The tables the schema of `version` declares: those the base schema and the
// version lists up to it create and do not drop again.
QSet<QString> declaredTables(int version)
{
    static const QRegularExpression create(u"^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?[\"`]?(\\w+)"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression drop(u"^\\s*DROP\\s+TABLE\\s+(?:IF\\s+EXISTS\\s+)?[\"`]?(\\w+)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tables;
    QStringList statements = FactoryDB::createTables();
    statements += Migration::version(1, version);
    for (const QString& statement : std::as_const(statements)) {
        if (const QRegularExpressionMatch m = create.match(statement); m.hasMatch())
            tables.insert(m.captured(1).toLower());
        else if (const QRegularExpressionMatch d = drop.match(statement); d.hasMatch())
            tables.remove(d.captured(1).toLower());
    }
    return tables;
}

// The file is a database of this application that opens, passes the
// integrity check, holds every table its schema version declares and nothing
// that would run or hide SQL of its own (no trigger, view or virtual table).
// It is read through a connection that trusts nothing in it.
void checkDatabase(const QString& path)
{
    try {
        Database db(path, Database::Access::ReadOnlyUntrusted);
        const QList<QVariantMap> integrity = db.query(u"PRAGMA integrity_check"_s);
        if (integrity.size() != 1 || integrity.first().value(u"integrity_check"_s).toString() != u"ok"_s)
            throw BackupError(BackupError::Reason::BancoInvalido, u"the database in the backup is damaged"_s);
        QSet<QString> tables;
        for (const QVariantMap& object : db.query(u"SELECT type, name, sql FROM sqlite_master"_s)) {
            const QString type = object.value(u"type"_s).toString();
            const QString sql = object.value(u"sql"_s).toString().simplified();
            if (type == u"trigger"_s || type == u"view"_s || sql.startsWith(u"CREATE VIRTUAL"_s, Qt::CaseInsensitive))
                throw BackupError(BackupError::Reason::BancoInvalido,
                                  u"the backup holds objects this application never creates"_s);
            if (type == u"table"_s)
                tables.insert(object.value(u"name"_s).toString().toLower());
        }
        const int version = db.userVersion();
        if (version < 1)
            throw BackupError(BackupError::Reason::BancoInvalido, u"the backup is not a database of this application"_s);
        for (const QString& table : declaredTables(std::min(version, int(DatabaseManager::kVersion))))
            if (!tables.contains(table))
                throw BackupError(BackupError::Reason::BancoInvalido,
                                  u"the backup is not a database of this application (it has no table %1)"_s.arg(table));
    } catch (const DbError& e) {
        throw BackupError(BackupError::Reason::BancoInvalido, u"the backup does not hold a usable database: "_s + e.message());
    }
}

void removeIfThere(const QString& path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        QFile::remove(path);
}


// Decrypts the chosen file into the staged file and checks it there. Runs on a worker.
QString stage(const QString& chosenPath, const QString& stagedPath, const QString& password)
{
    removeIfThere(stagedPath);
    try {
        transformFile(chosenPath, stagedPath, [&password](QFile& in, QSaveFile& out) {
            BackupCipher::decrypt(in, in.size(), out, password);
        });
        checkDatabase(stagedPath);
        removeJournals(stagedPath); // what the check's connection may have left
    } catch (...) {
        removeIfThere(stagedPath);
        removeJournals(stagedPath);
        throw;
    }
    return stagedPath;
}

} // namespace

QCoro::Task<QString> getLocalDatabasePath()
{
    DatabaseManager& manager = DatabaseManager::instance();
    if (manager.databasesFolder().isEmpty())
        co_await manager.database();
    co_return manager.path();
}

QString backupPathFor(const QString& databasePath) { return databasePath + u".backup"_s; }

QString stagedPathFor(const QString& databasePath) { return databasePath + u".import"_s; }

QString previousPathFor(const QString& databasePath) { return databasePath + u".previous"_s; }

// A journal left beside one file would be applied to whatever file takes its
// name next.
void removeJournals(const QString& databasePath)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        removeIfThere(databasePath + QLatin1String(suffix));
}

QCoro::Task<QString> criptografarBanco(QString databasePath, QString password)
{
    const QString backupPath = backupPathFor(databasePath);
    std::function<QString()> work = [databasePath, backupPath, password]() {
        // A snapshot through a connection of its own, not the file: rows
        // committed to a write-ahead log but not yet copied into the file are
        // part of the database too. The plaintext never touches the disk.
        QByteArray plain;
        try {
            plain = Database(databasePath, Database::Access::ReadOnly).snapshot();
        } catch (const DbError& e) {
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the database cannot be read: "_s + e.message());
        }
        QBuffer in(&plain);
        in.open(QIODevice::ReadOnly);
        QSaveFile out(backupPath);
        if (!out.open(QIODevice::WriteOnly))
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be written: "_s + out.errorString());
        BackupCipher::encrypt(in, out, password);
        if (!out.commit())
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be written: "_s + out.errorString());
        return backupPath;
    };
    const QString written = co_await onWorker(std::move(work));
    co_return written;
}

bool arquivoPareceCriptografado(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(16);
    const QByteArray header = BackupCipher::sqliteHeader();
    if (head.size() < header.size())
        return true;
    return !head.startsWith(header);
}

QCoro::Task<> descriptografarBanco(QString chosenPath, QString databasePath, QString password)
{
    const QString staged = stagedPathFor(databasePath);
    const QString previous = previousPathFor(databasePath);
    std::function<QString()> work = [chosenPath, staged, password]() { return stage(chosenPath, staged, password); };
    co_await onWorker(std::move(work));

    // From here on the UI thread owns every step: nothing else uses the
    // database meanwhile.
    DatabaseManager& manager = DatabaseManager::instance();
    manager.closeDatabase();

    // Keep the current file under a second name until the new one has opened.
    removeIfThere(previous);
    const bool hadCurrent = QFileInfo::exists(databasePath);
    if (hadCurrent && ::link(native(databasePath).constData(), native(previous).constData()) != 0
        && !QFile::copy(databasePath, previous)) {
        const QString reason = systemError();
        removeIfThere(staged);
        co_await manager.database();
        throw BackupError(BackupError::Reason::FalhaInterna, u"the current database could not be kept aside: "_s + reason);
    }

    if (std::rename(native(staged).constData(), native(databasePath).constData()) != 0) {
        const QString reason = systemError();
        removeIfThere(staged);
        removeIfThere(previous);
        co_await manager.database();
        throw BackupError(BackupError::Reason::FalhaInterna, u"the database file could not be replaced: "_s + reason);
    }
    syncFolder(QFileInfo(databasePath).absolutePath());
    removeJournals(databasePath);

    std::exception_ptr failure;
    try {
        co_await manager.database();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        removeIfThere(previous);
        co_return;
    }

    // The new file did not open (or not upgrade): put the old one back.
    qCWarning(lcDb).noquote() << u"Backup import: the imported database did not open; the previous one is restored: "_s
                                     + describeException(failure);
    manager.closeDatabase();
    if (hadCurrent) {
        if (std::rename(native(previous).constData(), native(databasePath).constData()) != 0)
            throw BackupError(BackupError::Reason::FalhaInterna, u"the imported database did not open and the previous one could not be restored: "_s
                              + systemError());
        syncFolder(QFileInfo(databasePath).absolutePath());
    } else {
        removeIfThere(databasePath);
    }
    removeJournals(databasePath);
    co_await manager.database();
    std::rethrow_exception(failure);
}

} // namespace BackupService
