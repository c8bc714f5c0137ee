#pragma once

namespace engine {
class PluginRegistrar;
}

// Document scanner: this platform has none, so it answers nothing (channel glebora/scanner).
class ScannerPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
