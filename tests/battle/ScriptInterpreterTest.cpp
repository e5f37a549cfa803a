#include <gtest/gtest.h>

#include "tests/battle/ScriptFixture.h"

using namespace btl;
using content::BattleScript;
using content::Byte;
using content::Word;

namespace {

constexpr int kActor = static_cast<int>(ScriptGroup::Actor);
constexpr int kAction = static_cast<int>(ScriptGroup::Action);

// Actor script 0 at 20: start and confused handlers at 28 (wait 5, end); action script 0 at 31: no handlers and a
// main code that begins with 0xff.
const std::vector<uint8_t> kFile = {
    0,    0,    0,    0,    12,   0,    0,    0,    16,   0, 0,    0,  // header: tables at 12 and 16
    0,    0,    0,    8,                                               // group 0: script 0 at 12 + 8
    0,    0,    0,    15,                                              // group 1: script 0 at 16 + 15
    0,    8,    0xff, 0xff, 0,    4,    0xff, 0xff, 2,    5, 0xff,     // actor script 0
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0,           // action script 0
};

class ScriptInterpreterTest : public ScriptTest {
protected:
    // A script whose handlers and main code each set battle flag 10 + their trigger (main: 14).
    static BattleScript AllHandlers(bool confused) {
        BattleScript s;
        s.On(ScriptTrigger::Start, "start").On(ScriptTrigger::Counter, "counter").On(ScriptTrigger::Death, "death");
        if (confused) s.On(ScriptTrigger::Confused, "confused");
        s.Flag(2, 14, 0).End();
        s.Label("start").Flag(2, 10, 0).End();
        s.Label("counter").Flag(2, 11, 0).End();
        s.Label("confused").Flag(2, 12, 0).End();
        s.Label("death").Flag(2, 13, 0).End();
        return s;
    }
    int FlagSet() const {
        for (int id = 10; id <= 14; ++id) {
            if (battle.script.btlFlag[id] != 0) return id;
        }
        return -1;
    }
};

TEST_F(ScriptInterpreterTest, ReadsTheFileLayoutFromItsBytes) {
    const ByteView file(kFile);
    EXPECT_EQ(FindBattleScript(file, kActor, 0), 20);
    EXPECT_EQ(FindBattleScript(file, kAction, 0), 31);
    EXPECT_EQ(FindBattleScript(file, 2, 0), -1);
    EXPECT_EQ(FindBattleScript(file, kActor, -1), -1);
    EXPECT_EQ(FindScriptHandler(file, 20, 0), 28);
    EXPECT_EQ(FindScriptHandler(file, 20, 1), -1);
    EXPECT_EQ(FindScriptHandler(file, 20, 2), 28);

    BattleScript s;
    s.On(ScriptTrigger::Start, "main").On(ScriptTrigger::Confused, "main").Label("main").Wait(5).End();
    EXPECT_EQ(s.Build(), std::vector<uint8_t>(kFile.begin() + 20, kFile.begin() + 31));

    Store("bsc.dat", kFile);
    ASSERT_EQ(battle.InitBattleScript(), 1);
    EXPECT_EQ(battle.IsBattleScriptEnable(kActor, 0, 0), 1);
    EXPECT_EQ(battle.IsBattleScriptEnable(kActor, 1, 0), 0);
    EXPECT_EQ(battle.IsBattleScriptEnable(kActor, 4, 0), 1);
    EXPECT_EQ(battle.IsBattleScriptEnable(kActor, 4, -1), 0);
    // A main code that begins with 0xff counts as absent, yet a turn still runs it.
    EXPECT_EQ(battle.IsBattleScriptEnable(kAction, 4, 0), 0);
    EXPECT_EQ(battle.StartBattleScript(kAction, enemy, 4, 0), 1);
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_FALSE(battle.CheckBattleScriptState());
}

TEST_F(ScriptInterpreterTest, EachTriggerStartsItsOwnCode) {
    const struct {
        int group, trigger;
        bool confused, hasConfusedHandler;
        int flag;  // -1: refused
        int turns;
    } cases[] = {
        {kActor, 0, false, true, 10, 0},  {kActor, 1, false, true, 11, 0}, {kActor, 2, false, true, 12, 0},
        {kActor, 3, false, true, 13, 0},  {kActor, 4, false, true, 14, 1}, {kActor, 100, false, true, 14, 0},
        {kActor, 4, true, true, 12, 0},   {kActor, 4, true, false, -1, 0}, {kAction, 4, false, true, 14, 0},
        {kActor, 1, false, false, 11, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "trigger " << c.trigger << " confused " << c.confused);
        Load({{0, AllHandlers(c.hasConfusedHandler).Build()}}, {{0, AllHandlers(c.hasConfusedHandler).Build()}});
        enemy.turnCount = 0;
        enemy.usedHand = 1;
        enemy.status = c.confused ? Statuses(Status::Confused) : Statuses();
        const int started = battle.StartBattleScript(c.group, enemy, c.trigger, 0);
        ASSERT_EQ(started, c.flag >= 0 ? 1 : 0);
        EXPECT_EQ(enemy.turnCount, c.turns);
        if (started == 0) continue;
        EXPECT_EQ(enemy.usedHand, -1);
        EXPECT_EQ(Top().group, c.group);
        EXPECT_EQ(Top().ownerSlot, 4);
        EXPECT_EQ(Top().targetKind, -1);
        EXPECT_EQ(battle.BattleScriptExec(), 0);
        EXPECT_EQ(FlagSet(), c.flag);
        EXPECT_EQ(battle.script.scriptDepth, -1);
    }
}

TEST_F(ScriptInterpreterTest, StartsAreRefusedPastThirtyTwoContextsAndForScriptMinusOne) {
    Load({{0, BattleScript().Wait(1).End().Build()}});
    EXPECT_EQ(battle.StartBattleScript(kActor, enemy, 4, -1), 0);
    for (int i = 0; i < kScriptContexts; ++i) ASSERT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 1) << i;
    EXPECT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 0);
    EXPECT_EQ(battle.script.scriptDepth, kScriptContexts - 1);
    EXPECT_EQ(battle.actions.actionSerial, kScriptContexts);
}

