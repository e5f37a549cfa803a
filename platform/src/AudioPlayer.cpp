// Audio players: a queue of the caller's PCM buffers, played in turn while the player is PLAYING, resampled to the
// output rate, scaled by the volume level and added to the mix. A buffer counts as queued until its last frame
// has gone to the mix; an empty queue leaves the player PLAYING and silent. Stopping keeps the queue; Clear
// empties it.
#include "AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <new>

#include "Mixer.h"
#include "Objects.h"

namespace vyn::audio {
namespace {

// Turns a player of the sound API into a source for the mixer. CreateAudioPlayer checks the
// request and builds the object, Realize adds it to the mix, and MixInto then pulls frames through
// Take, either straight into the mix or by way of a resampler. Calls from the program arrive
// through the function tables, find their player from the handle, and change its queue, play state
// and volume under SoundLock(). Finished buffers are reported as Completion entries, and Destroy
// waits until none of them is outstanding.
struct PcmBuffer {
    const uint8_t* bytes;
    SLuint32 size;
};

class AudioPlayer final : public Object, public MixSource {
public:
    AudioPlayer(int channels, int rate, SLuint32 capacity, bool hasQueue);
    ~AudioPlayer() override {
        if (resampler_) SDL_FreeAudioStream(resampler_);
    }
    bool Prepare();

    SLresult Realize() override;
    SLresult FindInterface(SLInterfaceID iid, void* out) override;
    void Destroy() override;
    void MixInto(float* mix, std::size_t frames, std::vector<Completion>& completions) override;

