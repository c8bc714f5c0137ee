/*
 * Decides whether a redirect may be followed: the transport rule is checked first, then an exact
 * origin match.
 */
#include "common/redirect_guard.h"

using namespace Qt::StringLiterals;

namespace {

int effectivePort(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == u"https"_s ? 443 : scheme == u"http"_s ? 80 : -1);
}

} // namespace

bool RedirectGuard::sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

QString RedirectGuard::refusal(const QUrl& origin, const QUrl& next, const TransportRule& allowed)
{
    if (!allowed(next))
        return u"redirecionamento recusado (só HTTPS, ou HTTP para esta máquina): "_s + next.toDisplayString();
    if (!sameOrigin(origin, next))
        return u"redirecionamento para outra origem recusado: "_s + next.toDisplayString();
    return {};
}
