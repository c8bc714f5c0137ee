/*
 * Appends fixed paths to the base setting; each accessor caches its address in a static on its
 * first call, so a later change to the setting goes unseen.
 */
#include "common/endpoints.h"

#include "common/app_settings.h"

using namespace Qt::StringLiterals;

QString Endpoints::baseUrl()
{
    QString base = AppSettings::apiBaseUrl().trimmed();
    // Strips every trailing slash, so "…/api//" plus "/login" gives "…/api/login".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

const QString& Endpoints::login()
{
    static const QString address = baseUrl() + u"/login"_s;
    return address;
}

const QString& Endpoints::forgot()
{
    static const QString address = baseUrl() + u"/forgot"_s;
    return address;
}

const QString& Endpoints::registerUser()
{
    static const QString address = baseUrl() + u"/register"_s;
    return address;
}

const QString& Endpoints::versao()
{
    static const QString address = baseUrl() + u"/versao/consultar?aplicacao=GLEBORA"_s;
    return address;
}
