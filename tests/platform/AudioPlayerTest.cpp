/*
 * Checks an OpenSL ES buffer queue player and the mixer behind it. On the plain fixture a test
 * creates a player, queues sample vectors, sets it PLAYING and drives the output with PullFrames,
 * so the mix moves on by exactly the frames asked for and can be compared sample by sample. Pulled
 * samples are interleaved, left at 2 * frame and right at 2 * frame + 1. The clock and device
 * fixtures let the output run by itself, so their tests poll the queue until a deadline. Queued
 * vectors are read in place and must outlive their playing.
 */
#include <SLES/OpenSLES.h>
#include <SLES/OpenSLES_Android.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "tests/platform/SoundFixture.h"
#include "vyn/AudioOutput.h"

namespace vyn::test {
namespace {

using audio::PullFrames;

using AudioPlayer = SoundFixture;

TEST_F(AudioPlayer, OutputIsStereo44100Of16Bits) {
    const audio::OutputFormat format = audio::GetOutputFormat();
    EXPECT_EQ(format.rate, 44100);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.bitsPerSample, 16);
    // The size counts samples, not frames: 3 frames of 2 channels are 6.
    EXPECT_EQ(PullFrames(3).size(), 6u);
}

// Gain is 10^(level / 2000): -600 mB is 0.50119, -2000 mB is 0.1; a mono player is heard on both sides.
TEST_F(AudioPlayer, AppliesVolumeLevelAndMute) {
    // At -600 mB, 1000 becomes 501.19 and -2000 becomes -1002.38, hence 501 and -1002. The lowest
    // level is full silence, not just a very small gain, and mute silences a player whose level is
    // still 0.
    const struct {
        SLmillibel level;
        SLboolean mute;
        int16_t left, right;
    } cases[] = {
        {0, SL_BOOLEAN_FALSE, 1000, -2000},   {-600, SL_BOOLEAN_FALSE, 501, -1002},
        {-2000, SL_BOOLEAN_FALSE, 100, -200}, {SL_MILLIBEL_MIN, SL_BOOLEAN_FALSE, 0, 0},
        {0, SL_BOOLEAN_TRUE, 0, 0},
    };
    const auto stereo = Constant(100, {1000, -2000});
    const auto mono = Constant(100, {-3000});
    for (const auto& c : cases) {
        TestPlayer a = Create(2, 44100);
        a.Enqueue(stereo);
        ASSERT_EQ((*a.volume)->SetVolumeLevel(a.volume, c.level), SL_RESULT_SUCCESS);
        ASSERT_EQ((*a.volume)->SetMute(a.volume, c.mute), SL_RESULT_SUCCESS);
        a.SetState(SL_PLAYSTATE_PLAYING);
        const auto out = PullFrames(100);
        // The left of the first frame and the right of the hundredth: the gain has to hold from
        // the very start of the block to its end.
        EXPECT_EQ(out[0], c.left) << c.level;
        EXPECT_EQ(out[199], c.right) << c.level;
        Destroy(a);
    }
    TestPlayer a = Create(1, 44100);
    a.Enqueue(mono);
    a.SetState(SL_PLAYSTATE_PLAYING);
    const auto out = PullFrames(1);
    EXPECT_EQ(out[0], -3000);
    EXPECT_EQ(out[1], -3000);
}

TEST_F(AudioPlayer, MixesPlayersOfDifferentRates) {
    // 1000 / -2000 at the output rate, plus 4000 mono at half the rate and -600 mB (2004.8): a steady 3005 / 5
    // away from the ends, and the slow player lasts twice its frame count.
    TestPlayer fast = Create(2, 44100);
    TestPlayer slow = Create(1, 22050);
    // The fast player has a full second queued. The slow one has 2205 frames at 22050 Hz, a tenth
    // of a second, which fills 4410 output frames, so the 8820 pulled below run well past its end.
    const auto fastSamples = Constant(44100, {1000, -2000});
    const auto slowSamples = Constant(2205, {4000});
    fast.Enqueue(fastSamples);
    slow.Enqueue(slowSamples);
    ASSERT_EQ((*slow.volume)->SetVolumeLevel(slow.volume, -600), SL_RESULT_SUCCESS);
    fast.SetState(SL_PLAYSTATE_PLAYING);
    slow.SetState(SL_PLAYSTATE_PLAYING);
    const auto out = PullFrames(8820);
    // The tolerance of 8 leaves room for rate conversion, and the range keeps clear of the slow
    // player's start and end, where the converted signal need not be steady.
    for (std::size_t frame = 500; frame < 4000; frame += 101) {
        EXPECT_NEAR(out[2 * frame], 3005, 8) << frame;
        EXPECT_NEAR(out[2 * frame + 1], 5, 8) << frame;
    }
    // The left side passes 2000 only while both players sound (3005 against 1000 for the fast one
    // alone), so this count measures how long the slow player lasted.
    std::size_t loud = 0;
    for (std::size_t frame = 0; frame < 8820; ++frame) loud += out[2 * frame] > 2000;
    EXPECT_NEAR(static_cast<double>(loud), 4410.0, 40.0);
    // By frame 8000 the slow player has ended, and the fast one must come through exactly, with no
    // trace of the other.
    EXPECT_EQ(out[2 * 8000], 1000);
    EXPECT_EQ(slow.Queued(), 0u);
    EXPECT_EQ(fast.Queued(), 1u);
}

// A buffer counts until its last frame has been mixed, and the player stays PLAYING once the queue runs dry.
TEST_F(AudioPlayer, ConsumesBuffersByTimeAndStaysPlayingWhenEmpty) {
    TestPlayer p = Create(2, 44100);
    const auto first = Constant(441, {100, 100});
    const auto second = Constant(441, {200, 200});
    const auto third = Constant(441, {300, 300});
    p.Enqueue(first);
    p.Enqueue(second);
    p.Enqueue(third);
    EXPECT_EQ(p.Queued(), 3u);
    PullFrames(100);
    EXPECT_EQ(p.Queued(), 3u) << "nothing is consumed before the player is started";
    p.SetState(SL_PLAYSTATE_PLAYING);
    // One frame short of the first buffer's 441, so all three buffers still count as queued.
    auto out = PullFrames(440);
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(p.Queued(), 3u);
    // These two frames straddle the border: the last frame of the first buffer, then the first of
    // the second, with no gap between them.
    out = PullFrames(2);
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[2], 200);
    EXPECT_EQ(p.Queued(), 2u);
    EXPECT_EQ(p.Played(), 1u);
    // 442 frames are gone; 880 more make 1322 of the 1323 queued. The second buffer is used up and
    // the third has one frame left.
    out = PullFrames(880);
    EXPECT_EQ(out[2 * 879], 300);
    EXPECT_EQ(p.Queued(), 1u);
    // The remaining frame sounds, and the rest of the pull is filled with silence.
    out = PullFrames(10);
    EXPECT_EQ(out[0], 300);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(p.Queued(), 0u);
    EXPECT_EQ(p.Played(), 3u);
    EXPECT_EQ(p.State(), SL_PLAYSTATE_PLAYING);

