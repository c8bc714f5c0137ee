/*
 * Drives FitossanitarioRefresh end to end against a local HTTP server. Each test routes the portal
 * path to a crafted reply, runs one refresh through the fixture's refresh helper, and then checks
 * the reported Falha, the counters and the rows left in tb_fitossanitario. SetUp seeds a single
 * 'Antiga' row, so a failed or cancelled refresh shows up as that row surviving and a successful
 * one as its disappearance. fileLeftovers scans the platform folder for downloaded files that must
 * be gone after every outcome. TearDown restores the import pause and the download limits that
 * individual tests change.
 */
#include "db/sqlite_database.h"
#include "reference/fito_download.h"
#include "reference/fito_registry_file.h"
#include "reference/fitossanitario_refresh.h"
#include "reference/fitossanitario_repository.h"

#include "support/fake_platform.h"
#include "support/fito_csv_generator.h"
#include "support/local_http_server.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using Falha = FitossanitarioRefresh::Falha;
using Reply = LocalHttpServer::Reply;

// The path the service asks the portal for; routing it on a server decides what each refresh
// receives.
const QByteArray kPath = FitossanitarioRefresh::kPath;

class FitossanitarioRefreshTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        // The second server must listen so the cross-origin case has a real target whose request
        // count can prove it was never asked.
        ASSERT_TRUE(other.listen());
        // Points the refresh at the local server; TearDown unsets it so no later test inherits the
        // address.
        qputenv("GLEBORA_FITO_PORTAL_URL", server.baseUrl().toUtf8());
        // A zero pause lets the import run at once; the cancel test raises it to hold the service
        // in its import phase.
        FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(0));
        // The marker row: a successful refresh must replace it, and any failure or cancel must
        // leave it as the only crop.
        db.open().exec(u"INSERT INTO tb_fitossanitario (NR_REGISTRO, CULTURA) VALUES ('old', 'Antiga')"_s);
        // 30 generated lines; the success test expects 30 imported rows spread over 8 crops from
        // this file.
        FitoCsvGenerator::write(dir.filePath(u"good.csv"_s), {.lines = 30});
        // Saved because several failure cases shrink the limits through setLimits, which outlives
        // the case that set it.
        limits = FitoDownload::limits();
    }
    void TearDown() override
    {
        qunsetenv("GLEBORA_FITO_PORTAL_URL");
        // Restores the pause that SetUp zeroed and the cancel test raised.
        FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(2000));
        FitoDownload::setLimits(limits);
    }

    // Serves the generated file from disk; with its length announced, the success test can compare
    // bytesEsperados with the bytes received.
    Reply good() const
    {
        Reply reply;
        reply.bodyFile = dir.filePath(u"good.csv"_s);
        return reply;
    }
    // Runs one refresh to its end; answers whether it reported success.
    bool refresh(const std::function<void()>& whileRunning = {})
    {
        // The spy exists before start(), so no emission of finished is missed however soon it
        // comes.
        QSignalSpy finished(&service, &FitossanitarioRefresh::finished);
        EXPECT_TRUE(service.start());
        EXPECT_TRUE(service.emAndamento());
        // Runs while emAndamento is true, letting a test poll or cancel in the middle of the
        // refresh.
        if (whileRunning)
            whileRunning();
        EXPECT_TRUE(waitUntil([&] { return finished.size() > 0; }, 30000));
        // Exactly one finished per refresh; a second would mean the service reported the same run
        // twice.
        EXPECT_EQ(finished.size(), 1);
        EXPECT_FALSE(service.emAndamento());
        // The first argument of finished is the success flag; an empty spy after a timeout counts
        // as failure instead of indexing past the end.
        return !finished.isEmpty() && finished.first().first().toBool();
    }
    QStringList crops() { return FitossanitarioRepository().selectCulturas(); }
    QStringList fileLeftovers()
    {
        QStringList out;
        // Walks every file below the platform folder, recursively; only paths containing "fito"
        // are candidates.
        QDirIterator it(platform.folder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // The registry's own file is its data, not a leftover.
            if (f.contains(u"fito"_s) && !f.endsWith(u"/"_s + QString::fromLatin1(FitoRegistryFile::kFileName)))
                out << f;
        }
        return out;
    }

    FakePlatform platform;
    TempDatabase db;
    QTemporaryDir dir;
    LocalHttpServer server;
    LocalHttpServer other; // another origin (another port)
    FitossanitarioRefresh service;
    HttpLimits limits;
};

} // namespace

