/*
 * Sends HTTP requests and turns each outcome into an ApiResult holding either decoded data or a
 * user message in Portuguese. post, get and postWith all go through send. send gathers headers,
 * encodes the body, logs a curl command, refuses addresses other than HTTPS or local HTTP, and
 * runs one HttpExchange under the current timeouts and a reply size limit. A success decodes the
 * body by content type; a failure is mapped to a kind, logged and passed to handleRequestError,
 * which picks the message. Timeouts are shared by all instances, and cancel reaches the exchange
 * in flight through m_exchange.
 */
#include "common/api.h"

#include "common/api_token.h"
#include "common/app_error.h"
#include "common/http_exchange.h"
#include "common/logging.h"
#include "common/redirect_guard.h"
#include "common/stack_trace.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {

ApiTimeouts& currentTimeouts()
{
    // A function-local static, so setTimeouts changes the timeouts of later requests made by every
    // Api.
    static ApiTimeouts timeouts;
    return timeouts;
}

const QSet<QString>& maskedMembers()
{
    static const QSet<QString> names{u"senha"_s, u"token"_s};
    return names;
}

const QString kUnexpected = u"Ocorreu um erro inesperado. Tente novamente mais tarde."_s;

bool isJsonContentType(const QString& contentType)
{
    // Only the part before the first semicolon counts, so "Application/JSON; charset=utf-8" gives
    // "application/json"; suffixed types such as "application/problem+json" also count.
    const QString mime = contentType.section(u';', 0, 0).trimmed().toLower();
    return mime == u"application/json"_s || mime == u"text/json"_s || mime.endsWith(u"+json"_s);
}

// The decoded body: JSON for a JSON content type (its text when it does not
// parse), the text otherwise; absent when the reply has no body.
std::optional<JsonValue> decodeBody(const QByteArray& raw, const QString& contentType)
{
    // JSON that fails to parse falls through and is kept as text. A non-JSON type never gives
    // nullopt: an empty body becomes an empty string.
    if (isJsonContentType(contentType)) {
        if (raw.trimmed().isEmpty())
            return std::nullopt;
        if (auto value = Json::parse(raw))
            return value;
    }
    return JsonValue(QString::fromUtf8(raw).toStdString());
}

} // namespace

