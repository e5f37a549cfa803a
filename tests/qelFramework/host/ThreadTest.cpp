#include "qelFramework/host/QelThread.h"

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <vector>

#include "tests/support/SteppedClock.h"

namespace {

using vyn::test::SteppedClock;
using vyn::test::SteppedClockScope;

int64_t ElapsedMs() {
    return SteppedClock::Elapsed() / 1'000'000;
}

// Lets a worker that was just started reach its first sleep before the clock moves.
bool Started(QelThread& thread) {
    const bool started = thread.Run();
    SteppedClock::Advance(0);
    return started;
}

// A long step wakes a sleeper late, as a busy device would; whole milliseconds one by one wake it on time.
void StepMilliseconds(int count) {
    for (int i = 0; i < count; ++i) SteppedClock::AdvanceMilliseconds(1);
}

// Notes when each run began, on the stepped clock, and stays busy for a while.
class Recorder : public QelThreadObject {
public:
    explicit Recorder(int busyMs = 0) : busyMs_(busyMs) {}
    void Run(void* arg) override {
        starts.push_back(ElapsedMs());
        args.push_back(arg);
        if (busyMs_ > 0) usleep(static_cast<useconds_t>(busyMs_) * 1000);
    }
    std::vector<int64_t> starts;
    std::vector<void*> args;

private:
    int busyMs_;
};

TEST(Thread, OneRunComesOneMillisecondAfterTheStart) {
    const SteppedClockScope clock;
    Recorder body;
    int argument = 0;
    QelThread thread{};
    thread.Initialize();
    thread.Create(&body, &argument);
    ASSERT_TRUE(Started(thread));
    SteppedClock::AdvanceMilliseconds(0.999);
    EXPECT_TRUE(body.starts.empty());
    SteppedClock::AdvanceMilliseconds(0.001);
    SteppedClock::AdvanceMilliseconds(5000);
    EXPECT_EQ(body.starts, (std::vector<int64_t>{1}));
    EXPECT_EQ(body.args, (std::vector<void*>{&argument}));
    const int64_t before = ElapsedMs();
    thread.Exit();
    EXPECT_EQ(ElapsedMs(), before) << "the loop had already ended";
}

TEST(Thread, RunsKeepTheirPeriodAndALateRunIsNotMadeUp) {
    const SteppedClockScope clock;
    Recorder body(5);
    QelThread thread{};
    thread.Initialize();
    thread.Create(&body, nullptr, 30.0f);
    ASSERT_TRUE(Started(thread));
    StepMilliseconds(100);
    // 33.333 ms a period: a 5 ms run, then 28 ms of sleep.
    EXPECT_EQ(body.starts, (std::vector<int64_t>{1, 34, 67, 100}));
    thread.Exit();

    Recorder slow(50);
    thread.Create(&slow, nullptr, 30.0f);
    ASSERT_TRUE(Started(thread));
    StepMilliseconds(160);
    const int64_t begin = slow.starts.front();
    EXPECT_EQ(slow.starts, (std::vector<int64_t>{begin, begin + 50, begin + 100, begin + 150}));
    thread.Exit();
}

TEST(Thread, ExitWaitsForTheSleepingLoop) {
    const SteppedClockScope clock;
    Recorder body;
    QelThread thread{};
    thread.Initialize();
    thread.Create(&body, nullptr, 1.0f);
    ASSERT_TRUE(Started(thread));
    StepMilliseconds(10);
    ASSERT_EQ(body.starts.size(), 1u);
    thread.Exit();
    // The loop sleeps until 1001 ms, and Exit looks every 100 ms.
    EXPECT_EQ(ElapsedMs(), 1010);
    EXPECT_EQ(body.starts.size(), 1u) << "a stop takes effect before the next run";
}

TEST(Thread, ATinyRateIsRaisedToTheLeast) {
    const SteppedClockScope clock;
    Recorder body;
    QelThread thread{};
    thread.Initialize();
    thread.Create(&body, nullptr, 0.0f);
    ASSERT_TRUE(Started(thread));
    StepMilliseconds(1);
    // 0.0001 runs a second: ten million milliseconds apart.
    SteppedClock::AdvanceMilliseconds(9'999'999);
    EXPECT_EQ(body.starts, (std::vector<int64_t>{1}));
    SteppedClock::AdvanceMilliseconds(1);
    EXPECT_EQ(body.starts, (std::vector<int64_t>{1, 10'000'001}));
    SteppedClock::AdvanceMilliseconds(9'999'950);
    thread.Exit();
    EXPECT_EQ(ElapsedMs(), 20'000'051);
    EXPECT_EQ(body.starts.size(), 2u);
}

TEST(Thread, ExitWithoutAStartedThreadReturnsAtOnce) {
    const SteppedClockScope clock;
    Recorder body;
    QelThread thread{};
    thread.Initialize();
    thread.Exit();
    thread.Create(&body, nullptr, 30.0f);
    thread.Exit();
    thread.Destroy();
    EXPECT_EQ(ElapsedMs(), 0);
    EXPECT_TRUE(body.starts.empty());
}

TEST(Thread, TheWaitIsTheRestOfThePeriodAndNeverMore) {
    const double period = 1000.0 / 30.0;
    const struct {
        int64_t start, now;
        long long wait;
    } cases[] = {
        {1000, 1005, 28},                // the rest of the period, truncated
        {1000, 1000, 33},                // an instant run
        {1000, 1033, 0},                 // 0.333 ms left: no sleep
        {1000, 1040, -6},                // late: the next run follows at once
        {1000, 900, 33},                 // the clock was set back during the run
        {1000, -4'000'000'000'000, 33},  // far back
    };
    for (const auto& c : cases) EXPECT_EQ(CalcThreadWait(period, c.start, c.now), c.wait) << c.now;
    EXPECT_EQ(CalcThreadWait(1000.0 / 0.0001, 0, 0), 10'000'000);
}

class Counter : public QelThreadObject {
public:
    void Run(void*) override { ++runs; }
    std::atomic<int> runs{0};
};

TEST(ThreadFreeRunning, RepeatsOnTheRealClockUntilExit) {
    Counter body;
    QelThread thread{};
    thread.Initialize();
    thread.Create(&body, nullptr, 200.0f);
    ASSERT_TRUE(thread.Run());
    const timespec pause{0, 60'000'000};
    nanosleep(&pause, nullptr);
    thread.Exit();
    const int runs = body.runs;
    EXPECT_GE(runs, 2);
    nanosleep(&pause, nullptr);
    EXPECT_EQ(body.runs, runs) << "no run after Exit returned";
}

}  // namespace
