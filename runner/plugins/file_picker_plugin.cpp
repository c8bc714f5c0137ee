/*
 * Answers pickFiles on the file picker channel with an open panel over the view's window. The
 * filter comes from named filter groups when they are given and from the allowed extensions
 * otherwise. A QPointer tracks the view, so once it is gone the panel opens without a parent.
 */
#include "file_picker_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

void FilePickerPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    QPointer<QWidget> view = registrar->view();
    installHandler(registrar, channels::kFilePicker, [view](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method != QLatin1String("pickFiles"))
            return result.notImplemented();
        QStringList patterns;
        // Each extension becomes a glob: ["pdf", "png"] gives "*.pdf *.png".
        for (const QVariant& ext : call.argument(QStringLiteral("allowedExtensions")).toList())
            patterns << QStringLiteral("*.") + ext.toString();
        // Named filters when the caller gives them; the bare extensions otherwise.
        QString filter = panelFilter(call.argument(QStringLiteral("filters")));
        if (filter.isEmpty())
            filter = patterns.join(QLatin1Char(' '));
        const QString title = call.argument(QStringLiteral("dialogTitle")).toString();
        const QString dir = call.argument(QStringLiteral("initialDirectory")).toString();
        QStringList files;
        if (call.argument(QStringLiteral("allowMultiple")).toBool())
            files = QFileDialog::getOpenFileNames(view ? view->window() : nullptr, title, dir, filter);
        else if (QString one = QFileDialog::getOpenFileName(view ? view->window() : nullptr, title, dir, filter); !one.isEmpty())
            files << one;
        // A cancelled panel or an empty selection answers null rather than an empty list.
        result.success(files.isEmpty() ? QVariant() : QVariant(files));
    });
}
