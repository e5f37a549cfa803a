/*
 * Feeds boot packs to the game's table loaders and checks the records, counts and lookups that
 * come out. Two tests spell out whole tables as bytes, which pins the file format itself: the
 * pack's offsets are little-endian while the numbers inside the entries are big-endian. Another
 * test sends records through the content writer and back, so writer and loaders must agree with
 * each other, and the rest cover damaged or absent packs. A loader answers 1 on success and 0 on
 * failure, and a lookup is meaningful only after the loader of its table has run on the pack.
 */
#include <map>

#include "content/MasterDataWriter.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A boot pack laid out by hand: the entry count, 25 little-endian offsets (entry k at byte 4 + 4 k, the last one
// where entry 23 ends), then the entries; entries not given are empty.
Bytes BootPack(const std::map<int, Bytes>& entries) {
    // The header takes 4 + 100 = 104 bytes and is zeroed in full before any entry is appended, so
    // entry 0 starts at offset 104 and the upper three bytes of the count stay 0.
    Bytes pack(4 + 4 * 25, 0);
    pack[0] = 24;
    // The loop runs one step past the last entry, because a reader needs offset k + 1 to know
    // where entry k ends. An entry not given adds no bytes, so its offset equals the next one and
    // its length is 0.
    for (int k = 0; k <= 24; ++k) {
        // The size must be taken before the entry is appended, since it is the entry's start. With
        // 8 bytes in entry 0, offset 0 is 104 and offset 1 is 112.
        const size_t offset = pack.size();
        // Low byte first: offset 260, which is 0x104, is stored as 04 01 00 00.
        for (int i = 0; i < 4; ++i) pack[4 + 4 * k + i] = static_cast<uint8_t>(offset >> (8 * i));
        const auto found = entries.find(k);
        if (found != entries.end()) pack.insert(pack.end(), found->second.begin(), found->second.end());
    }
    return pack;
}

// Fixture that keeps hold of the pack a test loads from, so that its memory outlives the loader
// calls and is released when the test ends, also when an ASSERT leaves the test early.
class MasterDataTest : public DataFixture {
protected:
    // The assignment's value is returned, so the caller receives the same bytearray that the
    // fixture keeps. Tests must not free it themselves, because the destructor does.
    bytearray Pack(const Bytes& bytes) { return pack_ = Copy(bytes); }
    // Runs before the base fixture is torn down, as derived destructors do.
    ~MasterDataTest() override { pack_.free(); }

private:
    // Value-initialised because a test need not call Pack; the last test in here does not, and the
    // destructor then calls free() on this empty value.
    bytearray pack_{};
};

