#pragma once

#include <QString>

#include <optional>

// The comparison behind the version check of the home screen. Only the build
// numbers (the integer after the last "+") are compared; the version texts
// before it never are.
struct VersionCheck {
    // The installed version label: version, "+", build ("1.0.2+2").
    QString versaoLocal;
    // The current version text as published (or its stand-in "1.0.2+2").
    QString versaoOnline;
    int buildLocal = 1;
    int buildOnline = 2;
    // The installed build is older than the published one.
    bool updateRequired = false;

    // `online`: the published text, absent when the service gave none;
    // `version` and `buildNumber`: the running application's, absent while
    // its package information has not been read.
    static VersionCheck evaluate(const std::optional<QString>& online, const std::optional<QString>& version,
                                 const std::optional<QString>& buildNumber);
};
