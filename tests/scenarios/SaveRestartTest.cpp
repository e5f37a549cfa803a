#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "menu/MenuSaveLoad.h"
#include "tests/scenarios/MenuRun.h"

namespace {

namespace fs = std::filesystem;
using namespace menu;

// The slot list's entries are 87 high from y 74, moved by the list's scroll; the confirmations' yes.
constexpr float kEntryX = 300;
constexpr float kEntryTop = 74, kEntryHeight = 87;
float EntryY(MenuRun& m, int slot) {
    const MenuItem* list = m.Find(kItemSaveList);
    return kEntryTop + kEntryHeight * static_cast<float>(slot) + (list != nullptr ? list->scroll.y : 0.0f) + 43;
}
constexpr float kYesX = 505, kYesY = 168;
constexpr float kDeleteX = 81, kDeleteY = 364;
constexpr float kAnywhereX = 320, kAnywhereY = 192;

// A party as the field's scripts would leave it: members by position with their jobs, the map, the play time and
// the music volume.
struct Party {
    int members[4];
    int jobs[4];
    const char* place;
    int seconds;
    int musicVolume;
};
constexpr Party kParties[] = {
    {{0, -1, -1, -1}, {1, 0, 0, 0}, "Harbour", 65, 30},
    {{3, 1, 4, -1}, {0, 2, 1, 0}, "Old Mill", 3725, 60},
    {{2, 5, -1, -1}, {3, 4, 0, 0}, "Tower", 7322, 90},
};
constexpr int kDamagedSlot = 2;

void SetParty(GameClass& game, const Party& party) {
    for (int k = 0; k < 4; ++k) {
        game.state.party[k] = party.members[k];
        if (party.members[k] >= 0) game.state.members[party.members[k]].job = party.jobs[k];
    }
    std::snprintf(game.field.mapNameWindow.name, sizeof game.field.mapNameWindow.name, "%s", party.place);
    game.state.playTimeMs = static_cast<int64_t>(party.seconds) * 1000;
    game.state.options.musicVolume = party.musicVolume;
}

// Drags the list back to its top, slowly enough not to glide.
void ShowFirstSlots(MenuRun& m) {
    m.run().Drag(kEntryX, 100, kEntryX, 330, 30);
    m.Updates(60);
}

// Taps the entry to select it, then again to confirm it; a tap on the entry already selected confirms it.
void ChooseSlot(MenuRun& m, int slot) {
    const int list = m.screen();
    if (EntryY(m, slot) < kEntryTop) ShowFirstSlots(m);
    m.TapAt(kEntryX, EntryY(m, slot));
    if (m.screen() == list && !m.DialogOpen()) m.TapAt(kEntryX, EntryY(m, slot));
}

// Closes the open message dialog with a tap.
bool TapAway(MenuRun& m) {
    for (int i = 0; i < 8 && m.DialogOpen(); ++i) m.TapAt(kAnywhereX, kAnywhereY);
    return !m.DialogOpen();
}

// The part of the screenshot at (x, y, w, h) inside the list entry of the slot, with the list at its top.
std::vector<uint32_t> Box(const std::vector<uint32_t>& screen, int slot, int x, int y, int w, int h) {
    std::vector<uint32_t> box;
    const int top = static_cast<int>(kEntryTop + kEntryHeight * static_cast<float>(slot)) + 4;
    for (int row = top + y; row < top + y + h; ++row)
        box.insert(box.end(), screen.begin() + row * 640 + x, screen.begin() + row * 640 + x + w);
    return box;
}
// Where the party member at the position stands in the slot's entry.
std::vector<uint32_t> SpriteBox(const std::vector<uint32_t>& screen, int slot, int position) {
    return Box(screen, slot, 132 + 54 * position, 30, 28, 44);
}
// The figures are drawn in strong colours; the wallpaper, frames and texts are not.
int ColourfulPixels(const std::vector<uint32_t>& box) {
    int n = 0;
    for (const uint32_t argb : box) {
        const int r = static_cast<int>((argb >> 16) & 0xFF), g = static_cast<int>((argb >> 8) & 0xFF),
                  b = static_cast<int>(argb & 0xFF);
        n += std::max({r, g, b}) - std::min({r, g, b}) > 100 ? 1 : 0;
    }
    return n;
}

class SaveRestart : public ::testing::Test {
protected:
    SaveRestart() {
        char pattern[] = "/tmp/vyn-restart-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~SaveRestart() override { fs::remove_all(folder_); }

    std::string SaveFile() const { return folder_ + "/save.bin"; }
    // One byte of the slot's record changed, so that its checksum fails.
    void Damage(int slot) {
        std::fstream file(SaveFile(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((slot + 1) * 8192 + 40);
        file.put(0x55);
    }
    // The save file is made a folder, which no write can replace; Heal puts the file back.
    void BreakSaveFile() {
        fs::rename(SaveFile(), folder_ + "/kept.bin");
        fs::create_directory(SaveFile());
        std::ofstream(SaveFile() + "/x") << "x";
    }
    void HealSaveFile() {
        fs::remove_all(SaveFile());
        fs::rename(folder_ + "/kept.bin", SaveFile());
    }

    std::string folder_;
};

TEST_F(SaveRestart, SlotsKeepTheirOwnPartiesAcrossARestart) {
    {
        MenuRun m(folder_);
        m.NewGameByTouch(kMenuMain);
        MenuSystem::shutdown(true);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            SetParty(m.game(), kParties[slot]);
            // A save point opens the list as the field's script would.
            MenuSystem::instance_.saveFromMain_ = 0;
            MenuSystem::startup(kMenuSave);
            m.Updates(10);
            ChooseSlot(m, slot);
            ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
            EXPECT_EQ(m.DialogText(), m.Message(kMessageSaved));
            ASSERT_TRUE(TapAway(m));
            if (m.screen() == kMenuCloud) m.TapAt(563, 364);  // the first save's advice: OK
            ASSERT_TRUE(TapAway(m));                          // later ones: the reminder
            ASSERT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }));
        }
    }
    Damage(kDamagedSlot);

