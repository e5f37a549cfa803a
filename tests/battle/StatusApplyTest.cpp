/*
 * Checks how a battle actor gains, keeps and loses status conditions, and what each change does to
 * its timers, HP and other fields. The fixture holds one party member with known parameters; a
 * test sets bits and accumulators on it, calls AddStatus, ClsStatus or SetConditionTime, and reads
 * the same member back. Effects that depend on a magic are prepared through HitBy and requested
 * with Status::MagicChange. AddStatus gets its conditions as an argument, while ClsStatus takes
 * them from statusToRemoveAcc. Several tests build on what their earlier steps left behind, so the
 * order of steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

// Number of the one magic record these tests rewrite; it comes back as a result where a magic is
// bound to a weapon.
constexpr int kMagic = 40;

// The expected numbers below are worked out from the parameters set in the constructor, so
// changing one of them changes timers, HP limits and level results in several tests.
class StatusApplyTest : public DamageTest {
protected:
    StatusApplyTest() : actor(Member(0)) {
        // HP starts below the maximum so that both a fall to 0 and a heal to 500 show up.
        // baseMaxHp is the limit's reference: the maximum may grow to twice this value.
        actor.hp = 300;
        actor.maxHp = actor.baseMaxHp = 500;
        actor.vitality = 30;
        actor.magic = 40;
    }
    // Returns a reference into the actor's timer array, so a test can seed a timer as well as read
    // it. The enum value is the same index that SetConditionTime takes, for example 0 for stop, 1
    // for poison and 7 for regen.
    float& Timer(Condition c) { return actor.conditionTimer[static_cast<int>(c)]; }
    // A magic of effect kind `kind` and power `power` that hit the actor.
    MGC_DATA& HitBy(int kind, int power) {
        // The record is shared by the whole test: a later HitBy replaces kind and power, but
        // fields it does not write, such as element or songBits, are left to the caller through
        // the returned reference.
        MGC_DATA& magic = Magic(kMagic);
        magic.specialKind = kind;
        magic.power = power;
        // AddStatus finds the magic through the last user and its magic number. With a null
        // lastUser it falls back to the actor's own currentMagic, which the end of the
        // magic-change test relies on.
        actor.lastUser = &battle.act[5];
        actor.lastUserMagic = kMagic;
        return magic;
    }

    // A reference, so everything the battle calls change is seen here, and Init() resets the actor
    // in place without breaking the binding.
    BTLACT& actor;
};

// Covers the three rules for a timer: how long it runs, its limits, and whether an existing time
// may be raised. Some indexes take the given time (index 0 with 10 stores 10 x 1 x 4 = 40, index 4
// stores 10 x 2 x 4 = 80), with 0 asking for a computed time. Others ignore it: index 1 stores 600
// despite the 99. Indexes 12 and 13 store nothing.
TEST_F(StatusApplyTest, ConditionTimesByTheTable) {
    // Stored: time x multiplier x 4. Power 30, mind 40.
    const struct {
        int index, time;
        float expected;
    } cases[] = {
        {0, 0, 480}, {0, 10, 40},  {1, 99, 600}, {2, 0, 2400}, {3, 0, 2940}, {4, 0, 1280}, {4, 10, 80}, {5, 0, 720},
        {6, 99, 40}, {7, 99, 560}, {8, 99, 120}, {9, 0, 400},  {9, 7, 28},   {11, 99, 16}, {12, 5, 0},  {13, 5, 0},
    };
    for (const auto& c : cases) {
        // Cleared first so that the expected value can only come from this call and not from an
        // earlier case with the same index.
        actor.conditionTimer[c.index] = 0.0f;
        battle.SetConditionTime(actor, c.index, c.time, true);
        EXPECT_EQ(actor.conditionTimer[c.index], c.expected) << "index " << c.index << " time " << c.time;
    }
    // Poison at most 255; regen at least 30 units.
    actor.vitality = 250;
    // With the parameters of the table above poison came to 50 units of 12 and regen to 70 units
    // of 8. The new ones push both past their limits: poison stops at 255 units, and regen shrinks
    // to its floor of 30, which is 30 x 8 = 240.
    actor.magic = 100;
    Timer(Condition::Poison) = Timer(Condition::Regen) = 0.0f;
    battle.SetConditionTime(actor, 1, 0, true);
    battle.SetConditionTime(actor, 7, 0, true);
    EXPECT_EQ(Timer(Condition::Poison), 255 * 12);
    EXPECT_EQ(Timer(Condition::Regen), 240);

    // Without raising, a present condition can only keep or shorten its time.
    Timer(Condition::Stop) = 1000.0f;
    // The computed time is 480, so 1000 is cut to 480 here, the next call leaves 100 alone, and
    // the last one with raising allowed lifts 100 to 480.
    battle.SetConditionTime(actor, 0, 0, false);
    EXPECT_EQ(Timer(Condition::Stop), 480);
    Timer(Condition::Stop) = 100.0f;
    battle.SetConditionTime(actor, 0, 0, false);
    EXPECT_EQ(Timer(Condition::Stop), 100);
    battle.SetConditionTime(actor, 0, 0, true);
    EXPECT_EQ(Timer(Condition::Stop), 480);

    // The image count is never a time; indexes past the table do nothing.
    Timer(Condition::ImageCount) = 2.0f;
    // Index 10 is the image count, which shares the timer array but holds a number of images; a
    // time of 50 must not overwrite it. 14 and -1 lie outside the table on either side.
    battle.SetConditionTime(actor, 10, 50, true);
    battle.SetConditionTime(actor, 14, 50, true);
    battle.SetConditionTime(actor, -1, 50, true);
    EXPECT_EQ(Timer(Condition::ImageCount), 2.0f);
}

// The same fall is carried out differently depending on the `direct` argument, the side of the
// actor and the magic behind it. Init() between the parts clears the status, without which the
// stone of an earlier part would still be found by the later checks.
TEST_F(StatusApplyTest, FallsAndPetrification) {
    battle.AddStatus(actor, Status::Defeated | Status::Petrified, false);
    // Stone wins when both are added together: the defeat bit is not recorded, yet the HP still
    // drop to 0.
    EXPECT_EQ(actor.status, Statuses(Status::Petrified));
    EXPECT_EQ(actor.hp, 0);

    actor.Init();
    actor.hp = 300;
    battle.AddStatus(actor, Status::Defeated, true);
    EXPECT_EQ(actor.status, Statuses(Status::Defeated)) << "a direct fall is set at once";
    actor.Init();
    actor.hp = 300;
    battle.AddStatus(actor, Status::Defeated, false);
    EXPECT_TRUE(actor.status.None()) << "the application step carries out the fall";
    // The indirect path only leaves a mark that the actor fell; HP are already 0 at this point
    // although the status bit is not set yet.
    EXPECT_EQ(actor.hitTakenBits, static_cast<int>(HitTaken::Fell));
    EXPECT_EQ(actor.hp, 0);

    // A fall from a magic of kind 8 or 40 chooses how the actor goes.
    HitBy(static_cast<int>(MagicEffectKind::FallsOnApply), 0);
    // MagicChange has to accompany Defeated here, since it is the bit that asks for the effect of
    // the magic set up by HitBy.
    battle.AddStatus(actor, Status::Defeated | Status::MagicChange, false);
    EXPECT_TRUE(actor.resultBits.Has(Result::FallOnApply));
    HitBy(static_cast<int>(MagicEffectKind::Shrinks), 0);
    battle.AddStatus(actor, Status::Defeated | Status::MagicChange, false);
    EXPECT_TRUE(actor.resultBits.Has(Result::ShrinkFall));

    // An enemy is not turned to stone: it only loses its HP.
    BTLACT& enemy = Enemy(4);
    enemy.hp = 70;
    battle.AddStatus(enemy, Status::Petrified, false);
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_TRUE(enemy.status.None());

    // A kind-51 petrification heals a living member fully before the stone, and spares the undead with 1-8 HP.
    actor.Init();
    actor.hp = 300;
    actor.maxHp = 500;
    HitBy(static_cast<int>(MagicEffectKind::Petrifies), 0);
    battle.AddStatus(actor, Status::Petrified | Status::MagicChange, false);
    EXPECT_EQ(actor.hp, 500);
    EXPECT_TRUE(actor.Has(Status::Petrified));
    actor.Init();
    actor.hp = 300;
    // This field is what makes the member count as undead; kind, bits and starting HP are the same
    // as in the case before. The remaining HP are only known as a range, so both ends are checked.
    actor.markedMember = 1;
    HitBy(static_cast<int>(MagicEffectKind::Petrifies), 0);
    battle.AddStatus(actor, Status::Petrified | Status::MagicChange, false);
    EXPECT_FALSE(actor.Has(Status::Petrified));
    EXPECT_GE(actor.hp, 1);
    EXPECT_LE(actor.hp, 8);
}

// Each case compares the whole status set, so a condition that should have been dropped fails as
// clearly as one that is missing. Blocking works bit by bit: a confused actor given stop and
// blindness refuses the stop and still takes the blindness.
TEST_F(StatusApplyTest, ConditionsThatExcludeOrBlockOthers) {
    const struct {
        const char* what;
        // `had` is the set before the call and `added` the set passed in. A direct addition skips
        // the blocking rules but takes only the low byte, which holds poison and not haste.
        Statuses had, added;
        bool direct;
        Statuses expected;
    } cases[] = {
        {"slow replaces haste", Status::Haste, Status::Slow, false, Statuses(Status::Slow)},
        {"haste replaces slow", Status::Slow, Status::Haste, false, Statuses(Status::Haste)},
        {"a thrall takes no poison", Status::Thrall, Status::Poison, false, Statuses(Status::Thrall)},
        {"a thrall takes haste", Status::Thrall, Status::Haste, false, Status::Thrall | Status::Haste},
        {"stone blocks thrall", Status::Petrified, Status::Thrall, false, Statuses(Status::Petrified)},
        {"berserk blocks confusion", Status::Berserk, Status::Confused, false, Statuses(Status::Berserk)},
        {"confusion blocks stop", Status::Confused, Status::Stop | Status::Blind, false,
         Status::Confused | Status::Blind},
        {"paralysis blocks itself", Status::Paralysed, Status::Paralysed, false, Statuses(Status::Paralysed)},
        {"a controlled enemy takes no berserk", Status::Controlled, Status::Berserk, false,
         Statuses(Status::Controlled)},
        {"direct: only the low byte", {}, Status::Poison | Status::Haste, true, Statuses(Status::Poison)},
        {"direct: no blocking", Status::Thrall, Status::Poison, true, Status::Thrall | Status::Poison},
        {"carried bits",
         {},
         Status::AutoAttack | Status::KeptOnFallLow,
         false,
         Status::AutoAttack | Status::KeptOnFallLow},
        {"the low-HP mark is not set by adding it", {}, Status::Critical, false, Statuses{}},
    };
    for (const auto& c : cases) {
        // Starts each case from a reset actor, so the fields the case depends on have to be given
        // again afterwards.
        actor.Init();
        actor.inUse = 1;
        actor.hp = 300;
        actor.maxHp = 500;
        actor.status = c.had;
        battle.AddStatus(actor, c.added, c.direct);
        EXPECT_EQ(actor.status, c.expected) << c.what;
    }
}

// The given times are read from statusTimeAcc, whose indexes differ from those of the timers: stop
// is 19 there but 0 in conditionTimer.
TEST_F(StatusApplyTest, TimersArmedWhenConditionsStart) {
    actor.statusTimeAcc[2] = 10;  // poison ignores it
    actor.statusTimeAcc[19] = 5;  // stop: 5 x 4
    battle.AddStatus(actor, Status::Poison | Status::Stop, false);
    EXPECT_EQ(Timer(Condition::Poison), 600);
    EXPECT_EQ(Timer(Condition::Stop), 20);

    // Stopped again for longer: the timer only keeps or shortens.
    actor.statusTimeAcc[19] = 50;
    // 50 would be 50 x 4 = 200, but the actor is already stopped, so the smaller 20 stays. When
    // stop first began, the timer could rise from 0.
    battle.AddStatus(actor, Status::Stop, false);
    EXPECT_EQ(Timer(Condition::Stop), 20);

    // Sap arms its duration and its period; muting and reflection always raise.
    battle.AddStatus(actor, Status::Sap | Status::Reflect, false);
    // These are the same values as indexes 5, 11 and 2 give in the table test. One bit, Sap, arms
    // two timers.
    EXPECT_EQ(Timer(Condition::SapDuration), 720);
    EXPECT_EQ(Timer(Condition::SapPeriod), 16);
    EXPECT_EQ(Timer(Condition::Reflect), 2400);
    EXPECT_TRUE(actor.status.HasAll(Status::Sap | Status::Reflect | Status::Poison | Status::Stop));
}

// Below two images the call adds the given number, taken as at least 1 and at most 2: 0 given 0
// becomes 1, and 1 given 5 becomes 3. From two upwards nothing is added and only the whole part is
// kept, so 2.5 becomes 2.
TEST_F(StatusApplyTest, ImageCounts) {
    const struct {
        float count;
        int given;
        float expected;
    } cases[] = {{0, 0, 1}, {0, 5, 2}, {1, 1, 2}, {1, 5, 3}, {2, 1, 2}, {2.5f, 1, 2}, {3, 1, 3}};
    for (const auto& c : cases) {
        // Without this the images of the previous case would still be present and the condition
        // would not be starting anew.
        actor.status = {};
        Timer(Condition::ImageCount) = c.count;
        actor.statusTimeAcc[8] = c.given;
        battle.AddStatus(actor, Status::Images, false);
        EXPECT_EQ(Timer(Condition::ImageCount), c.expected) << c.count << " given " << c.given;
        EXPECT_TRUE(actor.Has(Status::Images));
    }
}

TEST_F(StatusApplyTest, ThrallRestoresAFallenActor) {
    actor.status = Status::Defeated;
    actor.hp = 0;
    // Thrall and defeat cannot stand together: the defeat bit is taken away and HP are filled to
    // maxHp, even on the direct path.
    battle.AddStatus(actor, Status::Thrall, true);
    EXPECT_EQ(actor.status, Statuses(Status::Thrall));
    EXPECT_EQ(actor.hp, 500);
}

// The condition is refused as long as the magic carries no song bits. Once it starts, the bits
// become the actor's song number and the song value starts over from 0, which the seeded 3 makes
// visible.
TEST_F(StatusApplyTest, SongNeedsASongNumber) {
    HitBy(0, 0);
    battle.AddStatus(actor, Status::Singing, false);
    EXPECT_FALSE(actor.Has(Status::Singing));
    Magic(kMagic).songBits = 0x5;
    Timer(Condition::SongValue) = 3.0f;
    // The open extra turn belongs to the singer, so starting the song must both drop the pointer
    // and close the turn.
    battle.schedule.extraTurnActor = &actor;
    battle.schedule.extraTurnOpen = 1;
    battle.AddStatus(actor, Status::Singing, false);
    EXPECT_TRUE(actor.Has(Status::Singing));
    EXPECT_EQ(actor.songNumber, 0x5);
    EXPECT_EQ(Timer(Condition::SongValue), 0.0f);
    EXPECT_EQ(Timer(Condition::Song), 120.0f);
    EXPECT_EQ(battle.schedule.extraTurnActor, nullptr);
    EXPECT_EQ(battle.schedule.extraTurnOpen, 0);
}

// Goes through the effect kinds one after another on the same actor. Results carry over, so a new
// step belongs after those whose numbers it would disturb.
TEST_F(StatusApplyTest, TheChangesOfTheMagicThatHit) {
    // Passes only MagicChange, so no ordinary condition is added and whatever changes comes from
    // the kind and power alone.
    const auto change = [&](MagicEffectKind kind, int power) {
        HitBy(static_cast<int>(kind), power);
        battle.AddStatus(actor, Status::MagicChange, false);
    };
    actor.level = 30;
    change(MagicEffectKind::LevelPercent, 50);
    EXPECT_EQ(actor.level, 15);
    // 15 - 40 would be -25; the level stops at 1, which is also the starting level of the last
    // step in this test.
    change(MagicEffectKind::LevelAdd, -40);
    EXPECT_EQ(actor.level, 1);

    // Current HP grow together with the maximum, from 300 to 450. The second use reaches the limit
    // of 2 x 500 and the third has no further effect.
    change(MagicEffectKind::MaxHpPercent, 50);
    EXPECT_EQ(actor.maxHp, 750);
    EXPECT_EQ(actor.hp, 450);
    change(MagicEffectKind::MaxHpPercent, 50);
    EXPECT_EQ(actor.maxHp, 1000) << "at most twice the base";
    change(MagicEffectKind::MaxHpPercent, 50);
    EXPECT_EQ(actor.maxHp, 1000);

    actor.attackBonus = 0;
    // Power 30 is stored as 20. As the bonus is then above 0, the later power 5 is ignored instead
    // of being added or replacing it.
    change(MagicEffectKind::AttackBonus, 30);
    EXPECT_EQ(actor.attackBonus, 20);
    change(MagicEffectKind::AttackBonus, 5);
    EXPECT_EQ(actor.attackBonus, 20) << "only from 0 or below";

    actor.defense = 40;
    actor.magicDefense = 30;
    // The two defences are changed at once and the percentage itself is kept in defensePct.
    change(MagicEffectKind::DefencePercent, 50);
    EXPECT_EQ(actor.defense, 20);
    EXPECT_EQ(actor.magicDefense, 15);
    EXPECT_EQ(actor.defensePct, 50);

    Magic(kMagic).element = 0x10;
    // Each of the four kinds copies the magic's element bit into a different word. elementHalf is
    // checked last because none of them may write to it.
    change(MagicEffectKind::MakesWeak, 0);
    EXPECT_EQ(actor.elementWeak, 0x10);
    change(MagicEffectKind::MakesAbsorb, 0);
    EXPECT_EQ(actor.elementAbsorb, 0x10);
    change(MagicEffectKind::MakesNull, 0);
    EXPECT_EQ(actor.elementNull, 0x10);
    change(MagicEffectKind::BoostsElement, 0);
    EXPECT_EQ(actor.elementBoost, 0x10);
    // The changed element words survive a re-read of the member through the defence additions.
    EXPECT_EQ(actor.defenceAdditions[static_cast<int>(ElementMask::Weak)], 0x10);
    EXPECT_EQ(actor.defenceAdditions[static_cast<int>(ElementMask::Nullify)], 0x10);
    EXPECT_EQ(actor.defenceAdditions[static_cast<int>(ElementMask::Absorb)], 0x10);
    EXPECT_EQ(actor.defenceAdditions[static_cast<int>(ElementMask::Boost)], 0x10);
    EXPECT_EQ(actor.elementHalf, 0);

    actor.raceBits = 0x2;
    Magic(kMagic).raceBits = 0x8;
    // Race bits are merged, not replaced: 0x2 with 0x8 gives 0xa.
    change(MagicEffectKind::AddsRace, 0);
    EXPECT_EQ(actor.raceBits, 0xa);

    change(MagicEffectKind::BattleSpeed, 0);
    EXPECT_EQ(battle.schedule.battleSpeedValue, 5);

    // MagicChange is included on purpose: it is an instruction rather than a condition, so it must
    // not turn up among the immunities.
    Magic(kMagic).statusBits = static_cast<int32_t>((Status::Poison | Status::MagicChange).ToWord());
    change(MagicEffectKind::AddsImmunity, 0);
    EXPECT_EQ(actor.abilityBits, static_cast<int32_t>(Status::Poison));

    change(MagicEffectKind::BindsToWeapon, 0);
    EXPECT_EQ(actor.magicSwordId, kMagic);

    change(MagicEffectKind::MagicBarrier, 0);
    EXPECT_TRUE(battle.flow.battleState.Has(BattleStateBit::MagicBarrier));
    // Assigning the whole state also removes the barrier set just before, so the check afterwards
    // proves that the lock refused a new one.
    battle.flow.battleState = BattleStateBit::Locked;
    change(MagicEffectKind::MagicBarrier, 0);
    EXPECT_FALSE(battle.flow.battleState.Has(BattleStateBit::MagicBarrier));

    // Without a last user the actor's own current magic counts.
    actor.lastUser = nullptr;
    actor.currentMagic = kMagic;
    Magic(kMagic).specialKind = static_cast<int>(MagicEffectKind::LevelAdd);
    Magic(kMagic).power = 4;
    battle.AddStatus(actor, Status::MagicChange, false);
    EXPECT_EQ(actor.level, 5);
}

// The extended status and result bits are cleared for each kind so that the second cannot pass on
// the marks left by the first.
TEST_F(StatusApplyTest, KindsThirtyFiveAndFiftySixRemoveTheActorWithoutTouchingItsTurn) {
    for (const MagicEffectKind kind : {MagicEffectKind::RemovesActor, MagicEffectKind::RemovesActorToo}) {
        actor.statusEx = {};
        actor.resultBits = {};
        HitBy(static_cast<int>(kind), 0);
        battle.AddStatus(actor, Status::MagicChange, false);
        EXPECT_TRUE(actor.HasEx(StatusEx::Removed));
        EXPECT_FALSE(actor.resultBits.Has(Result::InCommandQueue));
    }
}

// The request in statusToRemoveAcc is a wish list: the low-HP mark, conditions named in
// autoStatus, and berserk under auto-attack stay even when asked for. Auto-attack itself stays as
// well, while blindness in the same request goes.
TEST_F(StatusApplyTest, RemovingConditions) {
    const struct {
        const char* what;
        Statuses had, asked;
        int autoStatus;
        Statuses left;
    } cases[] = {
        {"plain", Status::Poison | Status::Blind | Status::Muted | Status::Float, Status::Poison | Status::Blind, 0,
         Status::Muted | Status::Float},
        {"never the low-HP mark", Status::Critical | Status::Blind, Status::Critical | Status::Blind, 0,
         Statuses(Status::Critical)},
        {"permanent ones stay", Status::Float | Status::Blind, Status::Float | Status::Blind,
         0x80 | static_cast<int>(Status::Float), Statuses(Status::Float)},
        {"auto-attack keeps berserk", Status::Berserk | Status::AutoAttack | Status::Blind,
         Status::Berserk | Status::AutoAttack | Status::Blind, 0, Status::Berserk | Status::AutoAttack},
        {"only what it has", Status::Blind, Status::Poison, 0, Statuses(Status::Blind)},
    };
    for (const auto& c : cases) {
        actor.status = c.had;
        actor.statusToRemoveAcc = c.asked;
        actor.autoStatus = c.autoStatus;
        battle.ClsStatus(actor);
        EXPECT_EQ(actor.status, c.left) << c.what;
    }
}

TEST_F(StatusApplyTest, RemovalSideEffects) {
    // A revival sets HP from the accumulated healing (at least 1, at most the maximum) and leaves the rest to the
    // application step.
    const struct { int hpAcc, hp; } revivals[] = {{0, 1}, {120, 120}, {900, 500}};
    for (const auto& c : revivals) {
        actor.status = Status::Defeated | Status::Poison;
        // Poison is requested together with the revival and still remains afterwards, which shows
        // that a revival leaves the whole removal for later and not just the defeat bit.
        actor.statusToRemoveAcc = Status::Defeated | Status::Poison;
        actor.hpAcc = c.hpAcc;
        battle.ClsStatus(actor);
        EXPECT_EQ(actor.hp, c.hp) << c.hpAcc;
        EXPECT_EQ(actor.status, Status::Defeated | Status::Poison);
    }
    actor.mp = 0;
    actor.maxMp = 80;
    HitBy(static_cast<int>(MagicEffectKind::RevivesWithMp), 0);
    // The actor is still defeated from the loop above. MagicChange in a removal request makes the
    // magic's kind count, here filling MP to the maximum.
    actor.statusToRemoveAcc = Status::Defeated | Status::MagicChange;
    battle.ClsStatus(actor);
    EXPECT_EQ(actor.mp, 80);

    // Thrall ends with 1-9 HP, or the accumulated healing when that is more.
    actor.status = Status::Thrall;
    actor.statusToRemoveAcc = Status::Thrall;
    actor.hpAcc = 50;
    battle.ClsStatus(actor);
    EXPECT_EQ(actor.hp, 50);
    actor.status = Status::Thrall;
    // Only the status and the healing are set again. The removal request survives ClsStatus;
    // otherwise HP would still be 50 and miss the range of 1 to 9.
    actor.hpAcc = 0;
    battle.ClsStatus(actor);
    EXPECT_GE(actor.hp, 1);
    EXPECT_LE(actor.hp, 9);

    // Removing the low-HP mark restores HP; a form change shows; stop clears its timer.
    actor.status = Status::FormA | Status::Stop;
    // The actor does not carry the low-HP mark here; asking for its removal is enough to fill the
    // HP, which were at most 9 before.
    actor.statusToRemoveAcc = Status::Critical | Status::FormA | Status::Stop;
    Timer(Condition::Stop) = 300.0f;
    battle.ClsStatus(actor);
    EXPECT_EQ(actor.hp, 500);
    EXPECT_TRUE(actor.resultBits.Has(Result::LookChange));
    EXPECT_EQ(Timer(Condition::Stop), 0.0f);
    EXPECT_TRUE(actor.status.None());
}

}  // namespace