TEST_F(FitossanitarioRefreshTest, AnAnswerOf200FillsTheRegistry)
{
    server.route(kPath, good());
    QList<double> percentages;
    // Samples the percentage only during the processing phase, to prove the import reports
    // progress on the way to 100.
    QObject::connect(&service, &FitossanitarioRefresh::changed, [&] {
        if (service.processando())
            percentages << service.porcentagemProcessada();
    });
    EXPECT_TRUE(refresh());
    EXPECT_EQ(service.falha(), Falha::nenhuma);
    EXPECT_TRUE(service.temDados());
    EXPECT_EQ(service.linhasImportadas(), 30);
    EXPECT_EQ(service.porcentagemProcessada(), 100.0);
    EXPECT_EQ(service.bytesBaixados(), QFileInfo(dir.filePath(u"good.csv"_s)).size());
    EXPECT_EQ(service.bytesEsperados(), service.bytesBaixados()) << "the announced length drives the download's progress";
    EXPECT_FALSE(crops().contains(u"Antiga"_s));
    // The 30 generated lines share 8 crops; 'Antiga' is gone, so no old row was kept.
    EXPECT_EQ(crops().size(), 8);
    EXPECT_TRUE(fileLeftovers().isEmpty()) << "the file is removed once imported: " << fileLeftovers().join(u' ').toStdString();
    EXPECT_FALSE(percentages.isEmpty());
}

TEST_F(FitossanitarioRefreshTest, RedirectsAreFollowedToTheFile)
{
    // A relative 301, then an absolute 307, then the file: both forms must be followed.
    server.route(kPath, LocalHttpServer::redirect(u"/um"_s, 301));
    server.route("/um", LocalHttpServer::redirect(server.baseUrl() + u"/dois"_s, 307));
    server.route("/dois", good());
    EXPECT_TRUE(refresh());
    EXPECT_EQ(server.requests("/dois"), 1);
    EXPECT_EQ(crops().size(), 8);
}

