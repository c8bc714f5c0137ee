// Every web client of the application against hostile servers: a body that
// never ends, an announced length far past the cap, the same two in chunked
// framing (endless chunks, one chunk of an impossible size), a drip of bytes,
// a body cut short. Each client must end with a failure, within its deadline,
// having taken little more than its cap. The servers run in a thread of their own,
// so they send as fast as the client lets them, as a real one would.

#include "common/api.h"
#include "common/http_exchange.h"
#include "common/redirect_guard.h"
#include "farm/ai_service_http.h"
#include "farm/map_tile_source.h"
#include "reference/fito_download.h"
#include "reference/fito_relatorio_download.h"

#include "support/fake_platform.h"
#include "support/image_fixtures.h"
#include "support/local_http_server.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Reply = LocalHttpServer::Reply;

namespace {

constexpr qint64 MiB = 1024 * 1024;
// What may still be in flight when a client stops reading: Qt's read buffer,
// the kernel's socket buffers on both ends, the server's own pieces.
constexpr qint64 kInFlight = 16 * MiB;

// Short deadlines for every client, put back afterwards.
class ShortDeadlines {
public:
    ShortDeadlines()
        : m_api(Api::timeouts()), m_ai(AiServiceHttp::timeout()), m_report(FitoRelatorioDownload::limits()),
          m_tiles(MapTileSource::limits()), m_registry(FitoDownload::limits())
    {
        Api::setTimeouts({2s, 2s, 1s, 1500ms});
        AiServiceHttp::setTimeout(1500ms);
        HttpLimits report = m_report;
        report.receive = 1s;
        report.total = 1500ms;
        FitoRelatorioDownload::setLimits(report);
        HttpLimits tiles = m_tiles;
        tiles.receive = 1s;
        tiles.total = 1500ms;
        MapTileSource::setLimits(tiles);
        // The registry keeps going while its bytes flow: only a stall ends a
        // long download. A smaller cap keeps the endless case short.
        HttpLimits registry = m_registry;
        registry.receive = 500ms;
        registry.maxBodyBytes = 16 * MiB;
        FitoDownload::setLimits(registry);
    }
    ~ShortDeadlines()
    {
        Api::setTimeouts(m_api);
        AiServiceHttp::setTimeout(m_ai);
        FitoRelatorioDownload::setLimits(m_report);
        MapTileSource::setLimits(m_tiles);
        FitoDownload::setLimits(m_registry);
    }

private:
    ApiTimeouts m_api;
    std::chrono::milliseconds m_ai;
    HttpLimits m_report, m_tiles, m_registry;
};

// One client: where it asks, its cap, and a run that answers whether it
// reported a failure (it must always end).
struct Client {
    const char* name;
    QByteArray path;
    qint64 cap;
    std::function<bool(const ThreadedHttpServer&)> fails;
};

class WebClientsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile png(dir.filePath(u"laudo.png"_s));
        ASSERT_TRUE(png.open(QIODevice::WriteOnly));
        png.write(ImageFixtures::picture("png", QSize(8, 8), Qt::green));
    }
    void TearDown() override
    {
        qunsetenv("GLEBORA_AI_SERVICE_URL");
        qunsetenv("GLEBORA_AI_SERVICE_KEY");
    }

    QList<Client> clients()
    {
        QList<Client> list;
        list.append({"account", "/versao", Api::kMaxReplyBytes, [](const ThreadedHttpServer& s) {
                         Api api;
                         return !await(api.get(s.baseUrl() + u"/versao"_s)).ok();
                     }});
        list.append({"AI service", AiServiceHttp::kModelPath.toUtf8(), Api::kMaxReplyBytes,
                     [this](const ThreadedHttpServer& s) {
                         qputenv("GLEBORA_AI_SERVICE_URL", s.baseUrl().toUtf8());
                         qputenv("GLEBORA_AI_SERVICE_KEY", "k");
                         AiServiceHttp service;
                         const QStringList lines = AiServiceHttp::promptLines();
                         const AiServiceHttp::Reply reply =
                             await(service.sendFileMessage(lines, dir.filePath(u"laudo.png"_s), EnFileType::IMAGE));
                         return reply.error.has_value();
                     }});
        list.append({"report", "/relatorio.pdf", FitoRelatorioDownload::kMaxBytes, [this](const ThreadedHttpServer& s) {
                         const QString erro = await(
                             FitoRelatorioDownload::baixar(s.url(u"/relatorio.pdf"_s), dir.filePath(u"r.pdf"_s)));
                         return !erro.isEmpty() && !QFile::exists(dir.filePath(u"r.pdf"_s));
                     }});
        list.append({"map tile", "/tiles/1/0/0.png", MapTileSource::limits().maxBodyBytes,
                     [](const ThreadedHttpServer& s) {
                         MapTileSource source(s.baseUrl() + u"/tiles/{z}/{x}/{y}.png"_s, QString());
                         const MapTileSource::Tile tile{1, 0, 0};
                         source.want({tile});
                         EXPECT_TRUE(waitUntil([&] { return source.failed(tile) || !source.image(tile).isNull(); }, 20000));
                         return source.failed(tile);
                     }});
        list.append({"registry", "/fito.csv", FitoDownload::limits().maxBodyBytes, [this](const ThreadedHttpServer& s) {
                         FitoDownload download;
                         QSignalSpy finished(&download, &FitoDownload::finished);
                         download.start(s.url(u"/fito.csv"_s), dir.filePath(u"fito.csv"_s));
                         EXPECT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, 20000));
                         return !finished.isEmpty() && !finished.first().first().toString().isEmpty() &&
                                !QFile::exists(dir.filePath(u"fito.csv"_s)) &&
                                !QFile::exists(dir.filePath(u"fito.csv.part"_s));
                     }});
        return list;
    }

    FakePlatform platform;
    QTemporaryDir dir;
};

} // namespace

