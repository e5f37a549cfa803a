/*
 * Tests how battle scripts read and write values and flags, by running tiny built scripts and then
 * looking at the battle, actor, member, item and field state behind them. A read copies the
 * addressed value into local value 0 and returns it; a write assigns a literal and the test
 * inspects the C++ field directly. A script acts on its owner, which is the enemy unless a test
 * passes another actor. State carries over from one script to the next within a test, so the order
 * of writes and checks matters, while each test starts from a fresh fixture.
 */
#include <gtest/gtest.h>

#include "game/state/MemberStatus.h"
#include "tests/battle/ScriptFixture.h"

using namespace btl;
using content::BattleScript;

namespace {

// Calc takes its operand kinds as plain ints, so the enum values are cast once here.
constexpr int kLocal = static_cast<int>(BscValue::Local);
constexpr int kParam = static_cast<int>(BscValue::Param);

// Helpers that turn one script operation into a call. Read and Flag both return their result
// through local value 0, so each call overwrites what an earlier one left there.
class ScriptValuesTest : public ScriptTest {
protected:
    // A value as a script reads it: copied into local value 0.
    int Read(int kind, int id, BTLACT& owner) {
        // The first kind and id name the destination, the second pair the source.
        Run(BattleScript().Calc(kLocal, 0, BscCalcOp::Set, kind, id).End(), owner);
        return battle.script.btlLocalValue[0];
    }
    int Read(int kind, int id) { return Read(kind, id, enemy); }
    void Write(int kind, int id, int value, BTLACT& owner) {
        // Source kind 0 is a literal, so its id operand is the number itself: Write(1, 3, 70)
        // stores 70 in actor value 3.
        Run(BattleScript().Calc(kind, id, BscCalcOp::Set, 0, value).End(), owner);
    }
    void Write(int kind, int id, int value) { Write(kind, id, value, enemy); }
    int Flag(int kind, int id) {
        BattleScript s;
        // A set flag falls through and stores 1; a clear one jumps to the label and stores 0. The
        // End before the label keeps the first branch from running on into the second and
        // overwriting its 1.
        s.IfFlag(kind, id, 0, 0, "off").Calc(kLocal, 0, BscCalcOp::Set, 0, 1).End();
        s.Label("off").Calc(kLocal, 0, BscCalcOp::Set, 0, 0).End();
        Run(s);
        return battle.script.btlLocalValue[0];
    }
    // The operand is inverted: 0 sets the flag and 1 clears it. The Status operation's last byte
    // works the same way.
    void SetFlag(int kind, int id, bool on) { Run(BattleScript().Flag(kind, id, on ? 0 : 1).End()); }
};

TEST_F(ScriptValuesTest, ValueKindsReadAndWriteTheirStores) {
    enemy.actorValue[2] = 9;
    enemy.hp = 55;
    battle.script.btlLocalValue[7] = -4;
    battle.formation.extraValue = 12;
    game.field.SetVariable(1, 3, 31);
    game.field.SetVariable(4, 3, 41);
    const struct {
        int kind, id, value;
    } reads[] = {
        {0, 42, 42},  {1, 2, 9},  {1, 16, 0}, {2, 5, 55},          {3, 7, -4},          {3, 128, 0},
        {6, 100, 12}, {7, 3, 31}, {8, 3, 41}, {5, 4 << 16 | 4, 4}, {5, 6 << 16 | 2, 6}, {9, 1, 0},
    };
    for (const auto& c : reads) EXPECT_EQ(Read(c.kind, c.id), c.value) << c.kind << " " << c.id;
    // The result is random, so only the bounds 3 to 6, both included, are checked, over several
    // draws.
    for (int i = 0; i < 20; ++i) {
        const int r = Read(5, 3 << 16 | 6);
        EXPECT_TRUE(r >= 3 && r <= 6) << r;
    }

    Write(1, 3, 70);
    Write(2, 6, 8);
    Write(6, 0, 1234);
    Write(7, 4, 5);
    Write(8, 4, 6);
    // Literals and random numbers have nowhere to store a value. These two writes run before the
    // checks so that the stores above are seen to survive them.
    Write(0, 4, 9);
    Write(5, 4, 9);
    EXPECT_EQ(enemy.actorValue[3], 70);
    EXPECT_EQ(enemy.mp, 8);
    EXPECT_EQ(game.GetMoney(), 1234);
    EXPECT_EQ(game.field.GetVariable(1, 4), 5);
    EXPECT_EQ(game.field.GetVariable(4, 4), 6);

    // The selection finds nobody, so the write to actor value 3 is dropped and the 70 from above
    // stays. The HP read gives 0 although the enemy still has 55.
    Run(BattleScript().Character(2, 99).Calc(1, 3, BscCalcOp::Set, 0, 1).Calc(kLocal, 1, BscCalcOp::Set, 2, 5).End());
    EXPECT_EQ(enemy.actorValue[3], 70);  // without a character
    EXPECT_EQ(battle.script.btlLocalValue[1], 0);
}

TEST_F(ScriptValuesTest, ParametersReadAndWriteTheActor) {
    enemy.maxHp = 200;
    enemy.hp = 50;
    enemy.maxMp = 0;
    enemy.mp = 7;
    enemy.conditionTimer[3] = 41.75f;
    EXPECT_EQ(Read(kParam, BscParam::HpLost), 150);
    EXPECT_EQ(Read(kParam, BscParam::HpPercent), 25);
    EXPECT_EQ(Read(kParam, BscParam::MpPercent), 0);  // a maximum of 0 gives 0
    // Parameters from 200 address the condition timers: 203 is timer 3, and its 41.75 is cut to
    // 41.
    EXPECT_EQ(Read(kParam, 203), 41);
    EXPECT_EQ(Read(kParam, BscParam::CharId), 7);
    EXPECT_EQ(Read(kParam, BscParam::Slot), 4);
    EXPECT_EQ(Read(kParam, BscParam::Side), 1);
    EXPECT_EQ(Read(kParam, 20), 0);

    const struct {
        int p, value;
        int BTLACT::*field;
        int expected;
    } writes[] = {
        {BscParam::HpLost, 500, &BTLACT::hp, 0},
        {BscParam::HpLost, 30, &BTLACT::hp, 170},
        {BscParam::HpPercent, 150, &BTLACT::hp, 300},
        {BscParam::Hp, -5, &BTLACT::hp, 0},
        {BscParam::Row, 3, &BTLACT::row, 1},
        {BscParam::HpDelta, -40, &BTLACT::hpDelta, -40},
        {BscParam::Attack, 33, &BTLACT::attack, 33},
        {BscParam::StealPct, 150, &BTLACT::stealPct, 150},
        {BscParam::TurnCount, 4, &BTLACT::turnCount, 4},
        {BscParam::HpStored, 12, &BTLACT::hpStored, 12},
    };
    for (const auto& c : writes) {
        Write(kParam, c.p, c.value);
        EXPECT_EQ(enemy.*c.field, c.expected) << c.p << " " << c.value;
    }
    Write(kParam, 205, 17);
    EXPECT_FLOAT_EQ(enemy.conditionTimer[5], 17.0f);

    members[0].characterValue = 3;
    members[0].memberValues[2] = 77;
    EXPECT_EQ(Read(kParam, BscParam::MemberWord, hero), 3);
    // Parameters from 250 address the member's own values, so 252 is entry 2. An enemy has no
    // member behind it and reads 0.
    EXPECT_EQ(Read(kParam, 252, hero), 77);
    EXPECT_EQ(Read(kParam, 252), 0);
    // The enemy's character id is 7, so its data comes from monster 7. The hero has no monster
    // data and reads 0.
    Monster(7).attack = 19;
    EXPECT_EQ(Read(kParam, BscParam::EnemyWord5), 19);
    EXPECT_EQ(Read(kParam, BscParam::EnemyWord5, hero), 0);
}

TEST_F(ScriptValuesTest, OtherValuesCountAndAverage) {
    hero.level = 10;
    ally.level = 20;
    enemy.level = 90;
    // If this actor counted, the enemy average would be 70, from 90 and 50, and two enemies would
    // be standing.
    Use(5, ActorSide::Enemy).status = Status::Petrified;
    battle.act[5].level = 50;
    EXPECT_EQ(Read(6, BscOther::PartyLevel), 15);  // slot 4 is an enemy's
    EXPECT_EQ(Read(6, BscOther::EnemyLevel), 90);  // the petrified one is left out
    EXPECT_EQ(Read(6, BscOther::StandingEnemies), 1);

    // A speed factor of 0 must give 0 and not divide by it. With 1.25, 90 updates become 90 / 1.25
    // = 72, and the factor itself reads as 1 because the fraction is dropped.
    battle.flow.speedFactor = 0.0f;
    battle.schedule.mainFrame = 90;
    EXPECT_EQ(Read(6, BscOther::ScaledUpdates), 0);
    battle.flow.speedFactor = 1.25f;
    EXPECT_EQ(Read(6, BscOther::ScaledUpdates), 72);
    EXPECT_EQ(Read(6, BscOther::SpeedFactor), 1);

    // The three counts are made to differ (3, 2 and 1), so a mix-up between the selectors shows.
    battle.targets.targetBuf = {3, {&hero, &enemy, &battle.act[5]}};
    enemy.raceBits = 0x20;
    hero.actionFlags = ActionFlag::ScriptDeath;
    EXPECT_EQ(Read(6, BscOther::TargetCount), 3);
    EXPECT_EQ(Read(6, BscOther::LivingTargets), 2);
    EXPECT_EQ(Read(6, BscOther::RaceTargets), 1);

    Write(6, BscOther::Experience, 300);
    Write(6, BscOther::StolenItem, 8);
    // The party count can be read but not written, so this one is ignored while the two before it
    // reach their stores.
    Write(6, BscOther::PartyCount, 9);
    EXPECT_EQ(battle.rewards.experience, 300);
    EXPECT_EQ(battle.damage.stolenItem, 8);
    EXPECT_EQ(battle.formation.partyCount, 0);
}

// The count goes through the bag: a new item is listed, an emptied one leaves the list, and the held limit holds.
TEST_F(ScriptValuesTest, ItemCountsChangeThroughTheBag) {
    Item(5).name = "Tonic";
    Item(5).kind = 3;
    // The item id sits in the upper 16 bits and the lower half picks the property: 0 is the held
    // count, 1 the kind.
    const int item = 5 << 16;
    EXPECT_EQ(Read(4, item | 1), 3);
    Write(4, item, 4);
    EXPECT_EQ(game.GetItemHaveCount(5), 4);
    EXPECT_EQ(Read(4, item), 4);
    EXPECT_NE(std::find(std::begin(game.state.bag.order), std::end(game.state.bag.order), 5),
              std::end(game.state.bag.order));
    Write(4, item, 500);
    EXPECT_EQ(game.GetItemHaveCount(5), kMaxHeld);
    Write(4, item, 0);
    EXPECT_EQ(game.GetItemHaveCount(5), 0);
    EXPECT_EQ(std::find(std::begin(game.state.bag.order), std::end(game.state.bag.order), 5),
              std::end(game.state.bag.order));
    // The kind is read-only to scripts, so the 7 is dropped.
    Write(4, item | 1, 7);
    EXPECT_EQ(Item(5).kind, 3);
    EXPECT_EQ(Read(4, 6 << 16), 0);  // no such item

    enemy.runSlot = 1;
    enemy.runId[1] = 5;
    // This special id stands for the item the actor is using, found through runId[runSlot]. Here
    // that is runId[1] = 5, so the count of item 5 changes.
    Write(4, kBscCurrentItem << 16, 2);
    EXPECT_EQ(game.GetItemHaveCount(5), 2);
}

TEST_F(ScriptValuesTest, FlagKindsAddressTheirBits) {
    SetFlag(0, 4, true);
    EXPECT_EQ(enemy.actorFlag[4], 1);
    // For kind 1 the high part of the id picks a word and the rest is the bit number: 0x1000 + 3
    // is bit 3 of statusEx, which is 0x8.
    SetFlag(1, 0x1000 + 3, true);
    SetFlag(1, 0x2000 + 31, true);
    SetFlag(1, 0x3000 + 0, true);
    EXPECT_EQ(enemy.statusEx.ToWord(), 0x8u);
    EXPECT_EQ(enemy.resultBits.ToWord(), 0x80000000u);
    EXPECT_EQ(enemy.actionFlags.ToWord(), 0x1u);
    // A shift that wrapped at 32 would turn 40 into bit 8 and leave 0x108 here.
    SetFlag(1, 0x1000 + 40, true);  // no bit 40
    EXPECT_EQ(enemy.statusEx.ToWord(), 0x8u);
    EXPECT_EQ(Flag(1, 0x1000 + 40), 0);
    EXPECT_EQ(Flag(1, 0x1000 + 3), 1);
    EXPECT_EQ(Flag(1, 0x4000 + 3), 0);
    SetFlag(1, 0x8000 + 0, true);
    SetFlag(1, 0x8002, true);
    EXPECT_EQ(enemy.immortal, 1);
    EXPECT_EQ(enemy.effectMirror, 1);
    EXPECT_EQ(Flag(1, 0x8001), enemy.returnsAfterAct);
    // Id 0x8005 is taken from the monster's data: bit 0x8 of its flags, found through the enemy's
    // character id 7.
    Monster(7).flags = 0x8;
    EXPECT_EQ(Flag(1, 0x8005), 1);

    SetFlag(2, 127, true);
    EXPECT_EQ(battle.script.btlFlag[127], 1);
    // Kinds 3 and 4 use the same number 6 but go to different field flag groups, 2 and 4.
    SetFlag(3, 6, true);
    SetFlag(4, 6, true);
    EXPECT_TRUE(game.field.IsFlagEnabled(2, 6));
    EXPECT_TRUE(game.field.IsFlagEnabled(4, 6));
    EXPECT_EQ(Flag(4, 6), 1);
    EXPECT_EQ(Flag(4, 7), 0);

    // Kind 5 addresses the battle's words in the same way, with the battle flags at 0, the result
    // flags at 0x1000 and the battle state at 0x2000.
    SetFlag(5, 2, true);
    SetFlag(5, 0x1000 + 8, true);
    SetFlag(5, 0x2000 + 9, true);
    EXPECT_TRUE(battle.flow.battleFlags.Has(BattleFlag::BackAttack));
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::Victory));
    EXPECT_TRUE(battle.flow.battleState.Has(BattleStateBit::CounterRunning));
    SetFlag(5, 0x8003, true);
    SetFlag(5, 0x9004, true);  // setting takes any group from 0x8000
    EXPECT_EQ(battle.damage.damageDisplayWait, 1);
    EXPECT_EQ(battle.flow.fieldTimerRuns, 1);
    EXPECT_EQ(Flag(5, 0x8004), 1);
    EXPECT_EQ(Flag(5, 0x9004), 0);  // reading only 0x8000
    EXPECT_EQ(Flag(6, 1), 0);
}

