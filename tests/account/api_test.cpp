/*
 * Tests the Api HTTP client against the local service `service` from the AccountTest fixture. They
 * cover how each status becomes the message the user reads, how success bodies are decoded, which
 * headers go out and what the log shows with secrets masked. Time-outs, cancellation, redirects,
 * the cap on reply size, TLS failure and the allowed transports are covered as well. Each request
 * goes through a fresh Api and is awaited synchronously by the post and get helpers. A test
 * scripts replies per path, reads back what the service received, sets its time limits with
 * ScopedApiTimeouts and collects log lines with LogCapture.
 */
#include "common/api.h"

#include "common/endpoints.h"
#include "shell/auth/sessao_usuario.h"
#include "support/account_fixture.h"
#include "support/log_capture.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// These three messages must stay distinct: a refused connection, a connect time-out and a receive
// time-out each map to their own text.
const QString kConexao = u"Erro de conexão. Verifique sua internet e tente novamente."_s;
const QString kConnectTimeout = u"Tempo de conexão esgotado. Verifique sua internet e tente novamente."_s;
const QString kReceiveTimeout = u"A resposta demorou muito para ser recebida. Tente novamente mais tarde."_s;

// QVariantMap is a QMap, so its keys come out sorted by name and not in the order given; a
// repeated key keeps its last value.
QVariantMap body(std::initializer_list<std::pair<QString, QVariant>> members)
{
    QVariantMap map;
    for (const auto& [k, v] : members)
        map.insert(k, v);
    return map;
}

// The default is a one-member object, so tests that do not care about the payload still send a
// JSON body.
ApiResult post(const QString& address, const QVariant& data = body({{u"email"_s, u"a@b.com"_s}}))
{
    Api api;
    return await(api.post(address, data));
}

ApiResult get(const QString& address)
{
    Api api;
    return await(api.get(address));
}

// Port 0 lets the system pick a free local port; closing the listener right away leaves a port on
// which a connection is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class ApiTest : public AccountTest {};

// Every reply status the client tells apart, with the message the user reads.
TEST_F(ApiTest, FailedRepliesGiveTheirMessages)
{
    struct Case {
        int status;
        QByteArray body;
        QByteArray contentType;
        QString expected;
    };
    // Going by these cases, a text "message" member, or failing that "error", becomes "Erro: "
    // plus its text. Otherwise 400, 401, 403, 404 and 500 have fixed texts, and any other status
    // gives "Erro N: " plus the body in text form. That form has unquoted keys and ", " between
    // items, so {"codigo":7} on 409 reads "Erro 409: {codigo: 7}".
    const QList<Case> cases{
        {401, R"({"message":"Sessão expirada"})", "application/json", u"Erro: Sessão expirada"_s},
        {401, "{}", "application/json", u"Não autorizado (401). Faça login novamente."_s},
        {400, "{}", "application/json", u"Solicitação inválida (400). Verifique os dados enviados."_s},
        {403, "{}", "application/json", u"Acesso negado (403). Você não tem permissão para realizar esta ação."_s},
        {404, "{}", "application/json", u"Recurso não encontrado (404). Verifique a URL."_s},
        {500, "{}", "application/json", u"Erro interno no servidor (500). Tente novamente mais tarde."_s},
        {409, R"({"codigo":7})", "application/json", u"Erro 409: {codigo: 7}"_s},
        {402, "{}", "application/json", u"Erro 402: {}"_s},
        {502, "Bad gateway", "text/plain", u"Erro: Bad gateway"_s},
        {422, R"({"error":"campo inválido"})", "application/json", u"Erro: campo inválido"_s},
        // "message" wins over "error"; a null member does not count.
        {400, R"({"error":"b","message":"a"})", "application/json", u"Erro: a"_s},
        {400, R"({"message":null,"error":"b"})", "application/json", u"Erro: b"_s},
        // The text form keeps the server's order of members.
        {418, R"({"z":1,"a":[1,2.5,"x",true],"m":{"d":null},"r":3.0})", "application/json; charset=utf-8",
         u"Erro 418: {z: 1, a: [1, 2.5, x, true], m: {d: null}, r: 3.0}"_s},
        // No body at all.
        {500, "", "application/json", u"Erro interno no servidor (500). Tente novamente mais tarde."_s},
        {503, "", "", u"Erro 503"_s},
        // A member that is not a text, and a body that is neither object nor text.
        {400, R"({"message":{"campo":"email"}})", "application/json", u"Erro: {campo: email}"_s},
        {418, "[1,2]", "application/json", u"Erro 418: [1, 2]"_s},
        {401, "[]", "application/json", u"Não autorizado (401). Faça login novamente."_s},
    };
    // Each case is answered twice, first by POST and then by GET, and both methods must give the
    // same message with null data.
    for (const Case& c : cases) {
        service.scriptReply("/probe", {c.status, c.body, c.contentType});
        for (const bool viaGet : {false, true}) {
            const ApiResult result = viaGet ? get(service.baseUrl() + u"/probe"_s) : post(service.baseUrl() + u"/probe"_s);
            ASSERT_TRUE(result.error.has_value()) << c.status << " " << c.body.constData();
            EXPECT_EQ(*result.error, c.expected) << c.status << " " << c.body.constData() << (viaGet ? " GET" : " POST");
            EXPECT_TRUE(result.data.isNull());
        }
    }
}

