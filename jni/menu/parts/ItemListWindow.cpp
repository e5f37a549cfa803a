// The bag list: filled rows in bag order with the gaps of empty slots, key items left out; and the key item list.

#include <algorithm>
#include <iterator>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/parts/ItemParts.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts::item {

namespace {

// Builds a two-column list control and its scroll bar from the bag, and keeps rows_ beside them so
// that a cell index can be turned back into an item and its bag slot. create makes the list first,
// because the bar is measured from it. createList counts the cells and then calls the virtual
// updateItemInfo, which writes rows_ and the entries together. Both controls are added to the
// owner widget, and without an owner nothing is created.
constexpr fVector2 kPlace{-4, 76};
constexpr fVector2 kSize{648, 260};
constexpr float kMargin = 4.0f, kBarWidth = 32.0f, kBarShorter = 8.0f;
constexpr int kVisibleRows = 7;
constexpr float kTextX = 20.0f;
constexpr int kTextAnchor = 0x11;  // left, centred vertically
constexpr int kTextSize = 12;
constexpr int kColumns = 2;

int BagSlots() {
    return static_cast<int>(std::size(Game().state.bag.order));
}

bool IsKeyItem(int item) {
    const ITEM_DATA* record = Game().GetItemData(item);
    return record != nullptr && (record->flags & static_cast<int32_t>(ItemFlag::KeyItem)) != 0;
}

bool IsHeld(int item) {
    // An id of 0 or below marks an empty slot, and an item whose count is zero is treated the same
    // way.
    return item > 0 && ItemManager::getItemNum(item) > 0;
}

bool UseTabEnabled(int item) {
    return ItemManager::isSelectItem(item);
}

bool DiscardTabEnabled(int item) {
    return ItemManager::isReleaseItem(item);
}

// Sets up a list control of `cells` entries in two columns over the part.
void SetUpList(JobsMenuListControl& list, int listID, int cells, const ListWindow& part) {
    list.Initialize();
    list.Create(cells);
    list.id = listID;
    list.tapMode = kTapSelectThenConfirm;
    list.columnCount = kColumns;
    // cells must be even here, or the integer division would lose the last entry's row; both
    // createList methods see to that.
    list.rowCount = cells / kColumns;
    list.position = part.getPosition();
    list.size = part.getSize();
    list.cellSize = part.getListSize();
    list.itemTextOffset = part.getDrawPosition();
    list.itemTextAnchor = kTextAnchor;
    list.fontSize = kTextSize;
    list.isTouchable = true;
    list.isCursorEnable = true;
}

void ShowEntry(JobsMenuListControl::JobsMenuListItem& entry, int item, bool enabled) {
    entry.SetMessage(Game().GetItemData(item) != nullptr ? Game().GetItemData(item)->name : nullptr);
    entry.number = ItemManager::getItemNum(item);
    entry.iconID = ItemManager::getItemIcon(item);
    entry.isEnable = enabled;
}

void ClearEntry(JobsMenuListControl::JobsMenuListItem& entry) {
    entry.SetMessage(nullptr);
    entry.number = 0;
    entry.iconID = -1;
    entry.isEnable = false;
    entry.value = 0;
}

}  // namespace

ListWindow::ListWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kSize;
    position_ = kPlace;
}

JobsMenuListControl* ListWindow::create(int listID) {
    createList(listID);
    createScrollBar();
    return list_;
}

int ListWindow::getItemID(int row) const {
    return row >= 0 && row < kRows ? rows_[row].itemID : 0;
}

// Out of range gives 0, which is also a real slot, and a cell past the end of the bag gives -1, so
// getItemID is what tells whether a row holds an item.
int ListWindow::getItemIndex(int row) const {
    return row >= 0 && row < kRows ? rows_[row].slot : 0;
}

void ListWindow::setFirstSelect(int row) {
    if (list_ == nullptr) return;
    list_->SetFirstSelectID(row);
    if (scrollBar_ != nullptr) scrollBar_->Update();
}

void ListWindow::showDummyCursor(bool show) {
    if (list_ != nullptr) list_->isDummyCursor = show;
}

void ListWindow::setDummyCursorShowID(int row) {
    if (list_ != nullptr) list_->dummyCursorIndex = row;
}

// At the default size a cell is (648 - 4 - 32) / 2 = 306 wide and (260 - 8) / 7 = 36 high.
fVector2 ListWindow::getListSize() const {
    return {TruncToFloat((size_.x - kMargin - kBarWidth) / kColumns), TruncToFloat((size_.y - 8.0f) / kVisibleRows)};
}

fVector2 ListWindow::getDrawPosition() const {
    return {kTextX, getListSize().y / 2.0f};
}

void ListWindow::createList(int listID) {
    if (owner_ == nullptr) return;
    int last = 0;
    int keys = 0;
    for (int slot = 0; slot < BagSlots(); ++slot) {
        const int item = ItemManager::getPossessionItemID(slot);
        if (!IsHeld(item)) continue;
        // Ends up one past the last held slot, so gaps before it get cells and trailing empty
        // slots do not.
        last = slot + 1;
        if (IsKeyItem(item)) ++keys;
    }
    int cells = last - keys;
    // Rounds an odd count up to a full pair: a last held item in slot 20 with 4 key items gives 21
    // - 4 = 17, then 18 cells. The clamp limits, 14 and 300, are even too.
    cells += cells % kColumns;
    cells = std::clamp(cells, kMinCells, kRows);
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    SetUpList(*list_, listID, cells, *this);
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    updateItemInfo();
}

