/*
 * Holds the data side of a container driven by touch and pad: its items, the active item, the
 * frame's result, and the copied cursor grids and key table. Beside the collection the widget
 * keeps plain pointers to some items, so removal has to go through the widget, which drops them
 * before the collection may delete the item. Grids are checked when they are copied in, and the
 * enable test and the cursor code then index their cells directly. CalcTouchPos turns an entry
 * index into the point at which the pad code calls an item's touch handlers.
 */
#include "ui/MenuWidget.h"

#include <cstring>

#include "ui/JobsMenuConfigListControl.h"
#include "ui/JobsMenuEquipList.h"
#include "ui/JobsMenuItemListControl.h"
#include "ui/JobsMenuJobListControl.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"

MenuWidget::MenuWidget()
    : lastReleasedItem(nullptr),
      isCursorMoved(false),
      volumeBar{nullptr, nullptr},
      resultHand(0),
      isPadHeldTouch(false) {
    std::memset(padMenu, 0, sizeof padMenu);
    Initialize();
}

MenuWidget::~MenuWidget() {
    Finalize();
}

void MenuWidget::Initialize() {
    activeItem = nullptr;
    lastActiveItem = nullptr;
    resultKind = kResultNone;
    resultId = 0;
    resultParam = 0;
    isTouchHandled = false;
    items.Initialize();
    padMenuIndex = 0;
    // Zeroing the count is enough to retire the grids: HasCurrentGrid turns false while the old
    // records stay in padMenu.
    padMenuCount = 0;
    std::memset(&padDirect, 0, sizeof padDirect);
    padMenuStep = 0;
    padEntryDir = 0;
    isListReshow = 0;
    padEntryEdge = 0;
    keyHistory = 0;
    seWait = 0;
    isSePending = 0;
    lockMode = kLockNone;
}

void MenuWidget::Clear() {
    items.Clear();
    ForgetAllItems();
}

void MenuWidget::Finalize() {
    Clear();
}

void MenuWidget::ForgetAllItems() {
    activeItem = lastActiveItem = lastReleasedItem = nullptr;
    volumeBar[0] = volumeBar[1] = nullptr;
    isPadHeldTouch = false;
}

void MenuWidget::AddItem(MenuItem* item) {
    if (item == nullptr) return;
    items.AddItem(item);
    item->owner = this;
}

void MenuWidget::RemoveItem(MenuItem* item) {
    if (item == nullptr || !items.Contains(item)) return;
    // Compared before the removal may delete the item.
    if (activeItem == item) activeItem = nullptr;
    if (lastActiveItem == item) lastActiveItem = nullptr;
    if (lastReleasedItem == item) lastReleasedItem = nullptr;
    for (JobsMenuHolizontalBar*& bar : volumeBar) {
        if (static_cast<MenuItem*>(bar) == item) bar = nullptr;
    }
    items.RemoveItem(item);
}

MenuItem* MenuWidget::GetItem(int id) const {
    return items.GetItem(id);
}

void MenuWidget::ShowItem(MenuItem* item, bool show) {
    if (item == nullptr) return;
    if (show) {
        item->Activate();
    } else {
        item->InActivate();
    }
}

void MenuWidget::SetResultParam(int kind, int id, int param) {
    resultKind = kind;
    resultId = id;
    resultParam = param;
}

void MenuWidget::ResetResultParam() {
    resultKind = kResultNone;
    resultId = 0;
    resultParam = 0;
}

void MenuWidget::SetActiveItem(MenuItem* item) {
    activeItem = nullptr;
    bool found = false;
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        // The flags drop here without a Leave call, unlike in ResetActiveItem; passing null or an
        // item of another container therefore leaves nothing active.
        node->item->isActive = false;
        if (node->item == item) found = true;
    }
    if (item == nullptr || !found) return;
    activeItem = item;
    item->Enter();
    item->isActive = true;
    if (item->isRememberActive) lastActiveItem = item;
}

void MenuWidget::ResetActiveItem() {
    activeItem = nullptr;
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        if (node->item->isActive) node->item->Leave();
        node->item->isActive = false;
    }
    isTouchHandled = false;
}

void MenuWidget::ResetSelectState() {
    ResetActiveItem();
    ResetResultParam();
}

void MenuWidget::ClearAllBtnFlg() {
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        node->item->padConfirmPress = node->item->padCancelPress = node->item->padPickPress = false;
    }
}

