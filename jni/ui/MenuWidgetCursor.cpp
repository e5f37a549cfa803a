// The pad cursor: one frame of navigation through the current grid and inside list items, and the simulated presses
// of the confirm and cancel keys.

#include <algorithm>
#include <cmath>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuEquipList.h"
#include "ui/JobsMenuJobListControl.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/JobsMenuScrollWindow.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int32_t kKeyConfirm = static_cast<int32_t>(Key::Confirm);
constexpr int32_t kKeyCancel = static_cast<int32_t>(Key::Cancel);
constexpr int32_t kLeftKey = static_cast<int32_t>(Key::Left);
constexpr int32_t kRightKey = static_cast<int32_t>(Key::Right);
constexpr int32_t kUpKey = static_cast<int32_t>(Key::Up);
constexpr int32_t kDownKey = static_cast<int32_t>(Key::Down);
constexpr int32_t kKeyPreviousTab = static_cast<int32_t>(Key::PreviousTab);
constexpr int32_t kKeyNextTab = static_cast<int32_t>(Key::NextTab);
// A line of the scroll window per cursor step.
constexpr float kScrollWindowStep = 32.0f;
// Updates a smooth list scroll may take before the pad puts it on its target.
constexpr int kAutoScrollBound = 512;

bool IsSelectedButton(const MenuItem* item) {
    return item != nullptr && item->kind == kItemButton && static_cast<const JobsMenuButton*>(item)->isSelected;
}

// ConfirmList casts the kinds accepted here to JobsMenuListControl, so a kind added to the test
// must derive from that class.
bool IsGridList(const MenuItem* item) {
    return item->kind == kItemList || item->kind == kItemSaveList || item->kind == kItemJobList;
}

void PlaySelectSound() {
    Game().sound.ReserveSE(static_cast<int>(SoundEffect::Select));
}

// Runs a smooth scroll to its end. The list's own Update stands still while a touch is marked on it, so the pad
// finishes the scroll itself then.
void FinishListScroll(JobsMenuListControl& list) {
    for (int i = 0; i < kAutoScrollBound && list.isAutoScroll && !list.isTouchIn && !list.isPressed; ++i) list.Update();
    if (!list.isAutoScroll) return;
    // Reached when the list is marked as touched or the bound ran out; touch positions computed
    // next then use the settled scroll.
    list.scroll = list.scrollTarget;
    list.isAutoScroll = false;
}

}  // namespace

// What the steps of one UpdateCursor call hand to each other. grid refers to the record in padMenu
// itself, so a move made through PutCursorOn shows here at once, while cursorItem keeps the item
// the search found even after the cursor has moved on.
struct MenuWidget::CursorFrame {
    PADMENU& grid;
    bool consumed = false;
    MenuItem* cursorItem = nullptr;
    MenuItem* cancelItem = nullptr;
    MenuItem* confirmItem = nullptr;
    bool cancelling = false;  // the press item is the cancel item
    int listTarget = -1;      // the entry a list entered vertically starts on
    int startCell = 0;        // the cursor cell when the move began
};

PADMENU_CELL& MenuWidget::CursorCell() {
    PADMENU& grid = padMenu[padMenuIndex];
    return grid.cells[grid.cursorY * grid.cols + grid.cursorX];
}

void MenuWidget::PutCursorOn(int cell) {
    PADMENU& grid = padMenu[padMenuIndex];
    grid.cursorX = cell % grid.cols;
    grid.cursorY = cell / grid.cols;
}

// A whole press within one frame. Clearing the marks on every item afterwards keeps a later key
// release from finishing a press begun earlier.
void MenuWidget::TapItem(MenuItem* item, int index) {
    fVector2 pos = CalcTouchPos(item, index);
    item->TouchDown(pos);
    item->TouchUp(pos);
    ClearAllBtnFlg();
}

