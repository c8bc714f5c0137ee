/*
 * Reads each setting from its GLEBORA_-prefixed environment variable, falling back to a built-in
 * default when the variable is unset or empty.
 */
#include "common/app_settings.h"

#include <QtGlobal>

QString AppSettings::value(const char* name, const QString& fallback)
{
    // The prefix is joined to the bare name, so value("PIX_KEY") reads GLEBORA_PIX_KEY.
    const QString v = qEnvironmentVariable((QByteArrayLiteral("GLEBORA_") + name).constData());
    // An empty variable counts as unset here, so it cannot clear a setting that has a default.
    return v.isEmpty() ? fallback : v;
}

QString AppSettings::apiBaseUrl() { return value("API_BASE_URL"); }

QString AppSettings::supportPhone() { return value("SUPPORT_PHONE", QStringLiteral("+5565999999999")); }

QString AppSettings::downloadsUrl() { return value("DOWNLOADS_URL", QStringLiteral("https://glebora.app/downloads")); }

QString AppSettings::pixKey() { return value("PIX_KEY", QStringLiteral("pix@glebora.app")); }

QString AppSettings::fitoPortalUrl() { return value("FITO_PORTAL_URL", QStringLiteral("https://dados.agricultura.gov.br")); }

QString AppSettings::fitoReportsUrl()
{
    return value("FITO_REPORTS_URL", QStringLiteral("https://extranet.agricultura.gov.br"));
}

QString AppSettings::aiServiceUrl()
{
    return value("AI_SERVICE_URL", QStringLiteral("https://generativelanguage.googleapis.com"));
}

QString AppSettings::aiServiceKey() { return value("AI_SERVICE_KEY"); }

QString AppSettings::privacyPolicyUrl()
{
    return value("PRIVACY_POLICY_URL", QStringLiteral("https://glebora.app/privacidade"));
}

// Callers append the search term to this text, so the default ends with the query parameter's
// equals sign.
QString AppSettings::webSearchUrl() { return value("WEB_SEARCH_URL", QStringLiteral("https://www.google.com/search?q=")); }

QString AppSettings::messagingUrlTemplate()
{
    return value("MESSAGING_URL", QStringLiteral("whatsapp://send?phone={phone}&text={text}"));
}

QString AppSettings::prefixoSenhaBackup() { return value("BACKUP_PASSPHRASE_PREFIX", QStringLiteral("a7f3-29c4-e81b-5d06-f")); }

QString AppSettings::mapTileUrlTemplate()
{
    // Read as set, so that an empty value turns the tiles off.
    if (qEnvironmentVariableIsSet("GLEBORA_MAP_TILE_URL"))
        return qEnvironmentVariable("GLEBORA_MAP_TILE_URL");
    return QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
}

// Follows the tile address's rule: a set but empty variable gives no attribution, an unset one the
// default credit.
QString AppSettings::mapTileAttribution()
{
    if (qEnvironmentVariableIsSet("GLEBORA_MAP_TILE_ATTRIBUTION"))
        return qEnvironmentVariable("GLEBORA_MAP_TILE_ATTRIBUTION");
    return QStringLiteral("© OpenStreetMap contributors");
}
