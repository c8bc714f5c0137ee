// Export and import time of the encrypted backup for a 50 MB database, the
// export side by side with its floor: `openssl enc` of the same file (AES-256-CBC,
// PBKDF2-HMAC-SHA256 with 10,000 iterations) in a cold process. The two run in
// turn, so a busy machine slows both alike; medians are printed, and the
// export's peak memory above what the process held before it.
//
//   build/bin/backup_bench [runs] [megabytes]

#include "bench_median.h"
#include "db/backup_cipher.h"
#include "db/backup_service.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Runs a coroutine to completion on a nested event loop. An exception thrown inside the task is
// caught in the wrapper and rethrown here, so a failed export or import reaches the caller instead
// of ending silently inside waitFor.
void wait(QCoro::Task<> task)
{
    std::exception_ptr error;
    // The task and the error slot are passed to the lambda coroutine as parameters, not captures,
    // so they are stored in the coroutine frame for the whole await.
    QCoro::waitFor([](QCoro::Task<> t, std::exception_ptr& failure) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            failure = std::current_exception();
        }
    }(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

// The path is taken by value, so the coroutine frame holds its own copy while the export is
// suspended.
QCoro::Task<> exportOnce(QString path) { co_await BackupService::criptografarBanco(path, u"senha1234"_s); }

// Fills the soil-analysis table with plausible rows until the file reaches `bytes`.
void fill(Database& db, qint64 bytes, const QString& path)
{
    // The id keeps counting across batches, so every uuid differs while the other columns cycle.
    // For example, id 305 gives id_campo 305 % 300 = 5 and area 1.5 + 305 % 40 = 26.5.
    int id = 0;
    // The size is checked only after a whole batch commits, so the file can pass `bytes` by up to
    // one batch of 5000 rows.
    while (QFileInfo(path).size() < bytes) {
        // Each batch of 5000 inserts shares one transaction and one commit.
        db.exec(u"BEGIN"_s);
        for (int i = 0; i < 5000; ++i, ++id) {
            db.exec(u"INSERT INTO tb_analise (uuid, id_campo, data, area, vAl, uAl, vCa, uCa, vMg, uMg, vK, uK, vP, "
                    "uP, pH, mo, tipo_solo, data_criacao, data_alteracao) "
                    "VALUES (?, ?, ?, ?, ?, 'cmolc/dm³', ?, 'cmolc/dm³', ?, 'cmolc/dm³', ?, 'mg/dm³', ?, 'mg/dm³', ?, "
                    "?, ?, ?, ?)"_s,
                    {u"bench-%1-6f1c2e1a-9d3b-4c55-8a2e-%1"_s.arg(id), id % 300, u"2024-03-%1"_s.arg(1 + id % 28),
                     1.5 + id % 40, 0.1 * (id % 7), 2.3 + 0.01 * (id % 90), 0.8 + 0.01 * (id % 50), 120.0 + id % 80,
                     8.0 + 0.1 * (id % 60), 5.1 + 0.01 * (id % 90), 2.2 + 0.1 * (id % 30),
                     u"4 - Textura média - 25 a 35 % de argila"_s, u"2024-03-01T10:00:00.000"_s,
                     u"2024-03-01T10:00:00.000"_s});
        }
        db.exec(u"COMMIT"_s);
    }
}

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM").
qint64 statusKib(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new high-water mark of the resident memory (Linux).
void resetPeak()
{
    // On Linux, writing "5" resets VmHWM to the current resident size. Where the file cannot be
    // opened, VmHWM stays the peak of the whole process.
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which is raised to 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int megabytes = argc > 2 ? std::max(1, atoi(argv[2])) : 50;

    QTemporaryDir dir;
    DatabaseManager& manager = DatabaseManager::instance();
    // The database and its backup are created in the temporary folder, so they go away with `dir`.
    manager.setDatabasesFolder(dir.path());
    const QString path = manager.path();
    // The default 50 MB is 52,428,800 bytes.
    fill(manager.connection(), qint64(megabytes) * 1024 * 1024, path);
    const qint64 size = QFileInfo(path).size();
    std::printf("database: %.1f MB, %d runs each\n", size / 1048576.0, runs);

    // This is empty when openssl is not installed, and the floor side is then skipped.
    const QString openssl = QStandardPaths::findExecutable(u"openssl"_s);
    const QString floorOut = dir.filePath(u"floor.enc"_s);
    const QStringList floorArgs{u"enc"_s,     u"-aes-256-cbc"_s, u"-pbkdf2"_s,  u"-iter"_s, u"10000"_s,
                                u"-md"_s,     u"sha256"_s,       u"-salt"_s,    u"-in"_s,   path,
                                u"-out"_s,    floorOut,          u"-pass"_s,    u"pass:prefixo-senha1234"_s};

    std::vector<double> kdf, exportMs, floorMs, importMs, formerMs;
    std::vector<double> exportPeakMib, formerPeakMib;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        // Only the key derivation is timed here, with a fixed 16-byte salt.
        BackupCipher::deriveKey(u"senha1234"_s, QByteArray(16, 's'));
        kdf.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < runs; ++i) {
        // In turn, each one first in its turn.
        for (int k = 0; k < 3; ++k) {
            // The sides rotate. Run 0 goes export, openssl, former; run 1 goes openssl, former,
            // export; run 2 goes former, export, openssl. Each side is first in one run of three.
            const int side = (i + k) % 3;
            if (side == 2) {
                // The former export: the whole snapshot in memory, then its ciphertext.
                resetPeak();
                // The resident size just after the reset is the baseline. VmHWM minus it is the
                // memory this step added.
                const qint64 before = statusKib("VmRSS:");
                timer.start();
                // The whole file is read into memory before encryption, so the peak holds both the
                // plaintext and the ciphertext.
                const QByteArray plain = Database(path, Database::Access::ReadOnly).snapshot();
                const QByteArray sealed = BackupCipher::encrypt(plain, u"senha1234"_s);
                QSaveFile former(dir.filePath(u"former.backup"_s));
                former.open(QIODevice::WriteOnly);
                former.write(sealed);
                former.commit();
                formerMs.push_back(timer.nsecsElapsed() / 1e6);
                formerPeakMib.push_back((statusKib("VmHWM:") - before) / 1024.0);
            } else if (side == 0) {
                resetPeak();
                const qint64 before = statusKib("VmRSS:");
                timer.start();
                wait(exportOnce(path));
                exportMs.push_back(timer.nsecsElapsed() / 1e6);
                exportPeakMib.push_back((statusKib("VmHWM:") - before) / 1024.0);
            } else if (!openssl.isEmpty()) {
                timer.start();
                // This blocks until openssl exits and returns its exit code.
                const int rc = QProcess::execute(openssl, floorArgs);
                floorMs.push_back(timer.nsecsElapsed() / 1e6);
                if (rc != 0)
                    std::fprintf(stderr, "openssl enc failed (%d)\n", rc);
            }
        }
    }
    // The import puts the backup in place of the database, then reopens it.
    const QString carried = dir.filePath(u"carried.backup"_s);
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(carried);
    // This copies the backup left by the last export, so the import reads a file apart from the
    // one at backupPathFor.
    QFile::copy(BackupService::backupPathFor(path), carried);
    for (int i = 0; i < runs; ++i) {
        timer.start();
        // Each run decrypts the backup and puts it in place of the database at `path`.
        wait(BackupService::descriptografarBanco(carried, path, u"senha1234"_s));
        importMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    manager.closeDatabase();

    std::printf("key derivation (PBKDF2-HMAC-SHA256, 10,000 iterations): median %.1f ms\n", median(kdf));
    std::printf("export (read, encrypt, write %.1f MB): median %.0f ms, peak %.1f MiB above the process before it\n",
                QFileInfo(BackupService::backupPathFor(path)).size() / 1048576.0, median(exportMs), median(exportPeakMib));
    std::printf("former export (whole snapshot and ciphertext in memory): median %.0f ms, peak %.1f MiB\n",
                median(formerMs), median(formerPeakMib));
    if (floorMs.empty()) {
        std::printf("floor: openssl not found\n");
    } else {
        rusage children{};
        // For RUSAGE_CHILDREN, ru_maxrss is the largest peak among waited-for children, in KiB on
        // Linux. The printed figure is therefore the largest openssl run, not a median.
        getrusage(RUSAGE_CHILDREN, &children);
        std::printf("floor, openssl enc of the same file (cold process): median %.0f ms, peak %.1f MiB\n", median(floorMs),
                    children.ru_maxrss / 1024.0);
        // This is a ratio of the two medians, not the median of per-run ratios.
        std::printf("export / floor: %.2f\n", median(exportMs) / median(floorMs));
    }
    std::printf("import (decrypt, copy the rows into a fresh file, replace, reopen): median %.0f ms\n", median(importMs));
    return 0;
}
