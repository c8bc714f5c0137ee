/*
 * Maps each directory request to a Qt standard location, creates the folder when needed and
 * answers its path.
 */
#include "path_provider_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDir>
#include <QStandardPaths>

void PathProviderPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kPathProvider, [](const engine::MethodCall& call, engine::MethodResult result) {
        QStandardPaths::StandardLocation location;
        // Only the application support folder is made readable by its owner alone; the other
        // folders keep default permissions.
        bool isPrivate = false;
        if (call.method == QLatin1String("getTemporaryDirectory")) {
            location = QStandardPaths::TempLocation;
        } else if (call.method == QLatin1String("getApplicationSupportDirectory")) {
            location = QStandardPaths::AppDataLocation;
            isPrivate = true;
        } else if (call.method == QLatin1String("getApplicationDocumentsDirectory")) {
            location = QStandardPaths::DocumentsLocation;
        } else if (call.method == QLatin1String("getDownloadsDirectory")) {
            location = QStandardPaths::DownloadLocation;
        } else {
            return result.notImplemented();
        }
        const QString path = QStandardPaths::writableLocation(location);
        // An empty writable location means the platform defines no such folder, and the error is
        // answered before any folder is created.
        if (path.isEmpty())
            return result.error(QStringLiteral("no-directory"), QStringLiteral("The platform has no such folder."));
        // mkpath also succeeds when the folder already exists, so repeated calls answer the same
        // path.
        if (isPrivate ? !makePrivateFolder(path) : !QDir().mkpath(path))
            return result.error(QStringLiteral("io"), QStringLiteral("The folder could not be created: ") + path);
        result.success(path);
    });
}
