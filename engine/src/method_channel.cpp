/*
 * Implements both ends of a channel call. Copies of a MethodResult share one State: the first copy
 * to answer wins, later answers are dropped, and the answer goes to the sink given at
 * construction. A ChannelReply stores one answer and emits finished once. A MethodChannel is a
 * name bound to a messenger, and installing a handler and invoking a method both go through that
 * messenger.
 */
#include "engine/method_channel.h"

#include "engine/messenger.h"

namespace engine {

struct MethodResult::State {
    Sink sink;
    bool answered = false;
};

MethodResult::MethodResult(Sink sink) : d(std::make_shared<State>()) { d->sink = std::move(sink); }

void MethodResult::answer(MethodAnswer a) const
{
    // Checked before the sink is called, so a handler that answers twice, or answers and then
    // throws, reaches the caller only once.
    if (d->answered)
        return;
    d->answered = true;
    if (d->sink)
        d->sink(std::move(a));
}

void MethodResult::success(const QVariant& value) const
{
    MethodAnswer a;
    a.kind = MethodAnswer::Kind::Success;
    a.value = value;
    answer(std::move(a));
}

void MethodResult::error(const QString& code, const QString& message, const QVariant& details) const
{
    MethodAnswer a;
    a.kind = MethodAnswer::Kind::Error;
    a.errorCode = code;
    a.errorMessage = message;
    a.errorDetails = details;
    answer(std::move(a));
}

void MethodResult::notImplemented() const { answer(MethodAnswer{}); }

bool MethodResult::answered() const { return d->answered; }

ChannelReply::ChannelReply(QObject* parent) : QObject(parent) {}

void ChannelReply::finish(MethodAnswer a)
{
    if (m_finished)
        return;
    m_finished = true;
    m_answer = std::move(a);
    emit finished();
}

MethodChannel::MethodChannel(QString name, Messenger* messenger)
    : m_name(std::move(name)), m_messenger(messenger)
{
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const
{
    m_messenger->setHandler(m_name, std::move(handler));
}

ChannelReply* MethodChannel::invokeMethod(const QString& method, const QVariant& arguments) const
{
    return m_messenger->send(m_name, MethodCall{method, arguments});
}

} // namespace engine
