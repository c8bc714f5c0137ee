/*
 * Bridges the app to the host through one process-wide messenger: call sends a method over a
 * channel and suspends until the reply finishes, and invoke turns any answer that is not a success
 * into a PlatformError carrying the whole answer. setMessenger must run before calls are sent, or
 * call answers a default-constructed answer without sending anything.
 */
#include "common/platform.h"

#include <engine/messenger.h>

#include <QPointer>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {
// A guarded pointer, so a destroyed messenger reads as null rather than dangling.
QPointer<engine::Messenger> g_messenger;

// Resumes the awaiting coroutine from inside finished() itself: the reply
// deletes itself right after, so a queued resumption would find it gone.
struct ReplyAwaiter {
    engine::ChannelReply* reply;
    bool await_ready() const noexcept { return reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> awaiting) const
    {
        // Tying the connection to the reply drops it if the reply goes away first; single-shot
        // keeps a later signal from resuming the coroutine twice.
        QObject::connect(reply, &engine::ChannelReply::finished, reply, [awaiting] { awaiting.resume(); },
                         Qt::SingleShotConnection);
    }
    void await_resume() const noexcept {}
};

QString describe(const QString& channel, const QString& method, const engine::MethodAnswer& a)
{
    if (a.kind == engine::MethodAnswer::Kind::NotImplemented)
        return u"No implementation for %1 on channel %2"_s.arg(method, channel);
    return u"%1 on channel %2 failed: %3 %4"_s.arg(method, channel, a.errorCode, a.errorMessage);
}
} // namespace

PlatformError::PlatformError(QString channel, QString method, engine::MethodAnswer answer)
    : AppError(describe(channel, method, answer)), m_answer(std::move(answer))
{
}

void Platform::setMessenger(engine::Messenger* messenger) { g_messenger = messenger; }

engine::Messenger* Platform::messenger() { return g_messenger.data(); }

QCoro::Task<engine::MethodAnswer> Platform::call(const char* channel, QString method, QVariant arguments)
{
    if (!g_messenger)
        co_return engine::MethodAnswer{};
    engine::ChannelReply* reply =
        g_messenger->send(QString::fromLatin1(channel), engine::MethodCall{method, std::move(arguments)});
    co_await ReplyAwaiter{reply};
    // Still inside finished(), so the reply has not been deleted yet.
    co_return reply->answer();
}

QCoro::Task<QVariant> Platform::invoke(const char* channel, QString method, QVariant arguments)
{
    engine::MethodAnswer answer = co_await call(channel, method, std::move(arguments));
    if (!answer.isSuccess())
        throw PlatformError(QString::fromLatin1(channel), method, std::move(answer));
    co_return answer.value;
}
