/*
 * Runs attack and magic actions and checks the rules around them: cover by allies, magic bans, the
 * weapon each hand uses, abilities fired by weapons, and the marks left on targets. Most tests
 * fill actor fields and shared master or member data, call one battle method and read back what it
 * changed. Where actions run, SetStartAction puts one on the actor's stack and ChrActionExec
 * advances it pass by pass until isActing drops. Pass limits keep a stuck action from hanging the
 * run.
 */
#include <gtest/gtest.h>

#include "tests/battle/ActionFixture.h"

using namespace btl;

namespace {

using AttackTest = ActionTest;

constexpr int kAttack = static_cast<int>(ActionId::Attack);
constexpr int kMagic = static_cast<int>(ActionId::Magic);

// An action that never ends stops at the limit with isActing still set, so callers check that flag
// afterwards.
int RunUntilIdle(BattleClass& battle, BTLACT& actor, int limit = 30) {
    int passes = 0;
    while (actor.isActing && passes < limit) {
        battle.ChrActionExec();
        ++passes;
    }
    return passes;
}

// An attack that finds nobody to hit still ends; a two-handed attacker strikes once per hand.
TEST_F(AttackTest, AnAttackEndsWithOrWithoutTargetsOncePerHand) {
    for (const int twoHanded : {0, 1}) {
        BTLACT& a = Actor(4);
        a.isAnimated = 1;
        a.twoHanded = static_cast<uint8_t>(twoHanded);
        battle.SetStartAction(a, kAttack);
        int firstStepsSeen = 0;
        for (int pass = 0; pass < 40 && a.isActing; ++pass) {
            // Step 0 before a pass means a strike is about to begin, so this counts strikes: one
            // normally, two when twoHanded is 1, as the attack returns to step 0 for the second
            // hand. It has to be read before ChrActionExec, which moves the step on.
            if (a.actStack[0].step == 0) ++firstStepsSeen;
            battle.ChrActionExec();
        }
        EXPECT_FALSE(a.isActing);
        EXPECT_EQ(firstStepsSeen, 1 + twoHanded);
    }
}

TEST_F(AttackTest, TheCoverOfAnAllyGoesToTheStrongestWillingOneFirstInSlotOrder) {
    const struct {
        int hp1, hp2, hp3;
        bool targetCritical;
        int protector;  // slot, -1 none
    } cases[] = {{200, 300, 300, true, 2}, {300, 300, 100, true, 1}, {300, 300, 300, false, -1}};
    // In the first row slots 2 and 3 tie at 300, but slot 3 is paralysed, so slot 2 covers. In the
    // second, slots 1 and 2 tie and the lower slot wins. In the third the target is not critical,
    // so nobody covers and the protector must be null. A CoverChance of 100 keeps luck out of it.
    for (const auto& c : cases) {
        BTLACT& enemy = Actor(4);
        BTLACT& target = Actor(0, 10);
        target.status = c.targetCritical ? Statuses(Status::Critical) : Statuses{};
        const int hps[3] = {c.hp1, c.hp2, c.hp3};
        for (int i = 1; i <= 3; ++i) {
            BTLACT& ally = Actor(i, hps[i - 1]);
            ally.member = &game.state.members[i];
            ally.member->memberValues[static_cast<int>(MemberValue::CoverChance)] = 100;
        }
        battle.act[3].status = Status::Paralysed;  // may not cover
        EXPECT_EQ(battle.CheckProtect(enemy, target), c.protector >= 0);
        EXPECT_EQ(battle.damage.protector, c.protector >= 0 ? &battle.act[c.protector] : nullptr);
        battle.act[3].status = Statuses{};
    }
}

// A party attacker never covers for; a weak enemy's blow on a party member with no willing ally is not covered.
TEST_F(AttackTest, OnlyEnemiesOnTheGroundAreCoveredAgainst) {
    // The target is critical and the ally is certain to cover, so the attacker alone decides each
    // result. The final check repeats the airborne case with only that flag removed, which proves
    // that the earlier refusals did not come from the set-up.
    BTLACT& member = Actor(1);
    BTLACT& target = Actor(0, 10);
    target.status = Status::Critical;
    BTLACT& ally = Actor(2, 500);
    ally.member = &game.state.members[2];
    ally.member->memberValues[static_cast<int>(MemberValue::CoverChance)] = 100;
    EXPECT_FALSE(battle.CheckProtect(member, target));
    BTLACT& jumper = Actor(4);
    jumper.statusEx = StatusEx::Airborne;
    EXPECT_FALSE(battle.CheckProtect(jumper, target));
    jumper.statusEx = StatusExes{};
    EXPECT_TRUE(battle.CheckProtect(jumper, target));
}

// Kinds 44 and 49 push an enemy action that only pops itself; the magic must not push it again on its return.
TEST_F(AttackTest, MagicsThatPushAnEnemyActionGoOnAfterIt) {
    for (const int kind : {44, 49}) {
        Magic(20).specialKind = kind;
        BTLACT& a = Actor(5);
        a.useKind = UseKind::Magic;
        a.currentMagic = 20;
        battle.SetStartAction(a, kMagic);
        battle.ChrActionExec();
        // The magic has already moved to step 100 when the enemy action sits above it at depth 1.
        // Once that action is popped, the magic resumes from there and not from the step that
        // pushed. A depth of -1 means an empty stack.
        EXPECT_EQ(a.actStack[0].step, 100) << kind;
        ASSERT_EQ(a.actDepth, 1);
        battle.ResetChrAction(a);  // as the enemy action does
        RunUntilIdle(battle, a);
        EXPECT_FALSE(a.isActing) << kind;
        EXPECT_EQ(a.actDepth, -1);
    }
}

TEST_F(AttackTest, MagicBansFollowStatusesAndTheBattleState) {
    MGC_DATA& silenced = Magic(21);
    silenced.useFlags = 0x20;
    MGC_DATA& formed = Magic(22);
    formed.useFlags = 0x40;
    // IgnoreMagicBans lifts the ban of the MagicBarrier state but not that of Muted. FormA stops
    // magic 21 and lets 22 through, whose record differs in useFlags. Ids 63 and 64 pin the end of
    // the table: the first is usable, the second is refused.
    const struct {
        int magic;
        Statuses status;
        BattleStates state;
        bool ignoreBans;
        bool usable;
    } cases[] = {
        {21, Statuses{}, BattleStates{}, false, true},
        {21, Status::Muted, BattleStates{}, false, false},
        {21, Status::Muted, BattleStates{}, true, false},
        {21, Statuses{}, BattleStateBit::MagicBarrier, false, false},
        {21, Statuses{}, BattleStateBit::MagicBarrier, true, true},
        {22, Status::FormA, BattleStates{}, false, true},
        {21, Status::FormA, BattleStates{}, false, false},
        {63, Statuses{}, BattleStates{}, false, true},
        {64, Statuses{}, BattleStates{}, false, false},  // no record
    };
    for (const auto& c : cases) {
        BTLACT& a = Actor(0);
        a.status = c.status;
        a.actionFlags = c.ignoreBans ? ActionFlags(ActionFlag::IgnoreMagicBans) : ActionFlags{};
        battle.flow.battleState = c.state;
        EXPECT_EQ(battle.IsMagicUse(a, c.magic), c.usable) << c.magic;
    }
}

}  // namespace