// Without the file every start is refused and no stale context is left from the zero-filled object.
TEST_F(ScriptInterpreterTest, WithoutTheFileNothingRunsAndTheStackIsEmpty) {
    battle.script.scriptDepth = 0;
    EXPECT_EQ(battle.InitBattleScript(), 0);
    EXPECT_EQ(battle.script.scriptDepth, -1);
    EXPECT_FALSE(battle.CheckBattleScriptState());
    EXPECT_EQ(battle.IsBattleScriptEnable(kActor, 0, 0), 0);
    EXPECT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 0);
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.GetBscCharacter(), nullptr);
}

TEST_F(ScriptInterpreterTest, ANewerScriptRunsFirstAndTheOlderGoesOnAfterIt) {
    const Bytes older = BattleScript().Wait(3).Flag(2, 1, 0).End().Build();
    const Bytes newer = BattleScript().Wait(2).Flag(2, 2, 0).End().Build();
    Load({{0, older}, {1, newer}});
    ASSERT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 1);
    EXPECT_EQ(battle.BattleScriptExec(), 1);
    const BattleScriptContext kept = battle.script.scriptContext[0];

    ASSERT_EQ(battle.StartBattleScript(kActor, hero, 4, 1), 1);
    EXPECT_EQ(Top().serial, 2);
    EXPECT_EQ(battle.BattleScriptExec(), 1);
    EXPECT_EQ(battle.script.scriptContext[0].position, kept.position);
    EXPECT_EQ(battle.BattleScriptExec(), 0);  // the newer one sets its flag and ends
    EXPECT_EQ(battle.script.btlFlag[2], 1);
    EXPECT_EQ(battle.script.btlFlag[1], 0);

    EXPECT_EQ(battle.BattleScriptExec(), 0);  // the older one waits while the serial is still the newer one's
    EXPECT_EQ(battle.script.btlFlag[1], 0);
    EXPECT_TRUE(battle.CheckActionWait());
    EXPECT_EQ(battle.actions.actionSerial, 1);
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);
    EXPECT_FALSE(battle.CheckActionWait());
}

TEST_F(ScriptInterpreterTest, AnActionStartedLaterHoldsTheScript) {
    Load({{0, BattleScript().Flag(2, 1, 0).End().Build()}});
    ASSERT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 1);
    battle.actions.actionSet[0] = hero.slot;
    hero.actDepth = 0;
    hero.actStack[0].serial = ++battle.actions.actionSerial;
    EXPECT_TRUE(battle.CheckActionWait());
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 0);
    hero.actDepth = -1;
    EXPECT_TRUE(battle.CheckActionWait());
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.script.btlFlag[1], 1);
}

