#include "common/http_exchange.h"

#include "common/api.h"
#include "common/redirect_guard.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Qt reports an answer with an error status as a reply error too; those are
// answers, not transport failures.
bool isStatusError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499) ||
           error == QNetworkReply::ProtocolInvalidOperationError;
}

// Qt reads a plain HTTP connection without a socket buffer when no proxy is
// involved, and then takes a chunk announced as huge for as long as the
// server keeps bytes coming, past any read buffer and out of the exchange's
// sight. Sent "through the application's proxy" (a direct connection unless
// one is configured, as before) the connection is read through a buffered
// socket, a little at a time, whatever the framing. Every other request gets
// the proxies it would have had without this factory.
class BoundedPlainHttp : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        if (query.url().scheme().compare(u"http"_s, Qt::CaseInsensitive) == 0)
            return {QNetworkProxy(QNetworkProxy::DefaultProxy)};
        return QNetworkProxyFactory::proxyForQuery(query);
    }
};

} // namespace

HttpExchange::HttpExchange(QNetworkAccessManager* client, QObject* parent) : QObject(parent), m_client(client)
{
    if (!dynamic_cast<BoundedPlainHttp*>(m_client->proxyFactory()))
        m_client->setProxyFactory(new BoundedPlainHttp);
    m_phaseTimer.setSingleShot(true);
    connect(&m_phaseTimer, &QTimer::timeout, this, &HttpExchange::expire);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(Failure::deadline); });
}

HttpExchange::~HttpExchange() { dropReply(); }

QString HttpExchange::describe(Failure failure)
{
    switch (failure) {
    case Failure::none:
        return {};
    case Failure::connectTimeout:
        return u"connect time-out"_s;
    case Failure::sendTimeout:
        return u"send time-out"_s;
    case Failure::noProgress:
        return u"receive time-out (sem progresso)"_s;
    case Failure::deadline:
        return u"overall time-out"_s;
    case Failure::cancelled:
        return u"requisição cancelada"_s;
    case Failure::tooLarge:
        return u"reply too large"_s;
    case Failure::redirectRefused:
        return u"redirecionamento recusado"_s;
    case Failure::tooManyRedirects:
        return u"redirecionamentos demais (mais de %1)"_s.arg(RedirectGuard::kMaxRedirects);
    case Failure::truncated:
        return u"corpo incompleto"_s;
    case Failure::sink:
        return u"o corpo não pôde ser gravado"_s;
    case Failure::network:
        return u"erro de conexão"_s;
    }
    return {};
}

void HttpExchange::start(const QNetworkRequest& request, const QByteArray& verb, const std::optional<QByteArray>& body,
                         const HttpLimits& limits)
{
    if (m_started)
        return;
    m_started = true;
    m_request = request;
    m_verb = verb;
    m_body = body;
    m_limits = limits;
    m_origin = request.url();
    if (m_limits.total.count() > 0)
        m_deadline.start(m_limits.total);
    send(m_origin);
}

void HttpExchange::cancel() { finish(Failure::cancelled); }

QCoro::Task<HttpExchange::Outcome> HttpExchange::result()
{
    if (!m_finished)
        co_await qCoro(this, &HttpExchange::finished);
    co_return m_outcome;
}

void HttpExchange::send(const QUrl& url)
{
    if (!url.isValid() || !Api::transportAllowed(url)) {
        finish(Failure::network, u"endereço recusado (só HTTPS, ou HTTP para esta máquina): "_s + url.toDisplayString());
        return;
    }
    QNetworkRequest request = m_request;
    request.setUrl(url);
    // Redirects are ours to check and count (redirect()).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // HTTP/1.1 only: its "request sent" marks where the receive time-out begins.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0) {
        QSslConfiguration ssl = request.sslConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(ssl);
    }

    m_final = false;
    m_wanted = false;
    m_phase = Phase::connecting;
    m_windowBytes = 0;
    QNetworkReply* reply = nullptr;
    if (m_verb == "GET")
        reply = m_client->get(request);
    else if (m_verb == "POST")
        reply = m_client->post(request, m_body.value_or(QByteArray()));
    else
        reply = m_client->sendCustomRequest(request, m_verb, m_body.value_or(QByteArray()));
    m_reply = reply;
    // Without a bound Qt reads a fast server's reply into memory as quickly as
    // it comes, whatever the caps below say.
    reply->setReadBufferSize(kReadBufferBytes);
    // A request with a body is started later, from the event loop, and the
    // bound given before that never reaches the transfer: give it again then.
    QTimer::singleShot(0, reply, [reply] { reply->setReadBufferSize(kReadBufferBytes); });
    const bool hasBody = m_body && !m_body->isEmpty();
    connect(reply, &QNetworkReply::encrypted, this, &HttpExchange::connected);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (sent <= 0)
            return;
        connected();
        if (sent >= total)
            receiving();
        else if (m_phase == Phase::sending)
            m_phaseTimer.start(m_limits.send);
    });
    // The headers are out; without a body that is the whole request.
    connect(reply, &QNetworkReply::requestSent, this, [this, hasBody] {
        connected();
        if (!hasBody)
            receiving();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);
    m_phaseTimer.start(m_limits.connect);
}

void HttpExchange::connected()
{
    if (m_phase != Phase::connecting)
        return;
    m_phase = Phase::sending;
    m_phaseTimer.start(m_limits.send);
}