    // Later buffers play at once.
    p.Enqueue(second);
    // No new SetState is needed, and the new buffer starts on the first frame of the pull.
    EXPECT_EQ(PullFrames(1)[0], 200);
    EXPECT_EQ(p.Queued(), 1u);
}

// The library refills a ring of chunk areas in place: a queued buffer is read where it lies, when it is played.
TEST_F(AudioPlayer, PlaysQueuedBuffersFromTheCallersMemory) {
    // One rate equals the output's and the other needs conversion; neither path may take a copy of
    // the samples when they are queued.
    for (const SLuint32 rate : {44100u, 22050u}) {
        TestPlayer p = Create(1, rate);
        auto samples = Constant(2000, {100});
        p.Enqueue(samples);
        // The samples change after Enqueue and before the start, so hearing 100 would mean that
        // they had been read too early.
        std::fill(samples.begin(), samples.end(), int16_t{-700});
        p.SetState(SL_PLAYSTATE_PLAYING);
        const auto out = PullFrames(1000);
        EXPECT_NEAR(out[2 * 500], -700, 2) << rate;
        EXPECT_NEAR(out[2 * 500 + 1], -700, 2) << rate;
        Destroy(p);
    }
}

TEST_F(AudioPlayer, PausedOrStoppedKeepsItsPlaceAndIsSilent) {
    for (SLuint32 held : {SL_PLAYSTATE_PAUSED, SL_PLAYSTATE_STOPPED}) {
        TestPlayer p = Create(1, 44100);
        std::vector<int16_t> ramp(200);
        // Each sample holds its own frame number, so the value heard tells the position in the
        // buffer.
        for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i);
        p.Enqueue(ramp);
        p.SetState(SL_PLAYSTATE_PLAYING);
        // Index 98 is the left side of frame 49, the last of the 50 pulled.
        EXPECT_EQ(PullFrames(50)[98], 49);
        p.SetState(held);
        EXPECT_EQ(p.State(), held);
        const auto silent = PullFrames(500);
        // 500 silent frames are 1000 zero samples.
        EXPECT_EQ(std::count(silent.begin(), silent.end(), 0), 1000) << held;
        EXPECT_EQ(p.Queued(), 1u);
        p.SetState(SL_PLAYSTATE_PLAYING);
        // Play goes on with frame 50. This holds after STOPPED too, which does not rewind the
        // buffer.
        EXPECT_EQ(PullFrames(1)[0], 50) << held;
        Destroy(p);
    }
}

