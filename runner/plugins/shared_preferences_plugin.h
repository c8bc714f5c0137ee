#pragma once

namespace engine {
class PluginRegistrar;
}

// Key-value preferences kept in a file only its owner can read (channel glebora/shared_preferences).
class SharedPreferencesPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