TEST_F(ScriptValuesTest, StatusSelectorsReplaceTheWholeWord) {
    enemy.elementWeak = 0x3;
    enemy.hitTakenBits = 0x101;
    enemy.abilityBits = 0x2;
    // The operands are the word selector, the bit mask, and 0 to set or 1 to clear. Bits outside
    // the mask are kept: 0x3 with 0x4 set is 0x7, and 0x101 with 0x100 cleared is 0x1.
    Run(BattleScript()
            .Op(BscOp::Status, {content::Byte(2), content::Long(0x4), content::Byte(0)})
            .Op(BscOp::Status, {content::Byte(7), content::Long(0x100), content::Byte(1)})
            .Op(BscOp::Status, {content::Byte(9), content::Long(0x1), content::Byte(0)})
            .Op(BscOp::Status, {content::Byte(10), content::Long(0x1), content::Byte(0)})
            .End());
    EXPECT_EQ(enemy.elementWeak, 0x7);
    EXPECT_EQ(enemy.hitTakenBits, 0x1);
    EXPECT_EQ(enemy.abilityBits, 0x3);
}

// Every plain parameter goes to its own field and back; below 100 a negative value is stored as 0, from 100 up as it
// stands; the read-only ones keep their fields. (A turn's start counts a turn and clears the hand, so those two are
// checked on their own.)
TEST_F(ScriptValuesTest, EveryParameterHasItsOwnField) {
    const struct {
        int p;
        int32_t BTLACT::*field;
    } plain[] = {
        {BscParam::Counter, &BTLACT::scriptCounter},
        {BscParam::MaxHp, &BTLACT::maxHp},
        {BscParam::MaxMp, &BTLACT::maxMp},
        {BscParam::Hp, &BTLACT::hp},
        {BscParam::Mp, &BTLACT::mp},
        {BscParam::Attack, &BTLACT::attack},
        {BscParam::Hit, &BTLACT::hit},
        {BscParam::Defense, &BTLACT::defense},
        {BscParam::Evade, &BTLACT::evade},
        {BscParam::MagicDefense, &BTLACT::magicDefense},
        {BscParam::MagicEvade, &BTLACT::magicEvade},
        {BscParam::Strength, &BTLACT::strength},
        {BscParam::Vitality, &BTLACT::vitality},
        {BscParam::Magic, &BTLACT::magic},
        {BscParam::Agility, &BTLACT::agility},
        {BscParam::StealPct, &BTLACT::stealPct},
        {BscParam::DefensePct, &BTLACT::defensePct},
        {BscParam::MagicDefensePct, &BTLACT::magicDefensePct},
        {BscParam::HpDelta, &BTLACT::hpDelta},
        {BscParam::MpDelta, &BTLACT::mpDelta},
        {BscParam::HpStored, &BTLACT::hpStored},
        {BscParam::HpStoredOn, &BTLACT::hpStoredOn},
    };
    int value = 300;
    for (const auto& c : plain) {
        SCOPED_TRACE(c.p);
        // All fields start at 1, so a write that lands in the wrong one is noticed below.
        for (const auto& q : plain) enemy.*q.field = 1;
        enemy.maxHp = 9000;  // the HP stay below it
        // MaxHp gets 9001 because it already holds 9000; the others get a new number each, so a
        // value left from an earlier round cannot pass.
        const int written = c.p == BscParam::MaxHp ? 9001 : ++value;
        Write(kParam, c.p, written);
        EXPECT_EQ(enemy.*c.field, written);
        for (const auto& q : plain) {
            // maxHp is skipped because it holds 9000, not 1.
            if (q.field != c.field && q.field != &BTLACT::maxHp) {
                EXPECT_EQ(enemy.*q.field, 1) << "param " << q.p;
            }
        }
        EXPECT_EQ(Read(kParam, c.p), written);
        Write(kParam, c.p, -3);
        EXPECT_EQ(enemy.*c.field, c.p < 100 ? 0 : -3);
    }

    enemy.level = 12;
    Write(kParam, BscParam::Level, 14);
    EXPECT_EQ(enemy.level, 14);
    // Reading the level goes through GetActorLV and not straight to the field, so the two are
    // compared with each other.
    EXPECT_EQ(Read(kParam, BscParam::Level), battle.GetActorLV(enemy));
    enemy.maxMp = 80;
    enemy.mp = 20;
    EXPECT_EQ(Read(kParam, BscParam::MpLost), 60);
    EXPECT_EQ(Read(kParam, BscParam::MpPercent), 25);
    // Lost MP are counted from the maximum: 80 - 30 leaves 50. Half of 80 then gives 40.
    Write(kParam, BscParam::MpLost, 30);
    EXPECT_EQ(enemy.mp, 50);
    Write(kParam, BscParam::MpPercent, 50);
    EXPECT_EQ(enemy.mp, 40);
    Write(kParam, BscParam::UsedHand, 2);
    EXPECT_EQ(enemy.usedHand, 2);
    // The hand was just set to 2, so a -1 shows that the Main trigger cleared it before the script
    // read it.
    Run(BattleScript().Calc(kLocal, 0, BscCalcOp::Set, kParam, BscParam::MemberWord).End(), enemy, ScriptTrigger::Main);
    EXPECT_EQ(battle.script.btlLocalValue[0], -1);  // an enemy's is its hand, cleared by the start
    EXPECT_EQ(Read(kParam, BscParam::CharId, hero), 0);
    enemy.row = 0;
    // Side, slot and character id are the actor's identity: scripts can read them, but writes
    // leave them alone.
    Write(kParam, BscParam::Side, 0);
    Write(kParam, BscParam::Slot, 9);
    Write(kParam, BscParam::CharId, 9);
    EXPECT_EQ(enemy.side, ActorSide::Enemy);
    EXPECT_EQ(enemy.slot, 4);
    EXPECT_EQ(enemy.charId, 7);
}

