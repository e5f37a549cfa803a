/*
 * Checks the lookups that pick a magic's default target, a terrain's magic, a magic to learn and a
 * prediction, and the test for whether a hit deserves a message. Three of them read tables of
 * big-endian bytes, which the fixture stores and hands to the game with their lengths. Each test
 * writes its table as literal bytes, some claiming more rows than they hold.
 */
#include <gtest/gtest.h>

#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

class DamageLookupsTest : public DamageTest {
protected:
    // Runs before the byte vectors are destroyed, so the game never holds pointers to freed
    // tables.
    ~DamageLookupsTest() override {
        game.master.terrainMagic = game.master.learnTable = game.master.predictionTable = nullptr;
        game.master.terrainMagicBytes = game.master.learnTableBytes = game.master.predictionTableBytes = 0;
    }
    // The game gets raw pointers, so the bytes are moved into the fixture first. Each call
    // replaces all three tables; an empty one has length 0.
    void Tables(Bytes terrain, Bytes learn, Bytes prediction) {
        terrain_ = std::move(terrain);
        learn_ = std::move(learn);
        prediction_ = std::move(prediction);
        game.master.terrainMagic = terrain_.data();
        game.master.terrainMagicBytes = static_cast<int32_t>(terrain_.size());
        game.master.learnTable = learn_.data();
        game.master.learnTableBytes = static_cast<int32_t>(learn_.size());
        game.master.predictionTable = prediction_.data();
        game.master.predictionTableBytes = static_cast<int32_t>(prediction_.size());
    }

private:
    Bytes terrain_, learn_, prediction_;
};

