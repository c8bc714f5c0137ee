// Export and import time of the encrypted backup for a 50 MB database.
// Plain timing program: each step runs several times and the median is printed.
//
//   build/bin/backup_bench [runs] [megabytes]

#include "db/backup_cipher.h"
#include "db/backup_service.h"
#include "db/database_manager.h"
#include "db/sqlite_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void wait(QCoro::Task<> task)
{
    std::exception_ptr error;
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

QCoro::Task<> exportOnce(QString path) { co_await BackupService::criptografarBanco(path, u"senha1234"_s); }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Fills the soil-analysis table with plausible rows until the file reaches `bytes`.
void fill(Database& db, qint64 bytes, const QString& path)
{
    int id = 0;
    while (QFileInfo(path).size() < bytes) {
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int megabytes = argc > 2 ? std::max(1, atoi(argv[2])) : 50;

    QTemporaryDir dir;
    DatabaseManager& manager = DatabaseManager::instance();
    manager.setDatabasesFolder(dir.path());
    const QString path = manager.path();
    fill(manager.connection(), qint64(megabytes) * 1024 * 1024, path);
    const qint64 size = QFileInfo(path).size();
    std::printf("database: %.1f MB, %d runs each\n", size / 1048576.0, runs);

    std::vector<double> kdf, exportMs, importMs;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        BackupCipher::deriveKey(u"senha1234"_s, QByteArray(16, 's'));
        kdf.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < runs; ++i) {
        timer.start();
        wait(exportOnce(path));
        exportMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The import puts the backup in place of the database, then reopens it.
    const QString carried = dir.filePath(u"carried.backup"_s);
    QFile::remove(carried);
    QFile::copy(BackupService::backupPathFor(path), carried);
    for (int i = 0; i < runs; ++i) {
        timer.start();
        wait(BackupService::descriptografarBanco(carried, path, u"senha1234"_s));
        importMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    manager.closeDatabase();

    std::printf("key derivation (PBKDF2-HMAC-SHA256, 10,000 iterations): median %.1f ms\n", median(kdf));
    std::printf("export (read, encrypt, write %.1f MB): median %.0f ms\n",
                QFileInfo(BackupService::backupPathFor(path)).size() / 1048576.0, median(exportMs));
    std::printf("import (decrypt, integrity check, replace, reopen): median %.0f ms\n", median(importMs));
    return 0;
}
