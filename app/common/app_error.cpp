/*
 * Builds AppError with its message and the stack where it was made, and reads a stored exception
 * back as its message and stack by rethrowing it and matching its type.
 */
#include "common/app_error.h"

#include "common/stack_trace.h"

AppError::AppError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message), m_stack(currentStackTrace(2))
{
}

QString describeException(std::exception_ptr error)
{
    if (!error)
        return QStringLiteral("no error");
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

QString stackTraceOf(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.stackTrace();
    } catch (...) {
        return {};
    }
}
