#pragma once

#include "common/http_exchange.h"
#include "common/redirect_guard.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

// Fetches one large file to disk as it arrives, never holding the body in
// memory, with the rules of every web client (HttpExchange): only a final 2xx
// answer counts; a redirect is followed at most kMaxRedirects times, only
// within the first address's origin; plain HTTP is taken only from this
// machine. A body past kMaxBytes (or announced so), a body shorter than its
// Content-Length, a dropped connection or a stall (less than kMinStallBytes
// in the stall period, limits().receive) fails; so does a transfer still running after
// kDeadline. The body goes to "<target>.part"; only a complete body is renamed
// to the target.
class FitoDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = RedirectGuard::kMaxRedirects;
    // The registry's file is some 263 MB; four times that is not it.
    static constexpr qint64 kMaxBytes = 1024LL * 1024 * 1024;
    // A download slower than this many bytes per stall period has stalled.
    static constexpr qint64 kMinStallBytes = 64 * 1024;
    static constexpr std::chrono::hours kDeadline{4};

    explicit FitoDownload(QObject* parent = nullptr);
    ~FitoDownload() override;

    void start(const QUrl& url, const QString& target);
    // Stops the transfer and removes the partial file; finished() reports it.
    void cancel();
    bool isRunning() const { return m_active; }

    // The limits of the transfers started from now on: the constants above,
    // the stall period as `receive` (tests shorten them).
    static HttpLimits limits();
    static void setLimits(const HttpLimits& limits);

signals:
    // Bytes of the body written so far, and its announced size (-1 when not announced).
    void progress(qint64 received, qint64 total);
    // Once per start(): an empty error when the target is complete; otherwise
    // why it failed (for the log), `cancelled` telling a cancel apart.
    void finished(const QString& error, bool cancelled);

private:
    void onFinished();
    void fail(const QString& error, bool cancelled = false);
    void done();
    void dropExchange();
    void cleanUp();

    std::unique_ptr<QNetworkAccessManager> m_client;
    HttpExchange* m_exchange = nullptr;
    QFile m_part;
    QString m_target;
    bool m_active = false;
};
