#include "common/api.h"

#include "common/api_token.h"
#include "common/app_error.h"
#include "common/logging.h"
#include "common/redirect_guard.h"
#include "common/stack_trace.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

ApiTimeouts& currentTimeouts()
{
    static ApiTimeouts timeouts;
    return timeouts;
}

const QSet<QString>& maskedMembers()
{
    static const QSet<QString> names{u"senha"_s, u"token"_s};
    return names;
}

const QString kUnexpected = u"Ocorreu um erro inesperado. Tente novamente mais tarde."_s;

// Watches one reply and aborts it when a phase takes too long, when the whole
// request outlasts its deadline or when the reply grows past its cap,
// remembering which of them fired.
class RequestWatch : public QObject {
public:
    RequestWatch(QNetworkReply* reply, const ApiTimeouts& timeouts, qint64 bodySize)
        : m_reply(reply), m_timeouts(timeouts), m_hasBody(bodySize > 0)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &RequestWatch::expire);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { stop(ApiFailure::Kind::Deadline); });
        connect(reply, &QNetworkReply::encrypted, this, &RequestWatch::connected);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
            if (sent <= 0)
                return;
            connected();
            if (sent >= total)
                receiving();
            else if (m_phase == Phase::Sending)
                m_timer.start(m_timeouts.send);
        });
        // The headers are out; without a body that is the whole request.
        connect(reply, &QNetworkReply::requestSent, this, [this] {
            connected();
            if (!m_hasBody)
                receiving();
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, &RequestWatch::receiving);
        connect(reply, &QNetworkReply::readyRead, this, &RequestWatch::receiving);
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            // The announced length counts too: a huge body is refused before it comes.
            if (received > Api::kMaxReplyBytes || total > Api::kMaxReplyBytes)
                stop(ApiFailure::Kind::TooLarge);
            else if (received > 0)
                receiving();
        });
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
        m_timer.start(m_timeouts.connect);
        m_deadline.start(m_timeouts.total);
    }

    std::optional<ApiFailure::Kind> fired() const { return m_fired; }

private:
    enum class Phase { Connecting, Sending, Receiving };

    void connected()
    {
        if (m_phase != Phase::Connecting)
            return;
        m_phase = Phase::Sending;
        m_timer.start(m_timeouts.send);
    }

    // The request is out, or the reply has begun: from here on each piece of
    // the reply must come within the receive time-out of the one before.
    void receiving()
    {
        if (m_fired || (m_reply && m_reply->isFinished()))
            return;
        m_phase = Phase::Receiving;
        m_timer.start(m_timeouts.receive);
    }

    void expire()
    {
        switch (m_phase) {
        case Phase::Connecting:
            stop(ApiFailure::Kind::ConnectTimeout);
            break;
        case Phase::Sending:
            stop(ApiFailure::Kind::SendTimeout);
            break;
        case Phase::Receiving:
            stop(ApiFailure::Kind::ReceiveTimeout);
            break;
        }
    }

    // The first reason to stop is the one reported.
    void stop(ApiFailure::Kind why)
    {
        if (m_fired)
            return;
        m_fired = why;
        m_timer.stop();
        m_deadline.stop();
        if (m_reply)
            m_reply->abort();
    }

    QPointer<QNetworkReply> m_reply;
    ApiTimeouts m_timeouts;
    bool m_hasBody;
    QTimer m_timer;
    QTimer m_deadline;
    Phase m_phase = Phase::Connecting;
    std::optional<ApiFailure::Kind> m_fired;
};

bool isJsonContentType(const QString& contentType)
{
    const QString mime = contentType.section(u';', 0, 0).trimmed().toLower();
    return mime == u"application/json"_s || mime == u"text/json"_s || mime.endsWith(u"+json"_s);
}

// The decoded body: JSON for a JSON content type (its text when it does not
// parse), the text otherwise; absent when the reply has no body.
std::optional<JsonValue> decodeBody(const QByteArray& raw, const QString& contentType)
{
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

// A log entry shows at most this much of a body.
QString capped(const QString& text)
{
    constexpr qsizetype kMaxLogged = 8192;
    if (text.size() <= kMaxLogged)
        return text;
    return text.left(kMaxLogged) + u"… (%1 caracteres)"_s.arg(text.size());
}

QString shellQuoted(const QString& text)
{
    QString out = text;
    out.replace(u"'"_s, u"'\\''"_s);
    return out;
}

} // namespace