TEST_F(ApiTest, AnyStatusFrom200To299IsASuccessWithTheDecodedBody)
{
    // 201 counts as success too, and the nested id arrives as a number that converts to 7.
    service.scriptReply("/probe", {201, R"({"usuario":{"id":7,"nome":"Ana"},"lista":[1,"dois"]})"});
    const ApiResult created = post(service.baseUrl() + u"/probe"_s);
    ASSERT_FALSE(created.error.has_value()) << created.error->toStdString();
    const QVariantMap data = created.data.toMap();
    EXPECT_EQ(data.value(u"usuario"_s).toMap().value(u"id"_s).toLongLong(), 7);
    EXPECT_EQ(data.value(u"lista"_s).toList().value(1).toString(), u"dois"_s);

    // A body that is not JSON comes as its text; an empty JSON body as nothing.
    service.scriptReply("/probe", {200, "pronto", "text/plain"});
    // A text/plain body is returned as a string, not parsed.
    EXPECT_EQ(get(service.baseUrl() + u"/probe"_s).data.toString(), u"pronto"_s);
    service.scriptReply("/probe", {204, "", "application/json"});
    // 204 with an empty body gives neither an error nor data.
    const ApiResult empty = post(service.baseUrl() + u"/probe"_s);
    EXPECT_FALSE(empty.error.has_value());
    EXPECT_TRUE(empty.data.isNull());
}

TEST_F(ApiTest, RequestCarriesJsonBodyAndHeadersInOrder)
{
    // A saved session with token "tok-123" is what puts a bearer into the Authorization header.
    await(SessaoUsuario{Usuario{1, {}, u"ana@x.com"_s, u"Ana"_s}, u"tok-123"_s}.save());
    const ApiResult result = post(service.baseUrl() + u"/forgot"_s, body({{u"email"_s, u"nobody@x.com"_s}}));
    // Only the outgoing request matters here; the reply must still end as an error.
    ASSERT_TRUE(result.error.has_value());
    // Exactly one request recorded means the client sent it once, with no retry.
    ASSERT_EQ(service.requests().size(), 1);
    const StandInService::Request& sent = service.requests().first();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.header("Authorization"), "Bearer tok-123");
    // The body is compact JSON with no spaces.
    EXPECT_EQ(sent.body, R"({"email":"nobody@x.com"})");
}

