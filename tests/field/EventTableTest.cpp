/*
 * Exercises the event table from its raw bytes to the running of its events. The first tests write
 * sections by hand to pin the byte layout and what a damaged one leaves behind; the later ones go
 * through Load and check when an event appears, starts, is called or is hit by the player. Many
 * calls take an event's index in the table while triggers and some lookups take its ID, so the
 * tests choose IDs that differ from the indices. Triggers stay queued until MoveTrigger clears
 * them, which the multi-step tests rely on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/field/EventFixture.h"

namespace {

// Builds a header by hand, so that the reader is tested apart from the content writer. The ID is
// stored high byte first: 0x102 gives 1, 2. Kind and boot keep only their low byte, and bytes not
// set here stay zero.
std::vector<uint8_t> Header(int id, int kind, int boot) {
    std::vector<uint8_t> header(kEventHeaderBytes, 0);
    header[0] = static_cast<uint8_t>(id >> 8);
    header[1] = static_cast<uint8_t>(id);
    header[4] = 1;
    header[5] = 1;
    header[9] = static_cast<uint8_t>(kind);
    header[10] = static_cast<uint8_t>(boot);
    return header;
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

using EventTableTest = EventFixture;

TEST_F(EventTableTest, ReadsTheEventSectionAndAppendsTheCommonEvents) {
    // A section is a count byte, then for each event its header, a two-byte line count and the
    // lines, each led by its length. Here the one event has one line of one byte, 0x57, which is
    // EXIT.
    std::vector<uint8_t> common = {1};
    Append(common, Header(500, 1, 0));
    Append(common, {0x00, 0x01, 0x01, 0x57});
    field.commonEvents.count = 1;
    field.commonEvents.events = static_cast<EventRecord*>(_MALLOC(sizeof(EventRecord)));
    // The common events must be loaded before BuildEventTable, which appends them to the map's
    // events.
    ASSERT_TRUE(field.LoadEventData(ByteView(common), 1, field.commonEvents.events, 1, &field.commonEvents.pool));

    std::vector<uint8_t> section = {2};
    Append(section, Header(0x102, 1, 4));
    // Two lines: EXIT with length 1, then WAIT 30 with length 3. The second event has a line count
    // of zero, which is valid.
    Append(section, {0x00, 0x02, 0x01, 0x57, 0x03, 0x32, 0x00, 0x1E});
    Append(section, Header(7, 0, 1));
    Append(section, {0x00, 0x00});
    ASSERT_TRUE(field.BuildEventTable(ByteView(section), 0, false));

    EXPECT_EQ(field.GetEventCount(), 2);
    EXPECT_EQ(field.GetCommonEventCount(), 1);
    EXPECT_EQ(field.GetEventID(0), 0x102);
    EXPECT_EQ(field.GetEventID(1), 7);
    // Common events follow the map's: two map events take indices 0 and 1, so common event 0 of
    // scope 1 is index 2.
    EXPECT_EQ(field.GetEventID(2), 500);
    EXPECT_EQ(field.EventIDToIndex(500), 2);
    EXPECT_EQ(field.EventIDToIndex(8), -1);
    EXPECT_EQ(field.EventIndexToScope(1), 0);
    EXPECT_EQ(field.EventIndexToScope(2), 1);
    EXPECT_EQ(field.ToEventIndex(1, 0), 2);
    EXPECT_EQ(field.GetEventBootCondition(0), kBootAuto);
    EXPECT_TRUE(field.GetEventData(1).IsCharacter());
    // Index 3 is one past the three events and gives a null header, which callers can test for.
    EXPECT_TRUE(field.GetEventData(3).IsNull());

    EXPECT_EQ(field.GetScriptCount(0), 2);
    const ScriptLine wait = field.GetScriptData(0, 1);
    // The length byte is not part of the line, so WAIT is 3 bytes long. W(1) reads the two bytes
    // after the code, 0x00 and 0x1E, as 30.
    EXPECT_EQ(wait.Length(), 3);
    EXPECT_EQ(wait.Code(), ScriptCode::Wait);
    EXPECT_EQ(wait.W(1), 30);
    EXPECT_TRUE(field.GetScriptData(0, 2).Empty());
    EXPECT_EQ(field.GetScriptCount(1), 0);
    EXPECT_EQ(field.GetScriptData(2, 0).Code(), ScriptCode::Exit);
}

TEST_F(EventTableTest, KeepsTheWholeEventsOfATruncatedSection) {
    std::vector<uint8_t> section = {2};
    Append(section, Header(3, 1, 0));
    Append(section, {0x00, 0x01, 0x01, 0x57});
    Append(section, Header(4, 1, 0));
    Append(section, {0x00, 0x02, 0x01, 0x57, 0x05, 0x32});  // the second line claims five bytes and has one
    // The result is false, yet the first event stays usable. The count is that of the events read
    // in full, 1, and not the 2 the section announces; event 4 is not listed at all.
    EXPECT_FALSE(field.BuildEventTable(ByteView(section), 0, false));
    EXPECT_EQ(field.GetEventCount(), 1);
    EXPECT_EQ(field.GetEventID(0), 3);
    EXPECT_EQ(field.EventIDToIndex(4), -1);
}

// A section offset outside the entry, as a damaged map directory gives, must fail the load, not leave a map whose
// events are silently missing.
TEST_F(EventTableTest, AnEventSectionOutsideTheEntryFailsTheTable) {
    std::vector<uint8_t> section = {1};
    Append(section, Header(3, 1, 0));
    Append(section, {0x00, 0x00});
    const ByteView entry(section);
    // The size itself is the first offset past the end. INT_MAX catches a bounds check that adds
    // to the offset in 32 bits and wraps round to a negative number.
    for (const int offset : {static_cast<int>(section.size()), -1, INT_MAX}) {
        EXPECT_FALSE(field.BuildEventTable(entry, offset, false)) << offset;
        EXPECT_EQ(field.GetTotalEventCount(), 0) << offset;
    }
    // The same bytes load from offset 0, so a failed build does not stop a later one, and the
    // failures above came from the offset alone.
    EXPECT_TRUE(field.BuildEventTable(entry, 0, false));
    EXPECT_EQ(field.GetEventCount(), 1);
}

TEST_F(EventTableTest, VehiclesBootByTheirKind) {
    const struct {
        int vehicleKind;
        int expected;
    } cases[] = {{0, kBootNone},          {1, kBootRangeInSelect}, {2, kBootRangeInSelect},
                 {3, kBootRangeInSelect}, {4, kBootSelect},        {5, kBootSelect},
                 {6, kBootSelect},        {7, kBootVehicle},       {-1, kBootVehicle}};
    // The vehicle kind decides only under kBootVehicle: 0 gives none, 1 to 3 range-in select, 4 to
    // 6 select. Kinds outside 0 to 6 keep kBootVehicle, as 7 and -1 show.
    for (const auto& c : cases) {
        content::EventHeader header;
        header.boot = kBootVehicle;
        header.vehicleKind = c.vehicleKind;
        const std::vector<uint8_t> bytes = content::WriteEventHeader(header);
        EXPECT_EQ(field.GetEventNowBootCondition(FieldEventHeader(bytes.data())), c.expected) << c.vehicleKind;
    }
    content::EventHeader plain;
    plain.boot = kBootRangeInAlways;
    const std::vector<uint8_t> bytes = content::WriteEventHeader(plain);
    EXPECT_EQ(field.GetEventNowBootCondition(FieldEventHeader(bytes.data())), kBootRangeInAlways);
    // A header without data answers kBootNone instead of being read.
    EXPECT_EQ(field.GetEventNowBootCondition(FieldEventHeader()), kBootNone);
}

TEST_F(EventTableTest, TimerTestsCountFifteenFramesInSixtyFourBits) {
    // With v = 10 the span runs from 10 up to 25. Kind 0 holds for 10 to 24 and kind 1 outside
    // that; kind 2 holds from 25, kind 3 below 10, kind 4 from 10, and kind 5 up to and including
    // 25. Kind 6 is unknown and fails. In the INT_MAX rows v + 15 would wrap to a negative number
    // in 32 bits and turn both answers round.
    const struct {
        int t, v, kind;
        bool expected;
    } cases[] = {
        {10, 10, 0, true},
        {24, 10, 0, true},
        {25, 10, 0, false},
        {9, 10, 0, false},
        {9, 10, 1, true},
        {25, 10, 1, true},
        {10, 10, 1, false},
        {25, 10, 2, true},
        {24, 10, 2, false},
        {9, 10, 3, true},
        {10, 10, 3, false},
        {10, 10, 4, true},
        {9, 10, 4, false},
        {25, 10, 5, true},
        {26, 10, 5, false},
        {10, 10, 6, false},
        {INT_MAX, INT_MAX - 5, 2, false},
        {0, INT_MAX, 5, true},
    };
    for (const auto& c : cases) {
        field.screen.timer.count = c.t;
        EXPECT_EQ(field.CheckEventAppearTimer(c.v, c.kind), c.expected) << c.t << " " << c.v << " " << c.kind;
    }
}

TEST_F(EventTableTest, TheFirstFailingBlockHidesAnEventAndBlocksAreObserved) {
    content::Event plain = AreaEvent(1, kBootCallOnly);
    content::Event carried = AreaEvent(2, kBootCallOnly);
    carried.header.item = {true, 12};
    content::Event member = AreaEvent(3, kBootCallOnly);
    member.header.member = {true, 3};
    content::Event late = AreaEvent(4, kBootCallOnly);
    late.header.item = {true, 12};
    // Two blocks on one event: holding item 12 is not enough, since the timer must also have
    // reached 100.
    late.header.timer = {true, 100, kTimerFrom};
    ASSERT_TRUE(Load({plain, carried, member, late}));

    game.state.party[0] = 0;
    // Empties the other party places, so that member 3 is surely absent until the test adds it.
    for (int position = 1; position < kPartySize; ++position) game.state.party[position] = kNoMember;
    EXPECT_TRUE(field.CheckEventAppear(0));
    EXPECT_FALSE(field.CheckEventAppear(1));
    EXPECT_FALSE(field.CheckEventAppear(2));
    game.state.bag.counts[12] = 1;
    game.state.party[2] = 3;
    EXPECT_TRUE(field.CheckEventAppear(1));
    EXPECT_TRUE(field.CheckEventAppear(2));
    // The item is now held, but the timer block still fails, so one passing block does not show
    // the event.
    EXPECT_FALSE(field.CheckEventAppear(3));
    field.screen.timer.count = 100;
    // IsAppearEvent takes the ID, CheckEventAppear the index: ID 4 is index 3. An unknown ID
    // answers false.
    EXPECT_TRUE(field.IsAppearEvent(4));
    EXPECT_FALSE(field.IsAppearEvent(99));

    const struct {
        ScriptCode code;
        bool observed;
    } codes[] = {{ScriptCode::ItemAdd, true}, {ScriptCode::PartySet, true},      {ScriptCode::MemberEntry, true},
                 {ScriptCode::Timer, true},   {ScriptCode::PartyInfoSwap, true}, {ScriptCode::Variable, false},
                 {ScriptCode::Flag, false},   {ScriptCode::Comment, false}};
    for (const auto& c : codes) {
        // The codes that answer true deal with items, the party and the timer, which the header
        // blocks above depend on. Variable and flag commands answer false here.
        EXPECT_EQ(field.IsUpdateEventAppear(static_cast<int>(c.code)), c.observed) << static_cast<int>(c.code);
    }
}

TEST_F(EventTableTest, EventsStartOnTheirTriggerOrWhenTheyAppear) {
    ASSERT_TRUE(Load({AreaEvent(10, kBootSelect), AreaEvent(11, kBootAuto), AreaEvent(12, kBootCallOnly),
                      AreaEvent(13, kBootRangeInTrigger)}));
    EXPECT_FALSE(field.CheckStartEvent(0));
    // The trigger carries an event ID and CheckStartEvent takes an index, so 99 matches nothing
    // and 10 starts index 0.
    field.AddTrigger(kTriggerEventSelect, 99);
    EXPECT_FALSE(field.CheckStartEvent(0));
    field.AddTrigger(kTriggerEventSelect, 10);
    EXPECT_TRUE(field.CheckStartEvent(0));
    // An automatic event needs no trigger; a call-only event is not started by this check even
    // though a select trigger is queued.
    EXPECT_TRUE(field.CheckStartEvent(1));
    EXPECT_FALSE(field.CheckStartEvent(2));
    EXPECT_FALSE(field.CheckStartEvent(3));
    field.AddTrigger(kTriggerRangeInTrigger, 13);
    EXPECT_TRUE(field.CheckStartEvent(3));

    field.StartEvent(1);
    EXPECT_FALSE(field.CheckStartEvent(1));  // its root frame is running
}

// Mend: an unknown common event is neither pushed nor run, and its answer is 0 whatever temporary 0 holds.
TEST_F(EventTableTest, AnUnknownCommonEventRunsNothingAndAnswersZero) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}, {AreaEvent(500, kBootCallOnly, 2)}));
    // A leftover 1 in the result slot would show through if the answer for an unknown event were
    // read from there.
    field.flagsVariables.variables[kVariableTemporary][fixed_slot::kTemporaryResult] = 1;
    field.CallCommonEvent(999);
    EXPECT_EQ(field.GetResultCommonEvent(999), 0);
    EXPECT_FALSE(field.CheckResultCommonEvent(999));
    for (int i = 0; i < field.GetTotalEventCount(); ++i) EXPECT_EQ(field.GetEventInfoStackCount(i), 0) << i;

    field.CallCommonEvent(500);
    // Index 1 is common event 500, behind the single map event. The call only pushes a root frame,
    // still in state New; no line has run yet.
    ASSERT_EQ(field.GetEventInfoStackCount(1), 1);
    const EventInfo& root = field.events.stacks[1].frames[0];
    EXPECT_EQ(root.eventIndex, 1);
    EXPECT_EQ(root.scope, 1);
    EXPECT_EQ(root.state, static_cast<int>(FrameState::New));
}

TEST_F(EventTableTest, ExecutingACommonEventRunsItAtOnce) {
    ASSERT_TRUE(Load({AreaEvent(1, kBootCallOnly)}, {AreaEvent(500, kBootCallOnly, 2)}));
    field.ExecuteCommonEvent(500);
    // Unlike CallCommonEvent, this runs both lines before it returns, so the root frame is already
    // gone again.
    EXPECT_EQ(field.GetEventInfoStackCount(1), 0);
    EXPECT_FALSE(field.IsRootEventActive(1));
}

// Mend: without the common-event entry the boot load must fail rather than read nothing.
TEST_F(EventTableTest, LoadingCommonEventsFailsWithoutTheirEntry) {
    EXPECT_EQ(field.LoadCommonEvent(), 0);
    EXPECT_EQ(field.commonEvents.count, 0);
    EXPECT_EQ(field.commonEvents.events, nullptr);
}

// Mend: a character event whose character could not be made (all slots taken) is never shown, hit or selected,
// and its position is its header's.
TEST_F(EventTableTest, ACharacterEventWithoutItsCharacterIsNeverHit) {
    content::Event person = AreaEvent(40, kBootRangeInSelect);
    // Kind 0 makes this a character event, which is hit through the character bound to its ID
    // rather than through its header's cell.
    person.header.kind = 0;
    person.header.cellX = 3;
    person.header.columnOffset = 1;
    person.header.cellY = 5;
    ASSERT_TRUE(Load({person}));
    FieldCharaData& self = field.charas[kPlayerSlot];
    self.layer = 0;
    // The centre of cell (4, 5) with 32-pixel cells: 4 * 32 + 16 = 144 and 5 * 32 + 16 = 176. The
    // player stands right on the event, so a miss cannot come from distance.
    self.posX = 144.0f;
    self.posY = 176.0f;

    field.UpdateEventAppear();
    const FieldEventHeader header = field.GetEventData(0);
    // Wide enough to cover the whole map area used here, so only the missing character can make
    // the hit fail.
    const Rectf everything{-1000.0f, -1000.0f, 4000.0f, 4000.0f};
    EXPECT_FALSE(field.IsRangeEventHit(header, 0, everything, nullptr));
    // The column is cellX plus columnOffset, 3 + 1 = 4.
    EXPECT_EQ(field.GetEventPosition(header), FieldClass2::CompressPosition(0, 4, 5));
    EXPECT_EQ(field.CalcSelectedEventID(&self), -1);
    EXPECT_TRUE(field.GetAppearEventDataOfPosition(0, 4, 5).IsNull());
    EXPECT_EQ(field.GetEventActiveState(40), 1);

    PlaceChara(1, 40, 144.0f, 176.0f);
    EXPECT_TRUE(field.IsRangeEventHit(header, 0, everything, nullptr));
    // Despite its name the result is the table index, 0, and not the ID 40; -1 means nothing is
    // selected.
    EXPECT_EQ(field.CalcSelectedEventID(&self), 0);
}

// Mend: the pull-in divides by the player's pixels per frame, which a speed table of zeros would make zero.
TEST_F(EventTableTest, WalkingIntoARangeEventPullsThePlayerInThenRaisesItsTrigger) {
    content::Event area = AreaEvent(60, kBootRangeInTrigger);
    area.header.cellX = 2;
    area.header.cellY = 2;
    area.header.rangeOptions = 3;
    ASSERT_TRUE(Load({area}));
    FieldCharaData& self = field.charas[kPlayerSlot];
    self.layer = 0;
    self.posX = 300.0f;
    self.posY = 300.0f;
    self.rangeEvent1 = -1;

    // The first check happens well outside cell (2, 2) and moves the range state to 1, the
    // starting point for noticing an entry.
    field.CheckRangeEvent();
    EXPECT_EQ(field.events.waits[0].rangeState, 1);
    field.MoveTrigger();

    // 2 * 32 + 16 = 80, the centre of cell (2, 2).
    self.posX = 80.0f;
    self.posY = 80.0f;
    field.AddTrigger(kTriggerPlayerMoveEnd, 0);
    field.CheckRangeEvent();
    EXPECT_EQ(field.events.waits[0].rangeState, 2);
    EXPECT_EQ(self.rangeEvent1, 60);
    EXPECT_TRUE(field.CheckTrigger(kTriggerRangeInAlways, 60));
    // Entering raises only the range-in-always trigger. The state goes to 2 and the player
    // remembers event 60 while being pulled in.
    EXPECT_FALSE(field.CheckTrigger(kTriggerRangeInTrigger, 60));
    field.MoveTrigger();

    // MoveTrigger has cleared the queue, so the second end of movement must be raised anew. It
    // finishes the pull-in: the range-in trigger comes now, and the state and the remembered event
    // are reset.
    field.AddTrigger(kTriggerPlayerMoveEnd, 0);
    field.CheckRangeEvent();
    EXPECT_TRUE(field.CheckTrigger(kTriggerRangeInTrigger, 60));
    EXPECT_EQ(field.events.waits[0].rangeState, 0);
    EXPECT_EQ(self.rangeEvent1, -1);
}

}  // namespace
