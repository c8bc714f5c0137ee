/*
 * Downloads one report into a file. baixar creates its own network manager for each call, runs one
 * GET through HttpExchange under the limits in force when the call starts, then checks the outcome
 * in order: finished, a 2xx status, a body starting with "%PDF-". Only then is the body written
 * through QSaveFile. The result is an empty text on success or a Portuguese reason for the log.
 * setLimits changes only calls that start afterwards.
 */
#include "reference/fito_relatorio_download.h"

#include "common/logging.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace FitoRelatorioDownload {

namespace {

HttpLimits& currentLimits()
{
    // A report is a few hundred KiB; the server builds it before sending.
    static HttpLimits limits = HttpLimits::of(std::chrono::seconds(30), std::chrono::minutes(3), kMaxBytes);
    return limits;
}

} // namespace

HttpLimits limits() { return currentLimits(); }

void setLimits(const HttpLimits& limits) { currentLimits() = limits; }

QCoro::Task<QString> baixar(QUrl url, QString path)
{
    QNetworkAccessManager client;
    const QNetworkRequest request(url);
    qCInfo(lcHttp).noquote() << u"curl -X GET '"_s + url.toDisplayString() + u"'"_s;
    HttpExchange exchange(&client);
    // Limits are read once, so a setLimits during the wait does not affect this request.
    const HttpLimits given = currentLimits();
    exchange.start(request, "GET", std::nullopt, given);
    const HttpExchange::Outcome outcome = co_await exchange.result();

    if (!outcome.completed())
        co_return u"falha no download: "_s + outcome.description;
    if (!outcome.ok())
        co_return u"resposta HTTP %1"_s.arg(outcome.status);
    if (!outcome.body.startsWith("%PDF-"))
        co_return u"a resposta não é um PDF (%1 bytes)"_s.arg(outcome.body.size());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        co_return u"não foi possível gravar "_s + path + u": "_s + file.errorString();
    // A short write and a failed commit are handled alike. The error text is taken before
    // cancelWriting, so the temporary file is dropped and the target stays untouched.
    if (file.write(outcome.body) != outcome.body.size() || !file.commit()) {
        const QString error = u"não foi possível gravar "_s + path + u": "_s + file.errorString();
        file.cancelWriting();
        co_return error;
    }
    qCDebug(lcHttp).noquote() << u"relatório salvo: %1 bytes"_s.arg(outcome.body.size());
    co_return QString();
}

} // namespace FitoRelatorioDownload