// The values are picked to show width and sign: a byte of 0xFF or 0x85 must come back negative
// where the field is signed, while 0xC8 must stay 200 where it is not.
TEST_F(MasterDataTest, ReadsItemsProgramsAndGroupsFromLiteralBytes) {
    // The name is a length byte, the characters and a closing zero, and a reader that skips one
    // byte too few or too many shifts every field after it. P0 to P21 are 16-bit values, of which
    // the test reads back P0 and P1 as attack and magic power, P9 as the first stat bonus and P21
    // as the member value amount.
    const Bytes items = Literal({
        0x00, 0x01,                                                        // one record
        0x02, 'a',  'b',  0x00,                                            // its name, skipped
        0x01,                                                              // kind
        0x00, 0x00, 0x01, 0xF4,                                            // price 500
        0xFF,                                                              // use value -1
        0xC8,                                                              // passive ability 200
        0x00, 0x03,                                                        // field event
        0xFF, 0xFE,                                                        // magic -2
        0x81,                                                              // target bits
        0x85,                                                              // use sound, signed
        0x80, 0x01,                                                        // use flags, not sign-extended
        0x03,                                                              // part mask
        0x40, 0x01,                                                        // flags
        0x00, 0x0E, 0xFF, 0xF6,                                            // P0 attack 14, P1 -10
        0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0,    0,    0, 0,  // P2 .. P8
        0x00, 0x05,                                                        // P9 strength bonus
        0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // P10 .. P20
        0x00, 0x63,                                                                                // P21
        0x11,                                                                                      // action bits
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06,                                                        // six masks
        0x77,                                                                                      // race bits
        0x80, 0x00, 0x00, 0x00,                                                                    // status immunity
        0x00, 0x00, 0x00, 0x10,                                                                    // automatic status
        0x00, 0x2D, 0x00, 0x2E, 0,    0,    0, 0, 0, 0, 0xFF, 0xFF,  // picture 45 / 46, effects, throw -1
        0x1F,                                                        // equipment type
    });
    // Program records carry no name: after the count come five 16-bit numbers and one 32-bit flag
    // word, here 0x0010 0x0000, which joins to 0x100000.
    const Bytes programs =
        Literal({0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0xFF, 0xFF, 0x00, 0x10, 0x00, 0x00});
    // Groups vary in length, each being a pair count followed by that many (monster, weight)
    // pairs. The second group can therefore be found only by reading the first one correctly; its
    // monster 0x0100 is 256, so dropping the high byte would show as 0.
    const Bytes groups = Literal({0x00, 0x02,  // two groups
                                  0x00, 0x03, 0x00, 0x0A, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x02,
                                  0x00, 0x0C, 0x00, 0x03, 0x00, 0x01, 0x01, 0x00, 0x00, 0x09});
    const bytearray pack = Pack(BootPack({{4, items}, {12, programs}, {18, groups}}));

    ASSERT_EQ(game.LoadItemData(pack), 1);
    const ITEM_DATA& item = game.master.items[0];
    EXPECT_EQ(item.kind, 1);
    EXPECT_EQ(item.price, 500);
    EXPECT_EQ(item.useValue, -1);
    EXPECT_EQ(item.passiveAbility, 200);
    EXPECT_EQ(item.fieldEvent, 3);
    EXPECT_EQ(item.useMagic, -2);
    EXPECT_EQ(item.targetBits, 0x81);
    // 0x85 is 133 unsigned, and 133 - 256 = -123.
    EXPECT_EQ(item.useSound, -123);
    EXPECT_EQ(item.useFlags, 0x8001);
    EXPECT_EQ(item.partMask, 3);
    EXPECT_EQ(item.flags, 0x4001);
    EXPECT_EQ(item.attack, 14);
    EXPECT_EQ(item.magicPower, -10);
    EXPECT_EQ(item.statBonus[0], 5);
    EXPECT_EQ(item.memberValueAmount, 99);
    EXPECT_EQ(item.actionBits, 0x11);
    EXPECT_EQ(item.elements[5], 6);
    EXPECT_EQ(item.raceBits, 0x77);
    // The top bit makes this field negative as an int32_t, so the expected value is cast to the
    // same type to compare equal.
    EXPECT_EQ(item.statusImmune, static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(item.autoStatus, 0x10);
    EXPECT_EQ(item.pictureImage, 45);
    EXPECT_EQ(item.pictureVariant, 46);
    EXPECT_EQ(item.throwEffect, -1);
    EXPECT_EQ(item.equipType, 31);
    // The file has one record, yet slots 1 to 299 exist as well. The item table has a fixed size,
    // and a slot without a record must read as kind None instead of keeping leftovers.
    EXPECT_EQ(game.master.items[1].kind, static_cast<int>(ItemKind::None));
    EXPECT_EQ(game.master.items[299].kind, static_cast<int>(ItemKind::None));

    ASSERT_EQ(game.LoadDamageProgramData(pack), 1);
    const DAMAGE_PROGRAM_DATA* program = game.GetDamageProgramData(0);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->attackKind, 1);
    EXPECT_EQ(program->avoidKind, 4 - 5);  // sign-extended
    EXPECT_EQ(program->flags, 0x100000);
    // One record was loaded, so index 1 is the first one past the end and has to give null.
    EXPECT_EQ(game.GetDamageProgramData(1), nullptr);

    ASSERT_EQ(game.LoadEncountGroupData(pack), 1);
    const ENCOUNT_GROUP_DATA* first = game.GetEncountGroupData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->pairs[2].monster, 12);
    EXPECT_EQ(first->pairs[2].weight, 3);
    // The group has three pairs, so the fourth slot is unused and must read as 0.
    EXPECT_EQ(first->pairs[3].monster, 0);
    EXPECT_EQ(game.GetEncountGroupData(1)->pairs[0].monster, 256);
    EXPECT_EQ(game.GetEncountGroupData(-1), nullptr);
    EXPECT_EQ(game.GetEncountGroupData(2), nullptr);
}

