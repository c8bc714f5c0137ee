#pragma once

#include <engine/method_channel.h>

class QWidget;

// The native sides that need Qt Positioning, Qt PDF or Qt Print Support live in
// libRunnerExtras.so beside Runner, loaded on the first call of their channel:
// those Qt libraries then cost nothing before the first page.
class RunnerExtras {
public:
    virtual ~RunnerExtras() = default;
    virtual void location(const engine::MethodCall& call, engine::MethodResult result) = 0;
    // `window`: the window the print dialog belongs to (may be null).
    virtual void printing(QWidget* window, const engine::MethodCall& call, engine::MethodResult result) = 0;

    // Loads the library on the first call; nullptr when it cannot be loaded (logged once).
    static RunnerExtras* instance();
};

extern "C" {
typedef RunnerExtras* (*GleboraRunnerExtrasEntryPoint)();
}
inline constexpr const char* kRunnerExtrasEntryPoint = "GleboraRunnerExtras";
inline constexpr const char* kRunnerExtrasLibraryName = "libRunnerExtras.so";
