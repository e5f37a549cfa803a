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

}  // namespace