bool Api::transportAllowed(const QUrl& url)
{
    // Plain HTTP is allowed only to "localhost" by name or to a literal loopback address such as
    // 127.0.0.1. Any other host name parses to a null QHostAddress and is refused, as is any other
    // scheme.
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https"_s)
        return true;
    if (scheme != u"http"_s)
        return false;
    const QString host = url.host();
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

namespace {

QString statusMessage(int code, const std::optional<JsonValue>& body)
{
    // The five listed codes get fixed texts that ignore the body. Any other code shows its number,
    // e.g. 418 with no body gives "Erro 418", and the body's text form is appended when there is
    // one.
    switch (code) {
    case 400:
        return u"Solicitação inválida (400). Verifique os dados enviados."_s;
    case 401:
        return u"Não autorizado (401). Faça login novamente."_s;
    case 403:
        return u"Acesso negado (403). Você não tem permissão para realizar esta ação."_s;
    case 404:
        return u"Recurso não encontrado (404). Verifique a URL."_s;
    case 500:
        return u"Erro interno no servidor (500). Tente novamente mais tarde."_s;
    default:
        if (!body)
            return u"Erro "_s + QString::number(code);
        return u"Erro "_s + QString::number(code) + u": "_s + Json::textForm(*body);
    }
}

// A server that answered with an error status (a wrong password, a missing
// page) is an expected outcome: one line, without the stack of the caller.
QString failureLogLine(const QByteArray& verb, const QString& description, bool withStack = true)
{
    const QString line = u"Erro na requisição "_s + QString::fromLatin1(verb) + u": "_s + description;
    return withStack ? line + u"\n\n"_s + currentStackTrace(2) : line;
}

// none, truncated, sink and network have no kind of their own and become Other, shown as a
// connection error.
ApiFailure::Kind kindOf(HttpExchange::Failure failure)
{
    using F = HttpExchange::Failure;
    switch (failure) {
    case F::connectTimeout:
        return ApiFailure::Kind::ConnectTimeout;
    case F::sendTimeout:
        return ApiFailure::Kind::SendTimeout;
    case F::noProgress:
        return ApiFailure::Kind::ReceiveTimeout;
    case F::deadline:
        return ApiFailure::Kind::Deadline;
    case F::cancelled:
        return ApiFailure::Kind::Cancelled;
    case F::tooLarge:
        return ApiFailure::Kind::TooLarge;
    case F::redirectRefused:
        return ApiFailure::Kind::RedirectRefused;
    case F::tooManyRedirects:
        return ApiFailure::Kind::TooManyRedirects;
    case F::none:
    case F::truncated:
    case F::sink:
    case F::network:
        break;
    }
    return ApiFailure::Kind::Other;
}

// A log entry shows at most this much of a body.
QString capped(const QString& text)
{
    constexpr qsizetype kMaxLogged = 8192;
    if (text.size() <= kMaxLogged)
        return text;
    // E.g. a 10000-character body logs its first 8192 characters, then "… (10000 caracteres)".
    return text.left(kMaxLogged) + u"… (%1 caracteres)"_s.arg(text.size());
}

QString shellQuoted(const QString& text)
{
    QString out = text;
    // Inside single quotes only the quote itself needs escaping: each one becomes '\'' (close the
    // quote, add an escaped quote, reopen). The caller adds the enclosing quotes.
    out.replace(u"'"_s, u"'\\''"_s);
    return out;
}

} // namespace

Api::Api() : m_client(std::make_unique<QNetworkAccessManager>()) {}

Api::~Api() = default;

ApiTimeouts Api::timeouts() { return currentTimeouts(); }

void Api::setTimeouts(ApiTimeouts timeouts) { currentTimeouts() = timeouts; }

QString Api::mask() { return u"********"_s; }

void Api::cancel()
{
    // The flag also stops a request that has not started yet: send checks it before creating any
    // exchange.
    m_cancelled = true;
    if (m_exchange)
        m_exchange->cancel();
}

QCoro::Task<ApiHeaders> Api::getHeaders()
{
    ApiHeaders headers;
    headers.append({u"Content-Type"_s, u"application/json"_s});
    try {
        const QString token = co_await ApiToken::read();
        headers.append({u"Authorization"_s, u"Bearer "_s + token});
    } catch (...) {
        qCWarning(lcHttp).noquote() << u"Erro ao obter headers: "_s + describeException(std::current_exception());
    }
    co_return headers;
}

QCoro::Task<ApiResult> Api::post(QString address, QVariant body)
{
    co_return co_await send("POST", std::move(address), std::optional<QVariant>(std::move(body)));
}

QCoro::Task<ApiResult> Api::get(QString address)
{
    co_return co_await send("GET", std::move(address), std::nullopt);
}

QCoro::Task<ApiResult> Api::postWith(QString address, QByteArray body, ApiRequestOptions options)
{
    std::optional<QVariant> payload(QVariant(std::move(body)));
    std::optional<ApiRequestOptions> given(std::move(options));
    co_return co_await send("POST", std::move(address), std::move(payload), std::move(given));
}

QCoro::Task<ApiResult> Api::send(QByteArray verb, QString address, std::optional<QVariant> body,
                                 std::optional<ApiRequestOptions> options)
{
    const bool isPost = verb == "POST";
    try {
        ApiHeaders headers;
        // Given options replace the default headers completely, token included.
        if (options)
            headers = options->headers;
        else
            headers = co_await getHeaders();
        const QUrl url(address);
        const ApiTimeouts timeouts = options && options->timeouts ? *options->timeouts : currentTimeouts();

        std::optional<QByteArray> data;
        // An invalid or null QVariant means no body. Byte arrays are sent as they are, maps,
        // hashes and lists as compact JSON, and anything else as its string form in UTF-8.
        if (body && body->isValid() && !body->isNull()) {
            const int type = body->metaType().id();
            if (type == QMetaType::QByteArray)
                data = body->toByteArray();
            else if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash || type == QMetaType::QVariantList)
                data = Json::compact(Json::fromVariant(*body)).toUtf8();
            else
                data = body->toString().toUtf8();
        }

        QNetworkRequest request(url);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name.toUtf8(), value.toUtf8());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

        // Masking and loggedBody affect only the log; the request still carries the real headers
        // and body.
        if (options) {
            ApiHeaders logged = headers;
            for (auto& [name, value] : logged)
                for (const QString& masked : options->maskedHeaders)
                    if (name.compare(masked, Qt::CaseInsensitive) == 0)
                        value = mask();
            const std::optional<QByteArray> loggedBody =
                options->loggedBody ? std::optional<QByteArray>(options->loggedBody->toUtf8()) : data;
            CurlInterceptor::onRequest(url, logged, loggedBody);
        } else {
            CurlInterceptor::onRequest(url, headers, data);
        }

        ApiFailure failure;
        // This check runs after the curl log, so a refused request still appears in the debug log.
        if (!transportAllowed(url)) {
            failure.kind = ApiFailure::Kind::Other;
            failure.description = u"endereço recusado (só HTTPS, ou HTTP para esta máquina): "_s + url.toDisplayString();
            qCWarning(lcHttp).noquote() << failureLogLine(verb, failure.description);
            co_return handleRequestError(failure);
        }
        if (m_cancelled) {
            failure.kind = ApiFailure::Kind::Cancelled;
            failure.description = u"requisição cancelada antes do envio"_s;
            qCWarning(lcHttp).noquote() << failureLogLine(verb, failure.description);
            co_return handleRequestError(failure);
        }

        HttpLimits limits;
        limits.connect = timeouts.connect;
        limits.send = timeouts.send;
        limits.receive = timeouts.receive;
        limits.total = timeouts.total;
        limits.maxBodyBytes = kMaxReplyBytes;
        auto exchange = std::make_unique<HttpExchange>(m_client.get());
        // cancel can reach the exchange while it is awaited. The pointer is cleared before the
        // exchange is destroyed, so cancel never touches a freed object.
        m_exchange = exchange.get();
        // Only POST sends a body, an empty one when there is no data; GET sends none even if a
        // body was given.
        const std::optional<QByteArray> sent = isPost ? std::optional<QByteArray>(data.value_or(QByteArray()))
                                                      : std::optional<QByteArray>();
        exchange->start(request, verb, sent, limits);
        // Peer verification failures are never ignored: the exchange fails with them.
        const HttpExchange::Outcome outcome = co_await exchange->result();
        m_exchange = nullptr;
        exchange.reset();

        if (outcome.ok()) {
            const std::optional<JsonValue> decoded = decodeBody(outcome.body, outcome.contentType);
            if (isPost) {
                qCDebug(lcHttp).noquote() << u"Status Code: "_s + QString::number(outcome.status);
                qCDebug(lcHttp).noquote() << u"response: \n"_s +
                                                 capped(decoded ? Json::indented(*decoded, maskedMembers(), mask()) : u"null"_s);
            }
            ApiResult result;
            result.data = decoded ? Json::toVariant(*decoded) : QVariant();
            co_return result;
        }

        failure.kind = kindOf(outcome.failure);
        // A completed exchange that is not ok got an error status from the server. Its kind
        // becomes BadResponse whatever kindOf gave. An empty text body is dropped so the message
        // falls back to the status text.
        if (outcome.completed()) {
            failure.kind = ApiFailure::Kind::BadResponse;
            failure.statusCode = outcome.status;
            failure.body = decodeBody(outcome.body, outcome.contentType);
            if (failure.body && failure.body->is_string() && failure.body->get_ref<const std::string&>().empty())
                failure.body.reset();
            failure.description = u"HTTP %1"_s.arg(outcome.status);
        } else {
            failure.description = outcome.description;
        }
        // Error statuses are logged without a stack trace; transport failures are logged with one.
        qCWarning(lcHttp).noquote() << failureLogLine(verb, failure.description,
                                                      failure.kind != ApiFailure::Kind::BadResponse);
        co_return handleRequestError(failure);
    } catch (...) {
        m_exchange = nullptr;
        const std::exception_ptr error = std::current_exception();
        // The stack stored with the exception is used when there is one; otherwise the current
        // stack is logged.
        QString stack = stackTraceOf(error);
        if (stack.isEmpty())
            stack = currentStackTrace();
        qCWarning(lcHttp).noquote() << u"Erro inesperado na requisição "_s + QString::fromLatin1(verb) + u": "_s +
                                           describeException(error) + u"\n\n"_s + stack;
        ApiResult result;
        result.error = kUnexpected;
        co_return result;
    }
}

