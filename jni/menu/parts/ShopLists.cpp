// The shop's two lists: the stock with its unit prices, and the bag with what each piece sells for.

#include <algorithm>
#include <cstdint>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/parts/ShopParts.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts::shop {

namespace {

constexpr fVector2 kSize{526, 268}, kPlace{116, 68};
constexpr fVector2 kCellSize{490, 40};
constexpr fVector2 kCellTextOffset{20, 20};
constexpr int kCellTextAnchor = 17;
constexpr int kTextSize = 12;
constexpr int kBarX = 608, kBarY = 72, kBarW = 32, kBarH = 260;
constexpr int kFullRate = 100;

bool Sellable(int item) {
    return ItemManager::isSell(item, 1);
}

}  // namespace

// The price one piece costs in this shop: the record's price (at least 1), at the shop's rate (again at least 1).
int unitPrice(int item) {
    // Held in 64 bits so that price times rate cannot overflow before it is clamped to the int
    // range.
    const int64_t price = ItemManager::calcMoney(item);
    const int rate = Game().state.shop.priceRate;
    // At the full rate the price is returned as it is, without the clamp.
    if (rate == kFullRate) return static_cast<int>(price);
    // The division drops fractions: 250 at rate 150 costs 375, while 5 at rate 10 comes to 0 and
    // is raised to 1.
    return static_cast<int>(std::clamp<int64_t>(price * rate / 100, 1, INT32_MAX));
}

ItemListWindow::ItemListWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kSize;
    position_ = kPlace;
    basePosition_ = kPlace;
}

JobsMenuListControl* ItemListWindow::create(int listID, eType type) {
    // Stored first because createListWindow chooses between item and magic rows by it.
    listType_ = type;
    createListWindow(listID);
    createScrollBar();
    return list_;
}

void ItemListWindow::createListWindow(int listID) {
    if (owner_ == nullptr) return;
    GameClass& game = Game();
    const ShopRecord& shop = game.state.shop;
    // The clamp keeps the loops within itemIDs_, which has kRows entries; a negative count gives
    // an empty list.
    const int count = std::clamp(shop.count, 0, kRows);
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    // An existing control is used again, so it is reset and sized anew for the current stock.
    list_->Initialize();
    list_->Create(count);
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = count;
    list_->columnCount = 1;
    list_->position = position_;
    list_->size = size_;
    list_->cellSize = kCellSize;
    list_->itemTextOffset = kCellTextOffset;
    list_->itemTextAnchor = kCellTextAnchor;
    list_->fontSize = kTextSize;
    // Rows past the count are set to 0, so getItemID cannot answer an ID left from an earlier,
    // longer stock.
    for (int i = 0; i < kRows; ++i) itemIDs_[i] = i < count ? ItemManager::getShopItemID(i) : 0;
    for (int i = 0; i < count; ++i) {
        JobsMenuListControl::JobsMenuListItem& row = list_->items[i];
        const int id = itemIDs_[i];
        if (listType_ == kItems) {
            const ITEM_DATA* record = game.GetItemData(id);
            row.SetMessage(record != nullptr ? record->name : nullptr);
            row.iconID = ItemManager::getItemIcon(id);
            // Items show the price at the shop's rate, and isBuy is given the same rate; magic
            // below shows the record's price unscaled.
            row.number = record != nullptr ? unitPrice(id) : 0;
            row.isEnable = ItemManager::isBuy(id, 1, shop.priceRate);
        } else {
            const MGC_DATA* record = game.GetMgcData(id);
            const int type = record != nullptr ? record->type : -1;
            row.SetMessage(record != nullptr ? record->name : nullptr);
            // The type is checked against the table's size before it is used as an index; an
            // unknown type or missing record gives -1.
            row.iconID = type >= 0 && type < kMagicTypeCount ? GameClass::mgcIconTable[type] : -1;
            row.number = record != nullptr ? record->price : 0;
            row.isEnable = MagicManager::isBuy(id, 1);
        }
    }
    // A reused list may already be in the widget, and it must not be added twice.
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
}

void ItemListWindow::createScrollBar() {
    if (owner_ == nullptr || list_ == nullptr) return;
    if (scrollBar_ == nullptr) {
        // Only whole rows count as the view: 268 / 40 is 6.7, cut to 6, which gives 240.
        const int view = TruncToInt(TruncToFloat(list_->size.y / list_->cellSize.y) * list_->cellSize.y);
        // The scroll limit is negative when there is more to show: with ten rows a y of -160 gives
        // 240 + 160 = 400.
        const int content = view - TruncToInt(list_->CalcScrollMax().y);
        scrollBar_ = new JobsMenuScrollBar(list_, content, view, kBarX, kBarY, kBarW, kBarH);
    }
    if (!owner_->items.Contains(scrollBar_)) owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

int ItemListWindow::getItemID(int row) const {
    // A row out of range answers 0, the same as an unused row.
    return row >= 0 && row < kRows ? itemIDs_[row] : 0;
}

void ItemListWindow::setFirstSelect(int row) {
    if (list_ == nullptr) return;
    list_->SetFirstSelectID(row);
    // The selection can scroll the list, so the bar is brought up to date with it.
    if (scrollBar_ != nullptr) scrollBar_->Update();
}

void ItemListWindow::release() {
    if (owner_ != nullptr) {
        // The bar holds a pointer to the list and therefore goes first.
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

// Supplies only the test for a row, which asks whether a single piece can be sold; fillRows does
// the rest.
void SellItemList::updateItemInfo() {
    fillRows(&Sellable);
}

}  // namespace menu::parts::shop
