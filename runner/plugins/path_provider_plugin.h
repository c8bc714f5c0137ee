/*
 * Declares the registration hook of the standard-directories channel.
 */
#pragma once

namespace engine {
class PluginRegistrar;
}

// Standard directories (channel glebora/path_provider).
class PathProviderPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
