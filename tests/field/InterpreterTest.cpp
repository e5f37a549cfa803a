#include <gtest/gtest.h>

#include <vector>

#include "tests/field/EventFixture.h"

namespace {

using InterpreterTest = EventFixture;

constexpr int kRun = static_cast<int>(FrameState::Run);
constexpr int kWaiting = static_cast<int>(FrameState::Waiting);

TEST_F(InterpreterTest, AStackHoldsTenFramesAndPoppedFramesKeepTheirFields) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly), AreaEvent(2, kBootCallOnly)}));
    for (int i = 0; i < kEventStackFrames; ++i) ASSERT_NE(field.PushEventInfo(0, kRun, 0, 1, i), nullptr) << i;
    EXPECT_EQ(field.PushEventInfo(0, kRun, 0, 1, 10), nullptr);
    EXPECT_EQ(field.GetEventInfoStackCount(0), kEventStackFrames);

    EventInfo* top = field.PopEventInfo(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, &field.events.stacks[0].frames[9]);
    EXPECT_FALSE(FieldClass2::IsEventActive(*top));
    EXPECT_EQ(top->line, 9);
    EXPECT_EQ(top->eventIndex, 1);
    EXPECT_EQ(top->scope, 0);
    EXPECT_EQ(field.GetEventInfoStackCount(0), 9);
    EXPECT_TRUE(field.CheckEventActive(2));  // event index 1 holds ID 2
    EXPECT_FALSE(field.CheckEventActive(1));
    EXPECT_EQ(field.PopEventInfo(1), nullptr);
}

TEST_F(InterpreterTest, AnEventWithoutLinesEndsInTheFrameItStarts) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootAuto, 0), AreaEvent(2, kBootAuto, 5)}));
    field.MoveEvent();
    EXPECT_EQ(field.GetEventInfoStackCount(0), 0);
    EXPECT_EQ(field.GetEventInfoStackCount(1), 0);
    EXPECT_FALSE(field.IsRootEventActive(0));
    EXPECT_FALSE(field.CheckSyncEventActive());
}

TEST_F(InterpreterTest, ARequestedWaitStopsTheEventUntilTheNextFrame) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly, 4)}));
    EventInfo* frame = field.PushEventInfo(0, static_cast<int>(FrameState::WaitRequested), 0, 0, 1);
    field.SetEventWait(*frame, kWaitFrame, 1);  // already satisfied at its first step
    EXPECT_FALSE(field.MoveEvent(0, true));     // a synchronous event waits: later ones may not run
    ASSERT_EQ(field.GetEventInfoStackCount(0), 1);
    EXPECT_EQ(field.events.stacks[0].frames[0].state, kWaiting);
    EXPECT_EQ(field.events.stacks[0].frames[0].line, 1);
    EXPECT_TRUE(field.IsRootEventWait(0));
    EXPECT_TRUE(field.CheckSyncEventActive());

    EXPECT_TRUE(field.MoveEvent(0, true));
    EXPECT_EQ(field.GetEventInfoStackCount(0), 0);
}

TEST_F(InterpreterTest, ASynchronousEventBehindAWaitingOneIsDroppedWhileParallelOnesRun) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly, 2), AreaEvent(2, kBootCallOnly, 2), AreaEvent(3, kBootParallel, 2)}));
    const int kSync = 0;
    const int kAsync = 1;
    field.SetEventWait(*field.PushEventInfo(0, kWaiting, kSync, 0, 0), kWaitFrame, 5);
    field.SetEventWait(*field.PushEventInfo(1, kWaiting, kSync, 1, 0), kWaitFrame, 1);
    field.SetEventWait(*field.PushEventInfo(2, kWaiting, kAsync, 2, 0), kWaitFrame, 1);
    field.MoveEvent();
    EXPECT_EQ(field.GetEventInfoStackCount(0), 1);
    EXPECT_EQ(field.GetEventInfoStackCount(1), 0);                  // dropped
    EXPECT_TRUE(FieldClass2::IsWaitActive(*field.GetWaitInfo(1)));  // without being stepped
    EXPECT_EQ(field.GetEventInfoStackCount(2), 0);                  // ran to its end
    EXPECT_FALSE(FieldClass2::IsWaitActive(*field.GetWaitInfo(2)));
}