// Covers the five wide record types in one pack. Neighbouring fields mostly hold different values,
// so a swapped or shifted read shows up as a mismatch in the tables of expected values.
TEST_F(MasterDataTest, ReadsMagicJobsAbilitiesAndMonstersFromLiteralBytes) {
    // The four effects are stored as a signed 16-bit number and an unsigned byte: FF FF becomes
    // -1, whereas the variation 0xFB stays 251. Near the end, 0xF0 is read unsigned as 240 but the
    // next byte, 0xFE, is read signed as -2.
    const Bytes magic = Literal({
        0x00, 0x01, 0x01, 'm',  0x00,        // one record, its name
        0x05, 0x03, 0x00, 0x00, 0x03, 0xE8,  // type, level, price 1000
        0xC8, 0x0B, 0x80, 0x02, 0x41, 0x90,  // cost 200, start effect, flags, field use, target bits
        0x00, 0x64, 0xFF, 0x9C, 0x00, 0x5A,  // power 100, second power -100, hit 90
        0x00, 0x34, 0x00, 0x07, 0x00, 0x08,  // special kind 52 (roulette), damage program, script
        0x00, 0x02, 0x01, 0x02, 0x04, 0x05,  // field event, element, race, action, field effect kind
        0x00, 0x01, 0x00, 0x20, 0x00, 0x1E, 0x00, 0x32, 0x80, 0x80,  // status bits, time 30, chance 50, display
        0x01, 0x2C, 0x09, 0x01, 0x2D, 0x0A, 0x01, 0x2E, 0xFB, 0xFF, 0xFF, 0x0C,  // four (number, variation)
        0xF0, 0xFE, 0x03, 0x7F, 0x01, 0x00, 0xC0, 0x00,  // palette, screen colour -2, mode, frames, message, song
    });
    // The ability bytes are unsigned, so 0xFF is ability 255 and not -1. In the learning steps
    // both numbers take 16 bits; the last one, 03 E8 00 4A, is 1000 points for ability 74.
    const Bytes jobs = Literal({
        0x00, 0x01, 0x00, 0x00,                          // one record, an empty name
        0xC8, 0x06, 0x80, 0x00, 0x01, 0x02,              // model image 200, animation, equipment mask
        0x01, 0x02, 0x0A, 0x0B, 0x0C, 0x0D,              // the two unused values, strength .. magic
        0x00, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0xFF,  // fixed and innate abilities
        0x07,                                            // mastery level
        0x00, 0x0A, 0x00, 0x30, 0x00, 0x14, 0x00, 0x31, 0x00, 0x1E, 0x00, 0x32, 0x00, 0x28, 0x00, 0x33,  //
        0x00, 0x32, 0x00, 0x34, 0x00, 0x3C, 0x00, 0x35, 0x03, 0xE8, 0x00, 0x4A,  // (points, ability) x 7
        0x05,                                                                    // flags
    });
    // Sign handling differs from field to field here: the 16-bit forbidden status 0x8000 widens to
    // -32768, while the 16-bit list flags 0x9004 stay positive, and the idle animation 0x81 is
    // 129.
    const Bytes commands = Literal({
        0x00, 0x01, 0x03, 'a',  'b',  'c',  0x00,  // one record, its name
        0x00, 0x2A, 0xFF, 0xF6, 0x81, 0x02,        // icon 42, charge time -10, idle animation 129, motion
        0x80, 0x00, 0x33, 0x90, 0x04,              // forbidden status (sign-extended), target bits, list flags
        0x00, 0x10, 0x00, 0x01, 0x18, 0x00, 0x11,  // type mask, flags, action
        0x01, 0x02, 0xFF, 0xFE, 0xFA, 0x0F, 0xA5,  // fixed id 258, script -2, sort key 250, menu, select flags
    });
    const Bytes passives = Literal({
        0x00, 0x01, 0x00, 0x00,              // one record, an empty name
        0x19, 0x0A, 0x01, 0x02, 0x03, 0x04,  // hit and magic point percent, four minimums
        0x05, 0x06, 0x31, 0x80, 0x01,        // division, grade, command 49, magic level mask
        0x00, 0x00, 0x40, 0x00, 0x00, 0x60,  // equipment permission, ability flags
        0x80, 0x10, 0xFF, 0xFD, 0x7E,        // flags 2, member value and its minimum 255, sort key -3
    });
    // Only four element masks are stored for a monster, against six for an item. They land in
    // elements[2] to elements[5], and elements[0] and elements[1] stay 0.
    const Bytes monsters = Literal({
        0x00, 0x01, 0x01, 'x',  0x00,                                // one record, its name
        0xFF,                                                        // level -1
        0x00, 0x01, 0x11, 0x70, 0x00, 0x00, 0x01, 0x2C,              // hit points 70000, magic 300
        0x00, 0x00, 0x27, 0x10, 0x00, 0x00, 0x00, 0x63,              // experience 10000, money 99
        0xC8, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x84,        // attack 200 .. flags
        0x20, 0x01, 0x02, 0x04, 0x08, 0x10,                          // race, weak .. absorb, sure hit
        0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00, 0x40,        // immunity, auto status, attack
        0x01, 0xFF, 0x00, 0x0C,                                      // attack magic 511, summon 12
        0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x01, 0x00,              // skills, the last 256
        0x00, 0x15, 0x00, 0x16, 0x00, 0x17, 0x00, 0x18, 0x00, 0x64,  // items 21 .. 24, image 100
        0xFF, 0x02, 0xFF, 0xFF,                                      // variant -1, set 2, weapon -1
    });
    // The order of this list does not matter: the map sorts by entry number and BootPack walks the
    // numbers upwards.
    const bytearray pack = Pack(BootPack({{1, magic}, {3, commands}, {2, passives}, {5, jobs}, {7, monsters}}));

    ASSERT_EQ(game.LoadMagicData(pack), 1);
    const MGC_DATA& m = *game.GetMgcData(0);
    // Each row pairs a loaded field with its expected value. The rows are evaluated right here, so
    // the load has to come first.
    const struct {
        int actual, expected;
    } magicFields[] = {
        {m.type, 5},
        {m.level, 3},
        {m.price, 1000},
        {m.mpCost, 200},
        {m.startEffect, 11},
        {m.flags, 0x8002},
        {m.useFlags, 0x41},
        {m.targetBits, 0x90 | kRouletteTargetBit},
        {m.power, 100},
        {m.secondPower, -100},
        {m.hit, 90},
        {m.specialKind, 52},
        {m.damageProgram, 7},
        {m.script, 8},
        {m.fieldEvent, 2},
        {m.element, 1},
        {m.raceBits, 2},
        {m.actionBits, 4},
        {m.fieldEffectKind, 5},
        {m.statusBits, 0x10020},
        {m.statusTime, 30},
        {m.statusChance, 50},
        {m.displayFlags, 0x8080},
        {m.singleEffect.number, 300},
        {m.singleEffect.variation, 9},
        {m.allPartyEffect.number, 301},
        {m.allPartyEffect.variation, 10},
        {m.allEnemyEffect.number, 302},
        {m.allEnemyEffect.variation, 251},
        {m.extraEffect.number, -1},
        {m.extraEffect.variation, 12},
        {m.paletteColor, 240},
        {m.screenColor, -2},
        {m.screenMode, 3},
        {m.screenFrames, 127},
        {m.battleMessage, 256},
        {m.songBits, 0xC000},
    };
    // The rows have no names, so the index in the message is what leads from a failure back to its
    // row, counted from 0.
    for (size_t i = 0; i < std::size(magicFields); ++i) {
        EXPECT_EQ(magicFields[i].actual, magicFields[i].expected) << "magic field " << i;
    }
    // Loading also tallies the records by type, and the single record here is of type 5.
    EXPECT_EQ(game.master.magicTypeCounts[5], 1);

    ASSERT_EQ(game.LoadJobData(pack), 1);
    const JOB_DATA& j = *game.GetJobData(0);
    const struct {
        int actual, expected;
    } jobFields[] = {
        {j.modelImage, 200},
        {j.modelAnimation, 6},
        {j.equipTypeMask, static_cast<int>(0x80000102u)},
        {j.unused1, 1},
        {j.unused2, 2},
        {j.baseStats[0], 10},
        {j.baseStats[3], 13},
        {j.fixedAbilities[0], 0},
        {j.fixedAbilities[3], 0x13},
        {j.innateAbilities[0], 0x21},
        {j.innateAbilities[3], 255},
        {j.masteryLevel, 7},
        {j.levels[0].points, 10},
        {j.levels[0].ability, 0x30},
        {j.levels[5].points, 60},
        {j.levels[6].points, 1000},
        {j.levels[6].ability, 74},
        {j.flags, 5},
    };
    for (size_t i = 0; i < std::size(jobFields); ++i) {
        EXPECT_EQ(jobFields[i].actual, jobFields[i].expected) << "job field " << i;
    }

    ASSERT_EQ(game.LoadCommandAbility(pack), 1);
    const COMMANDABILITY_DATA& c = *game.GetCommandAbilityData(0);
    // 64-bit columns hold both the negative forbidden status and any unsigned 32-bit mask without
    // changing the value, which an int column could not do for a mask with its top bit set.
    const struct {
        int64_t actual, expected;
    } commandFields[] = {
        {c.icon, 42},          {c.chargeTime, -10},      {c.idleAnimation, 129},
        {c.motion, 2},         {c.forbidStatus, -32768}, {c.targetBits, 0x33},
        {c.listFlags, 0x9004}, {c.typeMask, 0x100001},   {c.flags, 0x1800},
        {c.action, 0x11},      {c.fixedId, 258},         {c.script, -2},
        {c.menuSortKey, 250},  {c.menuFlags, 0x0F},      {c.selectFlags, 0xA5},
    };
    for (size_t i = 0; i < std::size(commandFields); ++i) {
        EXPECT_EQ(commandFields[i].actual, commandFields[i].expected) << "command field " << i;
    }

    ASSERT_EQ(game.LoadPassiveAbility(pack), 1);
    const PASSIVEABILITY_DATA& p = *game.GetPassiveAbilityData(0);
    const struct {
        int actual, expected;
    } passiveFields[] = {
        {p.hpPercent, 25},
        {p.mpPercent, 10},
        {p.statMinimum[0], 1},
        {p.statMinimum[3], 4},
        {p.division, 5},
        {p.grade, 6},
        {p.command, 49},
        {p.magicLevelMask, 0x8001},
        {p.equipTypeMask, 0x4000},
        {p.abilityFlags, 0x60},
        {p.abilityFlags2, 0x80},
        {p.memberValueIndex, 16},
        {p.memberValueAmount, 255},
        {p.sortKey, -3},
        {p.sortFlags, 126},
    };
    for (size_t i = 0; i < std::size(passiveFields); ++i) {
        EXPECT_EQ(passiveFields[i].actual, passiveFields[i].expected) << "passive field " << i;
    }

    ASSERT_EQ(game.LoadMonsterData(pack), 1);
    const MONSTER_DATA& e = *game.GetEnemyData(0);
    const struct {
        int actual, expected;
    } monsterFields[] = {
        {e.level, -1},
        {e.maxHp, 70000},
        {e.maxMp, 300},
        {e.experience, 10000},
        {e.money, 99},
        {e.attack, 200},
        {e.attackMultiplier, 2},
        {e.magicEvade, 6},
        {e.magic, 8},
        {e.flags, 0x84},
        {e.raceBits, 0x20},
        {e.elements[0], 0},
        {e.elements[1], 0},
        {e.elements[2], 1},
        {e.elements[5], 8},
        {e.sureHitBits, 0x10},
        {e.statusImmune, static_cast<int>(0x80000001u)},
        {e.autoStatus, 0x1000},
        {e.attackFlags, 0x40},
        {e.attackMagic, 511},
        {e.summonMagic, 12},
        {e.skills[0], 1},
        {e.skills[3], 256},
        {e.dropItem, 21},
        {e.sureDropItem, 22},
        {e.stealItem, 23},
        {e.rareStealItem, 24},
        {e.image, 100},
        {e.imageVariant, -1},
        {e.animationSet, 2},
        {e.weapon, -1},
    };
    for (size_t i = 0; i < std::size(monsterFields); ++i) {
        EXPECT_EQ(monsterFields[i].actual, monsterFields[i].expected) << "monster field " << i;
    }
}

