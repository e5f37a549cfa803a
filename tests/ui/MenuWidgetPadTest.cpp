/*
 * Drives a MenuWidget by keys and checks where its grid cursor goes and which item fires. Each
 * test adds items, hands the widget one or more PADMENU grids whose cells name item ids, and then
 * steps it with key masks. The grids and the items are tied by id alone, so a cell can name an
 * item that does not exist. Direct key tables, the widget lock and the game's focus ring are
 * tested as further gates or shortcuts on the same key path.
 */
#include "tests/ui/WidgetFixture.h"

namespace {

// The fixture takes keys as bit masks, so the enum values are cast once here; masks can then be
// combined with |.
constexpr uint32_t kConfirm = static_cast<uint32_t>(Key::Confirm);
constexpr uint32_t kCancel = static_cast<uint32_t>(Key::Cancel);
constexpr uint32_t kLeft = static_cast<uint32_t>(Key::Left);
constexpr uint32_t kRight = static_cast<uint32_t>(Key::Right);
constexpr uint32_t kUp = static_cast<uint32_t>(Key::Up);
constexpr uint32_t kDown = static_cast<uint32_t>(Key::Down);

class WidgetPad : public WidgetFixture {
protected:
    // Buttons with ids 0 .. n - 1 in a row, 50 units apart.
    void AddButtons(int n) {
        for (int i = 0; i < n; ++i) AddButton(i, 50 * i, 0);
    }
    // Cells are stored row by row: in a grid of 3 columns, cursorY 1 and cursorX 1 give cell 1 * 3
    // + 1 = 4.
    int CursorId() const {
        const PADMENU& grid = widget->padMenu[widget->padMenuIndex];
        return grid.cells[grid.cursorY * grid.cols + grid.cursorX].id;
    }
};

// The count is the highest grid index set plus one, so setting grid 1 alone gives 2. Id 5 stands
// in cells 0 and 2, and the cursor starts on the later one. A 9 x 9 grid has 81 cells, one too
// many, and leaves the count as it was.
TEST_F(WidgetPad, SetPadMenuCountsGridsAndStartsOnTheLastMatchingCell) {
    PADMENU grid = Grid(3, 1, {{5, 0}, {6, 0}, {5, 0}});
    widget->SetPadMenu(1, &grid, 5);
    EXPECT_EQ(widget->padMenuCount, 2);
    EXPECT_EQ(widget->padMenu[1].cursorX, 2);
    EXPECT_EQ(widget->padMenu[0].cols, 0) << "grid 0 stays zeroed";
    EXPECT_EQ(widget->padMenuIndex, 0);
    PADMENU tooLarge = Grid(9, 9, {});
    widget->SetPadMenu(2, &tooLarge, 0);
    EXPECT_EQ(widget->padMenuCount, 2) << "a grid beyond 80 cells is refused";
}

TEST_F(WidgetPad, AStoppingEdgeCountsAsAMoveAndAWrappingEdgeSearchesOn) {
    AddButtons(6);
    widget->GetItem(0)->isEnable = false;
    const struct {
        int wrap, expected;
    } cases[] = {{0, 2}, {1, 1}};  // wrapping searches the same row rightwards from column 0
    for (const auto& c : cases) {
        PADMENU grid = Grid(3, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, c.wrap);
        // Setting the grid again puts the cursor back on id 2, at the right edge, for each case.
        // Without wrapping it stays there and item 2 still becomes active; with wrapping, column 0
        // is passed over because item 0 is disabled, which leaves column 1.
        widget->SetPadMenu(0, &grid, 2);
        PressKey(kRight);
        EXPECT_EQ(CursorId(), c.expected) << "wrap " << c.wrap;
        EXPECT_EQ(widget->activeItem, widget->GetItem(c.expected));
    }
}

TEST_F(WidgetPad, OneColumnIgnoresSidewaysAndOneRowLinksGridsVertically) {
    AddButtons(4);
    PADMENU column = Grid(1, 2, {{0, 0}, {1, 0}});
    PADMENU row = Grid(2, 1, {{2, 0}, {3, 0}}, 0, kGridVerticalLink);
    widget->SetPadMenu(0, &column, 0);
    widget->SetPadMenu(1, &row, 2);
    PressKey(kRight);
    EXPECT_EQ(CursorId(), 0);
    PressKey(kDown);
    EXPECT_EQ(CursorId(), 1);
    PressKey(0x8000);
    EXPECT_EQ(widget->padMenuIndex, 1);
    PressKey(kUp);
    EXPECT_EQ(widget->padMenuIndex, 0) << "up in a one-row grid with the vertical link requests the previous grid";
}

TEST_F(WidgetPad, BothGridKeysGoForwardAndWrap) {
    AddButtons(3);
    for (int n = 0; n < 3; ++n) {
        // This grid is gone before the keys are pressed, so the test relies on the widget keeping
        // its own copy.
        PADMENU grid = Grid(1, 1, {{n, 0}});
        widget->SetPadMenu(n, &grid, n);
    }
    for (uint32_t key : {0x4000u, 0x8000u}) {
        // Starting from the last grid tells the directions apart: forward wraps from 2 to 0, while
        // a step back would give 1.
        widget->padMenuIndex = 2;
        PressKey(key);
        EXPECT_EQ(widget->padMenuIndex, 0) << std::hex << key;
    }
}

TEST_F(WidgetPad, ConfirmAndCancelPressWhileHeldAndFireAtTheRelease) {
    AddButtons(2);
    PADMENU grid = Grid(2, 1, {{0, 0}, {1, 0}});
    grid.cancelId = 1;
    widget->SetPadMenu(0, &grid, 0);
    // The first update marks the item as pressed, the second only holds the key, and the third,
    // with no key down, fires it.
    Step(kConfirm, kConfirm, kConfirm);
    EXPECT_TRUE(widget->GetItem(0)->padConfirmPress);
    EXPECT_EQ(widget->resultKind, kResultNone);
    Step(kConfirm);
    EXPECT_EQ(widget->resultKind, kResultNone);
    Step();
    EXPECT_TRUE(Fired(0));
    Step(kCancel, kCancel, kCancel);
    Step();
    EXPECT_TRUE(Fired(1)) << "cancel presses the cancel button wherever the cursor is";
    EXPECT_EQ(CursorId(), 0);
}

// One press of right does two things in order: it lands on cell 1, whose flag fires item 1, and
// then the pinned cell 2 pulls the cursor on. The result therefore names item 1 while the cursor
// shows 2.
TEST_F(WidgetPad, ArrivalTapHoldHighlightAndSoundCellFlags) {
    AddButtons(3);
    PADMENU grid = Grid(3, 1, {{0, 0}, {1, kCellArrivalTap | kCellHoldHighlight}, {2, kCellPin}});
    widget->SetPadMenu(0, &grid, 0);
    static_cast<JobsMenuButton*>(widget->GetItem(1))->isSelected = false;
    Step(kRight, kRight, kRight);
    EXPECT_TRUE(Fired(1)) << "arriving taps the item";
    EXPECT_EQ(static_cast<JobsMenuButton*>(widget->GetItem(1))->highlightWait, 4);
    EXPECT_EQ(CursorId(), 2) << "a pinned cell takes the cursor back after navigation";
    EXPECT_TRUE(widget->isCursorMoved);
}

TEST_F(WidgetPad, DirectKeysPressReportAndStepGrids) {
    AddButtons(2);
    PADMENU grid = Grid(1, 1, {{0, 0}});
    widget->SetPadMenu(0, &grid, 0);
    widget->SetPadMenu(1, &grid, 0);
    PADDIRECT table{};
    table.entries[0] = {kDirectBothTabs, 1, 0};
    table.entries[1] = {static_cast<int32_t>(Key::Back), 7, kDirectReport};
    table.entries[2] = {static_cast<int32_t>(Key::Right), 0, kDirectNextGrid};
    widget->SetPadDirect(&table);
    Step(0x400, 0x400, 0x400);
    Step(0x400);
    EXPECT_FALSE(widget->GetItem(1)->padConfirmPress) << "one tab key alone does nothing";
    // 0xC00 is 0x400 and 0x800 together: the first key is still held and the second is newly
    // pressed, which completes the pair. The item fires at the next update, once both are up.
    Step(0xC00, 0x800, 0x800);
    EXPECT_TRUE(widget->GetItem(1)->padConfirmPress);
    Step();
    EXPECT_TRUE(Fired(1));
    Step(static_cast<uint32_t>(Key::Back), static_cast<uint32_t>(Key::Back), 0);
    EXPECT_TRUE(Fired(7)) << "reported without an item";
    // The direct entry for right steps to the next grid; a grid of one cell would give the cursor
    // nowhere to go.
    PressKey(kRight);
    EXPECT_EQ(widget->padMenuIndex, 1);
}

TEST_F(WidgetPad, LockedWidgetsTakeNoTouchAndOnlyThePauseKey) {
    AddButtons(2);
    PADDIRECT table{};
    table.entries[0] = {static_cast<int32_t>(Key::Back), 7, kDirectReport};
    table.entries[1] = {static_cast<int32_t>(Key::Pause), 8, kDirectReport};
    widget->SetPadDirect(&table);
    widget->lockMode = kLockPauseOnly;
    Down(10, 10);
    Step();
    EXPECT_FALSE(widget->GetItem(0)->isTouching);
    Up();
    Step(static_cast<uint32_t>(Key::Back), static_cast<uint32_t>(Key::Back), 0);
    EXPECT_EQ(widget->resultKind, kResultNone);
    Step(static_cast<uint32_t>(Key::Pause), static_cast<uint32_t>(Key::Pause), 0);
    EXPECT_TRUE(Fired(8));
    // The history records Back too, although the lock kept it from reporting anything.
    EXPECT_EQ(widget->keyHistory, static_cast<uint32_t>(Key::Back) | static_cast<uint32_t>(Key::Pause));
}

// The answer depends on the cell that names the bar. With no such cell the bar is accepted, and a
// plain cell refuses it. The force flag accepts it even with isEnable false, and the disabled flag
// refuses it.
TEST_F(WidgetPad, BarsTakeTheCursorOnlyWhenNoCellNamesThemOrACellForcesIt) {
    auto* bar = new MenuItem;
    bar->id = 4;
    bar->kind = kItemScrollBar;
    widget->AddItem(bar);
    EXPECT_TRUE(widget->IsPadItemEnable(bar));
    PADMENU grid = Grid(1, 1, {{4, 0}});
    widget->SetPadMenu(0, &grid, 4);
    EXPECT_FALSE(widget->IsPadItemEnable(bar));
    grid.cells[0].flags = kCellForceEnable;
    widget->SetPadMenu(0, &grid, 4);
    bar->isEnable = false;
    EXPECT_TRUE(widget->IsPadItemEnable(bar));
    grid.cells[0].flags = kCellDisabled;
    widget->SetPadMenu(0, &grid, 4);
    EXPECT_FALSE(widget->IsPadItemEnable(bar));
}

TEST_F(WidgetPad, AnEmptyGridHandsOverWhenItsFlagsAsk) {
    AddButtons(2);
    // No item has id 9, so this grid has nothing to stand on, and a single update without any key
    // moves on to grid 1. There the enter flag makes item 1 active at once.
    PADMENU empty = Grid(1, 1, {{9, 0}}, 0, kGridSkipWhenEmpty);
    PADMENU next = Grid(1, 1, {{1, 0}}, 0, kGridActivateOnEnter);
    widget->SetPadMenu(0, &empty, 9);
    widget->SetPadMenu(1, &next, 1);
    Step();
    EXPECT_EQ(widget->padMenuIndex, 1);
    EXPECT_EQ(widget->activeItem, widget->GetItem(1));
}

TEST_F(WidgetPad, TheFocusRingGatesTheCursor) {
    AddButtons(2);
    PADMENU grid = Grid(2, 1, {{0, 0}, {1, 0}});
    widget->SetPadMenu(0, &grid, 0);
    MenuWidget other;
    game.focusWidget[1] = &other;
    game.focusWidget[2] = widget;
    game.focusCount = 3;
    // Focus is on the other widget, in slot 1, so the key leaves this widget's cursor alone. Its
    // own slot 2 is still marked as updated.
    game.focusIndex = 1;
    PressKey(kRight);
    EXPECT_EQ(CursorId(), 0);
    EXPECT_EQ(game.focusUpdated[2], 1);
    game.focusIndex = 2;
    PressKey(kRight);
    EXPECT_EQ(CursorId(), 1);
}

}  // namespace
