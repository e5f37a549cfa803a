/*
 * Checks that the options list, the stored GameOptions and the sound volumes agree, whichever side
 * a change starts from. ConfigOptions mostly works on a list part of its own, calling its setters
 * or moving its bars and reading the option words and checked buttons. ConfigScreen opens the real
 * screen and sends it keys and touches. Both share the running game's options, so a test sets the
 * words it depends on before the list is created or the screen opened, as the list takes its first
 * state from them.
 */
#include <vector>

#include "menu/MenuConfig.h"
#include "menu/parts/ConfigListWindow.h"
#include "qelFramework/host/QelView.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu::parts::config;

// Twenty-two button IDs, as many as the positions 0 to 21 that the tests look up in registered.
// The numbers in the checks are those positions, not these IDs.
constexpr ListWindowCreateParam kIDs = {
    {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 106, 107, 116, 117}};

// An options list of its own on a widget of its own, beside the running game.
class ConfigOptions : public MenuScreenFixture {
protected:
    ConfigOptions() : part(&widget) {}
    // The part holds the widget's address, so it is released here, while both members still exist.
    // The widget is declared first and therefore also destroyed last.
    ~ConfigOptions() override { part.release(); }

    // Which of the buttons first..last show checked.
    std::vector<int> Checked(int first, int last) {
        std::vector<int> on;
        for (int i = first; i <= last; ++i) {
            // The cast is unchecked, so first to last may cover button positions only, 0 to 21
            // with these IDs.
            const auto* button = static_cast<JobsMenuButton*>(part.list()->registered[i]);
            if (button->isToggled) on.push_back(i);
        }
        return on;
    }

    MenuWidget widget;
    ListWindow part;
};

