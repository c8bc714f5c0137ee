/*
 * Answers getDatabasesPath with a "databases" folder inside the application's data location, made
 * through makePrivateFolder; any other method gets notImplemented.
 */
#include "sqflite_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDir>
#include <QStandardPaths>

void SqflitePlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kSqflite, [](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method != QLatin1String("getDatabasesPath"))
            return result.notImplemented();
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (base.isEmpty())
            return result.error(QStringLiteral("no-directory"), QStringLiteral("The platform has no data folder."));
        const QString path = QDir(base).filePath(QStringLiteral("databases"));
        // The base goes first, and because of the short-circuit the subfolder is not tried when
        // the base fails; either failure reports the full subfolder path.
        if (!makePrivateFolder(base) || !makePrivateFolder(path))
            return result.error(QStringLiteral("io"), QStringLiteral("The folder could not be created: ") + path);
        result.success(path);
    });
}
