#pragma once

// The deadlines of the tests' waits. A deadline only guards against a hang: a
// test waits for the condition it checks, and how long that takes is never
// part of what it tests. The build's one factor (GLEBORA_TEST_WAIT_SCALE,
// 10 in the sanitized build, several times slower) scales every deadline, so
// a wait that holds on a quiet machine holds there on a busy one too.
namespace TestWaits {

// The longest deadline a test may ask for, in the unscaled build.
inline constexpr int kLongestMs = 30000;

// This build's factor on every deadline.
int scale();
// ctest's limit on one test of this build (GLEBORA_TEST_TIMEOUT), in milliseconds.
int testLimitMs();
// A deadline of `milliseconds` in the unscaled build, as this build waits it.
int deadlineMs(int milliseconds);

} // namespace TestWaits