// Covers the tables with short records, and a few rules of their own: level rows, achievement
// texts, and encounter groups longer than the game keeps.
TEST_F(MasterDataTest, ReadsTheSmallTablesFromLiteralBytes) {
    const Bytes scenarios = Literal({0x00, 0x02, 0x02, 'a', 'b', 0x00, 0x00, 0x00});
    // Achievement texts have a 16-bit length, unlike the one-byte name length of the scenarios
    // above, then the characters and a closing zero. Each record has three of them and only the
    // first is checked as the id; the other two still have to be stepped over, or the second
    // record would start in the wrong place.
    const Bytes achievements = Literal({
        0x00, 0x02,                                                              // two records
        0x00, 0x06, 0x00, 0x00, 0x00, 0xEA,                                      // flag condition, flag 234
        0x00, 0x02, 'i',  'd',  0x00, 0x00, 0x01, 'x',  0x00, 0x00, 0x00, 0x00,  // id, two dropped texts
        0x00, 0x2E, 0x00, 0x00, 0x00, 0x64,                                      // treasure percent 100
        0x00, 0x01, 'z',  0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 'q',  'q',  0x00,
    });
    // Two leading bytes and then 8 bytes a row: 32-bit experience, 16-bit hit point base and
    // 16-bit magic point base. The leading bytes stay 0 and the load is still expected to succeed,
    // so they do not limit the number of rows.
    Bytes levels(2 + kLevelRows * 8, 0);
    const Bytes secondRow = Literal({0x00, 0x00, 0x01, 0x2C, 0x00, 0x23, 0xFF, 0xFE});  // 300, 35, -2
    // Row 1 starts at byte 2 + 8 = 10; row 0 is left all zero.
    std::copy(secondRow.begin(), secondRow.end(), levels.begin() + 2 + 8);
    const Bytes treasure = Literal({0x00, 0x02, 0x00, 0x02, 0x00, 0x33, 0x00, 0x07, 0x00, 0x01});
    // A group of five pairs keeps four and leaves the fifth to be read as the next group (count 1, pair 7/8).
    const Bytes groups = Literal({0x00, 0x02, 0x00, 0x05, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00,
                                  0x03, 0x00, 0x03, 0x00, 0x04, 0x00, 0x04, 0x00, 0x01, 0x00, 0x07, 0x00, 0x08});
    const Bytes mixing = Literal({0x00, 0x01, 0x00, 0x05, 0x00, 0x06, 0x01, 0x07});       // result, first, second
    const Bytes combination = Literal({0x00, 0x01, 0xFF, 0xFF, 0x00, 0x02, 0x00, 0x03});  // result -1
    const bytearray pack = Pack(BootPack({{0, scenarios},
                                          {6, levels},
                                          {15, mixing},
                                          {16, combination},
                                          {17, achievements},
                                          {18, groups},
                                          {23, treasure}}));

    ASSERT_EQ(game.LoadScenarioData(pack), 1);
    EXPECT_EQ(game.story.scenarioCount, 2);
    ASSERT_EQ(game.LoadAchievementData(pack), 1);
    ASSERT_EQ(game.master.achievementCount, 2);
    EXPECT_EQ(game.master.achievements[0].condition, static_cast<int>(AchievementCondition::FieldFlag));
    EXPECT_EQ(game.master.achievements[0].value, 234);
    EXPECT_STREQ(game.master.achievements[0].id, "id");
    EXPECT_EQ(game.master.achievements[1].condition, static_cast<int>(AchievementCondition::TreasurePercent));
    EXPECT_STREQ(game.master.achievements[1].id, "z");

    // One call fills both recipe tables, mixing from entry 15 and combination from entry 16, so
    // both have to be in the pack.
    ASSERT_EQ(game.LoadMixingData(pack), 1);
    ASSERT_EQ(game.master.mixingCount, 1);
    EXPECT_EQ(game.master.mixing[0].result, 5);
    EXPECT_EQ(game.master.mixing[0].first, 6);
    EXPECT_EQ(game.master.mixing[0].second, 263);
    ASSERT_EQ(game.master.combinationCount, 1);
    EXPECT_EQ(game.master.combination[0].result, -1);
    EXPECT_EQ(game.master.combination[0].second, 3);

    ASSERT_EQ(game.ReadLevelData(pack), 1);
    EXPECT_EQ(game.GetLvParam(1, static_cast<int>(LevelParam::Experience)), 300);
    EXPECT_EQ(game.GetLvParam(1, static_cast<int>(LevelParam::HitPointBase)), 35);
    EXPECT_EQ(game.GetLvParam(1, static_cast<int>(LevelParam::MagicPointBase)), -2);

    ASSERT_EQ(game.LoadEncountGroupData(pack), 1);
    // The stored count is cut to the four pairs kept. After pair (4, 4) the next number is 1,
    // which is taken as the count of the second group, followed by its pair (7, 8).
    EXPECT_EQ(game.GetEncountGroupData(0)->count, 4);
    EXPECT_EQ(game.GetEncountGroupData(0)->pairs[3].monster, 4);
    EXPECT_EQ(game.GetEncountGroupData(1)->count, 1);
    EXPECT_EQ(game.GetEncountGroupData(1)->pairs[0].monster, 7);
    EXPECT_EQ(game.GetEncountGroupData(1)->pairs[0].weight, 8);

    ASSERT_EQ(game.LoadTreasureBoxCheckData(pack), 1);
    EXPECT_EQ(game.GetTreasureBoxCheckDataCount(), 2);
    EXPECT_FALSE(game.IsTreasureBoxGet(1));  // kind 7 asks no flag group
}

