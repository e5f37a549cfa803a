// Confirms and deletes a used slot, from the save or the load list.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/DialogWindow.h"

namespace menu {

namespace {

// Works in two stages: selectControl waits for Yes or No, then dialogControl deletes, reports the
// result and returns to the list. Callers choose the slot and the list to return to through the
// static setup, which must come before the screen is initialized, because doInitialize builds the
// layout from the stored slot.
constexpr int kQuestionWidth = 240;

}  // namespace

MenuDeleteConfirm::eDeleteType MenuDeleteConfirm::type_ = MenuDeleteConfirm::kFromLoadList;
int MenuDeleteConfirm::slot_ = 0;

void MenuDeleteConfirm::setup(eDeleteType type, int slot) {
    type_ = type;
    slot_ = slot;
}

void MenuDeleteConfirm::doInitialize() {
    createLayout(slot_, kMessageDeleteQuestion, kQuestionWidth, false);
}

void MenuDeleteConfirm::doTerminate() {
    releaseLayout();
}

void MenuDeleteConfirm::onExecute() {
    if (state_ == kStateSelect) {
        selectControl();
    } else {
        dialogControl();
    }
}

void MenuDeleteConfirm::selectControl() {
    switch (readAnswer(false)) {
        case kYesButtonID:
            state_ = kStateDialog;
            // The delete runs on the next onExecute, not in the call that reads the answer.
            dialogState_ = kDialogDelete;
            break;
        case kNoButtonID: backToList(); break;
        default: break;
    }
}

// A delete whose write failed says so; the slot then stays as it was.
void MenuDeleteConfirm::dialogControl() {
    GameClass& game = Game();
    switch (dialogState_) {
        case kDialogDelete:
            // A result of 0 means failure, which adds the refusal sound to the message.
            if (game.DeleteSaveData(slot_) != 0) {
                showMessage(kMessageDeleted);
            } else {
                game.sound.ReserveSE(kSeRefuse);
                showMessage(kMessageSaveFailed);
            }
            // Moving on after either result keeps the delete from running again on the next call.
            dialogState_ = kDialogWaitResult;
            break;
        case kDialogWaitResult:
            // If no message window exists there is nothing to answer, so the screen goes on
            // instead of waiting forever.
            if (dialog_ == nullptr || parts::DialogWindow::answered()) dialogState_ = kDialogBack;
            break;
        case kDialogBack:
            dropPart(dialog_);
            backToList();
            break;
    }
}

void MenuDeleteConfirm::backToList() {
    MenuSystem::call(type_ == kFromSaveList ? kMenuSave : kMenuLoad);
}

}  // namespace menu
