#include "share_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

void SharePlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    QPointer<QWidget> view = registrar->view();
    installHandler(registrar, channels::kShare, [view](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method != QLatin1String("shareFile"))
            return result.notImplemented();
        const QString source = call.argument(QStringLiteral("path")).toString();
        if (!QFileInfo(source).isFile())
            return result.error(QStringLiteral("no-file"), QStringLiteral("There is no file to share."));
        const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                      .filePath(QFileInfo(source).fileName());
        // The shared text titles the panel; the anchor rectangle has no use without a sheet.
        QString title = call.argument(QStringLiteral("text")).toString();
        if (title.isEmpty())
            title = call.argument(QStringLiteral("subject")).toString();
        const QString target = QFileDialog::getSaveFileName(view ? view->window() : nullptr, title, suggested);
        if (target.isEmpty())
            return result.success(QStringLiteral("dismissed"));
        if (QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath())
            return result.success(QStringLiteral("success"));
        // Write beside the target first so a failed copy never leaves half a file in its place.
        const QString partial = target + QStringLiteral(".part");
        QFile::remove(partial);
        if (!QFile::copy(source, partial))
            return result.error(QStringLiteral("io"), QStringLiteral("The copy could not be written."));
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            QFile::remove(partial);
            return result.error(QStringLiteral("io"), QStringLiteral("The copy could not be written."));
        }
        result.success(QStringLiteral("success"));
    });
}
