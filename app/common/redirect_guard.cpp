#include "common/redirect_guard.h"

#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {

int effectivePort(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == u"https"_s ? 443 : scheme == u"http"_s ? 80 : -1);
}

} // namespace

void RedirectGuard::prepare(QNetworkRequest& request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
}

bool RedirectGuard::sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

RedirectGuard::RedirectGuard(QNetworkReply* reply, TransportRule allowed)
    : m_reply(reply), m_origin(reply->url()), m_allowed(std::move(allowed))
{
    connect(reply, &QNetworkReply::redirected, this, &RedirectGuard::onRedirected);
}

void RedirectGuard::onRedirected(const QUrl& target)
{
    if (!m_reply)
        return;
    const QUrl next = m_reply->url().resolved(target);
    if (!m_allowed(next))
        m_refusal = u"redirecionamento recusado (só HTTPS, ou HTTP para esta máquina): "_s + next.toDisplayString();
    else if (!sameOrigin(m_origin, next))
        m_refusal = u"redirecionamento para outra origem recusado: "_s + next.toDisplayString();
    if (m_refusal.isEmpty())
        emit m_reply->redirectAllowed();
    else
        m_reply->abort();
}
