/*
 * Answers openFile and getSavePath with the matching Qt file panel over the view's window,
 * filtered by the accepted type groups.
 */
#include "file_selector_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>


void FileSelectorPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    QPointer<QWidget> view = registrar->view();
    installHandler(registrar, channels::kFileSelector, [view](const engine::MethodCall& call, engine::MethodResult result) {
        // The parent is looked up on each call, so a panel opens without a parent once the view is
        // gone.
        QWidget* parent = view ? view->window() : nullptr;
        const QString filter = panelFilter(call.argument(QStringLiteral("acceptedTypeGroups")));
        const QString dir = call.argument(QStringLiteral("initialDirectory")).toString();
        QString path;
        if (call.method == QLatin1String("openFile"))
            path = QFileDialog::getOpenFileName(parent, {}, dir, filter);
        else if (call.method == QLatin1String("getSavePath"))
            path = QFileDialog::getSaveFileName(parent, {}, QDir(dir).filePath(call.argument(QStringLiteral("suggestedName")).toString()), filter);
        else
            return result.notImplemented();
        // Cancelling answers null; otherwise the answer is the chosen path.
        result.success(path.isEmpty() ? QVariant() : QVariant(path));
    });
}