TEST_F(FitossanitarioRefreshTest, FailuresKeepThePreviousRowsAndAreReported)
{
    Reply notFound;
    notFound.status = 404;
    notFound.body = "<html><body>Página não encontrada</body></html>";
    Reply serverError = notFound;
    serverError.status = 500;
    Reply dropped = good();
    // The connection closes after 500 bytes of the file.
    dropped.dropAfter = 500;
    Reply cutShort = good();
    // Announces more bytes than the body carries, so the transfer ends short of its length.
    cutShort.length = Reply::Length::Longer;
    Reply htmlPage;
    htmlPage.body = "<!DOCTYPE html><html><body>Manutenção</body></html>";
    Reply notModified;
    // A 304 with no Location is a 3xx that is not a redirect and leaves nothing to import.
    notModified.status = 304;
    // Whole answers whose body is a registry cut short: the server sends what it has, with its length.
    const QByteArray whole = [&] {
        QFile file(dir.filePath(u"good.csv"_s));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    Reply cutInALine;
    // Dropping the last 40 bytes ends the body in the middle of a line, with a truthful length.
    cutInALine.body = whole.left(whole.size() - 40);
    Reply cutAtALineEnd;
    // Searching back from size-3 skips the trailing CRLF and finds the one before the last line;
    // +2 keeps that CRLF, so the last line is swapped for a 4-field one.
    cutAtALineEnd.body = whole.left(whole.lastIndexOf("\r\n", whole.size() - 3) + 2) + "12;Marca;F;I\r\n";
    Reply endlessLine;
    // 2 MiB with no line break after the header must fail as damaged, not as incomplete.
    endlessLine.body = FitoCsvGenerator::header() + "\r\n" + QByteArray(2 * 1024 * 1024, 'x');

    // Each case sets up the servers or limits and names the Falha the refresh must report.
    const struct {
        const char* name;
        std::function<void(FitossanitarioRefreshTest&)> setUp;
        Falha falha;
    } cases[] = {
        {"404 with an HTML body", [&](auto& t) { t.server.route(kPath, notFound); }, Falha::download},
        {"500", [&](auto& t) { t.server.route(kPath, serverError); }, Falha::download},
        {"a dropped body", [&](auto& t) { t.server.route(kPath, dropped); }, Falha::download},
        {"a body shorter than its length", [&](auto& t) { t.server.route(kPath, cutShort); }, Falha::download},
        {"a 200 HTML page", [&](auto& t) { t.server.route(kPath, htmlPage); }, Falha::arquivoInvalido},
        {"a registry cut in a line", [&](auto& t) { t.server.route(kPath, cutInALine); }, Falha::arquivoIncompleto},
        {"a registry whose last line lost fields", [&](auto& t) { t.server.route(kPath, cutAtALineEnd); },
         Falha::arquivoIncompleto},
        {"a line of 2 MB", [&](auto& t) { t.server.route(kPath, endlessLine); }, Falha::arquivoDanificado},
        {"a redirect to plain HTTP off this machine",
         [&](auto& t) { t.server.route(kPath, LocalHttpServer::redirect(u"http://192.0.2.1/fito.csv"_s)); }, Falha::download},
        {"a redirect to another origin",
         [&](auto& t) {
             t.server.route(kPath, LocalHttpServer::redirect(t.other.baseUrl() + u"/fito.csv"_s, 307));
             // The other origin could serve a good file, so a success here would mean it was
             // asked; the final check expects zero requests.
             t.other.route("/fito.csv", t.good());
         },
         Falha::download},
        {"a 3xx left over", [&](auto& t) { t.server.route(kPath, notModified); }, Falha::download},
        {"too many redirects",
         [&](auto& t) {
             // The chain goes kPath→r1 (1), r1→r2 (2), r2→r3 (3), r3→r4 (4), r4→r5 (5); r5→r6
             // would be a sixth redirect, so r6 and r7 are never fetched.
             t.server.route(kPath, LocalHttpServer::redirect(u"/r1"_s));
             for (int i = 1; i <= 6; ++i)
                 t.server.route("/r" + QByteArray::number(i), LocalHttpServer::redirect(u"/r%1"_s.arg(i + 1)));
             t.server.route("/r7", t.good());
         },
         Falha::download},
        {"a refused connection", [&](auto& t) { t.server.setReachable(false); }, Falha::download},
        {"an announced length past the cap",
         [&](auto& t) {
             Reply huge;
             huge.endless = true;
             // One byte over kMaxBytes is announced; the body never ends, so only the announced
             // length can stop it early.
             huge.announced = FitoDownload::kMaxBytes + 1;
             t.server.route(kPath, huge);
         },
         Falha::download},
        {"a body past the cap",
         [&](auto& t) {
             HttpLimits small = FitoDownload::limits();
             small.maxBodyBytes = 256 * 1024;
             // Lowers the body cap to 256 KiB so the endless body crosses it quickly; this limit
             // stays set for the cases after it until TearDown.
             FitoDownload::setLimits(small);
             Reply endless = t.good();
             endless.bodyFile.clear();
             endless.body = "NR_REGISTRO;";
             endless.endless = true;
             t.server.route(kPath, endless);
         },
         Falha::download},
        {"a drip: bytes flow, too few to finish",
         [&](auto& t) {
             HttpLimits stall = FitoDownload::limits();
             stall.receive = std::chrono::milliseconds(300);
             FitoDownload::setLimits(stall);
             Reply drip = t.good();
             // One byte every 10 ms keeps gaps well under the 300 ms limit, yet the case still
             // expects a download failure.
             drip.pieceSize = 1;
             drip.pauseMs = 10;
             t.server.route(kPath, drip);
         },
         Falha::download},
        {"no byte for a while",
         [&](auto& t) {
             HttpLimits stall = FitoDownload::limits();
             stall.receive = std::chrono::milliseconds(300);
             FitoDownload::setLimits(stall);
             Reply slow = t.good();
             slow.pieceSize = 100;
             // A 5 s pause after each 100 bytes is far past the 300 ms receive limit.
             slow.pauseMs = 5000;
             t.server.route(kPath, slow);
         },
         Falha::download},
    };
    for (const auto& c : cases) {
        // Labels any failing expectation with the case name, since all cases share one test.
        SCOPED_TRACE(c.name);
        c.setUp(*this);
        EXPECT_FALSE(refresh());
        EXPECT_EQ(service.falha(), c.falha);
        // Whatever the failure, the previous rows stay and nothing is left on disk.
        EXPECT_EQ(crops(), QStringList{u"Antiga"_s});
        EXPECT_TRUE(fileLeftovers().isEmpty()) << fileLeftovers().join(u' ').toStdString();
        // Undoes the refused-connection case; for every other case it changes nothing.
        server.setReachable(true);
    }
    EXPECT_EQ(server.requests("/r5"), 1) << "five redirects are followed";
    EXPECT_EQ(server.requests("/r6"), 0) << "a sixth is not";
    EXPECT_EQ(other.requests("/fito.csv"), 0) << "nothing is asked of another origin";
}

TEST_F(FitossanitarioRefreshTest, ACancelInEitherPhaseKeepsThePreviousRows)
{
    Reply slow = good();
    // 64-byte pieces every 50 ms keep the download running long enough to cancel it midway.
    slow.pieceSize = 64;
    slow.pauseMs = 50;
    server.route(kPath, slow);
    // While downloading.
    EXPECT_FALSE(refresh([&] {
        // Waits for the first bytes so the cancel lands in the download phase.
        EXPECT_TRUE(waitUntil([&] { return service.bytesBaixados() > 0; }));
        EXPECT_FALSE(service.start()) << "one refresh at a time";
        service.cancel();
    }));
    EXPECT_EQ(service.falha(), Falha::cancelada);
    EXPECT_EQ(crops(), QStringList{u"Antiga"_s});
    EXPECT_TRUE(fileLeftovers().isEmpty()) << fileLeftovers().join(u' ').toStdString();

    // Once downloaded, before the import has put anything in place.
    server.route(kPath, good());
    // A 60 s pause holds the service after the download and before the rows are replaced.
    FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(60000));
    EXPECT_FALSE(refresh([&] {
        EXPECT_TRUE(waitUntil([&] { return service.processando(); }));
        // Processing and downloading are exclusive phases, so this proves the cancel comes after
        // the download.
        EXPECT_FALSE(service.baixando());
        service.cancel();
    }));
    EXPECT_EQ(service.falha(), Falha::cancelada);
    EXPECT_EQ(crops(), QStringList{u"Antiga"_s});
    EXPECT_TRUE(fileLeftovers().isEmpty()) << fileLeftovers().join(u' ').toStdString();
}

