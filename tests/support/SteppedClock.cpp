/*
 * Replaces the program's time, sleep and thread-creation calls with versions that run on a
 * simulated clock. Time moves when the controller, the thread that called Start, advances or
 * sleeps; threads created while the clock runs are workers, whose sleeps block until that time
 * arrives. After each move the controller waits until every worker sleeps past the new time or has
 * ended, which makes their work repeatable from run to run. One mutex guards the shared state and
 * one condition variable carries the signals both ways. While the clock is stopped, calls go to
 * the real functions.
 */
#include "tests/support/SteppedClock.h"

#include <pthread.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

extern "C" {
// These names follow the linker's --wrap option: calls to clock_gettime are bound to
// __wrap_clock_gettime below, and __real_clock_gettime reaches the system's function.
int __real_clock_gettime(clockid_t clock, timespec* time);
int __real_gettimeofday(timeval* time, void* zone);
time_t __real_time(time_t* time);
int __real_nanosleep(const timespec* duration, timespec* remaining);
int __real_clock_nanosleep(clockid_t clock, int flags, const timespec* request, timespec* remaining);
int __real_usleep(useconds_t microseconds);
unsigned __real_sleep(unsigned seconds);
int __real_pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument);
}

namespace vyn::test {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
// The monotonic clock reads this much when the stepped clock starts, so that no reading is 0.
constexpr int64_t kMonotonicBase = 1000 * kNanosecondsPerSecond;
// Real time after which a step whose workers do not settle is taken to be stuck.
constexpr auto kStuckAfter = std::chrono::seconds(20);

// One thread's sleep as the controller sees it, read and written under the state's mutex. wakeAt
// is on the scale of ClockState::now and means something just while sleeping is true.
struct Worker {
    bool sleeping = false;
    int64_t wakeAt = 0;
};

// Carries the real start function into RunWorker and holds the thread's Worker at a fixed address
// for the set. RunWorker deletes it when the thread ends; if no thread could be created,
// __wrap_pthread_create does.
struct Trampoline {
    void* (*start)(void*);
    void* argument;
    Worker worker;
};

struct ClockState {
    std::mutex mutex;
    std::condition_variable changed;
    bool running = false;
    pthread_t controller{};
    // epoch is the wall-clock time at Start, and now is the nanoseconds passed since then.
    int64_t epoch = 0;
    int64_t now = 0;
    std::set<Worker*> workers;
};

// Built at the first call, so a time call made during another file's static initialisation finds
// it ready.
ClockState& State() {
    static ClockState state;
    return state;
}

// Null on the controller and on threads created while the clock was stopped; sleeps of such other
// threads stay real.
thread_local Worker* t_worker = nullptr;

int64_t ToNanoseconds(const timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

timespec ToTimespec(int64_t nanoseconds) {
    return {static_cast<time_t>(nanoseconds / kNanosecondsPerSecond),
            static_cast<long>(nanoseconds % kNanosecondsPerSecond)};
}

bool IsController(const ClockState& state) {
    return pthread_equal(state.controller, pthread_self()) != 0;
}

[[noreturn]] void Stuck(const char* what) {
    std::fprintf(stderr, "stepped clock: %s\n", what);
    std::abort();
}

bool WorkersSettled(const ClockState& state) {
    for (const Worker* worker : state.workers) {
        // A worker with wakeAt 30 when now is 30 is still marked as sleeping until it gets the
        // mutex. The second test counts it as busy, or the controller would go on before it had
        // run.
        if (!worker->sleeping || worker->wakeAt <= state.now) return false;
    }
    return true;
}

// Time jumps in one go: if a worker sleeps 5 ms at time 0 and the clock moves 16 ms, it wakes once
// and reads 16; sleeping 5 ms more, until 21, settles it. Waiting gives up the mutex, which the
// workers need in order to run. A step of zero or less moves nothing but still waits for them.
void AdvanceLocked(std::unique_lock<std::mutex>& lock, ClockState& state, int64_t nanoseconds) {
    if (nanoseconds > 0) state.now += nanoseconds;
    state.changed.notify_all();
    if (!state.changed.wait_for(lock, kStuckAfter, [&] { return WorkersSettled(state); })) {
        Stuck("a worker thread did not go back to sleep; does it wait for something other than the clock?");
    }
}

// Sleeps on the stepped clock. False when the clock is not running for this thread, so the real sleep applies.
bool SteppedSleep(int64_t nanoseconds) {
    ClockState& state = State();
    std::unique_lock lock(state.mutex);
    if (!state.running) return false;
    // The controller must move the clock itself; if it waited like a worker, nobody would be left
    // to wake it.
    if (IsController(state)) {
        AdvanceLocked(lock, state, nanoseconds);
        return true;
    }
    Worker* worker = t_worker;
    if (worker == nullptr) return false;
    if (nanoseconds <= 0) return true;
    worker->wakeAt = state.now + nanoseconds;
    worker->sleeping = true;
    // Tells a controller waiting in AdvanceLocked that this worker has settled.
    state.changed.notify_all();
    // Stop also ends the wait, so a worker can return before its wake time and does not hang on a
    // clock that no longer moves.
    state.changed.wait(lock, [&] { return !state.running || state.now >= worker->wakeAt; });
    worker->sleeping = false;
    return true;
}

// The two wall clocks count from the epoch, and every other clock id from the monotonic base: 2 s
// after Start, CLOCK_MONOTONIC reads 1002 s.
bool SteppedReading(clockid_t clock, int64_t& nanoseconds) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.running) return false;
    const bool wallClock = clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
    nanoseconds = (wallClock ? state.epoch : kMonotonicBase) + state.now;
    return true;
}

