/*
 * Runs small battle scripts, built one instruction at a time with BattleScript, and checks what
 * they leave in the battle, its actors and the game. Run plays a script for the enemy in slot 4
 * unless another actor is passed, and its result tells a script that yields (1) from one that ran
 * through or left its phase (0). A script closed with End leaves the stack, so tests that read its
 * context through Top() close it with Wait(1) instead. Hero sits in slot 0 and ally in slot 1, and
 * many checks tell actors apart by these numbers. State carries over between the runs of one test,
 * so the order of the runs matters wherever a value is not reset first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/battle/ScriptFixture.h"
#include "ui/JobsMenuButton.h"
#include "ui/MenuWidget.h"

using namespace btl;
using content::BattleScript;
using content::Byte;
using content::Long;
using content::SignedByte;
using content::Word;

namespace {

using Op = BscOp;

// Adds a yes-or-no probe to the script fixture: a condition has no result of its own to read, so
// Branch turns its outcome into one of two battle flags.
class ScriptOpsTest : public ScriptTest {
protected:
    // Runs a script whose condition leads to battle flag 1 when true and 2 when false; which one was set.
    int Branch(BattleScript condition) {
        // A condition that holds falls through to flag 1 and End; one that fails jumps to the
        // label, so a condition passed in has to name "no" as its target. The first End keeps the
        // true path from running on into flag 2. The parameter is taken by value, so the chain
        // extends a private copy.
        condition.Flag(2, 1, 0).End().Label("no").Flag(2, 2, 0).End();
        // Both flags are cleared first, or a flag left by an earlier call would be taken for this
        // one's answer.
        battle.script.btlFlag[1] = battle.script.btlFlag[2] = 0;
        Run(condition);
        // A result of 0 means that neither path was reached, which matches neither expected answer
        // and so shows up as a failure.
        return battle.script.btlFlag[1] != 0 ? 1 : battle.script.btlFlag[2] != 0 ? 2 : 0;
    }
};

// Mode 0 sets the flag, 1 clears it, 2 flips it and 3 leaves it alone. Modes 2 and 3 are tried
// from both starting values, because a single start could not tell a flip from a set or a clear.
TEST_F(ScriptOpsTest, FlagsAreSetClearedAndToggled) {
    const struct {
        int before, mode, after;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {0, 2, 1}, {1, 2, 0}, {1, 3, 1}, {0, 3, 0}};
    for (const auto& c : cases) {
        battle.script.btlFlag[5] = static_cast<uint8_t>(c.before);
        BattleScript s;
        s.Flag(2, 5, c.mode).End();
        Load({{0, s.Build()}});
        // Written again after Load, so the starting value holds whatever loading does to the
        // flags. This is why the test starts and executes the script itself instead of calling
        // Run, which leaves no room between the two steps.
        battle.script.btlFlag[5] = static_cast<uint8_t>(c.before);
        ASSERT_EQ(battle.StartBattleScript(0, enemy, 4, 0), 1);
        battle.BattleScriptExec();
        EXPECT_EQ(battle.script.btlFlag[5], c.after) << c.before << " mode " << c.mode;
    }
}

// Division truncates toward zero (-7 / 2 gives -3) and the remainder takes the sign of the
// dividend (-7 mod 3 gives -1). A zero divisor stores 0. Abs works on the second operand, and an
// unknown operation such as 9 leaves the first value as it was. The last four rows fix the
// overflow results: addition wraps, INT_MIN / -1 stays INT_MIN with remainder 0, while Abs of
// INT_MIN saturates at INT_MAX.
TEST_F(ScriptOpsTest, CalculationsStoreIntoTheFirstValue) {
    const struct {
        BscCalcOp op;
        int a, b, result;
    } cases[] = {
        {BscCalcOp::Set, 7, 3, 3},
        {BscCalcOp::Add, 7, 3, 10},
        {BscCalcOp::Sub, 7, 3, 4},
        {BscCalcOp::Mul, 7, 3, 21},
        {BscCalcOp::Div, 7, 2, 3},
        {BscCalcOp::Div, -7, 2, -3},
        {BscCalcOp::Div, 7, 0, 0},
        {BscCalcOp::Mod, -7, 3, -1},
        {BscCalcOp::Mod, 7, 0, 0},
        {BscCalcOp::Min, 7, 3, 3},
        {BscCalcOp::Max, 7, 3, 7},
        {BscCalcOp::Abs, 7, -3, 3},
        {static_cast<BscCalcOp>(9), 7, 3, 7},
        {BscCalcOp::Add, INT_MAX, 1, INT_MIN},
        {BscCalcOp::Div, INT_MIN, -1, INT_MIN},
        {BscCalcOp::Mod, INT_MIN, -1, 0},
        {BscCalcOp::Abs, 0, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        BattleScript s;
        // The first Calc sets local value 0 to a, and the second applies the tested operation to
        // it with b. For Sub that is 7, then 7 - 3 = 4, read back from the same local value.
        s.Calc(3, 0, BscCalcOp::Set, 0, c.a).Calc(3, 0, c.op, 0, c.b).End();
        Run(s);
        EXPECT_EQ(battle.script.btlLocalValue[0], c.result) << static_cast<int>(c.op) << " " << c.a << " " << c.b;
    }
}

// The flag checks depend on their order: the second one clears flag 3, and the third then asks the
// same question and gets the opposite answer.
TEST_F(ScriptOpsTest, ConditionsChooseTheBranch) {
    battle.script.btlFlag[3] = 1;
    EXPECT_EQ(Branch(BattleScript().IfFlag(2, 3, 0, 0, "no")), 1);
    EXPECT_EQ(battle.script.btlFlag[3], 1);
    EXPECT_EQ(Branch(BattleScript().IfFlag(2, 3, 2, 1, "no")), 2);  // any non-zero test asks for a clear flag
    EXPECT_EQ(battle.script.btlFlag[3], 0);                         // and the clear byte clears it
    EXPECT_EQ(Branch(BattleScript().IfFlag(2, 3, 2, 0, "no")), 1);

    // Each comparison reads as a compare b, signed, since -1 counts as less than 0. The unknown
    // code 6 takes the failing path even though its operands are equal.
    const struct {
        int a;
        BscCompare compare;
        int b;
        bool holds;
    } compares[] = {
        {2, BscCompare::Equal, 2, true},           {2, BscCompare::NotEqual, 2, false},
        {-1, BscCompare::Less, 0, true},           {2, BscCompare::LessEqual, 2, true},
        {2, BscCompare::Greater, 2, false},        {2, BscCompare::GreaterEqual, 3, false},
        {2, static_cast<BscCompare>(6), 2, false},
    };
    for (const auto& c : compares)
        EXPECT_EQ(Branch(BattleScript().IfValue(0, c.a, c.compare, 0, c.b, "no")), c.holds ? 1 : 2) << c.a;

    // The status starts as 0x7. Mode 0 wants the whole mask: 0x5 is there, 0x9 is not, because bit
    // 0x8 is missing. Mode 1 is content with one bit, so 0x9 holds through 0x1. Mode 2 wants none
    // of them, so 0x8 holds and 0x1 does not. The last row fails, and its clear byte still removes
    // 0x3 and leaves 0x4: clearing does not depend on the outcome.
    const struct {
        uint32_t mask;
        int mode, clear;
        bool holds;
        uint32_t after;
    } statuses[] = {
        {0x5, 0, 0, true, 0x7}, {0x9, 0, 0, false, 0x7}, {0x9, 1, 0, true, 0x7},
        {0x8, 2, 0, true, 0x7}, {0x1, 2, 0, false, 0x7}, {0x3, 3, 1, false, 0x4},
    };
    for (const auto& c : statuses) {
        // Restored for each row, since a row with the clear byte changes the status that the next
        // one would start from.
        enemy.status = Statuses::FromWord(0x7u);
        EXPECT_EQ(Branch(BattleScript().IfStatus(0, c.mask, c.mode, c.clear, "no")), c.holds ? 1 : 2) << c.mask;
        EXPECT_EQ(enemy.status.ToWord(), c.after);
    }

    // Kind 0 compares the last attack command and kind 2 the last magic. Kinds 1 and 3 do not hold
    // for 5, although that is the command stored here.
    enemy.lastAttackCommand = 5;
    enemy.lastAttackMagic = 9;
    EXPECT_EQ(Branch(BattleScript().IfLastAttack(0, 5, "no")), 1);
    EXPECT_EQ(Branch(BattleScript().IfLastAttack(2, 9, "no")), 1);
    EXPECT_EQ(Branch(BattleScript().IfLastAttack(1, 5, "no")), 2);
    EXPECT_EQ(Branch(BattleScript().IfLastAttack(3, 5, "no")), 2);

    // Local value 4 holds 7, the enemy's id. The first search gives 7 directly, and the second
    // gives index 4 with a non-zero byte and so arrives at the same id.
    battle.script.btlLocalValue[4] = 7;
    EXPECT_EQ(Branch(BattleScript().IfPresent(2, 0, 7, "no")), 1);
    EXPECT_EQ(Branch(BattleScript().IfPresent(2, 3, 4, "no")), 1);  // any non-zero byte reads a local value
    EXPECT_EQ(Branch(BattleScript().IfPresent(2, 0, 8, "no")), 2);
    EXPECT_EQ(Branch(BattleScript().IfPresent(1, 0, 1, "no")), 1);

    EXPECT_EQ(Branch(BattleScript().IfLearnt(1, 3, "no")), 2);  // an enemy has learnt nothing
    game.LearnAbility(1, 6);                                    // the ally's member record in the game
    // Character(1, 1) first turns the script to the member with id 1, so the question is put to
    // ally and not to the enemy that runs the script. Ability 6 is found with kind 0, ability 7
    // was not learnt, and kind 2 fails even for 6.
    EXPECT_EQ(Branch(BattleScript().Character(1, 1).IfLearnt(0, 6, "no")), 1);
    EXPECT_EQ(Branch(BattleScript().Character(1, 1).IfLearnt(0, 7, "no")), 2);
    EXPECT_EQ(Branch(BattleScript().Character(1, 1).IfLearnt(2, 6, "no")), 2);
    // A condition kind without a meaning takes the failing path, as an unknown comparison does.
    EXPECT_EQ(Branch(BattleScript().If({Byte(6)}, "no")), 2);
    // The jump skips the instruction that sets flag 1 as well as the one Branch adds, so flag 2 is
    // the one that gets set.
    EXPECT_EQ(Branch(BattleScript().Jump("no").Flag(2, 1, 0)), 2);
}

// An instruction that waits hands control back before the next one runs. The table gives the
// result of that first step and the wait bits it leaves; the flag instruction added behind it
// shows whether the script has gone on.
TEST_F(ScriptOpsTest, WaitsYieldAndEndPhasesSuspend) {
    // Not const, because the loop appends the flag instruction and End to the scripts in the table
    // itself.
    struct {
        const char* what;
        BattleScript script;
        int step;
        uint32_t waitFlags;
    } cases[] = {
        {"timed wait", BattleScript().Wait(6), 1, 0x2},
        {"top message", BattleScript().Op(Op::TopMessageWait), 1, 0x100},
        {"bottom message", BattleScript().Op(Op::BottomMessageWait), 1, 0x200},
        {"fade A", BattleScript().Op(Op::FadeWait, {Byte(0)}), 1, 0x10},
        {"fade C", BattleScript().Op(Op::FadeWait, {Byte(1)}), 1, 0x20},
        {"background fade", BattleScript().Op(Op::FadeWait, {Byte(2)}), 1, 0x400},
        {"no layer", BattleScript().Op(Op::FadeWait, {Byte(3)}), 1, 0},
        {"effects", BattleScript().Op(Op::EffectWait), 1, 0x8},
        {"moves", BattleScript().Op(Op::MoveWait), 1, 0x4},
        {"damage display", BattleScript().Op(Op::DamageDisplay), 1, 0},
        {"application", BattleScript().Op(Op::Apply), 1, 0},
        {"end phase", BattleScript().Op(Op::EndPhase), 0, 0},
        {"owner menu", BattleScript().Op(Op::OwnerMenu), 0, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Bits and timer are cleared for each case, so the word compared below holds what this one
        // instruction raised.
        battle.flow.waitFlags = {};
        battle.flow.waitTimer = 0;
        c.script.Flag(2, 1, 0).End();
        battle.script.btlFlag[1] = 0;
        EXPECT_EQ(Run(c.script), c.step);
        EXPECT_EQ(battle.flow.waitFlags.ToWord(), c.waitFlags);
        EXPECT_EQ(battle.script.scriptDepth, 0);  // the script stays and goes on later
        EXPECT_EQ(battle.script.btlFlag[1], 0);
        // The second call goes on behind the waiting instruction although the wait bits are still
        // set: for these cases the executor does not look at them, so holding the script back is
        // up to its caller.
        EXPECT_EQ(battle.BattleScriptExec(), 0);
        EXPECT_EQ(battle.script.btlFlag[1], 1);
    }
    // Left by the end phase case. The owner menu case ran after it and suspended the script
    // without changing the phase.
    EXPECT_EQ(battle.flow.phase, Phase::End);

    // The swap starts the group change on the character; like every started action it makes the schedule wait for
    // running effects, and its newer serial holds the script until it is over.
    battle.flow.waitFlags = {};
    // Cleared again because the loop left it at 1, which would hide whether the script is held
    // during the swap.
    battle.script.btlFlag[1] = 0;
    EXPECT_EQ(Run(BattleScript().Op(Op::Swap).Flag(2, 1, 0).End()), 1);
    EXPECT_EQ(battle.flow.waitFlags.ToWord(), 0x8u);
    ASSERT_NE(enemy.Top(), nullptr);
    EXPECT_EQ(enemy.Top()->actionId, static_cast<int>(ActionId::Swap));
    // The result is 0 here although nothing ran. The value alone does not prove progress, so the
    // flag has to be checked too.
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 0);
    battle.ResetAction(enemy);  // the group change is over
    // This check comes between the end of the action and the next call of the script: it reports
    // that no action is pending, and the call after it reaches the flag.
    EXPECT_TRUE(battle.CheckActionWait());
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);

    // A shorter wait does not cut a longer one that is already running: 9 stays 9 when 6 is asked
    // for.
    battle.flow.waitTimer = 9;
    Run(BattleScript().Wait(6));
    EXPECT_EQ(battle.flow.waitTimer, 9);
    // A timer of -1 belongs to a message that stays open. Waiting for it gives it a finite time,
    // 90 at message speed 32, since the wait could not end otherwise.
    battle.topMessage.topMessageTimer = -1;
    battle.flow.messageSpeed = 32;
    Run(BattleScript().Op(Op::TopMessageWait));
    EXPECT_EQ(battle.topMessage.topMessageTimer, 90);
    Run(BattleScript().Op(Op::EscapePhase));
    EXPECT_EQ(battle.flow.phase, Phase::Escape);
    Run(BattleScript().Op(Op::EndBattle));
    EXPECT_EQ(battle.flow.nextSceneState, btl::SceneState::End);
    Run(BattleScript().Op(Op::OwnerMenu));
    EXPECT_TRUE(enemy.resultBits.Has(Result::AwaitingMenu));
}

// Music, Sound and Sound2 reserve their ids in channels 0, 1 and 2 of the sound object, and each
// stop instruction puts 0 back into its own channel.
TEST_F(ScriptOpsTest, SoundScreenAndShakeInstructions) {
    Run(BattleScript().Op(Op::Music, {Byte(12)}).Op(Op::Sound, {Byte(4)}).Op(Op::Sound2, {Byte(5)}).End());
    EXPECT_EQ(game.sound.GetReserveSoundID(0), 12);
    EXPECT_EQ(game.sound.GetReserveSoundID(1), 4);
    EXPECT_EQ(game.sound.GetReserveSoundID(2), 5);
    Run(BattleScript().Op(Op::MusicStop).Op(Op::SoundStop).Op(Op::Sound2Stop).End());
    EXPECT_EQ(game.sound.GetReserveSoundID(0), 0);
    EXPECT_EQ(game.sound.GetReserveSoundID(1), 0);
    EXPECT_EQ(game.sound.GetReserveSoundID(2), 0);

    // The operands are layer, colour index, starting alpha, final alpha, length and a last byte.
    // With that byte 0 the table colour is checked as the colour faded to, and with 1 as the
    // colour faded from.
    Run(BattleScript()
            .Op(Op::ScreenFade, {Byte(0), Byte(1), Byte(0), Byte(200), Byte(30), Byte(0)})
            .Op(Op::ScreenFade, {Byte(1), Byte(2), Byte(10), Byte(20), Byte(40), Byte(1)})
            .End());
    EXPECT_EQ(static_cast<uint32_t>(battle.screen.layerA.toColour), GameClass::_color_tbl[1]);
    EXPECT_EQ(battle.screen.layerA.toAlpha, 200);
    EXPECT_EQ(battle.screen.layerA.fadeLength, 30);
    EXPECT_EQ(static_cast<uint32_t>(battle.screen.layerC.fromColour), GameClass::_color_tbl[2]);
    EXPECT_EQ(battle.screen.layerC.fromAlpha, 10);
    // Layer code 1 of the script means layerC, so layerB has to be untouched after both fades.
    EXPECT_EQ(battle.screen.layerB.fadeLength, 0);
    // Resetting layer 0 clears layerA alone; the fade on layerC goes on.
    Run(BattleScript().Op(Op::ScreenFadeReset, {Byte(0)}).End());
    EXPECT_EQ(battle.screen.layerA.flags, 0);
    EXPECT_NE(battle.screen.layerC.flags, 0);

    // The screen shake takes its ranges from the script, while the actor shake has no operands and
    // uses the fixed ranges 8 and 2. It also marks the character, so its end has to clear two
    // places: the shake and the actor's shakeOn.
    Run(BattleScript().Op(Op::Shake, {Byte(6), Byte(3), Byte(2)}).Op(Op::ActorShake).End());
    EXPECT_EQ(battle.screen.screenShake.flags & kShakeOn, kShakeOn);
    EXPECT_EQ(battle.screen.screenShake.xRange, 6);
    EXPECT_EQ(battle.screen.actorShake.xRange, 8);
    EXPECT_EQ(battle.screen.actorShake.yRange, 2);
    EXPECT_EQ(enemy.shakeOn, 1);
    Run(BattleScript().Op(Op::ShakeEnd).Op(Op::ActorShakeEnd).End());
    EXPECT_EQ(battle.screen.screenShake.flags & kShakeOn, 0);
    EXPECT_EQ(battle.screen.actorShake.flags & kShakeOn, 0);
    EXPECT_EQ(enemy.shakeOn, 0);

    Run(BattleScript().Op(Op::HitEffect, {Byte(2), Word(300), Byte(7)}).End());
    EXPECT_EQ(battle.damage.hitEffectOverride.active, 1);
    // The effect set is stored one higher than the script's byte, 2 becoming 3. The id is a word,
    // as 300 does not fit into a byte.
    EXPECT_EQ(battle.damage.hitEffectOverride.set, 3);
    EXPECT_EQ(battle.damage.hitEffectOverride.id, 300);
    EXPECT_EQ(battle.damage.hitEffectOverride.param, 7);
    Run(BattleScript().Op(Op::HitEffectOff).End());
    EXPECT_EQ(battle.damage.hitEffectOverride.active, 0);

    // Opened by hand, so that the close instruction has something to undo whether or not message
    // 30000 exists.
    battle.topMessage.topMessageOpen = 1;
    Run(BattleScript().Op(Op::TopMessage, {Word(30000), Byte(0)}).Op(Op::TopMessageClose).End());
    EXPECT_EQ(battle.topMessage.topMessageOpen, 0);
}

TEST_F(ScriptOpsTest, VisibilityFollowsTheGroupAndHiddenActorsStayHidden) {
    // Everyone starts visible, ally included although it is marked Hidden next. Its later false
    // therefore shows that Show writes the hidden state instead of passing such an actor over.
    for (BTLACT* a : {&hero, &ally, &enemy}) a->objCtrl->anime.visible = true;
    ally.statusEx = StatusEx::Hidden;
    Run(BattleScript().Op(Op::Hide, {Byte(2)}).End());
    EXPECT_FALSE(enemy.objCtrl->anime.visible);
    EXPECT_TRUE(hero.objCtrl->anime.visible);
    // Group 2 above was the enemies; group 4 takes in both sides.
    Run(BattleScript().Op(Op::Show, {Byte(4)}).End());
    EXPECT_TRUE(enemy.objCtrl->anime.visible);
    EXPECT_FALSE(ally.objCtrl->anime.visible);  // status word 1 bit 0x1 hides whatever the script asks
    // Group 0 is the character the script runs for, so hero stays in view.
    Run(BattleScript().Op(Op::Hide, {Byte(0)}).End());
    EXPECT_FALSE(enemy.objCtrl->anime.visible);
    EXPECT_TRUE(hero.objCtrl->anime.visible);
}

// A failed search is treated in two ways: an effect actor keeps its former slot, while the
// script's character is lost and becomes -1.
TEST_F(ScriptOpsTest, TheCharacterAndTheEffectActorsAreChosen) {
    BattleScript s;
    // Flag scope 0 writes to the chosen character, so after Character(1, 1) the flag lands on ally
    // and not on the enemy that owns the script. In EffectActor the first byte picks the caster
    // (0) or the effect target (1).
    s.Character(1, 1)
        .Flag(0, 3, 0)
        .Op(Op::EffectActor, {Byte(0), Byte(1), Byte(0), Word(0)})
        .Op(Op::EffectActor, {Byte(1), Byte(2), Byte(0), Word(99)})
        .Op(Op::EffectActor, {Byte(1), Byte(1), Byte(0), Word(1)})
        .Wait(1);
    Run(s);
    EXPECT_EQ(ally.actorFlag[3], 1);
    EXPECT_EQ(enemy.actorFlag[3], 0);
    EXPECT_EQ(Top().characterSlot, 1);
    EXPECT_EQ(Top().casterSlot, 0);
    EXPECT_EQ(Top().effectTargetSlot, 1);  // a search that finds nobody keeps the slot

    battle.script.btlLocalValue[2] = 5;
    // The third argument makes 2 an index instead of an id. The flag instruction behind it then
    // has no actor to write to, and the script still reaches its wait.
    Run(BattleScript().Character(1, 2, 1).Flag(0, 3, 0).Wait(1));  // local 2 holds member id 5: nobody
    EXPECT_EQ(Top().characterSlot, -1);
    EXPECT_EQ(battle.GetBscCharacter(), nullptr);
}

TEST_F(ScriptOpsTest, ActorLooksMotionsStatusesAndPriorities) {
    // A non-zero second byte holds the animation, so that the actor's own state does not replace
    // it.
    Run(BattleScript().Op(Op::Animation, {Byte(9), Byte(1)}).Op(Op::Priority, {Byte(40)}).End());
    EXPECT_EQ(enemy.objCtrl->anime.animationID, 9);
    EXPECT_TRUE(enemy.actionFlags.Has(ActionFlag::HoldAnimation));
    EXPECT_EQ(enemy.objCtrl->priority, 40);
    // Animation 0xff with a zero byte gives the hold up again.
    Run(BattleScript().Op(Op::Animation, {Byte(0xff), Byte(0)}).End());
    EXPECT_FALSE(enemy.actionFlags.Has(ActionFlag::HoldAnimation));

    // The idle motion goes to the actor in linkedSlot and not to the character itself, so slot 5
    // must be in use and the enemy's own set stays 0.
    enemy.linkedSlot = 5;
    Use(5, ActorSide::Enemy);
    Run(BattleScript().Op(Op::IdleMotion, {Byte(2), Word(300), Byte(4)}).End());
    // As with the hit effect, the set is stored as the byte plus one, so that 0 is free to mean no
    // idle motion, which is what switching it off leaves.
    EXPECT_EQ(battle.act[5].waitEffectSet, 3);
    EXPECT_EQ(battle.act[5].waitEffectNo, 300);
    EXPECT_EQ(battle.act[5].waitEffectParam, 4);
    EXPECT_EQ(enemy.waitEffectSet, 0);
    Run(BattleScript().Op(Op::IdleMotionOff).End());
    EXPECT_EQ(battle.act[5].waitEffectSet, 0);
    EXPECT_EQ(battle.act[5].waitEffectNo, 0);

    // Traced: 0x11 with 0x6 set is 0x17, and with 0x10 cleared it is 0x7. The third instruction
    // goes to the race bits, a different word. The last has mode 2, which neither sets nor clears,
    // so the second status word stays 0.
    enemy.status = Statuses::FromWord(0x11u);
    Run(BattleScript()
            .Op(Op::Status, {Byte(0), Long(0x6), Byte(0)})
            .Op(Op::Status, {Byte(0), Long(0x10), Byte(1)})
            .Op(Op::Status, {Byte(6), Long(0x20), Byte(0)})
            .Op(Op::Status, {Byte(1), Long(0x8), Byte(2)})
            .End());
    EXPECT_EQ(enemy.status.ToWord(), 0x7u);
    EXPECT_EQ(enemy.raceBits, 0x20);
    EXPECT_EQ(enemy.statusEx.ToWord(), 0u);

    // A form change is for enemies; a member's model for members.
    EXPECT_EQ(Run(BattleScript().Op(Op::Transform, {Word(40), Byte(1), Byte(0)}).End()), 1);
    EXPECT_EQ(Run(BattleScript().Op(Op::Transform, {Word(40), Byte(1), Byte(0)}).End(), hero), 0);
    EXPECT_FALSE(hero.resultBits.Has(Result::LookChange));
    Run(BattleScript().Op(Op::MemberModel, {Word(21), Byte(2), Byte(3)}).End(), hero);
    EXPECT_EQ(members[0].modelOverride.enabled, 1);
    EXPECT_EQ(members[0].modelOverride.image, 21);
    EXPECT_EQ(members[0].modelOverride.variant, 2);
    EXPECT_EQ(members[0].modelOverride.animation, 3);
    // Image 0 switches the override off, so a model cannot be overridden with image 0.
    Run(BattleScript().Op(Op::MemberModel, {Word(0), Byte(0), Byte(0)}).End(), hero);
    EXPECT_EQ(members[0].modelOverride.enabled, 0);
}

// Move kind 0 adds to the reference point: 100 - 20 = 80 and 50 + 10 = 60, with z set to 0. Kind 3
// takes its words as the place itself. Both also write the base position, so the actor belongs at
// the new place afterwards.
TEST_F(ScriptOpsTest, MovesAndBasePositions) {
    enemy.objCtrl->referencePoint = fVector3(100.0f, 50.0f, 3.0f);
    Run(BattleScript().Op(Op::Move, {Byte(0), Word(-20), Word(10), Byte(8)}).End());
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.x, 80.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.y, 60.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.z, 0.0f);
    EXPECT_EQ(enemy.baseX, 80);
    EXPECT_EQ(enemy.baseY, 60);
    // The ignored instruction carries three operand bytes that have to be stepped over for End to
    // be reached; it leaves the base position alone.
    Run(BattleScript()
            .Op(Op::Move, {Byte(3), Word(200), Word(120), Byte(8)})
            .Op(Op::Ignored, {Byte(1), Byte(2), Byte(3)})
            .End());
    EXPECT_EQ(enemy.baseX, 200);
    EXPECT_EQ(enemy.baseY, 120);

    // Position and reference point differ on purpose, 30, 40 against 200, 120. The result 35, 35
    // shows that mode 0 counts from where the actor stands, not from where it was last sent.
    enemy.objCtrl->position = fVector3(30.0f, 40.0f, 0.0f);
    Run(BattleScript().Op(Op::BasePosition, {Byte(0), Word(5), Word(-5)}).End());
    EXPECT_EQ(enemy.baseX, 35);
    EXPECT_EQ(enemy.baseY, 35);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.x, 35.0f);
    Run(BattleScript().Op(Op::BasePosition, {Byte(2), Word(7), Word(9)}).End());
    EXPECT_EQ(enemy.baseX, 7);
    EXPECT_EQ(enemy.baseY, 9);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.y, 9.0f);
    // Mode 3 changes nothing, so the values of the absolute mode 2 remain.
    Run(BattleScript().Op(Op::BasePosition, {Byte(3), Word(1), Word(1)}).End());
    EXPECT_EQ(enemy.baseX, 7);
}

// A saved list is kept apart from the current one: choosing self and saving it as list 4 leaves
// list 3 with slots 4 and 5.
TEST_F(ScriptOpsTest, TargetListsAreChosenSavedAndLoaded) {
    Use(5, ActorSide::Enemy);
    Run(BattleScript().Target(5).Op(Op::TargetSave, {Byte(3)}).Target(0xfc).Op(Op::TargetSave, {Byte(4)}).Wait(1));
    EXPECT_EQ(battle.script.savedTargets[3].count, 2);
    EXPECT_EQ(battle.script.savedTargets[3].slots[0], 4);
    EXPECT_EQ(battle.script.savedTargets[3].slots[1], 5);
    EXPECT_EQ(battle.script.savedTargets[4].count, 1);
    EXPECT_EQ(Top().targetKind, 4);
    EXPECT_EQ(Top().firstTargetSlot, 4);

    // Loading 9 has no effect, so the two targets loaded from list 3 are still there afterwards.
    Run(BattleScript().Op(Op::TargetLoad, {Byte(3)}).Op(Op::TargetLoad, {Byte(9)}).End());
    EXPECT_EQ(battle.targets.targetBuf.count, 2);
    EXPECT_EQ(battle.targets.targetBuf.actors[1], &battle.act[5]);
    EXPECT_EQ(battle.BSC_GetOtherValue(BscOther::TargetCount), 2);

    Run(BattleScript().Target(0xfa).Wait(1));  // never hit: a random enemy
    EXPECT_EQ(Top().targetKind, static_cast<int>(TargetMode::RandomEnemy));
    // A code that chooses nothing is reported with 0.
    EXPECT_EQ(battle.BSC_SetTarget(0xfe), 0);
}

TEST_F(ScriptOpsTest, AnEnemyActionIsPreparedAndTheScriptWaits) {
    // Sized 31 so that command 30 is the last valid index.
    std::vector<COMMANDABILITY_DATA> commands(31);
    // The master data borrows the vector's storage without owning it; the end of the test takes
    // the pointer back before the vector is destroyed.
    game.master.commands = commands.data();
    game.master.commandCount = 31;
    COMMANDABILITY_DATA& ability = commands[30];
    ability.action = 12;
    ability.flags = 0x1800;
    ability.targetBits = 8;
    // Action kind 0 is a command. It becomes both the run command and the sub command, and the
    // ability's own action 12 goes to the schedule. The 1 means that the script now waits for the
    // action.
    EXPECT_EQ(Run(BattleScript().Action(0, 30).End()), 1);
    EXPECT_EQ(enemy.runCommand, 30);
    EXPECT_EQ(enemy.runSubCommand, 30);
    EXPECT_EQ(battle.schedule.enemyAutoAction, 12);
    EXPECT_TRUE(enemy.actionFlags.Has(ActionFlag::CriticalAllowed));
    EXPECT_TRUE(enemy.actionFlags.Has(ActionFlag::EnemyAttackMagic));
    EXPECT_EQ(Top().targetKind, 1);  // target type 8 from an enemy: the whole party

    // A defeated character cannot act, so the instruction is passed over and the script goes on to
    // its flag in the same step. The status is taken back below, or the later actions would be
    // passed over as well.
    enemy.status = Status::Defeated;
    EXPECT_EQ(Run(BattleScript().Action(1, 3).Flag(2, 1, 0).End()), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);
    enemy.status = {};
    // Kind 3 prepares no action even for an enemy able to act, so the next instruction runs at
    // once. Kind 4 does make the script wait.
    EXPECT_EQ(Run(BattleScript().Action(3, 3).Flag(2, 2, 0).End()), 0);
    EXPECT_EQ(battle.script.btlFlag[2], 1);
    EXPECT_EQ(Run(BattleScript().Action(4, 3).End()), 1);

    // A chosen target goes into the run slot.
    EXPECT_EQ(Run(BattleScript().Target(0).Action(1, 40).End()), 1);
    EXPECT_EQ(enemy.currentMagic, 40);
    EXPECT_EQ(enemy.useKind, UseKind::Magic);
    EXPECT_EQ(battle.schedule.enemyAutoAction, static_cast<int>(EnemyAutoAction::Magic));
    EXPECT_EQ(enemy.runTargetKind[0], 0);
    EXPECT_EQ(enemy.lastTarget, enemy.runTarget[0]);

    // Kind 2 is an item. Its id is stored in currentMagic as well, so useKind is needed to tell
    // whether 11 names an item or a spell.
    EXPECT_EQ(Run(BattleScript().Action(2, 11).End(), hero), 1);
    EXPECT_EQ(hero.currentMagic, 11);
    EXPECT_EQ(hero.useKind, UseKind::Item);
    EXPECT_EQ(hero.runId[0], 11);
    // The vector dies with this test, while the game object would keep pointing at its storage.
    game.master.commands = nullptr;
    game.master.commandCount = 0;
}

// A roll belongs to the first entry whose running total is not below it. The rows put these totals
// at 0, 5 and 7: roll 0 takes the first entry, 5 still the second, 6 and 7 the third, and 8 lies
// beyond the last total and gives -1.
TEST_F(ScriptOpsTest, TheWeightedChoicePicksByRunningTotals) {
    const std::vector<uint8_t> entries = {4, 0, 1, 0, 3, 5, 5, 0, 0, 2, 1, 2, 1, 0, 9};
    const struct { int roll, pick; } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, -1}};
    for (const auto& c : cases) EXPECT_EQ(ChooseWeighted(entries, 3, c.roll), c.pick) << c.roll;

    // One entry of weight 0: the draw is 0 and the entry is taken.
    EXPECT_EQ(Run(BattleScript().Weighted({{0, 0, 1, 45}}).End()), 1);
    EXPECT_EQ(enemy.currentMagic, 45);
    EXPECT_EQ(Top().targetKind, 0);
    battle.script.btlFlag[1] = 0;
    // An empty choice starts no action and does not hold the script, so the flag behind it is set
    // within the same step.
    EXPECT_EQ(Run(BattleScript().Weighted({}).Flag(2, 1, 0).End()), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);
}

// The command drops the rest of the script: the depth goes back to -1, the flag behind it stays 0
// and an open top message is closed. The queue mark is replaced by Charging, not joined by it,
// which is why the whole word is compared.
TEST_F(ScriptOpsTest, ACommandEndsTheScript) {
    battle.topMessage.topMessageOpen = 1;
    enemy.resultBits = Result::InCommandQueue;
    EXPECT_EQ(Run(BattleScript().Op(Op::Command, {Byte(5)}).Flag(2, 1, 0).End()), 0);
    EXPECT_EQ(battle.script.scriptDepth, -1);
    EXPECT_EQ(battle.script.btlFlag[1], 0);
    EXPECT_EQ(battle.topMessage.topMessageOpen, 0);
    EXPECT_EQ(enemy.resultBits.ToWord(), static_cast<uint32_t>(Result::Charging));

    // Without a character it only advances.
    EXPECT_EQ(Run(BattleScript().Character(2, 99).Op(Op::Command, {Byte(5)}).Wait(1)), 1);
}

TEST_F(ScriptOpsTest, PercentagesExtrasAndAttackStatus) {
    // The two percentages differ in their first byte: 1 makes the word an index into the local
    // values, so 3 yields 250, while 2 leaves 60 as the percentage itself.
    battle.script.btlLocalValue[3] = 250;
    Run(BattleScript()
            .Op(Op::AttackPercent, {Byte(1), Word(3)})
            .Op(Op::MultiplierPercent, {Byte(2), Word(60)})
            .Op(Op::AttackExtras, {Byte(0x10), Byte(0x4), Word(0x10f)})
            .End());
    EXPECT_EQ(enemy.attackPct, 250);
    EXPECT_EQ(enemy.multiplierPct2, 60);  // only 1 means indirect here
    EXPECT_EQ(enemy.extraElement, 0x10);
    EXPECT_EQ(enemy.extraRaceKiller, 0x4);
    EXPECT_EQ(enemy.statusEx.ToWord(), 0xe000u);
    EXPECT_EQ(enemy.actionFlags.ToWord(), 0x102000u);
    EXPECT_EQ(battle.script.scriptAttackStatus, 0x10f);
    // A second use adds to the action flags, 0x102000 growing to 0x10e000, but replaces the
    // script's attack status: 0x600 stands alone without the earlier 0x10f.
    Run(BattleScript().Op(Op::AttackExtras, {Byte(1), Byte(1), Word(0x600)}).Wait(1));
    EXPECT_EQ(battle.script.scriptAttackStatus, 0x600);
    EXPECT_EQ(enemy.actionFlags.ToWord(), 0x10e000u);
    // The resets bring percentages back to 100, the neutral value, and the extras back to 0.
    Run(BattleScript().Op(Op::AttackPercentReset).Op(Op::MultiplierPercentReset).Op(Op::AttackExtrasReset).End());
    EXPECT_EQ(enemy.attackPct, 100);
    EXPECT_EQ(enemy.multiplierPct2, 100);
    EXPECT_EQ(enemy.extraElement, 0);
    EXPECT_EQ(enemy.statusEx.ToWord(), 0u);
    EXPECT_EQ(enemy.actionFlags.ToWord(), 0u);
    EXPECT_EQ(battle.script.scriptAttackStatus, 0);
}

TEST_F(ScriptOpsTest, FixedDamageGoesToEachTargetButTheSpared) {
    // The petrified actor is the spared one. It stays in the target list, takes no damage and is
    // marked as missed.
    Use(5, ActorSide::Enemy).status = Status::Petrified;
    Use(6, ActorSide::Enemy);
    enemy.actorValue[2] = 40;
    battle.act[6].actorValue[2] = 80;
    // Actor value 2, read from each target or from the character.
    const auto fixed = [](int which, int negate, int byTarget, int percent) {
        BattleScript s;
        // The varying operands are negate, byTarget, percent and which, where 0 means HP and 1
        // means MP. The two signed bytes are the spread, kept at 0 so that the results are exact.
        s.Op(Op::DirectAction, {Byte(4), Byte(negate), Byte(byTarget), Byte(0), Word(percent), Byte(which),
                                SignedByte(0), SignedByte(0), Byte(1), Long(2)});
        return s.End();
    };
    battle.targets.targetBuf = {3, {&enemy, &battle.act[5], &battle.act[6]}};
    // Half of each target's own value: 40 gives 20 and 80 gives 40, taken as negative HP changes.
    Run(fixed(0, 0, 1, 50));
    EXPECT_EQ(enemy.hpDelta, -20);
    EXPECT_EQ(battle.act[6].hpDelta, -40);
    EXPECT_EQ(battle.act[5].hpDelta, 0);
    EXPECT_TRUE(battle.act[5].resultBits.Has(Result::Missed));
    EXPECT_EQ(enemy.resultBits.ToWord() & 0x19u, 0x19u);

    Run(fixed(1, 1, 0, 100));  // negated, the character's own value 40 for everyone
    EXPECT_EQ(enemy.mpDelta, 40);
    EXPECT_EQ(battle.act[6].mpDelta, 40);
    EXPECT_EQ(enemy.resultBits.ToWord() & 0x29u, 0x29u);

    // The new 40 is added to the change already pending: 9990 + 40 = 10030, which is limited to
    // 9999.
    enemy.mpDelta = 9990;
    Run(fixed(1, 1, 0, 100));
    EXPECT_EQ(enemy.mpDelta, 9999);

    // Direct attack and magic put the percentages back.
    Run(BattleScript()
            .Target(5)
            .Op(Op::DirectAction, {Byte(0), Byte(0), Byte(0), Byte(0), Word(300), Byte(2), Byte(3), Word(0)})
            .Op(Op::DirectAction, {Byte(3), Byte(0), Byte(0), Byte(0), Word(300), Word(12)})
            .End());
    EXPECT_EQ(enemy.attackPct, 100);
    EXPECT_EQ(enemy.extraElement, 0);
    EXPECT_EQ(enemy.currentMagic, 12);
}

TEST_F(ScriptOpsTest, SpecialsShowAndHideEnemiesByMask) {
    // Slot 5 has no object controller, so the special has to change its status word without
    // touching any visibility.
    Use(5, ActorSide::Enemy).objCtrl = nullptr;
    battle.act[5].statusEx = StatusEx::Hidden;
    // Mask bit 0 stands for slot 4 and bit 1 for slot 5, so 0x103 reaches both enemies in use. The
    // mask is also stored unreduced on the actor, including the bit that matches neither of them.
    Run(BattleScript().Op(Op::Special, {SignedByte(10), Word(0x103)}).End());
    EXPECT_EQ(enemy.statusEx.ToWord(), 0x824u);
    EXPECT_EQ(battle.act[5].statusEx.ToWord(), 0x824u);
    EXPECT_EQ(enemy.hiddenByScript, 1);
    EXPECT_EQ(enemy.enemySlotMask, 0x103);
    EXPECT_FALSE(enemy.objCtrl->anime.visible);
    // Mask 0x1 picks the first enemy alone: its word goes from 0x824 to 0x82e, and slot 5 keeps
    // 0x824.
    Run(BattleScript().Op(Op::Special, {SignedByte(8), Word(0x1)}).End());
    EXPECT_EQ(enemy.statusEx.ToWord(), 0x82eu);
    EXPECT_EQ(battle.act[5].statusEx.ToWord(), 0x824u);
    // Kind 9 brings both to 0x820 from different words, so it clears the low bits that the kinds
    // before it had set.
    Run(BattleScript().Op(Op::Special, {SignedByte(9), Word(0x3)}).End());
    EXPECT_EQ(enemy.statusEx.ToWord(), 0x820u);
    EXPECT_EQ(battle.act[5].statusEx.ToWord(), 0x820u);
    Run(BattleScript().Op(Op::Special, {SignedByte(11), Word(0x2)}).End());
    EXPECT_EQ(battle.act[5].statusEx.ToWord(), 0x827u);
    // Kind 13 takes no mask: with 0 it hides the character itself, here a member.
    Run(BattleScript().Op(Op::Special, {SignedByte(13), Word(0)}).End(), hero);
    EXPECT_TRUE(hero.HasEx(StatusEx::Hidden));
    EXPECT_FALSE(hero.objCtrl->anime.visible);

    // A scripted victory works without a character too.
    EXPECT_EQ(Run(BattleScript().Character(2, 99).Op(Op::Special, {SignedByte(7), Word(0)}).End()), 1);
    EXPECT_TRUE(battle.flow.resultFlags.Has(ResultFlag::Victory));
    EXPECT_EQ(battle.flow.phase, Phase::Victory);
}

TEST_F(ScriptOpsTest, EventControlMarksAndRevivesMembers) {
    // Two statuses at once, so that the restore has to lift both. The member comes back with 1 HP,
    // not with its maximum of 100.
    hero.status = Status::Defeated | Status::Petrified;
    hero.maxHp = 100;
    Run(BattleScript().Op(Op::EventOnRestore, {Byte(1)}).Op(Op::EventOn, {Byte(2)}).End());
    EXPECT_TRUE(hero.actionFlags.Has(ActionFlag::ScriptedControl));
    EXPECT_TRUE(enemy.actionFlags.Has(ActionFlag::ScriptedControl));
    EXPECT_FALSE(hero.Has(Status::Defeated));
    EXPECT_FALSE(hero.Has(Status::Petrified));
    EXPECT_EQ(hero.hp, 1);
    enemy.status = Status::Defeated;
    // The enemy is defeated only now, after its first event control, so that the restoring form
    // meets a fallen enemy.
    Run(BattleScript().Op(Op::EventOff, {Byte(4)}).Op(Op::EventOnRestore, {Byte(2)}).End());
    EXPECT_FALSE(hero.actionFlags.Has(ActionFlag::ScriptedControl));
    EXPECT_TRUE(enemy.Has(Status::Defeated));  // only members are revived
}

TEST_F(ScriptOpsTest, TheAutoButtonIsSwitchedOff) {
    // Set before the widget is built, because the toggle takes its first state from it; the
    // assertion below makes sure that there is something to switch off.
    battle.systemButtons.autoBattle = 1;
    battle.CreateSystemWidget();
    auto* toggle = static_cast<JobsMenuButton*>(battle.systemButtons.systemWidget->GetItem(SystemButton::Auto));
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isToggled);
    Run(BattleScript().Op(Op::AutoOff).End());
    EXPECT_FALSE(toggle->isToggled);
    EXPECT_EQ(battle.systemButtons.autoBattle, 0);
    // Deleting the widget must not bring the automatic mode back after the script has ended it.
    battle.DeleteSystemWidget();
    EXPECT_EQ(battle.systemButtons.autoBattle, 0);
}

}  // namespace

namespace {

TEST_F(ScriptOpsTest, AMemberJoinsOnceIntoAFreePartySlot) {
    // With two members the first free slot is 2, so that is where the new one is expected.
    battle.formation.partyCount = 2;
    Run(BattleScript().Op(Op::MemberJoins, {Byte(3)}).End());
    BTLACT& joined = battle.act[2];
    EXPECT_EQ(joined.inUse, 1);
    EXPECT_EQ(joined.charId, 3);
    EXPECT_EQ(battle.formation.partyCount, 3);
    ASSERT_NE(joined.objCtrl, nullptr);
    // The newcomer starts 272 to one side of its reference point, which is already its base
    // position, so it enters the scene instead of appearing in place.
    EXPECT_FLOAT_EQ(joined.objCtrl->position.x - joined.objCtrl->referencePoint.x, 272.0f);
    EXPECT_FLOAT_EQ(joined.objCtrl->referencePoint.x, static_cast<float>(joined.baseX));

    // Id 3 is in the party already: no further slot is taken and the count stays at 3.
    Run(BattleScript().Op(Op::MemberJoins, {Byte(3)}).End());
    EXPECT_EQ(battle.act[3].inUse, 0);
    EXPECT_EQ(battle.formation.partyCount, 3);
}

// The change copies the values of monster record 9 into the actor and makes the script wait. A
// member is left as it is, and its script runs on to the flag.
TEST_F(ScriptOpsTest, AnEnemyTakesAnotherMonstersValues) {
    Monster(9).name = "Cinder";
    Monster(9).attack = 90;
    Monster(9).level = 33;
    EXPECT_EQ(Run(BattleScript().Op(Op::EnemyChange, {Word(9), Byte(1)}).End()), 1);
    EXPECT_EQ(enemy.attack, 90);
    EXPECT_EQ(enemy.charId, 9);
    EXPECT_EQ(enemy.level, 33);
    EXPECT_EQ(Run(BattleScript().Op(Op::EnemyChange, {Word(9), Byte(1)}).Flag(2, 1, 0).End(), hero), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);
    EXPECT_NE(hero.attack, 90);
}

}  // namespace

namespace {

// Kinds 1, 3, 4 and 12 push an action on the character and hold the script. The others tested here
// act at once, so several can follow one another within a single step.
TEST_F(ScriptOpsTest, SpecialsStartTheirActionsOrActOnTheCharacter) {
    const struct {
        int kind;
        ActionId action;
    } starts[] = {{1, ActionId::EnemyDeadKeep},
                  {3, ActionId::SetEnableChara},
                  {4, ActionId::ChangeHider},
                  {12, ActionId::BossDead2}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Run(BattleScript().Op(Op::Special, {SignedByte(c.kind), Word(0)}).End()), 1);
        ASSERT_NE(enemy.Top(), nullptr);
        EXPECT_EQ(enemy.Top()->actionId, static_cast<int>(c.action));
        // Empties the action stack; otherwise the top action read in the next round could be the
        // one from this round.
        battle.ResetAction(enemy);
    }

    // Kind 2 does nothing and goes on; the drops are counted for an enemy only.
    battle.script.btlFlag[1] = 0;
    EXPECT_EQ(Run(BattleScript().Op(Op::Special, {SignedByte(2), Word(0)}).Flag(2, 1, 0).End()), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);
    EXPECT_EQ(enemy.Top(), nullptr);
    battle.rewards.defeatedCount = 0;
    Run(BattleScript().Op(Op::Special, {SignedByte(6), Word(0)}).End(), hero);
    EXPECT_EQ(battle.rewards.defeatedCount, 0);
    // Kinds 6 and 14 both add the enemy to the defeated list, so one run raises the count by two.
    // Entry 1 holds id 7, the enemy's monster number.
    Run(BattleScript().Op(Op::Special, {SignedByte(6), Word(0)}).Op(Op::Special, {SignedByte(14), Word(0)}).End());
    EXPECT_EQ(battle.rewards.defeatedCount, 2);
    EXPECT_EQ(battle.rewards.defeatedIds[1], 7);

    // Kind 5 fells the character.
    Run(BattleScript().Op(Op::Special, {SignedByte(5), Word(0)}).End());
    EXPECT_TRUE(enemy.Has(Status::Defeated));
}

TEST_F(ScriptOpsTest, CommandClearBackgroundFadesAndTheReservedDisplay) {
    enemy.resultBits = Result::Charging;
    enemy.attackPct = 40;
    Run(BattleScript().Op(Op::CommandClear).End());
    EXPECT_FALSE(enemy.resultBits.Has(Result::Charging));
    EXPECT_EQ(enemy.attackPct, 100);

    battle.damage.damageDisplayReserved = 0;
    Run(BattleScript().Op(Op::ReserveDisplay).End());
    EXPECT_EQ(battle.damage.damageDisplayReserved, 1);

    // Layer 2 of a fade and of its reset is the background's: the scene is busy until it is over.
    for (const BattleScript& s :
         {BattleScript().Op(Op::ScreenFade, {Byte(2), Byte(1), Byte(0), Byte(20), Byte(30), Byte(0)}).End(),
          BattleScript().Op(Op::ScreenFadeReset, {Byte(2)}).End()}) {
        // Cleared for each script, because the first one leaves it at 1 and the second would then
        // pass without doing anything.
        battle.flow.busy = 0;
        Run(s);
        EXPECT_EQ(battle.flow.busy, 1);
    }
    battle.flow.busy = 0;
    // Layer 3 does not exist, and a reset aimed at it must not make the scene busy.
    Run(BattleScript().Op(Op::ScreenFadeReset, {Byte(3)}).End());
    EXPECT_EQ(battle.flow.busy, 0);
}

}  // namespace

namespace {

// A fade goes to the palette of every image of the group's actors; the normal colours take it back.
TEST_F(ScriptOpsTest, PaletteFadesReachEveryImageOfTheGroup) {
    game.textureManager.Create(kTextureSlots);
    // The index of a texture is also its palette slot, so the images chosen here decide which
    // slots are checked below: 12 and 13 for the enemy, 8 for hero.
    QelTexture* images[] = {&game.textureManager.textures[12], &game.textureManager.textures[13]};
    QelTexture* heroImage[] = {&game.textureManager.textures[8]};
    enemy.objCtrl->anime.imageList = images;
    enemy.objCtrl->anime.imageListCount = 2;
    hero.objCtrl->anime.imageList = heroImage;
    hero.objCtrl->anime.imageListCount = 1;
    // The operands checked are the group, the event 1, the time 20 and the reverse byte 1. They
    // must arrive in both slots, since an actor can be drawn from several images.
    Run(BattleScript().Op(Op::PaletteFade, {Byte(2), Byte(1), Byte(128), Byte(20), Byte(1)}).End());
    for (int slot : {12, 13}) {
        EXPECT_TRUE(game.palette.IsPaletteEventExec(slot)) << slot;
        EXPECT_EQ(game.palette.work[slot].event, 1);
        EXPECT_EQ(game.palette.work[slot].time, 20);
        EXPECT_EQ(game.palette.work[slot].reverse, 1);
    }
    EXPECT_FALSE(game.palette.IsPaletteEventExec(8));  // a member is not an enemy
    // Group 0 is the character, which is hero here because of the second argument.
    Run(BattleScript().Op(Op::PaletteFade, {Byte(0), Byte(1), Byte(128), Byte(20), Byte(0)}).End(), hero);
    EXPECT_TRUE(game.palette.IsPaletteEventExec(8));
    // Taking back the enemies' colours must leave hero's running fade alone; group 4 then reaches
    // both sides and ends that one as well.
    Run(BattleScript().Op(Op::PaletteNormal, {Byte(2)}).End());
    EXPECT_FALSE(game.palette.IsPaletteEventExec(12));
    EXPECT_FALSE(game.palette.IsPaletteEventExec(13));
    EXPECT_TRUE(game.palette.IsPaletteEventExec(8));
    Run(BattleScript().Op(Op::PaletteNormal, {Byte(4)}).End());
    EXPECT_FALSE(game.palette.IsPaletteEventExec(8));
    // The lists are local arrays that point at the game's textures, so the actors have to let go
    // of them before the arrays end and the textures are released.
    enemy.objCtrl->anime.imageList = hero.objCtrl->anime.imageList = nullptr;
    enemy.objCtrl->anime.imageListCount = hero.objCtrl->anime.imageListCount = 0;
    game.textureManager.Release();
}

}  // namespace

namespace {

// A direct steal takes money (1) or the steal item (2) from each target; other kinds take nothing.
TEST_F(ScriptOpsTest, ADirectStealTakesFromEachTarget) {
    Monster(7).money = 400;
    Monster(7).stealItem = 5;
    Item(5).name = "Ember";
    battle.targets.targetBuf = {1, {&enemy}};
    const auto steal = [](int kind) {
        return BattleScript().Op(Op::DirectAction, {Byte(5), Byte(0), Byte(0), Byte(0), Word(100), Word(kind)}).End();
    };
    game.SetMoney(10);
    // Of the monster's 400 the thief gets 100, so 10 grows to 110. The stolen amount is also kept
    // in the damage data.
    Run(steal(1), hero);
    EXPECT_EQ(battle.damage.stolenMoney, 100);
    EXPECT_EQ(game.GetMoney(), 110);
    Run(steal(2), hero);
    EXPECT_EQ(battle.damage.stolenItem, 5);
    EXPECT_EQ(game.GetItemHaveCount(5), 1);
    // Kind 3 leaves both money and items at what the two earlier steals made them.
    Run(steal(3), hero);
    EXPECT_EQ(game.GetMoney(), 110);
    EXPECT_EQ(game.GetItemHaveCount(5), 1);
}

}  // namespace

namespace {

// A battle message table of length-prefixed records, as the pack holds them.
void FillMessages(MyLocalStringArray& table, const std::vector<std::string>& texts) {
    std::vector<std::vector<uint8_t>> records;
    for (const std::string& text : texts) {
        // The length comes first as two bytes, high byte first: a text of 21 characters starts
        // with 0 and 21.
        std::vector<uint8_t> record{static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
        record.insert(record.end(), text.begin(), text.end());
        records.push_back(std::move(record));
    }
    // Stays in force to the end of the function, so that allocating, filling and creating the
    // table all happen under the same memory list.
    const ScopedMemoryList longLived(kMemoryLongLived);
    table.new_array(static_cast<int>(texts.size()));
    for (size_t i = 0; i < records.size(); ++i) table.set(static_cast<int>(i), ByteView(records[i]));
    table.create();
}

// Top and bottom messages show the table's text; a number the table lacks opens nothing.
TEST_F(ScriptOpsTest, MessagesShowTheTablesText) {
    // Message 0 is empty, so number 1 shows that the script's number is used as the index without
    // an offset. The table has two entries, which makes 99 and -1 both out of range.
    FillMessages(game.messages.battle, {"", "The crows circle low."});
    battle.flow.messageSpeed = 32;  // the given frames as they stand
    // A stay byte of 0 starts the timer with the usual frames, and a non-zero one gives -1, a
    // message without an end. A number outside the table leaves the cleared state untouched.
    const struct {
        int msg, stay;
        uint8_t open;
        int timer;
    } tops[] = {{1, 0, 1, kTopMessageFrames}, {1, 3, 1, -1}, {99, 0, 0, 0}, {-1, 1, 0, 0}};
    for (const auto& c : tops) {
        battle.topMessage = {};
        Run(BattleScript().Op(Op::TopMessage, {Word(c.msg), Byte(c.stay)}).End());
        EXPECT_EQ(battle.topMessage.topMessageOpen, c.open) << c.msg;
        EXPECT_EQ(battle.topMessage.topMessageTimer, c.timer) << c.msg;
        if (c.open != 0) {
            EXPECT_STREQ(battle.topMessage.topMessageText, "The crows circle low.");
        }
    }

    Run(BattleScript().Op(Op::BottomMessage, {Word(99)}).End());
    EXPECT_EQ(battle.bottomMessage.bottomMessageOpen, 0);
    Run(BattleScript().Op(Op::BottomMessage, {Word(1)}).End());
    EXPECT_EQ(battle.bottomMessage.bottomMessageOpen, 1);
    EXPECT_EQ(battle.bottomMessage.bottomMessageDone, 0);
    // Ending the message swaps the two marks: open goes to 0 and done to 1, while a message just
    // opened has them the other way round.
    Run(BattleScript().Op(Op::BottomMessageEnd).End());
    EXPECT_EQ(battle.bottomMessage.bottomMessageOpen, 0);
    EXPECT_EQ(battle.bottomMessage.bottomMessageDone, 1);
    game.messages.battle.free();
}

// Who 0 colours the character, who 1 the hit targets; kind 0 fades, kind 1 rotates. A colour the table lacks, and
// any other pair, colour nobody.
TEST_F(ScriptOpsTest, ColourEffectsGoToTheCharacterOrTheHitTargets) {
    game.textureManager.Create(kTextureSlots);
    const struct {
        int who, kind, colour;
        bool character, target;
    } cases[] = {
        {0, 0, 1, true, false}, {1, 0, 1, false, true},  {0, 1, 1, true, false},
        {1, 1, 1, false, true}, {2, 0, 1, false, false}, {0, 0, 200, false, false},
    };
    for (const auto& c : cases) {
        enemy.paletteChanged = hero.paletteChanged = ally.paletteChanged = 0;
        // Both members are in the attack's target list, but only hero carries the result bits of a
        // hit. Ally must stay uncoloured in every row, which shows that being listed is not
        // enough.
        battle.targets.atkTargetBuf = {2, {&hero, &ally}};
        hero.resultBits = Result::Affected | Result::HpChange;
        ally.resultBits = {};
        Run(BattleScript().Op(Op::ColourEffect, {Byte(c.who), Byte(c.kind), Byte(c.colour)}).End());
        EXPECT_EQ(enemy.paletteChanged != 0, c.character) << c.who << " " << c.kind << " " << c.colour;
        EXPECT_EQ(hero.paletteChanged != 0, c.target) << c.who << " " << c.kind << " " << c.colour;
        EXPECT_EQ(ally.paletteChanged, 0) << "a target that was not hit";
    }
    game.textureManager.Release();
}

// Kind 1 walks the character home to its base position, kind 2 to its action position; mode 1 of the base position
// follows the party's rule of rows.
TEST_F(ScriptOpsTest, MovesHomeAndToTheActionPlace) {
    enemy.baseX = 150;
    enemy.baseY = 70;
    enemy.objCtrl->position = fVector3(10.0f, 20.0f, 0.0f);
    // Position and reference point start at the same place, so it can be told afterwards which of
    // the two a move has changed.
    enemy.objCtrl->referencePoint = fVector3(10.0f, 20.0f, 0.0f);
    Run(BattleScript().Op(Op::Move, {Byte(2), Word(0), Word(0), Byte(0)}).End());
    EXPECT_FLOAT_EQ(enemy.objCtrl->position.x, 150.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->position.y, 70.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.x, 10.0f) << "the action place keeps the destination";

    // Put back to the start, since the move before has already brought the enemy to its base. Kind
    // 1 moves the reference point along with the position.
    enemy.objCtrl->position = fVector3(10.0f, 20.0f, 0.0f);
    Run(BattleScript().Op(Op::Move, {Byte(1), Word(0), Word(0), Byte(0)}).End());
    EXPECT_FLOAT_EQ(enemy.objCtrl->position.x, 150.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.x, 150.0f);
    EXPECT_FLOAT_EQ(enemy.objCtrl->referencePoint.y, 70.0f);

    // Slot 1 in the back row: 460 + 8 across, 80 + 42 down, then the offsets.
    ally.row = 1;
    // The result is 460 + 8 + 4 = 472 across and 80 + 42 - 2 = 120 down. The offsets count from
    // the place in the party's rows and not from where ally stands.
    Run(BattleScript().Op(Op::BasePosition, {Byte(1), Word(4), Word(-2)}).End(), ally);
    EXPECT_EQ(ally.baseX, 460 + 8 + 4);
    EXPECT_EQ(ally.baseY, 80 + 42 - 2);
    EXPECT_FLOAT_EQ(ally.objCtrl->referencePoint.x, 472.0f);

    // Priority 0xff is the actor's own: a member's slot + 2, an enemy's 1.
    Run(BattleScript().Op(Op::Priority, {Byte(0xff)}).End(), ally);
    EXPECT_EQ(ally.objCtrl->priority, 3);
    Run(BattleScript().Op(Op::Priority, {Byte(0xff)}).End());
    EXPECT_EQ(enemy.objCtrl->priority, 1);
}

// Each target code builds its list and leaves its kind and first actor in the context.
TEST_F(ScriptOpsTest, EveryTargetCodeBuildsItsList) {
    const struct {
        const char* what;
        int code;
        bool allyDown;
        int kind, first;
    } cases[] = {
        {"the last attacker", 0xfa, false, 0, 0},
        {"the last target", 0xfd, false, 0, 1},
        {"the run slot's target", 0xfb, false, 0, 1},
        {"the run slot's target, kept", 0xf0, false, 0, 1},
        {"a fallen run target is replaced", 0xfb, true, 0, 0},
        {"a fallen run target is kept", 0xf0, true, 0, 1},
        {"self, code 0xf1", 0xf1, false, 4, 4},
        {"self, code 9", 9, false, 4, 4},
        {"self, code 0xfc", 0xfc, false, 4, 4},
        {"self, code 0xff", 0xff, false, 4, 4},
        {"the whole party", 1, false, 1, 0},
        {"one enemy", 4, false, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Last attacker and last target are different members, slots 0 and 1, so the first slot
        // found tells which of them a code followed. The fields are set anew for each case,
        // because choosing a target can write them.
        enemy.lastAttacker = &hero;
        enemy.lastTarget = &ally;
        enemy.runSlot = 0;
        enemy.runTargetKind[0] = 0;
        enemy.runTarget[0] = &ally;
        // A fallen ally separates 0xfb from 0xf0: the first moves on to the member still standing
        // in slot 0, the second keeps slot 1.
        ally.status = c.allyDown ? Statuses(Status::Defeated) : Statuses();
        Run(BattleScript().Target(c.code).Wait(1));
        EXPECT_EQ(Top().targetKind, c.kind);
        EXPECT_EQ(Top().firstTargetSlot, c.first);
    }
    ally.status = {};
    // Left by the last case, which chose a single enemy.
    EXPECT_EQ(battle.targets.targetBuf.count, 1);
    // The party has two members, so a count that is still 2 shows that 0xfe kept the former list
    // as well as its kind.
    Run(BattleScript().Target(1).Target(0xfe).Wait(1));
    EXPECT_EQ(Top().targetKind, 1) << "0xfe chooses nothing";
    EXPECT_EQ(battle.targets.targetBuf.count, 2);
}

// The searches of condition kind 4: the owner, a member or an enemy by id, an entry of the target list.
TEST_F(ScriptOpsTest, EverySearchKindFindsItsActor) {
    battle.targets.targetBuf = {2, {&hero, &enemy}};
    // Kind 0 finds the owner whatever the id, here 55. Kinds 1 and 2 look on their own side: 7 is
    // an enemy's id and is not found among the members. Kind 3 takes the id as an index into the
    // list of two, so 1 is found while 2 and -1 lie outside. Kind 5 finds nobody.
    const struct {
        int kind, id;
        bool found;
    } cases[] = {{0, 55, true}, {1, 1, true},  {1, 7, false},  {2, 7, true}, {2, 1, false},
                 {3, 1, true},  {3, 2, false}, {3, -1, false}, {5, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Branch(BattleScript().IfPresent(c.kind, 0, c.id, "no")), c.found ? 1 : 2) << c.kind << " " << c.id;
    ally.inUse = 0;
    EXPECT_EQ(Branch(BattleScript().IfPresent(1, 0, 1, "no")), 2) << "a member who left";
}

// Group 1 is the party, 3 the target list.
TEST_F(ScriptOpsTest, VisibilityByPartyAndByTargets) {
    for (BTLACT* a : {&hero, &ally, &enemy}) a->objCtrl->anime.visible = true;
    Run(BattleScript().Op(Op::Hide, {Byte(1)}).End());
    EXPECT_FALSE(hero.objCtrl->anime.visible);
    EXPECT_FALSE(ally.objCtrl->anime.visible);
    EXPECT_TRUE(enemy.objCtrl->anime.visible);
    // Ally alone is in the list, so Show brings it back while hero, hidden by the same
    // instruction, stays hidden.
    battle.targets.targetBuf = {1, {&ally}};
    Run(BattleScript().Op(Op::Show, {Byte(3)}).End());
    EXPECT_FALSE(hero.objCtrl->anime.visible);
    EXPECT_TRUE(ally.objCtrl->anime.visible);
}

// Fixed damage: base = percent x value / 100, spread by (low .. high) percent of it.
TEST_F(ScriptOpsTest, FixedDamageSpreadsBetweenItsBounds) {
    // The value 400 is given directly here, not read from an actor, so the base is 50 x 400 / 100
    // = 200.
    const auto fixed = [](int low, int high) {
        return BattleScript()
            .Op(Op::DirectAction, {Byte(4), Byte(0), Byte(0), Byte(0), Word(50), Byte(0), SignedByte(low),
                                   SignedByte(high), Byte(0), Long(400)})
            .End();
    };
    battle.targets.targetBuf = {1, {&hero}};
    // Equal bounds leave nothing to chance: 10 percent of 200 adds 20 and gives 220, and -25
    // percent takes 50 away and gives 150. With the bounds reversed, 10 and 0, the low one is
    // used, again 220.
    const struct {
        int low, high, expected;
    } fixedCases[] = {{0, 0, -200}, {10, 10, -220}, {-25, -25, -150}, {10, 0, -220}};
    for (const auto& c : fixedCases) {
        hero.hpDelta = 0;
        Run(fixed(c.low, c.high));
        EXPECT_EQ(hero.hpDelta, c.expected) << c.low << " " << c.high;
    }
    // From 0 to 20 percent: the roll is drawn from 0 .. 1999.
    for (const long seed : {11L, 12L}) {
        game.Rand(1);
        srand48(seed);
        // The test draws the number first and then seeds again, so that the script gets the same
        // one. 2000 is the width of 20 percent in hundredths of a percent.
        const int roll = static_cast<int>((lrand48() & 0x7FFFFFFF) % 2000);
        srand48(seed);
        hero.hpDelta = 0;
        Run(fixed(0, 20));
        // A roll of 1000 gives 1000 x 200 / 10000 = 20 and so 220 damage. The highest roll, 1999,
        // gives 39 after truncation, so 240 is not reached.
        EXPECT_EQ(hero.hpDelta, -(200 + roll * 200 / 10000)) << seed;
    }

    // An attack that misses the elusive also passes over those that cannot be surprised.
    hero.noSurprise = 2;
    hero.hpDelta = 0;
    enemy.actionFlags = ActionFlag::MissesRace20;
    Run(fixed(0, 0));
    EXPECT_EQ(hero.hpDelta, 0);
    EXPECT_TRUE(hero.resultBits.Has(Result::Missed));
    // Hero's noSurprise is still 2, and the damage now lands. The miss therefore needs both the
    // attacker's flag and the target's value.
    enemy.actionFlags = {};
    Run(fixed(0, 0));
    EXPECT_EQ(hero.hpDelta, -200);
}

// 0xf5 starts the display with the battle's wait byte, 0xf6 the application unless it is blocked.
TEST_F(ScriptOpsTest, DisplayApplicationAndFormChangeStart) {
    // The wait byte is set beforehand to show that starting the display keeps it instead of
    // resetting it.
    battle.damage.damageDisplayWait = 1;
    Run(BattleScript().Op(Op::DamageDisplay).End());
    EXPECT_EQ(battle.damage.damageDisplayOn, 1);
    EXPECT_EQ(battle.damage.damageDisplayWait, 1);
    // The damage data is emptied between the parts, so that a mark left by one instruction is not
    // credited to the next.
    battle.damage = {};
    Run(BattleScript().Op(Op::Apply).End());
    EXPECT_EQ(battle.damage.reflectionPending, 1);
    EXPECT_EQ(battle.damage.reflectionWait, 0);
    battle.damage = {};
    battle.damage.blockApplication = 1;
    Run(BattleScript().Op(Op::Apply).End());
    EXPECT_EQ(battle.damage.reflectionPending, 0);

    // The form change starts the enemy's change of look, slow unless the quick byte is set.
    for (const int quick : {0, 1}) {
        EXPECT_EQ(Run(BattleScript().Op(Op::Transform, {Word(40), Byte(1), Byte(quick)}).End()), 1);
        ASSERT_NE(enemy.Top(), nullptr);
        EXPECT_EQ(enemy.Top()->actionId, static_cast<int>(ActionId::EnemyTransform));
        // The second work value is the time of the change: 100 at normal speed, 0 when the quick
        // byte is set.
        EXPECT_EQ(enemy.Top()->work[1], quick != 0 ? 0 : 100);
        // Without this the first form change would still be on the stack when the quick one
        // starts.
        battle.ResetAction(enemy);
    }
}

}  // namespace
