/*
 * Runs a battle's action stacks pass by pass through ChrActionExec and checks what a pass leaves
 * behind. SetStartAction gives an idle actor its entry 0 and a slot, SetPlayAction pushes on top,
 * ChangeAction replaces the top and ResetAction pops. Actors and scripts share one counter,
 * actionSerial, and an entry advances while its serial matches the newest one. Tests that want two
 * actors in the same pass therefore give both entries and the counter the same value by hand. The
 * later tests run whole commands on top of this.
 */
#include <gtest/gtest.h>

#include "qelFramework/animation/ObjCtrl.h"
#include "tests/battle/ActionFixture.h"

using namespace btl;

namespace {

constexpr int kAttack = static_cast<int>(ActionId::Attack);

using ActionEngineTest = ActionTest;

TEST_F(ActionEngineTest, StacksPushAndPopAndFreeTheSlotWithTheLastEntry) {
    BTLACT& a = Actor(0);
    battle.SetStartAction(a, 100);
    battle.SetPlayAction(a, 1);
    battle.SetPlayAction(a, 102);
    EXPECT_EQ(a.actDepth, 2);
    EXPECT_EQ(a.actStack[2].actionId, 102);
    EXPECT_EQ(a.actStack[2].serial, 2);
    // The slot belongs to the actor and not to the entry, so three pushes still count once.
    EXPECT_EQ(battle.actions.actionSetCount, 1);
    battle.ChangeAction(a, 7);
    EXPECT_EQ(a.actStack[2].actionId, 7);
    // The replaced entry keeps its place on the stack but not its serial: 2 becomes 0.
    EXPECT_EQ(a.actStack[2].serial, 0);
    battle.ResetAction(a);
    battle.ResetAction(a);
    EXPECT_TRUE(a.isActing);
    EXPECT_EQ(battle.GetActionActSetNum(a), 0);
    battle.ResetAction(a);
    EXPECT_FALSE(a.isActing);
    EXPECT_EQ(a.actDepth, -1);
    EXPECT_EQ(battle.GetActionActSetNum(a), -1);
    EXPECT_EQ(battle.actions.actionSetCount, 0);
}

// Popping an idle actor used to write below its stack; a ninth push beyond it.
TEST_F(ActionEngineTest, APopOfAnEmptyStackAndANinthPushDoNothing) {
    BTLACT& a = Actor(1);
    // The wait is set by hand on an idle actor. A pop that removes nothing must not end it, or the
    // count would fall without an entry having finished.
    a.isWaited = 1;
    battle.actions.waitedActorCount = 1;
    battle.ResetChrAction(a);
    EXPECT_EQ(a.actDepth, -1);
    EXPECT_EQ(battle.actions.waitedActorCount, 1);

    battle.SetStartAction(a, 100);
    // Entry 0 comes from the start, so ids 1 to 7 fill entries 1 to 7 and ids 8 to 11 are dropped.
    // The serial stops at 7 too: a refused push uses up no number.
    for (int i = 1; i < 12; ++i) battle.SetPlayAction(a, i);
    EXPECT_EQ(a.actDepth, kActionStackDepth - 1);
    EXPECT_EQ(a.actStack[7].actionId, 7);
    EXPECT_EQ(battle.actions.actionSerial, 7);
    EXPECT_EQ(a.actDepth + 1, kActionStackDepth);
}

TEST_F(ActionEngineTest, AStartNeedsAFreeSlotOfTheThirteen) {
    // The actors are numbered 0 to 12, so 20 can't be mistaken for actor 2.
    for (int i = 0; i < kActorCount; ++i) battle.actions.actionSet[i] = 20;  // all taken by others
    battle.actions.actionSetCount = kActorCount;
    BTLACT& a = Actor(2);
    battle.SetStartAction(a, kAttack);
    EXPECT_FALSE(a.isActing);
    EXPECT_EQ(battle.actions.actionSetCount, kActorCount);
}

// The newest action runs alone; the older one resumes when it is gone, and a running script holds both.
TEST_F(ActionEngineTest, TheSerialLetsTheNewestActionOrScriptRunAlone) {
    BTLACT& older = Actor(4);
    BTLACT& newer = Actor(5);
    battle.SetStartAction(older, kAttack);
    battle.SetStartAction(newer, kAttack);
    // The older entry has serial 0 and the newer one 1, which is where the counter stands.
    EXPECT_TRUE(battle.ChrActionExec());
    EXPECT_EQ(older.actStack[0].step, 0);
    EXPECT_EQ(newer.actStack[0].step, 1);

    battle.ResetAction(newer);
    EXPECT_TRUE(battle.ChrActionExec());
    EXPECT_EQ(battle.actions.actionSerial, 0);
    EXPECT_EQ(older.actStack[0].step, 1);

    battle.script.scriptDepth = 0;
    // The script takes serial 1, above the older action's 0, and so holds it. Once scriptDepth is
    // -1 the next pass runs the action again, although the test never lowers the counter itself.
    battle.script.scriptContext[0].serial = ++battle.actions.actionSerial;
    EXPECT_FALSE(battle.ChrActionExec());
    EXPECT_EQ(older.actStack[0].step, 1);
    battle.script.scriptDepth = -1;
    EXPECT_TRUE(battle.ChrActionExec());
    EXPECT_EQ(older.actStack[0].step, 2);
}

TEST_F(ActionEngineTest, WhileAnActorIsWaitedForOnlyWaitedActorsRun) {
    BTLACT& a = Actor(4);
    BTLACT& b = Actor(5);
    battle.SetStartAction(b, kAttack);
    battle.SetStartAction(a, kAttack);
    // With equal serials both actors could run, so the wait alone decides which of them steps.
    a.actStack[0].serial = b.actStack[0].serial = 0;
    battle.actions.actionSerial = 0;
    battle.SetWaitAct(b);
    // Waiting twice for the same actor counts once; otherwise the single pop below would leave a
    // wait behind.
    battle.SetWaitAct(b);
    EXPECT_EQ(battle.actions.waitedActorCount, 1);
    battle.ChrActionExec();
    EXPECT_EQ(a.actStack[0].step, 0);
    EXPECT_EQ(b.actStack[0].step, 1);

    // Popping the waited actor's last entry ends the wait.
    battle.ResetAction(b);
    EXPECT_EQ(battle.actions.waitedActorCount, 0);
    // The awaited actor is idle by now, so the pass clears the pointer and steps the waiting
    // action at once.
    a.waitForActor = &b;
    battle.ChrActionExec();
    EXPECT_EQ(a.waitForActor, nullptr);
    EXPECT_EQ(a.actStack[0].step, 1);
}

// An id no action has would stay on the stack and hold the battle; an actor that left the battle is popped too.
TEST_F(ActionEngineTest, UnknownIdsAndActorsNoLongerInUseArePopped) {
    BTLACT& a = Actor(6);
    BTLACT& gone = Actor(7);
    battle.SetStartAction(a, 99);
    battle.SetStartAction(gone, kAttack);
    // Both entries get the counter's value of 0 so that a single pass reaches them.
    gone.actStack[0].serial = 0;
    gone.inUse = 0;
    battle.actions.actionSerial = 0;
    battle.ChrActionExec();
    EXPECT_FALSE(a.isActing);
    EXPECT_FALSE(gone.isActing);
    EXPECT_EQ(battle.actions.actionSetCount, 0);
    EXPECT_FALSE(battle.ChrActionExec());
}

TEST_F(ActionEngineTest, IsChrActionWhileAnythingRunsOrADisplayIsDue) {
    EXPECT_FALSE(battle.IsChrAction());
    battle.damage.damageDisplayReserved = 1;
    EXPECT_TRUE(battle.IsChrAction());
    battle.damage.damageDisplayReserved = 0;
    // No entry is on a stack here. A counter of 0 is enough to report an action, since 0 is the
    // first serial given out.
    battle.actions.actionSerial = 0;
    EXPECT_TRUE(battle.IsChrAction());
    battle.formation.formationScript = 3;  // its script holds serial 0
    EXPECT_FALSE(battle.IsChrAction());
}

// The expected values fit rand / 100 taken modulo n: 25499 gives 254, and 254 % 100 is 54. An n of
// 0 gives 0 instead of a division by zero. As the base ends at 254, an n of 300 can't give more
// than that either.
TEST_F(ActionEngineTest, TheRollHasABaseOf0To254) {
    const struct {
        int rand, n, expected;
    } cases[] = {{25499, 100, 54}, {5500, 100, 55}, {25499, 255, 254}, {25499, 0, 0},
                 {25499, 1, 0},    {99, 7, 0},      {700, 7, 0},       {800, 7, 1}};
    for (const auto& c : cases) EXPECT_EQ(BattleRollFrom(c.rand, c.n), c.expected) << c.rand << " " << c.n;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(battle.CalcBtlRand(0), 0);
        EXPECT_EQ(battle.CalcBtlRand(1), 0);
        const int r = battle.CalcBtlRand(300);
        EXPECT_TRUE(r >= 0 && r <= 254) << r;
    }
}

