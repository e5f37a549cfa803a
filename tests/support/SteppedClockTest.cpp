/*
 * Checks the stepped clock from both of its sides: the controller's own readings and sleeps, and a
 * worker thread that counts a pass before each sleep. The scope object starts the clock before
 * anything reads it and stops it when the test ends.
 */
#include "tests/support/SteppedClock.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace {

using vyn::test::SteppedClock;
using vyn::test::SteppedClockScope;

int64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

TEST(SteppedClock, ReadingsMoveOnlyWhenTheControllerSteps) {
    const SteppedClockScope clock;
    const int64_t start = MonotonicNow();
    EXPECT_EQ(MonotonicNow(), start);
    SteppedClock::AdvanceMilliseconds(16.5);
    EXPECT_EQ(MonotonicNow() - start, 16'500'000);
    usleep(100'000);
    EXPECT_EQ(MonotonicNow() - start, 116'500'000);
    // The 116.5 ms moved so far stay below a second, so the whole-second reading is still the
    // starting one.
    EXPECT_EQ(time(nullptr), SteppedClock::kDefaultEpoch / 1'000'000'000);
}

struct Ticker {
    std::atomic<int> passes{0};
    std::atomic<bool> running{true};
};

void* Tick(void* argument) {
    auto& ticker = *static_cast<Ticker*>(argument);
    while (ticker.running) {
        ++ticker.passes;
        usleep(10'000);
    }
    return nullptr;
}

TEST(SteppedClock, WorkerSleepsFollowTheSteps) {
    const SteppedClockScope clock;
    Ticker ticker;
    pthread_t thread{};
    ASSERT_EQ(pthread_create(&thread, nullptr, Tick, &ticker), 0);
    // A step of zero still waits until the worker has reached its first sleep, which makes the
    // count exact.
    SteppedClock::AdvanceMilliseconds(0);
    EXPECT_EQ(ticker.passes, 1);
    SteppedClock::AdvanceMilliseconds(9.999);
    EXPECT_EQ(ticker.passes, 1);
    SteppedClock::AdvanceMilliseconds(0.001);
    EXPECT_EQ(ticker.passes, 2);
    SteppedClock::AdvanceMilliseconds(35);
    EXPECT_EQ(ticker.passes, 3) << "a long step wakes a sleeper once, as a late wake-up would";
    // The worker sleeps from 45 to 55 ms and sees the cleared flag only after the next step;
    // without that step the join would not return.
    ticker.running = false;
    SteppedClock::AdvanceMilliseconds(10);
    pthread_join(thread, nullptr);
    EXPECT_EQ(ticker.passes, 3);
}

}  // namespace