    MenuRun m(folder_);
    ASSERT_TRUE(m.AtTitle());
    m.TapAt(kAnywhereX, kAnywhereY);
    for (int i = 0; i < 4 && m.screen() != kMenuLoad; ++i) m.TapAt(320, 264);  // Load, above New Game
    ASSERT_EQ(m.screen(), kMenuLoad);
    m.Updates(30);
    ShowFirstSlots(m);
    ASSERT_EQ(m.Find(kItemSaveList)->scroll.y, 0.0f);
    m.Screenshot("load-list");
    const std::vector<uint32_t> screen = m.run().Screenshot();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const SAVE_SLOT_INFO& info = m.game().slotTable.slots[slot];
        EXPECT_TRUE(info.exists);
        EXPECT_EQ(info.damaged, slot == kDamagedSlot);
        const bool shown = slot != kDamagedSlot;
        if (shown) {
            EXPECT_STREQ(info.mapName, kParties[slot].place);
            EXPECT_EQ(info.playSeconds, kParties[slot].seconds);
        }
        for (int k = 0; k < 4; ++k) {
            const bool member = shown && kParties[slot].members[k] >= 0;
            if (shown) {
                EXPECT_EQ(m.game().slotTable.previews[slot].party[k], kParties[slot].members[k]);
            }
            EXPECT_EQ(ColourfulPixels(SpriteBox(screen, slot, k)) > 20, member) << "position " << k;
        }
    }
    // The two parties' leaders differ in member and job, so in their pictures; their places and times differ too.
    EXPECT_NE(SpriteBox(screen, 0, 0), SpriteBox(screen, 1, 0));
    EXPECT_NE(Box(screen, 0, 112, 8, 120, 16), Box(screen, 1, 112, 8, 120, 16)) << "place";
    EXPECT_NE(Box(screen, 0, 30, 60, 50, 16), Box(screen, 1, 30, 60, 50, 16)) << "time";

    // The damaged slot is refused and the player is back on the list; a good one loads with its options.
    ChooseSlot(m, kDamagedSlot);
    ASSERT_EQ(m.screen(), kMenuLoadConfirm);
    m.TapAt(kYesX, kYesY);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageLoadFailed));
    ASSERT_TRUE(TapAway(m));
    ASSERT_EQ(m.screen(), kMenuLoad);
    ChooseSlot(m, 1);
    ASSERT_EQ(m.screen(), kMenuLoadConfirm);
    m.TapAt(kYesX, kYesY);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageLoaded));
    ASSERT_TRUE(TapAway(m));
    EXPECT_EQ(m.game().state.options.musicVolume, kParties[1].musicVolume);
    EXPECT_EQ(m.game().sound.volume[0], kParties[1].musicVolume);
    EXPECT_EQ(m.game().state.party[1], kParties[1].members[1]);
    ASSERT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }));
}

// With the save file turned into a folder, an overwrite and a delete both say that they failed, and the slot keeps
// what it held.
TEST_F(SaveRestart, ASaveOrDeleteThatCannotBeWrittenSaysSo) {
    MenuRun m(folder_);
    m.NewGameByTouch(kMenuMain);
    MenuSystem::shutdown(true);
    SetParty(m.game(), kParties[0]);
    ASSERT_EQ(m.game().SaveGameData(0), 1);  // an earlier save
    m.game().state.money = 4321;
    // A save point opens the list as the field's script would.
    MenuSystem::instance_.saveFromMain_ = 0;
    MenuSystem::startup(kMenuSave);
    m.Updates(10);
    ChooseSlot(m, 0);
    ASSERT_EQ(m.screen(), kMenuSaveConfirm);
    BreakSaveFile();
    m.TapAt(kYesX, kYesY);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageSaveFailed));
    EXPECT_NE(m.game().slotTable.slots[0].money, 4321);
    ASSERT_TRUE(TapAway(m));
    if (m.screen() == kMenuCloud) m.TapAt(563, 364);
    ASSERT_TRUE(m.Until([&] { return !m.menus().IsOpen(); }));

    MenuSystem::startup(kMenuSave);
    m.Updates(10);
    m.TapAt(kDeleteX, kDeleteY);
    ASSERT_EQ(m.screen(), kMenuDeleteConfirm);
    m.TapAt(kYesX, kYesY);
    ASSERT_TRUE(m.Until([&] { return m.DialogOpen(); }));
    EXPECT_EQ(m.DialogText(), m.Message(kMessageSaveFailed));
    EXPECT_EQ(m.game().sound.GetReserveSoundID(1), 3) << "the refusal sound";
    EXPECT_TRUE(m.game().slotTable.slots[0].exists);
    ASSERT_TRUE(TapAway(m));
    EXPECT_EQ(m.screen(), kMenuSave);
    HealSaveFile();
    ASSERT_EQ(m.game().LoadSaveSlotInfo(0, false), 1);
    EXPECT_TRUE(m.game().slotTable.slots[0].exists) << "the file still holds the slot";
}

}  // namespace
