// The layout that the save and load lists share.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/SaveListWindow.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuSaveListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr fVector2 kInfoPlace{0, 32};
constexpr fVector2 kInfoSize{640, 46};
constexpr fVector2 kDeleteSize{150, 40};
constexpr int kTextSize = 12;

// Grid 0 is the list alone; grid 1 the row of delete and back, which the grid keys reach.
void SetSlotGrids(MenuWidget& widget, int listID) {
    // The one cell carries the list's own id, so grid 0 and the control that createLayout makes
    // must be given the same listID.
    const PADMENU list = backGrid(1, {{listID, kCellListEdge | kCellListBlink}});
    widget.SetPadMenu(0, &list, listID);

    // The list appears in this grid too, but as a disabled cell.
    const PADMENU buttons = backGrid(3, {{kDeleteButtonID, kCellHand | kCellHoldHighlight | kCellSound},
                                         {kBackButtonId, kCellHand | kCellSound},
                                         {listID, kCellDisabled | kCellListBlink | kCellSound}});
    widget.SetPadMenu(1, &buttons, kBackButtonId);
}

}  // namespace

// Every part is tested after makePart, so one that could not be made is left out and the rest of
// the screen is still laid out. The list id goes to both the list part and the pad grids, which
// refer to controls by id.
void SlotListScreen::createLayout(int titleMessage, int infoMessage, int listID, int firstSlot) {
    createTitle(title_, titleMessage);
    if (makePart(infoWindow_, kPartsWindow) != nullptr) {
        infoWindow_->setSize(kInfoSize);
        infoWindow_->setPosition(kInfoPlace);
        infoWindow_->create(kSaveInfoWindowID, JobsMenuButton::kTypeFrame, 0);
        infoWindow_->setMessageSize(kTextSize);
        infoWindow_->setMessageID(infoMessage);
    }
    createBackButton(backButton_);
    if (makePart(deleteButton_, kPartsButton) != nullptr) {
        deleteButton_->create(kDeleteButtonID, JobsMenuButton::kTypeButton, 0);
        deleteButton_->setSize(kDeleteSize);
        deleteButton_->setMessage(kMessageDelete);
        deleteButton_->setFontSize(kTextSize);
    }
    if (makePart(list_, kPartsSaveList) != nullptr) {
        list_->create(listID);
        list_->setFirstSelect(firstSlot);
    }
    if (widget_ != nullptr) SetSlotGrids(*widget_, listID);
}

// Drops the parts in the exact reverse of the order in which createLayout makes them.
void SlotListScreen::releaseLayout() {
    dropPart(list_);
    dropPart(deleteButton_);
    dropPart(backButton_);
    dropPart(infoWindow_);
    dropPart(title_);
}

// Gives -1 while there is no list part or the part has no control yet; otherwise the control's
// index as it stands.
int SlotListScreen::selectedSlot() const {
    if (list_ == nullptr || list_->list() == nullptr) return -1;
    return list_->list()->selectIndex;
}

// `from` is cast to eDeleteType without a check, so the caller must pass one of that enum's
// values.
void SlotListScreen::requestDelete(int from) {
    const int slot = selectedSlot();
    // An unused slot ends here with the refusal sound, and the confirmation screen is not opened.
    if (!isSlotUsed(slot)) {
        Game().sound.ReserveSE(kSeRefuse);
        return;
    }
    // The type and slot are handed over before the call, since the call itself names only the
    // screen to open.
    MenuDeleteConfirm::setup(static_cast<MenuDeleteConfirm::eDeleteType>(from), slot);
    MenuSystem::call(kMenuDeleteConfirm);
}

}  // namespace menu
