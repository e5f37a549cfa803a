#include <gtest/gtest.h>

#include <set>

#include "game/scenes/MainMode.h"
#include "menu/MenuMain.h"
#include "menu/MenuSaveLoad.h"
#include "qelFramework/host/QelView.h"
#include "tests/scenarios/MenuRun.h"
#include "ui/JobsMenuConfigListControl.h"

namespace {

using namespace menu;

class MenuKeys : public ::testing::Test {
protected:
    // The pad type is the view's and outlives the run.
    ~MenuKeys() override { SetKeyPadType(0); }

    // From the title's first screen by keys: the only command of a first start is New Game, which stops the title
    // music and starts the field's first map. The field has no maps yet: the test puts the game in the field mode
    // and opens the main menu as the field's menu pause would.
    void NewGameByKeys() {
        ASSERT_TRUE(m.AtTitle());
        ASSERT_TRUE(m.PressUntil(MenuRun::kConfirm, [this] { return m.game().sound.nowBGM == 0; }));
        m.game().ModeChange(static_cast<int>(MainMode::Field), true);
        m.Updates(2);
        MenuSystem::startup(kMenuMain);
        m.Updates(2);
        ASSERT_EQ(m.screen(), kMenuMain);
    }

    MenuRun m;
};

// The commands the game does not offer yet (Job and Ability with one learned job, Save on a map without saving)
// are passed over in every direction; all the others are reached.
TEST_F(MenuKeys, TheMainMenuCursorSkipsGreyCommands) {
    NewGameByKeys();
    std::set<int> visited{MenuMain::selectID_};
    for (const int key : {MenuRun::kDown, MenuRun::kUp, MenuRun::kRight, MenuRun::kLeft}) {
        for (int i = 0; i < 6; ++i) {
            m.Key(key);
            visited.insert(MenuMain::selectID_);
            if (key == MenuRun::kDown || key == MenuRun::kUp) {
                m.Key(MenuRun::kRight);
                visited.insert(MenuMain::selectID_);
            }
        }
    }
    const std::set<int> offered{MenuMain::kCommandItem,     MenuMain::kCommandMagic,     MenuMain::kCommandEquip,
                                MenuMain::kCommandStatus,   MenuMain::kCommandFormation, MenuMain::kCommandConfig,
                                MenuMain::kCommandQuickSave};
    EXPECT_EQ(visited, offered);
}

// Every option row is reached by the pad and changed with its left key; the quick save keeps them, and continuing
// from the title brings them back over the new game's defaults. The pad type changes last: from then on the pad's
// confirm and cancel are swapped.
TEST_F(MenuKeys, EveryOptionIsChangedByThePadAndKeptByTheQuickSave) {
    NewGameByKeys();
    const GameOptions before = m.game().state.options;
    m.Key(MenuRun::kRight);  // from Items to Magic, then down that column to Options
    for (int i = 0; i < 5 && MenuMain::selectID_ != MenuMain::kCommandConfig; ++i) m.Key(MenuRun::kDown);
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuConfig);
    auto* list = static_cast<JobsMenuConfigListControl*>(m.Find(kItemConfigList));
    ASSERT_NE(list, nullptr);
    std::set<int> rows{list->selectRow};
    for (int row = 0; row < 11; ++row) {
        if (row <= 8) m.Key(MenuRun::kLeft);
        if (row == 1) m.Screenshot("options");
        m.Key(MenuRun::kDown);
        rows.insert(list->selectRow);
    }
    EXPECT_EQ(rows.size(), 12u) << "every row is reached";
    EXPECT_EQ(list->selectRow, 11);
    GameOptions expected = before;
    expected.musicVolume = before.musicVolume - 4;
    expected.effectVolume = before.effectVolume - 4;
    expected.battleMode = 1 - before.battleMode;
    expected.battleSpeed = (before.battleSpeed + 5) % 6;
    expected.battleMessageSpeed = (before.battleMessageSpeed + 5) % 6;
    expected.reEquip = 1 - before.reEquip;
    expected.cursorMemory = 1 - before.cursorMemory;
    expected.obliqueMovement = 1 - before.obliqueMovement;
    expected.padType = 1 - before.padType;
    const auto same = [](const GameOptions& a, const GameOptions& b) {
        return a.musicVolume == b.musicVolume && a.effectVolume == b.effectVolume && a.battleMode == b.battleMode &&
               a.battleSpeed == b.battleSpeed && a.battleMessageSpeed == b.battleMessageSpeed &&
               a.reEquip == b.reEquip && a.cursorMemory == b.cursorMemory && a.obliqueMovement == b.obliqueMovement &&
               a.padType == b.padType;
    };
    EXPECT_TRUE(same(m.game().state.options, expected));
    ASSERT_EQ(GetKeyPadType(), expected.padType);
    const int confirm = expected.padType == 1 ? MenuRun::kCancel : MenuRun::kConfirm;
    const int cancel = expected.padType == 1 ? MenuRun::kConfirm : MenuRun::kCancel;