// Runs one frame in a fixed order: settle the cursor on an item, enter from an edge, choose the
// press item, finish or hold a list's confirm, and navigate only when there is no press item. The
// result is true when input was consumed, and also when the grid has no enabled item, in which
// case cursorItemOut stays as the caller set it.
bool MenuWidget::UpdateCursor(MenuItem*& cursorItemOut) {
    PADMENU& grid = padMenu[padMenuIndex];
    const int cells = grid.cols * grid.rows;
    bool anyEnabled = false;
    for (int i = 0; i < cells && !anyEnabled; ++i) anyEnabled = FindEnabled(grid.cells[i].id) != nullptr;
    if (!anyEnabled) {
        if ((grid.flags & kGridSkipWhenEmpty) != 0) padMenuStep = 1;
        return true;
    }
    if (!FocusRingAllows(Game(), this)) return false;
    if (grid.cursorX < 0 || grid.cursorX >= grid.cols) grid.cursorX = 0;
    if (grid.cursorY < 0 || grid.cursorY >= grid.rows) grid.cursorY = 0;
    isCursorMoved = false;
    if (isTouchHandled && activeItem != nullptr) {
        for (int i = 0; i < cells; ++i) {
            if (grid.cells[i].id != activeItem->id) continue;
            PutCursorOn(i);
            break;
        }
    }
    CursorFrame frame{grid};
    SearchCursor(frame);
    cursorItemOut = frame.cursorItem;
    EnterFromEdge(frame);
    ChoosePressItems(frame);
    if (isListReshow != 0) {
        isListReshow = 0;
        if (frame.cursorItem != nullptr && frame.cursorItem->kind == kItemList) {
            auto* list = static_cast<JobsMenuListControl*>(frame.cursorItem);
            list->SetViewEnableItemID(list->selectIndex);
            FinishListScroll(*list);
        }
    }
    // True ends the frame here, so while a confirm is held on a list or a picked entry awaits its
    // TouchUp, direction keys move nothing.
    if (frame.cursorItem != nullptr && ConfirmList(frame)) return frame.consumed;
    MenuItem* pressItem = PressItem(frame);
    if (pressItem == nullptr) Navigate(frame);
    PressItems(frame);
    return frame.consumed;
}

// Tests the item under the cursor and steps on until one can take it. With 5 cells, the cursor on
// 1 and cells 1 and 2 disabled, it stops on 3. A pending padEntryEdge first jumps to an end cell
// when the starting item is a button: with edge -1 the same grid is searched 4, 3, 2.
void MenuWidget::SearchCursor(CursorFrame& frame) {
    PADMENU& grid = frame.grid;
    const int32_t firstFlags = CursorCell().flags;
    const int cells = grid.cols * grid.rows;
    int tries = 0;
    for (;;) {
        frame.cursorItem = FindFirst(CursorCell().id);
        if (frame.cancelItem == nullptr) frame.cancelItem = FindFirst(grid.cancelId);
        const bool skip = frame.cursorItem == nullptr || !IsPadItemEnable(frame.cursorItem) ||
                          (tries > 0 && (firstFlags & kCellSelectedOnly) != 0 && !IsSelectedButton(frame.cursorItem));
        int direction = 1;
        if (padEntryEdge != 0) {
            if (tries == 0 && frame.cursorItem != nullptr && frame.cursorItem->kind == kItemButton) {
                PutCursorOn(padEntryEdge > 0 ? 0 : cells - 1);
                tries = 1;
                continue;
            }
            direction = padEntryEdge > 0 ? 1 : -1;
        }
        if (!skip) return;
        PutCursorOn(WrapIndex(grid.cursorY * grid.cols + grid.cursorX + direction, cells));
        // Gives up after a full round. cursorItem is then the item tested last, which may be null
        // or unable to take the cursor.
        if (tries >= cells) return;
        ++tries;
    }
}

void MenuWidget::EnterFromEdge(CursorFrame& frame) {
    if (padEntryEdge == 0) return;
    MenuItem* item = frame.cursorItem;
    // A search that gave up may have stepped beyond the item it tested last, so the ids are
    // compared before the item is activated.
    if (item != nullptr && item->id == CursorCell().id) {
        SetActiveItem(item);
        const int32_t flags = CursorCell().flags;
        if ((flags & kCellHoldHighlight) != 0 && item->kind == kItemButton) {
            static_cast<JobsMenuButton*>(item)->highlightWait = JobsMenuButton::kArrivalHighlightWait;
        }
        if ((flags & kCellArrivalTap) != 0 && !IsSelectedButton(item)) TapItem(item, 0);
    }
    padEntryEdge = 0;
}

