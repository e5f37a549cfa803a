/*
 * Runs the title scene on generated files and checks which buttons it builds, how the pad grids
 * link them and what taps and keys lead to. SceneRun supplies the files, the ticks and the input,
 * and the tests read its game object directly after each step. The tap tests enter the title, call
 * OpenMenu to get past the press-to-start, tap at screen points and look at the host's record of
 * calls. A button's id ties together its place on the screen, its pad cell and its action.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "content/SoundWriter.h"
#include "tests/game/scenes/SceneRun.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

namespace vyn::test {
namespace {

constexpr int kBoot = static_cast<int>(MainMode::Boot);
constexpr int kTitle = static_cast<int>(MainMode::Title);

// The atlas, the texts, the title music and the select sound.
SceneRun::Files TitleFiles() {
    // One generated tone serves as both the music and the select sound, since the tests look at
    // reserved sound ids and not at what is heard.
    const SceneRun::Bytes sound = content::WavFile(content::Tone(content::Wave::Sine, 440.0, 0.05));
    return {{"sysanm.dat", SystemAnimationFile({AtlasBlob(0)})},
            {"system_message.dat", SystemMessages()},
            {"snd0_56.dat", sound},
            {"snd2_1.dat", sound}};
}

// A snapshot of one button in whole numbers. The defaulted comparison covers all seven fields, so
// a whole menu can be checked with a single EXPECT_EQ on vectors.
struct Placed {
    int id, x, y, w, h, type, icon;
    bool operator==(const Placed&) const = default;
};
// gtest finds this operator through the argument's namespace and prints a readable layout when a
// comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{" << p.id << " at " << p.x << "," << p.y << " " << p.w << "x" << p.h << " type " << p.type
               << " icon " << p.icon << "}";
}

// Follows the widget's linked list from its head, so the result keeps the list order and the
// comparisons depend on it. The widget must exist, and its items must be JobsMenuButton objects
// for the cast to hold.
std::vector<Placed> Buttons(GameClass& game) {
    std::vector<Placed> placed;
    for (const MenuItemNode* node = game.title.widget->items.list.head; node != nullptr; node = node->next) {
        const auto* button = static_cast<const JobsMenuButton*>(node->item);
        // The casts cut off fractions, so a place that is off by less than one unit can still
        // compare equal.
        placed.push_back({button->id, static_cast<int>(button->position.x), static_cast<int>(button->position.y),
                          static_cast<int>(button->size.x), static_cast<int>(button->size.y), button->buttonType,
                          button->typeIconId});
    }
    return placed;
}

// Past the press-to-start: the title menu is up.
void OpenMenu(SceneRun& run) {
    // Two ticks bring the scene to PressToStart, where the key counts; two more carry it through
    // ToMenu to Menu.
    run.Ticks(2);
    run.Press(kPadConfirm);
    run.Ticks(2);
    // ASSERT returns from the function it stands in, so the helper must be void, and a failure
    // here ends the helper rather than the calling test.
    ASSERT_EQ(run.game().scene.step, static_cast<int>(TitleStep::Menu));
}

TEST(Title, AFirstStartShowsOnlyNewGameAtTheCentreAndTheAlwaysShownIcons) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    ASSERT_EQ(run.game().modes.current, kTitle);
    // Type 19 is the main button and has no icon (-1); type 22 is an edge icon. The main button is
    // centred on x 320: 248 + 144 / 2.
    const std::vector<Placed> expected = {
        {0, 248, 264, 144, 48, 19, -1}, {7, 573, 317, 64, 64, 22, 8}, {5, 578, 252, 64, 64, 22, 2},
        {14, 0, 138, 64, 64, 22, 10},   {11, 0, 197, 64, 64, 22, 6},  {12, 0, 256, 64, 64, 22, 7},
        {13, 573, 0, 64, 64, 22, 9},    {4, 0, 320, 64, 64, 22, 4},
    };
    EXPECT_EQ(Buttons(run.game()), expected);
    const auto& newGame = *static_cast<const JobsMenuButton*>(run.game().title.widget->GetItem(0));
    EXPECT_EQ(newGame.tapMode, kTapSecondTap);
    EXPECT_EQ(newGame.messageColor, 0x404040FFu);
    EXPECT_EQ(newGame.glowColor, 0xA000A020u);
    EXPECT_STREQ(newGame.text, "S375");
    EXPECT_EQ(run.game().title.widget->GetItem(5)->tapMode, kTapConfirm);
}

TEST(Title, SavesASuspendRecordAndAClearedGameShowThreeButtonsAndTheSoundTest) {
    SceneRun run(TitleFiles());
    // The run stops in the boot mode so that both records exist before the title decides which
    // buttons to build.
    ASSERT_TRUE(run.RunToMode(kBoot));
    GameClass& game = run.game();
    // The cleared flag has to be set before the save, because the title takes it from what was
    // recorded by then.
    game.state.fieldFlagWord |= static_cast<uint16_t>(FieldFlagWord::GameCleared);
    ASSERT_NE(game.SaveGameData(3), 0);
    ASSERT_NE(game.SaveSuspendData(), 0);
    run.EnterTitle();
    std::vector<Placed> mains;
    bool soundTest = false;
    for (const Placed& p : Buttons(run.game())) {
        if (p.type == 19) mains.push_back(p);
        soundTest = soundTest || p.id == 6;
    }
    // The buttons stack in steps of 48, their own height: 216, 264, 312. The middle one stands at
    // 264, where New Game stands when it is alone.
    const std::vector<Placed> expected = {
        {2, 248, 216, 144, 48, 19, -1}, {1, 248, 264, 144, 48, 19, -1}, {0, 248, 312, 144, 48, 19, -1}};
    EXPECT_EQ(mains, expected);
    EXPECT_TRUE(soundTest);
}

TEST(Title, InstallsThreeWrappingOneColumnGridsAndTheGridKeys) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    const MenuWidget& widget = *run.game().title.widget;
    // The ids run in row order. This run has no saves, so ids 2, 1, 6 and 8 have no button, yet
    // the grids still carry cells for them.
    const struct {
        int flags;
        std::vector<int> ids;
        int cellFlags;
    } grids[] = {{0x8, {2, 1, 0}, 0x8}, {0, {6, 5, 8, 7, 13}, 0x801}, {0, {11, 12, 4, 14}, 0x801}};
    ASSERT_EQ(widget.padMenuCount, 3);
    for (int n = 0; n < 3; ++n) {
        const PADMENU& grid = widget.padMenu[n];
        EXPECT_EQ(grid.flags, grids[n].flags) << n;
        EXPECT_NE(grid.wrap, 0) << n;
        EXPECT_EQ(grid.cols, 1) << n;
        EXPECT_EQ(grid.cancelId, -1) << n;
        // This must be an ASSERT: rows bounds the loop below, and a larger value would read past
        // the end of the expected ids.
        ASSERT_EQ(grid.rows, static_cast<int>(grids[n].ids.size())) << n;
        for (int i = 0; i < grid.rows; ++i) {
            EXPECT_EQ(grid.cells[i].id, grids[n].ids[i]) << n << "/" << i;
            EXPECT_EQ(grid.cells[i].flags, grids[n].cellFlags) << n << "/" << i;
        }
    }
    // Two keys step to the previous and the next grid; the third entry keeps key 0.
    EXPECT_EQ(widget.padDirect.entries[0].key, 0x10000);
    EXPECT_EQ(widget.padDirect.entries[0].flags, kDirectPreviousGrid);
    EXPECT_EQ(widget.padDirect.entries[1].key, 0x40000);
    EXPECT_EQ(widget.padDirect.entries[1].flags, kDirectNextGrid);
    EXPECT_EQ(widget.padDirect.entries[2].key, 0);
}

TEST(Title, OnATvDeviceThePortalIconIsMissing) {
    SceneRun run(TitleFiles(), true);
    run.EnterTitle();
    // Id 4 is the portal icon, and GetItem gives null for an id the widget does not hold. Finding
    // id 13 next shows that the other icons were still built.
    EXPECT_EQ(run.game().title.widget->GetItem(4), nullptr);
    EXPECT_NE(run.game().title.widget->GetItem(13), nullptr);
}

TEST(Title, APressLeavesPressToStartForTheMenuAndBackEndsTheApplication) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    run.Ticks(2);
    EXPECT_EQ(run.game().scene.step, static_cast<int>(TitleStep::PressToStart));
    EXPECT_EQ(run.game().sound.reserveID[0], kTitleMusic);
    EXPECT_EQ(run.Rgb(320, 10), 0xFFFFFFu);  // white behind the logo
    // Back asks the host to stop, but the scene keeps ticking here, so the same run can go on to
    // test the key press.
    run.fixture().Host().PressBack();
    run.Ticks(1);
    EXPECT_TRUE(run.fixture().Host().StopRequested());
    run.Press(0x80);  // any key but the soft and back keys
    EXPECT_EQ(run.game().scene.step, static_cast<int>(TitleStep::ToMenu));
    EXPECT_EQ(run.game().sound.reserveID[1], 1);
    run.Ticks(1);
    EXPECT_EQ(run.game().scene.step, static_cast<int>(TitleStep::Menu));
    run.fixture().Host().PressBack();
    run.Ticks(1);
    // The count is 2 because back was pressed once at the press-to-start and once in the menu.
    EXPECT_EQ(run.fixture().Host().Record().TimesCalled("stopApp"), 2);
}

TEST(Title, TheSecondTapOnNewGameStartsANewGameAndTheWebIconOpensThePortal) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    OpenMenu(run);
    // The point lies inside icon 4, which covers x 0 to 64 and y 320 to 384. One tap is enough for
    // an icon.
    run.Tap(30, 350);
    const auto& urls = run.fixture().Host().Record().openedUrls;
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], kPortalAddress);
    // Values other than the new game's zeros, so that the reset shows.
    run.game().state.highestScenario = 2;
    run.game().field.scenario = 3;
    run.game().field.mapState.pending.mapId = -5;
    run.Tap(300, 280);
    EXPECT_EQ(run.game().state.highestScenario, 2) << "the first tap only selects";
    run.Tap(300, 280);
    EXPECT_EQ(run.game().state.highestScenario, 0);
    EXPECT_EQ(run.game().field.scenario, 0);
    EXPECT_EQ(run.game().field.mapState.pending.mapId, 0) << "the new game asks the field for map 0";
}

// The edge icons that open the host's own screens, one tap each; the achievements icon shows only while signed in.
TEST(Title, TheHostIconsCallTheirHostScreens) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    OpenMenu(run);
    const auto called = [&](const char* name) { return run.fixture().Host().Record().TimesCalled(name); };
    // The icon is in the widget while signed out, just not visible, so GetItem may be
    // dereferenced.
    EXPECT_FALSE(run.game().title.widget->GetItem(7)->isVisible);
    run.Tap(30, 280);  // download
    EXPECT_EQ(called("startDownload"), 1);
    run.Tap(30, 220);  // sign in
    EXPECT_EQ(called("signIn"), 1);
    // The icon's visibility follows the sign-in on the next tick, and it must be visible before it
    // is tapped.
    run.Ticks(1);
    EXPECT_TRUE(run.game().title.widget->GetItem(7)->isVisible);
    run.Tap(600, 340);  // achievements
    EXPECT_EQ(called("showAchievements"), 1);
    run.Tap(30, 220);  // signed in: sign out
    EXPECT_EQ(called("signOut"), 1);
    EXPECT_EQ(called("signIn"), 1);
    // Counts cannot be negative, so a sum of 0 proves that neither screen was opened.
    EXPECT_EQ(called("startCloud") + called("showPrivacyPolicy"), 0);
}

// The cloud icon fades to black, opens the host's screen and, once it has closed and the system record has been read
// again, restarts the boot mode at once; while the record cannot be read the title waits on black.
TEST(Title, AfterTheCloudScreenTheBootRestartsOnlyOnceTheSystemRecordIsRead) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    OpenMenu(run);
    const std::filesystem::path save = std::filesystem::path(run.fixture().SaveDirectory()) / "save.bin";
    std::vector<char> bytes;
    {
        // The inner block closes the stream before the file is removed; some platforms refuse to
        // delete an open file.
        std::ifstream in(save, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(save);
    run.Tap(600, 20);
    // Enough ticks for the fade and the host's screen, after which the scene stays in CloudWait
    // because the record is gone.
    run.Ticks(16);
    EXPECT_EQ(run.fixture().Host().Record().TimesCalled("startCloud"), 1);
    EXPECT_EQ(run.game().modes.current, kTitle);
    EXPECT_EQ(run.game().scene.step, static_cast<int>(TitleStep::CloudWait));
    EXPECT_EQ(run.Rgb(320, 192), 0u);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next tick reads it.
    std::ofstream(save, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    run.Ticks(1);
    EXPECT_EQ(run.game().modes.current, kBoot);
    EXPECT_FALSE(run.game().wipe.active);
    EXPECT_EQ(run.game().title.widget, nullptr);
    // The boot entered again reads the animations and texts anew and leads to a working title once more.
    run.game().master.loaded = true;
    ASSERT_TRUE(run.RunToMode(kTitle, 200));
    run.Ticks(12);  // the white wipe's in-half
    OpenMenu(run);
    const MenuItem* newGame = run.game().title.widget->GetItem(0);
    ASSERT_NE(newGame, nullptr);
    EXPECT_STREQ(static_cast<const JobsMenuButton*>(newGame)->text, "S375");
}

TEST(Title, ThePrivacyIconTakesTheSameRoadThroughItsOwnHostScreen) {
    SceneRun run(TitleFiles());
    run.EnterTitle();
    OpenMenu(run);
    run.Tap(30, 170);
    // The record stays readable here, so the boot follows without the wait on black.
    ASSERT_TRUE(run.RunToMode(kBoot, 20));
    EXPECT_EQ(run.fixture().Host().Record().TimesCalled("showPrivacyPolicy"), 1);
    EXPECT_EQ(run.fixture().Host().Record().TimesCalled("startCloud"), 0);
}

}  // namespace
}  // namespace vyn::test