TEST_F(AudioPlayer, CallsTheQueueCallbackAfterEachBuffer) {
    TestPlayer p = Create(2, 44100);
    struct Refill {
        std::vector<int16_t> samples = Constant(10, {7, 7});
        int calls = 0;
    } refill;
    // The lambda captures nothing, so that it converts to the plain function pointer OpenSL ES
    // takes; its state comes in through the context.
    const auto callback = [](SLAndroidSimpleBufferQueueItf queue, void* context) {
        auto* r = static_cast<Refill*>(context);
        // Calls 1 and 2 queue the buffer again and call 3 does not, so the queue runs dry after
        // three plays. Enqueue takes its size in bytes: 20 samples are 40.
        if (++r->calls < 3) (*queue)->Enqueue(queue, r->samples.data(), r->samples.size() * sizeof(int16_t));
    };
    ASSERT_EQ((*p.queue)->RegisterCallback(p.queue, callback, &refill), SL_RESULT_SUCCESS);
    p.Enqueue(refill.samples);
    p.SetState(SL_PLAYSTATE_PLAYING);
    // Exactly one buffer long: its end triggers the callback, and the buffer queued there is
    // waiting when the pull returns.
    const auto out = PullFrames(10);
    EXPECT_EQ(refill.calls, 1);
    EXPECT_EQ(p.Queued(), 1u);
    // A buffer queued by a callback plays from the next pull on.
    PullFrames(100);
    // Although 100 frames could hold ten such buffers, each pull plays just the one already
    // waiting, so the calls go up by one at a time.
    EXPECT_EQ(refill.calls, 2);
    PullFrames(100);
    EXPECT_EQ(refill.calls, 3);
    EXPECT_EQ(p.Queued(), 0u);
    EXPECT_EQ(out[18], 7);
}

TEST_F(AudioPlayer, RefusesAFullQueueAndALevelAboveZero) {
    TestPlayer p;
    // The last argument gives the queue two places, which the two buffers below fill.
    ASSERT_EQ(TryCreate(p, 2, 44100, 2), SL_RESULT_SUCCESS);
    const auto samples = Constant(4, {1, 1});
    p.Enqueue(samples);
    p.Enqueue(samples);
    EXPECT_EQ((*p.queue)->Enqueue(p.queue, samples.data(), 16), SL_RESULT_BUFFER_INSUFFICIENT);
    // The queue is still full here, so the null buffer has to be noticed before the lack of room.
    EXPECT_EQ((*p.queue)->Enqueue(p.queue, nullptr, 16), SL_RESULT_PARAMETER_INVALID);
    EXPECT_EQ((*p.queue)->Clear(p.queue), SL_RESULT_SUCCESS);
    EXPECT_EQ(p.Queued(), 0u);
    EXPECT_EQ((*p.volume)->SetVolumeLevel(p.volume, 1), SL_RESULT_PARAMETER_INVALID);
    // The OpenSL ES play states start at 1, so 0 is none of them.
    EXPECT_EQ((*p.play)->SetPlayState(p.play, 0), SL_RESULT_PARAMETER_INVALID);
}

// The library fetches the queue under the standard ID; both IDs give one queue.
TEST_F(AudioPlayer, AnswersBothQueueIds) {
    TestPlayer p = Create(2, 44100);
    SLBufferQueueItf queue = nullptr;
    ASSERT_EQ((*p.object)->GetInterface(p.object, SL_IID_BUFFERQUEUE, &queue), SL_RESULT_SUCCESS);
    const auto samples = Constant(4, {1, 1});
    // Queued through one interface and counted through the other; 16 bytes are the 8 samples of 4
    // stereo frames.
    ASSERT_EQ((*queue)->Enqueue(queue, samples.data(), 16), SL_RESULT_SUCCESS);
    EXPECT_EQ(p.Queued(), 1u);
    SLBufferQueueState state{};
    ASSERT_EQ((*queue)->GetState(queue, &state), SL_RESULT_SUCCESS);
    EXPECT_EQ(state.count, 1u);
    void* reverb = nullptr;
    EXPECT_EQ((*mix_)->GetInterface(mix_, SL_IID_ENVIRONMENTALREVERB, &reverb), SL_RESULT_FEATURE_UNSUPPORTED);
}

