/*
 * Follows triggers and waits, the two halves by which events hold until something has happened. A
 * wait is set on a record and stepped by MoveWait, which answers nonzero while it lasts; what ends
 * it is a count, a queued trigger, a held key or characters coming to rest. The queue is shared by
 * the waits and is emptied by MoveTrigger, so that call belongs after the waits of a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/field/EventFixture.h"

namespace {

using EventTriggersTest = EventFixture;

TEST_F(EventTriggersTest, TheQueueHoldsThirtyTwoTriggersInRaisingOrder) {
    // Raises 0 to 32, one more than fits. A full queue drops the new trigger and keeps the old
    // ones.
    for (int i = 0; i < kTriggerQueueCapacity + 1; ++i) field.AddTrigger(kTriggerActiveHit, i);
    EXPECT_EQ(field.triggers.count, kTriggerQueueCapacity);
    EXPECT_TRUE(field.CheckTrigger(kTriggerActiveHit, 31));
    EXPECT_FALSE(field.CheckTrigger(kTriggerActiveHit, 32));  // the 33rd is dropped
    EXPECT_FALSE(field.CheckTrigger(kTriggerPassiveHit, 31));
    field.RemoveTrigger(0);
    // Removal closes the gap: 1 moves to the front and 31 to index 30, which leaves index 31 empty
    // and answered with null.
    EXPECT_EQ(field.GetTriggerInfo(0)->param, 1);
    EXPECT_EQ(field.GetTriggerInfo(30)->param, 31);
    EXPECT_EQ(field.GetTriggerInfo(31), nullptr);
    field.MoveTrigger();
    EXPECT_EQ(field.triggers.count, 0);
}

TEST_F(EventTriggersTest, NamesTriggersAndWaits) {
    // Trigger and wait numbers are separate sets: 11 has no trigger name but is the wait
    // "bgm_fade". Unused and out-of-range numbers, such as 34 and -1, give "empty" and not null.
    const struct {
        int type;
        const char* trigger;
        const char* wait;
    } cases[] = {{0, "none", "none"},
                 {11, "empty", "bgm_fade"},
                 {10, "sentence_end", "empty"},
                 {13, "flash_end", "pelette"},
                 {18, "empty", "chara_action_all"},
                 {33, "map_zoom_end", "empty"},
                 {34, "empty", "empty"},
                 {-1, "empty", "empty"}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(FieldClass2::GetTriggerName(c.type)), c.trigger) << c.type;
        EXPECT_EQ(std::string(FieldClass2::GetWaitName(c.type)), c.wait) << c.type;
    }
}

TEST_F(EventTriggersTest, AFrameWaitEndsOnceItsCountRunsOut) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}));
    const struct {
        int frames;
        // Counts of 0 and -5 end on the first step just as 1 does, so a wait cannot hang on them.
        int steps;
    } cases[] = {{1, 1}, {0, 1}, {-5, 1}, {3, 3}};
    for (const auto& c : cases) {
        WaitRecord& wait = *field.GetWaitInfo(0);
        FieldClass2::SetWait(wait, kWaitFrame, c.frames);
        int steps = 0;
        // The limit of ten keeps a wait that never ends from hanging the test.
        while (steps < 10) {
            ++steps;
            const bool waiting = field.MoveWait(wait, field.events.registry) != 0;
            field.MoveTrigger();
            if (!waiting) break;
        }
        EXPECT_EQ(steps, c.steps) << c.frames;
        EXPECT_FALSE(FieldClass2::IsWaitActive(wait));
    }
}

TEST_F(EventTriggersTest, OneTriggerEndsEveryWaitForIt) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly), AreaEvent(2, kBootCallOnly)}));
    FieldClass2::SetWait(*field.GetWaitInfo(0), kWaitMessage, 0);
    FieldClass2::SetWait(*field.GetWaitInfo(1), kWaitMessage, 0);
    EXPECT_TRUE(field.CheckEventWait());
    EXPECT_NE(field.MoveWait(*field.GetWaitInfo(0), field.events.registry), 0);
    field.AddTrigger(kTriggerMessageEnd, 5);
    // The trigger's 5 differs from the wait's 0, so a message wait goes by type alone. Ending the
    // first wait leaves the trigger queued, which lets the second one end too.
    EXPECT_EQ(field.MoveWait(*field.GetWaitInfo(0), field.events.registry), 0);
    EXPECT_EQ(field.MoveWait(*field.GetWaitInfo(1), field.events.registry), 0);
    EXPECT_FALSE(field.CheckEventWait());
}

TEST_F(EventTriggersTest, AChoiceSendsTheWaitingFrameToTheChosenLine) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly, 8)}));
    field.messages.choices.entries[0].line = 3;
    field.messages.choices.entries[1].line = 6;
    EventInfo& frame = *field.PushEventInfo(0, static_cast<int>(FrameState::Waiting), 0, 0, 2);
    field.SetEventWait(frame, kWaitYesNo, 0);
    EXPECT_TRUE(field.MoveEventWait(frame));
    EXPECT_EQ(frame.line, 2);
    // Answer 1 picks the second entry, whose line is 6.
    field.SetTriggerSelectEnd(1);
    EXPECT_FALSE(field.MoveEventWait(frame));
    EXPECT_EQ(frame.line, 6);
    EXPECT_EQ(field.events.registry.eventIndex, -1);  // the registry is reset afterwards
}

TEST_F(EventTriggersTest, AKeyWaitEndsOnAHeldKeyOfItsSet) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}));
    WaitRecord& wait = *field.GetWaitInfo(0);
    // The parameter packs three values: 0x02 and 0x0005 name the variable, and the low byte 0x10
    // is the key set.
    FieldClass2::SetWait(wait, kWaitKey, 0x02000510);  // confirm into variable (2, 5)
    game.keys.held = 0x20004;                          // up only
    EXPECT_NE(field.MoveWait(wait, field.events.registry), 0);
    // MoveWait raised this itself, although the held key is outside the set and the wait goes on.
    EXPECT_TRUE(field.CheckTrigger(kTriggerKeyPush, 1));
    field.MoveTrigger();
    game.keys.held = 0x100020;
    EXPECT_EQ(field.MoveWait(wait, field.events.registry), 0);
    EXPECT_EQ(FieldClass2::GetInputKeys(0x10, 0x13), 0x10);
}

TEST_F(EventTriggersTest, ACharacterMoveWaitLastsWhileItsCharactersWalk) {
    ASSERT_TRUE(Load({AreaEvent(7, kBootCallOnly)}));
    WaitRecord& wait = *field.GetWaitInfo(0);
    FieldCharaData& walker = PlaceChara(3, 50, 0.0f, 0.0f);
    // The wait's 7 is matched with moveEvent, the event that set the character walking, and not
    // with the character's own ID 50.
    walker.moveEvent = 7;
    walker.action = kActionWalk;
    FieldClass2::SetWait(wait, kWaitCharaMove, 7);
    EXPECT_NE(field.MoveWait(wait, field.events.registry), 0);
    walker.action = kActionWait;
    EXPECT_EQ(field.MoveWait(wait, field.events.registry), 0);

    FieldCharaData& actor = PlaceChara(4, 51, 0.0f, 0.0f);
    // Command actions are tied to their event by commandEvent, apart from moveEvent. A character
    // that is no longer present does not count, even in the event state.
    actor.commandEvent = 7;
    actor.state = kCharaStateEvent;
    EXPECT_TRUE(field.IsEventActorActionActive(7));
    actor.flags = 0;  // no longer present
    EXPECT_FALSE(field.IsEventActorActionActive(7));
}

}  // namespace