TEST_F(WebClientsTest, EveryClientEndsWithinItsCapAndDeadline)
{
    ShortDeadlines deadlines;
    Reply endless;
    endless.endless = true;
    endless.body = "%PDF-";
    Reply announced = endless;
    announced.announced = 2LL * 1024 * MiB;
    Reply chunks = endless;
    chunks.chunked = true;
    Reply hugeChunk = chunks;
    hugeChunk.chunkAnnounced = std::numeric_limits<qint64>::max(); // 7fffffffffffffff
    // Written as fast as the connection takes it (a reader that takes the
    // chunk whole then never finds the connection empty), and cut well past
    // every cap.
    hugeChunk.flood = true;
    hugeChunk.dropAfter = 192 * MiB;
    Reply drip;
    drip.body = QByteArray(100000, 'x');
    drip.pieceSize = 1;
    drip.pauseMs = 50;
    Reply cut;
    cut.body = "%PDF-" + QByteArray(4000, 'x');
    cut.length = Reply::Length::Longer;

    const struct {
        const char* name;
        Reply reply;
        // Most bytes the server may have sent, past the client's cap.
        std::function<qint64(qint64 cap)> mostSent;
    } cases[] = {
        {"a body that never ends", endless, [](qint64 cap) { return cap + kInFlight; }},
        {"an announced length of 2 GiB", announced, [](qint64) { return kInFlight; }},
        {"chunks that never end", chunks, [](qint64 cap) { return cap + kInFlight; }},
        {"one chunk announced as 7fffffffffffffff bytes", hugeChunk, [](qint64 cap) { return cap + kInFlight; }},
        {"a drip of one byte at a time", drip, [](qint64) { return qint64(4096); }},
        {"a body shorter than its length", cut, [](qint64) { return qint64(8192); }},
    };
    for (const auto& c : cases) {
        for (const Client& client : clients()) {
            SCOPED_TRACE(std::string(c.name) + " / " + client.name);
            ThreadedHttpServer server;
            server.route(client.path, c.reply);
            ASSERT_TRUE(server.start());
            EXPECT_TRUE(client.fails(server));
            EXPECT_EQ(server.requests(client.path), 1);
            EXPECT_LE(server.bytesSent(client.path), c.mostSent(client.cap));
        }
    }
}

// Redirects within the origin: a chain up to the limit is followed, each
// request sent once (a POST's body with it on a 307 or 308); one hop more
// fails and says why.
TEST_F(WebClientsTest, SameOriginRedirectChainsUpToTheLimitAreFollowedOnce)
{
    for (const int hops : {1, 2, 3, RedirectGuard::kMaxRedirects, RedirectGuard::kMaxRedirects + 1}) {
        SCOPED_TRACE(hops);
        LocalHttpServer server;
        ASSERT_TRUE(server.listen());
        for (int i = 0; i < hops; ++i)
            server.route("/h" + QByteArray::number(i), LocalHttpServer::redirect(u"/h%1"_s.arg(i + 1), i % 2 ? 308 : 307));
        Reply ok;
        ok.body = R"({"ok":true})";
        ok.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        server.route("/h" + QByteArray::number(hops), ok);

        QVariantMap body;
        body.insert(u"email"_s, u"a@b.com"_s);
        body.insert(u"senha"_s, u"s3gr3d0"_s);
        Api api;
        const ApiResult result = await(api.post(server.baseUrl() + u"/h0"_s, body));
        const bool withinLimit = hops <= RedirectGuard::kMaxRedirects;
        EXPECT_EQ(result.ok(), withinLimit) << result.error.value_or(QString()).toStdString();
        for (int i = 0; i <= std::min(hops, RedirectGuard::kMaxRedirects); ++i) {
            EXPECT_EQ(server.requests("/h" + QByteArray::number(i)), 1) << i;
            EXPECT_EQ(server.lastRequest("/h" + QByteArray::number(i)).body, R"({"email":"a@b.com","senha":"s3gr3d0"})")
                << i;
        }
        if (withinLimit) {
            EXPECT_TRUE(result.data.toMap().value(u"ok"_s).toBool());
        } else {
            EXPECT_EQ(server.requests("/h" + QByteArray::number(hops)), 0) << "the hop past the limit is not taken";
            EXPECT_TRUE(result.error->contains(u"redirecionou"_s)) << result.error->toStdString();
        }
        EXPECT_EQ(server.totalRequests(), std::min(hops, RedirectGuard::kMaxRedirects) + 1);
    }
}