// The cases fix which bit wins: 0x1 goes before 0x2, and before 0x4 unless 0x80 is set too, so 0x5
// gives 0 but 0x85 gives 4.
TEST(DamageLookups, TheTargetAMagicPicksByItself) {
    const struct {
        int bits, mode;
    } cases[] = {
        {0x40 | 0x4, 8}, {0x20 | 0x4, 9}, {0x4, 4}, {0x84, 4}, {0x8, 5}, {0x1, 0},  {0x2, 1},  {0x5, 0},      {0x85, 4},
        {0xc, 4},        {0x8c, 4},       {0x3, 0}, {0x83, 0}, {0x0, 2}, {0x80, 6}, {0x10, 2}, {0x100004, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(MagicDefaultTarget(c.bits), c.mode) << std::hex << c.bits;
}

TEST_F(DamageLookupsTest, TerrainMagicByRollColumn) {
    // Two terrains of four magic ids: terrain 0 ids 100-103, terrain 1 ids 200-203.
    Tables(Literal({0, 2, 0, 100, 0, 101, 0, 102, 0, 103, 0, 200, 0, 201, 0, 202, 0, 203}), {}, {});
    battle.background.backgroundSet = 1;
    for (const long seed : {11L, 12L, 13L, 14L, 15L, 16L}) {
        // The draw below 10000 becomes a roll from 0 to 99. Each limit belongs to the lower
        // column: 10 gives column 0, 11 gives column 1 and 51 gives column 3.
        const int roll = Rolls(seed, {10000})[0] / 100;
        const int column = roll <= 10 ? 0 : roll <= 20 ? 1 : roll <= 50 ? 2 : 3;
        Seed(seed);
        EXPECT_EQ(battle.CalcComLandMgcID(), 200 + column) << "roll " << roll;
    }
    // Terrains count from 0, so a table of two ends at 1.
    battle.background.backgroundSet = 2;  // past the table
    EXPECT_EQ(battle.CalcComLandMgcID(), 0);
    battle.background.backgroundSet = -1;
    EXPECT_EQ(battle.CalcComLandMgcID(), 0);
}

TEST_F(DamageLookupsTest, LearnableMagicFromAnObservedAction) {
    // Three rows claimed, two present: magic 300 after action 5 or 6, magic 301 after action 6 or 9.
    Tables({}, Literal({0, 3, 1, 44, 0, 5, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1, 45, 0, 6, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}),
           {});
    BTLACT& member = Member(0);
    members_[0].job = 22;
    // Action 6 stands in both rows; the first row whose magic is not yet learnt wins.
    EXPECT_EQ(battle.CalcLearnDarkIndex(member, 6), 300);
    EXPECT_EQ(battle.CalcLearnDarkIndex(member, 9), 301);
    EXPECT_EQ(battle.CalcLearnDarkIndex(member, 7), -1);
    EXPECT_EQ(battle.CalcLearnDarkIndex(member, 0), -1) << "the empty entries are no action";
    game.LearnMagicGlobal(300);
    EXPECT_EQ(battle.CalcLearnDarkIndex(member, 6), 301) << "a learnt magic is passed over";
    members_[0].job = 21;
    EXPECT_EQ(battle.CalcLearnDarkIndex(member, 6), -1);
    EXPECT_EQ(battle.CalcLearnDarkIndex(Enemy(4), 6), -1);
}

TEST_F(DamageLookupsTest, PredictionEntryByMpModTen) {
    // 10-byte rows counted from the entry's start: value at byte 2, key at byte 4; the count is row 0's first word.
    Tables({}, {}, Literal({0, 2, 0, 7, 3, 0, 0, 0, 0, 0, 0, 0, 0, 8, 5}));
    BTLACT& member = Member(0);
    // The last digit of the MP is the key: 23 gives 3 and finds value 7, 105 gives 5 and finds 8.
    // No row has key 4 or 0.
    const struct { int mp, expected; } cases[] = {{23, 7}, {105, 8}, {4, -1}, {0, -1}};
    for (const auto& c : cases) {
        member.mp = c.mp;
        EXPECT_EQ(battle.CalcUsePredictionIndex(member), c.expected) << c.mp;
    }
    Tables({}, {}, Literal({0, 9, 0, 7, 1}));
    member.mp = 5;
    EXPECT_EQ(battle.CalcUsePredictionIndex(member), -1) << "rows past the table's end are not read";
}

// A result bit counts only together with the change it announces: 0x20 needs an MP change, 0x40 a
// status to remove, 0x80 or 0x100 one to add. Without 0x1 nothing counts.
TEST_F(DamageLookupsTest, WhetherAHitLeftAChangeWorthItsMessage) {
    constexpr int kMagicId = 12;
    Magic(kMagicId).specialKind = static_cast<int>(MagicEffectKind::ThrallAtZero);
    const struct {
        const char* what;
        uint32_t result;
        int mpDelta, hpDelta;
        Statuses adds, removes;
        int magicKind;
        bool expected;
    } cases[] = {
        {"nothing affected", 0x20, -5, 0, {}, {}, 0, false},
        {"an MP change", 0x21, -5, 0, {}, {}, 0, true},
        {"an MP change that cancelled out", 0x21, 0, 0, {}, {}, 0, false},
        {"a removal", 0x41, 0, 0, {}, Status::Poison, 0, true},
        {"a removal bit without a removal", 0x41, 0, 0, {}, {}, 0, false},
        {"an addition", 0x81, 0, 0, Status::Poison, {}, 0, true},
        {"a toggle", 0x101, 0, 0, Status::Poison, {}, 0, true},
        {"only the magic's change, of another kind", 0x81, 0, 0, Status::MagicChange, {}, 17, true},
        {"only the magic's change, kind 46", 0x81, 0, 0, Status::MagicChange, {}, 46, false},
        {"kind 46 at 0 HP", 0x81, 0, -100, Status::MagicChange, {}, 46, true},
    };
    BTLACT& actor = Member(1);
    // With 100 hit points, the hpDelta of -100 in the last row leaves 0, which is what kind 46
    // needs.
    actor.hp = 100;
    actor.currentMagic = kMagicId;
    for (const auto& c : cases) {
        actor.resultBits = Results::FromWord(c.result);
        actor.mpDelta = c.mpDelta;
        actor.hpDelta = c.hpDelta;
        actor.statusToAdd = c.adds;
        actor.statusToRemove = c.removes;
        Magic(kMagicId).specialKind = c.magicKind;
        EXPECT_EQ(battle.IsAddStatusEnable(actor), c.expected) << c.what;
    }
    // The same bits with an MP change gave true above; an actor not in use must give false.
    actor.inUse = 0;
    actor.resultBits = Results::FromWord(0x21u);
    actor.mpDelta = 5;
    EXPECT_FALSE(battle.IsAddStatusEnable(actor));
}

}  // namespace
