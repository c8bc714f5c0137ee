#pragma once

namespace engine {
class PluginRegistrar;
}

// Open panel that answers the chosen files (channel glebora/file_picker).
class FilePickerPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