Api::Api() : m_client(std::make_unique<QNetworkAccessManager>())
{
    // Each request follows a redirect only when its RedirectGuard allows it.
    m_client->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

Api::~Api()
{
    if (m_reply)
        m_reply->abort();
}

ApiTimeouts Api::timeouts() { return currentTimeouts(); }

void Api::setTimeouts(ApiTimeouts timeouts) { currentTimeouts() = timeouts; }

QString Api::mask() { return u"********"_s; }

void Api::cancel()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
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
        if (options)
            headers = options->headers;
        else
            headers = co_await getHeaders();
        const QUrl url(address);
        const ApiTimeouts timeouts = options && options->timeouts ? *options->timeouts : currentTimeouts();

        std::optional<QByteArray> data;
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
        // HTTP/1.1 only: its "request sent" marks where the receive time-out begins.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        RedirectGuard::prepare(request);
        if (url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0) {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
            request.setSslConfiguration(ssl);
        }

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

        QNetworkReply* reply = isPost ? m_client->post(request, data.value_or(QByteArray()))
                                      : m_client->get(request);
        m_reply = reply;
        auto watch = std::make_unique<RequestWatch>(reply, timeouts, isPost ? data.value_or(QByteArray()).size() : 0);
        auto redirects = std::make_unique<RedirectGuard>(reply, &Api::transportAllowed);
        // Peer verification failures are never ignored: the reply fails with them.
        if (!reply->isFinished())
            co_await qCoro(reply, &QNetworkReply::finished);
        const std::optional<ApiFailure::Kind> fired = watch->fired();
        const QString redirectRefusal = redirects->refusal();
        watch.reset();
        redirects.reset();
        m_reply = nullptr;
        reply->deleteLater();

        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
        const QByteArray raw = reply->isOpen() ? reply->readAll() : QByteArray();
        const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        const QNetworkReply::NetworkError networkError = reply->error();

        if (!fired && redirectRefusal.isEmpty() && networkError == QNetworkReply::NoError && status >= 200 &&
            status <= 299) {
            const std::optional<JsonValue> decoded = decodeBody(raw, contentType);
            if (isPost) {
                qCDebug(lcHttp).noquote() << u"Status Code: "_s + (statusAttribute.isValid() ? QString::number(status) : QString());
                qCDebug(lcHttp).noquote() << u"response: \n"_s +
                                                 capped(decoded ? Json::indented(*decoded, maskedMembers(), mask()) : u"null"_s);
            }
            ApiResult result;
            result.data = decoded ? Json::toVariant(*decoded) : QVariant();
            co_return result;
        }

        if (fired) {
            failure.kind = *fired;
        } else if (!redirectRefusal.isEmpty()) {
            failure.kind = ApiFailure::Kind::RedirectRefused;
        } else if (networkError == QNetworkReply::OperationCanceledError) {
            failure.kind = ApiFailure::Kind::Cancelled;
        } else if (statusAttribute.isValid() && (status < 200 || status > 299)) {
            failure.kind = ApiFailure::Kind::BadResponse;
            failure.statusCode = status;
            failure.body = decodeBody(raw, contentType);
            if (failure.body && failure.body->is_string() && failure.body->get_ref<const std::string&>().empty())
                failure.body.reset();
        } else {
            failure.kind = ApiFailure::Kind::Other;
        }
        failure.description = reply->errorString();
        if (fired)
            failure.description = (*fired == ApiFailure::Kind::ConnectTimeout   ? u"connect time-out: "_s
                                   : *fired == ApiFailure::Kind::SendTimeout    ? u"send time-out: "_s
                                   : *fired == ApiFailure::Kind::ReceiveTimeout ? u"receive time-out: "_s
                                   : *fired == ApiFailure::Kind::Deadline       ? u"overall time-out: "_s
                                                                                : u"reply too large: "_s) +
                                  failure.description;
        else if (!redirectRefusal.isEmpty())
            failure.description = redirectRefusal;
        qCWarning(lcHttp).noquote() << failureLogLine(verb, failure.description,
                                                      failure.kind != ApiFailure::Kind::BadResponse);
        co_return handleRequestError(failure);
    } catch (...) {
        m_reply = nullptr;
        const std::exception_ptr error = std::current_exception();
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
    case ApiFailure::Kind::BadResponse:
        break;
    }

    const int code = failure.statusCode;
    const std::optional<JsonValue>& body = failure.body;
    if (body && body->is_object()) {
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
    const QString continuation = u" \\\n  "_s;
    QString text = u"curl --location '"_s + shellQuoted(url.toString(QUrl::FullyEncoded)) + u"'"_s;
    for (const auto& [name, value] : headers) {
        const QString shown = name.compare(u"Authorization"_s, Qt::CaseInsensitive) == 0 ? Api::mask() : value;
        text += continuation + u"--header '"_s + shellQuoted(name + u": "_s + shown) + u"'"_s;
    }
    if (body) {
        QString shown;
        const std::optional<JsonValue> json = Json::parse(*body);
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
