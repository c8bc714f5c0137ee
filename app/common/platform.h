#pragma once

#include "common/app_error.h"

#include <engine/method_channel.h>

#include <QVariant>
#include <qcoro/qcorotask.h>

namespace engine {
class Messenger;
}

// An answer of the platform that was not a value: an error of the native side
// or a channel nobody answers.
class PlatformError : public AppError {
public:
    PlatformError(QString channel, QString method, engine::MethodAnswer answer);
    const engine::MethodAnswer& answer() const { return m_answer; }
    bool notImplemented() const { return m_answer.kind == engine::MethodAnswer::Kind::NotImplemented; }

private:
    engine::MethodAnswer m_answer;
};

// App's only way to the platform: method calls over the engine's channels.
class Platform {
public:
    // Set once by the entry point (or by a test's fake host).
    static void setMessenger(engine::Messenger* messenger);
    static engine::Messenger* messenger();

    // The whole answer, whatever it is.
    static QCoro::Task<engine::MethodAnswer> call(const char* channel, QString method, QVariant arguments = {});
    // The value of a successful answer; anything else throws PlatformError.
    static QCoro::Task<QVariant> invoke(const char* channel, QString method, QVariant arguments = {});
};
