/*
 * Reports store reviews as unavailable: isAvailable answers false, both review requests answer an
 * unavailable error, and other methods are not implemented.
 */
#include "in_app_review_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

void InAppReviewPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kInAppReview, [](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method == QLatin1String("isAvailable"))
            return result.success(false);
        if (call.method == QLatin1String("requestReview") || call.method == QLatin1String("openStoreListing"))
            return result.error(QStringLiteral("unavailable"), QStringLiteral("No store on this platform."));
        result.notImplemented();
    });
}