// Damaged scripts end quietly: no read outside the file, no endless step.
TEST_F(ScriptInterpreterTest, ADamagedScriptEndsWithoutReadingPastTheFile) {
    const struct {
        const char* what;
        std::initializer_list<int> bytes;
    } cases[] = {
        {"operand cut by the end of the file", {0x07, 0x02}},
        {"jump out of the file", {0x01, 0x75, 0x30}},
        {"jump before the file", {0x01, 0x80, 0x00}},
        {"condition skip out of the file", {0x09, 0x00, 0x02, 0x00, 0x01, 0x01, 0x00, 0x7f, 0xff}},
        {"code the set lacks", {0x00}},
        {"another code the set lacks", {0x20, 0x02, 0x05}},
        {"weighted choice longer than the file", {0x65, 0x30, 0x00, 0x05}},
        {"condition cut short", {0x09, 0x01, 0x00}},
        {"owner menu at the end of the file", {0xfd}},
        {"end phase at the end of the file", {0xf0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BattleScript s;
        s.Raw(c.bytes);
        // Action script 0 is the last thing in the file, so a cut operand meets its end.
        Load({}, {{0, s.Build()}});
        ASSERT_EQ(battle.StartBattleScript(kAction, enemy, 4, 0), 1);
        EXPECT_EQ(battle.BattleScriptExec(), 0);
        EXPECT_EQ(battle.script.scriptDepth, -1);
        EXPECT_FALSE(battle.CheckActionWait());  // nothing is left to hold the schedule
    }
    // Tables that point outside the file refuse the start.
    Store("bsc.dat", {0, 0, 0, 0, 0xf0, 0, 0, 0, 12, 0, 0, 0, 0x7f, 0, 0, 0});
    ASSERT_EQ(battle.InitBattleScript(), 1);
    EXPECT_EQ(battle.IsBattleScriptEnable(kActor, 0, 0), 0);
    EXPECT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 0);
    EXPECT_EQ(battle.StartBattleScript(kAction, enemy, 4, 0), 0);
    EXPECT_EQ(battle.StartBattleScript(kAction, enemy, 4, 3), 0);
}

TEST_F(ScriptInterpreterTest, ALoopWithoutAWaitGoesOnInTheNextUpdate) {
    BattleScript s;
    s.Label("loop").Calc(3, 0, BscCalcOp::Add, 0, 1).Jump("loop");
    EXPECT_EQ(Run(s), 1);
    EXPECT_EQ(battle.script.btlLocalValue[0], kStepInstructionLimit / 2);
    EXPECT_EQ(battle.script.scriptDepth, 0);
    EXPECT_EQ(battle.BattleScriptExec(), 1);
    EXPECT_EQ(battle.script.btlLocalValue[0], kStepInstructionLimit);
}

// The interpreter reads the loaded bytes as they are: a change to them is what runs.
TEST_F(ScriptInterpreterTest, RunsOnTheLoadedBytesInPlace) {
    Load({{0, BattleScript().Flag(2, 1, 0).End().Build()}});
    ASSERT_EQ(battle.StartBattleScript(kActor, enemy, 4, 0), 1);
    const int at = Top().position;
    ASSERT_EQ(game.battleScripts.data.data[at], 0x07);
    game.battleScripts.data.data[at + 3] = 9;  // the flag id's low byte
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(battle.script.btlFlag[9], 1);
    EXPECT_EQ(battle.script.btlFlag[1], 0);
}

TEST_F(ScriptInterpreterTest, TheEndOfAScriptMarksDeathsAndResetsTurns) {
    enemy.turnCount = 5;
    EXPECT_EQ(Run(BattleScript().Op(BscOp::EndResetTurns)), 0);
    EXPECT_EQ(enemy.turnCount, 0);

    BattleScript death;
    death.On(ScriptTrigger::Death, "d").End().Label("d").End();
    EXPECT_EQ(Run(death, enemy, ScriptTrigger::Death), 0);
    EXPECT_TRUE(enemy.actionFlags.Has(ActionFlag::ScriptDeath));

    enemy.actionFlags = {};
    EXPECT_EQ(Run(BattleScript().End(), enemy, ScriptTrigger::Main), 0);
    EXPECT_FALSE(enemy.actionFlags.Has(ActionFlag::ScriptDeath));
    // A code the set lacks ends the script without the end's steps.
    BattleScript unknown;
    unknown.On(ScriptTrigger::Death, "d").End().Label("d").Raw({0x00});
    EXPECT_EQ(Run(unknown, enemy, ScriptTrigger::Death), 0);
    EXPECT_FALSE(enemy.actionFlags.Has(ActionFlag::ScriptDeath));
    EXPECT_EQ(battle.script.scriptDepth, -1);
}

// The owner's gauge starts again at the end of a turn or death script, not after a start or counter handler, and not
// while the script holds attack status, the owner is up in a jump or a counter runs.
TEST_F(ScriptInterpreterTest, TheEndOfAScriptRestartsTheOwnersGaugeOnlyWhenItMay) {
    const struct {
        const char* what;
        ScriptTrigger trigger;
        int attackStatus;
        bool airborne, counterRuns, restarts;
    } cases[] = {
        {"start", ScriptTrigger::Start, 0, false, false, false},
        {"counter", ScriptTrigger::Counter, 0, false, false, false},
        {"confused", ScriptTrigger::Confused, 0, false, false, true},
        {"death", ScriptTrigger::Death, 0, false, false, true},
        {"turn", ScriptTrigger::Turn, 0, false, false, true},
        {"main", ScriptTrigger::Main, 0, false, false, false},
        {"attack status", ScriptTrigger::Death, 0x1, false, false, false},
        {"airborne", ScriptTrigger::Death, 0, true, false, false},
        {"counter running", ScriptTrigger::Death, 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BattleScript s;
        s.On(ScriptTrigger::Start, "h").On(ScriptTrigger::Counter, "h").On(ScriptTrigger::Confused, "h");
        s.On(ScriptTrigger::Death, "h");
        s.Label("h");
        if (c.attackStatus != 0) s.Op(BscOp::AttackExtras, {Byte(0), Byte(0), Word(c.attackStatus)});
        s.End();
        enemy.status = {};
        enemy.statusEx = c.airborne ? StatusExes(StatusEx::Airborne) : StatusExes{};
        battle.flow.battleState = c.counterRuns ? BattleStates(BattleStateBit::CounterRunning) : BattleStates{};
        enemy.atbValue = 5.0f;
        EXPECT_EQ(Run(s, enemy, c.trigger), 0);
        EXPECT_EQ(battle.script.scriptDepth, -1);
        EXPECT_EQ(enemy.atbValue == 0.0f, c.restarts);
    }
}

}  // namespace

namespace {

// The formation's start handler runs for every actor in use, each at once, before the battle goes on; a formation
// script without one runs nothing.
TEST_F(ScriptInterpreterTest, TheFormationsStartHandlerRunsAtOnceForEveryActor) {
    BattleScript formation;
    formation.On(ScriptTrigger::Start, "start").End();
    formation.Label("start").Calc(1, 0, BscCalcOp::Set, 0, 1).Calc(3, 0, BscCalcOp::Add, 0, 1).End();
    Load({{3, formation.Build()}, {4, BattleScript().Calc(3, 0, BscCalcOp::Add, 0, 1).End().Build()}});
    battle.formation.formationScript = 3;
    battle.RunFormationStartScripts();
    for (const BTLACT* actor : {&hero, &ally, &enemy}) EXPECT_EQ(actor->actorValue[0], 1) << "slot " << actor->slot;
    EXPECT_EQ(battle.script.btlLocalValue[0], 3);
    EXPECT_EQ(battle.script.scriptDepth, -1);

    for (const int number : {4, 0}) {
        battle.formation.formationScript = number;
        battle.RunFormationStartScripts();
        EXPECT_EQ(battle.script.btlLocalValue[0], 3) << number;
        EXPECT_EQ(battle.script.scriptDepth, -1) << number;
    }
}

// The battle's own starters each start the handler of their trigger in the actor's script: the start scripts of the
// schedule, the counter check, the death check and an enemy's turn from the command queue.
TEST_F(ScriptInterpreterTest, EachStarterRunsItsTriggersHandler) {
    BattleScript own;
    own.On(ScriptTrigger::Start, "start").On(ScriptTrigger::Counter, "counter").On(ScriptTrigger::Death, "death");
    own.Calc(3, 4, BscCalcOp::Set, 0, 1).End();
    own.Label("start").Calc(3, 0, BscCalcOp::Set, 0, 1).End();
    own.Label("counter").Calc(3, 1, BscCalcOp::Set, 0, 1).End();
    own.Label("death").Calc(3, 3, BscCalcOp::Set, 0, 1).End();
    Load({{7, own.Build()}});
    hero.scriptNo = ally.scriptNo = -1;
    enemy.scriptNo = 7;
    const auto local = [&](int i) { return battle.script.btlLocalValue[i]; };

    battle.schedule.startScriptsDone = 0;
    battle.BattleScaduleMain();
    EXPECT_EQ(battle.script.scriptDepth, 0) << "started, run by the schedule's next step";
    EXPECT_TRUE(battle.flow.battleState.Has(BattleStateBit::StartScripts));
    battle.CheckActionWait();
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(local(0), 1);

    enemy.resultBits = Result::CounterPending;
    enemy.counterCount = 1;
    enemy.lastAttacker = &hero;
    battle.CheckCounter();
    EXPECT_EQ(local(1), 1);

    enemy.resultBits = Result::DeathScriptPending;
    battle.CheckDeadScript();
    EXPECT_EQ(local(3), 1);
    EXPECT_TRUE(enemy.Has(Status::Defeated)) << "the end of its death handler lets it fall";

    enemy.status = {};
    enemy.actionFlags = {};
    enemy.resultBits = {};
    battle.StartQueuedCommand(enemy);
    EXPECT_EQ(enemy.turnCount, 1);
    EXPECT_EQ(battle.BattleScriptExec(), 0);
    EXPECT_EQ(local(4), 1);
    EXPECT_EQ(battle.script.scriptDepth, -1);
}

}  // namespace