TEST_F(ApiTest, WithoutASessionTheBearerIsEmptyAndTheLogShowsTheMask)
{
    Api api;
    const ApiHeaders headers = await(api.getHeaders());
    // Exactly two headers in this order; with no session the bearer value is "Bearer " followed by
    // nothing.
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers.at(0), std::make_pair(u"Content-Type"_s, u"application/json"_s));
    EXPECT_EQ(headers.at(1), std::make_pair(u"Authorization"_s, u"Bearer "_s));

    LogCapture log;
    post(service.baseUrl() + u"/login"_s, body({{u"email"_s, u"a@b.com"_s}, {u"senha"_s, u"s3gr3d0'x"_s}}));
    // The expected line is a curl command in which both the Authorization value and the senha
    // member are replaced by Api::mask(); the email stays as sent.
    const QString curl = u"🔹 CURL:\ncurl --location '"_s + service.baseUrl() +
                         u"/login' \\\n  --header 'Content-Type: application/json' \\\n  --header 'Authorization: "_s +
                         Api::mask() + u"' \\\n  --data '{\"email\":\"a@b.com\",\"senha\":\""_s + Api::mask() +
                         u"\"}'\n"_s;
    // The curl line must appear exactly once, and no part of the password may appear anywhere in
    // the log.
    EXPECT_EQ(log.count(u"app.http"_s, curl), 1) << log.all().toStdString();
    EXPECT_FALSE(log.contains(u"s3gr3d0"_s));
}

TEST_F(ApiTest, ResponseLogMasksTokenAndSenhaAtAnyDepth)
{
    // Secrets sit at three depths: top level, inside a nested object and inside an object in an
    // array.
    service.scriptReply("/probe", {200, R"({"token":"T0K3N","usuario":{"nome":"Ana","senha":"S3NHA"},"n":[{"token":"T2"}]})"});
    LogCapture log;
    const ApiResult result = post(service.baseUrl() + u"/probe"_s);
    ASSERT_FALSE(result.error.has_value());
    EXPECT_EQ(result.data.toMap().value(u"token"_s).toString(), u"T0K3N"_s); // the reply itself is untouched
    EXPECT_EQ(log.count(u"app.http"_s, u"Status Code: 200"_s), 1);
    // The logged reply is indented by two spaces and keeps the server's member order (token,
    // usuario, n), with every token and senha value masked.
    const QString expected = u"response: \n{\n  \"token\": \"%1\",\n  \"usuario\": {\n    \"nome\": \"Ana\",\n    \"senha\": \"%1\"\n  },\n  \"n\": [\n    {\n      \"token\": \"%1\"\n    }\n  ]\n}"_s.arg(Api::mask());
    EXPECT_EQ(log.count(u"app.http"_s, expected), 1) << log.all().toStdString();
    EXPECT_FALSE(log.contains(u"T0K3N"_s));
    EXPECT_FALSE(log.contains(u"S3NHA"_s));
    EXPECT_FALSE(log.contains(u"T2"_s));

    // An error reply that is not an object is logged in its text form, masked too.
    log.clear();
    service.scriptReply("/probe", {418, R"([{"token":"T3","senha":"S4"},"x"])"});
    EXPECT_TRUE(post(service.baseUrl() + u"/probe"_s).error.has_value());
    // A list body from an error reply is logged in the same unquoted text form used for messages,
    // with the secrets inside it masked.
    EXPECT_EQ(log.count(u"app.http"_s, u"[{token: %1, senha: %1}, x]"_s.arg(Api::mask())), 1) << log.all().toStdString();
    EXPECT_FALSE(log.contains(u"T3"_s));
    EXPECT_FALSE(log.contains(u"S4"_s));

    // GET writes neither line.
    log.clear();
    get(service.baseUrl() + u"/probe"_s);
    // With this scripted reply a GET writes neither the status line nor the response line.
    EXPECT_EQ(log.count(u"app.http"_s, u"Status Code"_s), 0);
    EXPECT_EQ(log.count(u"app.http"_s, u"response:"_s), 0);
}

// A server that answers with an error status is an expected outcome: one
// warning line, no stack trace.
TEST_F(ApiTest, ErrorStatusIsOneWarningLineWithoutAStack)
{
    // Each status gets its own LogCapture, so the count of failure lines is per request.
    for (const int status : {401, 404, 500}) {
        service.scriptReply("/probe", {status, "{}", "application/json"});
        LogCapture log;
        EXPECT_TRUE(post(service.baseUrl() + u"/probe"_s).error.has_value());
        const QList<LogCapture::Entry> lines = log.inCategory(u"app.http"_s);
        int failures = 0;
        for (const LogCapture::Entry& entry : lines) {
            // Only lines with this prefix are checked; other lines in the category are allowed.
            if (!entry.message.startsWith(u"Erro na requisição POST: "_s))
                continue;
            ++failures;
            EXPECT_EQ(entry.type, QtWarningMsg);
            // A newline in the line would mean a stack trace was appended to it.
            EXPECT_FALSE(entry.message.contains(u'\n')) << status << " " << entry.message.toStdString();
        }
        EXPECT_EQ(failures, 1) << status << " " << log.all().toStdString();
    }
}

