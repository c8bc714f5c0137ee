#include "location_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"
#include "runner_extras.h"

void LocationPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kLocation, [](const engine::MethodCall& call, engine::MethodResult result) {
        if (RunnerExtras* extras = RunnerExtras::instance())
            return extras->location(call, result);
        // Without Qt Positioning there is no source: the same answers as a machine without one.
        if (call.method == QLatin1String("isAvailable"))
            return result.success(false);
        if (call.method != QLatin1String("getCurrentPosition"))
            return result.notImplemented();
        result.error(QStringLiteral("no-source"), QStringLiteral("No position source on this machine."));
    });
}
