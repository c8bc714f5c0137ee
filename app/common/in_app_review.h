#pragma once

#include <qcoro/qcorotask.h>

// The platform's request to rate the application (glebora/in_app_review).
// Whether a prompt appears is the platform's decision alone. A platform
// without a store answers that it is not available. Failures of the channel
// are thrown (PlatformError).
class InAppReview {
public:
    QCoro::Task<bool> isAvailable();
    // Completes when the request has been handed to the platform.
    QCoro::Task<> requestReview();
};
