/*
 * Saves games to slots and to the suspend record, then checks what survives a restart, a deletion,
 * a swap or a damaged file. The file is divided into areas of 8192 bytes: the system record is in
 * area 0 and slot n in area n + 1, with the suspend record as slot 15. Tests change bytes at these
 * offsets and then read the slot again or restart, because the slot table in memory does not
 * follow changes made to the file directly. An entry can be empty, damaged but still listed, or
 * good.
 */
#include <cstring>
#include <filesystem>
#include <functional>

#include "tests/game/save/SaveFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first. The top byte is widened to unsigned before the shift, since a value of 128 or
// more would run into the sign bit of an int.
uint32_t Le32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// A game worth keeping: two members in the party, some money, scenario 3.
class Slots : public SaveFixture {
protected:
    Slots() {
        game.state.party[0] = 0;
        // Member 2 at position 1 keeps position and member number apart in the preview checks.
        game.state.party[1] = 2;
        game.state.party[2] = game.state.party[3] = kNoMember;
        std::strcpy(Member(0).name, "Aldo");
        // Only the experience is set; the saved game's level of 2 is worked out from it.
        Member(2).experience = 250;
        Member(2).hp = 180;
        game.state.money = 500;
        game.state.scenario = 3;
        game.LearnJob(kStartJob);
        for (MEMBER_STATUS& member : game.state.members) member.caughtMonster = -1;
    }
};

TEST_F(Slots, SlotsAndTheSuspendRecordSurviveARestart) {
    ASSERT_EQ(game.SaveGameData(2), 1);
    game.state.money = 600;
    ASSERT_EQ(game.SaveSuspendData(), 1);
    // Slot 15 is the suspend record itself, so the suspend save that follows has to write it anew
    // with 700.
    ASSERT_EQ(game.SaveGameData(15), 1);  // not a counted save; the suspend record's front is overwritten
    game.state.money = 700;
    ASSERT_EQ(game.SaveSuspendData(), 1);
    ASSERT_EQ(game.SaveGameData(5), 1);  // saving to a slot leaves the suspend record alone
    EXPECT_EQ(game.state.counters.saves, 2);
    // One bit for each scenario saved in; this game is in scenario 3.
    EXPECT_EQ(game.state.savedScenarioMask, 1 << 3);
    EXPECT_EQ(game.systemSave.LastSlot(), 5);
    // Flushed before the restart so that the last slot used is in the file for the next game to
    // find.
    EXPECT_EQ(game.FlushSystemSave(), 1);

    const Bytes file = FileBytes();
    // Slot 2 is in area 3; money is at byte 32 of the record and the number of saves at 5024.
    EXPECT_EQ(Le32(file, 3 * 8192 + 32), 500u);
    EXPECT_EQ(Le32(file, 3 * 8192 + 5024), 1u);
    uint8_t sum = 0;
    // The suspend record ends with a one-byte sum of its own. It covers bytes 1 to 32767, leaves
    // out byte 0, and is kept at byte 32768.
    for (size_t i = 1; i <= 32767; ++i) sum = static_cast<uint8_t>(sum + file[131072 + i]);
    EXPECT_EQ(file[131072 + 32768], sum);

    GameClass& next = Restart();
    EXPECT_TRUE(next.IsSaveEnable());
    EXPECT_TRUE(next.IsSusupendSaveEnable());
    EXPECT_EQ(next.slotTable.slots[2].money, 500);
    EXPECT_EQ(next.slotTable.slots[2].scenarioShown, 3);
    EXPECT_FALSE(next.slotTable.slots[3].exists);
    EXPECT_EQ(next.systemSave.LastSlot(), 5);
    ASSERT_EQ(next.LoadGameData(2), 1);
    EXPECT_EQ(next.state.money, 500);
    EXPECT_STREQ(next.state.members[0].name, "Aldo");
    EXPECT_EQ(next.state.members[2].hp, 180);
    // Loading a slot makes it the last slot, as saving does.
    EXPECT_EQ(next.systemSave.LastSlot(), 2);
    ASSERT_EQ(next.LoadSuspendData(), 1);
    EXPECT_EQ(next.state.money, 700);
    // The suspend record was written before the save to slot 5, so it still counts one save.
    EXPECT_EQ(next.state.counters.saves, 1);
}

TEST_F(Slots, TheSaveListPreviewsTheSlotsOwnParty) {
    ASSERT_EQ(game.SaveGameData(0), 1);
    // Changed after saving: the preview has to show the 180 in the record and not the live value.
    Member(2).hp = 1;
    const SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[0];
    EXPECT_EQ(preview.party[0], 0);
    EXPECT_EQ(preview.party[1], 2);
    EXPECT_EQ(preview.party[2], kNoMember);
    EXPECT_EQ(preview.members[1].id, 2);
    EXPECT_EQ(preview.members[1].hp, 180);
    EXPECT_EQ(preview.members[1].level, 2);
    EXPECT_STREQ(game.GetMemberName(preview.members[0]), "Aldo");
    EXPECT_EQ(Member(2).hp, 1);  // the live member is not touched
}

