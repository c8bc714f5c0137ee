#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The redirect rule of every web client: a redirect is followed only within
// the origin (scheme, host and port) of the chain's first address and over a
// transport the client allows, so that neither a request's headers (the
// bearer token, a key) nor its body (a password) ever reach another server;
// and a chain ends after kMaxRedirects hops. HttpExchange applies it.
class RedirectGuard {
public:
    using TransportRule = std::function<bool(const QUrl&)>;

    // At most this many hops; a longer chain fails the request.
    static constexpr int kMaxRedirects = 5;

    static bool sameOrigin(const QUrl& a, const QUrl& b);

    // Why a redirect to `next`, in a chain begun at `origin`, is refused
    // (for the log); empty when it may be followed.
    static QString refusal(const QUrl& origin, const QUrl& next, const TransportRule& allowed);
};
