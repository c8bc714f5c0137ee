#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QThreadPool;

// Runs a piece of work on a pool thread and answers its value on the calling
// thread; what the work throws is rethrown there. The work must own everything
// it touches (copies, its own database connection): nothing of the caller's.
namespace Worker {

// The workers' own pool, apart from Qt's global one: Qt's painting and image
// scaling split their work over the global pool and wait for it on the UI
// thread, so long work there would hold the UI thread up all the same.
QThreadPool* pool();

template<typename T>
QCoro::Task<T> run(std::function<T()> work)
{
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };
    auto guarded = [work = std::move(work)]() {
        Outcome outcome;
        try {
            outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    };
    QFuture<Outcome> future = QtConcurrent::run(pool(), std::move(guarded));
    co_await future;
    Outcome outcome = future.result();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace Worker
