/*
 * Holds one process-wide AppInfo, created on first use, and fills it from the platform's
 * package-info channel. A reply that is not a map, or lacks a key, leaves empty strings rather
 * than absent fields; clearForTests() empties everything again.
 */
#include "shell/app_info.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

AppInfo& AppInfo::instance()
{
    static AppInfo info;
    return info;
}

QCoro::Task<> AppInfo::getInfo()
{
    const QVariantMap info =
        (co_await Platform::invoke(PlatformChannels::kPackageInfo, u"getAll"_s)).toMap();
    packageInfo = info;
    appName = info.value(u"appName"_s).toString();
    version = info.value(u"version"_s).toString();
    buildNumber = info.value(u"buildNumber"_s).toString();
}

void AppInfo::clearForTests()
{
    packageInfo.reset();
    appName.reset();
    version.reset();
    buildNumber.reset();
}
