/*
 * Pins the byte layout of a 5040-byte game record by writing one by hand, loading it and saving it
 * back. The hand-made record is the starting point of the tests: they change a few bytes, compute
 * the checksum again where the change is meant to get past it, and look at the game state or the
 * slot list entry that results. Refused records must leave the state untouched, while two earlier
 * layouts and some values out of range are accepted and brought into line.
 */
#include <cstring>
#include <string>

#include "tests/game/save/SaveFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& b, size_t at, int64_t value, int width) {
    // Low byte first. A negative value keeps its two's complement bytes, so -1 in two bytes
    // becomes FF FF.
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
void PutFloat(Bytes& b, size_t at, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    Put(b, at, bits, 4);
}
// Copies no terminator. The bytes behind the text have to be zero already, which is why the tests
// clear a field before they write a shorter text into it.
void PutText(Bytes& b, size_t at, const char* text) {
    std::memcpy(b.data() + at, text, std::strlen(text));
}
// The checksum covers bytes 0 to 5035 and sits right behind them. Any later change to those bytes
// needs another Seal, or the record is refused.
void Seal(Bytes& b) {
    Put(b, 5036, SignedSum(b.data(), 5036), 4);
}

// A game record laid out by hand from its offsets: two members in the party, a bag of two items, the field's values
// and every option. Member 0 is at level index 2 (250 experience), so its maxima are 240 and 24.
Bytes LiteralRecord() {
    Bytes b(5040, 0);
    Put(b, 0, 5040, 4);
    Put(b, 4, 1, 4);
    // Play time in seconds, 3600 + 2 * 60 + 3; the game holds it in milliseconds.
    Put(b, 8, 3723, 4);  // 1:02:03
    b[12] = 1;
    b[13] = 2;
    Put(b, 14, 0x1234, 2);
    Put(b, 16, 0x0003, 2);
    Put(b, 18, 0x0004, 2);
    const uint8_t options[5] = {1, 3, 4, 0, 1};
    std::memcpy(b.data() + 20, options, 5);
    b[25] = 7;
    b[26] = 8;
    Put(b, 27, 0x6, 4);  // jobs 1 and 2, unaligned
    Put(b, 32, 12345, 4);
    // One count byte for each item number, from byte 36 up to the list at 336: three of item 5 and
    // 99 of item 7. The list then names the items held as 16-bit numbers.
    b[36 + 5] = 3;
    b[36 + 7] = 99;
    Put(b, 336, 5, 2);
    Put(b, 338, 7, 2);
    // Members 1 and 0 stand in positions 0 and 1, so code that mixes up position and member number
    // gives a wrong result. -1 is an empty position.
    const int party[4] = {1, 0, -1, -1};
    for (int i = 0; i < 4; ++i) Put(b, 936 + 4 * i, party[i], 4);
    b[952] = 0x01;
    b[1016] = 0x02;
    // Member records are 260 bytes each; six of them from byte 1048 end at 2608, where the map
    // number follows.
    const size_t aldo = 1048;
    // The zero byte in front of the length marks today's name layout; an earlier one has the
    // length first and the text from the second byte.
    b[aldo + 1] = 4;
    PutText(b, aldo + 2, "Aldo");
    b[aldo + 48] = 1;
    b[aldo + 49] = 1;
    Put(b, aldo + 52, 250, 4);
    // 150 and 15 lie below the maxima of 240 and 24, so loading leaves them as they are and they
    // can be saved back unchanged.
    Put(b, aldo + 56, 150, 2);
    Put(b, aldo + 58, 15, 2);
    Put(b, aldo + 60, 0x04, 4);
    b[aldo + 64 + 1] = 2;
    Put(b, aldo + 92 + 2 * 1, 300, 2);
    Put(b, aldo + 146 + 2 * 2, 40, 2);  // head
    b[aldo + 157] = 11;
    b[aldo + 161] = 0x80;
    b[aldo + 225 + 31] = 0x40;
    Put(b, aldo + 258, -1, 2);
    for (int id = 1; id < 6; ++id) b[1048 + 260 * id + 48] = 1;
    Put(b, 2608, 0x0102, 2);
    PutText(b, 2611, "Harbor");
    Put(b, 2740, 1, 4);
    Put(b, 2744, 77, 4);
    b[2748] = 10;
    // Above 127, so a cell read as a signed byte would come back as -56.
    b[2749] = 200;
    b[2750] = 3;
    PutFloat(b, 2752, 1.5f);
    PutFloat(b, 2756, -2.25f);
    b[2760] = 9;
    // Vehicle records are 24 bytes each. Filling record 1 and not record 0 puts their spacing to
    // the test as well.
    const size_t ship = 2764 + 24 * 1;
    Put(b, ship, 5, 4);
    Put(b, ship + 4, 6, 4);
    b[ship + 8] = 1;
    b[ship + 9] = 2;
    b[ship + 10] = 3;
    PutFloat(b, ship + 12, 8.5f);
    PutFloat(b, ship + 16, 9.5f);
    b[ship + 20] = 2;
    b[4996] = 1;
    Put(b, 5000, 42, 4);
    Put(b, 5004, 0xFFFF, 2);
    b[5006] = 4;
    b[5007] = 2;
    b[5008] = 3;
    b[5009] = 6;
    // A whole number in the record, although the game holds the meter as a float.
    Put(b, 5012, 12, 4);
    // The first byte is the version of the option block. Version 2 carries the pad type, version 1
    // does not.
    const uint8_t volumes[6] = {2, 80, 70, 1, 1, 1};
    std::memcpy(b.data() + 5016, volumes, 6);
    Put(b, 5024, 5, 4);
    Put(b, 5028, 11, 4);
    Put(b, 5032, 2, 4);
    Seal(b);
    return b;
}