TEST_F(AudioPlayer, RefusesWhatItCannotPlay) {
    SLDataLocator_AndroidSimpleBufferQueue locator = {SL_DATALOCATOR_ANDROIDSIMPLEBUFFERQUEUE, 6};
    SLDataLocator_OutputMix output = {SL_DATALOCATOR_OUTPUTMIX, mix_};
    SLDataLocator_OutputMix noMix = {SL_DATALOCATOR_OUTPUTMIX, nullptr};
    const SLDataFormat_PCM good = {SL_DATAFORMAT_PCM, 2, SL_SAMPLINGRATE_22_05, 16, 16, 3, SL_BYTEORDER_LITTLEENDIAN};
    // Each copy differs from the good format in one respect, so a refusal can be put down to that
    // alone.
    SLDataFormat_PCM eightBits = good, bigEndian = good, threeChannels = good, slow = good;
    eightBits.bitsPerSample = eightBits.containerSize = 8;
    bigEndian.endianness = SL_BYTEORDER_BIGENDIAN;
    threeChannels.numChannels = 3;
    // OpenSL ES gives rates in millihertz, so this is 4000 Hz. It is refused as a bad parameter,
    // not as unsupported content like the other formats.
    slow.samplesPerSec = 4000000;
    // A case's interface count says how many of these entries are used. Only the case with 4
    // reaches the reverb, and since that is marked as required, the creation has to fail.
    const SLInterfaceID ids[] = {SL_IID_ANDROIDSIMPLEBUFFERQUEUE, SL_IID_PLAY, SL_IID_VOLUME,
                                 SL_IID_ENVIRONMENTALREVERB};
    const SLboolean required[] = {SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE, SL_BOOLEAN_TRUE};
    const struct {
        const SLDataFormat_PCM* format;
        SLDataLocator_OutputMix* sink;
        SLuint32 interfaces;
        SLresult expected;
    } cases[] = {
        {&good, &output, 3, SL_RESULT_SUCCESS},
        {&good, &output, 4, SL_RESULT_FEATURE_UNSUPPORTED},
        {&good, &noMix, 3, SL_RESULT_PARAMETER_INVALID},
        {&eightBits, &output, 3, SL_RESULT_CONTENT_UNSUPPORTED},
        {&bigEndian, &output, 3, SL_RESULT_CONTENT_UNSUPPORTED},
        {&threeChannels, &output, 3, SL_RESULT_CONTENT_UNSUPPORTED},
        {&slow, &output, 3, SL_RESULT_PARAMETER_INVALID},
    };
    for (const auto& c : cases) {
        SLDataSource source = {&locator, const_cast<SLDataFormat_PCM*>(c.format)};
        SLDataSink sink = {c.sink, nullptr};
        SLObjectItf player = nullptr;
        EXPECT_EQ((*engineItf_)->CreateAudioPlayer(engineItf_, &player, &source, &sink, c.interfaces, ids, required),
                  c.expected);
        // Only a player that was created can go through the steps below: no interface before
        // Realize, and no second Realize.
        if (!player) continue;
        void* play = nullptr;
        EXPECT_EQ((*player)->GetInterface(player, SL_IID_PLAY, &play), SL_RESULT_PRECONDITIONS_VIOLATED);
        EXPECT_EQ((*player)->Realize(player, SL_BOOLEAN_FALSE), SL_RESULT_SUCCESS);
        EXPECT_EQ((*player)->Realize(player, SL_BOOLEAN_FALSE), SL_RESULT_PRECONDITIONS_VIOLATED);
        (*player)->Destroy(player);
    }
}