TEST_F(ScriptValuesTest, EveryOtherValueHasItsStore) {
    const struct {
        int id;
        int32_t* store;
    } stores[] = {
        {BscOther::Experience, &battle.rewards.experience},       {BscOther::RewardMoney, &battle.rewards.money},
        {BscOther::AbilityPoints, &battle.rewards.abilityPoints}, {BscOther::StolenItem, &battle.damage.stolenItem},
        {BscOther::StolenMoney, &battle.damage.stolenMoney},      {BscOther::Updates, &battle.schedule.mainFrame},
        {BscOther::FormationValue, &battle.formation.extraValue},
    };
    int value = 40;
    for (const auto& c : stores) {
        SCOPED_TRACE(c.id);
        // As with the parameters, all stores start at 1 and each write uses a new number, so a
        // value in the wrong store is found.
        for (const auto& q : stores) *q.store = 1;
        Write(6, c.id, ++value);
        EXPECT_EQ(*c.store, value);
        for (const auto& q : stores) {
            if (q.store != c.store) {
                EXPECT_EQ(*q.store, 1) << "other " << q.id;
            }
        }
        EXPECT_EQ(Read(6, c.id), value);
    }
    // Money is kept by the game and reached through its own functions, so it has no pointer in the
    // table.
    game.SetMoney(77);
    EXPECT_EQ(Read(6, BscOther::Money), 77);
    battle.formation.partyCount = 3;
    battle.formation.enemyCount = 5;
    EXPECT_EQ(Read(6, BscOther::PartyCount), 3);
    EXPECT_EQ(Read(6, BscOther::EnemyCount), 5);
    Write(6, BscOther::EnemyCount, 9);
    Write(6, BscOther::SpeedFactor, 9);
    EXPECT_EQ(battle.formation.enemyCount, 5);
    EXPECT_EQ(Read(6, 99), 0);
}