// Builds the record in memory and touches no save file.
Bytes Saved(GameClass& game) {
    SaveSlotDataClass record;
    game.SetGameData(record);
    return Bytes(record.bytes, record.bytes + kGameRecordSize);
}

class GameRecord : public SaveFixture {};

TEST_F(GameRecord, ALiteralRecordLoadsAndSavesBackToTheSameBytes) {
    const Bytes literal = LiteralRecord();
    ASSERT_EQ(game.GetGameData(literal.data(), static_cast<int>(literal.size())), 1);
    EXPECT_EQ(game.state.playTimeMs, 3723000);
    EXPECT_EQ(game.field.scenario, 1);
    EXPECT_EQ(game.state.money, 12345);
    EXPECT_TRUE(game.IsLearnJob(2));
    EXPECT_EQ(game.state.bag.counts[7], 99);
    EXPECT_EQ(game.GetPartyMemberID(0), 1);
    EXPECT_EQ(game.GetPartyMemberID(2), kNoMember);
    EXPECT_EQ(game.state.dungeon.map, 65535);  // -1 saved, read back unsigned
    EXPECT_EQ(game.state.dungeon.fourth, 4);
    EXPECT_EQ(game.state.options.musicVolume, 80);
    EXPECT_EQ(game.state.options.padType, 1);
    EXPECT_EQ(game.state.counters.monstersDefeated, 42);
    EXPECT_EQ(game.state.counters.escapes, 2);
    EXPECT_STREQ(game.field.mapNameWindow.name, "Harbor");
    EXPECT_EQ(game.field.charas[0].cellX, 200);
    // The test's floats are exact in binary, so they can be compared with == after the round trip.
    EXPECT_EQ(game.field.charas[0].posY, -2.25f);
    EXPECT_EQ(game.field.vehicleMemory.records[1].posX, 8.5f);
    EXPECT_EQ(game.field.encounter.meter, 12.0f);
    const MEMBER_STATUS& aldo = Member(0);
    EXPECT_STREQ(aldo.name, "Aldo");
    EXPECT_EQ(aldo.level, 2);
    EXPECT_EQ(aldo.Total(MemberTotal::MaxHp), 240);
    EXPECT_EQ(aldo.hp, 150);
    EXPECT_EQ(aldo.jobPoints[1], 300);
    EXPECT_EQ(aldo.equipment[2], 40);
    EXPECT_EQ(aldo.abilitySlots[0], 11);
    EXPECT_EQ(aldo.caughtMonster, -1);

    const Bytes saved = Saved(game);
    // Compared byte by byte so that a failure names the first offset that differs.
    for (size_t i = 0; i < saved.size(); ++i) ASSERT_EQ(saved[i], literal[i]) << "byte " << i;
}

TEST_F(GameRecord, ARefusedRecordChangesNothing) {
    // The two version cases are sealed again, so their checksum matches and the version alone is
    // wrong. The zeroed record has a matching sum too, since zeros add up to 0, and is refused all
    // the same. The short read is a whole record passed with a length one byte too small.
    const struct {
        const char* what;
        void (*spoil)(Bytes&);
        int length;
    } cases[] = {
        {"one byte changed", [](Bytes& b) { b[1200] ^= 1; }, 5040},
        {"checksum changed", [](Bytes& b) { b[5036] ^= 1; }, 5040},
        {"version 7", [](Bytes& b) { b[4] = 7, Seal(b); }, 5040},
        {"version 2", [](Bytes& b) { b[4] = 2, Seal(b); }, 5040},
        {"empty slot", [](Bytes& b) { std::fill(b.begin(), b.end(), 0); }, 5040},
        {"short read", [](Bytes&) {}, 5039},
    };
    for (const auto& c : cases) {
        Bytes record = LiteralRecord();
        c.spoil(record);
        const GameState before = game.state;
        EXPECT_EQ(game.GetGameData(record.data(), c.length), 0) << c.what;
        // The whole state is compared, so a record refused halfway through loading would be
        // noticed.
        EXPECT_EQ(std::memcmp(&before, &game.state, sizeof before), 0) << c.what;
    }
}