// The request is out, or the reply has begun: from here on every period of
// the receive time-out must bring its share of the reply.
void HttpExchange::receiving()
{
    if (m_phase == Phase::receiving || m_finished)
        return;
    m_phase = Phase::receiving;
    m_windowBytes = 0;
    m_phaseTimer.start(m_limits.receive);
}

void HttpExchange::advanced(qint64 bytes)
{
    receiving();
    m_windowBytes += bytes;
    if (m_windowBytes >= std::max<qint64>(1, m_limits.minProgressBytes)) {
        m_windowBytes = 0;
        m_phaseTimer.start(m_limits.receive);
    }
}

void HttpExchange::expire()
{
    switch (m_phase) {
    case Phase::connecting:
        finish(Failure::connectTimeout);
        break;
    case Phase::sending:
        finish(Failure::sendTimeout);
        break;
    case Phase::receiving:
        finish(Failure::noProgress);
        break;
    }
}

void HttpExchange::onMetaData()
{
    if (!m_reply || m_finished || m_final)
        return;
    QNetworkReply* reply = m_reply;
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid())
        return; // not the answer's headers yet
    const int status = statusAttribute.toInt();
    // The answer has begun: that is progress.
    receiving();
    m_windowBytes = 0;
    m_phaseTimer.start(m_limits.receive);

    const QByteArray location = reply->rawHeader("Location");
    if (isRedirectStatus(status) && !location.isEmpty()) {
        redirect(reply->url().resolved(QUrl::fromEncoded(location.trimmed())), status);
        return;
    }
    m_final = true;
    m_outcome.status = status;
    m_outcome.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    m_outcome.announced = length.isValid() ? length.toLongLong() : -1;
    if (m_outcome.announced > m_limits.maxBodyBytes) {
        finish(Failure::tooLarge,
               u"reply too large: %1 bytes anunciados, máximo %2"_s.arg(m_outcome.announced).arg(m_limits.maxBodyBytes));
        return;
    }
    const bool success = status >= 200 && status <= 299;
    m_wanted = success || !m_sink;
    if (!m_wanted)
        finish(Failure::none); // only a 2xx body is the file: the rest is not read
    else if (success)
        emit progress(0, m_outcome.announced);
}

void HttpExchange::onReadyRead()
{
    if (!m_reply || m_finished)
        return;
    QNetworkReply* reply = m_reply;
    if (!m_final)
        onMetaData();
    if (m_finished || m_reply != reply)
        return; // ended, or a redirect went on
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty() || !m_final)
        return;
    advanced(chunk.size());
    take(chunk);
}

bool HttpExchange::take(const QByteArray& chunk)
{
    m_outcome.received += chunk.size();
    if (m_outcome.received > m_limits.maxBodyBytes) {
        finish(Failure::tooLarge, u"reply too large: mais de %1 bytes"_s.arg(m_limits.maxBodyBytes));
        return false;
    }
    const bool success = m_outcome.status >= 200 && m_outcome.status <= 299;
    if (m_sink && success) {
        if (!m_sink(chunk)) {
            finish(Failure::sink);
            return false;
        }
    } else {
        m_outcome.body += chunk;
    }
    emit progress(m_outcome.received, m_outcome.announced);
    return !m_finished;
}

void HttpExchange::onFinished()
{
    if (!m_reply || m_finished)
        return;
    QNetworkReply* reply = m_reply;
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !isStatusError(error)) {
        finish(error == QNetworkReply::OperationCanceledError ? Failure::cancelled : Failure::network,
               reply->errorString());
        return;
    }
    if (!m_final)
        onMetaData();
    if (m_finished || m_reply != reply)
        return; // ended, or a redirect went on
    if (!m_final) {
        finish(Failure::network, u"resposta sem status"_s);
        return;
    }
    const QByteArray rest = reply->readAll();
    if (!rest.isEmpty() && !take(rest))
        return;
    // A body cut short: the connection closed before the announced length.
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed();
    const bool encoded = !encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0;
    if (m_outcome.announced >= 0 && !encoded && m_outcome.received < m_outcome.announced) {
        finish(Failure::truncated,
               u"corpo incompleto: %1 de %2 bytes"_s.arg(m_outcome.received).arg(m_outcome.announced));
        return;
    }
    finish(Failure::none);
}

void HttpExchange::redirect(const QUrl& next, int status)
{
    const QString refusal = RedirectGuard::refusal(m_origin, next, &Api::transportAllowed);
    if (!refusal.isEmpty()) {
        finish(Failure::redirectRefused, refusal);
        return;
    }
    if (++m_outcome.redirects > RedirectGuard::kMaxRedirects) {
        finish(Failure::tooManyRedirects);
        return;
    }
    // As browsers do: a 303, or a 301/302 after a POST, goes on as a GET
    // without the body; a 307/308 repeats the request as it was.
    if (status == 303 || ((status == 301 || status == 302) && m_verb == "POST")) {
        m_verb = "GET";
        m_body.reset();
    }
    dropReply();
    send(next);
}

void HttpExchange::finish(Failure failure, const QString& description)
{
    if (m_finished)
        return;
    m_finished = true;
    m_outcome.failure = failure;
    m_outcome.description = description.isEmpty() ? describe(failure) : description;
    m_phaseTimer.stop();
    m_deadline.stop();
    dropReply();
    // Never from inside a caller's call (start, cancel, a sink).
    QMetaObject::invokeMethod(this, &HttpExchange::finished, Qt::QueuedConnection);
}

void HttpExchange::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    if (!reply->isFinished())
        reply->abort();
    reply->deleteLater();
}