// A refused row change used to stay on the stack for ever.
// An idle actor's pose follows its conditions, the first match winning; a thrall shows neither the weak nor the
// singing pose.
TEST_F(ActionEngineTest, AnIdleActorsPoseFollowsItsConditionsUnlessItIsAThrall) {
    // The rows with two statuses fix the order: Defeated wins over Poison, and Poison over
    // Singing.
    const struct {
        Statuses status;
        int anim;
    } cases[] = {
        {Status::Poison, ActorAnim::Weak},
        {Status::Blind, ActorAnim::Weak},
        {Status::Blind | Status::Thrall, 0},
        {Status::Singing, ActorAnim::Cast},
        {Status::Singing | Status::Poison, ActorAnim::Weak},
        {Status::Singing | Status::Thrall, 0},
        {Status::Defeated | Status::Poison, ActorAnim::Fallen},
    };
    for (const auto& c : cases) {
        QelObjCtrl object{};
        // A zeroed object would already show animation 0, so starting from -1 proves that the call
        // wrote the pose.
        object.anime.animationID = -1;
        BTLACT& a = Actor(4);
        a.objCtrl = &object;
        a.status = c.status;
        battle.SetChrWaitAnim(a);
        EXPECT_EQ(object.anime.animationID, c.anim) << c.status.ToWord();
        // The actor outlives the local object, so the pointer has to go before the object does.
        a.objCtrl = nullptr;
    }
}