TEST_F(Slots, ScenarioShownIsTheHigherOneBelowTheScenarioCount) {
    // The fixture has four scenarios, so 3 is the limit: scenario 9 and a highest scenario of 7
    // are both shown as 3.
    const struct { int scenario, highest, shown; } cases[] = {{1, 0, 1}, {1, 2, 2}, {3, 0, 3}, {9, 0, 3}, {0, 7, 3}};
    for (const auto& c : cases) {
        game.state.scenario = c.scenario;
        game.state.highestScenario = c.highest;
        SaveSlotDataClass record;
        game.SetGameData(record);
        ASSERT_EQ(game.LoadSaveSlotInfo(1, record.bytes, kGameRecordSize, false), 1);
        EXPECT_EQ(game.slotTable.slots[1].scenarioShown, c.shown) << c.scenario << ", " << c.highest;
    }
}

TEST_F(Slots, AnUnknownVersionShowsAsEmptyAndIsRefused) {
    ASSERT_EQ(game.SaveGameData(6), 1);
    Bytes file = FileBytes();
    // The version byte of slot 6. The checksum no longer matches either, but an unknown version
    // makes the slot empty and not damaged.
    file[7 * 8192 + 4] = 7;
    WriteFileBytes(file);
    EXPECT_EQ(game.LoadSaveSlotInfo(6, false), 0);
    EXPECT_FALSE(game.slotTable.slots[6].exists);
    EXPECT_EQ(game.LoadGameData(6), 0);
    EXPECT_EQ(game.LoadGameData(16), 0);
    EXPECT_EQ(game.SaveGameData(-1), 0);
    // Slot -1 would fall on area 0, so the system record is checked to be still in place.
    EXPECT_EQ(Le32(FileBytes(), 0), kSystemRecordMagic);
}

TEST_F(Slots, DeletingTheSuspendSlotZeroesItsFirstAreaOnly) {
    ASSERT_EQ(game.SaveSuspendData(), 1);
    Bytes file = FileBytes();
    // Byte 9000 lies beyond the first 8192 bytes, so the deletion must leave it alone.
    file[131072 + 9000] = 0x5A;  // resume data
    WriteFileBytes(file);
    ASSERT_EQ(game.LoadSaveSlotInfo(15, false), 1);
    ASSERT_TRUE(game.IsSusupendSaveEnable());
    EXPECT_EQ(game.DeleteSaveData(15), 1);
    EXPECT_FALSE(game.IsSusupendSaveEnable());
    file = FileBytes();
    for (size_t i = 131072; i < 131072 + 8192; ++i) ASSERT_EQ(file[i], 0);
    EXPECT_EQ(file[131072 + 9000], 0x5A);
    EXPECT_EQ(game.LoadSuspendData(), 0);
    EXPECT_EQ(game.DeleteSaveData(16), 0);
}

TEST_F(Slots, SwappingExchangesTwoSlots) {
    ASSERT_EQ(game.SaveGameData(1), 1);
    game.state.money = 9;
    ASSERT_EQ(game.SaveGameData(2), 1);
    ASSERT_EQ(game.SwapSaveData(1, 2), 1);
    // The table in memory is exchanged along with the file; no reload is needed.
    EXPECT_EQ(game.slotTable.slots[1].money, 9);
    EXPECT_EQ(game.slotTable.slots[2].money, 500);
    EXPECT_EQ(game.SwapSaveData(1, 16), 0);
}

