#pragma once

namespace engine {
class PluginRegistrar;
}

// Opens a file with the application the system associates with its type, or
// shows a folder in the file manager (channel glebora/open_file).
class OpenFilePlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
