/*
 * Checks the byte layouts the field writes for a save and for a suspended game, and that loading
 * either one restores the live field. The save block is checked against fixed big-endian offsets
 * and then by a round trip; the resume block gets the same treatment plus a validity check that
 * must pass before a load may change the field. Field state is filled directly, written to a byte
 * vector, and read back through the same `game` object. The last test covers the vehicle records
 * at the start of a new game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "field/FieldClass2.h"
#include "game/save/SystemRecord.h"
#include "tests/game/services/GameObjectFixture.h"

namespace {

using FieldSaveTest = GameObjectTest;

// Reads four bytes, highest first, so the result does not depend on the host's byte order. The
// casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a signed
// int. There is no bounds check: `at + 3` must lie inside the vector.
uint32_t Big32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

constexpr int kBlockAt = 7;  // an odd offset: the block is written byte by byte

TEST_F(FieldSaveTest, TheFlagAndVariableBlockLiesWordByWordInBigEndian) {
    FlagsVariables& fv = game.field.flagsVariables;
    fv.flags[kFlagLocal][0] = 0x01020304;
    fv.flags[kFlagLocal][31] = 0x80000000u;
    fv.flags[kFlagMapLocal][3] = 0x0A0B0C0D;
    fv.flags[kFlagTreasure][0] = 0x11;
    fv.flags[kFlagGlobal][3] = 0xFFFFFFFFu;
    fv.variables[kVariableLocal][0] = -2;
    fv.variables[kVariableLocal][127] = 127;
    fv.variables[kVariableMapLocal][63] = 0x12345678;
    fv.variables[kVariableGlobal][0] = 65536;
    game.field.screen.timer.flags = 0x07;
    game.field.screen.timer.count = 0x00ABCDEF;

    // The fill byte 0xEE shows stray writes: with the block at 7 and 1317 bytes long, index 6 and
    // index 1324 must still hold it after the save.
    std::vector<uint8_t> bytes(kBlockAt + kFieldSaveBlockBytes + 1, 0xEE);
    game.field.SaveData(bytes.data(), kBlockAt);

    // Offsets add up from the sizes of the parts: 32 local flag words take 128 bytes, so map-local
    // word 3 is at 128 + 12; local variable 127 is at 288 + 127 * 4. The timer's flags take one
    // byte at 1312, which puts its count at the unaligned offset 1313. Negative variables appear
    // as two's complement, -2 as 0xFFFFFFFE.
    const struct {
        size_t offset;
        uint32_t word;
    } words[] = {
        {0, 0x01020304},   {124, 0x80000000u}, {128 + 12, 0x0A0B0C0D},  {144, 0x11},        {272 + 12, 0xFFFFFFFFu},
        {288, 0xFFFFFFFE}, {288 + 508, 127},   {800 + 252, 0x12345678}, {1056, 0x00010000}, {1313, 0x00ABCDEF},
    };
    for (const auto& w : words) EXPECT_EQ(Big32(bytes, kBlockAt + w.offset), w.word) << "offset " << w.offset;
    EXPECT_EQ(bytes[kBlockAt + 1312], 0x07);
    EXPECT_EQ(bytes[kBlockAt - 1], 0xEE);
    EXPECT_EQ(bytes[kBlockAt + kFieldSaveBlockBytes], 0xEE) << "nothing past the 1317 bytes";
}

TEST_F(FieldSaveTest, ALoadGivesBackTheSavedKindsAndLeavesTheOthers) {
    std::vector<uint8_t> bytes(kFieldSaveBlockBytes);
    // Neighbouring bytes differ and the pattern repeats after 256 bytes, so a part loaded from a
    // slightly wrong offset changes the second save. Byte 1312, for example, is 9187 modulo 256,
    // which is 227.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);

    FlagsVariables& fv = game.field.flagsVariables;
    // These four values have no place in the block. They start non-zero so that a load which
    // cleared them would be noticed.
    fv.flags[kFlagSystem][2] = 0x55;
    fv.variables[kVariableSystem][5] = 9;
    fv.variables[kVariableTemporary][0] = 11;
    fv.playerLock = 4;
    game.field.LoadData(bytes.data(), 0);

    std::vector<uint8_t> again(kFieldSaveBlockBytes);
    game.field.SaveData(again.data(), 0);
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(fv.flags[kFlagSystem][2], 0x55u);
    EXPECT_EQ(fv.variables[kVariableSystem][5], 9);
    EXPECT_EQ(fv.variables[kVariableTemporary][0], 11);
    EXPECT_EQ(fv.playerLock, 4);
    EXPECT_EQ(game.field.screen.timer.flags, bytes[1312]);
}

TEST_F(FieldSaveTest, ALoadRaisesTheHighestScenarioAndSetsTheMarkerOnlyFromBelowOne) {
    // The highest scenario becomes the larger of its old value and the loaded scenario. The marker
    // becomes 1 when local flag 234 is set and the marker is below 1, so 0 and -5 both turn into
    // 1, while 7 stays and a clear flag leaves 0 alone.
    const struct {
        int highestBefore, scenario;
        int32_t markerBefore;
        bool flag234;
        int highestAfter;
        int32_t markerAfter;
    } cases[] = {
        {1, 2, 0, true, 2, 1}, {5, 2, 0, false, 5, 0}, {0, 0, -5, true, 0, 1},
        {3, 3, 7, true, 3, 7}, {0, 4, 1, true, 4, 1},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes(kFieldSaveBlockBytes);
        constexpr int kWord = 234 / 32, kBit = 234 % 32;  // local flags lead the block, one big-endian word each
        // Flag 234 is bit 10 of word 7. That word covers bytes 28 to 31 with the lowest bits in
        // byte 31, so bit 10 falls in byte 7 * 4 + 3 - 1 = 30 as 0x04.
        if (c.flag234) bytes[kWord * 4 + 3 - kBit / 8] = static_cast<uint8_t>(1u << (kBit % 8));
        game.state.highestScenario = c.highestBefore;
        game.state.scenario = c.scenario;
        game.field.scenario = c.scenario;
        game.story.loadedScenario = c.scenario;  // the story data is already that scenario's
        // The record holds unsigned words, so -5 is stored as 0xFFFFFFFB and has to be read as
        // signed again for the comparison with 1 to work.
        game.systemSave.SetWord(system_record::kLoadMarker, static_cast<uint32_t>(c.markerBefore));
        game.field.LoadData(bytes.data(), 0);
        EXPECT_EQ(game.state.highestScenario, c.highestAfter) << c.highestBefore << " " << c.scenario;
        EXPECT_EQ(static_cast<int32_t>(game.systemSave.Word(system_record::kLoadMarker)), c.markerAfter)
            << c.markerBefore << " " << c.flag234;
    }
}

// ---- The resume block ---------------------------------------------------------------------------------------------

constexpr int kSuspendAt = 8192;
// 72 character records of 152 bytes (10944), 72 command lists of 128 bytes (9216), then one byte
// each for the camera slot and the ride kind.
constexpr int kResumeBytes = 20162;

// Fills every slot with values that pass the validity check, so a case can break exactly one of
// them. Slots 0 to 9 hold an event and the rest are free, marked by event id -1. Directions stay
// in 0 to 7, facings in 0 to 3 and command counts in 0 to 32: slot 65 gets count 32 and index 16.
// Each record is reset first, so nothing from an earlier case remains.
void FillCharacters(FieldClass2& field) {
    for (int slot = 0; slot < kFieldCharaSlots; ++slot) {
        FieldCharaData& chara = field.charas[slot];
        chara = FieldCharaData{};
        chara.slot = static_cast<int16_t>(slot);
        chara.eventId = static_cast<int16_t>(slot < 10 ? slot : -1);
        chara.moveDir = static_cast<int16_t>(slot % 8);
        chara.moveFacing = static_cast<int16_t>(slot % 4);
        chara.lookDir = static_cast<int16_t>(slot % 4);
        chara.lastLookDir = static_cast<int16_t>((slot + 1) % 4);
        chara.savedLookDir = -1;
        chara.savedMoveDir = static_cast<int16_t>(slot % 8);
        chara.commandCount = static_cast<int16_t>(slot % 33);
        chara.commandIndex = static_cast<int16_t>(slot % 33 / 2);
        chara.posX = 16.5f * static_cast<float>(slot);
        for (int i = 0; i < kFieldCharaCommands; ++i) field.commandLists[slot].commands[i] = slot * 100 + i;
    }
    // The highest values the check accepts; 72 and 7 are refused further down.
    field.player.lookSlot = 71;
    field.player.rideKind = 6;
}

TEST_F(FieldSaveTest, TheResumeBlockKeepsRecordsCommandListsCameraSlotAndRideKind) {
    FillCharacters(game.field);
    std::vector<uint8_t> suspend(kSuspendAt + kResumeBytes + 1, 0xEE);
    game.field.SaveResumeData(suspend.data(), kSuspendAt);

    const uint8_t* block = suspend.data() + kSuspendAt;
    // Unlike the save block, the records here are little-endian, so the low byte of the 16-bit
    // slot number comes first. List 2 starts at 10944 + 256 and its command 1 four bytes later,
    // holding 2 * 100 + 1 = 201.
    EXPECT_EQ(block[152 * 3 + 46], 3) << "record 3's slot, little-endian";
    EXPECT_EQ(block[152 * 3 + 47], 0);
    EXPECT_EQ(block[10944 + 128 * 2 + 4], 201) << "list 2, command 1";
    EXPECT_EQ(block[20160], 71);
    EXPECT_EQ(block[20161], 6);
    EXPECT_EQ(suspend[kSuspendAt + kResumeBytes], 0xEE);

    ASSERT_TRUE(game.field.IsResumeDataValid(suspend.data(), kSuspendAt));
    // The live tables are copied and then zeroed before the load, so the final comparison can
    // succeed only with data that came out of the block.
    std::vector<uint8_t> records(sizeof game.field.charas), lists(sizeof game.field.commandLists);
    std::memcpy(records.data(), game.field.charas, records.size());
    std::memcpy(lists.data(), game.field.commandLists, lists.size());
    std::memset(game.field.charas, 0, sizeof game.field.charas);
    std::memset(game.field.commandLists, 0, sizeof game.field.commandLists);
    game.field.player.lookSlot = 0;
    game.field.player.rideKind = 0;
    game.field.LoadResumeData(suspend.data(), kSuspendAt);
    EXPECT_EQ(std::memcmp(game.field.charas, records.data(), records.size()), 0);
    EXPECT_EQ(std::memcmp(game.field.commandLists, lists.data(), lists.size()), 0);
    EXPECT_EQ(game.field.player.lookSlot, 71);
    EXPECT_EQ(game.field.player.rideKind, 6);
}

TEST_F(FieldSaveTest, ABlockWhoseNumbersWouldIndexOutsideTheTablesIsRefusedAndChangesNothing) {
    // Each entry breaks one value in an otherwise valid field. The slot number is checked even for
    // a free slot (40), but directions and positions are not: slot 50 may hold direction 99 or a
    // position that is not a number. For slots in use, a coordinate of 1.0e6 passes and one of
    // -1.1e6 does not.
    const struct {
        const char* what;
        void (*spoil)(FieldClass2&);
        bool valid;
    } cases[] = {
        {"as saved", [](FieldClass2&) {}, true},
        {"camera slot 72", [](FieldClass2& f) { f.player.lookSlot = 72; }, false},
        {"ride kind 7", [](FieldClass2& f) { f.player.rideKind = 7; }, false},
        {"slot 72", [](FieldClass2& f) { f.charas[5].slot = 72; }, false},
        {"free slot with slot -1", [](FieldClass2& f) { f.charas[40].slot = -1; }, false},
        {"move direction 8", [](FieldClass2& f) { f.charas[2].moveDir = 8; }, false},
        {"move facing -1", [](FieldClass2& f) { f.charas[2].moveFacing = -1; }, false},
        {"facing 4", [](FieldClass2& f) { f.charas[0].lookDir = 4; }, false},
        {"last facing 9", [](FieldClass2& f) { f.charas[9].lastLookDir = 9; }, false},
        {"saved facing -2", [](FieldClass2& f) { f.charas[1].savedLookDir = -2; }, false},
        {"saved move direction 8", [](FieldClass2& f) { f.charas[1].savedMoveDir = 8; }, false},
        {"command count 33", [](FieldClass2& f) { f.charas[3].commandCount = 33; }, false},
        {"command index -1", [](FieldClass2& f) { f.charas[3].commandIndex = -1; }, false},
        {"command index 33", [](FieldClass2& f) { f.charas[3].commandIndex = 33; }, false},
        {"a free slot's unused directions", [](FieldClass2& f) { f.charas[50].moveDir = 99; }, true},
        {"position not a number", [](FieldClass2& f) { f.charas[4].posX = std::nanf(""); }, false},
        {"height infinite", [](FieldClass2& f) { f.charas[0].height = HUGE_VALF; }, false},
        {"y beyond 16-bit cells", [](FieldClass2& f) { f.charas[6].posY = -1.1e6f; }, false},
        {"move step beyond 16-bit cells", [](FieldClass2& f) { f.charas[7].moveStep[2] = 3e9f; }, false},
        {"move start not a number", [](FieldClass2& f) { f.charas[8].moveStart[0] = std::nanf(""); }, false},
        {"far but in range", [](FieldClass2& f) { f.charas[9].posX = 1.0e6f; }, true},
        {"a free slot's unused position", [](FieldClass2& f) { f.charas[50].posX = std::nanf(""); }, true},
    };
    for (const auto& c : cases) {
        FillCharacters(game.field);
        c.spoil(game.field);
        std::vector<uint8_t> suspend(kResumeBytes);
        game.field.SaveResumeData(suspend.data(), 0);
        EXPECT_EQ(game.field.IsResumeDataValid(suspend.data(), 0), c.valid) << c.what;
        if (c.valid) continue;

        // The live values now differ from the block's: slot 5 reads 0 against a saved 5 or 72,
        // list 1 starts with 0 against 100, and the camera slot is 3 against 71 or 72. A load that
        // copied some parts before refusing would therefore show.
        std::memset(game.field.charas, 0, sizeof game.field.charas);
        std::memset(game.field.commandLists, 0, sizeof game.field.commandLists);
        game.field.player.lookSlot = 3;
        game.field.player.rideKind = 1;
        game.field.LoadResumeData(suspend.data(), 0);
        EXPECT_EQ(game.field.charas[5].slot, 0) << c.what;
        EXPECT_EQ(game.field.commandLists[1].commands[0], 0) << c.what;
        EXPECT_EQ(game.field.player.lookSlot, 3) << c.what;
        EXPECT_EQ(game.field.player.rideKind, 1) << c.what;
    }
}

TEST_F(FieldSaveTest, ANewGameLeavesEveryVehicleUnplaced) {
    VehicleMemory& memory = game.field.vehicleMemory;
    // Every entry gets a pointer and non-zero numbers first, so the reset has something to undo. A
    // plain zero fill would not pass: the event id must become 0, but the map and scenario must
    // become -1.
    for (int kind = 0; kind < kVehicleKinds; ++kind) {
        memory.vehicles[kind] = &game.field.charas[kind];
        memory.records[kind].eventId = 12;
        memory.mapIds[kind] = 40 + kind;
        memory.scenarios[kind] = 1;
    }
    game.field.InitGameData();
    for (int kind = 0; kind < kVehicleKinds; ++kind) {
        EXPECT_EQ(memory.vehicles[kind], nullptr);
        EXPECT_EQ(memory.records[kind].eventId, 0);
        EXPECT_EQ(memory.mapIds[kind], -1);
        EXPECT_EQ(memory.scenarios[kind], -1);
    }
}

}  // namespace
