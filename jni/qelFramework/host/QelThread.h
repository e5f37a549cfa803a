#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

// The body a worker thread runs.
class QelThreadObject {
public:
    virtual ~QelThreadObject() = default;
    virtual void Run(void* arg) = 0;
};

// Milliseconds to sleep after a run that began at runStart and ended at now (clock milliseconds), so that runs are
// one period (milliseconds) apart: the rest of the period, truncated, and never more than one period, so that a clock
// set back during a run delays nothing; 0 or less when the run took the whole period.
long long CalcThreadWait(double period, int64_t runStart, int64_t now);

// Runs a body on a platform thread once or repeatedly at a fixed rate. The running and ended flags are the only
// state shared with the worker; the wait between runs is at most one period even when the clock jumps. Created and
// stopped by the game thread (Thread.cpp).
class QelThread {
public:
    void Initialize();
    // One run.
    void Create(QelThreadObject* body, void* arg);
    // Repeated runs per second, at least 0.0001.
    void Create(QelThreadObject* body, void* arg, float rate);
    // True when the thread started.
    bool Run();
    // Stops the loop and waits for its end.
    void Exit();
    void Destroy();
    static void ThreadSleep(long long ms);

private:
    static void* ThreadMain(void* self);
    void Loop();

    pthread_t handle;
    bool hasThread;
    float rate;
    bool repeating;
    QelThreadObject* object;
    void* argument;
    std::atomic<bool> running;
    std::atomic<bool> ended;
};
