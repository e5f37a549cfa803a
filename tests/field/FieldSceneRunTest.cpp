#include <gtest/gtest.h>

#include <filesystem>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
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

// The field scene entered from the title of the sample game: the controls are built, the init mode hands over to
// the main mode, taps and drags reach the controls, and leaving for the title tears everything down again.
TEST(FieldSceneRun, EntersFromTheTitleRunsItsMainModeAndLeavesCleanly) {
    GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    GameFixture game(options);
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Title); }, 900));
    GameClass& state = *GameFixture::Game();
    FieldClass2& field = state.field;
    ASSERT_TRUE(game.RunUntil([&] { return !state.IsWipeActive(); }, 120)) << "the title's wipe in";

    field.SetNextMode(ToCode(FieldMode::InitSelect));
    state.ModeChange(static_cast<int>(MainMode::Field), true);
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Field); }, 10));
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
    EXPECT_EQ(field.pause.suspendWritten, 0) << "no map, no suspend record";

    state.ModeChange(static_cast<int>(MainMode::Title), true);
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Title); }, 10));
    EXPECT_EQ(field.controls.system, nullptr);
    EXPECT_EQ(field.controls.second, nullptr);
    EXPECT_EQ(field.controls.slidePad, nullptr);
}

}  // namespace
