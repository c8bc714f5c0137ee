#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkReply;
class QNetworkRequest;

// Follows a redirect only within the request's own origin (scheme, host and
// port) and over a transport the client allows, so that neither its headers
// (the bearer token) nor its body (a password) ever reach another server. Any
// other redirect aborts the reply, and the guard says why. Every client of a
// web service watches its replies with one.
class RedirectGuard : public QObject {
public:
    using TransportRule = std::function<bool(const QUrl&)>;

    // At most this many hops; a longer chain fails the request.
    static constexpr int kMaxRedirects = 5;

    // Asks the request to wait for the guard's word before following a redirect.
    static void prepare(QNetworkRequest& request);
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    RedirectGuard(QNetworkReply* reply, TransportRule allowed);

    // Why the reply was aborted, or empty when no redirect was refused.
    const QString& refusal() const { return m_refusal; }
    bool refused() const { return !m_refusal.isEmpty(); }

private:
    void onRedirected(const QUrl& target);

    QPointer<QNetworkReply> m_reply;
    QUrl m_origin;
    TransportRule m_allowed;
    QString m_refusal;
};
