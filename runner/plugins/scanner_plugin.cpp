/*
 * Answers isAvailable with false and scan with null, as for a machine with no scanner; other
 * methods are not implemented.
 */
#include "scanner_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

void ScannerPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kScanner, [](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method == QLatin1String("isAvailable"))
            return result.success(false);
        if (call.method == QLatin1String("scan"))
            return result.success(QVariant());
        result.notImplemented();
    });
}