void MenuWidget::SetPadMenu(int n, const PADMENU* grid, int startId) {
    // Grids outside the record's bounds are refused: every later lookup may then trust cols x rows.
    if (grid == nullptr || n < 0 || n >= kPadMenuGrids) return;
    // 16 x 5 = 80 cells pass, 9 x 9 = 81 do not.
    if (grid->cols < 0 || grid->rows < 0 || grid->cols * grid->rows > kPadMenuCells) return;
    if (grid->tabCount < 0 || grid->tabCount > kPadMenuTabs) return;
    PADMENU& copy = padMenu[n];
    copy = *grid;
    // Filling only grid 2 makes the count 3, so grids 0 and 1 count as present too, with whatever
    // they hold.
    if (padMenuCount < n + 1) padMenuCount = n + 1;
    for (int i = 0; i < copy.cols * copy.rows; ++i) {
        if (copy.cells[i].id != startId) continue;
        // Cell 7 in a grid of 3 columns is column 1, row 2. Without a matching cell the cursor
        // stays as the caller's record had it.
        copy.cursorX = i % copy.cols;
        copy.cursorY = i / copy.cols;
    }
}

void MenuWidget::SetPadDirect(const PADDIRECT* table) {
    if (table != nullptr) padDirect = *table;
}

bool MenuWidget::IsPadItemEnable(MenuItem* item) const {
    if (item == nullptr) return false;
    bool enabled = item->isEnable && item->isTouchable;
    if (!HasCurrentGrid()) return enabled;
    const PADMENU& grid = padMenu[padMenuIndex];
    // An id may stand in several cells; their flags apply in cell order to one running result, so
    // a later cell can overturn an earlier one.
    for (int i = 0; i < grid.cols * grid.rows; ++i) {
        if (grid.cells[i].id != item->id) continue;
        const int32_t flags = grid.cells[i].flags;
        if ((flags & kCellDisabled) != 0) enabled = false;
        if (item->kind == kItemList) {
            if ((flags & kCellNeedsCursorEnable) != 0) {
                enabled = enabled && static_cast<JobsMenuListControl*>(item)->isCursorEnable;
            }
        } else if (item->kind == kItemItemList) {
            if ((flags & kCellNeedsCursorEnable) != 0) {
                enabled = enabled && static_cast<JobsMenuItemListControl*>(item)->isCursorEnable;
            }
        } else {
            enabled = enabled && item->kind != kItemScrollBar && item->kind != kItemHorizontalBar;
        }
        // Tested last so that it outweighs the other conditions of the same cell.
        if ((flags & kCellForceEnable) != 0) enabled = true;
    }
    return enabled;
}

namespace {

// Row and column of an entry of the job list's alternating rows; a list whose rows hold nothing stops at row 0.
void JobListCell(const JobsMenuJobListControl& list, int index, int& row, int& column) {
    row = 0;
    column = index;
    if (list.rowWidth[0] <= 0 && list.rowWidth[1] <= 0) return;
    // With widths 3 and 4, index 8 loses 3, then 4, and ends at row 2, column 1. The test above
    // matters because two zero widths would never use up the column.
    while (column >= list.rowWidth[row % 2]) {
        column -= list.rowWidth[row % 2];
        ++row;
    }
}

}  // namespace

fVector2 MenuWidget::CalcTouchPos(MenuItem* item, int index) const {
    if (item == nullptr) return {0.0f, 0.0f};
    const fVector2 s = item->scroll;
    switch (item->kind) {
        case kItemButton: return {item->size.x * 0.5f + s.x, item->size.y * 0.5f + s.y};
        case kItemEquipList: {
            const float h = item->size.x * 0.5f;
            // Two entries share a row: with an item width of 200, entry 1 is centred at 100 + 50 =
            // 150 before scroll.
            return {static_cast<float>(index % 2) * h + h * 0.5f + s.x,
                    static_cast<float>(index / 2) * item->size.y + item->size.y * 0.5f + s.y};
        }
        case kItemList:
        case kItemSaveList: {
            const auto* list = static_cast<const JobsMenuListControl*>(item);
            // A column count of 0 would divide by zero below. With 3 columns of 40 x 20 cells,
            // entry 7 lies at column 1, row 2, centre (60, 50) plus scroll.
            const int c = list->columnCount > 0 ? list->columnCount : 1;
            const float w = list->cellSize.x, hh = list->cellSize.y;
            return {static_cast<float>(index % c) * w + w * 0.5f + s.x,
                    static_cast<float>(index / c) * hh + hh * 0.5f + s.y};
        }
        case kItemConfigList: {
            const float rh = static_cast<const JobsMenuConfigListControl*>(item)->cellSize.y;
            return {s.x + 64.0f, static_cast<float>(index) * rh + rh * 0.5f + s.y};
        }
        case kItemJobList: {
            const auto* list = static_cast<const JobsMenuJobListControl*>(item);
            const float w = list->cellSize.x, hh = list->cellSize.y;
            int row = 0, column = 0;
            JobListCell(*list, index, row, column);
            // Even rows sit half a cell to the right: with 40-wide cells, column 1 is centred at
            // 80 in row 0 and at 60 in row 1.
            return {static_cast<float>(column) * w + w * 0.5f + (row % 2 == 0 ? w * 0.5f : 0.0f) + s.x,
                    static_cast<float>(row) * hh + hh * 0.5f + s.y};
        }
        default: return {0.0f, 0.0f};
    }
}
