#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into a
# folder of its own and runs the whole suite with leak detection on. Any
# report fails its test. scripts/sanitizers/ holds the only reports let
# through: those of the toolkit's and its libraries' own code, each with its
# reason. Not part of scripts/test.sh: a sanitized build is a second full build.
#   scripts/test-sanitizers.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
root=$PWD
build=${SANITIZER_BUILD_DIR:-build-asan}
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
# Several times slower: each test may run longer, and every deadline a test
# waits against is scaled by one factor (tests/support/waits.h).
test_settings=(-DGLEBORA_TEST_TIMEOUT=600 -DGLEBORA_TEST_WAIT_SCALE=10)
if [ ! -f "$build/build.ninja" ]; then
  # No optimisation and line tables only: readable stacks at a fraction of a debug build's compile time.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1" \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DGLEBORA_BENCH=OFF "${test_settings[@]}"
elif ! grep -q '^GLEBORA_TEST_WAIT_SCALE:STRING=10$' "$build/CMakeCache.txt"; then
  # A folder configured before the factor existed.
  cmake -S . -B "$build" "${test_settings[@]}"
fi
cmake --build "$build"

# Full unwinding on every allocation: Qt is built without frame pointers, and a
# suppression can only match a frame the stack shows.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/leaks.supp:print_suppressions=0"
# Undefined behaviour stops the program like any other report.
export UBSAN_OPTIONS="suppressions=$root/scripts/sanitizers/undefined.supp:halt_on_error=1:print_stacktrace=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
