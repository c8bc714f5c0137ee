#include "common/repository_guard.h"

namespace RepositoryGuard {

int& depth()
{
    // The database is used from the UI thread only; one counter per thread
    // keeps a stray worker from sharing it all the same.
    static thread_local int value = 0;
    return value;
}

std::exception_ptr& lastFailure()
{
    static thread_local std::exception_ptr value;
    return value;
}

} // namespace RepositoryGuard
