/*
 * Routes uncaught errors to the exception logger, each with the label of the route that saw it,
 * and keeps two flags recording which hooks are installed. installToolkitHook registers a handler
 * on the engine application. installDispatcherHook only sets its flag, and that flag decides where
 * reportUnawaited sends an error. resetForTests clears both flags and the engine hook.
 */
#include "common/error_routes.h"

#include "common/app_error.h"
#include "common/app_exception_logger.h"
#include "common/stack_trace.h"

#include <engine/engine_application.h>

#include <QtDebug>

namespace ErrorRoutes {

namespace {
bool g_toolkit = false;
bool g_dispatcher = false;
} // namespace

void reportGuarded(std::exception_ptr error) { AppExceptionLogger::logError(error, kGuardedLabel); }

void installToolkitHook()
{
    g_toolkit = true;
    engine::EngineApplication::setErrorHook([](std::exception_ptr error) {
        // First the console, in the toolkit's usual form, then the developer log.
        qWarning().noquote() << "Exception caught in an event handler:" << describeException(error);
        QString stack = stackTraceOf(error);
        // When the exception carries no captured stack, the stack at the point of reporting is
        // logged instead.
        if (stack.isEmpty())
            stack = currentStackTrace(1);
        AppExceptionLogger::logError(describeException(error), stack, kToolkitLabel);
    });
}

bool toolkitHookInstalled() { return g_toolkit; }

void installDispatcherHook() { g_dispatcher = true; }

bool dispatcherHookInstalled() { return g_dispatcher; }

void reportUnawaited(std::exception_ptr error)
{
    if (g_dispatcher)
        AppExceptionLogger::logError(error, kDispatcherLabel);
    else
        reportGuarded(error);
}

void resetForTests()
{
    g_toolkit = false;
    g_dispatcher = false;
    engine::EngineApplication::setErrorHook({});
}

} // namespace ErrorRoutes
