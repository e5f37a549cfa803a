// The slot list for saving, from the main menu or a field save point.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/DialogWindow.h"
#include "ui/FocusRing.h"

namespace menu {

// Steps through a small state machine, one state per update: taps are read while a slot is being
// chosen, then dialogControl() goes from the check to the write, its message and an ending. A used
// slot is handed to the overwrite confirmation through g_slot, so the write here happens only when
// the check finds the slot empty. cloudShown_ is read at construction, so a flag that changes
// during the save can't switch the ending from the cloud screen to the reminder.
MenuSave::MenuSave() : cloudShown_(Game().systemSave.bytes[system_record::kSavedFlag] != 0) {}

void MenuSave::doInitialize() {
    GameClass& game = Game();
    const MenuSystem& menus = MenuSystem::instance_;
    game.ReserveSoft(0, 1);
    const int first = menus.previousType_ == kMenuMain ? menus.lastSlot_ : game.systemSave.LastSlot();
    createLayout(kMessageSaveTitle, kMessageSaveInfo, kSaveListID, first);
    FocusRingClear(game);
}

void MenuSave::doTerminate() {
    dropPart(dialog_);
    releaseLayout();
}

void MenuSave::onDraw(QelGraphics3D* /*g*/) {}

void MenuSave::onExecute() {
    if (state_ == kStateSelect) {
        seveControl();
    } else {
        dialogControl();
    }
}

void MenuSave::seveControl() {
    const int id = tappedID();
    if (isBackRequested()) {
        leaveSaveScreen();
    } else if (id == kDeleteButtonID) {
        requestDelete(MenuDeleteConfirm::kFromSaveList);
    } else if (id == kSaveListID) {
        // Set before the check runs, because the overwrite confirmation builds its layout from
        // g_slot.
        g_slot = selectedSlot();
        state_ = kStateSave;
        dialogState_ = kDialogCheckSlot;
    }
}

void MenuSave::dialogControl() {
    switch (dialogState_) {
        case kDialogCheckSlot:
            if (isSlotUsed(g_slot)) {
                MenuSystem::call(kMenuSaveConfirm);
            } else {
                // The write waits for the next update; nothing else happens in this one.
                dialogState_ = kDialogWrite;
            }
            break;
        case kDialogWrite:
            saveAndReport(widget_, dialog_, g_slot);
            dialogState_ = kDialogWaitResult;
            break;
        case kDialogWaitResult:
            // A null dialog counts as answered, so the sequence still moves on when the part could
            // not be made.
            if (dialog_ != nullptr && !parts::DialogWindow::answered()) break;
            dropPart(dialog_);
            dialogState_ = cloudShown_ ? kDialogReminder : kDialogCloudInfo;
            break;
        case kDialogCloudInfo:
            Game().state.quickSaveMark = 0;
            MenuSystem::call(kMenuCloud);
            break;
        case kDialogReminder:
            if (makePart(dialog_, kPartsDialogWindow) != nullptr)
                dialog_->create(kMessageCloudReminder, parts::DialogWindow::kMessage, 0);
            dialogState_ = kDialogReminderWait;
            break;
        case kDialogReminderWait:
            if (dialog_ != nullptr && !parts::DialogWindow::answered()) break;
            dropPart(dialog_);
            dialogState_ = kDialogLeave;
            break;
        case kDialogLeave: leaveSaveScreen(); break;
    }
}

}  // namespace menu
