// The one output that every player is mixed into (see vyn/AudioOutput.h for its modes and format).
#ifndef VYN_PLATFORM_MIXER_H
#define VYN_PLATFORM_MIXER_H

#include <SLES/OpenSLES.h>
#include <SLES/OpenSLES_Android.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyn::audio {

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// A buffer-queue callback due after a buffer was played. The player waits for `inFlight` to reach 0 before it
// goes away, so the call may use the queue.
struct Completion {
    slAndroidSimpleBufferQueueCallback androidCallback;
    SLAndroidSimpleBufferQueueItf androidQueue;
    slBufferQueueCallback callback;
    SLBufferQueueItf queue;
    void* context;
    int* inFlight;
};

// Something that adds to the mix: MixInto adds `frames` stereo frames to `mix` (sample units, not normalised) and
// appends the callbacks it owes. Called with SoundLock() held.
class MixSource {
public:
    virtual void MixInto(float* mix, std::size_t frames, std::vector<Completion>& completions) = 0;

protected:
    ~MixSource() = default;
};

// With SoundLock() held.
void AddSource(MixSource* source);
void RemoveSource(MixSource* source);

// Signalled, under SoundLock(), whenever callbacks in flight have finished.
std::condition_variable& CompletionsDone();

// Starts Device (or Clock) unless an output is running.
void StartDefaultOutput();

bool IsRealizedOutputMix(SLObjectItf handle);

}  // namespace vyn::audio

#endif
