#include "support/account_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

StandInService& sharedStandIn()
{
    // Built by the first caller only and never deleted, so it outlives every test; if it cannot
    // listen, the whole process ends.
    static StandInService* service = [] {
        StandInService::Options options;
        options.pbkdf2Iterations = 1000;
        auto* s = new StandInService(options);
        if (!s->listen())
            qFatal("the stand-in of the maker's service cannot listen on 127.0.0.1");
        // Set inside the one-time initializer, so the address is in place before any test gets the
        // service.
        qputenv("GLEBORA_API_BASE_URL", s->baseUrl().toUtf8());
        return s;
    }();
    return *service;
}

QVariantMap AccountTest::storedSession() const
{
    const QString text = platform.preferences.value(QStringLiteral("SESSAO_USUARIO"));
    // A missing or unparsable preference gives an empty map, because fromJson then returns a null
    // document whose object is empty.
    return QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
}
