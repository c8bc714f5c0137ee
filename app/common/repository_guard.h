#pragma once

#include "common/app_exception_logger.h"

#include <QString>

#include <exception>
#include <utility>

// The failure rule of the repositories: an operation that fails is written to
// "app.exceptions" with a Portuguese message and answers its fallback (false,
// nothing or an empty list). Only the outermost operation catches: a read
// that another read makes on its behalf (a field loading its property) lets
// the error travel up, so the caller's whole operation fails as one and any
// write transaction it holds is undone.
namespace RepositoryGuard {

int& depth();
// What the last outermost operation of this thread failed with; null when it
// succeeded. A page that got a repository's fallback reads it to tell the
// person why (a full disk), right after the call.
std::exception_ptr& lastFailure();

// While it lives, repository operations on this thread run on behalf of
// another read (the records a list or a record is read with): they catch
// nothing, so a failure fails that read, whether it logs or not.
class OnBehalf {
public:
    OnBehalf() { ++depth(); }
    ~OnBehalf() { --depth(); }
    OnBehalf(const OnBehalf&) = delete;
    OnBehalf& operator=(const OnBehalf&) = delete;
};

template<typename T, typename F>
T run(const QString& message, T fallback, F&& operation)
{
    if (depth() > 0)
        return std::forward<F>(operation)();
    struct Level {
        Level() { ++depth(); }
        ~Level() { --depth(); }
    };
    lastFailure() = nullptr;
    try {
        Level level;
        return std::forward<F>(operation)();
    } catch (...) {
        lastFailure() = std::current_exception();
        AppExceptionLogger::logError(lastFailure(), message);
        return fallback;
    }
}

} // namespace RepositoryGuard