namespace {

// The hand that strikes first holds the weapon: a right-hand, a left-hand and a two-handed wielder each strike with
// their weapons, and a shield never counts as one.
TEST_F(AttackTest, EachHandStrikesWithTheWeaponItHolds) {
    constexpr int kSword = 40, kDagger = 41, kShield = 50;
    game.master.items[kSword] = ITEM_DATA{};
    game.master.items[kSword].kind = 1;
    game.master.items[kSword].damageProgram = 7;
    game.master.items[kDagger] = ITEM_DATA{};
    game.master.items[kDagger].kind = 2;
    game.master.items[kDagger].damageProgram = 8;
    // The hand value counts strikes, not sides of the body: with handBits 2, hand 0 yields the
    // left dagger, and with handBits 3, hand 0 yields the sword and hand 1 the dagger. With one
    // weapon, -1 picks the same one as 0. The shield has weapon kind 0, and the last row holds
    // nothing.
    const struct {
        int handBits, right, left, rightKind, leftKind, hand, weapon;
    } cases[] = {
        {1, kSword, 0, 1, 0, 0, kSword},        {1, kSword, 0, 1, 0, -1, kSword},
        {2, 0, kDagger, 0, 2, 0, kDagger},      {2, 0, kDagger, 0, 2, -1, kDagger},
        {3, kSword, kDagger, 1, 2, 0, kSword},  {3, kSword, kDagger, 1, 2, 1, kDagger},
        {1, kSword, kShield, 1, 0, -1, kSword}, {3, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        BTLACT& a = Actor(0);
        a.handBits = c.handBits;
        a.handItems[0] = c.right;
        a.handItems[1] = c.left;
        a.weaponKinds[0] = c.rightKind;
        a.weaponKinds[1] = c.leftKind;
        battle.SetUseWeaponParamForHand(a, c.hand);
        EXPECT_EQ(a.weaponItem, c.weapon) << c.handBits << " " << c.hand;
        // The program comes from the chosen weapon's record; 7 and 8 differ so that a mix-up of
        // hands shows. Weapon 0 falls back to the bare hands' program.
        const int program = c.weapon == kSword ? 7 : c.weapon == kDagger ? 8 : kProgramBareHands;
        EXPECT_EQ(a.damageProgramId, program) << c.handBits << " " << c.hand;
    }
}

// A weapon whose reaction type names an ability row fires it when its chance is met: the ability runs in place of
// the blow and the attack counts.
TEST_F(AttackTest, AWeaponSpecialFiresItsAbilityInPlaceOfTheBlow) {
    constexpr int kSword = 40, kCommand = 1, kSpecialAbility = 11, kDefend = 3;
    // Chances of 100 and 0 fix the outcome of the roll, so both branches are tested without luck.
    for (const int chance : {100, 0}) {
        ITEM_DATA& sword = game.master.items[kSword];
        sword = ITEM_DATA{};
        sword.kind = 1;
        sword.memberValueIndex = 24;  // the row of ability 11
        sword.memberValueAmount = chance;
        Command(kCommand, kAttack, 0x8000);
        Command(kSpecialAbility, kDefend);
        BTLACT& a = Actor(0);
        BTLACT& enemy = Actor(4);
        a.isAnimated = 1;
        a.handBits = 1;
        a.handItems[0] = kSword;
        a.weaponKinds[0] = 1;
        a.runSubCommand = kCommand;
        a.runSlot = 0;
        a.runTargetKind[0] = static_cast<int>(TargetMode::GivenEnemy);
        a.runTarget[0] = &enemy;
        a.actionFlags = ActionFlag::WeaponSpecials;
        a.savedAbility = -1;
        battle.SetStartAction(a, kAttack);
        battle.ChrActionExec();
        // Both outcomes leave the attack at step 2 with work[0] at 1; they differ in the stack.
        // When the ability fires, its action lies at depth 1 above the attack, runSubCommand
        // switches to 11, and savedAbility keeps the interrupted command, where -1 means that none
        // is saved.
        EXPECT_EQ(a.actStack[0].step, 2) << chance;
        EXPECT_EQ(a.actStack[0].work[0], 1) << chance;
        if (chance == 0) {
            EXPECT_EQ(a.actDepth, 0);
            EXPECT_EQ(a.runSubCommand, kCommand);
            EXPECT_EQ(a.savedAbility, -1);
        } else {
            ASSERT_EQ(a.actDepth, 1);
            EXPECT_EQ(a.actStack[1].actionId, kDefend);
            EXPECT_EQ(a.runSubCommand, kSpecialAbility);
            EXPECT_EQ(a.savedAbility, kCommand);
        }
        while (a.isActing) battle.ResetAction(a);
    }
}

TEST_F(AttackTest, OnlyTargetsThatWereHitShakeAndEveryEvadeIsShownOnce) {
    BTLACT& caster = Actor(4);
    BTLACT& hit = Actor(0);
    BTLACT& missed = Actor(1);
    hit.resultBits = Result::HpChange;
    missed.resultBits = Result::Missed;
    missed.evadeKind = static_cast<int>(EvadeKind::Dodge);
    // The shake and evade calls take no target argument; they work from this buffer, so the count
    // and both entries must be set first. HpChange makes a target shake, while one that only has
    // Missed stays still.
    battle.targets.atkTargetBuf.count = 2;
    battle.targets.atkTargetBuf.actors[0] = &hit;
    battle.targets.atkTargetBuf.actors[1] = &missed;
    battle.SetTargetShake();
    EXPECT_TRUE(hit.shakeOn);
    EXPECT_FALSE(missed.shakeOn);
    battle.ResetTargetShake();
    EXPECT_FALSE(hit.shakeOn);
    battle.PlayAvoidEffect(caster);
    // Showing the evade clears its kind, so a second call would find nothing left to show for this
    // target.
    EXPECT_EQ(missed.evadeKind, 0);
}

}  // namespace