TEST_F(ActionEngineTest, ARowChangeHappensOrIsDroppedButNeverStays) {
    const struct {
        Statuses status;
        StatusExes statusEx;
        int rowAfter;
    } cases[] = {{Statuses{}, StatusExes{}, 1},
                 {Status::Confused, StatusExes{}, 0},
                 {Status::Defeated, StatusExes{}, 0},
                 {Statuses{}, StatusEx::Airborne, 0}};
    for (const auto& c : cases) {
        BTLACT& a = Actor(0);
        // The accepted change of the first case leaves row 1 behind, so the row is set back for
        // each case.
        a.row = 0;
        a.status = c.status;
        a.statusEx = c.statusEx;
        battle.SetStartAction(a, static_cast<int>(ActionId::RowChange));
        battle.ChrActionExec();
        EXPECT_EQ(a.row, c.rowAfter);
        EXPECT_FALSE(a.isActing);
    }
}

// A command runs its repeats and ends with an empty stack: the pushed action's first step runs in the same pass.
TEST_F(ActionEngineTest, ACommandRunsItsActionAndEndsWithEveryStackEmpty) {
    Command(1, kAttack);
    BTLACT& a = Actor(4);
    a.isAnimated = 1;
    a.runSubCommand = 1;
    a.runCount = 1;
    battle.SetStartAction(a, static_cast<int>(ActionId::CommandStart));
    battle.ChrActionExec();  // steps 0-3
    EXPECT_EQ(a.actStack[0].step, 4);
    battle.ChrActionExec();  // step 4 pushes the attack, whose step 0 and 1 run at once
    EXPECT_EQ(a.actStack[0].step, 100);
    ASSERT_EQ(a.actDepth, 1);
    EXPECT_EQ(a.actStack[1].actionId, kAttack);
    EXPECT_EQ(a.actStack[1].step, 2);  // no target: the attack still counts and goes on
    EXPECT_EQ(a.actStack[1].work[0], 1);
    // The limit of 12 makes a command that never ends fail the check below instead of looping for
    // ever.
    for (int pass = 0; pass < 12 && a.isActing; ++pass) battle.ChrActionExec();
    EXPECT_FALSE(a.isActing);
    EXPECT_EQ(battle.actions.actionSetCount, 0);
    EXPECT_TRUE(battle.damage.reflectionPending);
    EXPECT_EQ(a.attackPct, 100);
}

