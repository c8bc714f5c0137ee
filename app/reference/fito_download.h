#pragma once

#include "common/redirect_guard.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one large file to disk as it arrives, never holding the body in
// memory. Only a final 2xx answer counts: a redirect is followed at most
// kMaxRedirects times, only within the first address's origin, and plain HTTP is taken
// only from this machine. A redirect left over, any other status, a body shorter
// than its Content-Length or a pause of stallTimeout() without a byte fails.
// The body goes to "<target>.part"; only a complete body is renamed to the target.
class FitoDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = RedirectGuard::kMaxRedirects;

    explicit FitoDownload(QObject* parent = nullptr);
    ~FitoDownload() override;

    void start(const QUrl& url, const QString& target);
    // Stops the transfer and removes the partial file; finished() reports it.
    void cancel();
    bool isRunning() const { return m_active; }

    // Time without a byte after which a transfer fails (tests shorten it).
    static std::chrono::milliseconds stallTimeout();
    static void setStallTimeout(std::chrono::milliseconds timeout);

signals:
    // Bytes of the body written so far, and its announced size (-1 when not announced).
    void progress(qint64 received, qint64 total);
    // Once per start(): an empty error when the target is complete; otherwise
    // why it failed (for the log), `cancelled` telling a cancel apart.
    void finished(const QString& error, bool cancelled);

private:
    void request(const QUrl& url);
    void onReadyRead();
    void onFinished();
    void fail(const QString& error, bool cancelled = false);
    void done();
    void cleanUp();

    std::unique_ptr<QNetworkAccessManager> m_client;
    QPointer<QNetworkReply> m_reply;
    QFile m_part;
    QString m_target;
    QTimer m_stall;
    int m_redirects = 0;
    QUrl m_origin; // the first address: redirects stay within its origin
    bool m_active = false;
    bool m_accepting = false; // the current answer's body is the file
    qint64 m_received = 0;
    qint64 m_total = -1;
};
