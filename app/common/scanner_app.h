#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// The platform's document scanner. Never fails towards its caller: every
// failure becomes a log line and nothing.
class ScannerApp {
public:
    // Whether this platform has a scanner at all; whatever offers a scan hides
    // the choice when it has not.
    QCoro::Task<bool> isAvailable();
    // The scanned document's path, or nothing.
    QCoro::Task<std::optional<QString>> scanCamera();
};
