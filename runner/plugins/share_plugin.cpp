#include "share_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace {
bool copyWhole(const QString& source, const QString& target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0)
            return false;
        if (got == 0)
            return out.commit();
        if (out.write(chunk.constData(), got) != got)
            return false;
    }
}
} // namespace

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
        // Written beside the target and renamed over it in one step: a failed or
        // interrupted copy leaves whatever file was there untouched.
        if (!copyWhole(source, target))
            return result.error(QStringLiteral("io"), QStringLiteral("The copy could not be written."));
        result.success(QStringLiteral("success"));
    });
}
