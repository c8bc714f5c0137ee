#pragma once

#include <qcoro/qcorotask.h>

// Starts a task without waiting for it. Whatever it throws is caught and goes
// to the exception logger by the route in force; nothing reaches the event loop.
namespace Async {

void start(QCoro::Task<> task);

template<typename T>
void start(QCoro::Task<T> task)
{
    start([](QCoro::Task<T> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task)));
}

} // namespace Async