ApiResult Api::handleRequestError(const ApiFailure& failure)
{
    ApiResult result;
    // Every kind except BadResponse maps straight to a fixed message; only a server reply goes on
    // to read its status and body.
    switch (failure.kind) {
    case ApiFailure::Kind::ConnectTimeout:
        result.error = u"Tempo de conexão esgotado. Verifique sua internet e tente novamente."_s;
        return result;
    case ApiFailure::Kind::ReceiveTimeout:
    case ApiFailure::Kind::Deadline:
        result.error = u"A resposta demorou muito para ser recebida. Tente novamente mais tarde."_s;
        return result;
    case ApiFailure::Kind::Cancelled:
        result.error = u"Requisição cancelada."_s;
        return result;
    case ApiFailure::Kind::SendTimeout:
    case ApiFailure::Kind::Other:
        result.error = u"Erro de conexão. Verifique sua internet e tente novamente."_s;
        return result;
    case ApiFailure::Kind::TooLarge:
    case ApiFailure::Kind::RedirectRefused:
        result.error = kUnexpected;
        return result;
    case ApiFailure::Kind::TooManyRedirects:
        result.error = u"O servidor redirecionou a requisição vezes demais (mais de %1). Tente novamente mais tarde."_s.arg(
            RedirectGuard::kMaxRedirects);
        return result;
    case ApiFailure::Kind::BadResponse:
        break;
    }

    const int code = failure.statusCode;
    const std::optional<JsonValue>& body = failure.body;
    if (body && body->is_object()) {
        // A non-null "message" member wins over "error"; e.g. {"error":"x"} gives "Erro: "
        // followed by the text form of "x".
        for (const QString& name : {u"message"_s, u"error"_s}) {
            const JsonValue* member = Json::member(*body, name);
            if (member && !member->is_null()) {
                result.error = u"Erro: "_s + Json::textForm(*member);
                return result;
            }
        }
        result.error = statusMessage(code, body);
        return result;
    }
    qCWarning(lcHttp).noquote() << (body ? Json::textForm(*body, maskedMembers(), mask()) : u"null"_s);
    if (body && body->is_string()) {
        result.error = u"Erro: "_s + Json::text(*body);
        return result;
    }
    // No body, or a JSON value that is neither an object nor a text.
    const bool absent = !body || body->is_null();
    result.error = statusMessage(code, absent ? std::nullopt : body);
    return result;
}

