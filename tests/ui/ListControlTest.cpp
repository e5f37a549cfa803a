/*
 * Tests the menu's scrolling lists: the plain grid, the job grid with rows of alternating width,
 * the equip strip and the list of child items. Touches go in as screen positions and are handled
 * by the following Step; a confirmed entry comes out through the widget, as the id that Fired
 * looks for and the value in resultParam. The tests clear that result with ResetSelectState and
 * sound requests with ForgetSounds, so that one case cannot answer for the next. Scroll offsets
 * are zero or negative, and limits and targets leave 4 units free below a row brought to the
 * bottom edge.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "battle/BattleClass.h"
#include "game/shell/KeyWords.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/JobsMenuEquipList.h"
#include "ui/JobsMenuItemListControl.h"
#include "ui/JobsMenuJobListControl.h"
#include "ui/JobsMenuListControl.h"

namespace {

constexpr int kListId = 7;
constexpr uint32_t kKeyDown = static_cast<uint32_t>(Key::Down);
constexpr uint32_t kKeyRight = static_cast<uint32_t>(Key::Right);
constexpr uint32_t kKeyConfirm = static_cast<uint32_t>(Key::Confirm);
constexpr int kEffectTrack = static_cast<int>(SoundTrack::Effect);

// Whether the select sound has been asked for since the last ForgetSounds.
bool HeardSelect(const GameClass& game) {
    // Both fields have to match: a request must be pending on the effect track, and it must be for
    // the select sound and no other effect.
    return game.sound.reserve[kEffectTrack] != 0 &&
           game.sound.reserveID[kEffectTrack] == static_cast<int>(SoundEffect::Select);
}
void ForgetSounds(GameClass& game) {
    game.sound.reserve[kEffectTrack] = 0;
    game.sound.reserveID[kEffectTrack] = 0;
}

// A list at (100, 50), 200 x 100, of 5 rows of 2 cells 100 x 40, ten enabled entries: it fits across and scrolls
// down to -(5 x 40 - 100) - 4 = -104.
class ListControl : public WidgetFixture {
protected:
    ListControl() {
        list = new JobsMenuListControl;
        list->Initialize();
        list->Create(10);
        list->id = kListId;
        list->rowCount = 5;
        list->columnCount = 2;
        list->position = {100.0f, 50.0f};
        list->size = {200.0f, 100.0f};
        list->cellSize = {100.0f, 40.0f};
        // Create sets itemCount, so this loop has to come after it.
        for (int i = 0; i < list->itemCount; ++i) list->items[i].isEnable = true;
        widget->AddItem(list);
    }
    // A point of the list in screen units.
    void TapAt(float x, float y) { Tap(100.0f + x, 50.0f + y); }

    JobsMenuListControl* list;
};

// The touch at (250, 110) is list point (150, 60): column 1, row 1, entry 1 x 2 + 1 = 3. Mode 0
// confirms on any tap, modes 1 and 2 only on an entry that was already selected, and mode 3
// selects without ever confirming.
TEST_F(ListControl, EachTapModeSelectsAndConfirmsItsOwnWay) {
    const struct {
        int mode;
        bool firstConfirms, secondConfirms;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        list->tapMode = c.mode;
        // Back to entry 0, so that the first tap of each mode lands on an entry that is not
        // selected yet.
        list->selectIndex = 0;
        // Entry 3: row 1, column 1.
        Down(250.0f, 110.0f);
        Step();
        EXPECT_EQ(list->selectIndex, c.mode == 2 ? 0 : 3) << "mode 2 selects at the release";
        Up();
        Step();
        EXPECT_EQ(list->selectIndex, 3);
        EXPECT_EQ(Fired(kListId), c.firstConfirms);
        if (c.firstConfirms) {
            EXPECT_EQ(widget->resultParam, 3);
        }
        widget->ResetSelectState();
        TapAt(150.0f, 60.0f);
        EXPECT_EQ(Fired(kListId), c.secondConfirms);
        if (c.secondConfirms) {
            EXPECT_EQ(widget->resultParam, 3);
            EXPECT_EQ(list->decideIndex, 3);
        }
        widget->ResetSelectState();
    }
}

TEST_F(ListControl, ATapOnTheMarginOrADisabledEntrySelectsWithoutConfirming) {
    // (101, 41) names entry 3 but lies 1 unit into its cell, inside the 2-unit margin.
    TapAt(101.0f, 41.0f);
    EXPECT_EQ(list->selectIndex, 3);
    EXPECT_FALSE(Fired(kListId));
    // The second point is well inside its cell, at column 0, row 1, so only the disabled state can
    // hold back the confirmation.
    list->items[2].isEnable = false;
    TapAt(50.0f, 60.0f);
    EXPECT_EQ(list->selectIndex, 2);
    EXPECT_FALSE(Fired(kListId));
}

// The touch starts at list y 20 and ends at 35 or 36, both inside row 0 and clear of its 2-unit
// margin. The travel alone therefore decides between a tap and a drag.
TEST_F(ListControl, ATouchThatMovesSixteenUnitsScrollsInsteadOfConfirming) {
    const struct {
        float travel;
        bool confirms;
    } cases[] = {{15.0f, true}, {16.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        Down(150.0f, 70.0f);
        Step();
        Move(150.0f, 70.0f + c.travel);
        Step();
        Up();
        Step();
        EXPECT_EQ(Fired(kListId), c.confirms);
        EXPECT_EQ(list->scroll.y, 0.0f) << "the move that starts a drag does not scroll";
        widget->ResetSelectState();
    }
}

TEST_F(ListControl, AFlickGlidesInWholeUnitsLosingOneUnitPerUpdate) {
    Down(150.0f, 140.0f);
    Step();
    Move(150.0f, 120.0f);  // 20 units: a drag, nothing scrolls yet
    Step();
    Move(150.0f, 109.5f);  // -30.5 from the touch-down point: the offset is cut to -30
    Step();
    EXPECT_EQ(list->scroll.y, -30.0f);
    Move(150.0f, 99.0f);  // -10.5
    Step();
    EXPECT_EQ(list->scroll.y, -40.0f);
    Up();
    Step();
    // Released at 10.5 units per update: 10.5, 9, 8, ... 1, each offset cut to whole units.
    const float expected[] = {-50, -59, -67, -74, -80, -85, -89, -92, -94, -95, -95};
    // The Step that handled the release already made the first glide move, so index 0 is checked
    // without another Step. Offset and speed are both cut toward zero: -40 - 10.5 = -50.5 becomes
    // -50, and 10.5 - 1 = 9.5 becomes 9.
    for (size_t i = 0; i < std::size(expected); ++i) {
        if (i > 0) Step();
        EXPECT_EQ(list->scroll.y, expected[i]) << "update " << i;
    }
    EXPECT_FALSE(Fired(kListId));
}

// After the first Step the speed is 59, which would take the offset from -60 to -119; the limit of
// -104 cuts that short. The touch then sets the speed to zero and leaves the offset where it is.
TEST_F(ListControl, AGlideStopsAtTheLastRowAndATouchStopsAGlide) {
    list->flickVelocity = {0.0f, -60.0f};
    Step();
    EXPECT_EQ(list->scroll.y, -60.0f);
    Step();
    EXPECT_EQ(list->scroll.y, -104.0f) << "rows end 4 units above the bottom edge";
    Down(150.0f, 100.0f);
    Step();
    EXPECT_EQ(list->flickVelocity.y, 0.0f);
    EXPECT_EQ(list->scroll.y, -104.0f);
}

TEST_F(ListControl, GeometryFindsEntriesAndKeepsOffsetsInTheirLimits) {
    EXPECT_EQ(list->CalcScrollMax().x, 0.0f);
    EXPECT_EQ(list->CalcScrollMax().y, -104.0f);
    // Five entries in a grid of six cells leave the last cell empty. The grid's fields are set
    // again so that the cases do not depend on what Create leaves in them.
    list->Create(5);
    list->rowCount = 3;
    list->columnCount = 2;
    list->size = {200.0f, 100.0f};
    list->cellSize = {100.0f, 40.0f};
    // Column and row are the point divided by the cell size, cut toward zero. So -120 / 100 gives
    // column -1 and is refused, while -10 / 100 gives column 0 and still names entry 0. The margin
    // is 2 units at each side: 1 unit into a cell is off the item, 98 of 100 is still on it.
    const struct {
        fVector2 point;
        int index;
        bool onItem;
    } cases[] = {
        {{50, 20}, 0, true},    {{150, 60}, 3, true},    {{150, 100}, -1, false},  // the sixth cell of five entries
        {{250, 20}, -1, false}, {{-120, 20}, -1, false}, {{50, -50}, -1, false},  {{101, 20}, 1, false},
        {{198, 20}, 1, true},   {{-10, 20}, 0, false},  // cut toward zero: column 0, but outside its cell
    };
    for (const auto& c : cases) {
        fVector2 p = c.point;
        // Starts as the opposite of the expected value, so a call that left it unwritten would
        // fail.
        bool onItem = !c.onItem;
        EXPECT_EQ(list->CalcTouchIndex(p, onItem), c.index) << p.x << ", " << p.y;
        EXPECT_EQ(onItem, c.onItem) << p.x << ", " << p.y;
    }
}

// Entry 4 is in row 2, whose top is at 2 x 40 = 80. Entry 9 is in row 4, at 160, which is past the
// limit. An index of -1 or 10 changes neither the selection nor the offset.
TEST_F(ListControl, FirstSelectionScrollsItsRowToTheTopWithinTheLimits) {
    list->SetFirstSelectID(4);
    EXPECT_EQ(list->selectIndex, 4);
    EXPECT_EQ(list->scroll.y, -80.0f);
    list->SetFirstSelectID(9);
    EXPECT_EQ(list->selectIndex, 9);
    EXPECT_EQ(list->scroll.y, -104.0f) << "not -160";
    for (int outside : {-1, 10}) {
        list->SetFirstSelectID(outside);
        EXPECT_EQ(list->selectIndex, 9);
        EXPECT_EQ(list->scroll.y, -104.0f);
    }
}

TEST_F(ListControl, BringingAnEntryIntoViewScrollsSmoothlyUntilItsBottomIsFourUnitsAboveTheEdge) {
    // The target is the list's height less 4 less the row's bottom: 100 - 4 - 120 = -24. A quarter
    // of that distance is 6, so the least step of 8 applies and three updates get there.
    list->SetViewEnableItemID(5);  // bottom at 120
    EXPECT_TRUE(list->isAutoScroll);
    EXPECT_EQ(list->scrollTarget.y, -24.0f);
    for (float expected : {-8.0f, -16.0f, -24.0f}) {
        Step();
        EXPECT_EQ(list->scroll.y, expected);
    }
    EXPECT_FALSE(list->isAutoScroll);
    list->SetViewEnableItemID(0);
    EXPECT_EQ(list->scrollTarget.y, 0.0f);
    list->SetViewEnableItemID(12);
    EXPECT_EQ(list->scrollTarget.y, 0.0f) << "an index outside the entries changes nothing";

    // A long way: a quarter of the distance, at least 8 and at most 48, from an offset cut to whole units first.
    fVector2 top{0.0f, 0.0f};
    // The offset still stands at -24 here, since the last targets were set without a Step; the
    // long run has to begin at 0.
    list->SetScrollPosition(top);
    list->SetViewEnableItemID(9);  // bottom at 200: target 96 - 200 = -104
    // From 0 the first step is 104 / 4 = 26 and the second 78 / 4 = 19.5, giving -45.5. That is
    // cut to -45 before the third, 59 / 4 = 14.75, giving -59.75. From -78 on, a quarter is less
    // than 8, so 8 is used until the last 2 units. The upper bound of 48 would need a distance
    // above 192 and is not reached.
    const float far[] = {-26.0f, -45.5f, -59.75f, -70.25f, -78.5f, -86.0f, -94.0f, -102.0f, -104.0f};
    for (size_t i = 0; i < std::size(far); ++i) {
        EXPECT_TRUE(list->isAutoScroll) << "update " << i;
        Step();
        EXPECT_EQ(list->scroll.y, far[i]) << "update " << i;
    }
    EXPECT_FALSE(list->isAutoScroll);
}

// From entry 3 at column 1, a step right is refused and does not wrap to entry 4, and a step down
// would name 2 x 2 + 1 = 5, which does not exist. Down and left together reach 2 x 2 + 0 = 4. With
// nothing selected there is no cell to move from.
TEST_F(ListControl, MovingTheSelectionStaysInsideTheGridAndItsEntries) {
    list->Create(5);
    list->rowCount = 3;
    list->columnCount = 2;
    list->size = {200.0f, 100.0f};
    list->cellSize = {100.0f, 40.0f};
    list->selectIndex = 2;
    EXPECT_TRUE(list->MoveTouchIndex(1, 0));
    EXPECT_EQ(list->selectIndex, 3);
    EXPECT_FALSE(list->MoveTouchIndex(1, 0)) << "the last column";
    EXPECT_FALSE(list->MoveTouchIndex(0, 1)) << "cell 5 of a list of five";
    EXPECT_TRUE(list->MoveTouchIndex(-1, 1));
    EXPECT_EQ(list->selectIndex, 4);
    list->selectIndex = -1;
    EXPECT_FALSE(list->MoveTouchIndex(0, 1));
}

TEST_F(ListControl, PadKeysMoveTheSelectionAndConfirmThroughSimulatedTouches) {
    list->isCursorEnable = true;
    // The pad grid is a single cell that hands its keys to the list's cursor. Down therefore moves
    // by a whole row, from 0 to 2, and Right by one entry, to 3.
    const PADMENU grid = Grid(1, 1, {{kListId, kCellListCursor}});
    widget->SetPadMenu(0, &grid, kListId);
    PressKey(kKeyDown);
    EXPECT_EQ(list->selectIndex, 2);
    PressKey(kKeyRight);
    EXPECT_EQ(list->selectIndex, 3);
    // The confirm key is down for one Step and up in the next, because the simulated touch needs
    // its release to count as a tap.
    Step(kKeyConfirm, kKeyConfirm, kKeyConfirm);
    Step();
    EXPECT_TRUE(Fired(kListId));
    EXPECT_EQ(widget->resultParam, 3);
}

TEST_F(ListControl, SelectSoundPlaysOnlyWhileTheListIsShown) {
    Down(150.0f, 70.0f);
    Step();
    EXPECT_TRUE(HeardSelect(game));
    Up();
    Step();
    // The request from the first half is still pending and would be taken for a sound of the
    // hidden list.
    ForgetSounds(game);
    list->isVisible = false;
    Down(150.0f, 70.0f);
    Step();
    EXPECT_FALSE(HeardSelect(game));
    Up();
    Step();
}

// Mode 2 is the only one that sounds at the release, and it does so on the selected entry as well
// as on another one. Mode 3 sounds at the press although it never confirms.
TEST_F(ListControl, EachTapModeSoundsAtItsOwnMoment) {
    // Entry 3 is selected; the tap lands on entry 3 or on entry 2.
    const struct {
        int mode;
        float x;
        bool downSounds, upSounds;
    } cases[] = {
        {0, 250.0f, true, false}, {1, 250.0f, true, false},
        {2, 250.0f, false, true}, {2, 150.0f, false, true},  // selects at the release
        {3, 250.0f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.x);
        list->tapMode = c.mode;
        list->selectIndex = 3;
        // Requests are dropped before the press and again before the release, so each check hears
        // its own moment.
        ForgetSounds(game);
        Down(c.x, 110.0f);
        Step();
        EXPECT_EQ(HeardSelect(game), c.downSounds);
        ForgetSounds(game);
        Up();
        Step();
        EXPECT_EQ(HeardSelect(game), c.upSounds);
        widget->ResetSelectState();
    }
}

TEST_F(ListControl, EntriesKeepAnEqualTextAndReleaseFreesThem) {
    auto& entry = list->items[0];
    entry.SetMessage("Lantern");
    char* first = entry.message;
    // Setting an equal text keeps the same buffer, so a pointer to it stays good. After a
    // different text, the old pointer must no longer be used.
    entry.SetMessage("Lantern");
    EXPECT_EQ(entry.message, first);
    entry.SetMessage("Rope");
    EXPECT_STREQ(entry.message, "Rope");
    entry.SetMessage(nullptr);
    EXPECT_EQ(entry.message, nullptr);
    // Leaves one entry with a text, so that Release has a string to free along with the entries.
    list->items[1].SetMessage("Tent");
    list->isNotOwned = true;
    list->Release();
    EXPECT_EQ(list->items, nullptr);
    EXPECT_EQ(list->itemCount, 0);
    EXPECT_TRUE(list->isNotOwned) << "the container still needs to know whether it owns the list";
    EXPECT_EQ(list->owner, widget);
    // Set back before the fixture ends, so that the widget again treats the list as its own.
    list->isNotOwned = false;
}

// ---- the job grid ----------------------------------------------------------------------------------------------

// Rows of 6 and 7 jobs centred in 614 units, cells 87 x 77, 20 jobs in 4 rows, 2 rows in view.
class JobList : public WidgetFixture {
protected:
    // Rows hold 6, 7, 6 and 7 jobs, so 20 jobs fill 6 + 7 + 6 = 19 places and put one in the
    // fourth row. The position is left alone, and the taps below use list coordinates directly.
    JobList() {
        list = new JobsMenuJobListControl;
        list->Initialize();
        list->Create(20);
        list->id = kListId;
        list->rowWidth[0] = 6;
        list->rowWidth[1] = 7;
        list->rowCount = JobsMenuJobListControl::CalcRowCount(20, 6, 7);
        list->size = {646.0f, 154.0f};
        list->cellSize = {87.0f, 77.0f};
        list->innerWidth = 614.0f;
        list->frameType = JobsMenuListControl::kFrameDecorated;
        list->tapMode = kTapSelectThenConfirm;
        for (int i = 0; i < list->itemCount; ++i) list->items[i].isEnable = true;
        widget->AddItem(list);
    }
    JobsMenuJobListControl* list;
};

// CalcRowCount takes 6 and 7 off in turn until nothing is left: 13 ends exactly with row 2, while
// 7 needs a second row for one job. Six cells take 522 of 614 units, which leaves 46 on each side;
// seven take 609 and leave 2.5, cut to 2. Rows start at entries 0, 6, 13 and 19.
TEST_F(JobList, RowsAlternateTheirWidthsAndInterlock) {
    const struct { int n, rows; } counts[] = {{22, 4}, {13, 2}, {0, 0}, {6, 1}, {7, 2}, {-3, 0}};
    for (const auto& c : counts) EXPECT_EQ(JobsMenuJobListControl::CalcRowCount(c.n, 6, 7), c.rows) << c.n;
    EXPECT_EQ(JobsMenuJobListControl::CalcRowCount(5, 0, 0), 0) << "rows of nothing never end";
    EXPECT_EQ(list->rowCount, 4);
    EXPECT_EQ(list->CalcRowOffset(0), 46);
    EXPECT_EQ(list->CalcRowOffset(1), 2);
    EXPECT_EQ(list->CalcRowStart(1), 6);
    EXPECT_EQ(list->CalcRowStart(3), 19);
    int row = -1, column = -1;
    ASSERT_TRUE(list->CalcRowColumn(6, row, column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    EXPECT_FALSE(list->CalcRowColumn(20, row, column));
}

TEST_F(JobList, TouchesNameTheEntryOfTheirRowAndNothingBeyondIt) {
    // The row's offset comes off x before the division: in row 1, (94 - 2) / 87 gives column 1 and
    // entry 6 + 1 = 7. Left of row 0, (10 - 46) / 87 would be cut to column 0, so a negative
    // distance is refused here, unlike in the plain list. Below, 320 / 77 gives row 4, and the
    // rows end at 3.
    const struct {
        fVector2 point;
        int index;
    } cases[] = {
        {{56, 30}, 0},
        {{46 + 87 * 5 + 40, 30}, 5},
        {{46 + 87 * 6 + 10, 30}, -1},  // right of the last of six, within the inner width
        {{10, 30}, -1},                // left of a row that starts 46 units in
        {{10, 107}, 6},
        {{94, 107}, 7},
        {{300, -80}, -1},  // more than a cell above the list
        {{300, 320}, -1},  // below the last row
    };
    for (const auto& c : cases) {
        fVector2 p = c.point;
        bool onItem = false;
        EXPECT_EQ(list->CalcTouchIndex(p, onItem), c.index) << p.x << ", " << p.y;
    }
    // With a header, the first row is entry 0 from end to end; the first of the wider second row is still 6.
    list->isHeaderRow = true;
    // The header changes what the first row names, not how many entries it counts for, so row 1
    // still starts at entry 6.
    const struct {
        fVector2 point;
        int index;
    } headed[] = {{{56, 30}, 0}, {{46 + 87 * 5 + 40, 30}, 0}, {{10, 107}, 6}, {{94, 107}, 7}};
    for (const auto& c : headed) {
        fVector2 p = c.point;
        bool onItem = false;
        EXPECT_EQ(list->CalcTouchIndex(p, onItem), c.index) << "header: " << p.x << ", " << p.y;
    }
    list->isHeaderRow = false;
    // A tap selects, a second confirms, like any list of tap mode 1.
    Tap(94.0f, 107.0f);
    EXPECT_EQ(list->selectIndex, 7);
    EXPECT_FALSE(Fired(kListId));
    Tap(94.0f, 107.0f);
    EXPECT_TRUE(Fired(kListId));
    EXPECT_EQ(widget->resultParam, 7);
}

// Four rows of 77 are 308 high in a view of 154, so the limit is -(308 - 154) - 4 = -158. Entry 8
// is in row 1, since row 1 holds entries 6 to 12, and its top is at 77.
TEST_F(JobList, FirstSelectionAndViewFollowTheWalkedRows) {
    EXPECT_EQ(list->CalcScrollMax().y, -158.0f);
    list->SetFirstSelectID(8);
    EXPECT_EQ(list->selectIndex, 8);
    EXPECT_EQ(list->scroll.x, 0.0f) << "every row fits across";
    EXPECT_EQ(list->scroll.y, -77.0f);
    // Returns to the top, so that row 3 is below the view and has to be scrolled to.
    list->SetFirstSelectID(0);
    list->SetViewEnableItemID(19);  // row 3, bottom at 308
    EXPECT_EQ(list->scrollTarget.y, -158.0f);
    list->SetViewEnableItemID(20);
    EXPECT_EQ(list->scrollTarget.y, -158.0f) << "unchanged for an index outside the entries";
}

// ---- the equip strip -------------------------------------------------------------------------------------------

class EquipList : public WidgetFixture {
protected:
    // The right hand, index 0, holds an item and the left hand, index 1, is empty; the strip
    // starts on the right.
    EquipList() {
        actor.member = game.GetMember(0);
        actor.handItems[0] = 5;
        actor.handItems[1] = 0;
        strip = new JobsMenuEquipList(&actor, 0);
        strip->id = 6;
        widget->AddItem(strip);
    }
    BTLACT actor{};
    JobsMenuEquipList* strip;
};

TEST_F(EquipList, WhereATouchBeganChoosesTheHand) {
    // Checked in the test because a constructor cannot use ASSERT macros.
    ASSERT_NE(actor.member, nullptr);
    // Begins on the right hand's boxes and ends over the left's without dragging: the held item is chosen.
    Down(317.0f, 60.0f);
    Step();
    // The 13 units of travel stay a tap. The start gives 317 / 318 = 0 and the end 330 / 318 = 1,
    // so a hand taken from the release point would be the wrong one.
    Move(330.0f, 60.0f);
    Step();
    Up();
    Step();
    EXPECT_TRUE(Fired(6));
    EXPECT_EQ(widget->resultParam, 1);
    EXPECT_EQ(widget->resultHand, 0);
    widget->ResetSelectState();
    EXPECT_EQ(widget->resultHand, 0) << "kept";

    ForgetSounds(game);
    Tap(636.0f, 60.0f);  // 636 / 318 = 2: no hand
    EXPECT_FALSE(Fired(6));
    EXPECT_FALSE(HeardSelect(game));

    Tap(400.0f, 60.0f);
    EXPECT_TRUE(Fired(6));
    // A tap on the other hand only switches to it and reports 0, even when that hand is empty; 1
    // is reported for a held item in the hand already chosen.
    EXPECT_EQ(widget->resultParam, 0) << "switched";
    EXPECT_EQ(widget->resultHand, 1);
    EXPECT_EQ(strip->hand, 1);
    widget->ResetSelectState();

    ForgetSounds(game);
    Tap(400.0f, 60.0f);  // the left hand is empty
    EXPECT_FALSE(Fired(6));
    EXPECT_TRUE(HeardSelect(game)) << "an empty hand still answers with the sound";
    EXPECT_EQ(strip->hand, 1);
}

// ---- the item list ---------------------------------------------------------------------------------------------

// A 100 x 40 window at (10, 10) over 60 units of content: two children 30 high, and a partner that scrolls twice as
// far.
class ItemList : public WidgetFixture {
protected:
    ItemList() {
        list = new JobsMenuItemListControl;
        list->Create(2);
        list->id = 30;
        list->SetSize(10, 10, 100, 40);
        // The content is 20 units higher than the window, which is the whole scroll range. The
        // partner's content overhangs by 50 - 10 = 40, so it moves two units for each one of the
        // list.
        list->contentSize = {100.0f, 60.0f};
        for (int i = 0; i < 2; ++i) {
            auto* child = new MenuItem;
            child->id = 21 + i;
            child->position = {0.0f, 30.0f * static_cast<float>(i)};
            child->size = child->contentSize = {100.0f, 30.0f};
            list->items[i] = child;
        }
        partner = new MenuItem;
        partner->position = {120.0f, 10.0f};
        partner->size = {10.0f, 10.0f};
        partner->contentSize = {10.0f, 50.0f};
        list->scrollPartner = partner;
        widget->AddItem(list);
        widget->AddItem(partner);
    }
    JobsMenuItemListControl* list;
    MenuItem* partner;
};

// Screen y 45 is list y 35, inside the second child, which spans 30 .. 60 and shows its upper 10
// units. The widget gets the child's id, 22, and not the list's 30, with the child's index as the
// parameter.
TEST_F(ItemList, ATapOnAChildReportsItsIdAndIndex) {
    Tap(60.0f, 45.0f);
    EXPECT_TRUE(Fired(22));
    EXPECT_EQ(widget->resultParam, 1);
    EXPECT_EQ(list->selectIndex, 1);
    list->items[1]->isToggleMode = true;
    widget->ResetSelectState();
    Tap(60.0f, 45.0f);
    EXPECT_TRUE(list->items[1]->isToggled);
}

// The first move of 20 units only starts the drag. The second would scroll by the full 30, but
// stops at the overhang.
TEST_F(ItemList, ADragScrollsWithinTheContentAndThePartnerFollows) {
    Down(60.0f, 45.0f);
    Step();
    Move(60.0f, 25.0f);
    Step();
    Move(60.0f, 15.0f);  // 30 up from the touch-down: clamped to the 20-unit overhang
    Step();
    EXPECT_EQ(list->scroll.y, -20.0f);
    EXPECT_EQ(partner->scroll.y, -40.0f);
    Up();
    Step();
    EXPECT_FALSE(Fired(22)) << "a drag is no tap";
    // Replaces whatever speed the release left. The glide adds 5 to reach -15, the partner follows
    // at twice that, and the speed drops by one to 4.
    list->flickVelocity = {0.0f, 5.0f};
    Step();
    EXPECT_EQ(list->scroll.y, -15.0f);
    EXPECT_EQ(partner->scroll.y, -30.0f);
    EXPECT_EQ(list->flickVelocity.y, 4.0f);
}

}  // namespace
