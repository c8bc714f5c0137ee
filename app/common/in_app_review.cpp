/*
 * Both calls send one method name over the in-app review channel; isAvailable reads the platform's
 * answer as a bool, while requestReview ignores any answer.
 */
#include "common/in_app_review.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

QCoro::Task<bool> InAppReview::isAvailable()
{
    const QVariant available = co_await Platform::invoke(PlatformChannels::kInAppReview, u"isAvailable"_s);
    co_return available.toBool();
}

QCoro::Task<> InAppReview::requestReview()
{
    co_await Platform::invoke(PlatformChannels::kInAppReview, u"requestReview"_s);
}
