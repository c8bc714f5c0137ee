/*
 * Checks that an AppLocation destroyed while its location call is still pending is not written to
 * when the answer finally arrives. HeldLocation parks each location-channel result on the fake
 * platform instead of answering it, so the test decides when the suspended coroutine resumes. Each
 * case builds the object in a raw buffer, starts the call, destroys the object, fills the buffer
 * with a marker byte and only then answers, so any write into the dead owner would change a byte.
 */
#include "common/async.h"
#include "common/platform_channels.h"
#include "farm/app_location.h"

#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// Holds every call of the location channel until the test answers it.
struct HeldLocation {
    explicit HeldLocation(FakePlatform& platform)
    {
        platform.setHandler(PlatformChannels::kLocation,
                            [this](const engine::MethodCall&, engine::MethodResult result) { pending.append(result); });
    }
    QList<engine::MethodResult> pending;
};

struct OwnerGoneCase {
    const char* name;
    std::function<QCoro::Task<>(AppLocation&)> call;
    QVariant answer;
};

} // namespace

// The owner of an AppLocation (a page) can be deleted while the service has
// not answered yet: the answer must not be written into the dead owner.
TEST(AppLocation, AnAnswerAfterTheOwnerIsGoneLeavesItsMemoryUntouched)
{
    const QVariantMap here = {{u"latitude"_s, -24.7}, {u"longitude"_s, -53.5}};
    const OwnerGoneCase cases[] = {
        {"available", [](AppLocation& l) { return l.initialize(); }, QVariant(true)},
        {"not available", [](AppLocation& l) { return l.initialize(); }, QVariant(false)},
        {"position", [](AppLocation& l) -> QCoro::Task<> { co_await l.getLocation(); }, QVariant(here)},
    };
    constexpr unsigned char kDead = 0xA5;
    for (const OwnerGoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform platform;
        HeldLocation held(platform);
        alignas(AppLocation) unsigned char storage[sizeof(AppLocation)];
        // Placement new into a local buffer lets the test read the exact bytes the object occupied
        // after its destructor has run.
        auto* location = new (storage) AppLocation;
        bool ended = false;
        // The wrapper sets ended only after the call's task has fully finished, so waiting on it
        // proves the resumed code ran before the bytes are checked.
        Async::start([](QCoro::Task<> call, bool& done) -> QCoro::Task<> {
            co_await std::move(call);
            done = true;
        }(c.call(*location), ended));
        ASSERT_TRUE(waitUntil([&] { return held.pending.size() == 1; }));

        location->~AppLocation();
        std::memset(storage, kDead, sizeof storage);
        held.pending.first().success(c.answer);
        ASSERT_TRUE(waitUntil([&] { return ended; }));

        EXPECT_TRUE(std::all_of(std::begin(storage), std::end(storage), [](unsigned char b) { return b == kDead; }));
    }
}
