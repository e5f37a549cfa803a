#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/ActionFixture.h"

using namespace btl;

namespace {

constexpr int kAttackCommand = 1;
constexpr int kAttackAction = 1;
constexpr int kFistPower = 37;

class AttackRunTest : public ActionTest {
protected:
    AttackRunTest() : member(Actor(0)), enemy(Actor(kFirstEnemySlot, 100)), programs_(kProgramBareHands + 1) {
        Command(kAttackCommand, kAttackAction);
        battle.schedule.startScriptsDone = 1;
        for (int i = 0; i < kActorCount; ++i) battle.schedule.gaugeOrder[i] = i;
        member.member = &game.state.members[0];
        member.isAnimated = 1;
        member.atbMax = 480.0f;
        enemy.atbMax = 480.0f;
        // The bare hands' program: the hand's attack value once (attack kind 19, multiplier kind 12), a sure hit
        // (hit kind 4) and no defence (kind 3), so no roll decides the damage. Both fists strike with 37, and the
        // attacker's percentages are those a battle's actor set-up gives.
        programs_[kProgramBareHands] = {
            19, 12, 4,
            3,  0,  static_cast<int32_t>(ProgramFlag::Physical) | static_cast<int32_t>(ProgramFlag::ChangesHp)};
        game.master.damagePrograms = programs_.data();
        game.master.damageProgramCount = static_cast<int>(programs_.size());
        for (HAND_STATUS& hand : game.state.members[0].hands) hand.attack = kFistPower;
        member.attackPct = member.multiplierPct = member.multiplierPct2 = 100;
    }
    ~AttackRunTest() override {
        game.master.damagePrograms = nullptr;
        game.master.damageProgramCount = 0;
    }

    // One update as the battle's main step runs it: the schedule goes on only when nothing waits.
    void Update() {
        if (!battle.IsBtlWait()) battle.BattleScadule();
    }

    bool AnyStack() const {
        for (const BTLACT& a : battle.act)
            if (a.actDepth >= 0 || a.isActing) return true;
        return false;
    }

    BTLACT& member;
    BTLACT& enemy;

private:
    std::vector<DAMAGE_PROGRAM_DATA> programs_;
};

// The member's chosen attack runs from the command queue through the command driver and the attack, whose hit the
// damage rules work out, to the damage display and the application, and every stack is empty at the end.
TEST_F(AttackRunTest, AChosenAttackLowersTheEnemysHitPointsAndLeavesEveryStackEmpty) {
    member.selCommand = kAttackCommand;
    member.selCount = 1;
    member.selTargetKind[0] = static_cast<int>(TargetMode::GivenEnemy);
    member.selTarget[0] = &enemy;
    member.resultBits |= Result::InCommandQueue;
    battle.AddCommandQueue(member);

    Update();
    ASSERT_TRUE(member.isActing);
    EXPECT_EQ(member.actStack[0].actionId, static_cast<int>(ActionId::CommandStart));
    EXPECT_EQ(member.turnCount, 1);
    EXPECT_TRUE(member.resultBits.Has(Result::HasActed));
    EXPECT_EQ(member.runSubCommand, kAttackCommand);

    bool struck = false;
    int updates = 0;
    for (; updates < 200 && (AnyStack() || battle.damage.damageDisplayOn || battle.damage.reflectionPending);
         ++updates) {
        Update();
        if (!struck && member.actDepth == 1 && member.actStack[1].actionId == kAttackAction &&
            member.actStack[1].step >= 2) {
            struck = true;
            ASSERT_EQ(battle.targets.atkTargetBuf.count, 1);
            EXPECT_EQ(battle.targets.atkTargetBuf.actors[0], &enemy);
            EXPECT_EQ(member.damageProgramId, kProgramBareHands);
            EXPECT_EQ(enemy.hpDelta, -kFistPower);
            EXPECT_TRUE(enemy.resultBits.HasAll(Result::Affected | Result::HpChange | Result::Hurt));
            EXPECT_TRUE((enemy.hitTakenBits & HitTaken::Physical) != 0);
        }
    }
    EXPECT_TRUE(struck);
    EXPECT_LT(updates, 200);
    EXPECT_FALSE(AnyStack());
    EXPECT_EQ(battle.actions.actionSetCount, 0);
    Update();  // the next update's serial rule finds nothing running
    EXPECT_EQ(battle.actions.actionSerial, -1);
    EXPECT_FALSE(battle.IsChrAction());
    EXPECT_EQ(enemy.hp, 100 - kFistPower);
    EXPECT_EQ(enemy.hpAcc, 0);
    EXPECT_FALSE(enemy.Has(Status::Defeated));
    EXPECT_EQ(enemy.hitCount, 1);
    EXPECT_EQ(member.hp, 100);
    EXPECT_EQ(member.atbValue, 0.0f);  // the gauge starts again with the command's end
    EXPECT_FALSE(member.resultBits.Has(Result::InCommandQueue));
}

// Pending hits wait for the display to start: the schedule runs the display step only while a display is on.
TEST_F(AttackRunTest, TheScheduleLeavesPendingHitsAloneWhileNoDisplayRuns) {
    battle.flow.phase = Phase::Ready;
    enemy.hpDelta = -5;
    enemy.resultBits |= Result::Affected | Result::HpChange;
    battle.ReservDamageAction();
    battle.BattleScadule();
    EXPECT_EQ(enemy.hpDelta, -5);
    EXPECT_EQ(enemy.hpAcc, 0);
    EXPECT_FALSE(enemy.resultBits.Has(Result::ReadyToApply));
    EXPECT_TRUE(battle.damage.damageDisplayReserved);
    EXPECT_EQ(battle.flow.phase, Phase::Main);

    battle.damage.damageDisplayReserved = 0;
    battle.StartDamageAction(false);
    battle.BattleScadule();
    EXPECT_EQ(enemy.hpAcc, -5);
    EXPECT_TRUE(enemy.resultBits.Has(Result::ReadyToApply));
}

// Each display that hits a member owes it a counter, two at most, and the counter check serves them one by one.
TEST_F(AttackRunTest, EveryDisplayThatHitsAMemberOwesItACounter) {
    game.state.members[0].memberValues[static_cast<int>(MemberValue::CounterChance)] = 100;
    member.lastAttacker = &enemy;
    for (int display = 0; display < 3; ++display) {
        member.resultBits |= Result::Affected | Result::HpChange | Result::NoPopup;
        member.hitTakenBits = HitTaken::Physical;
        battle.StartDamageAction(false);
        battle.DamageActionExec();
    }
    EXPECT_EQ(member.counterCount, 2);
    ASSERT_TRUE(battle.CheckCounter());
    EXPECT_TRUE(member.isActing);
    EXPECT_EQ(member.runSubCommand, kAttackCommand);
    EXPECT_TRUE(member.resultBits.Has(Result::CounterPending));  // the second counter is still due
    EXPECT_EQ(member.counterCount, 1);
}

}  // namespace