// Mend: a script that never waits gives the frame back after 100,000 lines and goes on in the next update, through
// the frames it called.
TEST_F(InterpreterTest, AnEventRunsAtMostOneHundredThousandLinesPerUpdate) {
    constexpr int kLines = 32767;
    std::vector<content::Event> chain;
    for (int i = 0; i < kEventStackFrames; ++i) chain.push_back(AreaEvent(i + 1, kBootCallOnly, kLines));
    ASSERT_TRUE(Load(chain));
    for (int i = 0; i < kEventStackFrames; ++i) field.PushEventInfo(0, kRun, 0, i, 0);

    EXPECT_FALSE(field.MoveEvent(0, true));
    const int left = kLinesPerEventUpdate - 3 * kLines;  // three called frames ran out, the fourth stopped
    ASSERT_EQ(field.GetEventInfoStackCount(0), kEventStackFrames - 3);
    const EventInfo& top = field.events.stacks[0].frames[kEventStackFrames - 4];
    EXPECT_EQ(top.eventIndex, kEventStackFrames - 4);
    EXPECT_EQ(top.line, left);
    EXPECT_EQ(top.state, kRun);
    EXPECT_TRUE(FieldClass2::IsEventActive(top));

    EXPECT_FALSE(field.MoveEvent(0, true));
    EXPECT_EQ(field.GetEventInfoStackCount(0), 4);
    EXPECT_EQ(field.events.stacks[0].frames[3].line, 2 * kLinesPerEventUpdate - 6 * kLines);
}

TEST_F(InterpreterTest, TheRunningEventReadsItsOwnFrameAboveTheStack) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly), AreaEvent(2, kBootCallOnly)}));
    field.PushEventInfo(0, kRun, 0, 0, 4);
    field.PushEventInfo(0, kRun, 0, 1, 7);
    field.PopEventInfo(0);  // the callee runs: its frame is off the stack
    field.events.registry.eventIndex = 1;
    field.events.registry.root = 0;
    EXPECT_EQ(field.GetCurrentEventInfoLine(1), 7);
    EXPECT_EQ(field.GetPrevEventInfoLine(1), 4);
    EXPECT_EQ(field.GetPrevEventInfoID(1), 1);
    EXPECT_EQ(field.GetRootEventInfoLine(1), 4);
    field.events.registry.eventIndex = -1;
    EXPECT_EQ(field.GetCurrentEventInfoLine(0), 4);  // asked from outside: the top frame on the stack
}

TEST_F(InterpreterTest, OperandsAreReadByWidthAndAShortLineDoesNothing) {
    const uint8_t bytes[] = {0x00, 0x00, 0xFF, 0xFE, 0x00, 0x10, 0x00};
    const ScriptLine line(bytes, sizeof bytes);
    int32_t words[3] = {};
    field.ReadScriptVariableParamsOfShort(line, 1, 3, words);
    EXPECT_EQ(words[0], -2);
    EXPECT_EQ(words[1], 16);
    EXPECT_EQ(words[2], 0);  // past the end
    int32_t small[2] = {};
    field.ReadScriptVariableParamsOfByte(line, 1, 2, small);
    EXPECT_EQ(small[0], 0xFF);
    EXPECT_EQ(small[1], 0xFE);

    Registry registry;
    FieldClass2::InitRegistry(registry);
    registry.jumpKind = static_cast<int>(JumpKind::Next);
    const uint8_t shortIf[] = {static_cast<uint8_t>(ScriptCode::If), 0, 0, 3, 0, 1};
    field.ScriptIf(ScriptLine(shortIf, sizeof shortIf), registry);
    EXPECT_EQ(registry.jumpKind, static_cast<int>(JumpKind::Next));
}

// Scripts written with the assembler and run through the frame pass.
class ScriptRunTest : public EventFixture {
protected:
    ScriptRunTest() {
        field.mode = ToCode(FieldMode::Main);
        field.nextMode = field.mode;
    }

    static content::Event Scripted(int id, int boot, content::EventScript script) {
        content::Event event = AreaEvent(id, boot, 0);
        event.script = std::move(script);
        return event;
    }
    // Temporary variable `index` becomes `value`.
    static content::EventScript& Mark(content::EventScript& script, int index, int value) {
        return script.Variable(kVariableTemporary, index, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, value});
    }
    int Temporary(int index) const { return field.GetVariable(kVariableTemporary, index); }
};