void MenuWidget::ChoosePressItems(CursorFrame& frame) {
    GameClass& game = Game();
    MenuItem* item = frame.cursorItem;
    // The mark outlives the key: once the key is up it still selects the item, and the release can
    // be delivered to it.
    if (item != nullptr && item->isPadEnable && (game.KeyState(kKeyConfirm) || item->padConfirmPress)) {
        frame.confirmItem = item;
    }
    MenuItem* cancel = frame.cancelItem;
    frame.cancelling =
        cancel != nullptr && cancel->isPadEnable && (game.KeyState(kKeyCancel) || cancel->padCancelPress);
}

MenuItem* MenuWidget::PressItem(const CursorFrame& frame) const {
    // With both keys down, cancel wins.
    return frame.cancelling ? frame.cancelItem : frame.confirmItem;
}

bool MenuWidget::ConfirmList(CursorFrame& frame) {
    GameClass& game = Game();
    MenuItem* item = frame.cursorItem;
    // Second half of a pick: the entry got its TouchDown during an earlier navigation, and this
    // sends the matching TouchUp at the same position.
    if (item->padPickPress) {
        item->padPickPress = false;
        item->TouchUp(item->padPickPosition);
        ClearAllBtnFlg();
        frame.consumed = true;
        return true;
    }
    const bool isList = IsGridList(item);
    if (!isList && item->kind != kItemEquipList) return false;
    const int index =
        isList ? static_cast<JobsMenuListControl*>(item)->selectIndex : static_cast<JobsMenuEquipList*>(item)->hand;
    fVector2 pos = CalcTouchPos(item, index);
    if (item->isPadEnable && game.KeyState(kKeyConfirm)) {
        // TouchDown goes out once, in the key's first frame; the later held frames only consume
        // the input.
        if (game.KeyTrigger(kKeyConfirm)) {
            SetActiveItem(item);
            item->TouchDown(pos);
            item->padConfirmPress = true;
        }
        frame.consumed = true;
        return true;
    }
    if (!item->padConfirmPress) return false;
    const bool nextGrid = (CursorCell().flags & kCellConfirmNextGrid) != 0;
    if (!isList) {
        item->TouchUp(pos);
        item->padConfirmPress = false;
        ClearAllBtnFlg();
        if (nextGrid) RequestNextGridAfterConfirm();
        frame.consumed = true;
        return true;
    }
    // A list that has dropped its touch mark since the press gets no TouchUp, though its press
    // mark is cleared and a kItemList may still request the next grid.
    const bool released = static_cast<JobsMenuListControl*>(item)->isTouchIn;
    if (released) item->TouchUp(pos);
    item->padConfirmPress = false;
    ClearAllBtnFlg();
    if (item->kind == kItemList && nextGrid) RequestNextGridAfterConfirm();
    if (!released) return false;
    frame.consumed = true;
    return true;
}

// The wait keeps PlayCursorSound silent, and the reshow flag makes a later UpdateCursor bring the
// selected entry of the list it lands on into view.
void MenuWidget::RequestNextGridAfterConfirm() {
    padMenuStep = 1;
    seWait = 2;
    isListReshow = 1;
}

void MenuWidget::Navigate(CursorFrame& frame) {
    GameClass& game = Game();
    MenuItem* item = frame.cursorItem;
    if (item == nullptr) return;
    int dx = 0, dy = 0;
    bool move = false;
    if (padEntryDir != 0) {
        if (item->kind == kItemList) {
            // Entered from below, a list of 10 starts on entry 9; from above, on entry 0. The move
            // has no direction of its own, so MoveInsideGridList takes listTarget instead.
            frame.listTarget = padEntryDir < 0 ? static_cast<JobsMenuListControl*>(item)->itemCount - 1 : 0;
            move = true;
        }
        padEntryDir = 0;
    }
    if (!move && item->isPadEnable) {
        if (game.KeyRepeat(kLeftKey)) dx = -1;
        if (game.KeyRepeat(kRightKey)) dx = 1;
        if (game.KeyRepeat(kUpKey)) dy = -1;
        if (game.KeyRepeat(kDownKey)) dy = 1;
        move = dx != 0 || dy != 0;
    }
    if (move) {
        frame.startCell = frame.grid.cursorY * frame.grid.cols + frame.grid.cursorX;
        const bool moved = MoveInsideItem(frame, dx, dy);
        PlayCursorSound(moved);
    }
    PinCursor();
    SwitchTab();
}

