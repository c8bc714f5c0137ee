#pragma once

namespace engine {
class PluginRegistrar;
}

// The device's position through Qt Positioning, when a source exists (channel glebora/location).
class LocationPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