    // With SoundLock() held.
    SLresult SetPlayState(SLuint32 state);
    SLuint32 PlayState() const { return playState_; }
    SLresult SetLevel(SLmillibel level);
    SLmillibel Level() const { return level_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Mute() const { return mute_; }
    SLresult Enqueue(const void* bytes, SLuint32 size);
    void Clear();
    // Includes the buffer that is partly played, since Take removes the head only when less than
    // one whole frame of it is left.
    SLuint32 QueuedCount() const { return static_cast<SLuint32>(queue_.size()); }
    SLuint32 PlayedCount() const { return played_; }
    void SetCallback(slAndroidSimpleBufferQueueCallback android, slBufferQueueCallback standard, void* context);

private:
    std::size_t Take(float* stereo, std::size_t frames, std::vector<Completion>& completions);
    void MixResampled(float* mix, std::size_t frames, float gain, std::vector<Completion>& completions);

    // Each slot pairs a function table with this player, which is how OwnerOf gets from an
    // interface handle back to the object.
    InterfaceSlot<SLPlayItf_> playSlot_;
    InterfaceSlot<SLVolumeItf_> volumeSlot_;
    InterfaceSlot<SLAndroidSimpleBufferQueueItf_> androidQueueSlot_;
    InterfaceSlot<SLBufferQueueItf_> queueSlot_;

    const int channels_;
    const int rate_;
    const SLuint32 capacity_;
    // Set when the creator asked for either queue interface; FindInterface refuses both of them
    // otherwise.
    const bool hasQueue_;
    SDL_AudioStream* resampler_ = nullptr;  // only when the rate differs from the output's
    // Counts real frames only, not the silence used as padding, so that MixResampled can work out
    // how much output the sound itself is still owed.
    std::size_t resampledIn_ = 0;           // frames put into the resampler since it was last cleared
    std::size_t resampledOut_ = 0;          // and frames taken from it

    SLuint32 playState_ = SL_PLAYSTATE_STOPPED;
    SLmillibel level_ = 0;
    bool mute_ = false;
    // Holds pointers into the caller's memory, not copies of the sound.
    std::deque<PcmBuffer> queue_;
    SLuint32 headOffset_ = 0;  // bytes of the first buffer already mixed
    // Counts buffers that Take has finished. Clear neither resets it nor adds the buffers it
    // drops.
    SLuint32 played_ = 0;
    slAndroidSimpleBufferQueueCallback androidCallback_ = nullptr;
    slBufferQueueCallback callback_ = nullptr;
    void* callbackContext_ = nullptr;
    // Raised in Take for each completion recorded. The completion carries this counter's address,
    // so the player must stay alive until the count is back at 0.
    int callbacksInFlight_ = 0;
    std::vector<float> scratch_;
    std::vector<float> resampled_;
};

template <class Table>
AudioPlayer* PlayerOf(const Table* const* handle) {
    // The downcast holds because the tables used with it are placed only in the slots of an
    // AudioPlayer.
    return static_cast<AudioPlayer*>(OwnerOf<Table>(handle));
}

// Runs `call` on the player behind `handle` with SoundLock() held.
template <class Table, class Call>
SLresult WithPlayer(const Table* const* handle, Call call) {
    // The owner is looked up before the lock is taken, so a handle without one fails without
    // touching shared state.
    AudioPlayer* player = PlayerOf(handle);
    if (!player) return SL_RESULT_PARAMETER_INVALID;
    std::lock_guard lock(SoundLock());
    return call(*player);
}

SLresult SetPlayState(SLPlayItf self, SLuint32 state) {
    return WithPlayer(self, [&](AudioPlayer& player) { return player.SetPlayState(state); });
}

SLresult GetPlayState(SLPlayItf self, SLuint32* state) {
    if (!state) return SL_RESULT_PARAMETER_INVALID;
    return WithPlayer(self, [&](AudioPlayer& player) {
        *state = player.PlayState();
        return SL_RESULT_SUCCESS;
    });
}

constexpr SLPlayItf_ kPlayTable = {SetPlayState, GetPlayState};

SLresult SetVolumeLevel(SLVolumeItf self, SLmillibel level) {
    return WithPlayer(self, [&](AudioPlayer& player) { return player.SetLevel(level); });
}

SLresult GetVolumeLevel(SLVolumeItf self, SLmillibel* level) {
    if (!level) return SL_RESULT_PARAMETER_INVALID;
    return WithPlayer(self, [&](AudioPlayer& player) {
        *level = player.Level();
        return SL_RESULT_SUCCESS;
    });
}

SLresult GetMaxVolumeLevel(SLVolumeItf self, SLmillibel* level) {
    // Needs no lock: the maximum is the constant 0, the same limit that SetLevel enforces, and no
    // state of the player is read.
    if (!level || !PlayerOf(self)) return SL_RESULT_PARAMETER_INVALID;
    *level = 0;
    return SL_RESULT_SUCCESS;
}

SLresult SetMute(SLVolumeItf self, SLboolean mute) {
    return WithPlayer(self, [&](AudioPlayer& player) {
        // Any value other than SL_BOOLEAN_FALSE mutes.
        player.SetMute(mute != SL_BOOLEAN_FALSE);
        return SL_RESULT_SUCCESS;
    });
}

SLresult GetMute(SLVolumeItf self, SLboolean* mute) {
    if (!mute) return SL_RESULT_PARAMETER_INVALID;
    return WithPlayer(self, [&](AudioPlayer& player) {
        *mute = player.Mute() ? SL_BOOLEAN_TRUE : SL_BOOLEAN_FALSE;
        return SL_RESULT_SUCCESS;
    });
}

constexpr SLVolumeItf_ kVolumeTable = {SetVolumeLevel, GetVolumeLevel, GetMaxVolumeLevel, SetMute, GetMute};

// The two queue interfaces differ only in their handle types.
template <class Table>
SLresult Enqueue(const Table* const* self, const void* bytes, SLuint32 size) {
    return WithPlayer(self, [&](AudioPlayer& player) { return player.Enqueue(bytes, size); });
}

template <class Table>
SLresult Clear(const Table* const* self) {
    return WithPlayer(self, [&](AudioPlayer& player) {
        player.Clear();
        return SL_RESULT_SUCCESS;
    });
}

template <class Table, class State>
SLresult GetQueueState(const Table* const* self, State* state) {
    if (!state) return SL_RESULT_PARAMETER_INVALID;
    return WithPlayer(self, [&](AudioPlayer& player) {
        *state = {player.QueuedCount(), player.PlayedCount()};
        return SL_RESULT_SUCCESS;
    });
}

SLresult RegisterAndroidCallback(SLAndroidSimpleBufferQueueItf self, slAndroidSimpleBufferQueueCallback callback,
                                 void* context) {
    return WithPlayer(self, [&](AudioPlayer& player) {
        // Passing nullptr for the other kind means a player has one callback at a time:
        // registering through either interface replaces what was registered through the other. A
        // null callback turns the reports off.
        player.SetCallback(callback, nullptr, context);
        return SL_RESULT_SUCCESS;
    });
}

SLresult RegisterCallback(SLBufferQueueItf self, slBufferQueueCallback callback, void* context) {
    return WithPlayer(self, [&](AudioPlayer& player) {
        player.SetCallback(nullptr, callback, context);
        return SL_RESULT_SUCCESS;
    });
}

// The entries must stand in the order of the interface struct's members, because callers reach
// them by position.
constexpr SLAndroidSimpleBufferQueueItf_ kAndroidQueueTable = {
    Enqueue<SLAndroidSimpleBufferQueueItf_>, Clear<SLAndroidSimpleBufferQueueItf_>,
    GetQueueState<SLAndroidSimpleBufferQueueItf_, SLAndroidSimpleBufferQueueState>, RegisterAndroidCallback};

constexpr SLBufferQueueItf_ kQueueTable = {Enqueue<SLBufferQueueItf_>, Clear<SLBufferQueueItf_>,
                                           GetQueueState<SLBufferQueueItf_, SLBufferQueueState>, RegisterCallback};

AudioPlayer::AudioPlayer(int channels, int rate, SLuint32 capacity, bool hasQueue)
    : playSlot_{&kPlayTable, this},
      volumeSlot_{&kVolumeTable, this},
      androidQueueSlot_{&kAndroidQueueTable, this},
      queueSlot_{&kQueueTable, this},
      channels_(channels),
      rate_(rate),
      capacity_(capacity),
      hasQueue_(hasQueue) {}

// Must succeed before the player is used, because MixInto takes a null resampler_ to mean that the
// rates match. The stream converts the rate only: Take has already made stereo floats out of mono
// or stereo input.
bool AudioPlayer::Prepare() {
    if (rate_ == kOutputRate) return true;
    resampler_ = SDL_NewAudioStream(AUDIO_F32SYS, kOutputChannels, rate_, AUDIO_F32SYS, kOutputChannels, kOutputRate);
    return resampler_ != nullptr;
}

SLresult AudioPlayer::Realize() {
    const SLresult result = Object::Realize();
    // Joins the mix only after the base class has accepted the call, so a player that failed to
    // realize is not mixed.
    if (result == SL_RESULT_SUCCESS) AddSource(this);
    return result;
}

SLresult AudioPlayer::FindInterface(SLInterfaceID iid, void* out) {
    // Each branch writes the handle type that belongs to its ID; on an unsupported ID, out is left
    // untouched.
    if (SameId(iid, SL_IID_PLAY)) {
        *static_cast<SLPlayItf*>(out) = playSlot_.Handle();
    } else if (SameId(iid, SL_IID_VOLUME)) {
        *static_cast<SLVolumeItf*>(out) = volumeSlot_.Handle();
    } else if (hasQueue_ && SameId(iid, SL_IID_ANDROIDSIMPLEBUFFERQUEUE)) {
        *static_cast<SLAndroidSimpleBufferQueueItf*>(out) = androidQueueSlot_.Handle();
    } else if (hasQueue_ && SameId(iid, SL_IID_BUFFERQUEUE)) {
        *static_cast<SLBufferQueueItf*>(out) = queueSlot_.Handle();
    } else {
        return SL_RESULT_FEATURE_UNSUPPORTED;
    }
    return SL_RESULT_SUCCESS;
}

// Waits for callbacks already under way; a callback must not destroy its own player.
void AudioPlayer::Destroy() {
    {
        std::unique_lock lock(SoundLock());
        // Leaving the mix comes first, so that no further completions are added while the wait
        // below runs the count down.
        RemoveSource(this);
        // The wait gives up SoundLock() while it sleeps, which lets callbacks still under way call
        // into the player and finish.
        CompletionsDone().wait(lock, [this] { return callbacksInFlight_ == 0; });
    }
    // Runs after the block has released the lock, as the destructor does not need it.
    delete this;
}

SLresult AudioPlayer::SetPlayState(SLuint32 state) {
    if (state != SL_PLAYSTATE_STOPPED && state != SL_PLAYSTATE_PAUSED && state != SL_PLAYSTATE_PLAYING) {
        return SL_RESULT_PARAMETER_INVALID;
    }
    // Changes nothing but the state: the queue and headOffset_ stay, so going back to PLAYING
    // continues at the frame where the player was paused or stopped.
    playState_ = state;
    return SL_RESULT_SUCCESS;
}

SLresult AudioPlayer::SetLevel(SLmillibel level) {
    // Levels are attenuation in millibels, so 0 is the loudest and positive values are refused.
    if (level > 0) return SL_RESULT_PARAMETER_INVALID;
    level_ = level;
    return SL_RESULT_SUCCESS;
}

// Stores the pointer alone, so the caller must keep the memory valid and unchanged until the
// buffer is finished or cleared. Works in every play state.
SLresult AudioPlayer::Enqueue(const void* bytes, SLuint32 size) {
    if (!bytes || size == 0) return SL_RESULT_PARAMETER_INVALID;
    // The buffer being played takes up a place too: with a capacity of 2, a third Enqueue fails
    // until the first buffer has been finished.
    if (queue_.size() >= capacity_) return SL_RESULT_BUFFER_INSUFFICIENT;
    queue_.push_back({static_cast<const uint8_t*>(bytes), size});
    return SL_RESULT_SUCCESS;
}

// Drops the buffers without reporting them as completed; the callback and the play state stay as
// they were.
void AudioPlayer::Clear() {
    queue_.clear();
    headOffset_ = 0;
    // The resampler may still hold frames of the dropped buffers, which would otherwise be heard
    // before the next sound. Its two counters must go back to 0 with it.
    if (resampler_) SDL_AudioStreamClear(resampler_);
    resampledIn_ = resampledOut_ = 0;
}

void AudioPlayer::SetCallback(slAndroidSimpleBufferQueueCallback android, slBufferQueueCallback standard,
                              void* context) {
    androidCallback_ = android;
    callback_ = standard;
    callbackContext_ = context;
}

// Moves up to `frames` frames from the queue into `stereo` as sample values; finished buffers leave the queue.
std::size_t AudioPlayer::Take(float* stereo, std::size_t frames, std::vector<Completion>& completions) {
    // Two bytes per sample: 2 for a mono frame, 4 for a stereo frame.
    const SLuint32 frameBytes = 2 * static_cast<SLuint32>(channels_);
    std::size_t taken = 0;
    while (taken < frames && !queue_.empty()) {
        const PcmBuffer& head = queue_.front();
        // Limited by the whole frames left in the head and by the room left in the output. A
        // stereo buffer of 10 bytes gives 10 / 4 = 2 frames.
        const std::size_t count = std::min<std::size_t>((head.size - headOffset_) / frameBytes, frames - taken);
        const uint8_t* bytes = head.bytes + headOffset_;
        for (std::size_t i = 0; i < count; ++i, bytes += frameBytes) {
            // Built byte by byte, so neither the alignment of the buffer nor the byte order of the
            // machine matters. The bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF gives -1.
            const auto left = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
            const auto right = channels_ == 2 ? static_cast<int16_t>(bytes[2] | bytes[3] << 8) : left;
            stereo[2 * (taken + i)] = left;
            stereo[2 * (taken + i) + 1] = right;
        }
        taken += count;
        headOffset_ += static_cast<SLuint32>(count) * frameBytes;
        // A whole frame left means the output is full and the head stays for the next call.
        // Otherwise the buffer is finished, and a trailing part of a frame, such as the last 2 of
        // 10 stereo bytes, is dropped.
        if (head.size - headOffset_ >= frameBytes) continue;
        // The place is freed before the completion is recorded, so a callback can enqueue the next
        // buffer even when the capacity is 1.
        queue_.pop_front();
        headOffset_ = 0;
        ++played_;
        if (androidCallback_ || callback_) {
            // The callback is recorded, not called here, because it will typically call Enqueue,
            // which takes SoundLock() and changes the queue this loop is walking.
            ++callbacksInFlight_;
            completions.push_back({androidCallback_, androidQueueSlot_.Handle(), callback_, queueSlot_.Handle(),
                                   callbackContext_, &callbacksInFlight_});
        }
    }
    return taken;
}

// Asks the resampler for output first and feeds it only when it falls short, so frames left over
// from the previous call are used before new ones. Buffers count as finished once they have
// entered the resampler.
void AudioPlayer::MixResampled(float* mix, std::size_t frames, float gain, std::vector<Completion>& completions) {
    constexpr int kFrameBytes = kOutputChannels * sizeof(float);
    // Enough rounds of silence to push out what the resampler holds back at any ratio.
    constexpr std::size_t kPadFrames = 256;
    // Bounds the padding in one call to 64 * 256 = 16384 silent frames, so the loop ends even if
    // the resampler never delivers what is owed.
    constexpr int kPadRounds = 64;
    std::vector<float>& converted = resampled_;
    converted.resize(frames * kOutputChannels);
    std::size_t produced = 0;
    for (int padRounds = 0; produced < frames;) {
        const int got = SDL_AudioStreamGet(resampler_, converted.data() + produced * kOutputChannels,
                                           static_cast<int>((frames - produced) * kFrameBytes));
        // On an error, the frames obtained so far are still mixed below.
        if (got < 0) break;
        produced += static_cast<std::size_t>(got) / kFrameBytes;
        resampledOut_ += static_cast<std::size_t>(got) / kFrameBytes;
        if (produced >= frames) break;
        if (!queue_.empty()) {
            // Converts the missing output into input frames, with 16 to spare. 441 frames from a
            // 22050 Hz player need 441 * 22050 / 44100 = 220, so 236 are taken. The spare also
            // keeps the request above 0: one frame at 8000 Hz would round down to none.
            const std::size_t wanted = (frames - produced) * static_cast<std::size_t>(rate_) / kOutputRate + 16;
            scratch_.resize(wanted * kOutputChannels);
            const std::size_t taken = Take(scratch_.data(), wanted, completions);
            SDL_AudioStreamPut(resampler_, scratch_.data(), static_cast<int>(taken * kFrameBytes));
            resampledIn_ += taken;
            continue;
        }
        // The queue ran dry: push the held-back end of the sound out with silence, then start afresh.
        const std::size_t owed = resampledIn_ * kOutputRate / static_cast<std::size_t>(rate_);
        if (resampledOut_ >= owed || ++padRounds > kPadRounds) {
            // Removes the leftover silence, so that the next buffer does not start behind it.
            SDL_AudioStreamClear(resampler_);
            resampledIn_ = resampledOut_ = 0;
            break;
        }
        scratch_.assign(kPadFrames * kOutputChannels, 0.0f);
        // Not added to resampledIn_, since the padding must not raise the amount owed.
        SDL_AudioStreamPut(resampler_, scratch_.data(), static_cast<int>(kPadFrames * kFrameBytes));
    }
    // Covers only the frames produced; anything beyond them in converted is not sound from this
    // call.
    for (std::size_t i = 0; i < produced * kOutputChannels; ++i) mix[i] += gain * converted[i];
}

void AudioPlayer::MixInto(float* mix, std::size_t frames, std::vector<Completion>& completions) {
    if (playState_ != SL_PLAYSTATE_PLAYING) return;
    // 2000 millibels are a factor of ten in amplitude: -2000 gives 0.1 and -600 about 0.5. A muted
    // player has gain 0 but still consumes its buffers, so unmuting picks up at the current
    // position.
    const float gain = mute_ ? 0.0f : std::pow(10.0f, static_cast<float>(level_) / 2000.0f);
    if (resampler_) {
        MixResampled(mix, frames, gain, completions);
        return;
    }
    scratch_.resize(frames * kOutputChannels);
    const std::size_t taken = Take(scratch_.data(), frames, completions);
    // Adds to what other players have already mixed. When the queue is short, the remaining frames
    // are left alone, which makes this player silent there.
    for (std::size_t i = 0; i < taken * kOutputChannels; ++i) mix[i] += gain * scratch_[i];
}

// The source must be a buffer queue of 16-bit little-endian PCM, mono or stereo; the channel mask is not looked
// at (the library gives front left and right for mono too).
SLresult CheckSource(const SLDataSource* source, SLuint32& capacity, int& channels, int& rate) {
    if (!source || !source->pLocator || !source->pFormat) return SL_RESULT_PARAMETER_INVALID;
    // Both accepted locators begin with the same two fields, so one type serves to read either.
    const auto* locator = static_cast<const SLDataLocator_AndroidSimpleBufferQueue*>(source->pLocator);
    if (locator->locatorType != SL_DATALOCATOR_ANDROIDSIMPLEBUFFERQUEUE &&
        locator->locatorType != SL_DATALOCATOR_BUFFERQUEUE) {
        return SL_RESULT_FEATURE_UNSUPPORTED;
    }
    if (locator->numBuffers == 0) return SL_RESULT_PARAMETER_INVALID;
    const auto* format = static_cast<const SLDataFormat_PCM*>(source->pFormat);
    if (format->formatType != SL_DATAFORMAT_PCM) return SL_RESULT_CONTENT_UNSUPPORTED;
    if (format->numChannels < 1 || format->numChannels > 2) return SL_RESULT_CONTENT_UNSUPPORTED;
    if (format->samplesPerSec < SL_SAMPLINGRATE_8 || format->samplesPerSec > SL_SAMPLINGRATE_192) {
        return SL_RESULT_PARAMETER_INVALID;
    }
    // Take steps through the data two bytes per sample, low byte first, so any other sample size,
    // container or byte order would be misread.
    if (format->bitsPerSample != SL_PCMSAMPLEFORMAT_FIXED_16 || format->containerSize != 16 ||
        format->endianness != SL_BYTEORDER_LITTLEENDIAN) {
        return SL_RESULT_CONTENT_UNSUPPORTED;
    }
    capacity = locator->numBuffers;
    channels = static_cast<int>(format->numChannels);
    // The API gives rates in thousandths of a hertz: 44100000 becomes 44100.
    rate = static_cast<int>(format->samplesPerSec / 1000);
    return SL_RESULT_SUCCESS;
}

}  // namespace

SLresult CreateAudioPlayer(SLObjectItf* player, const SLDataSource* source, const SLDataSink* sink,
                           SLuint32 interfaceCount, const SLInterfaceID* ids, const SLboolean* required) {
    if (!player) return SL_RESULT_PARAMETER_INVALID;
    SLuint32 capacity = 0;
    int channels = 0;
    int rate = 0;
    if (SLresult result = CheckSource(source, capacity, channels, rate); result != SL_RESULT_SUCCESS) return result;
    if (!sink || !sink->pLocator) return SL_RESULT_PARAMETER_INVALID;
    const auto* output = static_cast<const SLDataLocator_OutputMix*>(sink->pLocator);
    if (output->locatorType != SL_DATALOCATOR_OUTPUTMIX) return SL_RESULT_FEATURE_UNSUPPORTED;
    {
        std::lock_guard lock(SoundLock());
        // Checked under the lock because it reads the state of another object. The lock is
        // released again before the player is built.
        if (!IsRealizedOutputMix(output->outputMix)) return SL_RESULT_PARAMETER_INVALID;
    }
    const SLresult result =
        CheckRequested(interfaceCount, ids, required,
                       {SL_IID_PLAY, SL_IID_VOLUME, SL_IID_BUFFERQUEUE, SL_IID_ANDROIDSIMPLEBUFFERQUEUE});
    if (result != SL_RESULT_SUCCESS) return result;
    bool hasQueue = false;
    for (SLuint32 i = 0; i < interfaceCount; ++i) {
        // Either ID is enough, and it opens both queue interfaces. Without one, the player is
        // still created but cannot be given any buffers.
        hasQueue = hasQueue || SameId(ids[i], SL_IID_BUFFERQUEUE) || SameId(ids[i], SL_IID_ANDROIDSIMPLEBUFFERQUEUE);
    }
    auto* object = new (std::nothrow) AudioPlayer(channels, rate, capacity, hasQueue);
    if (!object) return SL_RESULT_MEMORY_FAILURE;
    if (!object->Prepare()) {
        // Deleted directly and not through Destroy: the player has not been realized, so it is not
        // in the mix and has no callbacks to wait for.
        delete object;
        return SL_RESULT_RESOURCE_ERROR;
    }
    *player = object->Handle();
    return SL_RESULT_SUCCESS;
}

}  // namespace vyn::audio
