/*
 * Answers canLaunch with whether the url argument parses in strict mode and has a scheme, and
 * launch by passing only such a url to QDesktopServices::openUrl.
 */
#include "url_launcher_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QDesktopServices>
#include <QUrl>

void UrlLauncherPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    installHandler(registrar, channels::kUrlLauncher, [](const engine::MethodCall& call, engine::MethodResult result) {
        const QUrl url(call.argument(QStringLiteral("url")).toString(), QUrl::StrictMode);
        // A relative address such as "/x" has no scheme, so it is invalid here and launch never
        // calls openUrl for it.
        const bool valid = url.isValid() && !url.scheme().isEmpty();
        if (call.method == QLatin1String("canLaunch"))
            return result.success(valid);
        if (call.method == QLatin1String("launch"))
            return result.success(valid && QDesktopServices::openUrl(url));
        result.notImplemented();
    });
}
