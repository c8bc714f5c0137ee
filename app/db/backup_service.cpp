#include "db/backup_service.h"

#include "common/app_error.h"
#include "common/file_sync.h"
#include "common/logging.h"
#include "db/backup_adoption.h"
#include "db/backup_cipher.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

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

// What a file's commit may still have had to write (the buffered rest and
// the file system's own blocks): with less room than this left, a commit
// that failed met a full disk.
constexpr qint64 kLastWrite = 64 * 1024;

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
        throwWriteFailure(out, kLastWrite);
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

void removeIfThere(const QString& path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        QFile::remove(path);
}


// Decrypts the chosen file beside the database and builds the staged file
// from its rows. Runs on a worker.
QString stage(const QString& chosenPath, const QString& stagedPath, const QString& decryptedPath, const QString& password)
{
    const auto clear = [&decryptedPath] {
        removeIfThere(decryptedPath);
        removeJournals(decryptedPath);
    };
    clear();
    try {
        transformFile(chosenPath, decryptedPath, [&password](QFile& in, QSaveFile& out) {
            BackupCipher::decrypt(in, in.size(), out, password);
        });
        BackupAdoption::adopt(decryptedPath, stagedPath);
        removeJournals(stagedPath);
    } catch (...) {
        clear();
        removeIfThere(stagedPath);
        removeJournals(stagedPath);
        throw;
    }
    clear();
    return stagedPath;
}

// The marker says an import is between keeping the current file aside and
// opening the new one: only then may start-up touch the kept file.
void writeMarker(const QString& markerPath)
{
    QSaveFile marker(markerPath);
    if (!marker.open(QIODevice::WriteOnly) || marker.write("import\n") < 0 || !marker.commit())
        throwWriteFailure(marker, kLastWrite);
    FileSync::syncFolder(QFileInfo(markerPath).absolutePath());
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

QString decryptedPathFor(const QString& databasePath) { return databasePath + u".import-backup"_s; }

QString markerPathFor(const QString& databasePath) { return databasePath + u".import-marker"_s; }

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
        // part of the database too. It streams through the cipher a chunk at
        // a time; the plaintext never touches the disk.
        QSaveFile out(backupPath);
        if (!out.open(QIODevice::WriteOnly))
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the file cannot be written: "_s + out.errorString());
        BackupCipher::Encryptor encryptor(out, password);
        try {
            Database(databasePath, Database::Access::ReadOnly).readSnapshot([&encryptor](const char* data, qint64 size) {
                encryptor.write(data, size);
            });
        } catch (const DbError& e) {
            throw BackupError(BackupError::Reason::AcessoArquivo, u"the database cannot be read: "_s + e.message());
        }
        encryptor.finish();
        if (!out.commit())
            throwWriteFailure(out, kLastWrite);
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
    const QString decrypted = decryptedPathFor(databasePath);
    const QString previous = previousPathFor(databasePath);
    const QString marker = markerPathFor(databasePath);
    std::function<QString()> work = [chosenPath, staged, decrypted, password]() {
        return stage(chosenPath, staged, decrypted, password);
    };
    co_await onWorker(std::move(work));

    // From here on the UI thread owns every step: nothing else uses the
    // database meanwhile.
    DatabaseManager& manager = DatabaseManager::instance();
    manager.closeDatabase();

    // Keep the current file under a second name until the new one has opened.
    removeIfThere(previous);
    const bool hadCurrent = QFileInfo::exists(databasePath);
    std::exception_ptr notKept;
    try {
        writeMarker(marker);
        if (hadCurrent && ::link(native(databasePath).constData(), native(previous).constData()) != 0
            && !QFile::copy(databasePath, previous))
            throw BackupError(BackupError::Reason::FalhaInterna,
                              u"the current database could not be kept aside: "_s + systemError());
        if (std::rename(native(staged).constData(), native(databasePath).constData()) != 0)
            throw BackupError(BackupError::Reason::FalhaInterna, u"the database file could not be replaced: "_s + systemError());
    } catch (...) {
        notKept = std::current_exception();
    }
    if (notKept) {
        // The current file is still in place: nothing to undo but the leftovers.
        removeIfThere(staged);
        removeIfThere(previous);
        removeIfThere(marker);
        co_await manager.database();
        std::rethrow_exception(notKept);
    }
    FileSync::syncFolder(QFileInfo(databasePath).absolutePath());
    removeJournals(databasePath);

    std::exception_ptr failure;
    try {
        co_await manager.database();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        removeIfThere(previous);
        removeIfThere(marker);
        FileSync::syncFolder(QFileInfo(databasePath).absolutePath());
        co_return;
    }

    // The new file did not open (or not upgrade): put the old one back.
    qCWarning(lcDb).noquote() << u"Backup import: the imported database did not open; the previous one is restored: "_s
                                     + describeException(failure);
    manager.closeDatabase();
    restorePrevious(databasePath, hadCurrent);
    co_await manager.database();
    std::rethrow_exception(failure);
}

void restorePrevious(const QString& databasePath, bool hadCurrent)
{
    const QString previous = previousPathFor(databasePath);
    if (hadCurrent) {
        if (std::rename(native(previous).constData(), native(databasePath).constData()) != 0)
            throw BackupError(BackupError::Reason::FalhaInterna,
                              u"the imported database did not open and the previous one could not be restored: "_s
                                  + systemError());
    } else {
        removeIfThere(databasePath);
    }
    removeJournals(databasePath);
    removeIfThere(markerPathFor(databasePath));
    FileSync::syncFolder(QFileInfo(databasePath).absolutePath());
}

} // namespace BackupService
