// The bag screen: its parts, the normal state and the comment bar.

#include "menu/MenuItem.h"

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/ItemParts.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

using parts::item::SelectButtons;

// Runs the bag as a small state machine: onExecute passes each update to the handler of state_,
// and changeState moves between them. The game object's item tab decides whether the item list or
// the key list is shown and what a confirmed row does. g_touchID is the item list's row,
// currentRow_ the row last described, and comment_ what onDraw puts in the bar. Those three must
// be kept in step, because normalState refreshes the comment whenever the list's selection differs
// from currentRow_.
constexpr fVector2 kSortPlace{8, 344};
constexpr fVector2 kSortSize{150, 40};
constexpr int kSortFont = 12;
constexpr int kSpellTeacher = 9;  // use value of an item that teaches a spell
constexpr int kCommentFont = 14, kLabelFont = 12;
constexpr int kLabelAnchor = static_cast<int>(Anchor::Left) | static_cast<int>(Anchor::Bottom);
constexpr int kLabelX[2] = {80, 320};

// Guards rows that come from the widget or a list control, where -1 can stand for no row.
bool ValidRow(int row) {
    return row >= 0 && row < parts::item::ListWindow::kRows;
}

}  // namespace

int g_touchID = 0;
int MenuItem::selectItemID_ = 0;

// The tab is kept in the game object and outlives this screen, so it is set back here to agree
// with the use tab that createSelectButton checks.
MenuItem::MenuItem() {
    Game().state.itemTab = kTabUse;
}

void MenuItem::doInitialize() {
    // The row survives only a return from the item-use screen, so the player lands on the same
    // item; any other way in starts at row 0.
    if (MenuSystem::instance_.previousType_ != kMenuItemUse || !ValidRow(g_touchID)) g_touchID = 0;
    if (selectItemID_ < 0 || selectItemID_ >= kItemCount) selectItemID_ = 0;
    Game().ReserveSoft(18, 1);
    createBackButton();
    createSortButton();
    createSelectButton();
    createItemListWindow();
    if (itemList_ != nullptr && g_touchID > 0) itemList_->setFirstSelect(g_touchID);
    createCollectItemListWindow();
    createTitle();
    // Marks the first row as already described, so normalState does not take it for a cursor move.
    currentRow_ = g_touchID;
    updateInfoWindow(g_touchID);
    if (widget_ == nullptr) return;
    // Both lists are in the grid from the start although only one is shown at a time. The three
    // tabs are repeated in the second grid so that they belong to both.
    PADMENU lists =
        backGrid(1, {{kItemListID, kCellListEdge | kCellListCursor}, {kKeyListID, kCellListEdge | kCellListCursor}},
                 kGridVerticalLink);
    lists.tabCount = 3;
    lists.tabs[0] = {kUseTabID, 0};
    lists.tabs[1] = {kDiscardTabID, 0};
    lists.tabs[2] = {kKeyTabID, 0};
    widget_->SetPadMenu(0, &lists, kItemListID);
    PADMENU buttons =
        backGrid(4, {{kSortButtonID, 0x901}, {kBackButtonId, 0x801}, {kItemListID, 0x882}, {kKeyListID, 0x882}},
                 kGridVerticalLink);
    buttons.tabCount = 3;
    buttons.tabs[0] = {kUseTabID, 0};
    buttons.tabs[1] = {kDiscardTabID, 0};
    buttons.tabs[2] = {kKeyTabID, 0};
    widget_->SetPadMenu(1, &buttons, kSortButtonID);
}

void MenuItem::doTerminate() {
    dropPart(backButton_);
    dropPart(sortButton_);
    dropPart(title_);
    dropPart(dialog_);
    dropPart(itemList_);
    dropPart(tabs_);
    dropPart(keyList_);
    dropPart(equipDialog_);
    // Both controls live inside the lists dropped above, so neither pointer may be kept.
    itemListControl_ = nullptr;
    keyListControl_ = nullptr;
}

void MenuItem::createBackButton() {
    MenuBase::createBackButton(backButton_);
}