TEST_F(ApiTest, UnreachableServerIsAConnectionError)
{
    LogCapture log;
    // POST and GET both turn a refused connection into the connection message and log one line
    // that names their method.
    const ApiResult result = post(u"http://127.0.0.1:%1/login"_s.arg(closedPort()));
    EXPECT_EQ(result.error, kConexao);
    EXPECT_EQ(log.count(u"app.http"_s, u"Erro na requisição POST: "_s), 1);
    const ApiResult viaGet = get(u"http://127.0.0.1:%1/versao"_s.arg(closedPort()));
    EXPECT_EQ(viaGet.error, kConexao);
    EXPECT_EQ(log.count(u"app.http"_s, u"Erro na requisição GET: "_s), 1);
}

TEST_F(ApiTest, ConnectTimeoutFiresWhenTheConnectionNeverComesUp)
{
    // TCP is accepted but the TLS handshake is never answered.
    service.setBehaviour(StandInService::Behaviour::Silent);
    // Going by these time-out tests, the first value limits the connect phase, the second sending
    // and the third receiving. Here only connect is 300 ms, so finishing under 4 s shows the
    // connect limit fired and not the 5 s ones.
    ScopedApiTimeouts timeouts({300ms, 5s, 5s});
    QString address = service.baseUrl() + u"/login"_s;
    // With https the client waits for a TLS handshake that the Silent service never answers.
    address.replace(u"http://"_s, u"https://"_s);
    QElapsedTimer clock;
    clock.start();
    const ApiResult result = post(address);
    EXPECT_EQ(result.error, kConnectTimeout);
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_F(ApiTest, ReceiveTimeoutFiresWhenTheReplyNeverComes)
{
    service.setBehaviour(StandInService::Behaviour::Silent);
    // Receive is 300 ms. Two requests in a row take about 0.6 s in all, well under 4 s and under
    // the 5 s limits for the other phases.
    ScopedApiTimeouts timeouts({5s, 5s, 300ms});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(post(service.baseUrl() + u"/login"_s).error, kReceiveTimeout);
    EXPECT_EQ(get(service.baseUrl() + u"/versao/consultar?aplicacao=GLEBORA"_s).error, kReceiveTimeout);
    EXPECT_LT(clock.elapsed(), 4000);
    // Both requests reached the service, so the time-out came after sending, while waiting for the
    // reply.
    EXPECT_EQ(service.requests().size(), 2); // both requests did go out
}

TEST_F(ApiTest, ASlowReplyWithinTheTimeOutIsFine)
{
    // A 150 ms delay is far inside the 2 s limits, so the reply must arrive whole.
    service.setResponseDelay(150);
    ScopedApiTimeouts timeouts({2s, 2s, 2s});
    const ApiResult result = get(service.baseUrl() + u"/versao/consultar?aplicacao=GLEBORA"_s);
    ASSERT_FALSE(result.error.has_value()) << result.error->toStdString();
    // No reply is scripted, so this value is the service's own default answer for the version
    // address.
    EXPECT_EQ(result.data.toMap().value(u"versao"_s).toString(), u"1.0.2+2"_s);
}

TEST_F(ApiTest, SendTimeoutIsAConnectionError)
{
    // The server stops reading, so a large request cannot get out.
    service.setBehaviour(StandInService::Behaviour::Deaf);
    // Only the send limit is short (400 ms); the others are 5 s.
    ScopedApiTimeouts timeouts({5s, 400ms, 5s});
    LogCapture log;
    // Sixteen million characters, passed as a QString, is large enough that the request cannot get
    // out once the service stops reading.
    const QString big(16 * 1024 * 1024, u'x');
    // A send time-out is reported with the general connection message and not a time-out message;
    // the log still names it.
    EXPECT_EQ(post(service.baseUrl() + u"/login"_s, big).error, kConexao);
    EXPECT_EQ(log.count(u"app.http"_s, u"send time-out"_s), 1) << log.all().left(2000).toStdString();
}

TEST_F(ApiTest, CancelledRequestSaysSo)
{
    service.setBehaviour(StandInService::Behaviour::Silent);
    Api api;
    // Cancel runs 100 ms in, while the Silent service holds the request; it must be the same Api
    // that made the request.
    QTimer::singleShot(100, [&api] { api.cancel(); });
    const ApiResult result = await(api.post(service.baseUrl() + u"/login"_s, body({})));
    EXPECT_EQ(result.error, u"Requisição cancelada."_s);
}

// A redirect is followed only within the stand-in's own origin: the token and
// the password never reach another server, nor cross a network in the clear.
TEST_F(ApiTest, RedirectsLeaveNeitherTheOriginNorThisMachine)
{
    // A second service on another port is the foreign origin; any request it records would mean
    // credentials left.
    StandInService other;
    ASSERT_TRUE(other.listen());
    await(SessaoUsuario{Usuario{1, {}, u"ana@x.com"_s, u"Ana"_s}, u"tok-123"_s}.save());
    // A reply with a status, no body, no content type and a Location header.
    const auto redirect = [](int status, const QString& to) {
        return StandInService::Reply{status, {}, {}, {{"Location", to.toUtf8()}}};
    };
    const QString elsewhere = other.baseUrl() + u"/login"_s;
    struct Case {
        const char* name;
        QList<std::pair<QByteArray, StandInService::Reply>> script; // first path first
        // The number of requests `service` should record before the client stops.
        int hopsServed;
    };
    // 307 and 308 keep the method and body, while 302 goes on as a GET. The third target is plain
    // HTTP to a host off this machine. In the chain the first hop stays in the origin, so two
    // requests are served.
    const QList<Case> cases{
        {"to another origin, body kept", {{"/a", redirect(307, elsewhere)}}, 1},
        {"to another origin, as a GET", {{"/a", redirect(302, elsewhere)}}, 1},
        {"to plain HTTP off this machine", {{"/a", redirect(308, u"http://glebora.invalid/login"_s)}}, 1},
        {"a chain that leaves on its second hop",
         {{"/a", redirect(302, service.baseUrl() + u"/b"_s)}, {"/b", redirect(307, elsewhere)}}, 2},
    };
    for (const Case& c : cases) {
        // Reset between cases so the request count starts at zero and earlier scripts do not
        // answer.
        service.reset();
        for (const auto& [path, reply] : c.script)
            service.scriptReply(path, reply);
        LogCapture log;
        const ApiResult result = post(service.baseUrl() + u"/a"_s, body({{u"email"_s, u"a@b.com"_s}, {u"senha"_s, u"s3gr3d0"_s}}));
        EXPECT_EQ(result.error, u"Ocorreu um erro inesperado. Tente novamente mais tarde."_s) << c.name;
        EXPECT_EQ(service.requests().size(), c.hopsServed) << c.name;
        EXPECT_TRUE(other.requests().isEmpty()) << c.name;
        // Each refused redirect logs exactly one line with this word.
        EXPECT_EQ(log.count(u"app.http"_s, u"redirecionamento"_s), 1) << c.name << log.all().toStdString();
    }

    // Within the origin a redirect is followed, the body with it on a 308.
    service.reset();
    // A relative Location is resolved against the same origin, so it is followed.
    service.scriptReply("/a", redirect(308, u"/b"_s));
    service.scriptReply("/b", {200, R"({"ok":true})"});
    const ApiResult followed = post(service.baseUrl() + u"/a"_s, body({{u"email"_s, u"a@b.com"_s}}));
    ASSERT_FALSE(followed.error.has_value()) << followed.error->toStdString();
    EXPECT_TRUE(followed.data.toMap().value(u"ok"_s).toBool());
    ASSERT_EQ(service.requests().size(), 2);
    // After the 308 the second request carries the same body.
    EXPECT_EQ(service.requests().at(1).body, R"({"email":"a@b.com"})");
}

TEST_F(ApiTest, AHugeReplyAndATricklingReplyEndWithTheMessage)
{
    {
        // Generous phase time-outs: the cap on the body must be what ends it,
        // even when a busy machine is slow to start sending.
        ScopedApiTimeouts generous({10s, 10s, 10s, 30s});
        // 64 MiB of text must be cut off by the client's cap and give the general error, not a
        // time-out.
        service.scriptReply("/probe", {200, QByteArray(64 * 1024 * 1024, 'x'), "text/plain"});
        EXPECT_EQ(get(service.baseUrl() + u"/probe"_s).error, u"Ocorreu um erro inesperado. Tente novamente mais tarde."_s);
    }
    // Receive is 1 s per piece and the whole request has 1.5 s.
    ScopedApiTimeouts timeouts({2s, 2s, 1s, 1500ms});

    // A byte every 100 ms keeps each piece within the receive time-out; the
    // deadline of the whole request ends it.
    service.scriptReply("/probe", {200, QByteArray(200, 'x'), "text/plain"});
    // 200 bytes at one every 100 ms would take about 20 s; each gap is under the 1 s receive
    // limit, so only the 1.5 s deadline can stop it, and it reports the receive message.
    service.setBehaviour(StandInService::Behaviour::Trickle);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(get(service.baseUrl() + u"/probe"_s).error, kReceiveTimeout);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(ApiTest, UntrustedCertificateFailsBeforeAnythingIsSent)
{
    StandInService::Options options;
    options.tls = true;
    // With tls set, the service serves https with a certificate the client does not accept.
    StandInService tls(options);
    ASSERT_TRUE(tls.listen());
    ASSERT_TRUE(tls.baseUrl().startsWith(u"https://"_s));
    LogCapture log;
    const ApiResult result = post(tls.baseUrl() + u"/login"_s, body({{u"email"_s, u"a@b.com"_s}, {u"senha"_s, u"x"_s}}));
    EXPECT_EQ(result.error, kConexao);
    EXPECT_EQ(log.count(u"app.http"_s, u"SSL handshake failed"_s), 1) << log.all().toStdString();
    // Events are pumped so that any request that got through would be recorded before the check
    // below.
    pumpEvents(50);
    EXPECT_TRUE(tls.requests().isEmpty());
}

TEST_F(ApiTest, PlainHttpOnlyToThisMachine)
{
    EXPECT_TRUE(Api::transportAllowed(QUrl(u"https://api.exemplo.com.br/login"_s)));
    EXPECT_TRUE(Api::transportAllowed(QUrl(u"http://127.0.0.1:8080/login"_s)));
    EXPECT_TRUE(Api::transportAllowed(QUrl(u"http://127.5.0.1/login"_s)));
    EXPECT_TRUE(Api::transportAllowed(QUrl(u"http://[::1]:99/login"_s)));
    EXPECT_TRUE(Api::transportAllowed(QUrl(u"http://localhost/login"_s)));
    EXPECT_FALSE(Api::transportAllowed(QUrl(u"http://api.exemplo.com.br/login"_s)));
    EXPECT_FALSE(Api::transportAllowed(QUrl(u"http://127.0.0.1.exemplo.com/login"_s)));
    EXPECT_FALSE(Api::transportAllowed(QUrl(u"ftp://127.0.0.1/login"_s)));
    EXPECT_FALSE(Api::transportAllowed(QUrl(u"/login"_s)));
}

TEST_F(ApiTest, EndpointsFollowTheBaseAddress)
{
    // Every endpoint is built on the same base address as `service`.
    EXPECT_EQ(Endpoints::login(), service.baseUrl() + u"/login"_s);
    EXPECT_EQ(Endpoints::forgot(), service.baseUrl() + u"/forgot"_s);
    EXPECT_EQ(Endpoints::registerUser(), service.baseUrl() + u"/register"_s);
    EXPECT_EQ(Endpoints::versao(), service.baseUrl() + u"/versao/consultar?aplicacao=GLEBORA"_s);
}