bool MenuWidget::MoveInsideItem(CursorFrame& frame, int dx, int dy) {
    // A move that leaves the item may find no item in the cells it passes; it is bounded by the grid's size and then
    // leaves the cursor where it was.
    const int cells = frame.grid.cols * frame.grid.rows;
    // Each pass lets the item handle the move first and steps to a neighbouring cell if it
    // declines. A result of -1 keeps the cursor on the cell without an enabled item, and the next
    // pass goes on from there with dx and dy as MoveBetweenCells left them.
    for (int pass = 0; pass <= cells; ++pass) {
        MenuItem* item = frame.cursorItem;
        bool leave = false;
        bool moved = false;
        switch (item->kind) {
            case kItemScrollWindow: {
                fVector2 p = item->touchPosition;
                // Imitates a finger drag: the down key moves the touch from y 100 to y 68.
                p.y -= static_cast<float>(dy) * kScrollWindowStep;
                item->TouchMove(p);
                return true;
            }
            case kItemConfigList: MoveOptionRow(frame, dx, dy); return false;
            case kItemList:
            case kItemSaveList: leave = !MoveInsideGridList(frame, dx, dy, moved); break;
            case kItemJobList: leave = !MoveInsideJobList(frame, dx, dy, moved); break;
            case kItemEquipList: leave = !MoveInsideEquipList(frame, dx, dy, moved); break;
            default: {
                const PADMENU& grid = frame.grid;
                if (grid.rows == 1 && dy != 0 && (grid.flags & kGridVerticalLink) != 0) {
                    padMenuStep = dy;
                    padEntryDir = dy;
                    if ((grid.flags & kGridEnterFromEdge) != 0) padEntryEdge = dy;
                    return true;
                }
                leave = true;
                break;
            }
        }
        if (!leave) return moved;
        int result = MoveBetweenCells(frame, dx, dy);
        if (result >= 0) return result != 0;
    }
    PutCursorOn(frame.startCell);
    return false;
}

void MenuWidget::MoveOptionRow(CursorFrame& frame, int dx, int dy) {
    auto* list = static_cast<JobsMenuConfigListControl*>(frame.cursorItem);
    if (dy == 0) {
        ReportOptionChange(list->selectRow, dx);
        PlaySelectSound();
        return;
    }
    const int n = list->itemCount;
    if (n <= 0) return;
    int row = list->selectRow + dy;
    // Only a one-row grid wraps: of 9 rows, 8 + 1 becomes 0; elsewhere a move past the end is
    // dropped.
    if (frame.grid.rows == 1) row = WrapIndex(row, n);
    if (row < 0 || row >= n || row == list->selectRow) return;
    isSePending = 0;
    // The scroll comes first because CalcTouchPos adds it; a position computed earlier could hit
    // another row.
    list->SetViewEnableItemID(row);
    list->padPickPosition = CalcTouchPos(list, row);
    list->TouchDown(list->padPickPosition);
    list->padPickPress = true;
}

// Turns a left or right step into a result id for the owner. The options are only read, to find
// the next value; besides the result, only a bar's value is written.
void MenuWidget::ReportOptionChange(int row, int dx) {
    GameOptions& options = Game().state.options;
    resultKind = kResultFired;
    // dx may be -1: 0 - 1 wraps to 1 here, and a speed of 5 + 1 wraps to 0 below.
    const auto toggle = [dx](int v) { return WrapIndex(v + dx, 2); };
    const auto speed = [dx](int v) { return WrapIndex(v + dx, 6); };
    switch (row) {
        case 0:
        case 1: {
            JobsMenuHolizontalBar* bar = volumeBar[row];
            if (bar != nullptr) bar->value = std::clamp(bar->value + 4 * dx, 0, 100);
            resultId = row == 0 ? 118 : 119;
            break;
        }
        // Here and in row 5 a new value of 1 gives the lower id; rows 6 to 8 give it for 0.
        case 2: resultId = toggle(options.battleMode) == 1 ? 84 : 85; break;
        case 3: resultId = 86 + speed(options.battleSpeed); break;
        case 4: resultId = 92 + speed(options.battleMessageSpeed); break;
        case 5: resultId = toggle(options.reEquip) == 1 ? 98 : 99; break;
        case 6: resultId = toggle(options.cursorMemory) == 0 ? 100 : 101; break;
        case 7: resultId = toggle(options.obliqueMovement) == 0 ? 106 : 107; break;
        case 8: resultId = toggle(options.padType) == 0 ? 116 : 117; break;
        default: resultKind = kResultNone; break;
    }
}

