// One web client against a hostile local server, to read the process's peak
// memory from outside (/usr/bin/time -v) and the bytes the server managed to
// send before the client stopped it.
//
//   build/bin/web_clients_bench CLIENT CASE
//
// CLIENT: account, login, ai, report, tile, registry. CASE: endless (a body that
// never ends), announced (a 2 GiB Content-Length, then an endless body).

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
#include <QTemporaryDir>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <cstdio>
#include <cstring>

namespace {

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
    if (argc < 3) {
        std::fprintf(stderr, "usage: web_clients_bench account|login|ai|report|tile|registry endless|announced\n");
        return 2;
    }
    const QByteArray client = argv[1];
    const bool announced = std::strcmp(argv[2], "announced") == 0;
    QTemporaryDir dir;

    LocalHttpServer::Reply hostile;
    hostile.endless = true;
    hostile.body = "%PDF-";
    if (announced)
        hostile.announced = 2LL * 1024 * 1024 * 1024;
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
    std::printf("%s %s: %s after %lld ms; the server sent %.1f MiB\n", client.constData(), argv[2],
                failed ? "failed" : "NOT failed", clock.elapsed(), server.bytesSent(path) / 1048576.0);
    return 0;
}
