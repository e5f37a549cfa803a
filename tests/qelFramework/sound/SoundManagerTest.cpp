/*
 * Plays sounds through the whole chain of manager, source and player and compares the mixed output
 * with frames computed beforehand. Most playback tests replace real time by a stepped clock: a
 * refill pass queues data, Pull() takes the output of the same 100 ms, and then the clock moves
 * on. The cache tests put QelSoundDataManager in front, whose buffers are used by the manager's
 * players and must therefore outlive them. The threaded test near the end runs on real time and
 * lets two threads use the same sources.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "qelFramework/QelSoundManage.h"
#include "tests/qelFramework/sound/SoundTestSupport.h"
#include "tests/support/SteppedClock.h"

namespace {

using content::Pcm;
using content::Wave;
using sound_test::AsMix;
using sound_test::Pull;
using sound_test::SoundOutputTest;
using vyn::test::SteppedClock;
using vyn::test::SteppedClockScope;

// Rate of the mixed output. Sounds stored at this rate need no resampling, which is what makes
// sample-for-sample comparison possible.
constexpr int kRate = 44100;
// Output frames in one refill period.
constexpr int kPeriodFrames = kRate / 10;

// The curve falls faster than 2000 * log10(volume), which would give -602 for 0.5. Values above 1
// are held at 0, while 0, negative values and NaN end at the lowest level.
TEST(SoundSourceVolume, MapsVolumeToMillibels) {
    const struct {
        float volume;
        SLmillibel level;
    } cases[] = {{1.0f, 0},      {0.5f, -1000}, {0.25f, -2409},  {0.01f, -32767},
                 {0.0f, -32767}, {2.0f, 0},     {-1.0f, -32767}, {std::numeric_limits<float>::quiet_NaN(), -32767}};
    for (const auto& c : cases) EXPECT_EQ(QelSoundSource::VolumeToMillibel(c.volume), c.level) << c.volume;
}

// Plays what the source's buffers give, a refill pass every 100 ms of the stepped clock.
class Playback {
public:
    explicit Playback(QelSoundManager& manager, int channel) : manager_(manager), channel_(channel) {}
    // One period refills, plays 4410 frames and moves the clock by the same 100 ms, so Run(90) is
    // nine seconds. Refilling comes first, as there would be nothing queued to hear in the first
    // period. The output is stereo, so a period adds 8820 samples to mix.
    void Run(int periods) {
        for (int i = 0; i < periods; ++i) {
            manager_.UpdateSource(channel_, true);
            const std::vector<int16_t> frames = Pull(kPeriodFrames);
            mix.insert(mix.end(), frames.begin(), frames.end());
            SteppedClock::AdvanceMilliseconds(100);
        }
    }
    std::vector<int16_t> mix;

private:
    QelSoundManager& manager_;
    int channel_;
};

// The frames a looping sound plays: all of it, then from its loop start again and again.
std::vector<int16_t> Looped(const Pcm& pcm, int loopStart, size_t samples) {
    std::vector<int16_t> mix = AsMix(pcm);
    // Must not be empty, or the loop below would never reach the wanted length; loopStart
    // therefore has to lie before the end of the sound.
    const std::vector<int16_t> loop = AsMix(pcm.Slice(loopStart));
    while (mix.size() < samples) mix.insert(mix.end(), loop.begin(), loop.end());
    // Cuts the last repeat, or the sound itself if it is longer than what is wanted.
    mix.resize(samples);
    return mix;
}

std::vector<int16_t> Silence(size_t samples) {
    return std::vector<int16_t>(samples, 0);
}

std::vector<int16_t> Join(std::vector<int16_t> a, const std::vector<int16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using SoundManagerTest = SoundOutputTest;

TEST_F(SoundManagerTest, OggMusicLoopsAcrossItsLoopPointAndAPauseSampleForSample) {
    const content::Bytes ogg = content::OggFile(content::Tone(Wave::Sine, 261.6, 6.5, kRate, 2));
    // Ogg is lossy, so the expected samples come from decoding the file and not from the tone it
    // was made of.
    const Pcm decoded = sound_test::DecodeOgg(ogg);
    constexpr int kLoopStart = 2 * kRate;
    storage_.Write("music.dat", content::WithSoundHeader(ogg, kLoopStart, 0));
    SteppedClockScope clock;
    ASSERT_EQ(manager_.LoadSoundData("music.dat", 1, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    ASSERT_EQ(manager_.buffers[1].FrameCount(), decoded.Frames());
    // The arguments are channel, buffer, looping, intro buffer and start offset; -1 stands for no
    // intro.
    ASSERT_EQ(manager_.Play(0, 1, true, -1, 0), 1);

    Playback playback(manager_, 0);
    // Nine seconds. The sound is 6.5 s long, so the first jump back to second 2 has already
    // happened when the pause comes.
    playback.Run(90);
    testing::internal::CaptureStderr();  // the channels without a player report that they cannot pause
    manager_.Suspend();
    // Refill passes and output go on during the pause; they must neither sound nor advance the
    // music.
    playback.Run(10);
    EXPECT_FALSE(manager_.sources[0].IsPlay());
    manager_.Resume();
    testing::internal::GetCapturedStderr();
    playback.Run(70);
    EXPECT_TRUE(manager_.sources[0].IsPlay());

    // Frames times two, as the mix is stereo.
    const size_t beforePause = 90 * kPeriodFrames * 2;
    const size_t paused = 10 * kPeriodFrames * 2;
    const std::vector<int16_t> played = Looped(decoded, kLoopStart, playback.mix.size() - paused);
    // Nine seconds of music, one of silence, then the music from the very sample at which it
    // stopped. Dropped or repeated data would shift everything behind the pause.
    const std::vector<int16_t> expected = Join(Join({played.begin(), played.begin() + beforePause}, Silence(paused)),
                                               {played.begin() + beforePause, played.end()});
    ASSERT_EQ(playback.mix.size(), expected.size());
    EXPECT_TRUE(playback.mix == expected) << "16 s of music across two loop points and a pause";
}

TEST_F(SoundManagerTest, IntroPlaysOnceAndTheMainPartLoopsFromItsLoopStart) {
    // The intro is 1.2 s long, so its second chunk holds only 0.2 s, and the main part has to
    // follow it without a gap.
    const Pcm intro = content::Tone(Wave::Square, 300, 1.2, kRate, 2, 5000);
    const Pcm main = content::Tone(Wave::Sine, 500, 2.5, kRate, 2);
    constexpr int kLoopStart = kRate / 2;
    storage_.Write("intro.dat", content::WavFile(intro));
    storage_.Write("main.dat", content::WithSoundHeader(content::WavFile(main), kLoopStart, 0));
    SteppedClockScope clock;
    ASSERT_EQ(manager_.LoadSoundData("intro.dat", 0, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    ASSERT_EQ(manager_.LoadSoundData("main.dat", 1, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    ASSERT_EQ(manager_.Play(0, 1, true, 0, 0), 1);
    Playback playback(manager_, 0);
    playback.Run(90);
    // Longer than the mix by the length of the intro, which is why only the part that was played
    // is compared.
    const std::vector<int16_t> expected = Join(AsMix(intro), Looped(main, kLoopStart, playback.mix.size()));
    EXPECT_TRUE(std::equal(playback.mix.begin(), playback.mix.end(), expected.begin()));
}

TEST_F(SoundManagerTest, JingleEndsByItself) {
    const Pcm jingle = content::Tone(Wave::Square, 660, 1.5, 22050, 1);
    storage_.Write("jingle.dat", content::WavFile(jingle));
    SteppedClockScope clock;
    ASSERT_EQ(manager_.LoadSoundData("jingle.dat", 1, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    ASSERT_EQ(manager_.Play(0, 1, false, -1, 0), 1);
    Playback playback(manager_, 0);
    // One second of output. Both chunks have been queued by now, so the source has no more data to
    // read but still has half a second to play.
    playback.Run(10);
    EXPECT_TRUE(manager_.sources[0].IsPlay()) << "the queue still holds the jingle's end";
    playback.Run(15);
    EXPECT_FALSE(manager_.sources[0].IsPlay());
    EXPECT_FALSE(manager_.sources[0].playing);
    // Resampled from 22050 Hz: the tone is there for 1.5 s and silence follows.
    const auto level = [&](double fromSeconds, double toSeconds) {
        double sum = 0;
        const auto first = static_cast<size_t>(fromSeconds * kRate) * 2;
        const auto last = static_cast<size_t>(toSeconds * kRate) * 2;
        for (size_t i = first; i < last; ++i) sum += std::abs(playback.mix[i]);
        return sum / static_cast<double>(last - first);
    };
    // The windows keep 0.1 s away from the start and end of the tone, where resampling may blur
    // the edges.
    EXPECT_GT(level(0.1, 1.4), 10000);
    EXPECT_EQ(level(1.6, 2.5), 0);
}

// A stream whose file claims more frames than it holds ends where its data ends.
TEST_F(SoundManagerTest, StreamThatGivesOutEarlyEndsWhereItsDataEnds) {
    // A square wave fills several pages, so that only the last one lies.
    const content::Bytes ogg = content::OggFile(content::Tone(Wave::Square, 440, 1.0, kRate, 1));
    const Pcm decoded = sound_test::DecodeOgg(ogg);
    // One second of sound that claims to be twenty.
    storage_.Write("short.dat", sound_test::WithLastGranule(ogg, 20 * kRate));
    SteppedClockScope clock;
    ASSERT_EQ(manager_.LoadSoundData("short.dat", 1, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    // The buffer believes the claim; only the refills during playback can notice that the data has
    // ended.
    ASSERT_EQ(manager_.buffers[1].FrameCount(), 20 * kRate);
    ASSERT_EQ(manager_.Play(0, 1, false, -1, 0), 1);
    Playback playback(manager_, 0);
    playback.Run(30);
    EXPECT_FALSE(manager_.sources[0].IsPlay()) << "stopped within three seconds, not after the twenty claimed";
    const std::vector<int16_t> heard = AsMix(decoded);
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), playback.mix.begin()));
}

// Every streamed chunk goes into a ring area sized by the first buffer's frames.
TEST_F(SoundManagerTest, RefusesAnIntroWhoseFramesDifferFromTheMainPart) {
    // A one-second chunk is 88,200 bytes in mono and 176,400 in stereo, so the ring sized for this
    // intro would be half of what the main part needs.
    storage_.Write("intro.dat", content::WavFile(content::Tone(Wave::Square, 300, 4.0, kRate, 1)));
    storage_.Write("main.dat", content::WavFile(content::Tone(Wave::Sine, 500, 4.0, kRate, 2)));
    ASSERT_EQ(manager_.LoadSoundData("intro.dat", 0, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    ASSERT_EQ(manager_.LoadSoundData("main.dat", 1, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager_.Play(0, 1, true, 0, 0), 0) << "stereo chunks would overrun a ring made for mono ones";
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("SetBufferList(): failed: CreateAudioPlayer()"), std::string::npos) << log;
    // The refused play leaves no half-built player on the source.
    EXPECT_EQ(manager_.sources[0].player, nullptr);
}

TEST_F(SoundManagerTest, WholeEffectPlaysOnceAtItsStoredVolume) {
    const Pcm effect = content::Tone(Wave::Square, 1000, 0.3, kRate, 1);
    storage_.Write("effect.dat", content::WavFile(effect));
    SteppedClockScope clock;
    // This overload names no load type, so the length decides: 0.3 s is loaded whole.
    ASSERT_EQ(manager_.LoadSoundData("effect.dat", 2, -1, nullptr), 1);
    ASSERT_EQ(manager_.buffers[2].kind, QelSoundBuffer::kWhole);
    QelSoundSource& source = manager_.sources[1];
    source.SetVolume(0.5f);
    EXPECT_EQ(source.volume, 0.5f) << "stored although the source has no player yet";
    // Back to full volume, or the mix would be scaled and could not match the stored samples.
    source.SetVolume(1.0f);
    ASSERT_EQ(manager_.Play(1, 2, false, -1, 0), 1);
    Playback playback(manager_, 1);
    playback.Run(5);
    const std::vector<int16_t> heard = AsMix(effect);
    const size_t length = heard.size();
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), playback.mix.begin()));
    // Half a second was pulled and 0.3 s of it is the effect, so the rest must be silent; a
    // repeated buffer would be heard here.
    EXPECT_EQ(std::vector<int16_t>(playback.mix.begin() + length, playback.mix.end()),
              Silence(playback.mix.size() - length));
    EXPECT_FALSE(source.IsPlay());

    source.SetVolume(0.5f);
    // Play() builds a new player, which knows nothing of the volume given to the old one. The
    // source has to pass its stored value on.
    ASSERT_EQ(manager_.Play(1, 2, false, -1, 0), 1);
    SLmillibel level = 0;
    // Asked of the OpenSL player itself, since the source's own field would show 0.5 either way.
    ASSERT_EQ((*source.volumeItf)->GetVolumeLevel(source.volumeItf, &level), SL_RESULT_SUCCESS);
    EXPECT_EQ(level, -1000) << "the new player starts at the volume set before";
}

TEST_F(SoundManagerTest, QueuesOneChunkPerPeriodUpToSix) {
    storage_.Write("long.dat", content::WavFile(content::Tone(Wave::Sine, 100, 10.0, kRate, 1)));
    SteppedClockScope clock;
    ASSERT_EQ(manager_.LoadSoundData("long.dat", 3, -1, nullptr), 1);
    ASSERT_EQ(manager_.buffers[3].chunkCount, 10);
    ASSERT_EQ(manager_.Play(2, 3, false, -1, 0), 1);
    QelSoundSource& source = manager_.sources[2];
    SLBufferQueueItf standardQueue = nullptr;
    ASSERT_EQ((*source.player)->GetInterface(source.player, SL_IID_BUFFERQUEUE, &standardQueue), SL_RESULT_SUCCESS);
    EXPECT_EQ(source.queueItf, standardQueue) << "the queue is driven through its standard interface";
    // Returns how many chunks are still queued, which makes it the probe for this test. Play()
    // alone has queued none; the first refill pass does.
    EXPECT_EQ(source.ReleaseEndBuffer(false), 0);
    for (int queued = 1; queued <= 6; ++queued) {
        manager_.UpdateSource(2, true);
        // A second pass within the same period must not add a chunk, so the queue grows with time
        // and not with the number of calls.
        manager_.UpdateSource(2, true);
        EXPECT_EQ(source.ReleaseEndBuffer(false), queued) << "at most one chunk per 100-ms period";
        SteppedClock::AdvanceMilliseconds(100);
    }
    // The seventh period finds all six places taken and adds nothing.
    manager_.UpdateSource(2, true);
    EXPECT_EQ(source.ReleaseEndBuffer(false), 6);
    Pull(kRate);  // one chunk lasts one second
    EXPECT_EQ(source.ReleaseEndBuffer(false), 5);
    SteppedClock::AdvanceMilliseconds(100);
    manager_.UpdateSource(2, true);
    EXPECT_EQ(source.ReleaseEndBuffer(false), 6);
    // Counts what has been queued, not what was heard: seven seconds, although only one has been
    // played.
    EXPECT_EQ(source.queuedPosition, 7 * kRate);
    EXPECT_EQ(source.ringSlot, 1) << "seven chunks have gone round the ring of six";
}

TEST_F(SoundManagerTest, LogsPlaysThatCannotStart) {
    // Three channels: no player takes that format.
    content::Pcm surround{kRate, 3, std::vector<int16_t>(3 * 100, 7)};
    content::RiffChunk fmt = content::FmtChunk(3, kRate);
    // The file itself is well formed and loads; the format is refused only when a player is to be
    // created for it.
    storage_.Write("surround.dat", content::RiffWave({fmt, content::DataChunk(surround)}));
    ASSERT_EQ(manager_.LoadSoundData("surround.dat", 0, -1, nullptr), 1);

    testing::internal::CaptureStderr();
    // The overload that takes a buffer logs its address, the one that takes an id logs its
    // arguments. A failed play returns 0.
    EXPECT_EQ(manager_.Play(4, &manager_.buffers[0], false, nullptr, 0), 0);
    EXPECT_EQ(manager_.Play(0, 12, true, -1, 0), 0);
    EXPECT_EQ(manager_.Play(0, 0, false, -1, 0), 0);
    EXPECT_EQ(manager_.PlaySource(-1), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* line : {
             ": QelSoundManage: jni/qelFramework/QelSoundManage(",
             "): Play(): failed: not play: channel=4, buff=0x",
             "): Play(): failed: not play: channel=0, bufferID=12, isLoop=1, introBufferID=-1, playSampleOffset=0",
             "): SetBufferList(): OpenSL Error : Code=",
             "): SetBufferList(): failed: CreateAudioPlayer()",
             "): PlaySource(): 0: failed: source not ready",
             "): PlaySource(): -1: failed: index range over",
         }) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }

    // Never initialized, so the calls have no sources to work on and must come back with no more
    // than a message.
    QelSoundManager empty;
    testing::internal::CaptureStderr();
    empty.UpdateSource(0, true);
    empty.Suspend();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("UpdateSource(): failed: not initialized"),
              std::string::npos);
}

// The data manager's cache of whole effects, with the sound manager whose players use them.
class SoundDataManagerTest : public SoundOutputTest {
protected:
    void SetUp() override {
        SoundOutputTest::SetUp();
        for (int id = 0; id < 10; ++id) {
            storage_.Write("se" + std::to_string(id) + ".dat",
                           content::WavFile(content::Tone(Wave::Square, 200 + 50 * id, 0.2, 22050)));
        }
        cache_.Initialize();
        // Eight slots for ten files, so a ninth sound has to replace one.
        ASSERT_EQ(cache_.Create(8), 1);
    }
    void TearDown() override {
        // The players go first, because they still play from the cache's buffers.
        manager_.Release();
        cache_.Release();
        SoundOutputTest::TearDown();
    }
    int Load(int id) {
        const std::string name = "se" + std::to_string(id) + ".dat";
        // The manager is passed along so that the cache can detach players from a sound it
        // replaces.
        return cache_.LoadSoundData(name.c_str(), id, -1, &manager_, nullptr);
    }

    QelSoundDataManager cache_;
};

TEST_F(SoundDataManagerTest, ReplacesTheLeastUsedSlotAndKeepsHeldOnes) {
    // Ids 1 to 8 fill slots 0 to 7 in order, so an id sits one above its slot.
    for (int id = 1; id <= 8; ++id) ASSERT_EQ(Load(id), 1);
    EXPECT_EQ(cache_.CalcIndex(8), 7);
    ASSERT_EQ(Load(3), 1) << "already held: only its use count rises";
    ASSERT_EQ(Load(3), 1);
    // One use from the first load and one from each of the two repeats.
    EXPECT_EQ(cache_.useCounts[2], 3);
    EXPECT_EQ(cache_.CalcFreeIndex(), 0);
    ASSERT_EQ(Load(9), 1);
    EXPECT_EQ(cache_.CalcIndex(9), 0) << "the first of the slots used least";
    EXPECT_EQ(cache_.CalcIndex(1), -1);
    // Loading id 9 takes 3 down to 2, so a sound that was popular once does not hold its slot
    // forever.
    EXPECT_EQ(cache_.useCounts[2], 2) << "the other counts fall toward one";
    EXPECT_EQ(cache_.GetSoundData(9), &cache_.buffers[0]);
}

TEST_F(SoundDataManagerTest, FailedLoadLeavesTheSlotWithoutIdOrSound) {
    for (int id = 1; id <= 8; ++id) ASSERT_EQ(Load(id), 1);
    testing::internal::CaptureStderr();
    // The cache is full, so slot 0 is emptied for the new sound before it turns out that the file
    // is missing.
    EXPECT_EQ(cache_.LoadSoundData("missing.dat", 42, -1, &manager_, nullptr), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(cache_.soundIDs[0], -1) << "the evicted id is not left on an empty slot";
    EXPECT_EQ(cache_.buffers[0].kind, QelSoundBuffer::kEmpty);
    EXPECT_EQ(cache_.GetSoundData(1), nullptr);
    EXPECT_EQ(cache_.CalcFreeIndex(), 0);
}

TEST_F(SoundDataManagerTest, SparesPlayingSoundsAndDetachesReplacedOnes) {
    SteppedClockScope clock;
    for (int id = 1; id <= 8; ++id) ASSERT_EQ(Load(id), 1);
    ASSERT_EQ(manager_.Play(1, cache_.GetSoundData(1), true, nullptr, 0), 1);
    ASSERT_EQ(manager_.Play(2, cache_.GetSoundData(2), false, nullptr, 0), 1);
    // Stopped, but its player still exists and is still attached to slot 1.
    manager_.sources[2].Stop(true);
    ASSERT_TRUE(cache_.buffers[0].IsPlaying());
    ASSERT_FALSE(cache_.buffers[1].IsPlaying());

    testing::internal::CaptureStderr();
    // Slot 0 would be first in line, as all counts are equal, but it is playing and is passed over
    // for slot 1.
    ASSERT_EQ(Load(9), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(cache_.CalcIndex(1), 0) << "a looping effect that plays is not cut off";
    EXPECT_EQ(cache_.CalcIndex(9), 1);
    EXPECT_EQ(manager_.sources[2].player, nullptr) << "the player of the replaced sound is gone";
    EXPECT_NE(manager_.sources[1].player, nullptr);
}

// The game thread sets volumes and asks for state while the sound thread rebuilds and refills the same players.
TEST_F(SoundManagerTest, FreeRunningSoundThreadAndGameThreadShareSources) {
    storage_.Write("music.dat", content::OggFile(content::Tone(Wave::Sine, 220, 4.0, 22050, 2)));
    storage_.Write("effect.dat", content::WavFile(content::Tone(Wave::Square, 880, 0.2, kRate)));
    ASSERT_EQ(manager_.LoadSoundData("music.dat", 1, QelSoundBuffer::kLoadStreamed, -1, nullptr), 1);
    ASSERT_EQ(manager_.LoadSoundData("effect.dat", 2, -1, nullptr), 1);

    std::atomic<bool> done{false};
    // Rebuilds both players again and again between refills, so that the other thread often meets
    // a source in the middle of a change. The pauses stretch the 400 passes over at least 0.2 s.
    std::thread soundThread([&] {
        for (int pass = 0; pass < 400; ++pass) {
            if (pass % 25 == 0) manager_.Play(0, 1, true, -1, 0);
            if (pass % 7 == 0) manager_.Play(1, 2, false, -1, 0);
            manager_.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        done = true;
    });
    float volume = 0.0f;
    // Proves that the threads really overlapped: without one sighting of a playing source the loop
    // would have tested nothing.
    int playingSeen = 0;
    // Stderr is left alone: the thread sanitizer reports there.
    while (!done) {
        // Climbs in steps of 0.1 and starts again at 0.1 after reaching 1, so that both sources
        // get a new volume in each round.
        volume = volume >= 1.0f ? 0.1f : volume + 0.1f;
        manager_.sources[0].SetVolume(volume);
        manager_.sources[1].SetVolume(1.0f - volume);
        playingSeen += manager_.sources[0].IsPlay() ? 1 : 0;
        manager_.sources[1].Suspend();
        manager_.sources[1].Resume();
        Pull(512);
    }
    // The thread uses locals of this test by reference, so it has to end before they do.
    soundThread.join();
    EXPECT_GT(playingSeen, 0);
    // The last volume set survives the player rebuilds, as only this thread writes it.
    EXPECT_EQ(manager_.sources[0].volume, volume);
}

}  // namespace
