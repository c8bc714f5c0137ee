#include "common/async.h"

#include "common/error_routes.h"

namespace Async {

namespace {
QCoro::Task<> guard(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        ErrorRoutes::reportUnawaited(std::current_exception());
    }
}
} // namespace

void start(QCoro::Task<> task)
{
    // The guard runs at once and lives on by itself until the task is done.
    guard(std::move(task));
}

} // namespace Async