TEST_F(ScriptRunTest, ACallRunsTheCalleeOnTheCallersStackAndTheCallerGoesOnAfterIt) {
    content::EventScript caller;
    Mark(caller, 1, 1).Call(20, 1);
    Mark(caller, 3, 3).Exit();
    Mark(caller, 4, 4);  // after EXIT: never runs
    content::EventScript callee;
    Mark(callee, 2, 99);  // before the called line
    Mark(callee, 2, 2).Wait(1);
    Mark(callee, 5, 5);
    ASSERT_TRUE(Load({Scripted(10, kBootCallOnly, caller), Scripted(20, kBootCallOnly, callee)}));

    field.StartEvent(0);
    field.MoveEvent();
    EXPECT_EQ(Temporary(1), 1);
    EXPECT_EQ(Temporary(2), 2);
    EXPECT_EQ(Temporary(3), 0);  // the callee waits, so the caller has not gone on
    ASSERT_EQ(field.GetEventInfoStackCount(0), 2);
    EXPECT_EQ(field.GetEventInfoStackCount(1), 0);  // the callee's own stack is not used
    const EventStack& stack = field.events.stacks[0];
    EXPECT_EQ(stack.frames[0].eventIndex, 0);
    EXPECT_EQ(stack.frames[0].line, 2);
    EXPECT_EQ(stack.frames[0].state, kRun);
    EXPECT_EQ(stack.frames[1].eventIndex, 1);
    EXPECT_EQ(stack.frames[1].root, 0);
    EXPECT_EQ(stack.frames[1].state, kWaiting);
    EXPECT_TRUE(field.CheckEventActive(20));
    EXPECT_TRUE(field.IsRootEventWait(0));
    field.MoveTrigger();

    field.MoveEvent();
    EXPECT_EQ(Temporary(5), 5);
    EXPECT_EQ(Temporary(3), 3);
    EXPECT_EQ(Temporary(4), 0);
    EXPECT_EQ(field.GetEventInfoStackCount(0), 0);
    EXPECT_FALSE(field.CheckEventActive(20));
}

// The running frame is off its stack while its line runs; the event reference still reads it, and its caller below.
TEST_F(ScriptRunTest, ACalledEventReadsItsOwnLineAndItsCallersFromTheEventReference) {
    content::EventScript caller;
    caller.Command(ScriptCode::Comment).Call(20);
    content::EventScript callee;
    callee.Command(ScriptCode::Comment);
    callee.Variable(kVariableTemporary, 1, CalcOperator::Assign, {ReferenceType::Event, 20, 0, 3});  // own line
    callee.Variable(kVariableTemporary, 2, CalcOperator::Assign, {ReferenceType::Event, 20, 0, 6});  // caller's line
    callee.Variable(kVariableTemporary, 3, CalcOperator::Assign, {ReferenceType::Event, 20, 0, 5});  // caller's ID
    callee.Variable(kVariableTemporary, 4, CalcOperator::Assign, {ReferenceType::Event, 10, 0, 3});  // from outside
    ASSERT_TRUE(Load({Scripted(10, kBootCallOnly, caller), Scripted(20, kBootCallOnly, callee)}));
    field.StartEvent(0);
    field.MoveEvent();
    EXPECT_EQ(Temporary(1), 1);
    EXPECT_EQ(Temporary(2), 2);  // the caller's next line
    EXPECT_EQ(Temporary(3), 10);
    EXPECT_EQ(Temporary(4), 2);
    EXPECT_EQ(field.GetEventInfoStackCount(0), 0);
}

