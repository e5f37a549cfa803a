#include <gtest/gtest.h>

#include <filesystem>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "qelFramework/input/KeyPad.h"
#include "tests/scenarios/MenuRun.h"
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

// From the title by taps: New Game starts the field through its init mode; a suspend record written in the field
// brings its characters, camera slot and ride kind back through Continue after a restart.
TEST(FieldSceneRun, NewGameEntersTheFieldAndContinueReturnsThereAfterARestart) {
    char pattern[] = "/tmp/vyn-field-continue-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    {
        MenuRun m(folder);
        ASSERT_TRUE(m.AtTitle());
        m.TapAt(320, 192);
        for (int i = 0; i < 4 && m.mode() != static_cast<int>(MainMode::Field); ++i) m.TapAt(320, 288);
        ASSERT_TRUE(m.Until([&] { return m.mode() == static_cast<int>(MainMode::Field) && !m.game().IsWipeActive(); }));
        FieldClass2& field = m.game().field;
        ASSERT_TRUE(m.Until([&] { return field.GetMode() == ToCode(FieldMode::Main); }));
        EXPECT_EQ(field.GetPrevMode(), ToCode(FieldMode::InitSelect));
        EXPECT_NE(field.controls.system, nullptr);

        // What a map's characters would leave; the sample's first map has no layout yet, so the record is written
        // here as the field writes it on a map.
        FieldCharaData& chara = field.charas[3];
        chara.eventId = 7;
        chara.slot = 3;
        chara.posX = 208.0f;
        chara.commandCount = 2;
        field.commandLists[3].commands[1] = 0x1234;
        field.player.lookSlot = 3;
        field.player.rideKind = 4;
        ASSERT_EQ(m.game().SaveSuspendData(), 1);
    }
    MenuRun m(folder);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(320, 192);
    for (int i = 0; i < 4 && m.screen() != menu::kMenuLoadConfirm; ++i) m.TapAt(320, 264);  // Continue, first
    ASSERT_EQ(m.screen(), menu::kMenuLoadConfirm);
    m.TapAt(505, 168);  // yes
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(menu::kMessageLoaded));
    for (int i = 0; i < 8 && m.DialogOpen(); ++i) m.TapAt(320, 192);
    FieldClass2& field = m.game().field;
    ASSERT_TRUE(m.Until([&] { return m.mode() == static_cast<int>(MainMode::Field); }));
    ASSERT_TRUE(m.Until([&] { return field.GetMode() == ToCode(FieldMode::Main); }));
    EXPECT_EQ(field.GetPrevMode(), ToCode(FieldMode::InitContinue));
    EXPECT_EQ(field.charas[3].eventId, 7);
    EXPECT_EQ(field.charas[3].posX, 208.0f);
    EXPECT_EQ(field.commandLists[3].commands[1], 0x1234);
    EXPECT_EQ(field.player.lookSlot, 3);
    EXPECT_EQ(field.player.rideKind, 4);
    std::filesystem::remove_all(folder);
}

}  // namespace
