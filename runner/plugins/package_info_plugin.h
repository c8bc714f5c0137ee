#pragma once

namespace engine {
class PluginRegistrar;
}

// The running application's name, package, version and build number (channel glebora/package_info).
class PackageInfoPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
