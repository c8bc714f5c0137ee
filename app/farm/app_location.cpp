/*
 * Queries the platform's location channel for whether a position source exists and for the current
 * position, and turns every failure into an absent result plus a developer log line. initialize
 * stores availability in a shared flag that getLocation checks first. getLocation starts ask as a
 * separate task, which writes a value or an error text into a shared LocationAnswer and emits
 * done. getLocation waits for done up to the timeout, then checks the coordinates.
 */
#include "farm/app_location.h"

#include "common/app_error.h"
#include "common/async.h"
#include "common/logging.h"
#include "common/platform.h"
#include "common/platform_channels.h"

#include <qcoro/qcorosignal.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The shared pointer keeps the answer alive if getLocation times out and returns before the
// channel replies.
QCoro::Task<> ask(std::shared_ptr<LocationAnswer> answer)
{
    try {
        const QVariant value = co_await Platform::invoke(PlatformChannels::kLocation, u"getCurrentPosition"_s);
        answer->value = value;
    } catch (...) {
        // The failure is kept as text, and getLocation rethrows it as AppError.
        answer->error = describeException(std::current_exception());
    }
    emit answer->done();
}

void logFailure(std::exception_ptr error)
{
    qCWarning(lcApp).noquote() << describeException(error) + u"\n\n"_s + stackTraceOf(error);
}

} // namespace

QCoro::Task<> AppLocation::initialize()
{
    // The flag is copied before the await, so the write after it does not go through the object,
    // which may be gone by then.
    const std::shared_ptr<bool> available = m_available;
    try {
        const QVariant answer = co_await Platform::invoke(PlatformChannels::kLocation, u"isAvailable"_s);
        *available = answer.toBool();
    } catch (...) {
        *available = false;
        logFailure(std::current_exception());
    }
}

QCoro::Task<std::optional<GeoPos>> AppLocation::getLocation()
{
    try {
        if (!*m_available)
            co_return std::nullopt;
        auto answer = std::make_shared<LocationAnswer>();
        Async::start(ask(answer));
        // ask may already have finished before this point; waiting for done then would miss the
        // signal, so the wait happens only while nothing has arrived.
        if (!answer->value && answer->error.isEmpty()) {
            const std::chrono::milliseconds timeout = m_timeout;
            const auto arrived = co_await qCoro(answer.get(), &LocationAnswer::done, timeout);
            if (!arrived)
                throw AppError(u"Não foi possível obter a localização atual!"_s);
        }
        if (!answer->error.isEmpty())
            throw AppError(answer->error);
        const QVariantMap map = answer->value->toMap();
        const QVariant lat = map.value(u"latitude"_s);
        const QVariant lng = map.value(u"longitude"_s);
        // A reply without a latitude gives no position rather than an error.
        if (!lat.isValid() || lat.isNull())
            co_return std::nullopt;
        GeoPos here(lat.toDouble(), lng.toDouble());
        // Example: latitude 91 or a NaN longitude gives no position.
        if (!std::isfinite(here.lat) || !std::isfinite(here.lng) || std::abs(here.lat) > 90 || std::abs(here.lng) > 180)
            co_return std::nullopt;
        here.ativo = true;
        here.principal = true;
        co_return here;
    } catch (...) {
        // Every failure, the time-out included, is logged and yields no position.
        logFailure(std::current_exception());
        co_return std::nullopt;
    }
}
