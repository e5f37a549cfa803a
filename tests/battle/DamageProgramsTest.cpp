/*
 * Checks the five numbers a damage program yields for an attacker and a target: attack value,
 * attack count, hit percentage, defence and evasion. Each test writes the kinds and flags it needs
 * into record kProgram, calls the matching CalcDmgProg method and compares the result with the
 * expected value. Both actors belong to battle state that lasts for the whole test, so a changed
 * status, level or stat stays in force until a later line overwrites it. Kinds with a random part
 * are made repeatable by seeding just before the call.
 */
#include <gtest/gtest.h>

#include "game/state/MemberStatus.h"
#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

// Program rewrites this one record each time, so a calculation runs under the kinds of the latest
// call.
constexpr int kProgram = 7;

class DamageProgramsTest : public DamageTest {
protected:
    // Attacker: a member at level 20 with attack 35 + bonus 5 (A = 40), magic power 64, HP 300 of 500, hands 30 and
    // 25, strength 60, agility 50, mind 40, second magic power 12, attack count 3. Target: an enemy at level 20,
    // HP 800 of 1000, MP 120 of 200.
    DamageProgramsTest() : attacker(Member(0)), target(Enemy(4)) {
        // Attack and bonus are both non-zero, so a kind that read only one of them would give 35
        // or 5 and not 40.
        attacker.attack = 35;
        attacker.attackBonus = 5;
        attacker.magicPower = 64;
        attacker.magicPower2 = 12;
        attacker.attackMultiplier = 3;
        attacker.hp = 300;
        attacker.maxHp = 500;
        attacker.strength = 60;
        attacker.agility = 50;
        attacker.magic = 40;
        // Unequal hands tell their readers apart: kind 5 gives the sum, 30 + 25 = 55, which
        // neither hand gives alone.
        members_[0].hands[0].attack = 30;
        members_[0].hands[1].attack = 25;
        target.hp = 800;
        target.maxHp = 1000;
        target.mp = 120;
        target.maxMp = 200;
    }

    // After the record number come the attack, count, hit, defence and evasion kinds, then the
    // flags. The record stays as written, so a direct call for another actor right after this one
    // runs under the same kind.
    int Attack(int kind, uint32_t flags = 0) {
        Program(kProgram, kind, 0, 0, 0, 0, flags);
        return battle.CalcDmgProgAttack(attacker, target, kProgram);
    }
    int Multiplier(int kind) {
        Program(kProgram, 0, kind, 0, 0, 0, 0);
        return battle.CalcDmgProgAttackCount(attacker, target, kProgram);
    }

    BTLACT& attacker;
    BTLACT& target;
};

