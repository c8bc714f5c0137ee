#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// Base of the application's own exceptions: it keeps the stack of the place
// where it was thrown, which the exception logger attaches to its entry.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message);
    const QString& message() const { return m_message; }
    const QString& stackTrace() const { return m_stack; }

private:
    QString m_message;
    QString m_stack;
};

// A "state error": something used before it exists.
class StateError : public AppError {
public:
    using AppError::AppError;
};

// What an exception says about itself, and the stack it carries (empty if none).
QString describeException(std::exception_ptr error);
QString stackTraceOf(std::exception_ptr error);