void MenuWidget::PickListEntry(JobsMenuListControl& list, int entry) {
    isSePending = 0;
    list.SetViewEnableItemID(entry);
    FinishListScroll(list);
    list.padPickPosition = CalcTouchPos(&list, entry);
    // This mode moves the selection without a touch. The two modes below get a TouchDown now and
    // its TouchUp from ConfirmList; in any other mode the list just scrolls.
    if (list.tapMode == kTapConfirm) {
        list.selectIndex = entry;
    } else if (list.tapMode == kTapSelectThenConfirm || list.tapMode == kTapSecondTap) {
        list.TouchDown(list.padPickPosition);
        list.padPickPress = true;
    }
}

// False hands the move back so the cursor can leave the list; true means it was dealt with here,
// and moved tells whether an entry was picked.
bool MenuWidget::MoveInsideGridList(CursorFrame& frame, int dx, int dy, bool& moved) {
    auto& list = *static_cast<JobsMenuListControl*>(frame.cursorItem);
    const PADMENU& grid = frame.grid;
    const int c = list.columnCount, rowCount = list.rowCount, s = list.selectIndex;
    if (c <= 0) return false;
    if (rowCount <= 0 || list.itemCount <= 0) return true;
    if (list.kind == kItemList && list.isHeaderRow && list.pullParam == JobsMenuListControl::kPullHeaderLocked &&
        (s == 0 || s == 1) && dx != 0) {
        return true;
    }
    // With 3 columns and entry 5 selected, right gives x 3, y 1: beyond the row, so the move
    // leaves the list, unless the clamp keeps x at 2 or the wrap turns it into 0, which is entry
    // 3.
    int x = s % c + dx, y = s / c + dy;
    if ((CursorCell().flags & kCellListEdge) != 0) {
        if (grid.cols != 1) x = std::clamp(x, 0, c - 1);
        if (y < 0) {
            y = 0;
            if ((grid.flags & kGridVerticalLink) != 0) padMenuStep = -1;
        } else if (y >= rowCount) {
            y = rowCount - 1;
            if ((grid.flags & kGridVerticalLink) != 0) padMenuStep = 1;
        }
    }
    if (grid.rows == 1) y = WrapIndex(y, rowCount);
    if (grid.cols == 1) x = WrapIndex(x, c);
    if (x < 0 || x >= c || y < 0 || y >= rowCount) return false;
    int entry = y * c + x;
    if (list.kind == kItemList && frame.listTarget >= 0) entry = frame.listTarget;
    // A cell past the last entry of a part-filled row holds nothing to select.
    if (entry == s || entry < 0 || entry >= list.itemCount) return true;
    PickListEntry(list, entry);
    moved = true;
    return true;
}

