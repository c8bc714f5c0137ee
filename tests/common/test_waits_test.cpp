// The rule of the tests' deadlines (support/waits.h) in this build.

#include "support/waits.h"

#include <gtest/gtest.h>

// A wait that hangs must fail with its own message, not be killed by ctest
// with the test's other output lost: the longest deadline any test may ask
// for, scaled by this build's factor, takes at most half of ctest's limit,
// which leaves the rest for what the test did before it.
TEST(TestWaits, TheLongestDeadlineLeavesHalfOfTheTestLimit)
{
    ASSERT_GE(TestWaits::scale(), 1);
    EXPECT_LE(2LL * TestWaits::deadlineMs(TestWaits::kLongestMs), TestWaits::testLimitMs())
        << "factor " << TestWaits::scale() << ", limit " << TestWaits::testLimitMs() / 1000 << " s";
}
