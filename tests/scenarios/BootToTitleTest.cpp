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
    // The logo's picture stands in its glow: the dark outlines of its letters and lanterns cross the row through them.
    int outline = 0;
    for (int x = 320; x < 960; ++x) {
        const uint32_t argb = game.Gl().PixelAt(x, 140);
        outline += ((argb >> 16) & 0xFF) < 96 && ((argb >> 8) & 0xFF) < 96 && (argb & 0xFF) < 96 ? 1 : 0;
    }
    EXPECT_GT(outline, 20) << "no logo over the glow";
    game.Tap(640, 360);
    game.Step(60);
    game.Gl().SaveScreenshot("title-menu");
    // The "New Game" glow runs behind the whole word: below the letters its purple tint shows, not a bare box.
    for (int x = 560; x <= 720; x += 8) {
        const uint32_t argb = game.Gl().PixelAt(x, 550);
        const int red = static_cast<int>((argb >> 16) & 0xFF), green = static_cast<int>((argb >> 8) & 0xFF);
        EXPECT_GT(red - green, 4) << "no glow at x " << x << ": " << std::hex << argb;
    }
    bool heard = false;
    for (const int16_t sample : game.Sound(44100)) heard = heard || sample != 0;
    EXPECT_TRUE(heard) << "the title music should play";
    EXPECT_EQ(CurrentMode(), static_cast<int>(MainMode::Title));
}

// The logical screen is letterboxed onto surfaces of other shapes, with the clock and battery in the bars.
TEST(BootToTitle, TheTitleIsLetterboxedOnWideAndSquareSurfaces) {
    const struct {
        int width;
        int height;
        const char* name;
    } surfaces[] = {{1920, 1080, "title-1920x1080"}, {1024, 768, "title-1024x768"}};
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(surface.name);
        GameOptions options;
        options.storageDirectory = std::filesystem::path(VYN_SAMPLE_PACK).parent_path().string();
        options.width = surface.width;
        options.height = surface.height;
        GameFixture game(options);
        ASSERT_TRUE(game.RunUntil([] { return CurrentMode() == static_cast<int>(MainMode::Title); }, 600));
        game.Step(60);
        game.Gl().SaveScreenshot(surface.name);
        // The title is white below the logo's glow; the bars beside (1920 x 1080) or above and below (1024 x 768) it
        // are not.
        EXPECT_EQ(game.PixelAt(surface.width / 2, surface.height * 3 / 4), 0xFFFFFFFFu);
        const bool wide = surface.width * 384 > surface.height * 640;
        EXPECT_NE(wide ? game.PixelAt(4, surface.height / 2) : game.PixelAt(surface.width / 2, 4), 0xFFFFFFFFu);
    }
}

}  // namespace
