// Downloads a generated registry file of about 263 MB from a local server and
// imports it into a fresh database, as the phytosanitary refresh does, then runs
// each registry query on the full table. Beside it, the sqlite3 shell's .import
// of the same file into a fresh 15-column table. Prints medians of several
// runs and the process's peak resident memory after the download and import.

#include "db/database_manager.h"
#include "reference/fito_download.h"
#include "reference/fito_importer.h"
#include "reference/fitossanitario_refresh.h"
#include "reference/fitossanitario_repository.h"

#include "support/fito_csv_generator.h"
#include "support/local_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double msSince(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString source = dir.filePath(u"source.csv"_s);
    const qint64 lines = FitoCsvGenerator::writeOfSize(source, FitossanitarioRefresh::kTamanhoEsperado);
    const qint64 size = QFileInfo(source).size();
    std::printf("file: %lld lines, %.1f MB\n", lines, size / 1048576.0);

    LocalHttpServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    LocalHttpServer::Reply reply;
    reply.bodyFile = source;
    reply.pieceSize = 256 * 1024;
    server.route("/fito.csv", reply);

    std::vector<double> download, import, swap, total;
    std::map<std::string, std::vector<double>> queries;
    double rssAfterImport = 0;
    for (int run = 0; run < kRuns; ++run) {
        const QString folder = dir.filePath(u"run%1"_s.arg(run));
        QDir().mkpath(folder);
        DatabaseManager::instance().closeDatabase();
        DatabaseManager::instance().setDatabasesFolder(folder);
        DatabaseManager::instance().connection();
        const QString target = folder + u"/fito.csv"_s;

        QElapsedTimer timer;
        timer.start();
        FitoDownload fetch;
        QEventLoop loop;
        QString error;
        QObject::connect(&fetch, &FitoDownload::finished, &loop, [&](const QString& e, bool) {
            error = e;
            loop.quit();
        });
        fetch.start(server.url(u"/fito.csv"_s), target);
        loop.exec();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "download failed: %s\n", qPrintable(error));
            return 1;
        }
        download.push_back(msSince(timer));

        QElapsedTimer importTimer;
        importTimer.start();
        std::atomic_bool cancel = false;
        const auto result = FitoImporter(DatabaseManager::instance().path(), target).run(cancel);
        if (!result.ok() || result.lines != lines) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(result.detail));
            return 1;
        }
        import.push_back(msSince(importTimer));
        swap.push_back(result.swapMs);
        total.push_back(msSince(timer));
        QFile::remove(target);
        // Before any query has run: the queries' rows are not the refresh's memory.
        if (run == 0)
            rssAfterImport = peakRssMb();

        const FitossanitarioRepository repo;
        const std::pair<const char*, std::function<qsizetype()>> cases[] = {
            {"selectCulturas()", [&] { return repo.selectCulturas().size(); }},
            {"selectClasse(Soja)", [&] { return repo.selectClasse(u"Soja"_s).size(); }},
            {"selectProblema(Herbicida, Soja)", [&] { return repo.selectProblema(u"Herbicida"_s, u"Soja"_s).size(); }},
            {"selectProdutos(-, Soja)", [&] { return repo.selectProdutos({}, u"Soja"_s).size(); }},
            {"selectClasseProduto(frugiperda 7)", [&] { return qsizetype(repo.selectClasseProduto(u"frugiperda 7"_s).has_value()); }},
            {"selectAllProblemas(000123)", [&] { return repo.selectAllProblemas(u"000123"_s).size(); }},
        };
        for (const auto& [name, query] : cases) {
            QElapsedTimer q;
            q.start();
            const qsizetype n = query();
            queries[name].push_back(msSince(q));
            if (run == 0)
                std::printf("  %s: %lld items\n", name, qlonglong(n));
        }
        DatabaseManager::instance().closeDatabase();
        QFile::remove(DatabaseManager::instance().path());
    }
    const double rssAfterQueries = peakRssMb();

    // The sqlite3 shell's own import of the same file, into a fresh table of 15 text columns.
    std::vector<double> shell;
    for (int run = 0; run < kRuns; ++run) {
        const QString file = dir.filePath(u"shell%1.db"_s.arg(run));
        QStringList columns;
        for (int i = 1; i <= 15; ++i)
            columns << u"c%1 TEXT"_s.arg(i);
        const QByteArray script = (u"CREATE TABLE t ("_s + columns.join(u", "_s) + u");\n.mode csv\n.separator \";\"\n"_s +
                                   u".import --skip 1 '"_s + source + u"' t\n"_s)
                                      .toUtf8();
        QProcess sqlite;
        QElapsedTimer timer;
        timer.start();
        sqlite.start(u"sqlite3"_s, {file});
        sqlite.write(script);
        sqlite.closeWriteChannel();
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 failed: %s\n", sqlite.readAllStandardError().constData());
            return 1;
        }
        shell.push_back(msSince(timer));
        QFile::remove(file);
    }

    std::printf("medians of %d runs (ms):\n", kRuns);
    std::printf("  download from 127.0.0.1: %.0f\n", median(download));
    std::printf("  import (staging, commits of %lld lines, swap): %.0f\n", FitoImporter::kCommitLines, median(import));
    std::printf("  swap transaction: %.2f\n", median(swap));
    std::printf("  download + import: %.0f\n", median(total));
    std::printf("  sqlite3 .import of the same file: %.0f\n", median(shell));
    std::printf("  import / sqlite3 .import: %.2f\n", median(import) / median(shell));
    for (const auto& [name, times] : queries)
        std::printf("  %s: %.0f\n", name.c_str(), median(times));
    std::printf("peak RSS after generating the file, one download and one import: %.1f MB\n", rssAfterImport);
    std::printf("peak RSS after the queries too: %.1f MB\n", rssAfterQueries);
    return 0;
}
