/*
 * Checks the values the battle reads for an actor once ageing, song bonuses and pending HP or MP
 * changes are counted in. Each test sets raw fields on party, enemy or summon actors, calls the
 * getters and compares the adjusted results. The side decides much of the outcome, so party and
 * enemy are mostly tested next to each other.
 */
#include <gtest/gtest.h>

#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

class StatusParamsTest : public DamageTest {
protected:
    // Age is kept as a float in the timer array, and only its whole part counts: 3.9 lowers a
    // value by 3.
    static void Age(BTLACT& actor, float value) { actor.conditionTimer[static_cast<int>(Condition::AgeValue)] = value; }
};

TEST_F(StatusParamsTest, AgeLowersParametersAndEnemyLevels) {
    BTLACT& enemy = Enemy(4, 10);
    BTLACT& member = Member(0, 10);
    for (BTLACT* actor : {&enemy, &member}) {
        actor->strength = 60;
        actor->vitality = 40;
        actor->magic = 30;
        actor->agility = 20;
        actor->attack = 50;
        actor->attackBonus = 4;
        Age(*actor, 3.9f);
    }
    EXPECT_EQ(battle.CalcOldConditionValue(enemy), 3);
    EXPECT_EQ(battle.GetActorLV(enemy), 7);
    EXPECT_EQ(battle.GetActorLV(member), 10) << "a member's level does not age";
    // Each parameter loses 3: strength 60 - 3, then vitality, magic and agility read through their
    // own getters. Attack adds the bonus first, 50 + 4, and only the enemy's loses the 3.
    EXPECT_EQ(battle.GetActorStr(member), 57);
    EXPECT_EQ(battle.GetActorPow(member), 37);
    EXPECT_EQ(battle.GetActorMind(member), 27);
    EXPECT_EQ(battle.GetActorAgi(member), 17);
    EXPECT_EQ(battle.GetActorAttack(member), 54) << "a member's attack does not age";
    EXPECT_EQ(battle.GetActorAttack(enemy), 51);
    // 1 + 0 - 3 stops at 0, while an aged level stops at 1. A negative age counts as none.
    enemy.attack = 1;
    enemy.attackBonus = 0;
    EXPECT_EQ(battle.GetActorAttack(enemy), 0);
    Age(enemy, -2.0f);
    EXPECT_EQ(battle.CalcOldConditionValue(enemy), 0);
    // Far beyond the range of an int, yet the level still has to settle on its lower limit.
    Age(enemy, 1.0e30f);
    EXPECT_EQ(battle.GetActorLV(enemy), 1);
}

TEST_F(StatusParamsTest, SongBonusBySideWithinOneTo255) {
    // The first index is the side, 0 for the party and 1 for the enemies; the second is the
    // parameter.
    battle.schedule.songBonus[0][0] = 5;    // party level
    battle.schedule.songBonus[0][1] = 10;   // party strength
    battle.schedule.songBonus[1][2] = -30;  // enemy agility
    battle.schedule.songBonus[1][3] = 7;    // enemy mind
    BTLACT& member = Member(0, 98);
    member.strength = 250;
    BTLACT& enemy = Enemy(4, 10);
    enemy.agility = 20;
    enemy.magic = 30;
    // Level may pass 99: 98 + 5 = 103. Strength 250 + 10 is held at 255 and agility 20 - 30 is
    // raised to 1. The enemy's level stays 10 because the party's row does not reach it.
    EXPECT_EQ(battle.GetActorLV(member), 103);
    EXPECT_EQ(battle.GetActorStr(member), 255);
    EXPECT_EQ(battle.GetActorAgi(enemy), 1);
    EXPECT_EQ(battle.GetActorMind(enemy), 37);
    EXPECT_EQ(battle.GetActorLV(enemy), 10);

    // The summoned monster has no row of its own and takes no bonus.
    BTLACT& summon = Use(kSummonSlot, ActorSide::Summon);
    summon.level = 30;
    summon.strength = 40;
    for (int n = 0; n < 4; ++n) EXPECT_EQ(battle.CalcSongValue(summon, n), 0) << n;
    EXPECT_EQ(battle.GetActorLV(summon), 30);
    EXPECT_EQ(battle.GetActorStr(summon), 40);
    // Parameter numbers outside 0 to 3 give no bonus.
    EXPECT_EQ(battle.CalcSongValue(member, 4), 0);
    EXPECT_EQ(battle.CalcSongValue(member, -1), 0);
}

// The upper limits apply only to the party and only when a change is pending: 9990 + 100 becomes
// 9999 HP and 999 MP, but 12000 with nothing pending is returned as it is. An enemy reaches 10090,
// and a total below zero gives 0.
TEST_F(StatusParamsTest, HpAndMpCountThePendingChange) {
    const struct {
        ActorSide side;
        int value, pending, hp, mp;
    } cases[] = {
        {ActorSide::Party, 300, 0, 300, 300},       {ActorSide::Party, 300, -400, 0, 0},
        {ActorSide::Party, 9990, 100, 9999, 999},   {ActorSide::Enemy, 9990, 100, 10090, 10090},
        {ActorSide::Party, 12000, 0, 12000, 12000},
    };
    for (const auto& c : cases) {
        BTLACT& actor = c.side == ActorSide::Party ? Member(0) : Enemy(4);
        actor.hp = actor.mp = c.value;
        actor.hpAcc = actor.mpAcc = c.pending;
        EXPECT_EQ(battle.GetActorHP(actor), c.hp) << c.value << " + " << c.pending;
        EXPECT_EQ(battle.GetActorMP(actor), c.mp) << c.value << " + " << c.pending;
    }
}

}  // namespace