TEST_F(MasterDataTest, ACountBeyondItsEntryOrAnEntryOutsideThePackFailsAndLeavesTheTableEmpty) {
    // Two records of 6 bytes need 2 + 12 = 14 bytes, but the entry has 8. Entry 16 below holds a
    // proper count of 0, so the failure can come only from entry 15.
    const Bytes twoPromisedOneGiven = Literal({0x00, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03});
    const bytearray pack = Pack(BootPack({{15, twoPromisedOneGiven}, {16, Literal({0x00, 0x00})}}));
    EXPECT_EQ(game.LoadMixingData(pack), 0);
    // A failed load must not leave the promised count or a half-filled table behind, since lookups
    // rely on count and pointer agreeing.
    EXPECT_EQ(game.master.mixingCount, 0);
    EXPECT_EQ(game.master.mixing, nullptr);
    // Entry 4 was not given, so its start and end offsets are equal. That is different from an
    // entry holding a count of 0, which is valid.
    EXPECT_EQ(game.LoadItemData(pack), 0);  // an empty entry holds not even a count
    EXPECT_EQ(game.master.items[0].kind, static_cast<int>(ItemKind::None));

    Bytes broken = BootPack({{5, Literal({0x00, 0x00})}});
    // Entry 5 started at 104 and the whole pack is 106 bytes long; changing the low byte moves the
    // start to 255.
    broken[4 + 4 * 5] = 0xFF;  // entry 5 starts behind the end of the file
    EXPECT_EQ(game.LoadJobData(Pack(broken)), 0);
    // Three bytes do not even hold the 32-bit entry count, so the loader has to check the length
    // before it reads the header.
    EXPECT_EQ(game.LoadJobData(Pack(Literal({1, 2, 3}))), 0);
}

