#pragma once

#include <QString>

// The maker's settings: service addresses, contact numbers and keys. Each is
// read from the environment (GLEBORA_*) and falls back to its default; a
// secret has no default here and is empty until it is configured.
class AppSettings {
public:
    // Base address of the maker's web service ("" when not configured).
    static QString apiBaseUrl();
    // Support contact for the messaging links (international form: "+" and digits).
    static QString supportPhone();
    // Page where a new version of the application can be downloaded.
    static QString downloadsUrl();
    // Privacy-policy page.
    static QString privacyPolicyUrl();
    // Web search for a term; the percent-encoded term is appended.
    static QString webSearchUrl();
    // Messaging link; "{phone}" and "{text}" are replaced (the text percent-encoded).
    static QString messagingUrlTemplate();

    // Host of the government's open-data portal that serves the phytosanitary
    // registry file (the file's path is appended).
    static QString fitoPortalUrl();
    // GLEBORA_FITO_REPORTS_URL: host of the government's server of the
    // registry's pest and weed reports (the report's path is appended).
    static QString fitoReportsUrl();

    // Map tiles: a URL template with "{z}", "{x}" and "{y}" (empty: no tiles,
    // the map draws a latitude/longitude grid), and the attribution the tile
    // provider asks to be shown over its map.
    static QString mapTileUrlTemplate();
    static QString mapTileAttribution();
    // GLEBORA_AI_SERVICE_URL: base address of the generative-AI service that
    // reads a laboratory report into the analysis form.
    static QString aiServiceUrl();
    // GLEBORA_AI_SERVICE_KEY: the application's key for that service; empty
    // until configured (the form then offers no reading by the service).
    // Never logged, shown or written to disk.
    static QString aiServiceKey();

    // The maker's instant-payment (PIX) key that the about page copies.
    static QString pixKey();

    // GLEBORA_DEVELOPER_NAME: the developer's name on the about page; the catalogue's
    // sobreNomeDesenvolvedor answers it, falling back to its own text.

    // Put in front of the user's password to form the passphrase of every
    // backup. It must be the same on every installation, or a backup made on
    // one would not open on another; never logged or shown.
    static QString prefixoSenhaBackup();

    // Reads GLEBORA_<name>, or the default when it is unset or empty.
    static QString value(const char* name, const QString& fallback = {});
};
