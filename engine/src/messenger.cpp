#include "engine/messenger.h"

#include "engine/engine_application.h"

#include <QPointer>
#include <QTimer>

namespace engine {

Messenger::Messenger(QObject* parent) : QObject(parent) {}

Messenger::~Messenger()
{
    // Calls still waiting are answered with an error on a later turn instead of
    // being dropped with their replies: whoever awaits them resumes and cleans up.
    for (ChannelReply* reply : findChildren<ChannelReply*>(Qt::FindDirectChildrenOnly)) {
        if (reply->isFinished())
            continue;
        reply->setParent(nullptr);
        QPointer<ChannelReply> target(reply);
        QMetaObject::invokeMethod(
            reply,
            [target] {
                if (!target)
                    return;
                MethodAnswer closed;
                closed.kind = MethodAnswer::Kind::Error;
                closed.errorCode = QStringLiteral("channel-closed");
                closed.errorMessage = QStringLiteral("The messenger was closed before the call was answered.");
                target->finish(std::move(closed));
            },
            Qt::QueuedConnection);
    }
}

void Messenger::setHandler(const QString& channel, MethodCallHandler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

bool Messenger::hasHandler(const QString& channel) const { return m_handlers.contains(channel); }

ChannelReply* Messenger::send(const QString& channel, const MethodCall& call)
{
    auto* reply = new ChannelReply(this);
    // The reply is gone once its finished() has been handled.
    connect(reply, &ChannelReply::finished, reply, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        this, [this, channel, call, reply] { deliver(channel, call, reply); }, Qt::QueuedConnection);
    return reply;
}

void Messenger::deliver(const QString& channel, const MethodCall& call, ChannelReply* reply)
{
    QPointer<ChannelReply> target(reply);
    MethodResult result([target](MethodAnswer answer) {
        if (!target)
            return;
        // Answers are delivered later, never inside the handler that gives them.
        QMetaObject::invokeMethod(
            target.data(),
            [target, answer = std::move(answer)]() mutable {
                if (target)
                    target->finish(std::move(answer));
            },
            Qt::QueuedConnection);
    });

    const auto it = m_handlers.constFind(channel);
    if (it == m_handlers.constEnd()) {
        result.notImplemented();
        return;
    }
    try {
        (*it)(call, result);
    } catch (...) {
        // A native side that throws answers with an error instead of leaving the caller waiting.
        if (!result.answered())
            result.error(QStringLiteral("native-exception"), QStringLiteral("The plug-in failed."));
        EngineApplication::reportError(std::current_exception());
    }
}

} // namespace engine