QString CurlInterceptor::render(const QUrl& url, const ApiHeaders& headers, const std::optional<QByteArray>& body)
{
    // Each header and the body go on their own line ending in a backslash, so the logged text
    // pastes into a shell as one command.
    const QString continuation = u" \\\n  "_s;
    QString text = u"curl --location '"_s + shellQuoted(url.toString(QUrl::FullyEncoded)) + u"'"_s;
    for (const auto& [name, value] : headers) {
        // Authorization is masked here whatever the caller's maskedHeaders say.
        const QString shown = name.compare(u"Authorization"_s, Qt::CaseInsensitive) == 0 ? Api::mask() : value;
        text += continuation + u"--header '"_s + shellQuoted(name + u": "_s + shown) + u"'"_s;
    }
    if (body) {
        QString shown;
        const std::optional<JsonValue> json = Json::parse(*body);
        // Only a JSON object or array is re-serialised with masked members; any other body is
        // shown as raw UTF-8 text.
        if (json && json->is_structured())
            shown = Json::compact(*json, maskedMembers(), Api::mask());
        else
            shown = QString::fromUtf8(*body);
        text += continuation + u"--data '"_s + shellQuoted(capped(shown)) + u"'"_s;
    }
    return text;
}

void CurlInterceptor::onRequest(const QUrl& url, const ApiHeaders& headers, const std::optional<QByteArray>& body)
{
    qCDebug(lcHttp).noquote() << u"🔹 CURL:\n"_s + render(url, headers, body) + u"\n"_s;
}
