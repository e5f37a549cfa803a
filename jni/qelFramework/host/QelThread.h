#pragma once

#include <pthread.h>

#include <atomic>

// The body a worker thread runs.
class QelThreadObject {
public:
    virtual ~QelThreadObject() = default;
    virtual void Run(void* arg) = 0;
};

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
