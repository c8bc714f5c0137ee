#pragma once

#include "engine/engine_export.h"
#include "engine/method_channel.h"

#include <QHash>
#include <QObject>

namespace engine {

// Carries method calls between the application and the native sides of the
// plug-ins. Calls are delivered on the messenger's thread through its event
// queue, in the order they were made, and answers come back the same way.
class ENGINE_EXPORT Messenger : public QObject {
    Q_OBJECT
public:
    explicit Messenger(QObject* parent = nullptr);
    ~Messenger() override;

    void setHandler(const QString& channel, MethodCallHandler handler);
    bool hasHandler(const QString& channel) const;
    ChannelReply* send(const QString& channel, const MethodCall& call);

private:
    void deliver(const QString& channel, const MethodCall& call, ChannelReply* reply);
    QHash<QString, MethodCallHandler> m_handlers;
};

} // namespace engine
