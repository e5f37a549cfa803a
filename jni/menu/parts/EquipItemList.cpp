// The candidates of one slot: row 0 takes the slot's item off, the rows after it are the bag's items that fit, in
// the order the game core sorts them. Disabled (faded) until the player moves into it.

#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/EquipParts.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts::equip {

namespace {

constexpr fVector2 kPlace{338, 104};
constexpr fVector2 kSize{306, 208};
constexpr fVector2 kCellSize{268, 40};
constexpr fVector2 kCellTextOffset{36, 20};
constexpr int kCellTextAnchor = 0x11;
constexpr int kTextSize = 12;
constexpr float kFadeInset = 3.0f;
constexpr int kBarX = 608, kBarY = 108, kBarW = 32, kBarH = 200;
constexpr int kOrders = 3;

// Both hands share one table and the other slots the second. `order` indexes the table unchecked,
// so it must be 0 to 2. For example slot 2 with order 1 gives key 5 and label 68.
const ItemListWindow::SortOrder& OrderOf(int slot, int order) {
    return slot == kSlotHand0 || slot == kSlotHand1 ? ItemListWindow::kHandOrders[order]
                                                    : ItemListWindow::kArmourOrders[order];
}

}  // namespace

// The base's position_ is named in full because this class has an int position_ of its own, the
// party position, which hides the base's screen position.
ItemListWindow::ItemListWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kSize;
    MenuPartsBase::position_ = kPlace;
    basePosition_ = kPlace;
}

JobsMenuListControl* ItemListWindow::create(int listID, int slot, int position) {
    if (owner_ == nullptr) return nullptr;
    // Must be set before createListWindow(), whose sort() looks up the member at this position.
    position_ = position;
    std::fill(std::begin(itemIDs_), std::end(itemIDs_), 0);
    if (makeSubPart(fade_, kPartsFade) != nullptr) {
        // The inset is taken off both sides: the fade starts at 341, 107 and measures 300 by 202,
        // inside the 306 by 208 list.
        fade_->setColor(0, 0, 0, 128);
        fade_->setPosition(kPlace.x + kFadeInset, kPlace.y + kFadeInset);
        fade_->setSize(kSize.x - 2 * kFadeInset, kSize.y - 2 * kFadeInset);
    }
    createListWindow(listID, slot);
    if (list_ != nullptr && scrollBar_ == nullptr) {
        // The view is cut down to whole rows: 208 / 40 is 5.2, truncated to 5, and 5 * 40 gives
        // 200, the same as the bar's height.
        const int view = TruncToInt(TruncToFloat(list_->size.y / list_->cellSize.y) * list_->cellSize.y);
        // The scroll limit is subtracted, so a negative limit makes the content taller than the
        // view.
        const int content = view - TruncToInt(list_->CalcScrollMax().y);
        scrollBar_ = new JobsMenuScrollBar(list_, content, view, kBarX, kBarY, kBarW, kBarH);
        owner_->AddItem(scrollBar_);
        scrollBar_->Update();
    }
    return list_;
}

// The rows are counted before the list exists: the first sort fills the ids the list is then made from.
void ItemListWindow::createListWindow(int listID, int slot) {
    sort(slot, true);
    // The row count is kept between 5 and 300: 2 sorted entries still give 5 rows, and 400 would
    // give 300, the size of itemIDs_.
    const int rows = std::max(Game().workList.count, kMinRows);
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    list_->Initialize();
    list_->Create(std::min(rows, kRows));
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = std::min(rows, kRows);
    list_->columnCount = 1;
    list_->position = kPlace;
    list_->size = kSize;
    list_->cellSize = kCellSize;
    list_->itemTextOffset = kCellTextOffset;
    list_->itemTextAnchor = kCellTextAnchor;
    list_->fontSize = kTextSize;
    list_->isTouchable = false;
    list_->isEnable = false;
    // Needed although sort() has already called it: on a first create() there was no list then, so
    // only the ids were filled. Now that Create() has made the rows, their texts, icons and counts
    // can be set.
    updateItemInfo(slot);
    // The list is reused when create() runs again, so it is added only if the widget does not hold
    // it yet.
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
}

// Each successful call moves on to the next order and refills the ids and rows. An empty position
// or a slot outside 0-4 returns -1 and leaves the order as it was.
int ItemListWindow::sort(int slot, bool withEmpty) {
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position_);
    if (member == nullptr || slot < 0 || slot >= kSlotCount) return -1;
    // The initial -1 becomes 0, so the first sort uses the first order; after that it runs 1, 2, 0
    // and so on.
    sortOrder_ = sortOrder_ < 0 ? 0 : (sortOrder_ + 1) % kOrders;
    const SortOrder& order = OrderOf(slot, sortOrder_);
    // The result lands in the game's shared workList, which updateItemInfo() reads, so the two
    // calls must stay in this order.
    game.MakeSort(slot, member->id, withEmpty, order.key, false);
    updateItemInfo(slot);
    return order.label;
}

int ItemListWindow::getItemID(int row) const {
    return row >= 0 && row < kRows ? itemIDs_[row] : 0;
}

// Changes the id alone; the row's text, icon and count stay until updateItemInfo() runs, which
// also rebuilds the ids from workList.
void ItemListWindow::setItemID(int row, int item) {
    if (row >= 0 && row < kRows) itemIDs_[row] = item;
}

void ItemListWindow::setEnable(bool enable) {
    if (fade_ != nullptr) fade_->setShow(!enable);
    if (list_ == nullptr) return;
    list_->isTouchable = enable;
    list_->isEnable = enable;
    list_->isCursorEnable = enable;  // the pad's cell of the list waits for this
}

// Row 0 is the empty choice; then the sort result's items in order, skipping its own empty entry.
void ItemListWindow::updateItemInfo(int /*slot*/) {
    GameClass& game = Game();
    std::fill(std::begin(itemIDs_), std::end(itemIDs_), 0);
    // Row 0 keeps the id 0 from the fill above. Entries 0, 12, 0, 30 become the ids 0, 12, 30, and
    // at most 299 items fit.
    int row = 1;
    for (int i = 0; i < game.workList.count && row < kRows; ++i) {
        const int item = game.workList.entries[i];
        if (item != 0) itemIDs_[row++] = item;
    }
    if (list_ == nullptr || list_->items == nullptr) return;
    for (int r = 0; r < list_->itemCount; ++r) {
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[r];
        entry.isEnable = true;
        entry.number = 0;
        if (r == 0) {
            entry.iconID = kEmptyChoiceIcon;
            entry.SetMessage(game.GetSystemMessage(kEmptyChoiceMessage));
            continue;
        }
        // Rows past the last item have id 0 and so no record: they get no text, icon -1 and number
        // 0, which also wipes what an earlier sort left there.
        const ITEM_DATA* record = itemIDs_[r] > 0 ? game.GetItemData(itemIDs_[r]) : nullptr;
        entry.SetMessage(record != nullptr ? record->name : nullptr);
        entry.iconID = record != nullptr ? game.GetItemIconIndex(*record) : -1;
        entry.number = record != nullptr ? game.state.bag.counts[itemIDs_[r]] : 0;
    }
}

// The bar was built on the list, so it is removed first. Both pointers are cleared even without an
// owner, and a later create() then makes new ones.
void ItemListWindow::release() {
    dropSubPart(fade_);
    if (owner_ != nullptr) {
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

}  // namespace menu::parts::equip
