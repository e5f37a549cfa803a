/*
 * Checks what SetAttackDamage does with a blow: the HP and MP changes it books, the result and hit
 * bits, the barrier, the money cost, and the statuses it adds, removes or times. The fixture keeps
 * one attacker, one target and a program that hits for exactly 100, so an expected value shows the
 * outcome rule alone. A test sets flags and actor fields, calls Hit and reads the pending fields.
 * Those stay from hit to hit, so the target is initialised again where old values would disturb
 * the next check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/battle/DamageFixture.h"

using namespace btl;

namespace {

constexpr int kProgram = 7;
constexpr uint32_t F(ProgramFlag f) {
    return static_cast<uint32_t>(f);
}
constexpr uint32_t kPhysical = F(ProgramFlag::Physical);
constexpr uint32_t kHp = F(ProgramFlag::ChangesHp);

// Program 7 always hits (hit kind 4) for A = 100 (attack kind 19) times 1 (kind 12) with no defence (kind 3), so
// no roll is drawn before the statuses; the status rolls use chance 128 (always) or 0 (never).
class DamageOutcomeTest : public DamageTest {
protected:
    // The references are bound once to slots of the battle. Init clears an actor in place, so
    // attacker and target stay valid through the whole test.
    DamageOutcomeTest() : attacker(Member(0)), target(Enemy(4)) {
        attacker.attack = 100;
        // Used with level 20: 20 x 10 + 5 = 205 for the barrier, 20 x 5 = 100 for the money cost.
        attacker.magicPower = 10;
        attacker.magicPower2 = 5;
        Flags(kPhysical | kHp);
    }

    // Writes the whole record, so it also brings back hit kind 4 after a test has put another kind
    // there.
    void Flags(uint32_t flags) { Program(kProgram, 19, 12, 4, 3, 0, flags); }
    void Hit(bool single = true, bool split = false) {
        battle.SetAttackDamage(attacker, target, kProgram, single, split);
    }
    // The status list lives on the attacker; the program's flags decide what is done with it:
    // cure, inflict, toggle or pick one.
    void Inflicts(Statuses statuses, int time, int chance) {
        attacker.inflictStatus = static_cast<int32_t>(statuses.ToWord());
        attacker.inflictTime = time;
        attacker.inflictChance = chance;
    }
    // Turns a single-bit status into its index in statusTime; 0x4 gives 2. A value with no bit or
    // several gives -1, which must not be used as an index.
    static int Bit(Status s) {
        for (int i = 0; i < 32; ++i) {
            if (static_cast<uint32_t>(s) == 1u << i) return i;
        }
        return -1;
    }

    BTLACT& attacker;
    BTLACT& target;
};

TEST_F(DamageOutcomeTest, HpLossHitBitsAndMisses) {
    Hit();
    EXPECT_EQ(target.hpDelta, -100);
    EXPECT_EQ(target.resultBits.ToWord(), 0x19u);
    // In these checks 0x80 comes with a blow from a member and 0x200 with one from an enemy, while
    // 0x1 goes with a physical program.
    EXPECT_EQ(target.hitTakenBits, 0x80 | 0x1);

    target.Init();
    Hit(false, true);
    EXPECT_EQ(target.hpDelta, -50) << "a split hit is halved";
    EXPECT_EQ(target.hitTakenBits, 0x80 | 0x4 | 0x1);

    // An enemy's magic marks the magical bit; a party member's only through its parameter bit 0x200.
    BTLACT& enemy = Enemy(5);
    enemy.attack = 100;
    BTLACT& member = Member(1);
    Flags(F(ProgramFlag::Magical) | kHp);
    battle.SetAttackDamage(enemy, member, kProgram, true, false);
    EXPECT_EQ(member.hitTakenBits, 0x200 | 0x2);
    target.Init();
    Hit();
    EXPECT_EQ(target.hitTakenBits, 0x80);
    attacker.actionParamBits = 0x200;
    Hit();
    EXPECT_EQ(target.hitTakenBits, 0x80 | 0x2);

    // A miss marks the target and changes nothing.
    target.Init();
    // Hit kind 3 in place of 4 makes the blow miss every time.
    Program(kProgram, 19, 12, 3, 3, 0, kPhysical | kHp);
    Hit();
    EXPECT_EQ(target.hpDelta, 0);
    EXPECT_EQ(target.resultBits.ToWord(), static_cast<uint32_t>(Result::Missed));

    // A record that does not exist, or program 0, does nothing at all.
    target.Init();
    battle.SetAttackDamage(attacker, target, 0, true, false);
    battle.SetAttackDamage(attacker, target, 99, true, false);
    EXPECT_EQ(target.hitTakenBits, 0);
}

TEST_F(DamageOutcomeTest, ATargetThatTakesNoDamage) {
    target.statusEx = StatusEx::NoDamage;
    // With this chance poison would be certain, so its absence shows that the target takes no
    // statuses either.
    Inflicts(Status::Poison, 10, kAlwaysInflict);
    Flags(kPhysical | kHp | F(ProgramFlag::Inflicts));
    Hit();
    EXPECT_EQ(target.hpDelta, 0);
    EXPECT_EQ(target.resultBits.ToWord(), 0x20000800u);
    EXPECT_TRUE(target.statusToAdd.None());
}

TEST_F(DamageOutcomeTest, TheBarrierIsRaisedAndSpent) {
    Flags(F(ProgramFlag::RaisesBarrier));
    Hit();
    EXPECT_EQ(battle.damage.partyBarrier, 20 * 10 + 5);
    EXPECT_EQ(battle.damage.partyBarrierOn, 1);
    EXPECT_EQ(target.hitTakenBits, 0) << "raising the barrier hits nobody";

    // Each physical hit on a member uses up its damage; at 0 the barrier is off.
    BTLACT& enemy = Enemy(5);
    enemy.attack = 150;
    BTLACT& member = Member(1);
    Flags(kPhysical | kHp);
    // The blow of 150 takes the barrier from 205 to 55. The next one is more than what is left, so
    // the barrier goes off.
    battle.SetAttackDamage(enemy, member, kProgram, true, false);
    EXPECT_EQ(member.evadeKind, static_cast<int>(EvadeKind::Barrier));
    EXPECT_TRUE(member.resultBits.Has(Result::Barrier));
    EXPECT_EQ(battle.damage.partyBarrier, 55);
    battle.SetAttackDamage(enemy, member, kProgram, true, false);
    EXPECT_EQ(battle.damage.partyBarrierOn, 0);
    // Clears the Barrier bit of the earlier hits, so the last check sees the third hit alone.
    member.Init();
    battle.SetAttackDamage(enemy, member, kProgram, true, false);
    EXPECT_FALSE(member.resultBits.Has(Result::Barrier));
}

// The rows leave out the Physical flag, because a physical hit removes statuses of its own, which
// would show up in targetRemoves. Result bits are checked with HasAll, so extra ones pass, while
// statuses have to match exactly.
TEST_F(DamageOutcomeTest, DrainHealAndReviveByWhoIsUndead) {
    const struct {
        const char* what;
        uint32_t flags;
        std::function<void(BTLACT&, BTLACT&)> setup;
        int attackerHp, targetHp;
        uint32_t targetAdds, targetRemoves, targetResultHas;
    } cases[] = {
        {"drain", kHp | F(ProgramFlag::Drains), [](BTLACT&, BTLACT&) {}, 100, -100, 0, 0, 0},
        {"drain on the undead reverses", kHp | F(ProgramFlag::Drains),
         [](BTLACT&, BTLACT& t) { t.raceBits = kRaceUndead; }, -100, 100, 0, 0, 0},
        {"drain that heals the undead", kHp | F(ProgramFlag::Drains),
         [](BTLACT& a, BTLACT& t) {
             t.markedMember = 1;
             a.actionFlags = ActionFlag::HealUndead;
         },
         100, -100, 0, 0, 0},
        {"heal", kHp | F(ProgramFlag::Heals), [](BTLACT&, BTLACT&) {}, 0, 100, 0, 0, 0},
        {"heal hurts the undead", kHp | F(ProgramFlag::Heals), [](BTLACT&, BTLACT& t) { t.raceBits = kRaceUndead; }, 0,
         -100, 0, 0, 0},
        {"heal on a fallen undead-flagged target heals", kHp | F(ProgramFlag::Heals),
         [](BTLACT&, BTLACT& t) {
             // Being down comes before the mark: the fallen target is healed like a living one.
             t.markedMember = 1;
             t.status = Status::Defeated;
         },
         0, 100, 0, 0, 0},
        {"revive", kHp | F(ProgramFlag::Heals) | F(ProgramFlag::Revives), [](BTLACT&, BTLACT&) {}, 0, 100, 0,
         static_cast<uint32_t>(Status::Critical), 0x20000041u},
        {"revive on the undead lays it low", kHp | F(ProgramFlag::Heals) | F(ProgramFlag::Revives),
         [](BTLACT&, BTLACT& t) { t.raceBits = kRaceUndead; }, 0, 0, static_cast<uint32_t>(Status::Critical), 0,
         0x20000101u},
        {"revive on an elusive undead does nothing", kHp | F(ProgramFlag::Heals) | F(ProgramFlag::Revives),
         [](BTLACT&, BTLACT& t) { t.raceBits = kRaceUndead | kRaceElusive; }, 0, 0, 0, 0, 0},
        {"half and paralyse halves", kHp, [](BTLACT& a, BTLACT&) { a.actionFlags = ActionFlag::HalfAndParalyse; }, 0,
         -50, static_cast<uint32_t>(Status::Paralysed), 0, 0x81u},
    };
    for (const auto& c : cases) {
        // Clearing both actors also takes away what the fixture set, so use, side, level and
        // attack are set again before the row's own set-up.
        attacker.Init();
        target.Init();
        attacker.inUse = target.inUse = 1;
        attacker.side = ActorSide::Party;
        attacker.member = &members_[0];
        target.side = ActorSide::Enemy;
        attacker.level = target.level = 20;
        attacker.attack = 100;
        Flags(c.flags);
        c.setup(attacker, target);
        Hit();
        EXPECT_EQ(attacker.hpDelta, c.attackerHp) << c.what;
        EXPECT_EQ(target.hpDelta, c.targetHp) << c.what;
        EXPECT_EQ(target.statusToAdd.ToWord(), c.targetAdds) << c.what;
        EXPECT_EQ(target.statusToRemove.ToWord(), c.targetRemoves) << c.what;
        EXPECT_TRUE(target.resultBits.HasAll(Results::FromWord(c.targetResultHas))) << c.what;
    }
    // Reads the flag left by the last row, so the half-and-paralyse row has to stay last. It shows
    // that the hit does not use the flag up.
    EXPECT_TRUE(attacker.actionFlags.Has(ActionFlag::HalfAndParalyse));
}

TEST_F(DamageOutcomeTest, DrainReachesTheSummoner) {
    BTLACT& summon = Use(kSummonSlot, ActorSide::Summon);
    summon.attack = 100;
    // The summoned actor strikes, but the drained HP goes to the actor that summoner points at.
    battle.damage.summoner = &attacker;
    Flags(kHp | F(ProgramFlag::Drains));
    battle.SetAttackDamage(summon, target, kProgram, true, false);
    EXPECT_EQ(attacker.hpDelta, 100);
    EXPECT_TRUE(attacker.actionFlags.Has(ActionFlag::DrainReceiver));
    EXPECT_EQ(summon.hpDelta, 0);
}

TEST_F(DamageOutcomeTest, MpDrainTakesAtMostWhatIsThere) {
    // The blow is worth 100 but the target has 30 MP: the loss is cut to 30 and the attacker gains
    // that same amount.
    target.mp = 30;
    Flags(F(ProgramFlag::ChangesMp) | F(ProgramFlag::Drains));
    Hit();
    EXPECT_EQ(target.mpDelta, -30);
    EXPECT_EQ(attacker.mpDelta, 30);
}

TEST_F(DamageOutcomeTest, SharingOutNeedsSomeoneToShareWith) {
    // Two standing members share an enemy's loss; the fallen and the airborne do not.
    Member(1);
    Member(2).status = Status::Defeated;
    // The expected 50 is 100 / 2, so the fallen and the airborne member are left out of the
    // divisor too.
    Member(3).statusEx = StatusEx::Airborne;
    Flags(kHp | F(ProgramFlag::ShareOut));
    Hit();
    EXPECT_EQ(target.hpDelta, -100);
    EXPECT_EQ(battle.act[0].hpDelta, 50);
    EXPECT_EQ(battle.act[1].hpDelta, 50);
    EXPECT_EQ(battle.act[2].hpDelta, 0);

    // A member hitting a member with no enemy in the battle: nothing to divide by, nothing shared.
    target.inUse = 0;
    BTLACT& ally = battle.act[1];
    // Holds 50 from the sharing above, which would add to the -100.
    ally.hpDelta = 0;
    battle.SetAttackDamage(attacker, ally, kProgram, true, false);
    EXPECT_EQ(ally.hpDelta, -100);
}

TEST_F(DamageOutcomeTest, MoneyCostsLevelTimesSecondPower) {
    Flags(kHp | F(ProgramFlag::CostsMoney));
    // The price is 20 x 5 = 100. With 50 the blow is called off as a whole and the money stays;
    // with 500 it strikes and leaves 400.
    game.SetMoney(50);
    Hit();
    EXPECT_EQ(target.hpDelta, 0);
    EXPECT_EQ(game.GetMoney(), 50);
    game.SetMoney(500);
    target.Init();
    Hit();
    EXPECT_EQ(target.hpDelta, -100);
    EXPECT_EQ(game.GetMoney(), 400);
}

// Cures and toggles work here with chance 0, so they do not roll against it. The rows use no
// Physical flag, which keeps the statuses a physical hit ends out of the removes column.
TEST_F(DamageOutcomeTest, StatusesCuredInflictedToggledAndPicked) {
    const uint32_t kCure = F(ProgramFlag::Cures), kInflict = F(ProgramFlag::Inflicts),
                   kToggle = F(ProgramFlag::Toggles);
    const struct {
        const char* what;
        uint32_t flags;
        Statuses list;
        int chance;
        std::function<void(BTLACT&, BTLACT&)> setup;
        uint32_t adds, removes, resultHas;
    } cases[] = {
        {"cure", kCure, Status::Poison, 0, [](BTLACT&, BTLACT&) {}, 0, 0x4, 0x41},
        {"cure of a fall on a living target shows nothing", kCure, Status::Defeated, 0, [](BTLACT&, BTLACT&) {}, 0,
         0x80, 0x841},
        {"cure of a fall kills the undead race", kCure, Status::Defeated, 0,
         [](BTLACT&, BTLACT& t) { t.raceBits = kRaceUndead; }, 0x80, 0, 0x20000101},
        {"cure of a fall lays the undead flag low", kCure, Status::Defeated, 0,
         [](BTLACT&, BTLACT& t) { t.markedMember = 1; }, static_cast<uint32_t>(Status::Critical), 0, 0x20000101},
        {"cure of a fall revives a fallen undead flag", kCure, Status::Defeated, 0,
         [](BTLACT&, BTLACT& t) {
             // The fall is cured here, whereas a standing target with the same mark is laid low.
             t.markedMember = 1;
             t.status = Status::Defeated;
         },
         0, 0x80, 0x841},
        {"inflict", kInflict, Status::Poison, kAlwaysInflict, [](BTLACT&, BTLACT&) {}, 0x4, 0, 0x81},
        {"inflict, chance 0", kInflict, Status::Poison, 0, [](BTLACT&, BTLACT&) {}, 0, 0, 0},
        {"inflict on the immune", kInflict, Status::Poison | Status::Blind, kAlwaysInflict,
         [](BTLACT&, BTLACT& t) { t.abilityBits = static_cast<int32_t>(Status::Poison); }, 0x1, 0, 0x81},
        {"ignoring immunity", kInflict, Status::Poison, kAlwaysInflict,
         [](BTLACT& a, BTLACT& t) {
             // abilityBits holds the statuses the target is immune to; IgnoreImmunity lets poison
             // through all the same.
             t.abilityBits = static_cast<int32_t>(Status::Poison);
             a.statusEx = StatusEx::IgnoreImmunity;
         },
         0x4, 0, 0x81},
        {"ignoring immunity keeps berserk off a proof enemy", kInflict, Status::Berserk | Status::Blind, kAlwaysInflict,
         [](BTLACT& a, BTLACT& t) {
             // Monster 2 is berserk-proof, and that holds even against IgnoreImmunity. Blind still
             // gets in, so one refused status does not stop the rest.
             a.statusEx = StatusEx::IgnoreImmunity;
             t.enemyId = 2;
         },
         0x1, 0, 0x81},
        {"a fall inflicted on the undead takes the low mark", kInflict, Status::Defeated, kAlwaysInflict,
         [](BTLACT&, BTLACT& t) { t.raceBits = kRaceUndead; }, 0, static_cast<uint32_t>(Status::Critical), 0x20000041},
        {"toggle", kToggle, Status::Float | Status::Poison, 0, [](BTLACT&, BTLACT& t) { t.status = Status::Float; },
         0x4, 0x8, 0x101},
        {"a thrall takes none of the blocked", kInflict, Status::Poison | Status::Haste, kAlwaysInflict,
         [](BTLACT&, BTLACT& t) { t.status = Status::Thrall; }, static_cast<uint32_t>(Status::Haste), 0, 0x81},
        {"a controlled enemy drops berserk and confusion", kInflict, Status::Berserk | Status::Poison, kAlwaysInflict,
         [](BTLACT&, BTLACT& t) { t.status = Status::Controlled; }, 0x4, 0, 0x81},
    };
    Monster(2).flags = EnemyFlag::BerserkProof;
    for (const auto& c : cases) {
        // The attacker is not initialised in this loop, so the IgnoreImmunity of a former row has
        // to be taken off by hand.
        attacker.statusEx = {};
        target.Init();
        target.inUse = 1;
        target.side = ActorSide::Enemy;
        target.level = 20;
        Flags(kHp | c.flags);
        Inflicts(c.list, 10, c.chance);
        c.setup(attacker, target);
        Hit();
        EXPECT_EQ(target.statusToAdd.ToWord(), c.adds) << c.what;
        EXPECT_EQ(target.statusToRemove.ToWord(), c.removes) << c.what;
        EXPECT_TRUE(target.resultBits.HasAll(Results::FromWord(c.resultHas))) << c.what;
        if (c.resultHas != 0) {
            EXPECT_FALSE(target.resultBits.Has(Result::Missed)) << c.what;
        }
    }
}

TEST_F(DamageOutcomeTest, StatusTimesByLevels) {
    Flags(kHp | F(ProgramFlag::Inflicts));
    Inflicts(Status::Poison | Status::Reflect, 30, kAlwaysInflict);
    // The 40 already running beats the new 30, while reflect has no longer time running and gets
    // the 30.
    target.statusTime[Bit(Status::Poison)] = 40;
    Hit();
    EXPECT_EQ(target.statusTime[Bit(Status::Poison)], 40) << "a longer time stays";
    EXPECT_EQ(target.statusTime[Bit(Status::Reflect)], 30);

    // Level-based: + attacker level / 4 (+ target level / 4 except for reflect); 30 on an elusive target.
    attacker.statusEx = StatusEx::LevelTime;
    target.Init();
    target.inUse = 1;
    target.side = ActorSide::Enemy;
    // Level 40 gives 40 / 4 = 10, and the attacker's level 20 gives 5, so poison lasts 45 and
    // reflect 35.
    target.level = 40;
    Hit();
    EXPECT_EQ(target.statusTime[Bit(Status::Poison)], 30 + 5 + 10);
    EXPECT_EQ(target.statusTime[Bit(Status::Reflect)], 30 + 5);
    // Needed because a longer time stays: the 45 from the last hit would outlast the 30 expected
    // next.
    target.Init();
    target.inUse = 1;
    target.raceBits = kRaceElusive;
    Hit();
    EXPECT_EQ(target.statusTime[Bit(Status::Poison)], 30);
    EXPECT_EQ(target.statusTime[Bit(Status::Reflect)], 30 + 5);
}

TEST_F(DamageOutcomeTest, OneRandomStatusByTheRoll) {
    // Blind, poison, float: the (rand(300) / 100)-th of them from bit 0.
    Flags(kHp | F(ProgramFlag::InflictsOne));
    Inflicts(Status::Blind | Status::Poison | Status::Float, 10, 0);
    const Status order[] = {Status::Blind, Status::Poison, Status::Float};
    for (const long seed : {3L, 4L, 5L, 6L}) {
        target.Init();
        target.inUse = 1;
        // Draws the roll ahead of the hit: 0 to 299 divided by 100 gives 0, 1 or 2, an index into
        // order. A roll of 150 would pick poison.
        const int pick = Rolls(seed, {300})[0] / 100;
        // Starts the sequence again, so that Hit draws the same number. This works as long as
        // nothing in the hit rolls before the status pick.
        Seed(seed);
        Hit();
        EXPECT_EQ(target.statusToAdd.ToWord(), static_cast<uint32_t>(order[pick])) << seed;
        EXPECT_EQ(target.statusTime[Bit(order[pick])], 10);
    }
}

TEST_F(DamageOutcomeTest, StatusesGoToTheAttackerWithItsOwnMagic) {
    Flags(kHp | F(ProgramFlag::Inflicts) | F(ProgramFlag::StatusToAttacker));
    Inflicts(Status::Haste | Status::MagicChange, 10, kAlwaysInflict);
    attacker.currentMagic = 33;
    Hit();
    EXPECT_EQ(attacker.statusToAdd, Status::Haste | Status::MagicChange);
    EXPECT_TRUE(target.statusToAdd.None());
    // With the statuses turned on itself, the attacker becomes its own last user, with the number
    // of the magic it was using.
    EXPECT_EQ(attacker.lastUser, &attacker);
    EXPECT_EQ(attacker.lastUserMagic, 33);
}

TEST_F(DamageOutcomeTest, ABoundMagicBringsItsStatusesItsDrainAndItsProgram) {
    constexpr int kBound = 30;
    attacker.magicSwordOn = 1;
    attacker.magicSwordId = kBound;
    MGC_DATA& bound = Magic(kBound);

    // Its statuses replace the action's and always roll, even without program flag 0x200.
    Inflicts(Status::Blind, 5, kAlwaysInflict);
    bound.statusBits = static_cast<int32_t>(Status::Poison);
    bound.statusTime = 12;
    bound.statusChance = kAlwaysInflict;
    Hit();
    EXPECT_EQ(target.statusToAdd, Statuses(Status::Poison));
    EXPECT_EQ(target.statusTime[Bit(Status::Poison)], 12);

    // A bound magic whose only status is its own change leaves the action's statuses.
    target.Init();
    target.inUse = 1;
    bound.statusBits = static_cast<int32_t>(Status::MagicChange);
    Flags(kPhysical | kHp | F(ProgramFlag::Inflicts));
    Hit();
    EXPECT_EQ(target.statusToAdd, Statuses(Status::Blind));

    // Power 4 drains what the target loses into the attacker.
    target.Init();
    target.inUse = 1;
    bound.statusBits = 0;
    bound.power = 4;
    Flags(kPhysical | kHp);
    Hit();
    EXPECT_EQ(target.hpDelta, -100);
    EXPECT_EQ(attacker.hpDelta, 100);

    // Power 5 strikes with program 48, and from the statuses on its flags rule: here it heals and is not physical.
    target.Init();
    target.inUse = 1;
    // Still 100 from the drain before; the attacker is not initialised between the steps, as it
    // has to keep its bound magic.
    attacker.hpDelta = 0;
    bound.power = 5;
    // The program passed in is physical and harms, this one is magical and heals, so +100 HP and
    // no ended statuses show whose flags were followed.
    Program(kProgramBoundMagic, 19, 12, 4, 3, 0, F(ProgramFlag::Magical) | kHp | F(ProgramFlag::Heals));
    Hit();
    EXPECT_EQ(target.hpDelta, 100);
    EXPECT_EQ(attacker.hpDelta, 0);
    EXPECT_TRUE(target.statusToRemove.None()) << "no physical hit ends the target's statuses";
}

TEST_F(DamageOutcomeTest, EnemyBlowsElementKillsAndSpentStatuses) {
    // An enemy's own attack adds the first status of its flags that the target is not immune to.
    BTLACT& enemy = Enemy(5);
    enemy.attack = 100;
    enemy.enemyId = 3;
    enemy.actionFlags = ActionFlag::EnemyAttackMagic;
    // Both flags are set but one status is added: poison comes before blind here, although blind
    // has the lower status bit.
    Monster(3).attackFlags = EnemyAttack::Blinds | EnemyAttack::Poisons;
    BTLACT& member = Member(1);
    battle.SetAttackDamage(enemy, member, kProgram, true, false);
    EXPECT_EQ(member.statusToAdd, Statuses(Status::Poison));
    member.Init();
    member.inUse = 1;
    member.abilityBits = static_cast<int32_t>(Status::Poison);
    battle.SetAttackDamage(enemy, member, kProgram, true, false);
    EXPECT_EQ(member.statusToAdd, Statuses(Status::Blind));

    // Element kill: weakness, and neither absorbed, nulled nor halved.
    attacker.actionFlags = ActionFlag::ElementKill;
    attacker.attackElement = 0x4;
    target.elementWeak = 0x4;
    Hit();
    EXPECT_TRUE(target.statusToAdd.Has(Status::Defeated));
    // Cleared by hand, since Init would also take away elementWeak. The target is still weak to
    // the element, so the halving alone stops the kill.
    target.statusToAdd = {};
    target.elementHalf = 0x4;
    Hit();
    EXPECT_FALSE(target.statusToAdd.Has(Status::Defeated));

    // A physical hit wakes the target and ends confusion, control and a song, unless it inflicts them.
    attacker.actionFlags = {};
    target.Init();
    target.inUse = 1;
    Hit();
    EXPECT_EQ(target.statusToRemove.ToWord(), 0x24002800u);
    target.Init();
    target.inUse = 1;
    Flags(kPhysical | kHp | F(ProgramFlag::Inflicts));
    Inflicts(Status::Confused, 10, kAlwaysInflict);
    Hit();
    // The 0x800 bit of confusion is missing from the removed statuses this time, so the hit does
    // not end the very status it inflicts.
    EXPECT_EQ(target.statusToRemove.ToWord(), 0x24002000u);
}

}  // namespace
