// Confirms overwriting a used slot, then saves.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MenuPartsBase.h"

namespace menu {

// Works in two phases: selectControl() waits for yes or no, then dialogControl() writes g_slot,
// waits for the message and picks the ending. A no goes back to the list without writing. The slot
// must already be in g_slot when the screen opens, since the layout, the write and lastSlot_ all
// use it.
MenuSaveConfirm::MenuSaveConfirm() : cloudShown_(Game().systemSave.bytes[system_record::kSavedFlag] != 0) {}

void MenuSaveConfirm::doInitialize() {
    createLayout(g_slot, kMessageSaveQuestion, -1, true);
    // The yes button stays silent because saveAndReport plays the sound of the outcome.
    if (yesButton_ != nullptr) yesButton_->setSE(kSeNone);
}

void MenuSaveConfirm::doTerminate() {
    releaseLayout();
}

void MenuSaveConfirm::onExecute() {
    if (state_ == kStateSelect) {
        selectControl();
    } else {
        dialogControl();
    }
}

void MenuSaveConfirm::selectControl() {
    switch (readAnswer(true)) {
        case kYesButtonID:
            // From here on the screen shows what is being written.
            showSlot(parts::kRunningGame);
            state_ = kStateDialog;
            dialogState_ = kDialogWrite;
            break;
        case kNoButtonID: MenuSystem::call(kMenuSave); break;
        default: break;
    }
}

void MenuSaveConfirm::dialogControl() {
    switch (dialogState_) {
        case kDialogWrite:
            saveAndReport(widget_, dialog_, g_slot);
            dialogState_ = kDialogWaitResult;
            break;
        case kDialogWaitResult:
            // The first message's dialog is deleted here, so the reminder creates a new one.
            if (!closeMessageWhenAnswered()) break;
            // MenuSave opens its list on this slot the next time it is entered from the main menu.
            MenuSystem::instance_.lastSlot_ = g_slot;
            dialogState_ = cloudShown_ ? kDialogReminder : kDialogCloudInfo;
            break;
        case kDialogCloudInfo:
            Game().state.quickSaveMark = 0;
            MenuSystem::call(kMenuCloud);
            break;
        case kDialogReminder:
            showMessage(kMessageCloudReminder);
            dialogState_ = kDialogReminderWait;
            break;
        case kDialogReminderWait:
            if (closeMessageWhenAnswered()) dialogState_ = kDialogLeave;
            break;
        case kDialogLeave: leaveSaveScreen(); break;
    }
}

}  // namespace menu
