#include <fstream>
#include <vector>

#include "game/scenes/MainMode.h"
#include "menu/MenuSaveLoad.h"
#include "qelFramework/host/QelView.h"
#include "tests/menu/MenuScreenFixture.h"

namespace {

using namespace menu;

// Places on the 640 x 384 screen: the slot list's entries (87 high from y 74, the first slot at the top) and the
// confirmations' yes and no.
constexpr float kEntryX = 300;
float EntryY(int slot) {
    return 74 + 87 * slot + 43;
}
constexpr float kYesX = 505, kYesY = 168;
constexpr float kOkX = 563, kOkY = 364;

class SaveScreens : public MenuScreenFixture {
protected:
    // Selects the entry, then confirms it with a second tap.
    void ChooseSlot(int slot) {
        TapAt(kEntryX, EntryY(slot));
        TapAt(kEntryX, EntryY(slot));
    }
    void Damage(int slot) {
        std::fstream file(run_.SaveDirectory() + "/save.bin", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((slot + 1) * 8192 + 40);
        file.put(0x55);
    }
};

TEST_F(SaveScreens, AFirstSaveAtASavePointReportsItThenShowsTheCloudAdviceAndReturnsToTheField) {
    game().state.money = 1234;
    menus().saveFromMain_ = 0;
    Open(kMenuSave);
    ASSERT_EQ(screen(), kMenuSave);
    ChooseSlot(1);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageSaved));
    EXPECT_TRUE(game().slotTable.slots[1].exists);
    EXPECT_EQ(game().slotTable.slots[1].money, 1234);
    EXPECT_EQ(game().systemSave.bytes[system_record::kSavedFlag], 1);
    EXPECT_EQ(g_slot, 1);
    Acknowledge();
    ASSERT_EQ(screen(), kMenuCloud);
    TapAt(kOkX, kOkY);
    Updates(2);
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_EQ(game().field.nextMode, kFieldModeMenuPauseEnd);
}

// A save that cannot be written says so, leaves the slot free and still goes on as a finished save does; from the
// main menu the next save shows the reminder instead of the advice and returns to the main menu.
TEST_F(SaveScreens, AFailedSaveSaysItFailedAndWritesNothing) {
    ASSERT_NE(SystemMessage(kMessageSaved), SystemMessage(kMessageSaveFailed)) << "the sample lacks the save texts";
    menus().saveFromMain_ = 1;
    Open(kMenuSave);
    BreakWrites();
    ChooseSlot(2);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageSaveFailed));
    HealWrites();
    EXPECT_FALSE(game().slotTable.slots[2].exists);
    EXPECT_EQ(game().systemSave.bytes[system_record::kSavedFlag], 0);
    Acknowledge();
    EXPECT_EQ(screen(), kMenuCloud);

    game().systemSave.bytes[system_record::kSavedFlag] = 1;
    Open(kMenuSave);
    ChooseSlot(2);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageSaved));
    Acknowledge();
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageCloudReminder));
    Acknowledge();
    EXPECT_EQ(screen(), kMenuMain);
}

TEST_F(SaveScreens, OverwritingAUsedSlotAsksFirstAndRemembersTheSlot) {
    game().systemSave.bytes[system_record::kSavedFlag] = 1;
    ASSERT_EQ(game().SaveGameData(2), 1);
    game().state.money = 77;
    menus().saveFromMain_ = 0;
    Open(kMenuSave);
    // Opened from a save point, the list starts on the last slot used, at its top and already selected.
    TapAt(kEntryX, EntryY(0));
    ASSERT_EQ(screen(), kMenuSaveConfirm);
    EXPECT_EQ(g_slot, 2);
    EXPECT_NE(game().slotTable.slots[2].money, 77);
    TapAt(kYesX, kYesY);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageSaved));
    EXPECT_EQ(game().slotTable.slots[2].money, 77);
    Acknowledge();
    EXPECT_EQ(menus().lastSlot_, 2);
}

TEST_F(SaveScreens, LoadingASlotRestoresItsOptionsAndHandsTheGameToTheField) {
    GameOptions& options = game().state.options;
    options.musicVolume = 40;
    options.effectVolume = 60;
    options.padType = 1;
    options.obliqueMovement = 1;
    options.battleSpeed = 4;
    ASSERT_EQ(game().SaveGameData(3), 1);
    options = GameOptions{};
    options.musicVolume = options.effectVolume = 100;
    SetKeyPadType(0);

    g_SelectSaveSlot = 3;
    MenuLoadConfirm::setLoadType(MenuLoadConfirm::kSaveSlot);
    Open(kMenuLoadConfirm);
    TapAt(kYesX, kYesY);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageLoaded));
    Acknowledge();
    EXPECT_EQ(options.musicVolume, 40);
    EXPECT_EQ(options.battleSpeed, 4);
    EXPECT_EQ(options.obliqueMovement, 1);
    EXPECT_EQ(game().sound.volume[0], 40);
    EXPECT_EQ(game().sound.volume[1], 60);
    EXPECT_EQ(GetKeyPadType(), 1);
    EXPECT_EQ(menus().lastSlot_, 3);
    run_.RunUntil([this] { return game().modes.current == static_cast<int>(MainMode::Field); }, 120);
    EXPECT_EQ(game().modes.current, static_cast<int>(MainMode::Field));
    EXPECT_FALSE(menus().IsOpen());
}

