// The web clients against a hostile local server: the process's peak memory
// (VmHWM) and the bytes the server managed to send before the client stopped
// it. Without arguments every client meets every hostile body, each run in a
// process of its own (a peak only grows), and the medians are printed side
// by side; with a client and a case, that one run is made and printed.
//
//   build/bin/web_clients_bench [runs]
//   build/bin/web_clients_bench CLIENT CASE
//
// CLIENT: account, login, ai, report, tile, registry. CASE: endless (a body that
// never ends, no length), announced (a 2 GiB Content-Length, then an endless
// body), chunked (one chunk announced as 7fffffffffffffff bytes, then an
// endless body), flood (the same chunk written as fast as the connection takes
// it, cut after 512 MiB), chunks (endless chunks of 64 KiB each).

#include "bench_median.h"
#include "common/api.h"
#include "farm/ai_service_http.h"
#include "farm/map_tile_source.h"
#include "reference/fito_download.h"
#include "reference/fito_relatorio_download.h"

#include "support/local_http_server.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const char* const kClients[] = {"account", "login", "ai", "report", "tile", "registry"};
const char* const kCases[] = {"endless", "announced", "chunked", "flood", "chunks"};

// The process's peak resident memory so far, in MiB.
double peakMib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Every client against every case, `runs` times each, one process a run.
int table(const QString& self, int runs)
{
    std::printf("peak memory / bytes sent by the server, MiB, medians of %d runs\n", runs);
    std::printf("%-9s", "client");
    for (const char* c : kCases)
        std::printf(" | %-15s", c);
    std::printf("\n");
    const QRegularExpression pattern(QStringLiteral("(NOT failed|failed).*sent ([0-9.]+) MiB; peak ([0-9.]+) MiB"));
    for (const char* client : kClients) {
        std::printf("%-9s", client);
        for (const char* c : kCases) {
            std::vector<double> peaks, sent;
            bool allFailed = true;
            for (int i = 0; i < runs; ++i) {
                QProcess run;
                run.start(self, {QString::fromLatin1(client), QString::fromLatin1(c)});
                run.waitForFinished(-1);
                const auto match = pattern.match(QString::fromLocal8Bit(run.readAllStandardOutput()));
                if (!match.hasMatch()) {
                    allFailed = false;
                    continue;
                }
                allFailed = allFailed && match.captured(1) == QStringLiteral("failed");
                sent.push_back(match.captured(2).toDouble());
                peaks.push_back(match.captured(3).toDouble());
            }
            std::printf(" | %5.0f / %6.0f%s", median(peaks), median(sent), allFailed ? " " : "!");
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::printf("(! marks a case where a run did not end in a failure)\n");
    return 0;
}

template<typename T>
T run(QCoro::Task<T>&& task)
{
    std::optional<T> result;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<T> t, std::optional<T>& out, QEventLoop& l) -> QCoro::Task<> {
        out.emplace(co_await std::move(t));
        l.quit();
    };
    auto started = wrapper(std::move(task), result, loop);
    if (!result)
        loop.exec();
    return std::move(*result);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return table(QCoreApplication::applicationFilePath(), argc == 2 ? std::max(1, std::atoi(argv[1])) : 5);
    const QByteArray client = argv[1];
    const QByteArray hostileCase = argv[2];
    QTemporaryDir dir;

    LocalHttpServer::Reply hostile;
    hostile.endless = true;
    hostile.body = "%PDF-";
    if (hostileCase == "announced") {
        hostile.announced = 2LL * 1024 * 1024 * 1024;
    } else if (hostileCase == "chunked") {
        hostile.chunked = true;
        hostile.chunkAnnounced = std::numeric_limits<qint64>::max();
    } else if (hostileCase == "flood") {
        hostile.chunked = true;
        hostile.chunkAnnounced = std::numeric_limits<qint64>::max();
        hostile.flood = true;
        hostile.dropAfter = 512LL * 1024 * 1024;
    } else if (hostileCase == "chunks") {
        hostile.chunked = true;
    } else if (hostileCase != "endless") {
        std::fprintf(stderr, "unknown case %s\n", hostileCase.constData());
        return 2;
    }
    const QByteArray path = client == "ai" ? AiServiceHttp::kModelPath.toUtf8()
                            : client == "tile" ? QByteArray("/tiles/1/0/0.png")
                                               : QByteArray("/file");
    ThreadedHttpServer server;
    server.route(path, hostile);
    if (!server.start())
        return 1;

    QElapsedTimer clock;
    clock.start();
    bool failed = false;
    if (client == "account") {
        Api api;
        failed = !run(api.get(server.baseUrl() + QStringLiteral("/file"))).ok();
    } else if (client == "login") {
        Api api;
        QVariantMap body;
        body.insert(QStringLiteral("email"), QStringLiteral("a@b.com"));
        failed = !run(api.post(server.baseUrl() + QStringLiteral("/file"), body)).ok();
    } else if (client == "ai") {
        qputenv("GLEBORA_AI_SERVICE_URL", server.baseUrl().toUtf8());
        qputenv("GLEBORA_AI_SERVICE_KEY", "k");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QString file = dir.filePath(QStringLiteral("laudo.png"));
        picture.save(file);
        AiServiceHttp service;
        const QStringList lines = AiServiceHttp::promptLines();
        failed = run(service.sendFileMessage(lines, file, EnFileType::IMAGE)).error.has_value();
    } else if (client == "report") {
        failed = !run(FitoRelatorioDownload::baixar(server.url(QStringLiteral("/file")), dir.filePath(QStringLiteral("r.pdf"))))
                      .isEmpty();
    } else if (client == "tile") {
        MapTileSource source(server.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"), QString());
        const MapTileSource::Tile tile{1, 0, 0};
        source.want({tile});
        QEventLoop loop;
        QObject::connect(&source, &MapTileSource::tileChanged, &loop, &QEventLoop::quit);
        loop.exec();
        failed = source.failed(tile);
    } else if (client == "registry") {
        FitoDownload download;
        QEventLoop loop;
        QObject::connect(&download, &FitoDownload::finished, &loop, [&](const QString& error, bool) {
            failed = !error.isEmpty();
            loop.quit();
        });
        download.start(server.url(QStringLiteral("/file")), dir.filePath(QStringLiteral("fito.csv")));
        loop.exec();
    } else {
        std::fprintf(stderr, "unknown client %s\n", client.constData());
        return 2;
    }
    std::printf("%s %s: %s after %lld ms; the server sent %.1f MiB; peak %.1f MiB\n", client.constData(), argv[2],
                failed ? "failed" : "NOT failed", clock.elapsed(), server.bytesSent(path) / 1048576.0, peakMib());
    return 0;
}