// Round trip through the writer: set fields, build, load, compare. It shows that both sides agree,
// while the byte-by-byte tests above fix what the format is. Indexes above 0 are used on purpose,
// to check that the records below them are filled in.
TEST_F(MasterDataTest, ReadsEveryTableThatTheWriterBuilds) {
    content::MasterDataWriter boot;
    ITEM_DATA& lance = boot.Item(3);
    lance.kind = 2;
    lance.price = 1200;
    lance.attack = 31;
    lance.elements[static_cast<int>(ElementMask::Absorb)] = 0x40;
    lance.equipType = 7;
    MGC_DATA& wheel = boot.Magic(2);
    wheel.type = 20;
    wheel.mpCost = 33;
    // This kind makes the loader add kRouletteTargetBit to the target bits, so the 0x12 set below
    // is expected back with that extra bit.
    wheel.specialKind = static_cast<int>(RestoreKind::Roulette);
    wheel.targetBits = 0x12;
    wheel.extraEffect = {300, 9};
    wheel.songBits = 0xF000;
    JOB_DATA& job = boot.Job(1);
    job.modelImage = 40;
    job.baseStats[3] = 29;
    job.levels[6] = {900, 77};
    job.flags = 5;
    COMMANDABILITY_DATA& command = boot.Command(4);
    command.forbidStatus = -2;
    command.listFlags = 0x9000;
    command.typeMask = 0x80000001u;
    command.selectFlags = 0xAA;
    PASSIVEABILITY_DATA& passive = boot.Passive(74);
    passive.command = 49;
    passive.abilityFlags = 0x8040;
    passive.sortKey = -3;
    MONSTER_DATA& monster = boot.Monster(1);
    monster.maxHp = 70000;
    monster.elements[static_cast<int>(ElementMask::Weak)] = 8;
    monster.skills[3] = 511;
    monster.animationSet = -1;
    monster.weapon = 12;
    boot.Scenario("prologue").Scenario("coast").Mixing(5, 1, 2).Combination(6, 3, 4);
    // 99999999 does not fit in 16 bits, so it also checks that the achievement value is stored at
    // full 32-bit width.
    boot.Achievement(1, 99999999, "bronze.purse").Level(1, 120, 35, 6).LinkedMagic(3, 4).TreasureBox(2, 51);
    const bytearray pack = Pack(boot.Build());

    using Loader = int (GameClass::*)(const bytearray&);
    // The loaders share one signature, so a list of member pointers can drive them all. No damage
    // program or encounter group was added above, yet those two loaders must succeed as well: a
    // table without records is not an error.
    for (Loader load :
         {&GameClass::ReadLevelData, &GameClass::LoadItemData, &GameClass::LoadMagicData, &GameClass::LoadJobData,
          &GameClass::LoadCommandAbility, &GameClass::LoadPassiveAbility, &GameClass::LoadMixingData,
          &GameClass::LoadScenarioData, &GameClass::LoadMonsterData, &GameClass::LoadDamageProgramData,
          &GameClass::LoadEncountGroupData, &GameClass::LoadAchievementData, &GameClass::LoadTreasureBoxCheckData}) {
        // The inner parentheses are required because a call binds tighter than .*; EXPECT rather
        // than ASSERT lets the remaining loaders run after one fails.
        EXPECT_EQ((game.*load)(pack), 1);
    }
    EXPECT_EQ(game.GetItemData(3)->price, 1200);
    EXPECT_EQ(game.GetItemData(3)->attack, 31);
    // Index 5 is the Absorb mask set through the enum above, which ties the enum to the position
    // used in the byte tests.
    EXPECT_EQ(game.GetItemData(3)->elements[5], 0x40);
    EXPECT_EQ(game.GetItemData(3)->equipType, 7);
    EXPECT_EQ(game.GetItemData(1)->kind, static_cast<int>(ItemKind::None));
    // The item table has 300 slots, so 299 is the last valid index.
    EXPECT_EQ(game.GetItemData(300), nullptr);

    // Only magic 2 was set, but the table runs from 0 to 2. Records 0 and 1 are fillers of type 0,
    // which is why that type is counted twice below.
    ASSERT_EQ(game.master.magicCount, 3);
    EXPECT_EQ(game.GetMgcData(2)->targetBits, 0x12 | kRouletteTargetBit);
    EXPECT_EQ(game.GetMgcData(2)->extraEffect.number, 300);
    EXPECT_EQ(game.GetMgcData(2)->extraEffect.variation, 9);
    EXPECT_EQ(game.GetMgcData(2)->songBits, 0xF000);
    EXPECT_EQ(game.master.magicTypeCounts[20], 1);
    EXPECT_EQ(game.master.magicTypeCounts[0], 2);

    EXPECT_EQ(game.GetJobData(1)->modelImage, 40);
    EXPECT_EQ(game.GetJobData(1)->baseStats[3], 29);
    EXPECT_EQ(game.GetJobData(1)->levels[6].ability, 77);
    EXPECT_EQ(game.GetJobData(1)->flags, 5);
    EXPECT_EQ(game.GetJobData(2), nullptr);
    EXPECT_EQ(game.GetCommandAbilityData(4)->forbidStatus, -2);
    EXPECT_EQ(game.GetCommandAbilityData(4)->listFlags, 0x9000);
    EXPECT_EQ(game.GetCommandAbilityData(4)->typeMask, 0x80000001u);
    EXPECT_EQ(game.GetCommandAbilityData(4)->selectFlags, 0xAA);
    // Loading the commands also sets up this menu list.
    EXPECT_NE(game.master.menuCommands, nullptr);
    EXPECT_EQ(game.GetPassiveAbilityData(74)->command, 49);
    EXPECT_EQ(game.GetPassiveAbilityData(74)->abilityFlags, 0x8040);
    EXPECT_EQ(game.GetPassiveAbilityData(74)->sortKey, -3);
    EXPECT_EQ(game.GetEnemyData(1)->maxHp, 70000);
    EXPECT_EQ(game.GetEnemyData(1)->elements[2], 8);
    EXPECT_EQ(game.GetEnemyData(1)->skills[3], 511);
    EXPECT_EQ(game.GetEnemyData(1)->animationSet, -1);
    EXPECT_EQ(game.GetEnemyData(1)->weapon, 12);
    EXPECT_EQ(game.story.scenarioCount, 2);
    EXPECT_EQ(game.master.mixing[0].result, 5);
    EXPECT_EQ(game.master.combination[0].second, 4);
    ASSERT_EQ(game.master.achievementCount, 1);
    EXPECT_EQ(game.master.achievements[0].value, 99999999);
    EXPECT_STREQ(game.master.achievements[0].id, "bronze.purse");

    // Parameter 3 is experience, 0 and 1 are the hit point and magic point bases, and 2 has
    // nothing stored for it in this row. Level 0 has an empty row, and levels 100 and -1 must
    // answer 0 as well, so callers need no range check of their own.
    const struct {
        int level, what, expected;
    } levels[] = {{1, 3, 120}, {1, 0, 35}, {1, 1, 6}, {1, 2, 0}, {0, 3, 0}, {100, 0, 0}, {-1, 3, 0}};
    for (const auto& c : levels) EXPECT_EQ(game.GetLvParam(c.level, c.what), c.expected) << c.level << " " << c.what;
    EXPECT_EQ(game.GetTreasureBoxCheckDataCount(), 1);
    // The only treasure box record has index 0, so index 1 lies past the end and must count as not
    // taken.
    EXPECT_FALSE(game.IsTreasureBoxGet(1));
}

// No pack is stored for this test, so the load has nothing to read. Lookups must still be callable
// afterwards: records come back as null, but map names come back as an empty string, which callers
// can print without a null check.
TEST_F(MasterDataTest, WithoutTheBootPackTheLoadFailsAndNothingIsMarkedLoaded) {
    EXPECT_EQ(game.LoadBootData(false), 0);
    EXPECT_FALSE(game.master.loaded);
    EXPECT_EQ(game.GetEnemyData(0), nullptr);
    EXPECT_STREQ(game.GetMapName(0), "");
    EXPECT_STREQ(game.GetMapName(5), "");
}

}  // namespace