// A 303, or a 301/302 after a POST, goes on as a GET without the body; the
// password is sent once, to the address it was meant for.
TEST_F(WebClientsTest, ARedirectToAGetLeavesTheBodyBehind)
{
    for (const int status : {301, 302, 303}) {
        SCOPED_TRACE(status);
        LocalHttpServer server;
        ASSERT_TRUE(server.listen());
        server.route("/login", LocalHttpServer::redirect(u"/entrar"_s, status));
        Reply ok;
        ok.body = "{}";
        ok.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        server.route("/entrar", ok);
        QVariantMap body;
        body.insert(u"senha"_s, u"s3gr3d0"_s);
        Api api;
        EXPECT_TRUE(await(api.post(server.baseUrl() + u"/login"_s, body)).ok());
        EXPECT_EQ(server.lastRequest("/login").method, "POST");
        EXPECT_EQ(server.lastRequest("/entrar").method, "GET");
        EXPECT_TRUE(server.lastRequest("/entrar").body.isEmpty());
    }
}

// A whole body arrives whole however it is framed: by its length, by the end
// of the connection, in chunks.
TEST_F(WebClientsTest, AWholeBodyArrivesWhateverItsFraming)
{
    Reply byLength;
    byLength.body = QByteArray("0123456789abcdef").repeated(20000);
    Reply untilClosed = byLength;
    untilClosed.length = Reply::Length::Missing;
    Reply chunked = byLength;
    chunked.chunked = true;
    chunked.pieceSize = 7000;
    const struct {
        const char* name;
        Reply reply;
    } cases[] = {{"Content-Length", byLength}, {"no length", untilClosed}, {"chunked", chunked}};
    QNetworkAccessManager client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThreadedHttpServer server;
        server.route("/file", c.reply);
        ASSERT_TRUE(server.start());
        HttpExchange exchange(&client);
        exchange.start(QNetworkRequest(server.url(u"/file"_s)), "GET", std::nullopt, HttpLimits());
        const HttpExchange::Outcome outcome = await(exchange.result());
        EXPECT_TRUE(outcome.ok()) << outcome.description.toStdString();
        EXPECT_EQ(outcome.body, c.reply.body);
    }
}

// The shared exchange streams a 2xx body to its sink and reports the
// progress; the body of any other answer is not wanted, and not read.
TEST_F(WebClientsTest, ASinkTakesOnlyASuccessfulBody)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listen());
    Reply file;
    file.body = QByteArray(300000, 'a');
    server.route("/ok", file);
    Reply missing;
    missing.status = 404;
    missing.endless = true;
    server.route("/missing", missing);

    QNetworkAccessManager client;
    {
        QByteArray taken;
        HttpExchange exchange(&client);
        exchange.setSink([&](const QByteArray& piece) {
            taken += piece;
            return true;
        });
        QList<qint64> progress;
        QObject::connect(&exchange, &HttpExchange::progress, [&](qint64 received, qint64) { progress << received; });
        exchange.start(QNetworkRequest(server.url(u"/ok"_s)), "GET", std::nullopt, HttpLimits());
        const HttpExchange::Outcome outcome = await(exchange.result());
        EXPECT_TRUE(outcome.ok());
        EXPECT_EQ(taken, file.body);
        EXPECT_TRUE(outcome.body.isEmpty());
        EXPECT_EQ(outcome.received, file.body.size());
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_EQ(progress.last(), file.body.size());
    }
    {
        bool called = false;
        HttpExchange exchange(&client);
        exchange.setSink([&](const QByteArray&) { return called = true; });
        exchange.start(QNetworkRequest(server.url(u"/missing"_s)), "GET", std::nullopt, HttpLimits());
        const HttpExchange::Outcome outcome = await(exchange.result());
        EXPECT_TRUE(outcome.completed());
        EXPECT_EQ(outcome.status, 404);
        EXPECT_FALSE(called);
    }
    {
        // A sink that cannot take the bytes (a full disk) ends the exchange.
        HttpExchange exchange(&client);
        exchange.setSink([](const QByteArray&) { return false; });
        exchange.start(QNetworkRequest(server.url(u"/ok"_s)), "GET", std::nullopt, HttpLimits());
        EXPECT_EQ(await(exchange.result()).failure, HttpExchange::Failure::sink);
    }
}