    m.Key(cancel);
    ASSERT_EQ(m.screen(), kMenuMain);
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandConfig);
    m.Updates(10);
    m.Screenshot("main-menu");
    m.Key(MenuRun::kLeft);
    m.Key(MenuRun::kDown);
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandQuickSave);
    m.Key(confirm);
    ASSERT_TRUE(m.DialogOpen());
    m.Key(MenuRun::kLeft);  // from no to yes
    m.Screenshot("quick-save-question");
    m.Key(confirm);
    ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(MenuMain::kMessageQuickSaved));
    ASSERT_TRUE(m.Answer(confirm));
    ASSERT_EQ(m.screen(), kMenuCloud);  // the first save of the installation
    m.Key(confirm);
    ASSERT_TRUE(m.AtTitle());
    EXPECT_FALSE(same(m.game().state.options, expected)) << "the title prepares a new game";

    // The new game's options give the pad its usual type at the title. To the title's commands, then Continue, where
    // the cursor starts.
    ASSERT_EQ(GetKeyPadType(), 0);
    ASSERT_TRUE(m.PressUntil(MenuRun::kConfirm, [this] { return m.screen() == kMenuLoadConfirm; }));
    m.Key(MenuRun::kUp);  // from no to yes
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageLoaded));
    ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
    EXPECT_TRUE(same(m.game().state.options, expected));
    EXPECT_EQ(m.game().sound.volume[0], expected.musicVolume);
    EXPECT_EQ(m.game().sound.volume[1], expected.effectVolume);
    EXPECT_EQ(GetKeyPadType(), expected.padType);
}

// On a save point's list the pad takes the list first; the grid key leads to the back and delete buttons below it.
// A touch still answers after the pad has pressed there.
TEST_F(MenuKeys, DeleteIsReachedFromTheSlotListAndATouchWorksAfterwards) {
    NewGameByKeys();
    MenuSystem::shutdown(true);
    // A save point opens the list as the field's script would.
    MenuSystem::instance_.saveFromMain_ = 0;
    MenuSystem::startup(kMenuSave);
    m.Updates(2);
    ASSERT_EQ(m.screen(), kMenuSave);
    m.Key(MenuRun::kDown);
    m.Key(MenuRun::kConfirm);  // the pad confirms a free slot at once
    ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageSaved));
    const int slot = g_slot;
    EXPECT_TRUE(m.game().slotTable.slots[slot].exists);
    ASSERT_TRUE(m.Answer(MenuRun::kConfirm));
    ASSERT_EQ(m.screen(), kMenuCloud);
    m.Key(MenuRun::kConfirm);
    ASSERT_TRUE(m.Until([this] { return !m.menus().IsOpen(); }));

    MenuSystem::startup(kMenuSave);
    m.Updates(2);
    m.Key(MenuRun::kGridNext);
    m.Key(MenuRun::kLeft);
    m.Key(MenuRun::kConfirm);
    ASSERT_EQ(m.screen(), kMenuDeleteConfirm);
    m.Screenshot("delete-question");
    m.TapAt(505, 168);  // yes
    ASSERT_TRUE(m.Until([this] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageDeleted));
    EXPECT_FALSE(m.game().slotTable.slots[slot].exists);
    m.TapAt(320, 192);
    EXPECT_EQ(m.screen(), kMenuSave);
}

}  // namespace
