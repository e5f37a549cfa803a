// The player as a person uses it: a window on an X server, real key presses and clicks, a resize, hiding and showing
// the window, and closing it. The pictures compared lie over the white root window of the server: the first frames
// are the library's black clear, before the boot scene shows anything, and after a resize the game's own picture
// and letterbox bars cover the strip where the root showed through.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/player/XSession.h"

namespace vyn::test {
namespace {

namespace fs = std::filesystem;

// A player built with the leak checker leaves out what the desktop's libraries keep (their stacks need the slow
// unwinder); other builds ignore this.
const std::string kLeakOptions =
    "LSAN_OPTIONS=print_suppressions=0:fast_unwind_on_malloc=0:suppressions=" VYN_LEAK_SUPPRESSIONS;

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Every pixel of the rectangle has that colour.
bool Filled(const Capture& capture, int x0, int y0, int width, int height, uint32_t colour) {
    if (capture.width < x0 + width || capture.height < y0 + height) return false;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            if (capture.At(x, y) != colour) return false;
        }
    }
    return true;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vyn-player-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds wait = 10s) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Screen captures of the rectangle until one satisfies `wanted`, for at most `wait`; the last one taken.
Capture WaitForScreen(XSession& x, std::pair<int, int> at, int width, int height,
                      const std::function<bool(const Capture&)>& wanted, std::chrono::milliseconds wait = 10s) {
    const auto end = std::chrono::steady_clock::now() + wait;
    Capture capture;
    do {
        capture = x.GrabScreen(at.first, at.second, width, height);
        if (wanted(capture)) break;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return capture;
}

TEST_F(PlayerTest, PlaysInAWindowWithKeysClicksResizeAndHidingAndClosesCleanly) {
    XSession x;
    ASSERT_TRUE(x.Failure().empty()) << "no X server for the player: " << x.Failure();
    const std::vector<std::string> onDisplay{"DISPLAY=" + x.Display()};
    auto xdotool = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return RunToEnd(arguments, onDisplay);
    };
    const fs::path errors = folder_ / "stderr.txt";
    ChildProcess player({VYN_PLAYER, "--save-dir", (folder_ / "save").string(), "--size", "640x400"},
                        {"DISPLAY=" + x.Display(), "SDL_AUDIODRIVER=dummy", kLeakOptions}, {}, errors.string());
    ASSERT_GT(player.Pid(), 0);
    const unsigned long window = x.FindWindow(player.Pid(), 20s);
    ASSERT_NE(window, 0u) << ReadFile(errors);
    const std::string id = std::to_string(window);
    const std::pair<int, int> at = x.Origin(window);

    // The first frames: black where the window is, the white root to its right.
    const Capture started = WaitForScreen(x, at, 800, 400, [](const Capture& c) {
        return Filled(c, 0, 0, 640, 400, kBlack) && Filled(c, 640, 0, 160, 400, kWhite);
    });
    SaveCapture(started, "player-started");
    ASSERT_TRUE(Filled(started, 0, 0, 640, 400, kBlack) && Filled(started, 640, 0, 160, 400, kWhite))
        << ReadFile(errors);
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(folder_ / "save" / "save.bin"); }));

    EXPECT_EQ(xdotool({"windowfocus", "--sync", id}), 0);
    EXPECT_EQ(xdotool({"key", "--delay", "60", "z", "Right", "Down", "x", "Escape", "Return"}), 0);
    EXPECT_EQ(xdotool({"mousemove", "--window", id, "320", "200", "click", "1"}), 0);
    EXPECT_EQ(xdotool({"mousemove", "--window", id, "100", "100", "mousedown", "1", "mousemove", "--window", id, "300",
                       "150", "mouseup", "1"}),
              0);
    EXPECT_TRUE(player.Running()) << ReadFile(errors);

    // The sample game's title waits for a tap ("Tap the screen to begin", dark letters low in the middle); only input
    // brings up its menu, whose round buttons stand along the left edge.
    const auto anyDark = [](const Capture& c, int x0, int y0, int width, int height) {
        for (int row = y0; row < y0 + height && row < c.height; ++row) {
            for (int column = x0; column < x0 + width && column < c.width; ++column) {
                if ((c.At(column, row) >> 16 & 0xFF) < 0x80) return true;
            }
        }
        return false;
    };
    const auto titleBanner = [&](const Capture& c) { return anyDark(c, 200, 290, 240, 50); };
    const auto menuButtons = [&](const Capture& c) { return anyDark(c, 25, 140, 50, 80); };
    const Capture waiting = WaitForScreen(
        x, at, 640, 400, [&](const Capture& c) { return titleBanner(c) || menuButtons(c); }, 30s);
    if (!menuButtons(waiting)) {
        ASSERT_TRUE(titleBanner(waiting)) << "the title never showed";
        // Held a moment: a tap that begins and ends between two game updates is not seen.
        EXPECT_EQ(
            xdotool({"mousemove", "--window", id, "320", "200", "mousedown", "1", "sleep", "0.2", "mouseup", "1"}), 0);
    }
    const Capture menu = WaitForScreen(x, at, 640, 400, menuButtons);
    SaveCapture(menu, "player-title-menu");
    EXPECT_TRUE(menuButtons(menu)) << "a click on the title should bring up its menu";

    // Wider: the library's frames fill the new strip that the root showed through.
    EXPECT_EQ(xdotool({"windowsize", id, "800", "400"}), 0);
    // (What the game draws there, letterbox bars or its own picture, depends on the scene; the root must be gone.)
    const auto drawnOver = [](const Capture& c) { return !Filled(c, 640, 0, 160, 400, kWhite); };
    const Capture resized = WaitForScreen(x, at, 800, 400, drawnOver);
    SaveCapture(resized, "player-resized");
    EXPECT_NE(resized, started);
    EXPECT_TRUE(drawnOver(resized));

    // Hidden, the game pauses and the root shows; shown again, it resumes and draws.
    EXPECT_EQ(xdotool({"windowunmap", "--sync", id}), 0);
    const Capture hidden =
        WaitForScreen(x, at, 800, 400, [](const Capture& c) { return Filled(c, 0, 0, 800, 400, kWhite); });
    EXPECT_TRUE(Filled(hidden, 0, 0, 800, 400, kWhite));
    EXPECT_EQ(xdotool({"windowmap", "--sync", id}), 0);
    const auto drawnAgain = [](const Capture& c) { return !Filled(c, 0, 0, 800, 400, kWhite); };
    const Capture shown = WaitForScreen(x, at, 800, 400, drawnAgain);
    EXPECT_TRUE(drawnAgain(shown));
    EXPECT_TRUE(player.Running()) << ReadFile(errors);

    x.RequestClose(window);
    EXPECT_EQ(player.WaitForExit(10s), std::optional<int>(0)) << ReadFile(errors);
    EXPECT_EQ(ReadFile(errors).find("JNI:"), std::string::npos) << ReadFile(errors);
}

