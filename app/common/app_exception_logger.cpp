/*
 * Writes uncaught errors to the exceptions log, turning an exception pointer into a message and a
 * stack before the text overload writes them.
 */
#include "common/app_exception_logger.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "common/stack_trace.h"

void AppExceptionLogger::logError(const QString& error, const QString& stackTrace, const QString& source)
{
    try {
        qCCritical(lcExceptions).noquote() << source << "\nerror:" << error << "\nstack:\n" << stackTrace;
    } catch (...) {
        // The logger is the last stop: it never throws.
    }
}

void AppExceptionLogger::logError(std::exception_ptr error, const QString& source)
{
    QString stack = stackTraceOf(error);
    // An exception that carries no stack is logged with the current one instead.
    if (stack.isEmpty())
        stack = currentStackTrace(2);
    logError(describeException(error), stack, source);
}
