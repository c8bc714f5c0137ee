#pragma once

#include <QString>

#include <exception>

// The three ways an error nobody caught reaches the exception logger. Each
// writes its entry with its own label, so the log tells them apart.
namespace ErrorRoutes {

inline const QString kGuardedLabel = QStringLiteral("Start-up guarded context");
inline const QString kToolkitLabel = QStringLiteral("Toolkit error hook");
inline const QString kDispatcherLabel = QStringLiteral("Platform dispatcher error hook");

// The guarded start-up context: errors of the start-up body and of work it
// started before the dispatcher's hook exists.
void reportGuarded(std::exception_ptr error);

// The toolkit's hook: exceptions thrown out of event handlers (painting,
// layout, input, slots). Installs it into the engine's application object.
void installToolkitHook();
bool toolkitHookInstalled();

// The dispatcher's hook: errors of tasks started without waiting.
void installDispatcherHook();
bool dispatcherHookInstalled();

// Where an error of a task started without waiting goes right now.
void reportUnawaited(std::exception_ptr error);

// Process start state, for tests.
void resetForTests();

} // namespace ErrorRoutes
