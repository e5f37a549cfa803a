// The mixer and its three outputs: an SDL audio device, the monotonic clock, or pulls by a test.
#include "Mixer.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "Objects.h"
#include "vyn/AudioOutput.h"

namespace vyn::audio {
namespace {

constexpr std::size_t kDeviceFrames = 1024;
// The clock output wakes this often; it never makes up more than a minute at once.
constexpr auto kClockPeriod = std::chrono::milliseconds(5);
constexpr int64_t kClockMaxCatchUp = int64_t{kOutputRate} * 60;

// Guarded by SoundLock().
struct MixState {
    std::vector<MixSource*> sources;
    std::vector<float> mix;
};

MixState& Mix() {
    static auto* state = new MixState;  // outlives the device and clock threads at exit
    return *state;
}

void RunCompletions(std::vector<Completion>& completions) {
    for (const Completion& completion : completions) {
        if (completion.androidCallback) completion.androidCallback(completion.androidQueue, completion.context);
        if (completion.callback) completion.callback(completion.queue, completion.context);
    }
    if (completions.empty()) return;
    std::lock_guard lock(SoundLock());
    for (const Completion& completion : completions) --*completion.inFlight;
    CompletionsDone().notify_all();
}

int16_t ToSample(float value) {
    return static_cast<int16_t>(std::clamp(std::lrint(value), -32768L, 32767L));
}

// Mixes the next `frames` frames into `out` (interleaved stereo), then runs the callbacks that became due.
void MixFrames(int16_t* out, std::size_t frames) {
    std::vector<Completion> completions;
    {
        std::lock_guard lock(SoundLock());
        MixState& state = Mix();
        state.mix.assign(frames * kOutputChannels, 0.0f);
        for (MixSource* source : state.sources) source->MixInto(state.mix.data(), frames, completions);
        for (std::size_t i = 0; i < state.mix.size(); ++i) out[i] = ToSample(state.mix[i]);
    }
    RunCompletions(completions);
}

void DeviceCallback(void*, Uint8* stream, int length) {
    MixFrames(reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(length) / (kOutputChannels * 2));
}

// The monotonic clock in output frames.
int64_t MonotonicFrames() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * kOutputRate + int64_t{now.tv_nsec} * kOutputRate / 1'000'000'000;
}

// Consumes the players' buffers at the output rate as the clock runs. A clock that goes back stalls the output
// until it has caught up again.
class ClockOutput {
public:
    void Start() {
        stop_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    void Stop() {
        {
            std::lock_guard lock(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        int64_t produced = MonotonicFrames();
        std::vector<int16_t> scratch(kDeviceFrames * kOutputChannels);
        std::unique_lock lock(lock_);
        while (!wake_.wait_for(lock, kClockPeriod, [this] { return stop_; })) {
            lock.unlock();
            const int64_t due = MonotonicFrames();
            if (due - produced > kClockMaxCatchUp) produced = due - kClockMaxCatchUp;
            while (produced < due) {
                const auto frames = static_cast<std::size_t>(std::min<int64_t>(due - produced, kDeviceFrames));
                MixFrames(scratch.data(), frames);
                produced += static_cast<int64_t>(frames);
            }
            lock.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// Which output runs; changed only under `lock`, never while SoundLock() is held (closing the device waits for its
// callback, which takes that lock).
struct OutputState {
    std::mutex lock;
    std::atomic<Output> current{Output::None};
    SDL_AudioDeviceID device = 0;
    ClockOutput clock;
};

OutputState& Outputs() {
    static auto* state = new OutputState;
    return *state;
}

void StopOutput(OutputState& state) {
    switch (state.current.load()) {
        case Output::Device:
            SDL_CloseAudioDevice(state.device);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            state.device = 0;
            break;
        case Output::Clock: state.clock.Stop(); break;
        case Output::None:
        case Output::Capture: break;
    }
    state.current = Output::None;
}

bool OpenDevice(OutputState& state) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = DeviceCallback;
    SDL_AudioSpec obtained{};
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (state.device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(state.device, 0);
    return true;
}

Output StartOutput(OutputState& state, Output output) {
    if (output == Output::Device && !OpenDevice(state)) output = Output::Clock;
    if (output == Output::Clock) state.clock.Start();
    state.current = output;
    return output;
}

}  // namespace

void AddSource(MixSource* source) {
    Mix().sources.push_back(source);
}

void RemoveSource(MixSource* source) {
    std::erase(Mix().sources, source);
}

std::condition_variable& CompletionsDone() {
    static auto* done = new std::condition_variable;
    return *done;
}

void StartDefaultOutput() {
    OutputState& state = Outputs();
    std::lock_guard lock(state.lock);
    if (state.current == Output::None) StartOutput(state, Output::Device);
}

OutputFormat GetOutputFormat() {
    return {kOutputRate, kOutputChannels, 16};
}

Output SelectOutput(Output output) {
    OutputState& state = Outputs();
    std::lock_guard lock(state.lock);
    StopOutput(state);
    return StartOutput(state, output);
}

Output CurrentOutput() {
    return Outputs().current;
}

std::vector<int16_t> PullFrames(std::size_t frames) {
    OutputState& state = Outputs();
    std::lock_guard lock(state.lock);
    if (state.current != Output::Capture) return {};
    std::vector<int16_t> out(frames * kOutputChannels);
    MixFrames(out.data(), frames);
    return out;
}

}  // namespace vyn::audio