// Ten frames fit on one stack: nine nested calls are made, the tenth is skipped and its caller goes on.
TEST_F(ScriptRunTest, NineNestedCallsFitAndTheTenthIsSkipped) {
    std::vector<content::Event> chain;
    for (int i = 0; i <= kEventStackFrames; ++i) {
        content::EventScript script;
        script.Call(100 + i + 1);
        Mark(script, i, 1).Wait(5);
        chain.push_back(Scripted(100 + i, kBootCallOnly, std::move(script)));
    }
    ASSERT_TRUE(Load(chain));
    field.StartEvent(0);
    field.MoveEvent();

    ASSERT_EQ(field.GetEventInfoStackCount(0), kEventStackFrames);
    const EventInfo& top = field.events.stacks[0].frames[kEventStackFrames - 1];
    EXPECT_EQ(top.eventIndex, kEventStackFrames - 1);
    EXPECT_EQ(top.state, kWaiting);
    EXPECT_EQ(Temporary(kEventStackFrames - 1), 1);  // the deepest caller went on past its skipped call
    EXPECT_EQ(Temporary(kEventStackFrames), 0);      // the event it called never ran
    EXPECT_EQ(Temporary(0), 0);
    EXPECT_FALSE(field.CheckEventActive(100 + kEventStackFrames));
}

// A waiting line of a synchronous event holds the field in main_wait with its root as the mode's parameter; an
// asynchronous event's mode change applies only when it is compulsory.
TEST_F(ScriptRunTest, ModeChangesApplyToSynchronousFramesOrWhenCompulsory) {
    content::EventScript waiting;
    waiting.Wait(10);
    content::EventScript message;
    message.Message({.number = 1, .options = 0x40});  // waits for the window, compulsory main_wait
    const struct {
        int boot;
        content::EventScript script;
        bool applied;
    } cases[] = {{kBootCallOnly, waiting, true},
                 {kBootParallel, waiting, false},
                 {kBootParallel, message, true},
                 {kBootCallOnly, message, true}};
    for (const auto& c : cases) {
        field.mode = field.nextMode = ToCode(FieldMode::Main);
        field.modes.nextParam = -1;
        ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly), Scripted(2, c.boot, c.script)}));
        if (c.boot == kBootCallOnly) field.StartEvent(1);
        field.MoveEvent();
        ASSERT_EQ(field.GetEventInfoStackCount(1), 1) << c.boot;
        EXPECT_EQ(field.events.stacks[1].frames[0].state, kWaiting);
        EXPECT_EQ(field.nextMode, ToCode(c.applied ? FieldMode::MainWait : FieldMode::Main)) << c.boot;
        EXPECT_EQ(field.modes.nextParam, c.applied ? 1 : -1) << c.boot;
    }
}

// A change of main mode ends the pass: the event that asked for it stops there, later events do not run.
TEST_F(ScriptRunTest, AMainModeChangeEndsThePass) {
    content::EventScript quit;
    Mark(quit, 1, 1).Command(ScriptCode::QuitTitle);
    Mark(quit, 2, 2);
    content::EventScript later;
    Mark(later, 3, 3);
    ASSERT_TRUE(Load({Scripted(1, kBootCallOnly, quit), Scripted(2, kBootAuto, later)}));
    field.StartEvent(0);
    field.MoveEvent();
    EXPECT_EQ(field.nextMode, ToCode(FieldMode::EndToTitle));
    EXPECT_EQ(field.modes.nextParam, 0);
    EXPECT_EQ(Temporary(1), 1);
    EXPECT_EQ(Temporary(2), 0);
    EXPECT_EQ(Temporary(3), 0);
    EXPECT_EQ(field.GetEventInfoStackCount(0), 0);  // the frame is dropped with the scene it belonged to
}

