#pragma once

#include "engine/engine_export.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace engine {

class Messenger;

// One call over a named channel: the method's name and its arguments, copied.
struct MethodCall {
    QString method;
    QVariant arguments;

    // Convenience for the common case of a map of named arguments.
    QVariant argument(const QString& name) const { return arguments.toMap().value(name); }
};

// What a call answered: a value, an error, or "no such method / no handler".
struct MethodAnswer {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;
    QVariant errorDetails;

    bool isSuccess() const { return kind == Kind::Success; }
};

// Handed to a native handler; answers the call exactly once. Copies share the
// one answer slot, so a handler may keep a copy and answer later.
class ENGINE_EXPORT MethodResult {
public:
    using Sink = std::function<void(MethodAnswer)>;
    explicit MethodResult(Sink sink);

    void success(const QVariant& value = {}) const;
    void error(const QString& code, const QString& message = {}, const QVariant& details = {}) const;
    void notImplemented() const;
    bool answered() const;

private:
    void answer(MethodAnswer a) const;
    struct State;
    std::shared_ptr<State> d;
};

using MethodCallHandler = std::function<void(const MethodCall&, MethodResult)>;

// A pending call on the calling side; finished() is emitted once, always later
// than the call itself (never inside invokeMethod).
class ENGINE_EXPORT ChannelReply : public QObject {
    Q_OBJECT
public:
    explicit ChannelReply(QObject* parent = nullptr);

    bool isFinished() const { return m_finished; }
    const MethodAnswer& answer() const { return m_answer; }
    void finish(MethodAnswer a);

signals:
    void finished();

private:
    bool m_finished = false;
    MethodAnswer m_answer;
};

// A named channel between the application and a plug-in's native side.
class ENGINE_EXPORT MethodChannel {
public:
    MethodChannel(QString name, Messenger* messenger);

    const QString& name() const { return m_name; }

    // Native side: installs (or, with an empty function, removes) the handler.
    void setMethodCallHandler(MethodCallHandler handler) const;

    // Calling side: the reply deletes itself after finished() has been handled.
    ChannelReply* invokeMethod(const QString& method, const QVariant& arguments = {}) const;

private:
    QString m_name;
    Messenger* m_messenger;
};

} // namespace engine
