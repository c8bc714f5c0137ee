#pragma once

namespace engine {
class PluginRegistrar;
}

// Title, minimum size and frame of the main window (channel glebora/window_manager).
class WindowManagerPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
