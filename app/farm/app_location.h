#pragma once

#include "farm/geo_pos.h"

#include <QObject>
#include <QVariant>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

// The device's position through the location channel. Nothing here throws:
// no service, a refusal, a time-out or an error gives no position (the
// failure goes to the developer log). The owner may be gone before the
// service answers (a page closed meanwhile): a call under way keeps what it
// writes in a state of its own and never touches the owner.
class AppLocation {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};

    // Whether the machine has a position source; without one getLocation
    // answers nothing at once.
    QCoro::Task<> initialize();
    QCoro::Task<std::optional<GeoPos>> getLocation();

    void setTimeout(std::chrono::milliseconds timeout) { m_state->timeout = timeout; }

private:
    struct State {
        bool available = true;
        std::chrono::milliseconds timeout = kTimeout;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The channel's answer handed from the call to the waiting reader.
class LocationAnswer : public QObject {
    Q_OBJECT
public:
    std::optional<QVariant> value;
    QString error;
signals:
    void done();
};
