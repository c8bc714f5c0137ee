#pragma once

namespace engine {
class PluginRegistrar;
}

// Store review prompt: there is no store here, so it is never available (channel glebora/in_app_review).
class InAppReviewPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