TEST_F(DamageProgramsTest, EveryAttackKindGivesItsValue) {
    // value = base + scale x roll, the roll drawn from 0 .. bound - 1 (no roll for bound 0).
    const struct {
        // The scale multiplies the roll only. Kind 32 runs from 320 to 320 + 8 x 5 = 360, which
        // equals 8 x (40 + roll); kind 41 runs from 80 to 90. Kinds 42 and -1, past both ends of
        // the list, give 0.
        int kind, base, bound, scale;
    } cases[] = {
        {1, 40, 6, 1},    {2, 40, 21, 1},   {3, 40, 4, 1},    {4, 0, 81, 1},   {5, 55, 0, 0},    {6, 320, 6, 1},
        {7, 80, 6, 1},    {8, 40, 6, 1},    {9, 20, 41, 1},   {10, 20, 21, 1}, {11, 0, 0, 0},    {12, 64, 0, 0},
        {13, 64, 65, 1},  {14, 64, 9, 1},   {15, 64, 3, 1},   {16, 0, 101, 1}, {17, 50, 151, 1}, {18, 0, 0, 0},
        {19, 40, 0, 0},   {20, 40, 0, 0},   {21, 200, 0, 0},  {22, 1, 0, 0},   {23, 0, 0, 0},    {24, 3200, 0, 0},
        {25, 4000, 0, 0}, {26, 0, 0, 0},    {27, 3, 6, 1},    {28, 43, 6, 1},  {29, 30, 0, 0},   {30, 100, 0, 0},
        {31, 30, 0, 0},   {32, 320, 6, 8},  {33, 9999, 0, 0}, {34, 10, 90, 1}, {35, 480, 0, 0},  {36, 800, 0, 0},
        {37, 1200, 0, 0}, {38, 2000, 0, 0}, {39, 0, 0, 0},    {40, 480, 0, 0}, {41, 80, 6, 2},   {42, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const long seed = 1000 + c.kind;
        const int expected = c.base + (c.bound > 0 ? c.scale * Rolls(seed, {c.bound})[0] : 0);
        // Seeded after Rolls has worked out the expected draw, so that the calculation starts at
        // the beginning of this seed's sequence.
        Seed(seed);
        EXPECT_EQ(Attack(c.kind), expected) << "kind " << c.kind;
    }
}

TEST_F(DamageProgramsTest, AttackKindsReadTheRightActor) {
    // Kind 40 multiplies by 8 only at equal levels; an enemy uses A for the hands.
    target.level = 21;
    // With the target at 21 against the attacker's 20 the factor drops away and 60 remains, where
    // the table above has 60 x 8 = 480.
    EXPECT_EQ(Attack(40), 60);
    BTLACT& enemy = Enemy(5);
    enemy.attack = 70;
    // The record still holds kind 40 from the call above, so this line depends on its place.
    EXPECT_EQ(battle.CalcDmgProgAttack(enemy, target, kProgram), 70);
    Program(kProgram, 5, 0, 0, 0, 0, 0);
    EXPECT_EQ(battle.CalcDmgProgAttack(enemy, target, kProgram), 70);

    // The bonus attack value counts with program flag 0x100000 only.
    members_[0].memberValues[static_cast<int>(MemberValue::BonusAttack)] = 7;
    EXPECT_EQ(Attack(19), 40);
    EXPECT_EQ(Attack(19, static_cast<uint32_t>(ProgramFlag::BonusAttack)), 47);

    // The summoned monster's own HP are its summoner's.
    BTLACT& summon = Use(kSummonSlot, ActorSide::Summon);
    // Kind 21 gives maximum HP less current HP: the summon's own 20 - 10 = 10 while no summoner is
    // set, then the attacker's 500 - 300 = 200.
    summon.hp = 10;
    summon.maxHp = 20;
    Program(kProgram, 21, 0, 0, 0, 0, 0);
    EXPECT_EQ(battle.CalcDmgProgAttack(summon, target, kProgram), 10);
    battle.damage.summoner = &attacker;
    EXPECT_EQ(battle.CalcDmgProgAttack(summon, target, kProgram), 200);

    // A missing record gives 0.
    EXPECT_EQ(battle.CalcDmgProgAttack(attacker, target, 99), 0);
}

TEST_F(DamageProgramsTest, EveryMultiplierKindGivesItsValue) {
    // L 20, Str 60, Agi 50, Mind 40: L x Str = 1200, L x Agi = 1000, L x Mind = 800.
    const struct {
        // Two result columns are needed because kinds 18 and 21 depend on the side: 11 against 1,
        // and 11 against 3.
        int kind, party, enemy;
    } cases[] = {
        {1, 9, 9},    {2, 11, 11}, {3, 6, 6},  {4, 12, 12},  {5, 15, 15}, {6, 5, 5},      {7, 7, 7},  {8, 4, 4},
        {9, 64, 64},  {10, 0, 0},  {11, 3, 3}, {12, 1, 1},   {13, 2, 2},  {14, 100, 100}, {15, 8, 8}, {16, 0, 0},
        {17, 18, 18}, {18, 11, 1}, {19, 5, 5}, {20, 12, 12}, {21, 11, 3}, {22, 0, 0},
    };
    BTLACT& enemy = Enemy(5);
    // The enemy gets the attacker's stats, so that differing columns do not come from differing
    // stats.
    for (const BTLACT* source : {&attacker}) {
        enemy.strength = source->strength;
        enemy.agility = source->agility;
        enemy.magic = source->magic;
        enemy.magicPower = source->magicPower;
        enemy.magicPower2 = source->magicPower2;
        enemy.attackMultiplier = source->attackMultiplier;
    }
    for (const auto& c : cases) {
        // Multiplier writes the record that the enemy's call below reuses, so the two lines must
        // keep this order.
        EXPECT_EQ(Multiplier(c.kind), c.party) << "kind " << c.kind;
        EXPECT_EQ(battle.CalcDmgProgAttackCount(enemy, target, kProgram), c.enemy) << "enemy, kind " << c.kind;
    }
    // The level is capped at 99: 99 x 99 / 256 + 4.
    attacker.level = 150;
    // 9801 / 256 is cut to 38, and 38 + 4 = 42. Without the cap, 150 x 150 / 256 + 4 would give
    // 91.
    EXPECT_EQ(Multiplier(19), 42);
}

// Fractions are cut: blindness turns 90 into 90 / 4 = 22. Kind 2 adds the level difference, 90 +
// 30 - 25 = 95, and stops at 100 where levels 40 and 20 would give 110. A hit of 200 is still
// sure, so the test against 127 has to come before that limit.
TEST_F(DamageProgramsTest, HitPercentageByKindStatusesAndLevels) {
    constexpr uint32_t kPhysical = static_cast<uint32_t>(ProgramFlag::Physical);
    constexpr uint32_t kMagical = static_cast<uint32_t>(ProgramFlag::Magical);
    // Kind 7 is sure when the target's level is a multiple of the hit value: 20 is one of 5, 21 is
    // not. The ward halves first, turning 1 into 0, which no level matches; an unhalved 1 would
    // divide any level.
    const struct {
        const char* what;
        int kind, hit;
        uint32_t flags;
        Statuses attackerStatus, targetStatus;
        int attackerLevel, targetLevel, expected;
    } cases[] = {
        {"plain", 1, 90, 0, {}, {}, 20, 20, 90},
        {"above 127 is sure", 1, 128, 0, {}, {}, 20, 20, kSureHit},
        {"blind physical: a quarter", 1, 90, kPhysical, Status::Blind, {}, 20, 20, 22},
        {"magic ward halves magic", 1, 90, kMagical, {}, Status::MagicWard, 20, 20, 45},
        {"physical ignores the ward", 1, 90, kPhysical | kMagical, {}, Status::MagicWard, 20, 20, 90},
        {"blindness spares magic", 1, 90, kMagical, Status::Blind, {}, 20, 20, 90},
        {"by levels", 2, 90, 0, {}, {}, 30, 25, 95},
        {"by levels, at most 100", 2, 90, 0, {}, {}, 40, 20, 100},
        {"by levels, capped at 99", 2, 10, 0, {}, {}, 150, 90, 19},
        {"by levels, sure above 127", 2, 200, 0, {}, {}, 20, 20, kSureHit},
        {"kind 3", 3, 90, 0, {}, {}, 20, 20, 0},
        {"kind 4 is sure", 4, 0, 0, {}, {}, 20, 20, kSureHit},
        {"kind 5", 5, 0, 0, {}, {}, 20, 20, 100},
        {"kind 6", 6, 90, 0, {}, {}, 20, 20, 0},
        {"level a multiple", 7, 5, 0, {}, {}, 20, 20, kSureHit},
        {"level no multiple", 7, 5, 0, {}, {}, 20, 21, 0},
        {"no multiples of 0", 7, 0, 0, {}, {}, 20, 20, 0},
        {"1 halved by the ward is 0", 7, 1, kMagical, {}, Status::MagicWard, 20, 20, 0},
    };
    for (const auto& c : cases) {
        Program(kProgram, 0, 0, c.kind, 0, 0, c.flags);
        // Each row sets the hit value, both statuses and both levels, so nothing carries over from
        // the row before.
        attacker.hitPercent = c.hit;
        attacker.status = c.attackerStatus;
        target.status = c.targetStatus;
        attacker.level = c.attackerLevel;
        target.level = c.targetLevel;
        EXPECT_EQ(battle.CalcDmgProgHitPer(attacker, target, kProgram), c.expected) << c.what;
    }
}

TEST_F(DamageProgramsTest, DefenceAndEvasionByKindAndStatus) {
    target.defense = 40;
    target.magicDefense = 64;
    target.evade = 30;
    target.magicEvade = 20;
    // The attacker is at level 20, so target level 21 keeps kind 6 at 40 and level 20 drops it to
    // 0. Form B clears the physical defence kinds and doubles evasion 30 to 60, but leaves the
    // magic values 64, 2 and 20 alone. Stop and paralysis clear evasion kinds 1 and 2 and spare
    // magic evasion.
    const struct {
        const char* what;
        Statuses status;
        int targetLevel;
        int defence[7], avoid[5];  // by kind 0-6 and 0-4
    } cases[] = {
        {"plain", {}, 21, {0, 40, 10, 0, 64, 2, 40}, {0, 30, 15, 0, 20}},
        {"kind 6 at the same level", {}, 20, {0, 40, 10, 0, 64, 2, 0}, {0, 30, 15, 0, 20}},
        {"form B: no defence, double evasion", Status::FormB, 21, {0, 0, 0, 0, 64, 2, 0}, {0, 60, 30, 0, 20}},
        {"form A: nothing", Status::FormA, 21, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"stopped: no evasion", Status::Stop, 21, {0, 40, 10, 0, 64, 2, 40}, {0, 0, 0, 0, 20}},
        {"paralysed: no evasion", Status::Paralysed, 21, {0, 40, 10, 0, 64, 2, 40}, {0, 0, 0, 0, 20}},
    };
    for (const auto& c : cases) {
        target.status = c.status;
        target.level = c.targetLevel;
        for (int kind = 0; kind < 7; ++kind) {
            Program(kProgram, 0, 0, 0, kind, 0, 0);
            EXPECT_EQ(battle.CalcDmgProgDefence(attacker, target, kProgram), c.defence[kind]) << c.what << " " << kind;
        }
        for (int kind = 0; kind < 5; ++kind) {
            Program(kProgram, 0, 0, 0, 0, kind, 0);
            EXPECT_EQ(battle.CalcDmgProgAvoid(attacker, target, kProgram), c.avoid[kind]) << c.what << " " << kind;
        }
    }
}

}  // namespace
