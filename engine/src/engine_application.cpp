/*
 * Wraps event delivery in a catch-all, so an exception escaping a handler ends in one process-wide
 * error hook. When no hook is set, or the hook itself throws, a critical log line with the
 * exception's message is written instead.
 */
#include "engine/engine_application.h"

#include <QtDebug>

namespace engine {

namespace {
EngineApplication::ErrorHook& hookSlot()
{
    // A function-local static, so it is built on first use, before any caller sets or reads it.
    static EngineApplication::ErrorHook hook;
    return hook;
}

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}
} // namespace

EngineApplication::EngineApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool EngineApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(std::current_exception());
        // The event is reported as not handled.
        return false;
    }
}

void EngineApplication::setErrorHook(ErrorHook hook) { hookSlot() = std::move(hook); }

void EngineApplication::reportError(std::exception_ptr error)
{
    auto& hook = hookSlot();
    if (hook) {
        try {
            hook(error);
            return;
        } catch (...) {
            // The hook itself must not take the process down; fall through and print.
        }
    }
    qCritical("Unhandled exception: %s", qPrintable(describe(error)));
}

} // namespace engine
