/*
 * Stands in for a share sheet with a save panel: shareFile asks where to save the given file and
 * copies it there. The panel opens in the given folder, or in the documents folder, suggests the
 * source's file name and takes its title from the shared text or subject. Cancelling answers
 * dismissed. A save answers a map with a status and the chosen path.
 */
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
// Copies in chunks into a QSaveFile; only commit replaces the target, so every early return
// discards the partial copy.
bool copyWhole(const QString& source, const QString& target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    // 1 << 20 is 1,048,576 bytes; the buffer is left uninitialized because each read overwrites
    // the part that is then written.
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
        QString folder = call.argument(QStringLiteral("initialDirectory")).toString();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString suggested = QDir(folder).filePath(QFileInfo(source).fileName());
        const QString filter = panelFilter(call.argument(QStringLiteral("filters")));
        // The shared text titles the panel; the anchor rectangle has no use without a sheet.
        QString title = call.argument(QStringLiteral("text")).toString();
        if (title.isEmpty())
            title = call.argument(QStringLiteral("subject")).toString();
        const QString target = QFileDialog::getSaveFileName(view ? view->window() : nullptr, title, suggested, filter);
        if (target.isEmpty())
            return result.success(QStringLiteral("dismissed"));
        QVariantMap saved;
        saved.insert(QStringLiteral("status"), QStringLiteral("success"));
        saved.insert(QStringLiteral("path"), target);
        // Absolute paths catch the same file named in two ways; saving onto the source itself
        // answers success without any copy.
        if (QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath())
            return result.success(saved);
        // Written beside the target and renamed over it in one step: a failed or
        // interrupted copy leaves whatever file was there untouched.
        if (!copyWhole(source, target))
            return result.error(QStringLiteral("io"), QStringLiteral("The copy could not be written."));
        result.success(saved);
    });
}