// The library's two threads: the sound thread rebuilds a channel's player while the game thread polls it, each
// under the channel's lock, and a third thread drains the output meanwhile.
TEST_F(AudioPlayer, DestroysWhilePolledFreeRunning) {
    // Guards the current handles, which each round replaces. The output thread does not take this
    // lock, so players are destroyed while mixing may be under way.
    std::mutex channel;
    TestPlayer current = Create(1, 22050);
    std::atomic<bool> done = false;
    // All the players queue this one vector, so it has to live until the output thread has been
    // joined.
    const auto samples = Constant(64, {500});
    std::thread output([&] {
        while (!done) PullFrames(256);
    });
    std::thread game([&] {
        while (!done) {
            std::lock_guard lock(channel);
            if (current.State() == SL_PLAYSTATE_PLAYING) (*current.volume)->SetVolumeLevel(current.volume, -300);
        }
    });
    // Runs on the output thread; a player must not go away under it.
    const auto polling = [](SLAndroidSimpleBufferQueueItf queue, void* context) {
        // Asks the queue for its state from inside its own callback, which must work while other
        // threads use the player.
        SLAndroidSimpleBufferQueueState state{};
        (*queue)->GetState(queue, &state);
        static_cast<std::atomic<int>*>(context)->fetch_add(1);
    };
    std::atomic<int> callbacks = 0;
    for (int round = 0; round < 200; ++round) {
        std::lock_guard lock(channel);
        Destroy(current);
        // The two remainders together go through mono and stereo at both rates: rounds 0 to 3 are
        // mono 44100, stereo 22050, mono 22050 and stereo 44100.
        current = Create(round % 2 + 1, round % 3 == 0 ? 44100 : 22050);
        ASSERT_EQ((*current.queue)->RegisterCallback(current.queue, polling, &callbacks), SL_RESULT_SUCCESS);
        for (int i = 0; i < 6; ++i) current.Enqueue(samples);
        current.SetState(SL_PLAYSTATE_PLAYING);
    }
    // On a busy machine the output thread may not have finished a buffer yet; the last player still has six.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The lock is free by now, so the game thread goes on polling the last player during the wait.
    while (callbacks == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both loops end only on this flag, so it has to be set before the joins.
    done = true;
    output.join();
    game.join();
    EXPECT_GT(callbacks, 0);
}

// Without a device the output advances by the monotonic clock.
class ClockOutput : public SoundFixture {
protected:
    ClockOutput() : SoundFixture(audio::Output::Clock) {}
};

TEST_F(ClockOutput, ConsumesByTheClockFreeRunning) {
    TestPlayer p = Create(2, 44100);
    const auto tenMilliseconds = Constant(441, {1, 1});
    // Two buffers of 441 frames make 20 ms of sound.
    p.Enqueue(tenMilliseconds);
    p.Enqueue(tenMilliseconds);
    // In this mode there is nothing to pull; the clock alone uses up the buffers.
    EXPECT_TRUE(PullFrames(10).empty());
    p.SetState(SL_PLAYSTATE_PLAYING);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline only keeps a stuck queue from hanging the test; the wait normally ends as soon
    // as the queue is empty.
    while (p.Queued() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(p.Queued(), 0u);
    EXPECT_EQ(p.State(), SL_PLAYSTATE_PLAYING);
}

}  // namespace
}  // namespace vyn::test

namespace vyn::test {
namespace {

// SDL's file-writing driver stands in for a sound card.
class DeviceOutput : public SoundFixture {
protected:
    DeviceOutput() : SoundFixture(audio::Output::Device) {}
    void SetUp() override {
        file_ = testing::TempDir() + "device-output.raw";
        // SDL picks its driver from the environment when audio is opened, so these are set before
        // the base SetUp.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        SoundFixture::SetUp();
    }
    std::string file_;
};

// Without a sound card the players still end: the clock consumes their buffers instead.
TEST(AudioOutput, FallsBackToTheClockWithoutADevice) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // SelectOutput returns the output really in use, which may differ from the one asked for.
    EXPECT_EQ(audio::SelectOutput(audio::Output::Device), audio::Output::Clock);
    EXPECT_EQ(audio::CurrentOutput(), audio::Output::Clock);
    EXPECT_EQ(audio::SelectOutput(audio::Output::None), audio::Output::None);
    // A variable that was not set is removed again, not left as an empty one.
    if (driver) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST_F(DeviceOutput, PlaysThroughTheDeviceFreeRunning) {
    TestPlayer p = Create(2, 44100);
    const auto samples = Constant(441, {1234, -1234});
    p.Enqueue(samples);
    p.SetState(SL_PLAYSTATE_PLAYING);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (p.Queued() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(p.Queued(), 0u);
    // The device is turned off before the file is read, so that the output is no longer writing to
    // it.
    audio::SelectOutput(audio::Output::None);
    std::ifstream file(file_, std::ios::binary);
    // Room for 2048 stereo frames. Silence before or after the sound does no harm, since only the
    // two sample values are counted: 441 of each means that no frame was lost, repeated or scaled.
    std::vector<int16_t> written(4096);
    file.read(reinterpret_cast<char*>(written.data()), static_cast<std::streamsize>(written.size() * 2));
    EXPECT_EQ(std::count(written.begin(), written.end(), 1234), 441);
    EXPECT_EQ(std::count(written.begin(), written.end(), -1234), 441);
}

}  // namespace
}  // namespace vyn::test