bool MenuWidget::MoveInsideJobList(CursorFrame& frame, int dx, int dy, bool& moved) {
    auto& list = *static_cast<JobsMenuJobListControl*>(frame.cursorItem);
    const PADMENU& grid = frame.grid;
    const int rowCount = list.rowCount, n = list.itemCount, s = list.selectIndex;
    if (rowCount <= 0 || n <= 0) return true;
    int row = 0, column = s;
    // Same walk as JobListCell, bounded by the row count: widths 3 and 4 put entry 5 at row 1,
    // column 2.
    for (int guard = 0; guard < rowCount && column >= list.rowWidth[row % 2] && list.rowWidth[row % 2] > 0; ++guard) {
        column -= list.rowWidth[row % 2];
        ++row;
    }
    const bool edge = (CursorCell().flags & kCellListEdge) != 0;
    int newRow = row + dy;
    if (edge) newRow = std::clamp(newRow, 0, rowCount - 1);
    if (grid.rows == 1) newRow = WrapIndex(newRow, rowCount);
    // newRow may be -1, and -1 % 2 is -1 in C++, which would index before the array; WrapIndex
    // gives 1.
    const int width = list.rowWidth[WrapIndex(newRow, 2)];
    if (width <= 0) return true;
    // The column is fitted to the new row before dx counts: going from column 3 of a 4-wide row
    // into a 3-wide one starts at 2.
    int k = std::clamp(column, 0, width - 1) + dx;
    if (grid.cols == 1) {
        k = WrapIndex(k, width);
    } else if (edge) {
        k = std::clamp(k, 0, width - 1);
    }
    if (k < 0 || k >= width || newRow < 0 || newRow >= rowCount) return false;
    int entry = k;
    for (int r = 0; r < newRow; ++r) entry += list.rowWidth[r % 2];
    // Past the last entry, a step right returns to the row's start and other moves take the last
    // entry. With widths 3 and 4 and 9 entries, right from 8 gives 9 - 2 = 7, and down from 5
    // gives 8.
    if (entry >= n) entry = dx == 1 ? entry - k : n - 1;
    if (entry == s || entry < 0 || entry >= n) return true;
    PickListEntry(list, entry);
    moved = true;
    return true;
}

bool MenuWidget::MoveInsideEquipList(CursorFrame& frame, int dx, int dy, bool& moved) {
    auto& list = *static_cast<JobsMenuEquipList*>(frame.cursorItem);
    const bool edge = (CursorCell().flags & kCellListEdge) != 0;
    if (edge && (frame.grid.flags & kGridVerticalLink) != 0 && dy != 0) {
        padMenuStep = dy;
        padEntryDir = dy;
    }
    if (!edge && dy != 0) return false;
    // The inner wrap brings a hand outside 0 and 1 into range; the outer one lets either direction
    // switch to the other hand.
    const int hand = WrapIndex(WrapIndex(list.hand, 2) + dx, 2);
    if (hand == list.hand) return true;
    isSePending = 0;
    list.padPickPosition = CalcTouchPos(&list, hand);
    list.TouchDown(list.padPickPosition);
    list.padPickPress = true;
    moved = true;
    return true;
}

int MenuWidget::MoveBetweenCells(CursorFrame& frame, int& dx, int& dy) {
    PADMENU& grid = frame.grid;
    if (grid.cols == 1) dx = 0;
    if (grid.rows == 1) dy = 0;
    if (dx == 0 && dy == 0) return 0;
    grid.cursorX += dx;
    grid.cursorY += dy;
    // Checked before the cursor is brought back into the grid, while its row still shows which
    // side it left by.
    if ((grid.flags & kGridVerticalLink) != 0) {
        if (grid.cursorY < 0) padMenuStep = -1;
        if (grid.cursorY >= grid.rows) padMenuStep = 1;
    }
    // Hitting an edge also turns the direction round. In a row of 3 with the cursor on 1 and cell
    // 2 disabled, right tries 2, then 2 again with dx now -1, then lands back on 1.
    if (grid.wrap == 0) {
        if (grid.cursorX < 0) grid.cursorX = 0, dx = 1;
        if (grid.cursorX >= grid.cols) grid.cursorX = grid.cols - 1, dx = -1;
        if (grid.cursorY < 0) grid.cursorY = 0, dy = 1;
        if (grid.cursorY >= grid.rows) grid.cursorY = grid.rows - 1, dy = -1;
    } else {
        grid.cursorX = WrapIndex(grid.cursorX, grid.cols);
        grid.cursorY = WrapIndex(grid.cursorY, grid.rows);
    }
    MenuItem* item = FindEnabled(CursorCell().id);
    if (item == nullptr) return -1;
    SetActiveItem(item);
    isCursorMoved = true;
    const int32_t flags = CursorCell().flags;
    if ((flags & kCellHoldHighlight) != 0 && item->kind == kItemButton) {
        static_cast<JobsMenuButton*>(item)->highlightWait = JobsMenuButton::kArrivalHighlightWait;
    }
    const int cell = grid.cursorY * grid.cols + grid.cursorX;
    // A move that came back to its starting cell does not count as arriving, so it taps nothing.
    if ((flags & kCellArrivalTap) != 0 && !IsSelectedButton(item) && cell != frame.startCell) TapItem(item, 0);
    return 1;
}

