// The job change of one party member: learned jobs as models, a description, the question, and on yes the way on to
// the abilities and the equipment.

#include "menu/MenuJobSelect.h"

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/JobParts.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/PlayerInformationWindow.h"
#include "menu/parts/TitleName.h"
#include "ui/JobsMenuJobListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Lets the player change one member's job. Outside the question, updateRows first copies the
// list's selection into selectJob_ and the job window, then the handler for state_ runs. A tapped
// row goes through confirmJob, which checks it and opens a yes/no dialog driven by dialogState_;
// yes changes the job and moves on to the ability screen. Party buttons, arrows and swipes all end
// in selectPartyButton, which keeps position_, the header, the job window and the models on the
// same member.
constexpr int kListCellFlags = 0x2;
constexpr int kStillAnimation = 0;

}  // namespace

MenuJobSelect::MenuJobSelect() : position_(party::chosenPosition()) {}

void MenuJobSelect::doInitialize() {
    Game().ReserveSoft(0, 1);
    createTitle(title_, kMessageTitle);
    createBackButton(backButton_);
    if (makePart(jobList_, kPartsJobSelectList) != nullptr) {
        listControl_ = jobList_->create(kJobListID);
        jobList_->loadImage(position_);
    }
    if (makePart(jobWindow_, kPartsJobInformation) != nullptr) {
        jobWindow_->create(kJobWindowID);
        // A starting value only: the first onExecute runs updateRows, which replaces it with the
        // job of the selected row.
        jobWindow_->setJobID(1);
        jobWindow_->setPartyIndex(position_);
    }
    if (makePart(header_, kPartsPlayerInformationWindow) != nullptr) {
        header_->create({position_, party::kHeaderWindowID, party::kPreviousArrowID, party::kNextArrowID});
    }
    createPartyButtons(partyButtons_, position_, false);

    if (widget_ == nullptr) return;
    const PADMENU grid = party::padGrid(1, {{kJobListID, kListCellFlags}});
    widget_->SetPadMenu(0, &grid, kJobListID);
}

void MenuJobSelect::doTerminate() {
    // The control lives inside jobList_, so the pointer is cleared before that part is dropped.
    // The dialog is dropped here too, since the screen may end while the question is still open.
    listControl_ = nullptr;
    dropPart(dialog_);
    dropPart(partyButtons_);
    dropPart(jobWindow_);
    dropPart(jobList_);
    dropPart(header_);
    dropPart(backButton_);
    dropPart(title_);
}

void MenuJobSelect::onExecute() {
    // The rows stand still while the question is open. Otherwise updateRows would overwrite
    // selectJob_ from the list, and a yes could apply a job other than the one confirmed.
    if (state_ != kStateDialog) updateRows();
    switch (state_) {
        case kStateNormal: normalState(); break;
        case kStateDialog: dialogState(); break;
        case kStateSliding: slideState(); break;
    }
}

void MenuJobSelect::updateRows() {
    if (listControl_ == nullptr) return;
    GameClass& game = Game();
    const int selected = listControl_->selectIndex;
    for (int k = 0; k < listControl_->itemCount; ++k) {
        JobsMenuListControl::JobsMenuListItem& entry = listControl_->items[k];
        entry.isEnable = game.IsLearnJob(entry.value);
        const int animation = k == selected ? kSelectedAnimation : kStillAnimation;
        // The animation is set only on a change. Moving from row 2 to row 4 touches just those
        // two: row 2 goes to 0 and row 4 to 14.
        if (entry.anime.animationID != animation) entry.anime.SetAnimeID(animation);
    }
    selectRow_ = selected;
    // An index outside the list gives -1 instead of reading past the items: with 5 rows, index 4
    // is the last one accepted. The job window receives the -1 as well.
    selectJob_ = selected >= 0 && selected < listControl_->itemCount ? listControl_->items[selected].value : -1;
    if (jobWindow_ != nullptr) jobWindow_->setJobID(selectJob_);
}

// A tap comes first, then the Back key, then the swipe, and the first two end the call. A tap that
// opens the question therefore cannot start a slide in the same frame.
void MenuJobSelect::normalState() {
    const int id = tappedID();
    if (id >= 0) {
        selectButton(id);
        if (widget_ != nullptr) widget_->ResetSelectState();
        return;
    }
    if (Game().KeyTrigger(static_cast<int>(Key::Back))) {
        MenuSystem::call(kMenuMain);
        return;
    }
    slide();
}

void MenuJobSelect::selectButton(int id) {
    if (id == kBackButtonId) {
        MenuSystem::call(kMenuMain);
    } else if (party::positionOfButton(id) >= 0) {
        selectPartyButton(party::positionOfButton(id));
    } else if (id == party::kPreviousArrowID) {
        changePartyButton(false);
    } else if (id == party::kNextArrowID) {
        changePartyButton(true);
    } else if (id == kJobListID) {
        confirmJob();
    }
}

