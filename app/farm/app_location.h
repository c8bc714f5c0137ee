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
// failure goes to the developer log).
class AppLocation {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};

    // Whether the machine has a position source; without one getLocation
    // answers nothing at once.
    QCoro::Task<> initialize();
    QCoro::Task<std::optional<GeoPos>> getLocation();

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    // Shared with a pending initialize(), which may answer after the page
    // that holds this object has closed.
    std::shared_ptr<bool> m_available = std::make_shared<bool>(true);
    std::chrono::milliseconds m_timeout = kTimeout;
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
