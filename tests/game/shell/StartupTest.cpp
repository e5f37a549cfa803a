/*
 * Runs whole games through GameFixture and checks what start-up leaves behind: the step counter,
 * the save file, the font shared by applet and renderer, and the mode reached when there is no
 * pack. A test builds its own fixture, drives it with updates or steps, and then reads the live
 * objects through GameFixture::Game(), g_myApplet and g_Graphics3D. Those globals belong to the
 * running game, so they are dereferenced only after updates have run. Settings that start-up
 * depends on, such as the contents of the save folder, have to be in place before the first
 * update.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Font.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "tests/support/GameFixture.h"

namespace {

using vyn::test::GameFixture;
using vyn::test::GameOptions;

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty vector and
// no error, so a caller has to check the size before indexing.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Startup, AFirstStartTakesSixUpdatesAndCreatesTheSaveFile) {
    GameFixture game;
    std::vector<int> steps;
    for (int update = 0; update < 6; ++update) {
        // One update per pass, so that the counter is seen after each of them; a skipped or
        // repeated step would show in the list.
        ASSERT_TRUE(game.RunUpdates(1));
        steps.push_back(GameFixture::Game()->startupStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const GameClass& state = *GameFixture::Game();
    EXPECT_TRUE(state.started);
    EXPECT_EQ(state.modes.current, 0);
    EXPECT_EQ(state.modes.previous, -1);
    EXPECT_TRUE(state.soundStarted);
    EXPECT_NE(g_myApplet->font, nullptr);
    EXPECT_EQ(g_Graphics3D->font, g_myApplet->font);

    const std::vector<uint8_t> saved = FileBytes(game.SaveDirectory() + "/save.bin");
    // Fatal on purpose: the checks below form iterators at offsets 4 and 2872, which would run
    // past the end of a shorter file.
    ASSERT_EQ(saved.size(), 260000u);
    // The reset record begins with its magic word, little-endian; the rest of the file stays zero.
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 4), (std::vector<uint8_t>{0x30, 0x30, 0x4A, 0x46}));
    EXPECT_TRUE(std::all_of(saved.begin() + 2872, saved.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Startup, ASaveFileOfAnotherSizeIsMadeRight) {
    GameFixture game;
    {
        // The inner block destroys the stream, which flushes and closes the five-byte file before
        // the game runs its first update.
        std::ofstream file(game.SaveDirectory() + "/save.bin", std::ios::binary);
        file << "short";
    }
    ASSERT_TRUE(game.RunUpdates(6));
    EXPECT_EQ(std::filesystem::file_size(game.SaveDirectory() + "/save.bin"), 260000u);
}

TEST(Startup, AMissingSaveFolderHoldsStartUpAtTheSaveFileStepUntilItAppears) {
    // The process number keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vyn-missing-saves-" + std::to_string(getpid()));
    // A folder left by an earlier run with the same process number would let start-up pass the
    // step under test.
    std::filesystem::remove_all(folder);
    GameOptions options;
    options.saveDirectory = folder.string();
    GameFixture game(options);
    // Ten updates are more than the six a normal start takes, so a counter still at 1 means that
    // the step is waiting.
    ASSERT_TRUE(game.RunUpdates(10));
    EXPECT_EQ(GameFixture::Game()->startupStep, 1);
    EXPECT_FALSE(GameFixture::Game()->started);
    std::filesystem::create_directories(folder);
    // The held step is taken up where it stood: from 1, five more updates reach 6.
    ASSERT_TRUE(game.RunUpdates(5));
    EXPECT_TRUE(GameFixture::Game()->started);
    EXPECT_EQ(std::filesystem::file_size(folder / "save.bin"), 260000u);
    // The game ends before its save folder is deleted under it.
    game.Quit();
    std::filesystem::remove_all(folder);
}

TEST(Startup, WithoutAPackTheGameStartsAndKeepsRunning) {
    GameFixture game;  // an empty storage folder: no pack at all
    game.Step(300);
    ASSERT_NE(GameFixture::Game(), nullptr);
    EXPECT_TRUE(GameFixture::Game()->started);
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Startup, WithoutAPackTheGameReachesTheErrorMode) {
    GameFixture game;
    // The condition is polled from the beginning, when there may be no game object yet, hence the
    // null test ahead of the mode.
    ASSERT_TRUE(
        game.RunUntil([] { return GameFixture::Game() != nullptr && GameFixture::Game()->modes.current == 4; }, 300));
    // Further steps show that mode 4 is held and not just passed through.
    game.Step(60);
    EXPECT_EQ(GameFixture::Game()->modes.current, 4);
    EXPECT_TRUE(game.Problems().empty());
}

TEST(Startup, HostLanguagesMapToGameLanguagesAndTheFontGetsTheHostNumber) {
    GameFixture game;
    ASSERT_TRUE(game.RunUpdates(2));
    GameClass& state = *GameFixture::Game();
    QelFont& font = *g_myApplet->font;
    // Host 3 and host 6 trade places as game languages, while the font keeps the host's own
    // number. The last two rows are out of range on either side and fall back to game language 1
    // and font number 11.
    const struct {
        int host, game, font;
    } cases[] = {{0, 0, 0}, {3, 6, 3}, {6, 3, 6}, {4, 5, 4}, {11, 11, 11}, {12, 1, 11}, {-1, 1, 11}};
    for (const auto& c : cases) {
        state.SetLanguageType(c.host);
        EXPECT_EQ(state.language, c.game) << c.host;
        EXPECT_EQ(font.language, c.font) << c.host;
    }
    const struct {
        int language;
        bool asia, small;
    } kinds[] = {{0, true, false}, {1, false, true},  {3, true, false},
                 {7, false, true}, {11, true, false}, {12, false, false}};
    for (const auto& k : kinds) {
        // Written directly, without SetLanguageType, so these are game languages and not host
        // numbers. Language 12 is in neither group, so one answer cannot be derived by negating
        // the other.
        state.language = k.language;
        EXPECT_EQ(state.isLanguageTypeAsia(), k.asia) << k.language;
        EXPECT_EQ(state.IsSmallFontUseLanguage(), k.small) << k.language;
    }
}

TEST(Startup, ResumeRebuildsTheFontKeepsItsLanguageAndHandsItToTheRenderer) {
    GameFixture game;
    ASSERT_TRUE(game.RunUpdates(8));
    // Set on the font alone, so the number has to be carried over from the old font when the new
    // one is built.
    g_myApplet->font->SetLanguageType(5);
    game.Pause();
    game.Resume();
    // Resume only leaves a mark; the next update does the rebuilding and clears it.
    EXPECT_TRUE(GameFixture::Game()->resumePending);
    ASSERT_TRUE(game.RunUpdates(1));
    EXPECT_FALSE(GameFixture::Game()->resumePending);
    ASSERT_NE(g_myApplet->font, nullptr);
    EXPECT_EQ(g_myApplet->font->language, 5);
    // Both renderer pointers have to follow the applet's font, or one of them would still refer to
    // the font that was replaced.
    EXPECT_EQ(g_Graphics3D->font, g_myApplet->font);
    EXPECT_EQ(g_Graphics3D->defaultFont, g_myApplet->font);
    game.Step(4);
    EXPECT_TRUE(game.Problems().empty());
}

}  // namespace