void MenuItem::createSortButton() {
    if (makePart(sortButton_, kPartsButton) == nullptr) return;
    sortButton_->create(kSortButtonID, JobsMenuButton::kTypeButton, 0);
    sortButton_->setSize(kSortSize);
    sortButton_->setPosition(kSortPlace);
    sortButton_->setMessage(kMessageSortButton);
    sortButton_->setFontSize(kSortFont);
}

void MenuItem::createSelectButton() {
    if (makePart(tabs_, kPartsItemSelectButtons) == nullptr) return;
    tabs_->create({{kUseTabID, kDiscardTabID, kKeyTabID}});
    tabs_->check(SelectButtons::kUse, true);
}

void MenuItem::createItemListWindow() {
    if (makePart(itemList_, kPartsItemList) == nullptr) return;
    itemListControl_ = itemList_->create(kItemListID);
}

void MenuItem::createCollectItemListWindow() {
    if (makePart(keyList_, kPartsItemCollectList) == nullptr) return;
    keyListControl_ = keyList_->create(kKeyListID);
    // Hidden because the screen starts on the use tab; pushSelectButton shows it later.
    keyList_->setShow(false);
}

void MenuItem::createTitle() {
    MenuBase::createTitle(title_, kMessageTitle);
}

// Since both rows become -1 here, a caller that wants to keep a row must set currentRow_ after
// this call, not before.
void MenuItem::changeState(eState state) {
    state_ = state;
    touchKeep_ = false;
    holdCounter_ = 0;
    previousRow_ = -1;
    currentRow_ = -1;
}

void MenuItem::onExecute() {
    switch (state_) {
        case kStateNormal: normalState(); break;
        case kStateDiscardDialog: dialogState(); break;
        case kStateEquipDialog: equipDialogState(); break;
        case kStateMoving: sortState(); break;
    }
}

// Handles the buttons and tabs only; a tap on the item list falls through and is dealt with by
// normalState. Tab ids are consecutive and in eType order, so 74 - 72 gives 2, kTabKeyItems.
void MenuItem::selectButton(int id) {
    if (id == kBackButtonId) {
        MenuSystem::call(kMenuMain);
    } else if (id == kSortButtonID) {
        if (Game().state.itemTab != kTabKeyItems) selectSortButton();
    } else if (id >= kUseTabID && id <= kKeyTabID) {
        pushSelectButton(static_cast<eType>(id - kUseTabID));
    }
}

// Each press applies the next of three orders: 0, 1, 2, then 0 again.
void MenuItem::selectSortButton() {
    ItemManager::sortItem(sortOrder_);
    // The list is made again for the new order; the label of the order stays until the selection moves.
    dropPart(itemList_);
    itemListControl_ = nullptr;
    createItemListWindow();
    g_touchID = 0;
    if (itemList_ != nullptr) itemList_->setFirstSelect(0);
    // Matches the row just selected, so normalState sees no move and leaves the order's label in
    // the bar.
    currentRow_ = 0;
    // Order 0 gives -3, order 1 gives -2 and order 2 gives -1. Being negative, they can't be
    // mistaken for an item id or for 0, no comment.
    comment_ = sortOrder_ - kSortOrders;
    sortOrder_ = (sortOrder_ + 1) % kSortOrders;
}

// The use and discard tabs share one item list and differ only in what confirming a row does; the
// key tab swaps in the other list and takes the sort button away.
void MenuItem::pushSelectButton(eType tab) {
    Game().state.itemTab = tab;
    const bool keys = tab == kTabKeyItems;
    if (itemList_ != nullptr) {
        itemList_->setShow(!keys);
        if (!keys) itemList_->updateItemInfo();
    }
    if (keyList_ != nullptr) keyList_->setShow(keys);
    if (sortButton_ != nullptr) {
        sortButton_->setShow(!keys);
        sortButton_->setEnable(!keys);
    }
    JobsMenuListControl* list = keys ? keyListControl_ : itemListControl_;
    currentRow_ = list != nullptr ? list->selectIndex : -1;
    // The key list's row must not end up in g_touchID, which indexes the item list.
    if (!keys) g_touchID = currentRow_ >= 0 ? currentRow_ : 0;
    updateInfoWindow(currentRow_);
    if (tabs_ != nullptr) tabs_->check(static_cast<SelectButtons::eButton>(tab), true);
}