// The choice made in the message window sends the waiting event to that choice's line.
TEST_F(ScriptRunTest, AChoiceContinuesTheWaitingScriptAtTheChosenLine) {
    content::EventScript script;
    script.Message({.number = 1})
        .YesNo(2, 0, "no")
        .Diverge(0, {content::Choice{3, "first"}, content::Choice{4, "second"}});
    Mark(script, 1, 10).Exit();  // cancel
    script.Label("first");
    Mark(script, 1, 11).Exit();
    script.Label("second");
    Mark(script, 1, 12).Exit();
    script.Label("no");
    Mark(script, 1, 13).Exit();
    const int kDiverge = 2;
    const struct {
        int choice;
        bool yesNo;
        int mark;
    } cases[] = {{0, true, 10}, {1, true, 13}, {2, true, 13}, {0, false, 11}, {1, false, 12}, {2, false, 10}};
    for (const auto& c : cases) {
        field.mode = field.nextMode = ToCode(FieldMode::Main);
        field.flagsVariables.variables[kVariableTemporary][1] = 0;
        ASSERT_TRUE(Load({Scripted(1, kBootCallOnly, script)}));
        if (c.yesNo) {
            field.StartEvent(0);
        } else {
            field.PushEventInfo(0, 0, 0, kDiverge);
        }
        field.MoveEvent();
        ASSERT_EQ(field.GetWaitInfo(0)->type, c.yesNo ? kWaitYesNo : kWaitSelect);
        EXPECT_EQ(field.nextMode, ToCode(FieldMode::MainSelect));
        // The choice table as the window holds it for the line that waits.
        ChoiceEntry* entries = field.messages.choices.entries;
        if (c.yesNo) {
            entries[0].line = kDiverge;
            entries[1].line = entries[2].line = script.LineCount() - 2;
        } else {
            entries[0].line = 5;
            entries[1].line = 7;
            entries[2].line = kDiverge + 1;
        }
        field.MoveTrigger();
        field.SetTriggerSelectEnd(c.choice);
        field.MoveEvent();
        if (c.yesNo && c.choice == 0) {  // yes goes on to DIVERGE, which waits again
            EXPECT_EQ(field.GetWaitInfo(0)->type, kWaitSelect);
            continue;
        }
        EXPECT_EQ(Temporary(1), c.mark) << c.choice << " " << c.yesNo;
        EXPECT_EQ(field.GetEventInfoStackCount(0), 0);
    }
}

// The boarding command takes the first character event of its vehicle kind: an area event of that kind does not
// count. It names the event and its options in the vehicle's fixed slots, brings the vehicle to the player and calls
// the vehicle's common event (base 0 + 21 here).
TEST_F(InterpreterTest, BoardingTakesTheFirstCharacterEventOfItsVehicleKind) {
    content::Event area = AreaEvent(1, kBootCallOnly);
    area.header.vehicleKind = 5;
    content::Event boat = AreaEvent(60, kBootCallOnly);
    boat.header.kind = 0;
    boat.header.vehicleKind = 4;
    content::Event ship = boat;
    ship.header.id = 61;
    ship.header.vehicleKind = 5;
    ASSERT_TRUE(Load({area, boat, ship}, {AreaEvent(21, kBootCallOnly)}));
    PlaceChara(kPlayerSlot, kPlayerEventId, 64, 96).height = 4;
    FieldCharaData& vehicle = PlaceChara(5, 61, 300, 200);
    vehicle.moveDir = 2;
    const auto run = [&](const std::vector<uint8_t>& bytes) {
        Registry registry{};
        registry.jumpKind = static_cast<int32_t>(JumpKind::Next);
        field.MoveScript(ScriptLine(bytes.data(), static_cast<int>(bytes.size())), registry);
    };
    const int vehicleEvent = field.EventIDToIndex(21);
    run({186, 0, 1, 1, 9});  // kind 0: nothing
    run({186, 3, 1, 1, 9});  // no event of kind 3: nothing
    EXPECT_FALSE(field.IsFlagEnabled(kFlagSystem, 15));
    EXPECT_FALSE(field.IsRootEventActive(vehicleEvent));

    run({186, 5, 1, 1, 9});
    EXPECT_EQ(field.GetVariable(kVariableSystem, 49), 61);
    EXPECT_TRUE(field.IsFlagEnabled(kFlagSystem, 15));
    EXPECT_TRUE(field.IsFlagEnabled(kFlagSystem, 16));
    EXPECT_EQ(field.GetVariable(kVariableLocal, 3), 9);
    EXPECT_EQ(vehicle.posX, 64.0f);
    EXPECT_EQ(vehicle.posY, 96.0f);
    EXPECT_EQ(vehicle.height, 4.0f);
    EXPECT_EQ(vehicle.moveDir, 2);
    EXPECT_TRUE(field.IsRootEventActive(vehicleEvent));

    run({186, 4, 0, 0, 7});  // the boat stays where it is; the option flag clears; local 3 is kind 5's alone
    EXPECT_EQ(field.GetVariable(kVariableSystem, 49), 60);
    EXPECT_FALSE(field.IsFlagEnabled(kFlagSystem, 16));
    EXPECT_EQ(field.GetVariable(kVariableLocal, 3), 9);
}

}  // namespace
