#pragma once

#include <QVariantMap>
#include <qcoro/qcorotask.h>

// What a mobile store says about a newer version of the application.
struct AppUpdateInfo {
    enum class Availability { unknown, updateNotAvailable, updateAvailable, developerTriggeredUpdateInProgress };

    Availability updateAvailability = Availability::unknown;
    bool immediateUpdateAllowed = false;
    bool flexibleUpdateAllowed = false;

    // From the channel's answer: "updateAvailability" (the member's name),
    // "immediateUpdateAllowed", "flexibleUpdateAllowed".
    static AppUpdateInfo fromMap(const QVariantMap& map);
};

// How an update ended: answers, not failures.
enum class AppUpdateResult { success, userDeniedUpdate, inAppUpdateFailed };

// The in-app update service of a mobile store (glebora/in_app_update). The
// desktop has none: every call fails with PlatformError.
class InAppUpdate {
public:
    QCoro::Task<AppUpdateInfo> checkForUpdate();
    QCoro::Task<AppUpdateResult> performImmediateUpdate();
    QCoro::Task<AppUpdateResult> startFlexibleUpdate();
    QCoro::Task<> completeFlexibleUpdate();
};