// Each fault strikes after slots 3 and 4 hold good games; slot 4 must load afterwards as saved.
TEST_F(Slots, NoFaultLosesAGoodSlot) {
    // The short file ends 6000 bytes into slot 4's area, behind its 5040-byte record, so the
    // record survives and start-up has to bring the file back to size.
    const struct {
        const char* what;
        std::function<void()> strike;
    } faults[] = {
        {"damaged system record",
         [this] {
             Bytes file = FileBytes();
             // Stays inside area 0. The magic is overwritten too, so the next start resets the
             // system record.
             std::memset(file.data(), 0xEE, 2872);
             WriteFileBytes(file);
         }},
        {"new system record state",
         [this] {
             Bytes file = FileBytes();
             file[8] = 0;
             WriteFileBytes(file);
         }},
        {"damaged neighbour slot",
         [this] {
             Bytes file = FileBytes();
             // Slot 3 is in area 4; flipping one bit of a bag count breaks its checksum and leaves
             // slot 4's area untouched.
             file[4 * 8192 + 40] ^= 0x10;
             WriteFileBytes(file);
         }},
        {"short file", [this] { std::filesystem::resize_file(folder / "save.bin", 5 * 8192 + 6000); }},
        {"failed read",
         [this] {
             BreakReads();
             EXPECT_FALSE(game.InitSystemSaveBuffer());
             EXPECT_EQ(game.LoadGameData(4), 0);
             Heal();
             // The slot table is read again now that the folder is back.
             game.LoadSaveInfo(true);
         }},
        {"failed write",
         [this] {
             game.state.money = 1;
             BreakWrites();
             EXPECT_EQ(game.SaveGameData(4), 0);
             BreakWrites();  // a failed write takes the broken copy away with it
             EXPECT_EQ(game.DeleteSaveData(4), 0);
             // Two saves succeeded before the fault; the failed one is not counted, and the slot
             // table still shows the money of the last good save.
             EXPECT_EQ(game.state.counters.saves, 2);
             EXPECT_EQ(game.slotTable.slots[4].money, 500);
             Heal();
         }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Set again for each fault, since the failed write case changes the money and the saves
        // add to the counter.
        game.state.money = 500;
        game.state.counters.saves = 0;
        ASSERT_EQ(game.SaveGameData(3), 1);
        ASSERT_EQ(game.SaveGameData(4), 1);
        game.FlushSystemSave();
        fault.strike();
        GameClass& next = Restart();
        ASSERT_TRUE(next.slotTable.slots[4].exists);
        EXPECT_FALSE(next.slotTable.slots[4].damaged);
        EXPECT_EQ(next.slotTable.previews[4].party[1], 2);
        ASSERT_EQ(next.LoadGameData(4), 1);
        EXPECT_EQ(next.state.money, 500);
        EXPECT_EQ(next.state.members[2].hp, 180);
        // Whatever the fault did to the system record, start-up leaves it in state 2 with its
        // magic in place.
        EXPECT_EQ(next.systemSave.State(), 2);
        EXPECT_EQ(Le32(FileBytes(), 0), kSystemRecordMagic);
    }
}

TEST_F(Slots, ADamagedSlotStaysListedWithoutAParty) {
    ASSERT_EQ(game.SaveGameData(3), 1);
    Bytes file = FileBytes();
    file[4 * 8192 + 1048 + 1] = 255;  // a name length no record may have, and a wrong sum
    WriteFileBytes(file);
    GameClass& next = Restart();
    const SAVE_SLOT_INFO& entry = next.slotTable.slots[3];
    EXPECT_TRUE(entry.exists);
    EXPECT_TRUE(entry.damaged);
    // The list still reads the plain values of a damaged record; only its party is withheld.
    EXPECT_EQ(entry.money, 500);
    EXPECT_EQ(next.slotTable.previews[3].party[0], kNoMember);
    EXPECT_EQ(next.LoadGameData(3), 0);
    // A damaged slot cannot be loaded but can be deleted.
    EXPECT_EQ(next.DeleteSaveData(3), 1);
    EXPECT_FALSE(next.slotTable.slots[3].exists);
}

// A sum that matches cannot vouch for values no game writes; such a member is shown as an empty position and is never
// left in a job that does not exist.
TEST_F(Slots, AMemberRecordNoGameWritesIsPreviewedEmpty) {
    const size_t area = 4 * 8192;
    const size_t second = area + 1048 + 260 * 2;  // member 2, at party position 1
    // A name field is 48 bytes. Today's layout spends two on the marker and the length, which
    // leaves 46, so 47 is the first length that is too long. The earlier layout spends one, so
    // there it is 48.
    const struct {
        const char* what;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"name length 47", second + 1, 47},
        {"job 27", second + 48, 27},
        {"job 255", second + 48, 255},
        {"item 300 in the left hand", second + 146 + 2, 300 & 0xFF},
        {"earlier layout, name length 48", second, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(game.SaveGameData(3), 1);
        Bytes file = FileBytes();
        file[c.at] = c.value;
        // Item numbers take two bytes: 300 is 0x2C followed by 0x01.
        if (c.at == second + 146 + 2) file[c.at + 1] = 300 >> 8;
        // The checksum is made to match again, so the slot does not count as damaged and the value
        // alone has to be noticed.
        const int32_t sum = SignedSum(file.data() + area, 5036);
        for (int i = 0; i < 4; ++i) file[area + 5036 + i] = static_cast<uint8_t>(static_cast<uint32_t>(sum) >> (8 * i));
        WriteFileBytes(file);
        ASSERT_EQ(game.LoadSaveSlotInfo(3, false), 1);
        const SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[3];
        EXPECT_FALSE(game.slotTable.slots[3].damaged);
        // Member 0 is intact and keeps its position; only the bad member's becomes empty.
        EXPECT_EQ(preview.party[0], 0);
        EXPECT_EQ(preview.party[1], kNoMember);
        // The load itself succeeds, and a job outside the table is replaced by one inside it.
        ASSERT_EQ(game.LoadGameData(3), 1);
        EXPECT_GE(Member(2).job, 0);
        EXPECT_LT(Member(2).job, kJobCount);
    }
}

}  // namespace
