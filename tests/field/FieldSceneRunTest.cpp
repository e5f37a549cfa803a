#include <gtest/gtest.h>

#include <filesystem>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/input/KeyPad.h"
#include "tests/support/GameFixture.h"
#include "ui/JobsMenuSlidePad.h"
#include "ui/MenuWidget.h"

namespace {

using vyn::test::GameFixture;
using vyn::test::GameOptions;

int CurrentMode() {
    const GameClass* game = GameFixture::Game();
    return game != nullptr ? game->modes.current : -1;
}

// The sample game at its title, then in the field scene through the init mode (no map is loaded yet).
void EnterField(GameFixture& game) {
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Title); }, 900));
    GameClass& state = *GameFixture::Game();
    ASSERT_TRUE(game.RunUntil([&] { return !state.IsWipeActive(); }, 120)) << "the title's wipe in";
    state.field.SetNextMode(ToCode(FieldMode::InitSelect));
    state.ModeChange(static_cast<int>(MainMode::Field), true);
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Field); }, 10));
}

GameOptions SampleGame() {
    GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    return options;
}

// The field scene entered from the title of the sample game: the controls are built, the init mode hands over to
// the main mode, taps and drags reach the controls, and leaving for the title tears everything down again.
TEST(FieldSceneRun, EntersFromTheTitleRunsItsMainModeAndLeavesCleanly) {
    GameFixture game(SampleGame());
    ASSERT_NO_FATAL_FAILURE(EnterField(game));
    GameClass& state = *GameFixture::Game();
    FieldClass2& field = state.field;
    ASSERT_NE(field.controls.system, nullptr);
    ASSERT_NE(field.controls.second, nullptr);
    EXPECT_EQ(field.controls.system->GetItem(field_button::kSlidePad), static_cast<MenuItem*>(field.controls.slidePad));
    for (const int id : {field_button::kMenu, field_button::kSave, field_button::kToggle, field_button::kBoard,
                         field_button::kLeave, field_button::kAction, field_button::kWorldMap}) {
        const MenuItem* button = field.controls.system->GetItem(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->isVisible) << id;
    }

    ASSERT_TRUE(game.RunUpdates(3));
    EXPECT_EQ(field.GetMode(), ToCode(FieldMode::Main));
    EXPECT_EQ(field.GetPrevMode(), ToCode(FieldMode::InitSelect));
    game.Tap(640, 360);
    game.Drag(640, 360, 800, 360, 10);
    ASSERT_TRUE(game.RunUpdates(20));
    EXPECT_GT(field.controls.frames, 20);
    EXPECT_EQ(field.GetMode(), ToCode(FieldMode::Main));
    // The sample's first map, the town, is loaded, so the main mode has written its suspend record.
    EXPECT_TRUE(field.mapValues.loaded);
    EXPECT_EQ(field.pause.suspendWritten, 1);

    state.ModeChange(static_cast<int>(MainMode::Title), true);
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Title); }, 10));
    EXPECT_EQ(field.controls.system, nullptr);
    EXPECT_EQ(field.controls.second, nullptr);
    EXPECT_EQ(field.controls.slidePad, nullptr);
}

// The title's music goes on into the field, so a scene pause waiting for music is cut off by its limit.
TEST(FieldSceneRun, AScenePauseOnMusicLastsAtMost300Updates) {
    GameFixture game(SampleGame());
    ASSERT_NO_FATAL_FAILURE(EnterField(game));
    GameClass& state = *GameFixture::Game();
    FieldClass2& field = state.field;
    ASSERT_TRUE(game.RunUpdates(3));
    ASSERT_TRUE(state.sound.IsPlayBGM()) << "the case needs music playing";
    field.pause.scenePauseFrames = 0;
    field.SetNextMode(ToCode(FieldMode::ScenePauseSound));
    int paused = 0;
    for (int update = 0; update < 400 && field.nextMode != ToCode(FieldMode::Main); ++update) {
        ASSERT_TRUE(game.RunUpdates(1));
        if (field.GetMode() == ToCode(FieldMode::ScenePauseMain)) ++paused;
    }
    EXPECT_EQ(paused, 300);
    EXPECT_EQ(field.GetMode(), ToCode(FieldMode::ScenePauseEnd));
}

// The statistics window opens with a turn over 30 updates and shows its rows; a key closes it after the delay.
TEST(FieldSceneRun, TheStatisticsPauseDrawsItsWindowAndClosesOnAKey) {
    GameFixture game(SampleGame());
    ASSERT_NO_FATAL_FAILURE(EnterField(game));
    FieldClass2& field = GameFixture::Game()->field;
    ASSERT_TRUE(game.RunUpdates(3));
    field.SetNextMode(ToCode(FieldMode::StatisticsPause));
    ASSERT_TRUE(game.RunUpdates(15));
    const uint32_t opening = game.PixelAt(640, 360);
    ASSERT_TRUE(game.RunUpdates(60));
    game.Gl().SaveScreenshot("field-statistics");
    EXPECT_NE(game.PixelAt(640, 360), 0xFF000000u) << "the window covers the centre; opening " << std::hex << opening;
    EXPECT_EQ(field.pause.statisticsPhase, 1);
    game.Press(static_cast<int>(PadKey::Confirm));
    ASSERT_TRUE(game.RunUpdates(3));
    EXPECT_EQ(field.GetMode(), ToCode(FieldMode::Main));
}

}  // namespace