void* RunWorker(void* argument) {
    auto* trampoline = static_cast<Trampoline*>(argument);
    t_worker = &trampoline->worker;
    void* result = trampoline->start(trampoline->argument);
    {
        ClockState& state = State();
        std::lock_guard lock(state.mutex);
        // An ended thread never sleeps again, so it must leave the set and signal, or the
        // controller would wait for it until the time-out.
        state.workers.erase(&trampoline->worker);
        state.changed.notify_all();
    }
    // Cleared before the delete, so that a sleep in a thread-local destructor does not use the
    // freed Worker.
    t_worker = nullptr;
    delete trampoline;
    return result;
}

}  // namespace

// The calling thread becomes the controller, and elapsed time starts again from 0.
void SteppedClock::Start(int64_t epochNanoseconds) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.running) Stuck("started twice");
    state.running = true;
    state.controller = pthread_self();
    state.epoch = epochNanoseconds;
    state.now = 0;
}

// Does not wait for workers: it reports those still registered and wakes the sleeping ones, whose
// next sleeps are then real.
void SteppedClock::Stop() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.workers.empty()) {
        std::fprintf(stderr, "stepped clock: stopped with %zu worker thread(s) still running\n", state.workers.size());
    }
    state.running = false;
    state.changed.notify_all();
}

bool SteppedClock::IsRunning() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.running;
}

void SteppedClock::Advance(int64_t nanoseconds) {
    ClockState& state = State();
    std::unique_lock lock(state.mutex);
    if (!state.running || !IsController(state)) Stuck("advanced while not running, or not by the controller");
    AdvanceLocked(lock, state, nanoseconds);
}

// Stop leaves the value alone, so it can still be read until the next Start.
int64_t SteppedClock::Elapsed() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.now;
}

}  // namespace vyn::test

using vyn::test::SteppedReading;
using vyn::test::SteppedSleep;

extern "C" {

int __wrap_clock_gettime(clockid_t clock, timespec* time) {
    int64_t nanoseconds = 0;
    if (time == nullptr || !SteppedReading(clock, nanoseconds)) return __real_clock_gettime(clock, time);
    *time = vyn::test::ToTimespec(nanoseconds);
    return 0;
}

int __wrap_gettimeofday(timeval* time, void* zone) {
    int64_t nanoseconds = 0;
    if (time == nullptr || !SteppedReading(CLOCK_REALTIME, nanoseconds)) return __real_gettimeofday(time, zone);
    time->tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    // A reading of 1234567890 ns gives 1 s and 234567 µs; the rest is cut off.
    time->tv_usec = static_cast<suseconds_t>(nanoseconds % 1'000'000'000 / 1000);
    return 0;
}

time_t __wrap_time(time_t* result) {
    int64_t nanoseconds = 0;
    if (!SteppedReading(CLOCK_REALTIME, nanoseconds)) return __real_time(result);
    const auto seconds = static_cast<time_t>(nanoseconds / 1'000'000'000);
    if (result != nullptr) *result = seconds;
    return seconds;
}

int __wrap_nanosleep(const timespec* duration, timespec* remaining) {
    if (duration == nullptr || !SteppedSleep(vyn::test::ToNanoseconds(*duration))) {
        return __real_nanosleep(duration, remaining);
    }
    // A stepped sleep is never cut short by a signal, so no time remains.
    if (remaining != nullptr) *remaining = {};
    return 0;
}

int __wrap_clock_nanosleep(clockid_t clock, int flags, const timespec* request, timespec* remaining) {
    if (request == nullptr) return __real_clock_nanosleep(clock, flags, request, remaining);
    int64_t duration = vyn::test::ToNanoseconds(*request);
    int64_t now = 0;
    if ((flags & TIMER_ABSTIME) != 0) {
        if (!SteppedReading(clock, now)) return __real_clock_nanosleep(clock, flags, request, remaining);
        // An absolute deadline becomes a duration: 1005 s asked for at a reading of 1002 s is a
        // sleep of 3 s. A deadline already past gives zero or less, and a worker returns at once.
        duration -= now;
    }
    if (!SteppedSleep(duration)) return __real_clock_nanosleep(clock, flags, request, remaining);
    if (remaining != nullptr) *remaining = {};
    return 0;
}

int __wrap_usleep(useconds_t microseconds) {
    if (!SteppedSleep(static_cast<int64_t>(microseconds) * 1000)) return __real_usleep(microseconds);
    return 0;
}

unsigned __wrap_sleep(unsigned seconds) {
    if (!SteppedSleep(static_cast<int64_t>(seconds) * 1'000'000'000)) return __real_sleep(seconds);
    return 0;
}

int __wrap_pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    auto& state = vyn::test::State();
    auto* trampoline = new vyn::test::Trampoline{start, argument, {}};
    {
        std::lock_guard lock(state.mutex);
        if (!state.running) {
            delete trampoline;
            return __real_pthread_create(thread, attributes, start, argument);
        }
        // Registered before the thread exists and not yet sleeping, so an Advance right after
        // creation waits until the new thread reaches its first sleep or ends.
        state.workers.insert(&trampoline->worker);
    }
    const int result = __real_pthread_create(thread, attributes, vyn::test::RunWorker, trampoline);
    // RunWorker never ran, so the entry and the trampoline have to be removed here.
    if (result != 0) {
        std::lock_guard lock(state.mutex);
        state.workers.erase(&trampoline->worker);
        delete trampoline;
    }
    return result;
}

}  // extern "C"
