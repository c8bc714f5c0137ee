#pragma once

namespace engine {
class PluginRegistrar;
}

// Open and save panels (channel glebora/file_selector).
class FileSelectorPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
