#pragma once

namespace engine {
class PluginRegistrar;
}

// Opens web addresses and other links with the system's handler (channel glebora/url_launcher).
class UrlLauncherPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
