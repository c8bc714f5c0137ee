#pragma once

#include <QString>

// Addresses of the maker's web service, from the base address setting
// (AppSettings::apiBaseUrl). Each is computed on first use and kept for the
// rest of the process.
class Endpoints {
public:
    static const QString& login();
    static const QString& forgot();
    // The registration ("register" is a C++ keyword).
    static const QString& registerUser();
    static const QString& versao();

    // The base address without a trailing slash.
    static QString baseUrl();
};