void MenuWidget::PlayCursorSound(bool moved) {
    if (!moved || (CursorCell().flags & kCellSound) == 0 || padMenuStep != 0 || seWait != 0) return;
    PlaySelectSound();
    seWait = 2;
    isSePending = 0;
}

void MenuWidget::PinCursor() {
    const PADMENU& grid = padMenu[padMenuIndex];
    // There is no early exit: of several pinned cells with enabled items, the last one wins.
    for (int i = 0; i < grid.cols * grid.rows; ++i) {
        if ((grid.cells[i].flags & kCellPin) != 0 && FindEnabled(grid.cells[i].id) != nullptr) PutCursorOn(i);
    }
}

void MenuWidget::SwitchTab() {
    const PADMENU& grid = padMenu[padMenuIndex];
    if (grid.tabCount <= 0) return;
    GameClass& game = Game();
    const int dir = game.KeyRepeat(kKeyNextTab) ? 1 : game.KeyRepeat(kKeyPreviousTab) ? -1 : 0;
    if (dir == 0) return;
    // Without a toggled, enabled tab the step starts from tab 0: in a row of 4, next tries 1 and
    // previous tries 3.
    int tab = 0;
    for (int t = 0; t < grid.tabCount; ++t) {
        for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
            const MenuItem& item = *node->item;
            if (item.id == grid.tabs[t].id && item.isToggled && IsPadItemEnable(node->item)) tab = t;
        }
    }
    for (int step = 0; step < grid.tabCount; ++step) {
        tab = WrapIndex(tab + dir, grid.tabCount);
        MenuItem* item = FindEnabled(grid.tabs[tab].id);
        if (item == nullptr) continue;
        SetActiveItem(item);
        fVector2 origin{0.0f, 0.0f};
        item->TouchDown(origin);
        item->TouchUp(origin);
        if ((grid.tabs[tab].flags & kTabCursorHome) != 0) PutCursorOn(0);
        return;
    }
}

void MenuWidget::PressItems(CursorFrame& frame) {
    GameClass& game = Game();
    MenuItem* item = PressItem(frame);
    if (item == nullptr) return;
    if (frame.cancelling) {
        if (item->kind == kItemButton) PressButton(frame, *item, kKeyCancel, item->padCancelPress);
        return;
    }
    if (item->kind == kItemButton) {
        PressButton(frame, *item, kKeyConfirm, item->padConfirmPress);
        return;
    }
    if (item->kind == kItemConfigList) {
        auto& list = *static_cast<JobsMenuConfigListControl*>(item);
        fVector2 pos = CalcTouchPos(item, list.selectRow);
        // Unlike a button, this list gets its TouchDown only when the key is released; until then
        // the mark alone records the press.
        if (item->isPadEnable && game.KeyState(kKeyConfirm)) {
            if (game.KeyTrigger(kKeyConfirm)) item->padConfirmPress = true;
            frame.consumed = true;
        } else if (item->padConfirmPress) {
            // The options list acts at touch-down.
            SetActiveItem(item);
            item->TouchDown(pos);
            item->padConfirmPress = false;
            ClearAllBtnFlg();
            frame.consumed = true;
        }
        return;
    }
    SetActiveItem(item);
    fVector2 origin{0.0f, 0.0f};
    item->TouchDown(origin);
    item->TouchUp(origin);
}

// pressMark refers to the item's own confirm or cancel mark and links the frames of one press:
// TouchDown at the trigger, TouchUp once the key is up. A key already down when the item became
// the press item triggers nothing and sets no mark, so letting go sends no TouchUp.
void MenuWidget::PressButton(CursorFrame& frame, MenuItem& item, int32_t key, bool& pressMark) {
    GameClass& game = Game();
    fVector2 pos = CalcTouchPos(&item, 0);
    if (item.isPadEnable && game.KeyState(key)) {
        if (game.KeyTrigger(key)) {
            SetActiveItem(&item);
            item.TouchDown(pos);
            pressMark = true;
        }
        frame.consumed = true;
    } else if (pressMark) {
        item.TouchUp(pos);
        pressMark = false;
        ClearAllBtnFlg();
        frame.consumed = true;
    }
}