TEST_F(PlayerTest, RefusesToStartWithOneLineOnStandardError) {
    const fs::path notAFolder = folder_ / "file";
    std::ofstream(notAFolder) << "x";
    const fs::path saves = folder_ / "save";
    const std::vector<std::string> noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // An X display that no server answers; nothing else is tried behind it, so no other library adds its own line.
    const std::vector<std::string> deadDisplay{"DISPLAY=:7391", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR",
                                               kLeakOptions};
    const struct {
        std::vector<std::string> arguments;
        std::string expected;
        const std::vector<std::string>* environment;
    } cases[] = {
        {{"--no-such-option"}, "--no-such-option", &noDisplay},
        {{"--language", "12"}, "--language", &noDisplay},
        {{"--size", "640"}, "--size", &noDisplay},
        {{"--size", "0x400"}, "--size", &noDisplay},
        {{"--pack-code", "256"}, "--pack-code", &noDisplay},
        {{"--data-dir", (folder_ / "missing").string()}, "--data-dir", &noDisplay},
        {{"--save-dir", (notAFolder / "save").string()}, "cannot write to the save folder", &noDisplay},
        {{"--save-dir", saves.string()}, "no display", &noDisplay},
        {{"--save-dir", saves.string()}, "no display: cannot open :7391", &deadDisplay},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{VYN_PLAYER};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const fs::path errors = folder_ / "stderr.txt";
        ChildProcess player(arguments, *c.environment, {}, errors.string());
        const std::optional<int> exitCode = player.WaitForExit(20s);
        const std::string text = ReadFile(errors);
        SCOPED_TRACE(arguments.back() + ": " + text);
        ASSERT_TRUE(exitCode.has_value());
        EXPECT_NE(*exitCode, 0);
        EXPECT_NE(text.find(c.expected), std::string::npos);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
        EXPECT_EQ(text.rfind("vyn-player: ", 0), 0u);
    }
}

TEST_F(PlayerTest, HelpListsTheOptionsAndTheKeys) {
    const fs::path output = folder_ / "stdout.txt";
    ChildProcess player({VYN_PLAYER, "--help"}, {"DISPLAY"}, output.string());
    EXPECT_EQ(player.WaitForExit(20s), std::optional<int>(0));
    const std::string help = ReadFile(output);
    for (const char* expected : {"--data-dir", "--save-dir", "--language", "--size", "--fullscreen", "--tv",
                                 "--pack-name", "--pack-code", "confirm", "Escape", "mouse"}) {
        EXPECT_NE(help.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
}  // namespace vyn::test