// The rows run in order on one part, so each setter also has to uncheck what an earlier row
// checked: active mode follows wait mode and must leave button 1 alone in its pair. Each range
// covers one option's buttons, which keeps the other groups out of the comparison.
TEST_F(ConfigOptions, EachSetterWritesItsWordAndChecksTheOneMatchingButton) {
    part.create(kIDs);
    GameOptions& options = game().state.options;
    const struct {
        const char* what;
        void (*set)(ListWindow&);
        const int32_t* word;
        int stored;
        int first, last;
        // Positions, not values: speed 3 is 2 + 3 = 5 and message speed 5 is 8 + 5 = 13. Battle
        // mode, re-equip and oblique movement have the button for "on" or "wait" first. Speed 6 is
        // stored as given but matches none of the buttons 2 to 7, so the list is empty.
        std::vector<int> checked;
    } cases[] = {
        {"wait mode", [](ListWindow& p) { p.setBattleMode(1); }, &options.battleMode, 1, 0, 1, {0}},
        {"active mode", [](ListWindow& p) { p.setBattleMode(0); }, &options.battleMode, 0, 0, 1, {1}},
        {"speed 3", [](ListWindow& p) { p.setBattleSpeed(3); }, &options.battleSpeed, 3, 2, 7, {5}},
        {"speed out of range", [](ListWindow& p) { p.setBattleSpeed(6); }, &options.battleSpeed, 6, 2, 7, {}},
        {"message speed 5",
         [](ListWindow& p) { p.setBattleMessageSpeed(5); },
         &options.battleMessageSpeed,
         5,
         8,
         13,
         {13}},
        {"re-equip", [](ListWindow& p) { p.setReequip(1); }, &options.reEquip, 1, 14, 15, {14}},
        {"no re-equip", [](ListWindow& p) { p.setReequip(0); }, &options.reEquip, 0, 14, 15, {15}},
        {"cursor reset", [](ListWindow& p) { p.setCursorPosition(0); }, &options.cursorMemory, 0, 16, 17, {16}},
        {"cursor memory", [](ListWindow& p) { p.setCursorPosition(1); }, &options.cursorMemory, 1, 16, 17, {17}},
        {"oblique on is stored as 0",
         [](ListWindow& p) { p.setObliqueMove(true); },
         &options.obliqueMovement,
         0,
         18,
         19,
         {18}},
        {"oblique off is stored as 1",
         [](ListWindow& p) { p.setObliqueMove(false); },
         &options.obliqueMovement,
         1,
         18,
         19,
         {19}},
        {"pad type 1", [](ListWindow& p) { p.setGamePadType(1); }, &options.padType, 1, 20, 21, {21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(part);
        EXPECT_EQ(*c.word, c.stored);
        EXPECT_EQ(Checked(c.first, c.last), c.checked);
    }
    // The last row left pad type 1, and GetKeyPadType has to report the same.
    EXPECT_EQ(GetKeyPadType(), 1);
}

TEST_F(ConfigOptions, TheListOpensShowingTheStoredOptions) {
    GameOptions& options = game().state.options;
    options.battleMode = 1;
    options.battleSpeed = 3;
    options.battleMessageSpeed = 0;
    options.reEquip = 0;
    options.cursorMemory = 1;
    options.obliqueMovement = 0;
    options.padType = 0;
    options.musicVolume = 35;
    options.effectVolume = 70;
    part.create(kIDs);
    // One checked button for each of the seven groups: mode 1 is 0, speed 3 is 2 + 3, message
    // speed 0 is 8, no re-equip is 15, cursor memory is 17, oblique 0 (on) is 18 and pad type 0 is
    // 20.
    EXPECT_EQ(Checked(0, 21), (std::vector<int>{0, 5, 8, 15, 17, 18, 20}));
    EXPECT_EQ(part.bgmBar()->value, 35);
    EXPECT_EQ(part.seBar()->value, 70);
    EXPECT_EQ(part.bgmBar()->id, kBgmBarID);
    EXPECT_EQ(part.seBar()->owner, &widget);
}

// A moved bar is the volume at once, without waiting for its release.
TEST_F(ConfigOptions, TheVolumesFollowTheBarsInEveryReading) {
    part.create(kIDs);
    part.bgmBar()->value = 12;
    part.seBar()->value = 88;
    // Starts as true so that the check proves execute clears it: a moved bar is not a
    // confirmation.
    bool confirmed = true;
    part.execute(confirmed);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(game().state.options.musicVolume, 12);
    EXPECT_EQ(game().state.options.effectVolume, 88);
    EXPECT_EQ(game().sound.volume[0], 12);
    EXPECT_EQ(game().sound.volume[1], 88);
}

// On the screen the first button of battle mode and of re-equip means 1, the second 0; a tapped button stays the
// checked one even though buttons toggle on their own.
TEST_F(ConfigOptions, TappedButtonsOnTheScreenSetTheirOptions) {
    GameOptions& options = game().state.options;
    options.battleMode = 0;
    options.reEquip = 0;
    Open(menu::kMenuConfig);
    ASSERT_EQ(screen(), menu::kMenuConfig);
    const struct {
        float x, y;
        const int32_t* word;
        int value;
    } taps[] = {
        {303, 178, &options.battleMode, 1}, {303, 178, &options.battleMode, 1}, {497, 178, &options.battleMode, 0},
        {303, 310, &options.reEquip, 1},    {497, 310, &options.reEquip, 0},
    };
    // The first button is tapped twice running; the second tap has to leave the word at 1 instead
    // of switching it off.
    for (const auto& tap : taps) {
        TapAt(tap.x, tap.y);
        EXPECT_EQ(*tap.word, tap.value) << "tap at " << tap.x << ", " << tap.y;
    }
    EXPECT_EQ(screen(), menu::kMenuConfig);
    TapAt(596, 364);  // back
    EXPECT_EQ(screen(), menu::kMenuMain);
}

}  // namespace

namespace {

class ConfigScreen : public MenuScreenFixture {
protected:
    static constexpr int kPadRight = 0x10, kPadDown = 0x80;

    void Key(int bits) {
        run_.Press(bits, 2);
        Updates(2);
    }
    // Item 0 of the screen's widget is the options list. Neither the screen pointer nor the cast
    // is checked here, so a test asserts that the options screen is open before it calls this.
    JobsMenuConfigListControl& List() {
        MenuWidget* widget = menus().currentScreen_->widget();
        return *static_cast<JobsMenuConfigListControl*>(widget->GetItem(0));
    }
};

// By keys alone: down walks every row and wraps; right on a row steps its option, the bars by 4 and the speeds
// round from 5 to 0, and the matching button shows checked.
TEST_F(ConfigScreen, PadKeysReachEveryRowAndStepItsOption) {
    GameOptions& options = game().state.options;
    // The defaults keep an earlier state out of the expected steps; the words set below are those
    // whose start matters most: 50 + 4 = 54 for the bars, 5 round to 0 for the speed, and oblique
    // 0 (on) to 1 (off).
    options = GameOptions{};
    options.musicVolume = options.effectVolume = 50;
    options.battleSpeed = 5;
    options.obliqueMovement = 0;
    Open(menu::kMenuConfig);
    ASSERT_EQ(screen(), menu::kMenuConfig);
    const struct {
        const int32_t* word;
        int stepped;
        int checkedButton;  // -1 for the bars
    } rows[] = {
        {&options.musicVolume, 54, -1},
        {&options.effectVolume, 54, -1},
        {&options.battleMode, 1, kBattleModeWait},
        {&options.battleSpeed, 0, kBattleSpeed0},
        {&options.battleMessageSpeed, 1, kMessageSpeed0 + 1},
        {&options.reEquip, 1, kReequipOn},
        {&options.cursorMemory, 1, kCursorMemory},
        {&options.obliqueMovement, 1, kObliqueOff},
        {&options.padType, 1, kPadType1},
    };
    for (int row = 0; row < kRowCount; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(List().selectRow, row);
        EXPECT_EQ(menu::MenuConfig::selectID_, row);
        // Rows from kRowBestiary on have no option word and no entry in the table, so they are
        // only walked over with the down key.
        if (row < kRowBestiary) {
            Key(kPadRight);
            EXPECT_EQ(*rows[row].word, rows[row].stepped);
            if (rows[row].checkedButton >= 0) {
                const auto* button = static_cast<JobsMenuButton*>(List().registered[rows[row].checkedButton]);
                EXPECT_TRUE(button->isToggled);
            }
        }
        Key(kPadDown);
    }
    EXPECT_EQ(List().selectRow, kRowBgmVolume) << "the rows wrap";
    EXPECT_EQ(game().sound.volume[0], 54);
    EXPECT_EQ(GetKeyPadType(), 1);
    EXPECT_EQ(screen(), menu::kMenuConfig);
}

// The music bar's knob dragged to the left: the volume follows in every update while the finger is still down.
TEST_F(ConfigScreen, DraggingTheMusicBarChangesTheVolumeAsItMoves) {
    // The music starts at 100 so that every move can lower it; the effects get a different value,
    // so a change to the wrong bar would show.
    game().state.options.musicVolume = 100;
    game().state.options.effectVolume = 80;
    Open(menu::kMenuConfig);
    ASSERT_EQ(screen(), menu::kMenuConfig);
    constexpr float kKnobX = 531, kBarY = 90;  // the knob at the right end of the bar in the first row
    run_.Touch(0, 0, kKnobX, kBarY);
    Updates(1);
    int last = 100;
    // Five moves, at x 491, 451, 411, 371 and 331. Each must give a lower volume than the one
    // before, and the sound must already have it after a single update.
    for (float x = kKnobX - 40; x > 300; x -= 40) {
        run_.Touch(1, 0, x, kBarY);
        Updates(1);
        const int volume = game().state.options.musicVolume;
        EXPECT_LT(volume, last) << "at " << x;
        EXPECT_EQ(game().sound.volume[0], volume);
        last = volume;
    }
    run_.Touch(2, 0, 300, kBarY);
    Updates(2);
    // The finger lifts at 300, left of the last move at 331, yet the volume stays as that move
    // left it: the release itself doesn't set a new value.
    EXPECT_EQ(game().state.options.musicVolume, last);
    EXPECT_EQ(game().state.options.effectVolume, 80) << "the other bar stays";
}

}  // namespace
