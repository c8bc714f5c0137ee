#pragma once

namespace engine {
class PluginRegistry;
}

// Registers the native side of every platform plug-in with the engine.
void RegisterGeneratedPlugins(engine::PluginRegistry* registry);
