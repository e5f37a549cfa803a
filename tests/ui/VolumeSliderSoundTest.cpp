/*
 * Plays a looping tone into a capture output, drags the music slider and compares the recorded
 * loudness before and after. SetUp packs the tone, starts the sound managers and puts the slider
 * in a list inside a widget. Run then carries each update from touch panel to widget to volume to
 * sound, steps the clock and collects the samples that RecentLevel averages. The stepped clock's
 * scope has to be open before the update thread starts and stay open while Run advances time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/PackWriter.h"
#include "content/SoundWriter.h"
#include "qelFramework/host/QelView.h"
#include "tests/game/services/GameObjectFixture.h"
#include "tests/qelFramework/sound/SoundTestSupport.h"
#include "tests/support/SteppedClock.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "vyn/AudioOutput.h"

namespace {

using vyn::test::SteppedClock;
using vyn::test::SteppedClockScope;

constexpr int kRate = 44100;
// 44100 / 30 is exactly 1470 frames, so the sound pulled per update matches the time stepped and
// the two do not drift apart.
constexpr int kTickFrames = kRate / 30;
constexpr double kTickMs = 1000.0 / 30.0;
constexpr int kMusic = 1;
constexpr int16_t kAmplitude = 8000;

// Writes a big-endian 16-bit count and then one byte per flag: {0, 1} becomes 00 02 00 01.
content::Bytes LoopTable(std::initializer_list<uint8_t> flags) {
    content::ByteWriter bytes(content::ByteOrder::Big);
    bytes.Int16(static_cast<int64_t>(flags.size()));
    for (const uint8_t flag : flags) bytes.Int8(flag);
    return bytes.bytes();
}

// Looping music on the capture output and the options list with its music slider, touched through the real panel.
// The volume follows the slider in every update, as the options screen does.
class VolumeSlider : public GameObjectTest {
protected:
    void SetUp() override {
        content::PackWriter pack(0x5A);
        // At 441 Hz and 44100 frames a second a cycle is exactly 100 frames, so the tone can loop
        // without a jump at the seam.
        pack.Add("bgm_loop.dat", LoopTable({0, 1}))
            .Add("snd0_1.dat", content::WavFile(content::Tone(content::Wave::Sine, 441, 2.0, kRate, 2, kAmplitude)));
        storage_.Write("data0.pak", pack.Build());
        game.fileManager.Initialize();
        // The key must equal the one given to the PackWriter.
        ASSERT_NE(game.fileManager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
        ASSERT_EQ(vyn::audio::SelectOutput(vyn::audio::Output::Capture), vyn::audio::Output::Capture);
        game.soundDataManager.Initialize();
        ASSERT_EQ(game.soundDataManager.Create(kSoundDataBuffers), 1);
        ASSERT_EQ(game.soundManager.Initialize(kSoundTracks, kSoundBuffers), 1);
        game.sound.Init();
        game.sound.ReadResourceSound();
        game.soundStarted = true;

        view_.touchPanel.Initialize();
        g_MainView = &view_;
        list_->position = {0.0f, 60.0f};
        list_->size = list_->contentSize = {648.0f, 268.0f};
        list_->createListItem(12, 1);
        list_->setListSize({608.0f, 44.0f});
        widget_->AddItem(list_);
        slider_->id = 118;
        slider_->owner = widget_;
        slider_->value = 100;
        list_->registerItem(slider_);
    }
    void TearDown() override {
        // The thread is ended before anything it may use is released. The call is repeated here
        // because a failed ASSERT leaves the test before its own call.
        game.sound.EndUpdateThread();
        delete widget_;
        // The slider is deleted separately from the widget and its list, and after them.
        delete slider_;
        g_MainView = nullptr;
        game.sound.release();
        game.soundManager.Release();
        game.soundDataManager.Release();
        game.fileManager.Release();
        vyn::audio::SelectOutput(vyn::audio::Output::None);
    }

    void Run(int updates) {
        for (int i = 0; i < updates; ++i) {
            view_.touchPanel.Update();
            widget_->Update();
            // The volume is taken after the widget has handled the touch, so a drag reaches the
            // sound in the same update.
            game.sound.SetBGMVolume(slider_->value);
            game.sound.SyncUpdate();
            SteppedClock::AdvanceMilliseconds(kTickMs);
            const std::vector<int16_t> frames = sound_test::Pull(kTickFrames);
            mix_.insert(mix_.end(), frames.begin(), frames.end());
        }
    }
    // The mean absolute sample of the last `updates` updates.
    double RecentLevel(int updates) const {
        // Two samples per frame, one for each channel. At least `updates` updates must have run,
        // or the start index would wrap below zero.
        const size_t count = static_cast<size_t>(updates) * kTickFrames * 2;
        double sum = 0;
        for (size_t i = mix_.size() - count; i < mix_.size(); ++i) sum += std::abs(mix_[i]);
        return sum / static_cast<double>(count);
    }
    void Touch(TouchAction action, float x, float y) { view_.touchPanel.SetData(static_cast<int>(action), x, y, 0); }

    sound_test::StorageFolder storage_;
    QelView view_{};
    MenuWidget* widget_ = new MenuWidget;
    JobsMenuConfigListControl* list_ = new JobsMenuConfigListControl;
    // Over row 0 at content (300, 7): screen (300 .. 602, 67 .. 97); travel 268.
    JobsMenuHolizontalBar* slider_ = new JobsMenuHolizontalBar(100, 30, 300, 7, 302, 30);
    std::vector<int16_t> mix_;
};

TEST_F(VolumeSlider, DraggingTheMusicSliderToHalfLowersTheRecordedMusicTenDecibels) {
    SteppedClockScope clock;
    game.sound.StartUpdateThread();
    ASSERT_TRUE(game.sound.threadRun);
    game.sound.ReserveBGM(kMusic, false);
    Run(30);
    const double full = RecentLevel(15);
    // The mean absolute value of a sine is 2 / pi of its peak: 8000 * 0.6366 is about 5093. Only
    // the last 15 of 30 updates are measured, which leaves the first half for the music to start.
    ASSERT_NEAR(full, kAmplitude * 2 / M_PI, 150);

    Touch(TouchAction::Down, 580, 80);
    Run(1);
    // Half of the travel of 268 is 134, which takes the value from 100 to 50.
    Touch(TouchAction::Move, 580 - 134, 80);
    Run(1);
    EXPECT_EQ(slider_->value, 50);
    Touch(TouchAction::Up, 0, 0);
    Run(1);
    EXPECT_EQ(widget_->resultId, 118);
    // Another second of sound, so the 15 updates measured all lie well after the change.
    Run(30);
    const double half = RecentLevel(15);
    // Volume 0.5 plays at -10 dB: an amplitude of 10^(-1/2) of the full one.
    EXPECT_NEAR(half / full, 0.3162, 0.01) << full << " then " << half;
    game.sound.EndUpdateThread();
}

}  // namespace
