#include "game/scenes/MainMode.h"
#include "menu/MenuMain.h"
#include "tests/menu/MenuScreenFixture.h"

namespace {

using namespace menu;

// The quick-save command: the eighth of the command column, second row from the bottom on the left.
constexpr float kQuickSaveX = 444, kQuickSaveY = 240;
constexpr float kOkX = 563, kOkY = 364;

// The main menu is opened from the field, so that the quick save's way to the title is a change of mode.
class MainMenu : public MenuScreenFixture {
protected:
    MainMenu() {
        game().ModeChange(static_cast<int>(MainMode::Field), true);
        Updates(2);
        EXPECT_EQ(game().modes.current, static_cast<int>(MainMode::Field));
    }
    void AnswerYes() {
        run_.Press(kPadLeft, 4);
        Updates(1);
        Acknowledge();
    }
};

// With fewer than two learned jobs, and on a map that forbids saving, Job, Ability and Save are grey and deaf.
TEST_F(MainMenu, GreyCommandsIgnoreTapsAndTheCursorStartsOnItems) {
    Open(kMenuMain);
    ASSERT_EQ(screen(), kMenuMain);
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandItem);
    const struct { float x, y; } grey[] = {{444, 32}, {572, 32}, {572, 240}};  // job, ability, save
    for (const auto& tap : grey) {
        TapAt(tap.x, tap.y);
        EXPECT_EQ(screen(), kMenuMain) << tap.x << ", " << tap.y;
    }
    TapAt(572, 188);  // options
    EXPECT_EQ(screen(), kMenuConfig);
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandConfig);
    TapAt(596, 364);  // back
    ASSERT_EQ(screen(), kMenuMain);
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandConfig) << "the cursor stays where the player left";
}

// By keys alone the cursor skips the grey Job command, the cursor mark follows it, and the grid key is back.
TEST_F(MainMenu, PadKeysSkipGreyCommandsAndTheGridKeyCloses) {
    constexpr int kPadDown = 0x80, kPadGridNext = 0x800;
    Open(kMenuMain);
    ASSERT_EQ(MenuMain::selectID_, MenuMain::kCommandItem);
    for (const int expected :
         {MenuMain::kCommandEquip, MenuMain::kCommandFormation, MenuMain::kCommandQuickSave, MenuMain::kCommandItem}) {
        run_.Press(kPadDown, 2);
        Updates(2);
        EXPECT_EQ(MenuMain::selectID_, expected);
    }
    EXPECT_EQ(screen(), kMenuMain);
    run_.Press(kPadGridNext, 2);
    Updates(2);
    EXPECT_FALSE(menus().IsOpen());
}

TEST_F(MainMenu, NoToTheQuickSaveQuestionWritesNothingAndReturnsToTheCommands) {
    Open(kMenuMain);
    ASSERT_EQ(screen(), kMenuMain);
    TapAt(kQuickSaveX, kQuickSaveY);
    ASSERT_TRUE(WaitForDialog());
    Acknowledge();  // the cursor starts on no
    ASSERT_EQ(game().LoadSaveSlotInfo(kSuspendSlot, false), 1);
    EXPECT_FALSE(game().slotTable.slots[kSuspendSlot].exists);
    EXPECT_EQ(screen(), kMenuMain);
    EXPECT_EQ(MenuMain::selectID_, MenuMain::kCommandQuickSave);
    TapAt(kQuickSaveX, kQuickSaveY);
    EXPECT_TRUE(WaitForDialog()) << "the commands take taps again";
}

// The first quick save of an installation shows the cloud advice, then the title; later ones a reminder.
TEST_F(MainMenu, AQuickSaveGoesToTheTitleThroughTheCloudAdviceTheFirstTime) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "later");
        game().state.money = first ? 10 : 20;
        if (!first) {
            game().ModeChange(static_cast<int>(MainMode::Field), true);
            Updates(2);
        }
        Open(kMenuMain);
        TapAt(kQuickSaveX, kQuickSaveY);
        ASSERT_TRUE(WaitForDialog());
        AnswerYes();
        EXPECT_EQ(game().systemSave.bytes[system_record::kSavedFlag], 1);
        ASSERT_TRUE(WaitForDialog());
        EXPECT_EQ(DialogText(), SystemMessage(MenuMain::kMessageQuickSaved));
        Acknowledge();
        if (first) {
            ASSERT_EQ(screen(), kMenuCloud);
            EXPECT_EQ(game().state.quickSaveMark, 1);
            TapAt(kOkX, kOkY);
        } else {
            ASSERT_TRUE(WaitForDialog());
            EXPECT_EQ(DialogText(), SystemMessage(MenuMain::kMessageCloudReminder));
            Acknowledge();
        }
        EXPECT_TRUE(run_.RunUntil([this] { return !menus().IsOpen() && !game().IsWipeActive(); }, 200));
        EXPECT_EQ(game().modes.current, static_cast<int>(MainMode::Title));
        EXPECT_TRUE(game().IsSusupendSaveEnable()) << "the title lists the record it can continue";
        ASSERT_EQ(game().LoadSaveSlotInfo(kSuspendSlot, false), 1);
        EXPECT_EQ(game().slotTable.slots[kSuspendSlot].money, first ? 10 : 20);
    }
}

}  // namespace
