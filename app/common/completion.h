#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

// A value that arrives later, once, and that one coroutine awaits: the result
// of a page or a dialog. The waiter resumes on a later turn of the event loop,
// never inside the call that completes it, so the code that closed the page
// or dialog finishes first.
//
// A completion that is never completed leaves its waiter suspended (its frame
// is not freed); the navigator completes every page's, whether it is closed or
// removed.
template<typename T>
class Completion {
public:
    Completion() : m_state(std::make_shared<State>()) {}

    bool isDone() const { return m_state->done; }

    // The first call wins; later ones are ignored.
    void complete(T value)
    {
        if (m_state->done)
            return;
        m_state->done = true;
        m_state->value = std::move(value);
        if (auto waiter = std::exchange(m_state->waiter, nullptr))
            resumeLater(waiter);
    }

    auto operator co_await() const
    {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
            T await_resume() { return std::move(*state->value); }
        };
        return Awaiter{m_state};
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

    static void resumeLater(std::coroutine_handle<> handle)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    std::shared_ptr<State> m_state;
};
