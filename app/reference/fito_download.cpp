#include "reference/fito_download.h"

#include "common/api.h"
#include "common/logging.h"
#include "common/redirect_guard.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {
std::chrono::milliseconds g_stallTimeout{60000};
}

std::chrono::milliseconds FitoDownload::stallTimeout() { return g_stallTimeout; }

void FitoDownload::setStallTimeout(std::chrono::milliseconds timeout) { g_stallTimeout = timeout; }

FitoDownload::FitoDownload(QObject* parent) : QObject(parent), m_client(std::make_unique<QNetworkAccessManager>())
{
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, [this] {
        fail(u"nenhum byte recebido em %1 s"_s.arg(g_stallTimeout.count() / 1000.0));
    });
}

FitoDownload::~FitoDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
    cleanUp();
}

void FitoDownload::start(const QUrl& url, const QString& target)
{
    if (m_active)
        return;
    m_active = true;
    m_target = target;
    m_redirects = 0;
    m_origin = url;
    m_received = 0;
    m_total = -1;
    m_part.setFileName(target + u".part"_s);
    if (!m_part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Reported from the event loop, like every other outcome.
        const QString error = u"não foi possível gravar "_s + m_part.fileName() + u": "_s + m_part.errorString();
        QTimer::singleShot(0, this, [this, error] { fail(error); });
        return;
    }
    request(url);
}

void FitoDownload::request(const QUrl& url)
{
    if (!Api::transportAllowed(url)) {
        // Deferred: start() must return before finished() is emitted.
        const QString error = u"endereço recusado (só HTTPS, ou HTTP para esta máquina): "_s + url.toDisplayString();
        QTimer::singleShot(0, this, [this, error] { fail(error); });
        return;
    }
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    qCInfo(lcHttp).noquote() << u"curl -X GET '"_s + url.toDisplayString() + u"'"_s;
    m_accepting = false;
    m_reply = m_client->get(req);
    // The body goes to disk as it comes; never let a fast server fill memory.
    m_reply->setReadBufferSize(4 * 1024 * 1024);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        m_accepting = status >= 200 && status < 300;
        if (m_accepting) {
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            m_total = length.isValid() ? length.toLongLong() : -1;
            emit progress(m_received, m_total);
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &FitoDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FitoDownload::onFinished);
    m_stall.start(g_stallTimeout);
}

void FitoDownload::onReadyRead()
{
    m_stall.start(g_stallTimeout);
    if (!m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (!m_accepting)
        return; // the body of a redirect or an error is not the file
    if (m_part.write(chunk) != chunk.size()) {
        fail(u"erro ao gravar "_s + m_part.fileName() + u": "_s + m_part.errorString());
        return;
    }
    m_received += chunk.size();
    emit progress(m_received, m_total);
}

void FitoDownload::onFinished()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_stall.stop();
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0)
        onReadyRead();
    if (!m_reply)
        return; // failed while writing
    m_reply = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && !(status >= 300 && status < 400)) {
        fail(u"falha no download (HTTP %1): %2"_s.arg(status).arg(reply->errorString()));
        return;
    }
    if (status >= 300 && status < 400) {
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (location.isEmpty()) {
            fail(u"redirecionamento sem destino (HTTP %1)"_s.arg(status));
            return;
        }
        const QUrl next = reply->url().resolved(location);
        // The same rule as every web client: a redirect stays within the
        // first address's origin.
        if (!RedirectGuard::sameOrigin(m_origin, next)) {
            fail(u"redirecionamento para outra origem recusado: "_s + next.toDisplayString());
            return;
        }
        if (++m_redirects > kMaxRedirects) {
            fail(u"redirecionamentos demais"_s);
            return;
        }
        if (reply->url().scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0 &&
            next.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0) {
            fail(u"redirecionamento de HTTPS para "_s + next.toDisplayString() + u" recusado"_s);
            return;
        }
        request(next);
        return;
    }
    if (status < 200 || status >= 300) {
        fail(u"resposta HTTP %1"_s.arg(status));
        return;
    }
    // A body cut short: the connection closed before the announced length.
    const bool encoded = !reply->rawHeader("Content-Encoding").isEmpty() &&
                         reply->rawHeader("Content-Encoding").compare("identity", Qt::CaseInsensitive) != 0;
    if (m_total >= 0 && !encoded && m_received != m_total) {
        fail(u"corpo incompleto: %1 de %2 bytes"_s.arg(m_received).arg(m_total));
        return;
    }
    done();
}

void FitoDownload::done()
{
    m_part.close();
    QFile::remove(m_target);
    if (!QFile::rename(m_part.fileName(), m_target)) {
        fail(u"não foi possível renomear "_s + m_part.fileName());
        return;
    }
    m_active = false;
    emit finished({}, false);
}

void FitoDownload::cancel()
{
    if (m_active)
        fail(u"download cancelado"_s, true);
}

void FitoDownload::fail(const QString& error, bool cancelled)
{
    if (!m_active)
        return;
    m_active = false;
    m_stall.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    cleanUp();
    emit finished(error, cancelled);
}

void FitoDownload::cleanUp()
{
    if (m_part.isOpen())
        m_part.close();
    if (!m_part.fileName().isEmpty())
        QFile::remove(m_part.fileName());
}
