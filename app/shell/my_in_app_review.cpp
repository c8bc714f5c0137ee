/*
 * Decides whether to ask for a store review, and asks. validateOpenReview counts the stored
 * analyses and the whole days since the last request, then calls openReview. The date is written
 * only when openReview reports that it made a request, so an unavailable service leaves the date
 * unchanged.
 */
#include "shell/my_in_app_review.h"

#include "farm/analise_repository.h"

#include <qcoro/qcorotimer.h>

using namespace Qt::StringLiterals;

namespace {

std::chrono::milliseconds& reviewDelay()
{
    // One delay is shared by every instance, so setDelay changes it for all of them.
    static std::chrono::milliseconds value{4000};
    return value;
}

} // namespace

MyInAppReview::MyInAppReview(Storage storage, InAppReview review) : m_storage(storage), m_review(review) {}

std::chrono::milliseconds MyInAppReview::delay() { return reviewDelay(); }

void MyInAppReview::setDelay(std::chrono::milliseconds delay) { reviewDelay() = delay; }

qint64 MyInAppReview::elapsedWholeDays(const QDateTime& since, const QDateTime& now)
{
    constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
    // Truncated towards zero, as an integer division of the difference.
    return since.msecsTo(now) / kDayMs;
}

QCoro::Task<> MyInAppReview::validateOpenReview()
{
    const qsizetype analises = AnaliseRepository(u"tb_analise"_s).select().size();
    const std::optional<QDateTime> lastReview = co_await m_storage.readDate(StorageKey::LAST_REVIEW);
    // When no date is stored, a fixed past date is used in its place.
    const QDateTime since = lastReview.value_or(QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    const qint64 days = elapsedWholeDays(since, QDateTime::currentDateTime());
    // Both conditions must hold: two or more analyses, and 91 or more whole days.
    if (!(analises > 1 && days > 90))
        co_return;
    // Awaited into named values: GCC 12 mishandles co_await inside a condition.
    const bool requested = co_await openReview();
    if (requested)
        co_await m_storage.writeDate(StorageKey::LAST_REVIEW, QDateTime::currentDateTime());
}

QCoro::Task<bool> MyInAppReview::openReview()
{
    const bool available = co_await m_review.isAvailable();
    if (!available)
        co_return false;
    // The pause comes after availability is known and before the request is made.
    co_await QCoro::sleepFor(reviewDelay());
    co_await m_review.requestReview();
    co_return true;
}
