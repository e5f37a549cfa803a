// The equipment screen's input: back and member switching, choosing a slot, choosing a candidate, the three
// buttons, the member swipe and the notice after a job change.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuEquipSelect.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/EquipParts.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

// Turns input into changes of the equipment screen's state, one step per call. In the two choosing
// states control gets the first look at Back and the party buttons, and the state's own handler
// runs only if control did not act. Taps stay in the widget until ResetSelectState, which lets
// both read the same one. The dialog and sliding states skip control, so Back and member switching
// wait until they end. Handlers share slot_ and position_, which must be set before the candidate
// list is remade from them.
void MenuEquipSelect::onExecute() {
    if (widget_ == nullptr) return;
    switch (state_) {
        case kStateSlot:
            if (!control() && state_ == kStateSlot) selectEquipItemControl();
            break;
        case kStateItem:
            if (!control() && state_ == kStateItem) selectItemControl();
            break;
        case kStateDialog: dialogState(); break;
        case kStateSliding: slideState(); break;
    }
}

bool MenuEquipSelect::control() {
    if (isBackRequested()) {
        if (state_ == kStateItem) {
            // The list's selection may have moved on from slot_, so it is taken over first: both
            // the worn item's text and the new candidates below depend on slot_.
            if (slotListControl_ != nullptr && slotListControl_->selectIndex >= 0) {
                slot_ = slotListControl_->selectIndex;
            }
            setEnableItemList(false);
            recreateItemList();
            changeState(kStateSlot);
            if (slotListControl_ != nullptr) slotListControl_->ResetTouch();
        } else {
            MenuSystem::call(kMenuMain);
        }
        widget_->ResetSelectState();
        return true;
    }
    const int id = tappedID();
    const int position = party::positionOfButton(id);
    // Any other tap is left in the widget without a reset, so that the state's own handler can
    // read it through tappedID.
    if (position < 0 && id != party::kPreviousArrowID && id != party::kNextArrowID) return false;
    // The candidates close before the switch is tried, so the screen returns to slot choice even
    // when selectPartyButton refuses the position.
    if (state_ == kStateItem) {
        setEnableItemList(false);
        changeState(kStateSlot);
    }
    if (position >= 0) {
        selectPartyButton(position);
    } else {
        changePartyButton(id == party::kNextArrowID);
    }
    widget_->ResetSelectState();
    return true;
}

void MenuEquipSelect::selectEquipItemControl() {
    // While a finger is on the slot list, the candidates and the description follow the selection
    // without leaving this state. Only a slot other than slot_ gets through, so the list is not
    // remade on each call; with five slots, indexes 0 to 4 pass.
    if (slotListControl_ != nullptr && slotListControl_->isTouchIn && slotListControl_->selectIndex >= 0 &&
        slotListControl_->selectIndex != slot_ && slotListControl_->selectIndex < kSlots) {
        slot_ = slotListControl_->selectIndex;
        recreateItemList();
        updateHelpMessage(wornItem(slot_));
    }
    const int id = tappedID();
    if (id >= 0) {
        switch (id) {
            case kRemoveAllButtonID:
                // A zero result means castOff has already shown its refusal, and nothing on screen
                // needs refreshing.
                if (castOff() != 0) {
                    recreateItemList();
                    if (slotWindow_ != nullptr) slotWindow_->updateMessage();
                    updateHelpMessage(0);
                }
                break;
            case kStrongestButtonID:
                setStrongEquip();
                // setStrongEquip refreshes the slot window itself, so only the candidates are left
                // to remake.
                recreateItemList();
                if (descriptionWindow_ != nullptr) descriptionWindow_->setMessageID(kMessageStrongest);
                break;
            case kSortButtonID:
                if (candidateList_ != nullptr && descriptionWindow_ != nullptr) {
                    // sort returns the message id that is shown in the description window.
                    descriptionWindow_->setMessageID(candidateList_->sort(slot_, false));
                }
                break;
            case kSlotListID:
                // The candidates already belong to the current slot (the touch tracking above remade them), and
                // remaking them here would undo a sort: only a slot reached otherwise, by the pad, needs new ones.
                if (widget_->resultParam >= 0 && widget_->resultParam < kSlots && widget_->resultParam != slot_) {
                    slot_ = widget_->resultParam;
                    recreateItemList();
                }
                setEnableItemList(true);
                // setEnableItemList(true) does not touch the header, so the comparison with the
                // selected candidate is switched on here.
                if (header_ != nullptr) {
                    header_->setShowAfterParam(true);
                    header_->setSelectEquipID(slot_, selectedCandidate());
                }
                changeState(kStateItem);
                break;
            default: break;
        }
        widget_->ResetSelectState();
    }
    // Also reached when the tap above has just moved to kStateItem; slide closes the candidates
    // again if a swipe begins then.
    slide();
}

