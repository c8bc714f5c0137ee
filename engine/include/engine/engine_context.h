#pragma once

// The C boundary between the engine and the application library. The engine
// resolves kAppEntryPoint in App at run time and calls it once per process.

class QWidget;

namespace engine {
class Messenger;
}

extern "C" {

struct GleboraEngineContext {
    // Channels to the plug-ins' native sides.
    engine::Messenger* messenger;
    // The engine's view: the application puts its root widget inside it.
    QWidget* view;
};

typedef void (*GleboraAppEntryPoint)(GleboraEngineContext* context);
}

namespace engine {
inline constexpr const char* kAppEntryPoint = "GleboraAppMain";
inline constexpr const char* kAppLibraryName = "App";
} // namespace engine