// Takes the row from the tap result, not from the list's selectIndex, and stores it again so that
// the question and the later change refer to the tapped row. An unlearned job is refused with a
// sound, and an empty party position ends the attempt silently.
void MenuJobSelect::confirmJob() {
    if (listControl_ == nullptr || widget_ == nullptr) return;
    GameClass& game = Game();
    const int row = widget_->resultParam;
    if (row < 0 || row >= listControl_->itemCount) return;
    selectRow_ = row;
    selectJob_ = listControl_->items[row].value;
    if (jobWindow_ != nullptr) jobWindow_->setJobID(selectJob_);
    if (!game.IsLearnJob(selectJob_)) {
        game.sound.ReserveSE(kSeRefuse);
        return;
    }
    const int member = game.GetPartyMemberID(position_);
    if (member < 0) return;
    // Every piece the member wears goes back to the bag; a full stack of one refuses the change.
    if (!game.IsEquipAllCastOff(member)) {
        // This notice goes through the game's own dialog, not dialog_, and state_ stays
        // kStateNormal, so no job question follows.
        game.StartDialog(0, nullptr, game.GetSystemMessage(kMessageCastOffRefused), parts::DialogWindow::kResultNo, 2,
                         true);
        game.sound.ReserveSE(kSeRefuse);
        return;
    }
    if (header_ != nullptr) header_->update(position_);
    if (state_ == kStateNormal) {
        changeState(kStateDialog);
        // After an earlier answer dialogState_ still holds kDialogClose. Without this rewind a
        // second question would close at once, without being shown.
        changeDialogState(kDialogOpen);
    }
}

// Runs one step per call: open, wait, close. The answer is kept in answerYes_ because the window
// is dropped before the answer is acted on.
void MenuJobSelect::dialogState() {
    switch (dialogState_) {
        case kDialogOpen:
            if (makePart(dialog_, kPartsDialogWindow) != nullptr) {
                dialog_->create(Game().GetSystemMessage(kMessageConfirm), parts::DialogWindow::kYesNo, 0);
            }
            answerYes_ = false;
            changeDialogState(kDialogWait);
            break;
        case kDialogWait: {
            const int answer = parts::DialogWindow::result();
            if (answer == parts::DialogWindow::kResultYes) {
                answerYes_ = true;
                changeDialogState(kDialogClose);
            } else if (answer == parts::DialogWindow::kResultNo || answer == parts::DialogWindow::kResultCancel) {
                // Cancel counts as no: answerYes_ keeps the false it was given on opening. Any
                // other result leaves the step waiting.
                changeDialogState(kDialogClose);
            }
            break;
        }
        case kDialogClose:
            dropPart(dialog_);
            // Yes raises the job-change flag, requests the ability screen and applies selectJob_
            // to the member at position_. No returns to kStateNormal, where updateRows resumes.
            if (answerYes_) {
                MenuSystem::setJobChange(true);
                MenuSystem::call(kMenuAbilitySelect);
                JobManager::jobChange(position_, selectJob_);
            } else {
                changeState(kStateNormal);
            }
            break;
    }
}

// Returns 1 when the member changed and 0 when the position was refused. On refusal the current
// member's button is checked again, so the buttons keep showing position_.
int MenuJobSelect::selectPartyButton(int position) {
    if (!party::isSelectable(position_, position)) {
        if (partyButtons_ != nullptr) partyButtons_->check(position_, true);
        Game().sound.ReserveSE(kSeNone);
        return 0;
    }
    position_ = position;
    // The choice is shared through the menu system, so another screen that reads selectMember_,
    // such as the magic screens, opens on the same member.
    MenuSystem::instance_.selectMember_ = position;
    if (header_ != nullptr) header_->update(position);
    if (jobWindow_ != nullptr) jobWindow_->setPartyIndex(position);
    if (jobList_ != nullptr) jobList_->loadImage(position);
    if (partyButtons_ != nullptr) partyButtons_->check(position, true);
    return 1;
}

int MenuJobSelect::changePartyButton(bool next) {
    return selectPartyButton(party::stepPosition(position_, next));
}

void MenuJobSelect::slide() {
    if (widget_ != nullptr && swipe_.track(*widget_, header_)) changeState(kStateSliding);
}

// While sliding, normalState does not run, and taps go to slideStep instead. A next or previous
// step switches the member but stays in this state; only kStepDone leads back to kStateNormal.
void MenuJobSelect::slideState() {
    switch (swipe_.slideStep(widget_, header_, partyButtons_, position_, tappedID())) {
        case MemberSwipe::kStepNext: changePartyButton(true); break;
        case MemberSwipe::kStepPrevious: changePartyButton(false); break;
        case MemberSwipe::kStepDone: changeState(kStateNormal); break;
        case MemberSwipe::kStepMoving: break;
    }
}

void MenuJobSelect::changeState(eState state) {
    state_ = state;
}

void MenuJobSelect::changeDialogState(eDialogState state) {
    dialogState_ = state;
}

}  // namespace menu