void MenuEquipSelect::selectItemControl() {
    if (slotListControl_ != nullptr && slotListControl_->isTouchIn) {
        // Applied on each call while the slot list is touched; if the selection is still the
        // current slot, the candidates stay open.
        setEnableItemList(true);
        const int selected = slotListControl_->selectIndex;
        if (selected >= 0 && selected < kSlots && selected != slot_) {
            // Set before the list is closed, because closing shows the text of the item worn in
            // slot_.
            slot_ = selected;
            setEnableItemList(false);
            recreateItemList();
            changeState(kStateSlot);
            slotListControl_->ResetTouch();
            return;
        }
    }
    if (candidateListControl_ != nullptr && candidateList_ != nullptr && candidateListControl_->isTouchIn) {
        // The row under the finger wins over the selected one, so the header previews an item
        // before it is chosen.
        const int row = candidateListControl_->touchIndex >= 0 ? candidateListControl_->touchIndex
                                                               : candidateListControl_->selectIndex;
        if (row >= 0) {
            const int item = candidateList_->getItemID(row);
            if (header_ != nullptr) header_->setSelectEquipID(slot_, item);
            // Row 0 updates the header's preview but leaves the description as it is.
            if (row > 0) updateHelpMessage(item);
        }
    }
    const int id = tappedID();
    if (id >= 0) {
        switch (id) {
            case kRemoveAllButtonID:
                if (castOff() != 0) {
                    if (slotWindow_ != nullptr) slotWindow_->updateMessage();
                    updateHelpMessage(0);
                }
                // Done after a refusal too: unlike in the slot state, this button closes the
                // candidates whatever castOff returns. Closing also writes the description again,
                // from the item now worn.
                setEnableItemList(false);
                recreateItemList();
                changeState(kStateSlot);
                break;
            case kStrongestButtonID:
                setStrongEquip();
                setEnableItemList(false);
                recreateItemList();
                // Must follow setEnableItemList(false), which writes the worn item's text into the
                // same window and would replace this notice.
                if (descriptionWindow_ != nullptr) descriptionWindow_->setMessageID(kMessageStrongest);
                changeState(kStateSlot);
                break;
            case kSortButtonID:
                if (candidateList_ != nullptr && descriptionWindow_ != nullptr) {
                    descriptionWindow_->setMessageID(candidateList_->sort(slot_, false));
                }
                // After sorting, the selected row may hold another item, so the preview is read
                // again from the list.
                if (header_ != nullptr) header_->setSelectEquipID(slot_, selectedCandidate());
                break;
            case kSlotListID:
                if (widget_->resultParam >= 0 && widget_->resultParam < kSlots) slot_ = widget_->resultParam;
                setEnableItemList(false);
                recreateItemList();
                changeState(kStateSlot);
                break;
            case kCandidateListID: {
                // The item is read while the list still exists, since recreateItemList below drops
                // it. Without a list the item is 0, which setEquipItem treats as taking off.
                const int item = candidateList_ != nullptr ? candidateList_->getItemID(widget_->resultParam) : 0;
                if (candidateListControl_ != nullptr) candidateListControl_->ResetTouch();
                // Zero covers both a refusal and choosing what is already worn; the status update
                // and the remade list are then skipped, yet the candidates close all the same.
                if (setEquipItem(slot_, item) != 0) {
                    GameClass& game = Game();
                    if (MEMBER_STATUS* member = game.GetPartyMemberData(position_)) {
                        game.SetJobStatus(*member, false);
                        game.SetMemberEquipStatus(*member);
                    }
                    recreateItemList();
                    if (slotWindow_ != nullptr) slotWindow_->updateMessage();
                }
                setEnableItemList(false);
                changeState(kStateSlot);
                break;
            }
            default: break;
        }
        widget_->ResetSelectState();
    }
    // Most handled taps have returned to kStateSlot by now; a swipe is looked for only if the
    // candidates are still open.
    if (state_ == kStateItem) slide();
}

// Switches the screen to another member and keeps slot_, so the same slot is shown for the new
// one. position_ changes first because the candidates and the worn item are looked up through it;
// the menu system's copy is what the constructor reads at the next opening. A position that cannot
// be selected gives a sound and 0, with nothing changed.
int MenuEquipSelect::selectPartyButton(int position) {
    if (!party::isSelectable(position_, position)) {
        Game().sound.ReserveSE(kSeNone);
        return 0;
    }
    position_ = position;
    MenuSystem::instance_.selectMember_ = position;
    if (header_ != nullptr) header_->update(position);
    if (slotWindow_ != nullptr) slotWindow_->update(position);
    if (partyButtons_ != nullptr) partyButtons_->check(position, true);
    recreateItemList();
    setEnableItemList(false);
    updateHelpMessage(wornItem(slot_));
    return 1;
}

int MenuEquipSelect::changePartyButton(bool next) {
    const int position = party::stepPosition(position_, next);
    // When stepping leads back to the same member, there is nothing to switch to and no refusal
    // sound is played.
    if (position == position_) return 0;
    return selectPartyButton(position);
}

void MenuEquipSelect::slide() {
    if (header_ == nullptr || !swipe_.track(*widget_, header_)) return;
    // The slide ends in kStateSlot, so open candidates and the header's comparison are closed
    // before it starts.
    if (state_ == kStateItem) setEnableItemList(false);
    changeState(kStateSliding);
}

void MenuEquipSelect::slideState() {
    if (header_ == nullptr) {
        changeState(kStateSlot);
        return;
    }
    switch (swipe_.step(*widget_, *header_)) {
        // The member changes during the slide, but the state stays kStateSliding until the swipe
        // reports kStepDone.
        case MemberSwipe::kStepNext: changePartyButton(true); break;
        case MemberSwipe::kStepPrevious: changePartyButton(false); break;
        case MemberSwipe::kStepDone: changeState(kStateSlot); break;
        case MemberSwipe::kStepMoving: break;
    }
}

}  // namespace menu
