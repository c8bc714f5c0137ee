/*
 * Answers printPdf by passing the call and the view's window to the extras library, which loads on
 * first use; if the library cannot be loaded, the call fails with unavailable.
 */
#include "printing_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"
#include "runner_extras.h"

#include <QPointer>
#include <QWidget>

void PrintingPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    QPointer<QWidget> view = registrar->view();
    installHandler(registrar, channels::kPrinting, [view](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method != QLatin1String("printPdf"))
            return result.notImplemented();
        RunnerExtras* extras = RunnerExtras::instance();
        if (!extras)
            return result.error(QStringLiteral("unavailable"), QStringLiteral("Printing could not be loaded."));
        extras->printing(view ? view->window() : nullptr, call, result);
    });
}
