#include "file_selector_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

namespace {
// [{label, extensions: [...]}, ...] -> "Label (*.a *.b);;..."
QString filterFrom(const QVariant& groups)
{
    QStringList filters;
    for (const QVariant& g : groups.toList()) {
        const QVariantMap group = g.toMap();
        QStringList patterns;
        for (const QVariant& ext : group.value(QStringLiteral("extensions")).toList())
            patterns << QStringLiteral("*.") + ext.toString();
        const QString label = group.value(QStringLiteral("label")).toString();
        if (patterns.isEmpty())
            continue;
        filters << (label.isEmpty() ? patterns.join(QLatin1Char(' '))
                                    : QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}
} // namespace

void FileSelectorPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    QPointer<QWidget> view = registrar->view();
    installHandler(registrar, channels::kFileSelector, [view](const engine::MethodCall& call, engine::MethodResult result) {
        QWidget* parent = view ? view->window() : nullptr;
        const QString filter = filterFrom(call.argument(QStringLiteral("acceptedTypeGroups")));
        const QString dir = call.argument(QStringLiteral("initialDirectory")).toString();
        QString path;
        if (call.method == QLatin1String("openFile"))
            path = QFileDialog::getOpenFileName(parent, {}, dir, filter);
        else if (call.method == QLatin1String("getSavePath"))
            path = QFileDialog::getSaveFileName(parent, {}, QDir(dir).filePath(call.argument(QStringLiteral("suggestedName")).toString()), filter);
        else
            return result.notImplemented();
        result.success(path.isEmpty() ? QVariant() : QVariant(path));
    });
}