// Walks rows and bag slots side by side: a key item advances only the slot, while an empty slot
// uses up a row. With an item, a key item, a gap and an item in slots 0 to 3, rows 0, 1 and 2 take
// slots 0, 2 and 3, and row 1 keeps item id 0.
void ListWindow::fillRows(bool (*enabled)(int item)) {
    if (list_ == nullptr) return;
    const int cells = std::min(list_->itemCount, kRows);
    int slot = 0;
    for (int row = 0; row < kRows; ++row) {
        rows_[row] = {};
        if (row >= cells) continue;
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[row];
        ClearEntry(entry);
        rows_[row].slot = -1;  // past the bag
        // Key items take no row.
        while (slot < BagSlots() && IsHeld(ItemManager::getPossessionItemID(slot)) &&
               IsKeyItem(ItemManager::getPossessionItemID(slot))) {
            ++slot;
        }
        if (slot >= BagSlots()) continue;
        const int item = ItemManager::getPossessionItemID(slot);
        rows_[row].slot = slot;
        if (IsHeld(item)) {
            rows_[row].itemID = item;
            ShowEntry(entry, item, enabled(item));
        }
        ++slot;
    }
}

void ListWindow::updateItemInfo() {
    // Tab 1 enables entries by the release test, the other tabs by the select test; items that
    // fail are still listed.
    fillRows(Game().state.itemTab == 1 ? DiscardTabEnabled : UseTabEnabled);
}

void ListWindow::createScrollBar() {
    if (owner_ == nullptr || list_ == nullptr) return;
    const int entry = TruncToInt(list_->cellSize.y);
    // The view is cut to whole entries, 260 / 36 * 36 = 252, and a zero cell height gives 0
    // instead of a division by zero. CalcScrollMax().y is subtracted below, so a negative limit
    // makes the content longer than the view.
    const int view = entry > 0 ? TruncToInt(list_->size.y) / entry * entry : 0;
    const int content = view - TruncToInt(list_->CalcScrollMax().y);
    const int x = TruncToInt(position_.x + size_.x - kMargin - kBarWidth);
    const int y = TruncToInt(position_.y + kMargin);
    if (scrollBar_ == nullptr) {
        scrollBar_ =
            new JobsMenuScrollBar(list_, content, view, x, y, TruncToInt(kBarWidth), TruncToInt(size_.y - kBarShorter));
    } else {
        scrollBar_->SetMaximum(content, view);
    }
    if (!owner_->items.Contains(scrollBar_)) owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

void ListWindow::release() {
    if (owner_ != nullptr) {
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

void ListWindow::setSize(float w, float h) {
    setSize(fVector2{w, h});
}

// Cell size and scroll bar are not recomputed here, so a size meant to shape them has to be set
// before create.
void ListWindow::setSize(const fVector2& size) {
    MenuPartsBase::setSize(size);
    if (list_ != nullptr) list_->size = size;
}

void ListWindow::setPosition(float x, float y) {
    setPosition(fVector2{x, y});
}

void ListWindow::setPosition(const fVector2& position) {
    // Has to be taken while position_ still holds the old place. The bar has its own offset from
    // the part, so it is shifted by the difference: moving x from -4 to 6 takes it from 608 to
    // 618.
    const fVector2 delta{position.x - position_.x, position.y - position_.y};
    MenuPartsBase::setPosition(position);
    if (list_ != nullptr) list_->position = position;
    if (scrollBar_ != nullptr) {
        scrollBar_->position.x += delta.x;
        scrollBar_->position.y += delta.y;
    }
}

void ListWindow::setShow(bool show) {
    MenuPartsBase::setShow(show);
    for (MenuItem* item : {static_cast<MenuItem*>(list_), static_cast<MenuItem*>(scrollBar_)}) {
        if (item == nullptr) continue;
        item->isVisible = show;
        item->isEnable = show;
    }
}

void CollectListWindow::createList(int listID) {
    if (owner_ == nullptr) return;
    int keys = 0;
    for (int slot = 0; slot < BagSlots(); ++slot) {
        const int item = ItemManager::getPossessionItemID(slot);
        if (IsHeld(item) && IsKeyItem(item)) ++keys;
    }
    // Rounds up to full rows and keeps them within 7 to 150: 15 key items give 8 rows, so 16
    // cells.
    const int rows = std::clamp((keys + 1) / kColumns, kMinCells / kColumns, kRows / kColumns);
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    SetUpList(*list_, listID, rows * kColumns, *this);
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    updateItemInfo();
}

void CollectListWindow::updateItemInfo() {
    if (list_ == nullptr) return;
    const int cells = std::min(list_->itemCount, kRows);
    int row = 0;
    for (int slot = 0; slot < BagSlots() && row < cells; ++slot) {
        const int item = ItemManager::getPossessionItemID(slot);
        if (!IsHeld(item) || !IsKeyItem(item)) continue;
        rows_[row] = {item, slot};
        ShowEntry(list_->items[row], item, ItemManager::isSelectItem(item));
        ++row;
    }
    // row carries on from the filled part: leftover cells are blanked, and rows without a cell
    // only lose their stored item.
    for (; row < kRows; ++row) {
        rows_[row] = {};
        if (row < cells) ClearEntry(list_->items[row]);
    }
}

}  // namespace menu::parts::item
