#pragma once

#include "common/in_app_review.h"
#include "common/storage.h"

#include <QDateTime>
#include <qcoro/qcorotask.h>

#include <chrono>

// Asks the platform to prompt for a rating, at most once every 90 days and
// only once the user has stored at least two soil analyses. The date of the
// last request is kept in LAST_REVIEW; a platform without the service is
// asked again on the next home screen.
class MyInAppReview {
public:
    MyInAppReview(Storage storage, InAppReview review);

    // Started without waiting by each new home screen's controller.
    QCoro::Task<> validateOpenReview();

    // Whole days from `since` to `now`, the fraction dropped (negative when
    // `since` is later).
    static qint64 elapsedWholeDays(const QDateTime& since, const QDateTime& now);

    // The pause between "available" and the request (4 s; tests shorten it).
    static std::chrono::milliseconds delay();
    static void setDelay(std::chrono::milliseconds delay);

private:
    QCoro::Task<bool> openReview();

    Storage m_storage;
    InAppReview m_review;
};
