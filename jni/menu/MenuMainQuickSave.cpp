// The main menu's quick save: the question, the suspend write and its report, then the cloud screen or a reminder.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuMain.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/DialogWindow.h"

namespace menu {

namespace {

using parts::DialogWindow;

// Steps the quick-save dialog through dialogState_, one step per call, while state_ is
// kStateQuickSave. A yes writes the suspend record and keeps the outcome in saved_, which the
// closing step reads to choose between the title and the command list. A first successful save
// leaves for the cloud screen instead of passing through the closing step.
constexpr int kQuestionSoftKeys = 2;
constexpr int kFailureSoftKeys = 2;

bool IsClosingAnswer(int result) {
    return result == DialogWindow::kResultYes || result == DialogWindow::kResultNo ||
           result == DialogWindow::kResultCancel;
}

}  // namespace

void MenuMain::stateDialogCheckInput() {
    GameClass& game = Game();
    switch (dialogState_) {
        case kDialogAsk:
            game.ReserveSoft(kSoftKeys, 1);
            if (makePart(dialog_, kPartsDialogWindow) == nullptr) {
                // Without a dialog there is nothing to answer, so the menu goes back to its
                // commands. dialogState_ is still kDialogAsk, ready for another try.
                state_ = kStateCommand;
                break;
            }
            dialog_->create(kMessageQuickSaveTitle, kMessageQuickSaveQuestion, DialogWindow::kYesNo, kQuestionSoftKeys);
            dialogState_ = kDialogAnswer;
            break;
        case kDialogAnswer: {
            const int answer = DialogWindow::result();
            if (answer == DialogWindow::kResultNo || answer == DialogWindow::kResultCancel) {
                dialogState_ = kDialogClose;
                break;
            }
            // Any other result means there is no answer yet; the state stays and the next call
            // reads it again.
            if (answer != DialogWindow::kResultYes) break;
            saved_ = game.SaveSuspendData() != 0;
            if (saved_) {
                // The flag is set only after the suspend write succeeded, and before
                // FlushSystemSave, so that the flushed system save includes it.
                game.systemSave.bytes[system_record::kSavedFlag] = 1;
                game.WriteSystemSuspendDate();
                game.FlushSystemSave();
                game.sound.ReserveSE(kSeDone);
                dialog_->create(kMessageQuickSaveTitle, kMessageQuickSaved, DialogWindow::kMessage, 0);
                // cloudShown_ holds the flag as it was when the menu was made, not the 1 written
                // above. On a first save it is false and leads to the cloud screen.
                dialogState_ = cloudShown_ ? kDialogReminder : kDialogCloudInfo;
            } else {
                game.sound.ReserveSE(kSeRefuse);
                dialog_->create(kMessageQuickSaveTitle, kMessageQuickSaveFailed, DialogWindow::kMessage,
                                kFailureSoftKeys);
                dialogState_ = kDialogReminder;
            }
            break;
        }
        case kDialogCloudInfo:
            game.state.quickSaveMark = 1;
            MenuSystem::call(kMenuCloud);
            break;
        case kDialogReminder:
            if (dialog_ != nullptr) dialog_->create(kMessageCloudReminder, DialogWindow::kMessage, 0);
            dialogState_ = kDialogReminderWait;
            break;
        case kDialogReminderWait:
            if (!IsClosingAnswer(DialogWindow::result())) break;
            dropPart(dialog_);
            dialogState_ = kDialogClose;
            break;
        case kDialogClose:
            dropPart(dialog_);
            // Answering no leaves saved_ false, as does a failed write, so both return to the
            // commands. Only a successful write goes on to the title.
            state_ = saved_ ? kStateToTitle : kStateCommand;
            dialogState_ = kDialogAsk;
            break;
    }
}

}  // namespace menu
