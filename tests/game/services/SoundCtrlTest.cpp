/*
 * Tests the sound control of a game object whose audio goes to a capture output. Reserve calls put
 * a request in one slot per track, SyncUpdate hands the slots over, and Update or the sound thread
 * plays them; while a handover has not been taken, later requests wait. Some tests make these
 * steps by hand, others run the sound thread on a stepped clock and measure the loudness of the
 * recorded mix, and the last one lets the thread run freely against a busy game thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "content/PackWriter.h"
#include "content/SoundWriter.h"
#include "tests/game/services/GameObjectFixture.h"
#include "tests/qelFramework/sound/SoundTestSupport.h"
#include "tests/support/SteppedClock.h"
#include "vyn/AudioOutput.h"

namespace {

using content::Wave;
using vyn::test::SteppedClock;
using vyn::test::SteppedClockScope;

constexpr int kRate = 44100;
// 44100 / 30 = 1470 frames for one update of the game.
constexpr int kTickFrames = kRate / 30;
constexpr double kTickMs = 1000.0 / 30.0;

constexpr int kLoopingMusic = 1;  // bgm_loop.dat: 1
constexpr int kOnceMusic = 2;     // bgm_loop.dat: 0
// The loop tables below hold three flags, for ids 0 to 2, so id 4 lies past their end.
constexpr int kUnlistedMusic = 4;
constexpr int kJingle = 3;
constexpr int kOnceEffect = 1;     // se_setting.dat: 0
constexpr int kLoopingEffect = 2;  // se_setting.dat: 1
constexpr int kUnlistedEffect = 4;
// The pack has no sound with this id, so loading it fails.
constexpr int kMissing = 99;

constexpr int16_t kMusicAmplitude = 8000;  // a sine: mean level 2 / pi of it
// Jingles and effects are square waves, whose mean absolute level is the amplitude itself.
constexpr int16_t kJingleAmplitude = 3000;
constexpr int16_t kEffectAmplitude = 8000;

// Writes a big-endian 16-bit count and then one flag byte for each id from 0 up. LoopTable({0, 1,
// 0}) gives the bytes 0, 3, 0, 1, 0, so id 1 loops and id 2 does not.
content::Bytes LoopTable(std::initializer_list<uint8_t> flags) {
    content::ByteWriter bytes(content::ByteOrder::Big);
    bytes.Int16(static_cast<int64_t>(flags.size()));
    for (const uint8_t flag : flags) bytes.Int8(flag);
    return bytes.bytes();
}

// The game object with its sound managers on the capture output and a pack of a few sounds in the storage folder.
class SoundCtrlTest : public GameObjectTest {
protected:
    void SetUp() override {
        // Sounds are named by kind and id: snd0 is music, snd1 a jingle, snd2 an effect, so
        // snd2_1.dat is effect 1. The same 0x5A is used to write the pack and to open it.
        content::PackWriter pack(0x5A);
        pack.Add("bgm_loop.dat", LoopTable({0, 1, 0}))
            .Add("se_setting.dat", LoopTable({0, 0, 1}))
            .Add("snd0_1.dat", content::WavFile(content::Tone(Wave::Sine, 441, 2.0, kRate, 2, kMusicAmplitude)))
            .Add("snd0_2.dat", content::WavFile(content::Tone(Wave::Sine, 441, 0.5, kRate, 1, kMusicAmplitude)))
            .Add("snd0_4.dat", content::WavFile(content::Tone(Wave::Sine, 441, 0.5, kRate, 1, kMusicAmplitude)))
            .Add("snd1_3.dat", content::WavFile(content::Tone(Wave::Square, 300, 0.5, kRate, 1, kJingleAmplitude)))
            .Add("snd2_1.dat", content::WavFile(content::Tone(Wave::Square, 900, 0.2, kRate, 1, kEffectAmplitude)))
            .Add("snd2_2.dat", content::WavFile(content::Tone(Wave::Square, 700, 0.2, kRate, 1, kEffectAmplitude)))
            .Add("snd2_4.dat", content::WavFile(content::Tone(Wave::Square, 500, 0.2, kRate, 1, kEffectAmplitude)));
        storage_.Write("data0.pak", pack.Build());
        // The order matters from here on: the pack is already written when the file manager opens
        // it, and the file manager is ready before the sound control reads its resources.
        game.fileManager.Initialize();
        ASSERT_NE(game.fileManager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
        ASSERT_EQ(vyn::audio::SelectOutput(vyn::audio::Output::Capture), vyn::audio::Output::Capture);
        game.soundDataManager.Initialize();
        ASSERT_EQ(game.soundDataManager.Create(kSoundDataBuffers), 1);
        ASSERT_EQ(game.soundManager.Initialize(kSoundTracks, kSoundBuffers), 1);
        sound.Init();
        sound.ReadResourceSound();
        // Suspend does nothing while this is false, so the pause test depends on it.
        game.soundStarted = true;
    }
    void TearDown() override {
        // The thread ends first, since it works with the managers released below. This also runs
        // in tests that never started the thread or have already ended it.
        sound.EndUpdateThread();
        sound.release();
        game.soundManager.Release();
        game.soundDataManager.Release();
        game.fileManager.Release();
        vyn::audio::SelectOutput(vyn::audio::Output::None);
    }

    // Updates of the game: the handover after each, then a thirtieth of a second of sound thread and output.
    void Run(int updates) {
        for (int i = 0; i < updates; ++i) {
            sound.SyncUpdate();
            // The clock moves on by the same thirtieth of a second that is then pulled, so the
            // thread's time and the recording stay in step.
            SteppedClock::AdvanceMilliseconds(kTickMs);
            // Samples are interleaved left and right, 1470 * 2 = 2940 for one update; Level and
            // Updates divide the mix by this number.
            const std::vector<int16_t> frames = sound_test::Pull(kTickFrames);
            mix_.insert(mix_.end(), frames.begin(), frames.end());
        }
    }
    // The mean absolute sample of the mix over updates [from, to) counted from the start of the recording.
    double Level(int from, int to) const {
        // Update 10 begins at sample 10 * 1470 * 2 = 29400. The end is cut to what has been
        // recorded and an empty range gives 0, so ask for silence only over updates that have been
        // run.
        const size_t first = static_cast<size_t>(from) * kTickFrames * 2;
        const size_t last = std::min(mix_.size(), static_cast<size_t>(to) * kTickFrames * 2);
        double sum = 0;
        for (size_t i = first; i < last; ++i) sum += std::abs(mix_[i]);
        return last > first ? sum / static_cast<double>(last - first) : 0.0;
    }
    int Updates() const { return static_cast<int>(mix_.size() / (kTickFrames * 2)); }

    sound_test::StorageFolder storage_;
    SoundCtrlClass& sound = game.sound;
    std::vector<int16_t> mix_;
};

// About 5093 for the amplitude 8000.
constexpr double kMusicLevel = kMusicAmplitude * 2 / M_PI;

TEST_F(SoundCtrlTest, RequestsKeepOneSlotPerTrackUntilTheHandover) {
    sound.ReserveBGM(5, false);
    EXPECT_TRUE(sound.IsReserveTrack(0));
    // No sound is played in this test, so nowBGM is set by hand as if music 5 had started.
    sound.nowBGM = 5;
    sound.SyncUpdate();
    sound.ReserveBGM(5, false);
    EXPECT_FALSE(sound.IsReserveTrack(0)) << "the music that plays is not asked for again";
    EXPECT_EQ(sound.GetReserveSoundID(0), 5);
    sound.ReserveBGM(5, true);
    EXPECT_TRUE(sound.IsReserveTrack(0)) << "forced";

    sound.ReserveSE(7);
    sound.ReserveSE(8);
    sound.ReserveSE2(9);
    sound.SyncUpdate();
    EXPECT_TRUE(sound.IsReserveTrack(1)) << "the flag is still set: the requests wait";
    // Clearing the flag by hand takes the place of the sound side accepting the first handover;
    // only then can SyncUpdate pass on what has waited.
    sound.syncFlag = 0;
    sound.SyncUpdate();
    EXPECT_EQ(sound.syncFlag, 1);
    EXPECT_EQ(sound.syncReserve[1], 1);
    EXPECT_EQ(sound.syncID[1], 8) << "a later request replaced the earlier one";
    EXPECT_EQ(sound.syncType[2], static_cast<int>(SoundKind::Effect));
    EXPECT_EQ(sound.syncID[2], 9);
    EXPECT_EQ(sound.GetReserveSoundID(1), 8) << "the id stays after the handover";
    EXPECT_FALSE(sound.IsReserveTrack(1));
    EXPECT_TRUE(sound.IsPlayTrack(1)) << "handed and not yet played";

    sound.Stop(0, true);
    EXPECT_EQ(sound.nowBGM, 0);
    EXPECT_EQ(sound.GetReserveSoundID(0), 0);
    // 4 and -1 lie outside the tracks, and calls with them must simply have no effect.
    sound.Stop(4, true);
    EXPECT_FALSE(sound.IsReserveTrack(4));
    EXPECT_FALSE(sound.IsPlayTrack(-1));
}

TEST_F(SoundCtrlTest, VolumeReachesThePlayerOnlyWhenItChanges) {
    QelSoundSource& music = game.soundManager.sources[0];
    // The player's volume is changed without telling the control, so 0.3 stays visible for as long
    // as the control does not write to the player.
    music.volume = 0.3f;
    sound.SetVolume(100, 0);
    EXPECT_FLOAT_EQ(music.volume, 0.3f) << "the track already has 100";
    sound.SetBGMVolume(50);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    // Effects own tracks 1 and 2, so both follow this volume while track 3 keeps its full 1.0.
    sound.SetSEVolume(20);
    EXPECT_FLOAT_EQ(game.soundManager.sources[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(game.soundManager.sources[2].volume, 0.2f);
    EXPECT_FLOAT_EQ(game.soundManager.sources[3].volume, 1.0f);
    // Neither track exists, and the last real one must not be changed in their place.
    sound.SetVolume(70, 4);
    sound.SetVolume(70, -1);
    EXPECT_EQ(sound.volume[3], 100);
    // Without a track number the volume goes to all tracks.
    sound.SetVolume(10);
    for (int track = 0; track < kSoundTracks; ++track) EXPECT_EQ(sound.volume[track], 10);
}

TEST_F(SoundCtrlTest, LoopTablesDecideWhichSoundsLoop) {
    // With the table in use, listed sounds follow their flag. An id past its end falls back on its
    // kind: music loops and effects play once. A jingle plays once as well. With the table off,
    // both music and jingles on track 0 loop.
    const struct {
        int track;
        SoundKind kind;
        int id;
        bool useTable;
        bool loops;
    } cases[] = {
        {0, SoundKind::Music, kLoopingMusic, true, true},     {0, SoundKind::Music, kOnceMusic, true, false},
        {0, SoundKind::Music, kUnlistedMusic, true, true},    {0, SoundKind::Jingle, kJingle, true, false},
        {0, SoundKind::Music, kOnceMusic, false, true},       {0, SoundKind::Jingle, kJingle, false, true},
        {1, SoundKind::Effect, kOnceEffect, true, false},     {1, SoundKind::Effect, kLoopingEffect, true, true},
        {2, SoundKind::Effect, kUnlistedEffect, true, false},
    };
    for (const auto& c : cases) {
        sound.useLoopTable = c.useTable;
        ASSERT_TRUE(sound.Play(c.track, static_cast<int>(c.kind), c.id, false)) << c.id;
        EXPECT_EQ(game.soundManager.sources[c.track].loop, c.loops) << static_cast<int>(c.kind) << " " << c.id;
    }
    EXPECT_EQ(sound.nowBGM, 0) << "a jingle played last on track 0";
    ASSERT_TRUE(sound.Play(0, static_cast<int>(SoundKind::Music), kLoopingMusic, false));
    EXPECT_EQ(sound.nowBGM, kLoopingMusic);
    // Id 0 asks for no music: the call succeeds, stops the track and clears nowBGM.
    EXPECT_TRUE(sound.Play(0, static_cast<int>(SoundKind::Music), 0, false));
    EXPECT_EQ(sound.nowBGM, 0);
    EXPECT_FALSE(game.soundManager.sources[0].IsPlay());

    // Releasing drops the loop tables, so the defaults apply even to ids that were listed: music 2
    // had flag 0 and now loops, effect 2 had flag 1 and now plays once.
    sound.release();
    sound.useLoopTable = true;
    ASSERT_TRUE(sound.Play(0, static_cast<int>(SoundKind::Music), kOnceMusic, false));
    EXPECT_TRUE(game.soundManager.sources[0].loop) << "without a table music loops";
    ASSERT_TRUE(sound.Play(1, static_cast<int>(SoundKind::Effect), kLoopingEffect, false));
    EXPECT_FALSE(game.soundManager.sources[1].loop) << "and effects play once";
}

TEST_F(SoundCtrlTest, FadeStepsTheMusicVolumeOnePassAtATime) {
    sound.SetBGMVolume(80);
    QelSoundSource& music = game.soundManager.sources[0];
    // A fade in climbs to the volume that is set, here 80 in 4 passes, so each pass adds 0.2.
    sound.BGMFadeSet(static_cast<int>(MusicFade::In), 4);
    for (const float expected : {0.2f, 0.4f, 0.6f, 0.8f}) {
        sound.BGMFadeFunc();
        EXPECT_FLOAT_EQ(music.volume, expected);
    }
    EXPECT_EQ(sound.fadeType, static_cast<int>(MusicFade::None));
    EXPECT_FALSE(sound.IsReserveTrack(0));

    sound.BGMFadeSet(static_cast<int>(MusicFade::Out), -1);
    EXPECT_EQ(sound.fadeTime, 4) << "-1 keeps the length";
    for (const float expected : {0.6f, 0.4f, 0.2f}) {
        sound.BGMFadeFunc();
        EXPECT_FLOAT_EQ(music.volume, expected);
    }
    // The fourth pass ends the fade. The stop it asks for is a request with id 0 on track 0, which
    // still has to be handed over and played like any other.
    sound.BGMFadeFunc();
    EXPECT_TRUE(sound.IsReserveTrack(0)) << "the end of a fade out asks for a stop";
    EXPECT_EQ(sound.GetReserveSoundID(0), 0);

    // Clears away the stop raised by the last fade, so that IsReserveTrack(0) below speaks only of
    // the next one.
    sound.Stop(0, false);
    sound.SyncUpdate();
    sound.Update();
    sound.BGMFadeSet(7, 2);  // another kind fades down and keeps the music playing
    sound.BGMFadeFunc();
    sound.BGMFadeFunc();
    // The first of two passes brings 0.8 down to 0.4; the second ends the fade and lowers it no
    // further.
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    EXPECT_FALSE(sound.IsReserveTrack(0));
    sound.BGMFadeSet(static_cast<int>(MusicFade::Out), 1);
    sound.BGMFadeFunc();
    EXPECT_TRUE(sound.IsReserveTrack(0)) << "a fade of length 1 ends on its first pass";
}

// Music the game asks for while a fade out runs replaces the fading music; the stop that ends the fade must not
// overwrite it, whether it is still raised or already handed.
TEST_F(SoundCtrlTest, AFadeOutGivesWayToMusicAskedForMeanwhile) {
    // With a length of 2 the first pass only lowers the volume and the second ends the fade, so
    // the new request always falls between them. `handed` decides whether it is still in its slot
    // at that moment or has already been passed on.
    const auto fadeOutTo = [&](int id, bool handed) {
        ASSERT_TRUE(sound.Play(0, static_cast<int>(SoundKind::Music), kLoopingMusic, false));
        sound.BGMFadeSet(static_cast<int>(MusicFade::Out), 2);
        sound.BGMFadeFunc();
        sound.ReserveBGM(id, false);
        if (handed) sound.SyncUpdate();
        sound.BGMFadeFunc();
        EXPECT_EQ(sound.fadeType, static_cast<int>(MusicFade::None));
        // One round could take the music while a stop raised behind it still waited. Three rounds
        // give such a stop time to be handed over and played, so it would show.
        for (int pass = 0; pass < 3; ++pass) {
            sound.SyncUpdate();
            sound.Update();
        }
    };
    for (const bool handed : {false, true}) {
        fadeOutTo(kOnceMusic, handed);
        EXPECT_EQ(sound.nowBGM, kOnceMusic) << handed;
        EXPECT_TRUE(game.soundManager.sources[0].IsPlay()) << handed;
        EXPECT_FALSE(sound.IsReserveTrack(0)) << handed;
    }
    fadeOutTo(kLoopingMusic, false);  // the music that fades: nothing is raised, and the fade stops it
    EXPECT_EQ(sound.nowBGM, 0);
    EXPECT_FALSE(sound.IsPlayBGM());
}

TEST_F(SoundCtrlTest, RecordedMusicFadesGivesWayToAJingleAndFallsSilentDuringPause) {
    // The stepped clock is in place before the thread starts, so the thread runs on it from its
    // first pass.
    SteppedClockScope clock;
    sound.StartUpdateThread();
    ASSERT_TRUE(sound.threadRun);
    sound.ReserveBGM(kLoopingMusic, false);
    // 75 updates are 2.5 seconds and the music lasts 2, so the recording passes the loop point.
    // The level leaves out the first 10 updates, where the music is still starting.
    Run(75);
    EXPECT_EQ(sound.nowBGM, kLoopingMusic);
    EXPECT_NEAR(Level(10, 75), kMusicLevel, 100) << "music across its loop point";

    // The fade runs at 80; its last steps are too quiet to hear, so once it has ended the track is turned up to
    // full: music still playing, or stopped one handover late, would then be heard.
    sound.SetBGMVolume(80);
    const int fadeStart = Updates();
    sound.BGMFadeSet(static_cast<int>(MusicFade::Out), 30);
    const auto fading = [&] {
        // The sound thread changes fadeType as the fade runs, so it is read under the lock.
        std::lock_guard guard(sound.shared);
        return sound.fadeType != static_cast<int>(MusicFade::None);
    };
    // The limit of 40 lets a fade that never ends fail at the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 40 && fading(); ++i) Run(1);
    ASSERT_FALSE(fading());
    EXPECT_NEAR(Updates() - fadeStart, 30, 1) << "one step a pass";
    const double early = Level(fadeStart + 2, fadeStart + 8);
    const double middle = Level(fadeStart + 12, fadeStart + 18);
    const double late = Level(fadeStart + 22, fadeStart + 28);
    EXPECT_LT(middle, early);
    EXPECT_LT(late, middle);
    EXPECT_GT(late, 0);
    EXPECT_TRUE(sound.IsReserveTrack(0)) << "the end of the fade asks for a stop";
    const int fadeEnd = Updates();
    sound.SetBGMVolume(100);
    Run(12);
    // Exactly 0 from the first update after the fade, with the volume back at 100, shows that the
    // track itself has stopped.
    EXPECT_EQ(Level(fadeEnd, fadeEnd + 12), 0) << "the stop was handed at the next handover";
    EXPECT_EQ(sound.nowBGM, 0);
    EXPECT_FALSE(sound.IsPlayBGM());

    const int jingleStart = Updates();
    sound.ReserveJINGLE(kJingle);
    // The jingle lasts half a second, or 15 updates: 3 to 14 lie inside it and 20 to 30 well after
    // its end.
    Run(30);
    EXPECT_NEAR(Level(jingleStart + 3, jingleStart + 14), kJingleAmplitude, 60) << "the jingle at the full volume";
    EXPECT_EQ(Level(jingleStart + 20, jingleStart + 30), 0) << "it played once";

    const int musicAgain = Updates();
    // nowBGM is 0 after the stop and the jingle, so the same music is accepted again without being
    // forced.
    sound.ReserveBGM(kLoopingMusic, false);
    Run(20);
    EXPECT_NEAR(Level(musicAgain + 5, musicAgain + 20), kMusicLevel, 100) << "after the jingle the music plays again";

    const int pause = Updates();
    testing::internal::CaptureStderr();  // the channels without a player report that they cannot pause
    sound.Suspend();
    EXPECT_FALSE(sound.threadRun);
    // Run goes on calling SyncUpdate during the pause, but there is no thread to take the request
    // until Resume starts one.
    sound.ReserveSE(kOnceEffect);  // made while paused: it waits
    Run(20);
    EXPECT_EQ(Level(pause, pause + 20), 0) << "silence during the pause";
    const int resumed = Updates();
    sound.Resume();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sound.threadRun);
    Run(20);
    // The effect lasts 0.2 seconds, or 6 updates, so it is still heard over the music in updates 3
    // to 6 and is gone by update 12.
    EXPECT_GT(Level(resumed + 3, resumed + 6), kMusicLevel + 1500)
        << "the effect asked for in the pause, over the music";
    EXPECT_NEAR(Level(resumed + 12, resumed + 20), kMusicLevel, 100) << "the music goes on";
    sound.EndUpdateThread();
}

TEST_F(SoundCtrlTest, RequestsMadeBeforeTheSoundThreadConsumedTheLastOnesArePlayedLater) {
    SteppedClockScope clock;
    sound.StartUpdateThread();
    sound.ReserveBGM(kLoopingMusic, false);
    // The stepped clock does not move between the two handovers, so the thread has no pass in
    // which to take the music, and the second handover finds the flag still set.
    sound.SyncUpdate();
    sound.ReserveSE(kOnceEffect);
    sound.SyncUpdate();  // the music is not taken yet: the effect stays raised
    EXPECT_TRUE(sound.IsReserveTrack(1));
    // The effect needs only 6 updates, so after 20 it has been handed over, played and ended.
    Run(20);
    EXPECT_FALSE(sound.IsPlayTrack(1)) << "the effect played and ended";
    EXPECT_GT(Level(1, 6), kMusicLevel + 1500);
    EXPECT_EQ(game.soundDataManager.CalcIndex(kOnceEffect), 0);
    sound.EndUpdateThread();
}

TEST_F(SoundCtrlTest, AMissingSoundIsGivenUpAfterAFewTries) {
    SteppedClockScope clock;
    sound.StartUpdateThread();
    testing::internal::CaptureStderr();
    sound.ReserveBGM(kMissing, false);
    sound.ReserveSE(kMissing);
    // Enough updates for all the retries, and a few more for the thread to drop both requests.
    Run(kPlayRetries + 4);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.IsPlayBGM()) << "the music is not handed again and again";
    EXPECT_FALSE(sound.IsPlayTrack(1));
    EXPECT_NE(log.find("failed: open filename=[snd2_99.dat]"), std::string::npos) << log;

    // Giving up must leave the track free for the next request.
    sound.ReserveBGM(kLoopingMusic, false);
    Run(5);
    EXPECT_EQ(sound.nowBGM, kLoopingMusic) << "a new request plays";
    sound.EndUpdateThread();
}

TEST_F(SoundCtrlTest, SuspendAndResumeWaitForTheStartOfSound) {
    game.soundStarted = false;
    // A suspend before the start of sound is not remembered, so the later Resume finds nothing to
    // resume and starts no thread.
    sound.Suspend();
    EXPECT_FALSE(sound.suspended);
    game.soundStarted = true;
    sound.Resume();
    EXPECT_FALSE(sound.threadRun) << "no suspend came before";
}

// The game thread requests, hands over and reads while the sound thread plays on its own clock; every music and
// jingle request must take effect.
TEST_F(SoundCtrlTest, FreeRunningSoundThreadTakesEveryRequest) {
    // There is no SteppedClockScope here: the thread runs in real time, and the order in which the
    // two threads meet differs from run to run.
    sound.StartUpdateThread();
    ASSERT_TRUE(sound.threadRun);
    int update = 0;
    // Keeps the game thread busy until `done` holds or the updates run out, and tells which it
    // was. The intervals 3, 5, 7, 11 and 41 are primes, so the calls meet in ever different
    // combinations.
    const auto runUntil = [&](auto done, int updates) {
        for (int i = 0; i < updates && !done(); ++i) {
            ++update;
            // The volume moves through 40 to 99 and differs on every update, because an unchanged
            // one would not reach the player.
            sound.SetSEVolume(40 + update % 60);
            if (update % 3 == 0) sound.ReserveSE(update % 2 == 0 ? kOnceEffect : kLoopingEffect);
            if (update % 5 == 0) sound.ReserveSE2(kOnceEffect);
            if (update % 7 == 0) sound.BGMFadeSet(static_cast<int>(MusicFade::In), 3);
            // As the battle does at its start: an effect loaded on the game thread, which may evict a playing one.
            if (update % 11 == 0) sound.PreloadSE(update % 2 == 0 ? kUnlistedEffect : kLoopingEffect);
            // Ends the sound thread and starts it again in the middle of whatever requests are
            // under way.
            if (update % 41 == 0) {
                sound.Suspend();
                sound.Resume();
            }
            sound.IsPlayTrack(update % kSoundTracks);
            sound.SyncUpdate();
            sound_test::Pull(512);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return done();
    };
    for (int round = 0; round < 8; ++round) {
        sound.ReserveBGM(kLoopingMusic, false);
        // Both waits watch nowBGM: music sets it to its id and a jingle sets it back to 0, so each
        // round proves that both requests were taken.
        ASSERT_TRUE(runUntil([&] { return sound.nowBGM == kLoopingMusic; }, 1000)) << round;
        sound.ReserveJINGLE(kJingle);
        ASSERT_TRUE(runUntil([&] { return sound.nowBGM == 0; }, 1000)) << round;
    }
    // Fades out that end while the game thread asks for music: the music asked for plays and stays.
    for (int round = 0; round < 20; ++round) {
        const int music = round % 2 == 0 ? kLoopingMusic : kOnceMusic;
        sound.ReserveBGM(music, true);
        // A fade of length 1 ends on its first pass, so its stop competes with the handover of the
        // music just requested.
        sound.BGMFadeSet(static_cast<int>(MusicFade::Out), 1);
        ASSERT_TRUE(runUntil([&] { return sound.nowBGM == music; }, 1000)) << round;
        // The condition never holds, so this runs ten more updates, in which a late stop would
        // have time to end the music.
        runUntil([] { return false; }, 10);
        EXPECT_EQ(sound.nowBGM, music) << round;
    }
    sound.EndUpdateThread();
    EXPECT_FALSE(sound.threadRun);
}

}  // namespace
