#pragma once

#include <QString>

#include <exception>

// Writes one developer-log entry under "app.exceptions" for an error nobody
// caught: the message is the source label, the error and its stack trace are
// attached. Shows nothing to the user and never fails.
class AppExceptionLogger {
public:
    static void logError(const QString& error, const QString& stackTrace, const QString& source);
    // Uses the exception's own stack, or the caller's when it carries none.
    static void logError(std::exception_ptr error, const QString& source);
};
