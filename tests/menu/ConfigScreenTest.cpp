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

constexpr ListWindowCreateParam kIDs = {
    {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 106, 107, 116, 117}};

// An options list of its own on a widget of its own, beside the running game.
class ConfigOptions : public MenuScreenFixture {
protected:
    ConfigOptions() : part(&widget) {}
    ~ConfigOptions() override { part.release(); }

    // Which of the buttons first..last show checked.
    std::vector<int> Checked(int first, int last) {
        std::vector<int> on;
        for (int i = first; i <= last; ++i) {
            const auto* button = static_cast<JobsMenuButton*>(part.list()->registered[i]);
            if (button->isToggled) on.push_back(i);
        }
        return on;
    }

    MenuWidget widget;
    ListWindow part;
};

TEST_F(ConfigOptions, EachSetterWritesItsWordAndChecksTheOneMatchingButton) {
    part.create(kIDs);
    GameOptions& options = game().state.options;
    const struct {
        const char* what;
        void (*set)(ListWindow&);
        const int32_t* word;
        int stored;
        int first, last;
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
    for (const auto& tap : taps) {
        TapAt(tap.x, tap.y);
        EXPECT_EQ(*tap.word, tap.value) << "tap at " << tap.x << ", " << tap.y;
    }
    EXPECT_EQ(screen(), menu::kMenuConfig);
    TapAt(596, 364);  // back
    EXPECT_EQ(screen(), menu::kMenuMain);
}

}  // namespace