TEST_F(FitossanitarioRefreshTest, LinesThatCannotBeReadAreCountedAndReported)
{
    QByteArray file = FitoCsvGenerator::header() + "\r\n";
    for (int n = 1; n <= 30; ++n)
        file += FitoCsvGenerator::line(n, n == 7 || n == 12 ? 9 : 15) + "\r\n";
    Reply reply;
    reply.body = file;
    server.route(kPath, reply);
    EXPECT_TRUE(refresh());
    EXPECT_EQ(service.linhasImportadas(), 28);
    EXPECT_EQ(service.linhasIgnoradas(), 2);
    EXPECT_EQ(crops().size(), 8);

    // The next refresh starts its count afresh.
    server.route(kPath, good());
    EXPECT_TRUE(refresh());
    // The ignored count resets per refresh instead of carrying the earlier 2.
    EXPECT_EQ(service.linhasIgnoradas(), 0);
}

TEST_F(FitossanitarioRefreshTest, WithoutALengthTheDownloadCountsOnTheUsualSize)
{
    Reply reply = good();
    // No Content-Length, so the service must pick its own expected size.
    reply.length = Reply::Length::Missing;
    server.route(kPath, reply);
    qint64 expected = 0;
    QObject::connect(&service, &FitossanitarioRefresh::changed, [&] {
        // Records the expected size once bytes have arrived, which is when the fallback must
        // already be in use.
        if (service.baixando() && service.bytesBaixados() > 0)
            expected = service.bytesEsperados();
    });
    EXPECT_TRUE(refresh());
    EXPECT_EQ(expected, FitossanitarioRefresh::kTamanhoEsperado);
}
