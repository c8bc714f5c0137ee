#pragma once

#include "common/json_text.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class HttpExchange;
class QNetworkAccessManager;

// Request headers in the order they are sent.
using ApiHeaders = QList<std::pair<QString, QString>>;

// What a request answers: exactly one of the two is meaningful. On success
// `error` is absent and `data` holds the decoded reply body (maps, lists,
// texts, numbers, booleans; a null QVariant when the reply had no body). On
// failure `data` is null and `error` holds the message for the user.
struct ApiResult {
    QVariant data;
    std::optional<QString> error;

    bool ok() const { return !error.has_value(); }
};

// The three time-outs of a request, told apart by the phase in which they fire.
struct ApiTimeouts {
    std::chrono::milliseconds connect{15000}; // until the connection (and its TLS handshake) is up
    std::chrono::milliseconds send{15000};    // between two pieces of the request going out
    std::chrono::milliseconds receive{15000}; // from the request sent, between two pieces of the reply
    // The whole request, however steadily its pieces trickle in.
    std::chrono::milliseconds total{60000};
};

// Why a request failed, as the client saw it.
struct ApiFailure {
    enum class Kind {
        ConnectTimeout,
        SendTimeout,
        ReceiveTimeout,
        Deadline, // the overall time-out
        Cancelled,
        BadResponse,
        TooLarge,        // a reply body past Api::kMaxReplyBytes
        RedirectRefused, // to another origin, or off this machine in plain HTTP
        TooManyRedirects, // a chain longer than RedirectGuard::kMaxRedirects
        Other
    };

    Kind kind = Kind::Other;
    // BadResponse: the reply's status (0 when it had none) and its decoded
    // body (absent when it had none).
    int statusCode = 0;
    std::optional<JsonValue> body;
    // For the log.
    QString description;
};

// A request to another web service than the maker's: its own headers in
// place of the session's, its own time-outs, header values the log masks
// (a key) and what the log shows in place of the body (a file's bytes).
struct ApiRequestOptions {
    ApiHeaders headers;
    std::optional<ApiTimeouts> timeouts;
    QStringList maskedHeaders;
    std::optional<QString> loggedBody;
};

// The client of the maker's web service. Create one per request: each has its
// own connection. JSON bodies, the session's bearer token, fixed time-outs and
// an overall deadline, a cap on the reply's size, redirects only within the
// request's own origin, the server's certificate and host name always verified
// (a failed verification fails the request; nothing ever ignores it): the
// rules of HttpExchange, which every web client shares. A replayable log line
// of every request with its secrets masked. Nothing here throws.
class Api {
public:
    // The largest reply body taken; a larger one fails the request.
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;

    Api();
    ~Api();
    Api(const Api&) = delete;
    Api& operator=(const Api&) = delete;

    // "Content-Type: application/json" and "Authorization: Bearer <token>"
    // (the token of the stored session, or nothing after "Bearer ").
    QCoro::Task<ApiHeaders> getHeaders();

    // `body`: a map (sent as its JSON text), or any other value (its text).
    QCoro::Task<ApiResult> post(QString address, QVariant body = {});
    QCoro::Task<ApiResult> get(QString address);
    // A POST of `body` as it is, with the request's own options; the same
    // transport rules, redirect rules, reply cap and messages as the others.
    QCoro::Task<ApiResult> postWith(QString address, QByteArray body, ApiRequestOptions options);

    // Cancels the request in flight; it then answers "Requisição cancelada.".
    void cancel();

    // The message for the user of a failed request.
    static ApiResult handleRequestError(const ApiFailure& failure);

    // Time-outs of the requests started from now on (tests shorten them).
    static ApiTimeouts timeouts();
    static void setTimeouts(ApiTimeouts timeouts);

    // What the log shows in place of a secret.
    static QString mask();

    // HTTPS anywhere; plain HTTP only to this machine (the local stand-in of
    // the service), so a password never crosses a network in the clear.
    static bool transportAllowed(const QUrl& url);

private:
    QCoro::Task<ApiResult> send(QByteArray verb, QString address, std::optional<QVariant> body,
                                std::optional<ApiRequestOptions> options = std::nullopt);

    std::unique_ptr<QNetworkAccessManager> m_client;
    QPointer<HttpExchange> m_exchange;
    bool m_cancelled = false;
};

// Writes each request to the "app.http" log as a curl command line that can be
// replayed, with the "Authorization" value and members named "senha" or
// "token" masked.
class CurlInterceptor {
public:
    static QString render(const QUrl& url, const ApiHeaders& headers, const std::optional<QByteArray>& body);
    static void onRequest(const QUrl& url, const ApiHeaders& headers, const std::optional<QByteArray>& body);
};
