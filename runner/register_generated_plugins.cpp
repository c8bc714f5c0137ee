#include "register_generated_plugins.h"

#include "plugins/file_picker_plugin.h"
#include "plugins/file_selector_plugin.h"
#include "plugins/in_app_review_plugin.h"
#include "plugins/location_plugin.h"
#include "plugins/open_file_plugin.h"
#include "plugins/package_info_plugin.h"
#include "plugins/path_provider_plugin.h"
#include "plugins/printing_plugin.h"
#include "plugins/scanner_plugin.h"
#include "plugins/share_plugin.h"
#include "plugins/shared_preferences_plugin.h"
#include "plugins/sqflite_plugin.h"
#include "plugins/url_launcher_plugin.h"
#include "plugins/window_manager_plugin.h"

#include <engine/plugin_registry.h>

// The order is the platform's plug-in order. The kinds the application never
// calls here (connectivity, device information, geolocation service, identity
// sign-in and the embedded web view) are not registered.
void RegisterGeneratedPlugins(engine::PluginRegistry* registry)
{
    FilePickerPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("FilePickerPlugin")));
    FileSelectorPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("FileSelectorPlugin")));
    ScannerPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("ScannerPlugin")));
    InAppReviewPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("InAppReviewPlugin")));
    LocationPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("LocationPlugin")));
    PackageInfoPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("PackageInfoPlugin")));
    PathProviderPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("PathProviderPlugin")));
    SharePlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("SharePlugin")));
    SharedPreferencesPlugin::registerWithRegistrar(
        registry->registrarForPlugin(QStringLiteral("SharedPreferencesPlugin")));
    SqflitePlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("SqflitePlugin")));
    UrlLauncherPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("UrlLauncherPlugin")));
    WindowManagerPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("WindowManagerPlugin")));
    // Opening a file with its default application has a channel of its own here.
    OpenFilePlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("OpenFilePlugin")));
    // Printing a finished PDF report through the system's print dialog.
    PrintingPlugin::registerWithRegistrar(registry->registrarForPlugin(QStringLiteral("PrintingPlugin")));
}
