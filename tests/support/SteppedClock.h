#pragma once

#include <cstdint>

namespace vyn::test {

// A clock that tests move by hand, so that a run repeats exactly and takes no wall time.
//
// The test binary is linked with clock_gettime, gettimeofday, time, nanosleep, usleep, sleep and pthread_create
// wrapped. While the clock runs, every call to them from the project's own code sees it: the thread that started the
// clock is the controller, and its sleeps move the clock forward; any other thread started meanwhile is a worker,
// whose sleeps wait until the controller has moved the clock past their end. After each move the controller waits
// until every worker has either finished or gone back to sleep with an end still to come, so what the workers did
// within a step is settled before the test looks.
//
// Workers may block only by sleeping: a worker that waits for a lock held by the controller, or on a condition
// variable, stalls the step, which then aborts with a message after some seconds of real time.
class SteppedClock {
public:
    // Starts the clock at the given time since the epoch. Nested starts are not allowed.
    static void Start(int64_t epochNanoseconds = kDefaultEpoch);
    // Stops the clock; the wrapped calls go back to the real ones. Workers started under it must have finished.
    static void Stop();
    static bool IsRunning();

    // Moves the clock forward and lets the workers catch up. Only the controller may call it.
    static void Advance(int64_t nanoseconds);
    static void AdvanceMilliseconds(double milliseconds) { Advance(static_cast<int64_t>(milliseconds * 1e6)); }

    // Nanoseconds since the clock started (the monotonic clock's reading).
    static int64_t Elapsed();

    // 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kDefaultEpoch = 1767225600LL * 1'000'000'000LL;
};

// Starts the clock for one scope.
class SteppedClockScope {
public:
    explicit SteppedClockScope(int64_t epochNanoseconds = SteppedClock::kDefaultEpoch) {
        SteppedClock::Start(epochNanoseconds);
    }
    ~SteppedClockScope() { SteppedClock::Stop(); }
    SteppedClockScope(const SteppedClockScope&) = delete;
    SteppedClockScope& operator=(const SteppedClockScope&) = delete;
};

}  // namespace vyn::test
