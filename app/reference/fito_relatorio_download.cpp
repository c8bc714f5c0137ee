#include "reference/fito_relatorio_download.h"

#include "common/api.h"
#include "common/logging.h"
#include "common/redirect_guard.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <qcoro/qcorosignal.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace FitoRelatorioDownload {

namespace {

// A server that stops sending for this long fails the request.
constexpr int kTransferTimeoutMs = 60000;

} // namespace

QCoro::Task<QString> baixar(QUrl url, QString path)
{
    if (!Api::transportAllowed(url))
        co_return u"endereço recusado (só HTTPS, ou HTTP para esta máquina): "_s + url.toDisplayString();

    auto client = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    RedirectGuard::prepare(request);
    request.setTransferTimeout(kTransferTimeoutMs);
    qCInfo(lcHttp).noquote() << u"curl -X GET '"_s + url.toDisplayString() + u"'"_s;

    QNetworkReply* reply = client->get(request);
    auto guard = std::make_unique<RedirectGuard>(reply, &Api::transportAllowed);
    QByteArray body;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &body, &tooLarge] {
        if (tooLarge)
            return;
        body += reply->readAll();
        if (body.size() > kMaxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    if (!reply->isFinished())
        co_await qCoro(reply, &QNetworkReply::finished);
    reply->disconnect();
    if (!tooLarge && reply->isOpen())
        body += reply->readAll();
    const QString refusal = guard->refusal();
    guard.reset();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString networkText = reply->errorString();
    reply->deleteLater();

    if (tooLarge)
        co_return u"relatório maior que %1 bytes"_s.arg(kMaxBytes);
    if (!refusal.isEmpty())
        co_return refusal;
    if (status < 200 || status > 299)
        co_return u"resposta HTTP %1: %2"_s.arg(status).arg(networkText);
    if (networkError != QNetworkReply::NoError)
        co_return u"falha no download: "_s + networkText;
    if (!body.startsWith("%PDF-"))
        co_return u"a resposta não é um PDF (%1 bytes)"_s.arg(body.size());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        co_return u"não foi possível gravar "_s + path + u": "_s + file.errorString();
    if (file.write(body) != body.size() || !file.commit()) {
        const QString error = u"não foi possível gravar "_s + path + u": "_s + file.errorString();
        file.cancelWriting();
        co_return error;
    }
    qCDebug(lcHttp).noquote() << u"relatório salvo: %1 bytes"_s.arg(body.size());
    co_return QString();
}

} // namespace FitoRelatorioDownload