TEST_F(ActionEngineTest, ACommandEndsAtOnceOutsideTheMainPhaseOrUnderItsForbiddingStatus) {
    Command(1, kAttack).forbidStatus = 0x1000;
    const struct {
        Phase phase;
        Statuses status;
        int stepAfter;
    } cases[] = {{Phase::Main, Statuses{}, 4}, {Phase::Victory, Statuses{}, 1}, {Phase::Main, Status::Paralysed, 1}};
    for (const auto& c : cases) {
        battle.flow.phase = c.phase;
        BTLACT& a = Actor(0);
        a.status = c.status;
        a.runSubCommand = 1;
        a.idleAnimId = 5;
        battle.SetStartAction(a, static_cast<int>(ActionId::CommandStart));
        battle.ChrActionExec();
        EXPECT_EQ(a.actStack[0].step, c.stepAfter);
        EXPECT_EQ(battle.CheckActionErrorEnd(a), c.stepAfter == 1);
        battle.ResetAction(a);
    }
}

TEST_F(ActionEngineTest, EndingACommandKeepsOnlyItsLastingBits) {
    BTLACT& a = Actor(0);
    battle.SetStartAction(a, 109);
    // With the bits all set beforehand, what is left afterwards is the mask of kept bits itself.
    // 0x400 isn't part of 0x317e0bff and is added apart, which makes 0x317e0fff.
    a.statusEx = StatusExes::FromWord(0xffffffffu);
    a.actionFlags = ActionFlags::FromWord(0xffffffffu);
    a.attackPct = 30;
    battle.EndCommandAction(a);
    EXPECT_EQ(a.statusEx.ToWord(), 0x317e0bffu | 0x400u);  // airborne stays under NoAnimation
    EXPECT_EQ(a.actionFlags.ToWord(), 0xc14107cbu);
    EXPECT_EQ(a.actorFlag[1], 1);
    EXPECT_EQ(a.attackPct, 100);
    EXPECT_FALSE(a.isActing);
}

TEST_F(ActionEngineTest, TheMimicRecordSkipsCommandsThatForbidIt) {
    Command(2, kAttack);
    // runSubCommand picks the record whose flags are looked at, so bit 14 here blocks the first
    // call and record 2 lets the second one through.
    Command(3, kAttack, 1u << 14);
    BTLACT& a = Actor(0);
    a.runCommand = 9;
    a.runSubCommand = 3;
    battle.SetMimicryCommand(a);
    EXPECT_FALSE(battle.mimic.set);
    a.runSubCommand = 2;
    a.runCount = 2;
    a.runId[1] = 44;
    a.runTargetKind[1] = 5;
    battle.SetMimicryCommand(a);
    EXPECT_TRUE(battle.mimic.set);
    EXPECT_EQ(battle.mimic.command, 9);
    EXPECT_EQ(battle.mimic.ability, 2);
    EXPECT_EQ(battle.mimic.ids[1], 44);
    EXPECT_EQ(battle.mimic.targetKinds[1], 5);
    BTLACT& enemy = Actor(4);
    enemy.runCommand = 1;
    battle.SetMimicryCommand(enemy);
    EXPECT_EQ(battle.mimic.command, 9);
}

}  // namespace
