/*
 * Answers getAll with the application name set at startup, a fixed package name, the build-time
 * version and build number, and a null installer store.
 */
#include "package_info_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QCoreApplication>
#include <QVariantMap>

void PackageInfoPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kPackageInfo, [](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method != QLatin1String("getAll"))
            return result.notImplemented();
        // The version and build number are macros fixed when the code is compiled.
        result.success(QVariantMap{
            {QStringLiteral("appName"), QCoreApplication::applicationName()},
            {QStringLiteral("packageName"), QStringLiteral("com.korvane.glebora")},
            {QStringLiteral("version"), QStringLiteral(GLEBORA_VERSION)},
            {QStringLiteral("buildNumber"), QStringLiteral(GLEBORA_BUILD_NUMBER)},
            {QStringLiteral("installerStore"), QVariant()},
        });
    });
}
