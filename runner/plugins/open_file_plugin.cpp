/*
 * Answers open and openFolder by giving the absolute path to QDesktopServices, which hands it to
 * the system's associated application or file manager. Each outcome of these two methods is a
 * success carrying a type and a message, including a missing path or no application to handle it.
 */
#include "open_file_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

namespace {
// Builds the map each answer carries; here type is done, fileNotFound or noAppToOpen.
QVariantMap outcome(const char* type, const QString& message)
{
    return QVariantMap{{QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("message"), message}};
}
} // namespace

void OpenFilePlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kOpenFile, [](const engine::MethodCall& call, engine::MethodResult result) {
        const QString path = call.argument(QStringLiteral("path")).toString();
        if (call.method == QLatin1String("openFolder")) {
            // The file manager shows the folder where a report was kept.
            if (path.isEmpty() || !QFileInfo(path).isDir())
                return result.success(outcome("fileNotFound", QStringLiteral("There is no folder at ") + path));
            // The path is made absolute before it becomes a file URL, so a relative argument
            // resolves against the process's working directory.
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
                return result.success(outcome("noAppToOpen", QStringLiteral("No application shows ") + path));
            return result.success(outcome("done", QStringLiteral("done")));
        }
        if (call.method != QLatin1String("open"))
            return result.notImplemented();
        // The outcome is an answer, not an error: the caller decides whether it matters.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return result.success(outcome("fileNotFound", QStringLiteral("There is no file at ") + path));
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
            return result.success(outcome("noAppToOpen", QStringLiteral("No application opens ") + path));
        result.success(outcome("done", QStringLiteral("done")));
    });
}
