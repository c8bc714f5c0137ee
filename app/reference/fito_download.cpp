/*
 * Downloads one file into "<target>.part" through an HttpExchange whose sink writes each chunk
 * straight to that file, and renames the part onto the target only after a complete 2xx answer.
 * Every outcome, a file that cannot be opened included, ends in fail() or done(), which emit
 * finished() once and clear m_active. dropExchange() and cleanUp() let cancelling, failing and
 * destruction release the exchange and the part file in the same way.
 */
#include "reference/fito_download.h"

#include "common/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A function-local static, so setLimits() changes what every later start() copies.
HttpLimits& currentLimits()
{
    // The file may take long; it must keep coming.
    static HttpLimits limits = HttpLimits::of(std::chrono::minutes(1), FitoDownload::kDeadline, FitoDownload::kMaxBytes,
                                              FitoDownload::kMinStallBytes);
    return limits;
}

} // namespace

HttpLimits FitoDownload::limits() { return currentLimits(); }

void FitoDownload::setLimits(const HttpLimits& limits) { currentLimits() = limits; }

FitoDownload::FitoDownload(QObject* parent) : QObject(parent), m_client(std::make_unique<QNetworkAccessManager>()) {}

FitoDownload::~FitoDownload()
{
    dropExchange();
    cleanUp();
}

void FitoDownload::start(const QUrl& url, const QString& target)
{
    // A second start while one runs is ignored, with no signal.
    if (m_active)
        return;
    m_active = true;
    m_target = target;
    m_part.setFileName(target + u".part"_s);
    if (!m_part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Reported from the event loop, like every other outcome.
        const QString error = u"não foi possível gravar "_s + m_part.fileName() + u": "_s + m_part.errorString();
        // Deferred so that finished() arrives after start() returns, never inside the caller's
        // call.
        QTimer::singleShot(0, this, [this, error] { fail(error); });
        return;
    }
    qCInfo(lcHttp).noquote() << u"curl -X GET '"_s + url.toDisplayString() + u"'"_s;

    const HttpLimits limits = currentLimits();
    m_exchange = new HttpExchange(m_client.get(), this);
    // A short write answers false; onFinished then reports the part file's own error for
    // Failure::sink.
    m_exchange->setSink([this](const QByteArray& chunk) { return m_part.write(chunk) == chunk.size(); });
    connect(m_exchange, &HttpExchange::progress, this, &FitoDownload::progress);
    connect(m_exchange, &HttpExchange::finished, this, &FitoDownload::onFinished);
    m_exchange->start(QNetworkRequest(url), "GET", std::nullopt, limits);
}

void FitoDownload::onFinished()
{
    if (!m_active || !m_exchange)
        return;
    // Copied before dropExchange(), which schedules the exchange's deletion.
    const HttpExchange::Outcome outcome = m_exchange->outcome();
    dropExchange();
    if (!outcome.completed()) {
        QString error = u"falha no download: "_s + outcome.description;
        if (outcome.failure == HttpExchange::Failure::sink)
            error = u"erro ao gravar "_s + m_part.fileName() + u": "_s + m_part.errorString();
        fail(error, outcome.failure == HttpExchange::Failure::cancelled);
        return;
    }
    if (!outcome.ok()) {
        fail(u"resposta HTTP %1"_s.arg(outcome.status));
        return;
    }
    done();
}

void FitoDownload::done()
{
    if (!m_part.flush()) {
        fail(u"erro ao gravar "_s + m_part.fileName() + u": "_s + m_part.errorString());
        return;
    }
    m_part.close();
    // QFile::rename does not overwrite an existing file, so the old target is removed first.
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

// m_active makes this run once per start; a later cancel or stray signal is ignored.
void FitoDownload::fail(const QString& error, bool cancelled)
{
    if (!m_active)
        return;
    m_active = false;
    dropExchange();
    cleanUp();
    emit finished(error, cancelled);
}

void FitoDownload::dropExchange()
{
    if (!m_exchange)
        return;
    HttpExchange* exchange = m_exchange;
    m_exchange = nullptr;
    // Disconnecting first keeps any finished signal that cancel() raises from reaching onFinished.
    exchange->disconnect(this);
    exchange->cancel();
    // Possibly inside one of its own signals: deleted once it has returned.
    exchange->deleteLater();
}

void FitoDownload::cleanUp()
{
    if (m_part.isOpen())
        m_part.close();
    if (!m_part.fileName().isEmpty())
        QFile::remove(m_part.fileName());
}