// Each status selector reads and replaces its own word and no other.
TEST_F(ScriptValuesTest, EveryStatusSelectorHasItsOwnWord) {
    const struct {
        int who;
        int32_t BTLACT::*word;
    } words[] = {
        {2, &BTLACT::elementWeak}, {3, &BTLACT::elementHalf},  {4, &BTLACT::elementNull},   {5, &BTLACT::elementAbsorb},
        {6, &BTLACT::raceBits},    {7, &BTLACT::hitTakenBits}, {8, &BTLACT::elementsTaken}, {9, &BTLACT::abilityBits},
    };
    for (const auto& c : words) {
        SCOPED_TRACE(c.who);
        // Each word starts with bit 0 set. Setting 0x30 must give 0x31 in the chosen word and
        // leave 0x1 in the others, including status and statusEx.
        for (const auto& q : words) enemy.*q.word = 0x1;
        enemy.status = Statuses::FromWord(0x1u);
        enemy.statusEx = StatusExes::FromWord(0x1u);
        Run(BattleScript().Op(BscOp::Status, {content::Byte(c.who), content::Long(0x30), content::Byte(0)}).End());
        EXPECT_EQ(enemy.*c.word, 0x31);
        for (const auto& q : words) {
            if (q.word != c.word) {
                EXPECT_EQ(enemy.*q.word, 0x1) << "selector " << q.who;
            }
        }
        EXPECT_EQ(enemy.status.ToWord(), 0x1u);
        EXPECT_EQ(enemy.statusEx.ToWord(), 0x1u);
    }
    // Selectors 0 and 1 are status and statusEx, both still at 0x1 from the loop: one gains 0x100,
    // the other loses its only bit.
    Run(BattleScript()
            .Op(BscOp::Status, {content::Byte(0), content::Long(0x100), content::Byte(0)})
            .Op(BscOp::Status, {content::Byte(1), content::Long(0x1), content::Byte(1)})
            .End());
    EXPECT_EQ(enemy.status.ToWord(), 0x101u);
    EXPECT_EQ(enemy.statusEx.ToWord(), 0u);
}