void MenuItem::updateInfoWindow(int row) {
    const bool keys = Game().state.itemTab == kTabKeyItems;
    const parts::item::ListWindow* list = keys ? static_cast<parts::item::ListWindow*>(keyList_) : itemList_;
    comment_ = list != nullptr ? list->getItemID(row) : 0;
}

bool MenuItem::isItemTouchKeep() {
    if (itemListControl_ != nullptr && itemListControl_->isTouchIn) touchKeep_ = true;
    return itemListControl_ != nullptr && itemListControl_->isTouchIn;
}

bool MenuItem::isItemRelease() {
    if (itemListControl_ != nullptr && itemListControl_->isTouchIn) return false;
    const bool was = touchKeep_;
    touchKeep_ = false;
    return was;
}

// Runs on each update while a finger is on the item list: the selection and comment follow it, and
// a long enough hold picks the row up.
void MenuItem::touchKeep() {
    if (itemListControl_ == nullptr) return;
    g_touchID = ValidRow(itemListControl_->selectIndex) ? itemListControl_->selectIndex : 0;
    if (g_touchID != currentRow_) {
        currentRow_ = g_touchID;
        updateInfoWindow(g_touchID);
    }
    // Dragging pauses the hold count without clearing it; normalState clears it once the finger is
    // gone.
    if (itemListControl_->isDragging) return;
    // The first 29 counted updates return here; the 30th picks the item up.
    if (++holdCounter_ < kHoldFrames) return;
    // Must come before the rows are set below, as it clears them.
    changeState(kStateMoving);
    if (itemList_ != nullptr) {
        itemList_->setDummyCursorShowID(g_touchID);
        itemList_->showDummyCursor(true);
    }
    if (sortButton_ != nullptr) sortButton_->setEnable(false);
    // The finger stays on the list: its release must drop the item, not confirm the row.
    itemListControl_->isTapArmed = false;
    previousRow_ = g_touchID;
    currentRow_ = g_touchID;
}

// The first matching kind wins. A spell teacher or a tent is used up here, one copy at a time;
// equipment only opens its dialog, and a consumable goes on to the item-use screen without being
// spent here.
void MenuItem::useItem(int item) {
    GameClass& game = Game();
    const ITEM_DATA* record = game.GetItemData(item);
    if (item == 0 || record == nullptr || !ItemManager::isSelectItem(item)) {
        game.sound.ReserveSE(kSeRefuse);
        return;
    }
    // Stored before the branches because equipDialogState reads it on a later update.
    selectItemID_ = item;
    if (record->useValue == kSpellTeacher) {
        if (record->useMagic > 0) {
            game.LearnMagicGlobal(record->useMagic);
            game.sound.ReserveSE(record->useSound);
            game.AddItem(item, -1);
            MenuSystem::call(kMenuMain);
        }
    } else if (ItemManager::isTentItem(item)) {
        ItemManager::callEvent(item);
        ItemManager::addItem(item, -1);
        MenuSystem::requestClose();
    } else if (ItemManager::isEquipItem(item)) {
        changeState(kStateEquipDialog);
        equipDialogState_ = 0;
    } else if (ItemManager::isConsumptionItem(item)) {
        MenuSystem::call(kMenuItemUse);
    }
}

void MenuItem::selectItem() {
    if (itemList_ != nullptr && Game().state.itemTab == kTabUse) useItem(itemList_->getItemID(g_touchID));
}

