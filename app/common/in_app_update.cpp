/*
 * Wraps the in-app update channel. Each call sends one method name through Platform::invoke and
 * turns the answer into the types of in_app_update.h. checkForUpdate reads a map into
 * AppUpdateInfo, the two update starts read a text into AppUpdateResult, and
 * completeFlexibleUpdate discards its answer.
 */
#include "common/in_app_update.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

namespace {

// Any text other than the two known ones counts as a failed update, and so does an empty or
// non-text answer, so an unexpected reply never reads as success.
AppUpdateResult resultOf(const QVariant& answer)
{
    const QString text = answer.toString();
    if (text == u"success"_s)
        return AppUpdateResult::success;
    if (text == u"userDeniedUpdate"_s)
        return AppUpdateResult::userDeniedUpdate;
    return AppUpdateResult::inAppUpdateFailed;
}

} // namespace

AppUpdateInfo AppUpdateInfo::fromMap(const QVariantMap& map)
{
    AppUpdateInfo info;
    const QString availability = map.value(u"updateAvailability"_s).toString();
    // An unrecognised or missing availability leaves the default, unknown; missing booleans read
    // as false.
    if (availability == u"updateNotAvailable"_s)
        info.updateAvailability = Availability::updateNotAvailable;
    else if (availability == u"updateAvailable"_s)
        info.updateAvailability = Availability::updateAvailable;
    else if (availability == u"developerTriggeredUpdateInProgress"_s)
        info.updateAvailability = Availability::developerTriggeredUpdateInProgress;
    info.immediateUpdateAllowed = map.value(u"immediateUpdateAllowed"_s).toBool();
    info.flexibleUpdateAllowed = map.value(u"flexibleUpdateAllowed"_s).toBool();
    return info;
}

QCoro::Task<AppUpdateInfo> InAppUpdate::checkForUpdate()
{
    const QVariant answer = co_await Platform::invoke(PlatformChannels::kInAppUpdate, u"checkForUpdate"_s);
    co_return AppUpdateInfo::fromMap(answer.toMap());
}

QCoro::Task<AppUpdateResult> InAppUpdate::performImmediateUpdate()
{
    co_return resultOf(co_await Platform::invoke(PlatformChannels::kInAppUpdate, u"performImmediateUpdate"_s));
}

QCoro::Task<AppUpdateResult> InAppUpdate::startFlexibleUpdate()
{
    co_return resultOf(co_await Platform::invoke(PlatformChannels::kInAppUpdate, u"startFlexibleUpdate"_s));
}

QCoro::Task<> InAppUpdate::completeFlexibleUpdate()
{
    co_await Platform::invoke(PlatformChannels::kInAppUpdate, u"completeFlexibleUpdate"_s);
}
