// Imports a generated registry file of about 263 MB, shaped like the
// government's (FitoCsvGenerator::registryLine), as the phytosanitary refresh
// does, and times beside it the sqlite3 shell's .import of the same file into
// a fresh table of 15 text columns. The two run in pairs whose order
// alternates, so a machine that gets busier or quieter moves both alike.
//
// Then more imports run while the main thread saves an owner record every
// 20 ms through the application's connection, as the window would: the
// longest of those saves is the wait an import imposes on the user, the time
// spent waiting for another connection's lock the part the database's design
// is to blame for (the rest is the disk, shared).
// Then each of the registry's six queries runs on the full registry, each
// time through a fresh read-only connection as the search opens one.
//
// Prints medians of the runs (default 5; the first argument changes it), the
// peak resident memory of the import and of the queries.
//
//   build/bin/fitossanitario_bench [runs]

#include "bench_median.h"
#include "db/database_manager.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "reference/fito_importer.h"
#include "reference/fito_registry_file.h"
#include "reference/fitossanitario_refresh.h"
#include "reference/fitossanitario_repository.h"

#include "support/fito_csv_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double msSince(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// Peak resident memory since the last resetPeak(), in MB (Linux; elsewhere the process's peak).
bool resetPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

double peakMb()
{
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct ImportRun {
    double importMs = 0;
    double swapMs = 0;
    double peakMb = 0;
    double longestSaveMs = 0;
    double medianSaveMs = 0;
    double longestLockWaitMs = 0;
    double readMs = 0;
    double finishMs = 0;
    int saves = 0;
};

// The time the application's connection spent waiting for another
// connection's lock during the last save (the busy handler below stands in for
// SQLite's busy timeout of 5 s).
QElapsedTimer g_lockWait;
double g_lockWaitMs = 0;

int countLockWait(void*, int attempts)
{
    if (attempts == 0)
        g_lockWait.start();
    QThread::msleep(1);
    g_lockWaitMs = msSince(g_lockWait);
    return g_lockWaitMs < 5000;
}

void watchLockWaits() { sqlite3_busy_handler(DatabaseManager::instance().connection().handle(), countLockWait, nullptr); }

// One save of a record as a form makes it: one insert (and its change-history row).
double saveOwner()
{
    g_lockWaitMs = 0;
    QVariantMap owner;
    owner.insert(u"uuid"_s, QUuid::createUuid().toString(QUuid::WithoutBraces));
    owner.insert(u"nome"_s, u"Proprietário de teste"_s);
    owner.insert(u"data_criacao"_s, u"2024-01-01T00:00:00"_s);
    QElapsedTimer timer;
    timer.start();
    SqlService::insert(u"tb_proprietario"_s, owner);
    return msSince(timer);
}

ImportRun import(const QString& folder, const QString& csv, qint64 lines, bool withSaves)
{
    DatabaseManager::instance().closeDatabase();
    DatabaseManager::instance().setDatabasesFolder(folder);
    DatabaseManager::instance().connection();
    watchLockWaits();
    const QString database = DatabaseManager::instance().path();

    ImportRun run;
    resetPeak();
    std::atomic_bool done = false;
    FitoImporter::Result result;
    QElapsedTimer timer;
    timer.start();
    std::thread worker([&] {
        const std::atomic_bool cancel = false;
        result = FitoImporter(database, csv).run(cancel);
        run.importMs = msSince(timer);
        done = true;
    });
    std::vector<double> saves;
    while (!done.load()) {
        if (withSaves) {
            saves.push_back(saveOwner());
            run.longestLockWaitMs = std::max(run.longestLockWaitMs, g_lockWaitMs);
        }
        QThread::msleep(20);
    }
    worker.join();
    run.peakMb = peakMb();
    if (!result.ok() || result.lines != lines) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(result.detail));
        std::exit(1);
    }
    run.swapMs = result.swapMs;
    run.readMs = result.readMs;
    run.finishMs = result.finishMs;
    run.saves = int(saves.size());
    run.longestSaveMs = saves.empty() ? 0 : *std::max_element(saves.begin(), saves.end());
    run.medianSaveMs = median(saves);
    return run;
}

