/*
 * Runs a QelThreadObject on a POSIX thread, either once or again and again at a requested rate.
 * Create only stores the settings; Run starts the thread, whose entry point hands over to Loop.
 * The running flag asks the loop to stop and ended reports that it has, so Exit clears the first,
 * polls the second and then joins.
 */
#include <time.h>

#include <algorithm>
#include <cerrno>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelThread.h"

namespace {

constexpr float kLeastRate = 0.0001f;
constexpr double kMillisecondsPerSecond = 1000.0;
// The worker's pause before its first run.
constexpr long long kStartDelay = 1;
// How often Exit looks whether the loop has finished.
constexpr long long kExitPoll = 100;

}  // namespace

// What is left of the period after a run, fraction dropped: a period of 33.3 and a run of 10 ms
// give 23. An overrun gives a value below zero, for which Loop does not sleep. If the clock was
// set back, elapsed is negative and the min holds the wait to one period.
long long CalcThreadWait(double period, int64_t runStart, int64_t now) {
    const double elapsed = static_cast<double>(now - runStart);
    return static_cast<long long>(std::min(period, period - elapsed));
}

void QelThread::Initialize() {
    handle = pthread_t{};
    hasThread = false;
    rate = 1.0f;
    repeating = false;
    object = nullptr;
    argument = nullptr;
    running = false;
    ended = false;
}

void QelThread::Create(QelThreadObject* body, void* arg) {
    rate = 0.0f;
    repeating = false;
    object = body;
    argument = arg;
    running = false;
    ended = false;
}

void QelThread::Create(QelThreadObject* body, void* arg, float runsPerSecond) {
    // The floor keeps Loop from dividing by zero or by a negative rate.
    rate = std::max(kLeastRate, runsPerSecond);
    repeating = true;
    object = body;
    argument = arg;
    running = false;
    ended = false;
}

bool QelThread::Run() {
    // Both flags are set before the thread exists: Loop would quit at once on a false running, and
    // a late write here could undo the ended of a quick run.
    running = true;
    ended = false;
    if (pthread_create(&handle, nullptr, ThreadMain, this) != 0) {
        running = false;
        ended = true;
        hasThread = false;
        return false;
    }
    hasThread = true;
    return true;
}

void QelThread::Exit() {
    running = false;
    // Without a thread there is no loop to wait for.
    while (hasThread && !ended) ThreadSleep(kExitPoll);
    Destroy();
}

void QelThread::Destroy() {
    running = false;
    if (!hasThread) return;
    // Blocks until Loop returns, so Destroy without Exit also waits out the current run and the
    // sleep after it.
    pthread_join(handle, nullptr);
    handle = pthread_t{};
    hasThread = false;
}

void QelThread::ThreadSleep(long long ms) {
    if (ms <= 0) return;
    // 1500 ms becomes 1 s and 500,000,000 ns. A signal can cut the sleep short; nanosleep then
    // leaves the unslept time in remaining, and the loop sleeps only that.
    timespec remaining{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
    timespec request{};
    do {
        request = remaining;
    } while (nanosleep(&request, &remaining) != 0 && errno == EINTR);
}

void* QelThread::ThreadMain(void* self) {
    static_cast<QelThread*>(self)->Loop();
    return nullptr;
}

void QelThread::Loop() {
    ThreadSleep(kStartDelay);
    const double period = repeating ? kMillisecondsPerSecond / rate : 0.0;
    while (running) {
        const int64_t start = GetCurrentTimeMillis();
        if (object != nullptr) object->Run(argument);
        if (!repeating) break;
        const long long wait = CalcThreadWait(period, start, GetCurrentTimeMillis());
        if (wait > 0) ThreadSleep(wait);
    }
    ended = true;
}