// One kind of input is handled per update, in this order: a tap, a touch on the key list, a touch
// on the item list, the back key, and last the pad's cursor.
void MenuItem::normalState() {
    GameClass& game = Game();
    const int id = tappedID();
    if (id >= 0) {
        selectButton(id);
        if (id == kItemListID && itemList_ != nullptr) {
            if (ValidRow(widget_->resultParam)) g_touchID = widget_->resultParam;
            const int item = itemList_->getItemID(g_touchID);
            if (game.state.itemTab == kTabDiscard) {
                if (item != 0 && ItemManager::getItemNum(item) > 0 && ItemManager::isReleaseItem(item)) {
                    // The question's text takes the item's name from this user value, so it is set
                    // before dialogState creates the dialog.
                    game.SetUserValue(kDiscardUserValue, item);
                    changeState(kStateDiscardDialog);
                    // Makes dialogState start from its creating step.
                    dialogState_ = 0;
                } else {
                    game.sound.ReserveSE(kSeRefuse);
                }
            } else if (game.state.itemTab == kTabUse) {
                useItem(item);
            }
        }
        if (widget_ != nullptr) widget_->ResetSelectState();
        return;
    }
    if (keyListControl_ != nullptr && keyList_ != nullptr && keyList_->isShow() && keyListControl_->isTouchIn) {
        // While no row is under the finger the touch index is negative, and the selected row is
        // used instead.
        const int row = keyListControl_->touchIndex >= 0 ? keyListControl_->touchIndex : keyListControl_->selectIndex;
        if (row != currentRow_) {
            currentRow_ = row;
            updateInfoWindow(row);
        }
        return;
    }
    if (isItemTouchKeep()) {
        touchKeep();
        return;
    }
    // No finger is on the list, so the next hold counts from zero.
    touchKeep_ = false;
    holdCounter_ = 0;
    if (game.KeyTrigger(static_cast<int>(Key::Back))) {
        MenuSystem::call(kMenuMain);
        return;
    }
    // The comment follows the pad's cursor.
    const bool keys = game.state.itemTab == kTabKeyItems;
    JobsMenuListControl* list = keys ? keyListControl_ : itemListControl_;
    if (list != nullptr && list->selectIndex != currentRow_) {
        previousRow_ = currentRow_;
        currentRow_ = list->selectIndex;
        if (!keys && ValidRow(currentRow_)) g_touchID = currentRow_;
        updateInfoWindow(currentRow_);
    }
}

void MenuItem::onDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    game.DrawWindowFrame(g, 25, 0, 32, 640, 48, 255, 0);
    game.SetColor(static_cast<int>(0xFFFFFFFFu));
    // A sort label is a system message: -3 shows message 61, -1 shows message 63. With 0 neither
    // branch runs and the bar stays empty.
    if (comment_ < 0) {
        g->SetFontSize(static_cast<float>(kCommentFont));
        game.DrawStringMultiLine(g, game.GetSystemMessage(kMessageSortOrderBase + comment_), 320, 56, 18, 560);
    } else if (const ITEM_DATA* record = comment_ > 0 ? game.GetItemData(comment_) : nullptr) {
        g->SetFontSize(static_cast<float>(kCommentFont));
        const bool weapon = record->kind >= 1 && record->kind <= 15;
        game.DrawString(g, record->description, 320, weapon ? 48 : 56, 18);
        g->SetFontSize(static_cast<float>(kLabelFont));
        int half = 0;
        // The bar has two label places, at x 80 and 320. A label of width 1 leaves the second free
        // for the next match; one of width 2 ends the loop. Earlier table entries therefore win
        // when more match than fit.
        for (const parts::item::AttributeLabel& label : parts::item::kAttributeLabels) {
            if (half >= 2) break;
            if ((record->flags & label.flag) == 0) continue;
            const ITEM_DATA* text = game.GetItemData(label.labelItem);
            if (text != nullptr) game.DrawString(g, text->description, kLabelX[half], 72, kLabelAnchor);
            half += label.width;
        }
    }
    if (state_ == kStateEquipDialog) {
        g->materialColor = 0x0000007Fu;
        // Starts at 80, the lower edge of the comment bar (32 + 48), so the comment stays bright.
        g->FillRect(0, 80, 640, 256);
    }
}

}  // namespace menu
