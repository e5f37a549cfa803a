#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/GameClass.h"
#include "game/scenes/MainMode.h"
#include "qelFramework/input/KeyPad.h"
#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;
using vyn::test::GameOptions;

int CurrentMode() {
    const GameClass* game = GameFixture::Game();
    return game != nullptr ? game->modes.current : -1;
}

// The sample game from a first start: both logos, then the title, then its menu after a tap, with music throughout.
TEST(BootToTitle, TheSampleGameShowsItsLogosTitleAndMenuWithMusic) {
    GameOptions options;
    options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
    GameFixture game(options);
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Boot); }, 60));
    game.Step(40);
    game.Gl().SaveScreenshot("boot-first-logo");
    ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Title); }, 600))
        << "mode " << CurrentMode();
    EXPECT_TRUE(std::filesystem::exists(game.SaveDirectory() + "/save.bin"));
    EXPECT_EQ(std::filesystem::file_size(game.SaveDirectory() + "/save.bin"), 260000u);
    game.Step(90);
    game.Gl().SaveScreenshot("title");
    game.Tap(640, 360);
    game.Step(60);
    game.Gl().SaveScreenshot("title-menu");
    // The "New Game" glow runs behind the whole word: above the letters its purple tint shows, not a bare box.
    for (int x = 560; x <= 720; x += 8) {
        const uint32_t argb = game.Gl().PixelAt(x, 532);
        const int red = static_cast<int>((argb >> 16) & 0xFF), green = static_cast<int>((argb >> 8) & 0xFF);
        EXPECT_GT(red - green, 4) << "no glow at x " << x << ": " << std::hex << argb;
    }
    bool heard = false;
    for (const int16_t sample : game.Sound(44100)) heard = heard || sample != 0;
    EXPECT_TRUE(heard) << "the title music should play";
    EXPECT_EQ(CurrentMode(), static_cast<int>(MainMode::Title));
}

}  // namespace