// The battle's and the actor's script bytes, each on its own.
TEST_F(ScriptValuesTest, ScriptBytesOfTheBattleAndTheActor) {
    const struct {
        int id;
        uint8_t* byte;
    } bytes[] = {
        {0x8000, &battle.commandMenu.menuOpen},    {0x8001, &battle.rewards.victoryShown},
        {0x8002, &battle.damage.blockApplication}, {0x8003, &battle.damage.damageDisplayWait},
        {0x8004, &battle.flow.fieldTimerRuns},
    };
    for (const auto& c : bytes) {
        SCOPED_TRACE(c.id);
        for (const auto& q : bytes) *q.byte = 0;
        SetFlag(5, c.id, true);
        for (const auto& q : bytes) EXPECT_EQ(*q.byte, q.byte == c.byte ? 1 : 0) << "byte " << q.id;
        EXPECT_EQ(Flag(5, c.id), 1);
        SetFlag(5, c.id, false);
        EXPECT_EQ(*c.byte, 0);
    }

    enemy.returnsAfterAct = 0;
    SetFlag(1, 0x8001, true);
    EXPECT_EQ(enemy.returnsAfterAct, 1);
    members[0].status = 0x1;
    BattleScript s;
    // Written out instead of calling Flag, which can only run as the enemy; this id needs an actor
    // with a member behind it.
    s.IfFlag(1, 0x8004, 0, 0, "off").Calc(kLocal, 0, BscCalcOp::Set, 0, 1).End();
    s.Label("off").Calc(kLocal, 0, BscCalcOp::Set, 0, 0).End();
    Run(s, hero);
    EXPECT_EQ(battle.script.btlLocalValue[0], 1);  // bit 0 of the member's flag word
    // Only bit 0 counts, so a word that is nonzero but has that bit clear reads as 0.
    members[0].status = 0x2;
    Run(s, hero);
    EXPECT_EQ(battle.script.btlLocalValue[0], 0);
    EXPECT_EQ(Flag(1, 0x8004), 0);  // an enemy has none
}

}  // namespace
