#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// How long an exchange with a web server may take and how much it may bring.
struct HttpLimits {
    // Until the connection (and its TLS handshake) is up.
    std::chrono::milliseconds connect{15000};
    // Between two pieces of the request going out.
    std::chrono::milliseconds send{15000};
    // No progress: from the request sent, every period this long must bring
    // at least `minProgressBytes` of the reply. One byte suits a short reply;
    // a long download asks for a rate, so a drip counts as a stall.
    std::chrono::milliseconds receive{15000};
    qint64 minProgressBytes = 1;
    // The whole exchange, redirects included, however steadily it trickles.
    std::chrono::milliseconds total{60000};
    // The largest body taken. A longer one, or a longer announced length,
    // ends the exchange as soon as it shows.
    qint64 maxBodyBytes = 4 * 1024 * 1024;

    // The usual connect and send time-outs with a client's own rest.
    static HttpLimits of(std::chrono::milliseconds receive, std::chrono::milliseconds total, qint64 maxBodyBytes,
                         qint64 minProgressBytes = 1)
    {
        HttpLimits limits;
        limits.receive = receive;
        limits.total = total;
        limits.maxBodyBytes = maxBodyBytes;
        limits.minProgressBytes = minProgressBytes;
        return limits;
    }
};

// One request to a web server, with the rules every client of the
// application follows:
// - HTTPS with the certificate and host name verified, plain HTTP only to
//   this machine (Api::transportAllowed);
// - redirects followed by hand, at most RedirectGuard::kMaxRedirects, only
//   within the first address's origin, each request sent once;
// - the limits above, watched as the bytes arrive: Qt holds at most a small
//   read buffer of the reply, so memory stays near the body's cap whatever
//   the server sends and however it frames it (for plain HTTP this takes a
//   proxy factory on the client, set by the first exchange);
// - a body shorter than its announced length is a failure.
// The body of a final 2xx answer goes to the sink when one is set (a file),
// else into outcome().body; the body of any other answer is not wanted when
// a sink is set (the exchange ends at its headers) and is kept otherwise
// (an error message). Nothing here throws.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    enum class Failure {
        none,
        connectTimeout,
        sendTimeout,
        noProgress,
        deadline,
        cancelled,
        tooLarge,
        redirectRefused,  // to another origin, or over a transport not allowed
        tooManyRedirects, // a chain longer than the limit
        truncated,        // the connection ended before the announced length
        sink,             // the sink did not take the bytes (a full disk)
        network,          // refused, reset, certificate, or any other transport failure
    };

    struct Outcome {
        Failure failure = Failure::none;
        // The final answer's status (0 when none came) and content type.
        int status = 0;
        QString contentType;
        // The final answer's body, unless the sink took it.
        QByteArray body;
        // Body bytes taken, and the length the server announced (-1: none).
        qint64 received = 0;
        qint64 announced = -1;
        int redirects = 0;
        // What went wrong, for the log.
        QString description;

        bool completed() const { return failure == Failure::none; }
        bool ok() const { return completed() && status >= 200 && status <= 299; }
    };

    // Takes a piece of a 2xx body; false stops the exchange (Failure::sink).
    using Sink = std::function<bool(const QByteArray&)>;

    // Qt keeps at most this much of a reply before the exchange reads it.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

    explicit HttpExchange(QNetworkAccessManager* client, QObject* parent = nullptr);
    ~HttpExchange() override;

    void setSink(Sink sink) { m_sink = std::move(sink); }

    // Sends `verb` (GET, POST...) with `body` to the request's address. The
    // request's own headers and attributes (cache, user agent) are kept on
    // every hop. finished() follows once, never from inside start().
    void start(const QNetworkRequest& request, const QByteArray& verb, const std::optional<QByteArray>& body,
               const HttpLimits& limits);
    // Ends the exchange as cancelled.
    void cancel();

    bool isFinished() const { return m_finished; }
    const Outcome& outcome() const { return m_outcome; }

    // Waits for the end and answers the outcome.
    QCoro::Task<Outcome> result();

    static QString describe(Failure failure);

signals:
    // Body bytes taken so far, and the announced length (-1: none).
    void progress(qint64 received, qint64 announced);
    void finished();

private:
    enum class Phase { connecting, sending, receiving };

    void send(const QUrl& url);
    void connected();
    void receiving();
    void advanced(qint64 bytes);
    void expire();
    void onMetaData();
    void onReadyRead();
    void onFinished();
    bool take(const QByteArray& chunk);
    void redirect(const QUrl& next, int status);
    void finish(Failure failure, const QString& description = {});
    void dropReply();

    QNetworkAccessManager* m_client;
    QNetworkRequest m_request;
    QByteArray m_verb;
    std::optional<QByteArray> m_body;
    HttpLimits m_limits;
    Sink m_sink;
    QUrl m_origin;
    QPointer<QNetworkReply> m_reply;
    QTimer m_phaseTimer;
    QTimer m_deadline;
    Phase m_phase = Phase::connecting;
    qint64 m_windowBytes = 0;
    bool m_final = false;     // the current answer is not a redirect
    bool m_wanted = false;    // and its body is taken
    bool m_started = false;
    bool m_finished = false;
    Outcome m_outcome;
};