double shellImport(const QString& source, const QString& file)
{
    QStringList columns;
    for (int i = 1; i <= 15; ++i)
        columns << u"c%1 TEXT"_s.arg(i);
    const QByteArray script = (u"CREATE TABLE t ("_s + columns.join(u", "_s) + u");\n.mode csv\n.separator \";\"\n"_s +
                               u".import --skip 1 '"_s + source + u"' t\n"_s)
                                  .toUtf8();
    QFile::remove(file);
    QProcess sqlite;
    QElapsedTimer timer;
    timer.start();
    sqlite.start(u"sqlite3"_s, {file});
    sqlite.write(script);
    sqlite.closeWriteChannel();
    if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 failed: %s\n", sqlite.readAllStandardError().constData());
        std::exit(1);
    }
    const double ms = msSince(timer);
    QFile::remove(file);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString source = dir.filePath(u"fito.csv"_s);
    const qint64 lines = FitoCsvGenerator::writeRegistryOfSize(source, FitossanitarioRefresh::kTamanhoEsperado);
    const qint64 size = QFileInfo(source).size();
    std::printf("file: %lld lines, %.1f MB\n", lines, size / 1048576.0);

    // Saves with nothing else running, for comparison.
    {
        const QString folder = dir.filePath(u"idle"_s);
        QDir().mkpath(folder);
        DatabaseManager::instance().setDatabasesFolder(folder);
        DatabaseManager::instance().connection();
        std::vector<double> idle;
        for (int i = 0; i < 50; ++i)
            idle.push_back(saveOwner());
        std::printf("a save with no import running: median %.2f ms, longest %.2f ms\n", median(idle),
                    *std::max_element(idle.begin(), idle.end()));
        DatabaseManager::instance().closeDatabase();
    }

    // Import time against sqlite3 .import, in pairs whose order alternates.
    std::vector<double> ours, shell, ratios, reads, finishes, swaps;
    const QString folder = dir.filePath(u"registry"_s);
    for (int run = 0; run < runs; ++run) {
        const QString runFolder = folder + QString::number(run);
        QDir().mkpath(runFolder);
        ImportRun mine;
        double theirs = 0;
        if (run % 2 == 0) {
            mine = import(runFolder, source, lines, false);
            theirs = shellImport(source, dir.filePath(u"shell.db"_s));
        } else {
            theirs = shellImport(source, dir.filePath(u"shell.db"_s));
            mine = import(runFolder, source, lines, false);
        }
        std::printf("  pair %d: import %.0f ms (reading %.0f, index and flush %.0f), sqlite3 .import %.0f ms: %.2fx\n", run,
                    mine.importMs, mine.readMs, mine.finishMs, theirs, mine.importMs / theirs);
        std::fflush(stdout);
        ours.push_back(mine.importMs);
        shell.push_back(theirs);
        ratios.push_back(mine.importMs / theirs);
        reads.push_back(mine.readMs);
        finishes.push_back(mine.finishMs);
        swaps.push_back(mine.swapMs);
        DatabaseManager::instance().closeDatabase();
        QDir(runFolder).removeRecursively();
    }

    // Saves during an import, and the import's memory.
    std::vector<double> peaks, longest, typical, lockWaits, withSaves;
    for (int run = 0; run < runs; ++run) {
        const QString runFolder = folder + u"-saves"_s + QString::number(run);
        QDir().mkpath(runFolder);
        const ImportRun mine = import(runFolder, source, lines, true);
        std::printf("  import while saving %d: %.0f ms, peak %.1f MB, %d saves, longest %.1f ms, longest lock wait %.1f ms\n",
                    run, mine.importMs, mine.peakMb, mine.saves, mine.longestSaveMs, mine.longestLockWaitMs);
        std::fflush(stdout);
        withSaves.push_back(mine.importMs);
        peaks.push_back(mine.peakMb);
        longest.push_back(mine.longestSaveMs);
        typical.push_back(mine.medianSaveMs);
        lockWaits.push_back(mine.longestLockWaitMs);
        // The last registry stays for the queries.
        if (run + 1 < runs) {
            DatabaseManager::instance().closeDatabase();
            QDir(runFolder).removeRecursively();
        }
    }

    const QString database = DatabaseManager::instance().path();
    const std::pair<const char*, std::function<qsizetype(const FitossanitarioRepository&)>> cases[] = {
        {"selectCulturas()", [](const auto& r) { return r.selectCulturas().size(); }},
        {"selectCulturas(Herbicida, -)", [](const auto& r) { return r.selectCulturas(u"Herbicida"_s).size(); }},
        {"selectCulturas(-, scientifica 7)", [](const auto& r) { return r.selectCulturas({}, u"scientifica 7"_s).size(); }},
        {"selectClasse(Soja)", [](const auto& r) { return r.selectClasse(u"Soja"_s).size(); }},
        {"selectClasse()", [](const auto& r) { return r.selectClasse().size(); }},
        {"selectProblema(Herbicida, Soja)", [](const auto& r) { return r.selectProblema(u"Herbicida"_s, u"Soja"_s).size(); }},
        {"selectProblema()", [](const auto& r) { return r.selectProblema().size(); }},
        {"selectProdutos(-, Soja)", [](const auto& r) { return r.selectProdutos({}, u"Soja"_s).size(); }},
        {"selectProdutos(Inseticida, Soja, scientifica 1)",
         [](const auto& r) { return r.selectProdutos(u"Inseticida"_s, u"Soja"_s, u"scientifica 1"_s).size(); }},
        {"selectClasseProduto(scientifica 7)",
         [](const auto& r) { return qsizetype(r.selectClasseProduto(u"scientifica 7"_s).has_value()); }},
        {"selectAllProblemas(000123)", [](const auto& r) { return r.selectAllProblemas(u"000123"_s).size(); }},
    };
    std::map<std::string, std::vector<double>> queries;
    std::map<std::string, qsizetype> items;
    resetPeak();
    for (int run = 0; run < runs; ++run) {
        for (const auto& [name, query] : cases) {
            QElapsedTimer q;
            q.start();
            // As the search runs one: its own read-only connection, the index read anew.
            const std::unique_ptr<Database> db = FitoRegistryFile::openForReading(database);
            const FitossanitarioRepository repository(db.get());
            items[name] = query(repository);
            queries[name].push_back(msSince(q));
        }
    }
    const double queryPeak = peakMb();

    std::printf("medians of %d runs:\n", runs);
    std::printf("  import: %.0f ms (reading %.0f, index and flush %.0f, putting in place %.1f)\n", median(ours),
                median(reads), median(finishes), median(swaps));
    std::printf("  sqlite3 .import of the same file: %.0f ms\n", median(shell));
    std::printf("  import / sqlite3 .import: %.2fx (median of the pairs' ratios %.2fx)\n", median(ours) / median(shell),
                median(ratios));
    std::printf("  import while saving: %.0f ms\n", median(withSaves));
    std::printf("  peak resident memory during an import: %.1f MB\n", median(peaks));
    std::printf("  longest save during an import: %.1f ms (typical save %.2f ms), of it waiting for a lock: %.1f ms\n",
                median(longest), median(typical), median(lockWaits));
    for (const auto& [name, times] : queries)
        std::printf("  %s: %.1f ms (%lld items)\n", name.c_str(), median(times), qlonglong(items[name]));
    std::printf("  peak resident memory during the queries: %.1f MB\n", queryPeak);
    std::printf("registry file: %.1f MB\n", QFileInfo(FitoRegistryFile::pathFor(database)).size() / 1048576.0);
    return 0;
}