TEST_F(GameRecord, EarlierLayoutsStillLoad) {
    Bytes record = LiteralRecord();
    const size_t aldo = 1048;
    std::memset(record.data() + aldo, 0, 48);
    record[aldo] = 5;
    PutText(record, aldo + 1, "Brand");
    // The map name field runs from 2610 to 2739. Clearing all of it removes today's text and
    // leaves the zeros that end the older one.
    std::memset(record.data() + 2610, 0, 130);
    PutText(record, 2610, "Old pier");
    record[5016] = 1;  // option block version 1: the pad type stays
    Seal(record);
    // Differs from the 1 in the record, so a pad type taken from a version 1 block would show.
    game.state.options.padType = 0;
    ASSERT_EQ(game.GetGameData(record.data(), 5040), 1);
    EXPECT_STREQ(Member(0).name, "Brand");
    EXPECT_STREQ(game.field.mapNameWindow.name, "Old pier");
    EXPECT_EQ(game.state.options.padType, 0);
    const Bytes saved = Saved(game);  // saved again in today's layout
    EXPECT_EQ(saved[aldo], 0);
    EXPECT_EQ(saved[aldo + 1], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + aldo + 2, 5), "Brand");
    EXPECT_EQ(saved[2610], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(saved.data()) + 2611, "Old pier");
}

TEST_F(GameRecord, PointsAboveTheRecomputedMaximaAreHeldToThem) {
    Bytes record = LiteralRecord();
    // Hit points are at offset 56 of a member and magic points at 58; they are cut from 5000 to
    // 240 and from 999 to 24.
    Put(record, 1048 + 56, 5000, 2);
    Put(record, 1048 + 58, 999, 2);
    Seal(record);
    ASSERT_EQ(game.GetGameData(record.data(), 5040), 1);
    EXPECT_EQ(Member(0).hp, 240);
    EXPECT_EQ(Member(0).mp, 24);
}

TEST_F(GameRecord, PartyIdsOutsideTheMembersLoadAsEmpty) {
    Bytes record = LiteralRecord();
    Put(record, 936 + 4 * 3, 9, 4);
    Seal(record);
    ASSERT_EQ(game.GetGameData(record.data(), 5040), 1);
    EXPECT_EQ(game.GetPartyMemberID(3), kNoMember);
}

TEST_F(GameRecord, TheSlotListReadsItsEntryFromALiteralRecord) {
    Bytes record = LiteralRecord();
    ASSERT_EQ(game.LoadSaveSlotInfo(4, record.data(), kGameRecordSize, false), 1);
    // A reference into the slot table, so the checks after the second load below see the new
    // entry.
    const SAVE_SLOT_INFO& entry = game.slotTable.slots[4];
    EXPECT_TRUE(entry.exists);
    EXPECT_FALSE(entry.damaged);
    EXPECT_EQ(entry.playSeconds, 3723);
    EXPECT_EQ(entry.money, 12345);
    EXPECT_EQ(entry.mapNumber, 0x0102);
    EXPECT_STREQ(entry.mapName, "Harbor");
    // The higher of the record's scenario 1 and highest scenario 2.
    EXPECT_EQ(entry.scenarioShown, 2);
    EXPECT_EQ(entry.highestScenario, 2);
    EXPECT_EQ(entry.stateWord, 0x1234);
    EXPECT_EQ(entry.savedScenarioMask, 3);
    EXPECT_EQ(entry.fieldFlagWord, 4);
    const SAVE_SLOT_PREVIEW& preview = game.slotTable.previews[4];
    const int party[kPartySize] = {1, 0, kNoMember, kNoMember};
    EXPECT_EQ(std::memcmp(preview.party, party, sizeof party), 0);
    // Preview members go by party position and not by member number: position 1 holds member 0.
    EXPECT_STREQ(preview.members[1].name, "Aldo");
    EXPECT_EQ(preview.members[1].hp, 150);
    EXPECT_EQ(preview.members[1].jobLevels[1], 2);

    std::memset(record.data() + 2610, 0, 130);
    PutText(record, 2610, "Old pier");
    Seal(record);
    ASSERT_EQ(game.LoadSaveSlotInfo(4, record.data(), kGameRecordSize, false), 1);
    EXPECT_STREQ(entry.mapName, "Old pier");
}

}  // namespace
