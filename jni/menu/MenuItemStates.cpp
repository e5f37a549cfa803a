// The bag screen's discard question, equipment dialog and the moving of a held item.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuItem.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/ItemParts.h"
#include "qelFramework/host/QelView.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

using parts::DialogWindow;

// Handles the three states in which the bag screen is not simply browsing. The two dialogs step
// through a counter over several updates: create, wait, then close and return to the normal state.
// The moving state instead follows the finger and drops the held item when the touch ends. All of
// them finish through changeState, which clears the rows, and then set currentRow_ again.
constexpr int kAnyKey = -1;
constexpr int kDialogSoftKeys = 2;

bool NewTouch() {
    const QelTouchPanel* touch = GetTouchInfo();
    return touch != nullptr && touch->trigger[0];
}

}  // namespace

// Waits until the finger has left the list, then asks, waits for the answer and closes, one step
// per update. normalState sets dialogState_ to 0 before entering.
void MenuItem::dialogState() {
    if (itemListControl_ != nullptr && itemListControl_->isTouchIn) return;
    switch (dialogState_) {
        case 0:
            if (makePart(dialog_, kPartsDialogWindow) != nullptr) {
                dialog_->create(kMessageDiscard, DialogWindow::kYesNo, kDialogSoftKeys);
            }
            dialogState_ = 1;
            break;
        case 1: {
            // Until the dialog has run and closed, its result is the last dialog's.
            if (!DialogWindow::answered()) break;
            const int answer = DialogWindow::result();
            if (answer == DialogWindow::kResultYes && itemList_ != nullptr) {
                // Removes one copy only. The list is then rebuilt at the same row, and the comment
                // is read again because that row may now hold something else.
                Game().AddItem(itemList_->getItemID(g_touchID), -1);
                dropPart(itemList_);
                itemListControl_ = nullptr;
                createItemListWindow();
                if (itemList_ != nullptr) itemList_->setFirstSelect(g_touchID);
                updateInfoWindow(g_touchID);
            }
            if (answer == DialogWindow::kResultYes || answer == DialogWindow::kResultNo ||
                answer == DialogWindow::kResultCancel) {
                dialogState_ = 2;
            }
            break;
        }
        default:
            dropPart(dialog_);
            changeState(kStateNormal);
            currentRow_ = g_touchID;
            if (widget_ != nullptr) widget_->ResetSelectState();
            break;
    }
}

// The list is disabled while the dialog is up, and the closing step must enable it again or no row
// could be chosen afterwards.
void MenuItem::equipDialogState() {
    if (itemListControl_ != nullptr && itemListControl_->isTouchIn) return;
    switch (equipDialogState_) {
        case 0:
            if (itemListControl_ != nullptr) itemListControl_->isEnable = false;
            if (makePart(equipDialog_, kPartsItemEquipDialog) != nullptr) equipDialog_->setItemID(selectItemID_);
            equipDialogState_ = 1;
            break;
        case 1:
            // Any key or a new touch dismisses the dialog; it is dropped on a later update by the
            // default step.
            if (Game().KeyTrigger(kAnyKey) || NewTouch()) equipDialogState_ = 2;
            break;
        default:
            if (itemListControl_ != nullptr) itemListControl_->isEnable = true;
            dropPart(equipDialog_);
            changeState(kStateNormal);
            currentRow_ = g_touchID;
            if (widget_ != nullptr) widget_->ResetSelectState();
            break;
    }
}

// touchKeep_ means here that a finger has been seen on the list since the item was picked up. Only
// then does a missing touch count as a release.
void MenuItem::sortState() {
    GameClass& game = Game();
    const int id = tappedID();
    if (id >= 0) {
        if (id == kBackButtonId) {
            MenuSystem::call(kMenuMain);
        } else if (id >= kUseTabID && id <= kKeyTabID) {
            if (tabs_ != nullptr) {
                // Tabs can't be changed while an item is held, so the mark is put back on the
                // current tab.
                tabs_->check(static_cast<parts::item::SelectButtons::eButton>(game.state.itemTab), true);
            }
            game.sound.ReserveSE(kSeNone);
        }
        if (widget_ != nullptr) widget_->ResetSelectState();
        return;
    }
    if (itemListControl_ == nullptr || itemList_ == nullptr) return;
    if (itemListControl_->isTouchIn) {
        // The row under the finger; the release is seen on the next update, when the touch is gone.
        touchKeep_ = true;
        // With no row under the finger the last one stays the target.
        if (itemListControl_->touchIndex >= 0) currentRow_ = itemListControl_->touchIndex;
        if (currentRow_ != previousRow_) {
            previousRow_ = currentRow_;
            updateInfoWindow(currentRow_);
        }
        return;
    }
    if (!touchKeep_) {
        if (game.KeyTrigger(static_cast<int>(Key::Back))) MenuSystem::call(kMenuMain);
        return;
    }
    touchKeep_ = false;
    const int target = currentRow_;
    // A release outside the list's rows moves nothing, and the item stays held for another touch.
    if (target < 0 || target >= itemListControl_->itemCount || target >= parts::item::ListWindow::kRows) return;
    // Picked up at row 2 and released on row 5, this passes the bag indexes of rows 2 and 5. It
    // must run before g_touchID takes the new row.
    ItemManager::sortItem(itemList_->getItemIndex(g_touchID), itemList_->getItemIndex(target));
    g_touchID = target;
    itemList_->updateItemInfo();
    itemList_->showDummyCursor(false);
    if (sortButton_ != nullptr) sortButton_->setEnable(true);
    itemListControl_->ResetTouch();
    // Selection, g_touchID and currentRow_ all end on the target, so normalState finds no move to
    // react to.
    itemListControl_->selectIndex = target;
    changeState(kStateNormal);
    currentRow_ = target;
    updateInfoWindow(target);
}

}  // namespace menu