TEST_F(SaveScreens, ADamagedSlotGivesTheDamageMessageAndReturnsToTheList) {
    ASSERT_EQ(game().SaveGameData(4), 1);
    game().state.money = 5;
    Damage(4);
    game().LoadSaveSlotInfo(4, false);
    ASSERT_TRUE(game().slotTable.slots[4].damaged);

    g_SelectSaveSlot = 4;
    MenuLoadConfirm::setLoadType(MenuLoadConfirm::kSaveSlot);
    Open(kMenuLoadConfirm);
    TapAt(kYesX, kYesY);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageLoadFailed));
    Acknowledge();
    EXPECT_EQ(screen(), kMenuLoad);
    EXPECT_EQ(game().state.money, 5);
}

TEST_F(SaveScreens, ADamagedSuspendRecordGivesTheDamageMessageAndClosesTheMenu) {
    ASSERT_EQ(game().SaveSuspendData(), 1);
    Damage(kSuspendSlotEntry);
    MenuLoadConfirm::setLoadType(MenuLoadConfirm::kSuspendRecord);
    Open(kMenuLoadConfirm);
    TapAt(kYesX, kYesY);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageLoadFailed));
    Acknowledge();
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_EQ(game().modes.current, static_cast<int>(MainMode::Title));
}

// A delete that cannot be written says it failed and keeps the slot; one that can empties it. Either way the
// player is back on the list the delete came from.
TEST_F(SaveScreens, DeletingSaysWhetherItWorkedAndReturnsToItsList) {
    ASSERT_NE(SystemMessage(kMessageDeleted), SystemMessage(kMessageSaveFailed)) << "the sample lacks the texts";
    ASSERT_EQ(game().SaveGameData(5), 1);
    const struct {
        bool breakWrites;
        MenuDeleteConfirm::eDeleteType from;
        int message;
        bool kept;
        int list;
    } cases[] = {
        {true, MenuDeleteConfirm::kFromLoadList, kMessageSaveFailed, true, kMenuLoad},
        {false, MenuDeleteConfirm::kFromSaveList, kMessageDeleted, false, kMenuSave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MenuDeleteConfirm::setup(c.from, 5);
        Open(kMenuDeleteConfirm);
        if (c.breakWrites) BreakWrites();
        TapAt(kYesX, kYesY);
        ASSERT_TRUE(WaitForDialog());
        EXPECT_EQ(DialogText(), SystemMessage(c.message));
        HealWrites();
        EXPECT_EQ(game().slotTable.slots[5].exists, c.kept);
        Acknowledge();
        EXPECT_EQ(screen(), c.list);
    }
}

// The lists refuse an empty slot: the load list's entry and the delete button change nothing.
TEST_F(SaveScreens, AnEmptySlotCanNeitherBeLoadedNorDeleted) {
    Open(kMenuLoad);
    ASSERT_EQ(screen(), kMenuLoad);
    ChooseSlot(1);
    EXPECT_EQ(screen(), kMenuLoad);
    TapAt(81, 364);  // delete
    EXPECT_EQ(screen(), kMenuLoad);
    ASSERT_EQ(game().SaveGameData(1), 1);
    TapAt(kEntryX, EntryY(1));
    EXPECT_EQ(screen(), kMenuLoadConfirm);
    EXPECT_EQ(g_SelectSaveSlot, 1);
    EXPECT_EQ(game().systemSave.LastSlot(), 1);
}

// A cleared game's slot shows the clock mark in the upper right of the load confirmation, slot 0 as well.
TEST_F(SaveScreens, TheLoadConfirmationMarksAClearedGameInEverySlot) {
    game().state.fieldFlagWord |= static_cast<uint16_t>(FieldFlagWord::GameCleared);
    const auto corner = [this] {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 48; ++y) {
            for (int x = 580; x < 640; ++x) pixels.push_back(run_.PixelAt(x, y));
        }
        return pixels;
    };
    for (const int slot : {0, 3}) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(game().SaveGameData(slot), 1);
        g_SelectSaveSlot = slot;
        MenuLoadConfirm::setLoadType(MenuLoadConfirm::kSaveSlot);
        Open(kMenuLoadConfirm);
        ASSERT_EQ(screen(), kMenuLoadConfirm);
        Updates(1);
        const std::vector<uint32_t> marked = corner();
        game().slotTable.slots[slot].fieldFlagWord = 0;
        Updates(1);
        EXPECT_NE(corner(), marked);
        menus().requestClose();
        Updates(2);
    }
}

// By keys alone: the grid key leaves the list for the row of back and delete, left reaches delete, and the
// confirmation's yes deletes the slot and returns to the save list.
TEST_F(SaveScreens, KeysReachDeleteFromTheSlotList) {
    constexpr int kPadUp = 0x40, kPadGridNext = 0x800;
    ASSERT_EQ(game().SaveGameData(0), 1);
    menus().saveFromMain_ = 1;
    menus().lastSlot_ = 0;
    Open(kMenuSave);
    ASSERT_EQ(screen(), kMenuSave);
    for (const int key : {kPadGridNext, kPadLeft, kPadConfirm, kPadUp, kPadConfirm}) {
        run_.Press(key, 2);
        Updates(2);
    }
    ASSERT_TRUE(WaitForDialog());
    EXPECT_EQ(DialogText(), SystemMessage(kMessageDeleted));
    EXPECT_FALSE(game().slotTable.slots[0].exists);
    Updates(3);  // the message opens before it takes keys
    Acknowledge();
    EXPECT_EQ(screen(), kMenuSave);
}

}  // namespace
