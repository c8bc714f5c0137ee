#pragma once

namespace engine {
class PluginRegistrar;
}

// Sharing a file. There is no share sheet here: the user saves a copy where they like (channel glebora/share).
class SharePlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
