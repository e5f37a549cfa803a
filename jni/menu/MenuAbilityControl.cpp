// The ability screen's input: the slot buttons, the list, sorting, the members and the swipe.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuAbilitySelect.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/MemberSelect.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Index under which doInitialize hands the sort and back buttons to the widget with SetPadMenu;
// the two numbers must agree.
constexpr int kButtonGrid = 1;

}  // namespace

// One handler runs per update, after MenuBase::execute has updated the widget, so tappedID already
// holds this update's result. While the notice is open or the header slides, control is not
// called.
void MenuAbilitySelect::onExecute() {
    switch (state_) {
        case kStateSlot: equipAbilitySelectControl(); break;
        case kStateAbility: abilitySelectControl(); break;
        case kStateDialog: dialogState(); break;
        case kStateSliding: slideState(); break;
    }
}

bool MenuAbilitySelect::control() {
    if (widget_ == nullptr) return false;
    GameClass& game = Game();
    // The slot cursor hides while the pad stands on the sort and back buttons, or while
    // padEntryEdge is not 0.
    bool cursorVisible = widget_->padMenuIndex != kButtonGrid && widget_->padEntryEdge == 0;
    int id = tappedID();
    if (id < 0) {
        if (slotWindow_ != nullptr) slotWindow_->setCursorVisible(cursorVisible);
        // With nothing tapped, the host's back key is turned into the back button's id, so both
        // take the same path below.
        if (!game.KeyTrigger(static_cast<int>(Key::Back))) return false;
        id = kBackButtonId;
    }
    // A tap on anything but the sort button brings the slot cursor back; sorting leaves it as
    // computed above.
    if (id != kSortButtonID) cursorVisible = true;
    if (slotWindow_ != nullptr) slotWindow_->setCursorVisible(cursorVisible);
    const bool flow = MenuSystem::isJobChange();
    const int partyPosition = party::positionOfButton(id);
    if (id == kBackButtonId) {
        // Back goes one step at a time: from the list to the slots, and from the slots out of the
        // screen.
        if (state_ == kStateAbility) {
            selectCancel();
            changeState(kStateSlot);
        } else {
            MenuSystem::call(flow ? kMenuEquipSelect : kMenuMain);
        }
    } else if (id == kSortButtonID) {
        AbilityManager::sortAbility(position_, sortOrder_);
        if (abilityList_ != nullptr) abilityList_->updateItemInfo();
        // The label must be set before the order flips: order 0 gives comment -2 (message 70) and
        // then becomes 1, order 1 gives -1 (message 71) and then becomes 0.
        updateComment(sortOrder_ - 2);
        sortOrder_ = 1 - sortOrder_;
    } else if (partyPosition >= 0) {
        selectPartyButton(partyPosition);
    } else if (id == party::kPreviousArrowID || id == party::kNextArrowID) {
        if (!flow) changePartyButton(id == party::kNextArrowID);
    } else if (id == kAbilityListID) {
        if (state_ == kStateAbility) assignAbility(widget_->resultParam);
    } else if (id >= kFixedSlotID && id <= kFirstFreeSlotID + 2 && slotWindow_ != nullptr) {
        // Ids 110 to 113 arrive here, the fixed slot and the three free ones. When select sets
        // second, the list opens for the slot; otherwise only the selection and its comment
        // change.
        bool second = false;
        selectButton_ = slotWindow_->select(id, second);
        if (second) {
            selectEquipCommand(true);
            changeState(kStateAbility);
            updateComment(abilityList_ != nullptr && listControl_ != nullptr
                              ? abilityList_->getAbilityID(listControl_->selectIndex)
                              : kCommentNone);
        } else {
            selectEquipCommand(false);
            changeState(kStateSlot);
            updateComment(slotWindow_->getSelectButtonForAbility());
        }
    }
    // Reached for a tap that had no effect too, such as a list row in the slot state, so the
    // widget's selection is cleared either way.
    widget_->ResetSelectState();
    return true;
}

// Returns without leaving the ability state when a part is missing, the row is outside 0 to
// itemCount - 1, or no slot is chosen.
void MenuAbilitySelect::assignAbility(int row) {
    if (abilityList_ == nullptr || slotWindow_ == nullptr || listControl_ == nullptr) return;
    if (row < 0 || row >= listControl_->itemCount || selectButton_ < 0) return;
    const int slot = slotWindow_->getSlot(selectButton_);
    if (slot < 0) return;
    const int ability = abilityList_->getAbilityID(row);
    // The slot's ability may have allowed equipment that the member then no longer may wear.
    if (AbilityManager::isRemoveAbilityEquipChange(position_, slot, ability)) MenuSystem::setJobChange(true);
    // Must come after the check above, which is about the ability still in the slot.
    slotWindow_->setAbility(static_cast<parts::ability::EquipCommandWindow::eButton>(selectButton_), ability);
    // Once the job-change mark is set, back leads to the equipment selection, and party buttons,
    // arrows and swipe no longer change the member.
    if (Game().IsEquipChangeAbility(ability)) MenuSystem::setJobChange(true);
    if (MEMBER_STATUS* member = Game().GetPartyMemberData(position_)) Game().SetJobStatus(*member, false);
    changeState(kStateSlot);
    selectCancel();
}

void MenuAbilitySelect::equipAbilitySelectControl() {
    control();
    // The state is tested again because control may have just opened the list; that same update
    // must not start a swipe.
    if (state_ == kStateSlot && !MenuSystem::isJobChange()) slide();
}

void MenuAbilitySelect::abilitySelectControl() {
    control();
    if (state_ != kStateAbility) return;
    // While a finger rests on a row, the comment bar previews that row's ability before anything
    // is chosen.
    if (listControl_ != nullptr && abilityList_ != nullptr && listControl_->isTouchIn &&
        listControl_->touchIndex >= 0) {
        updateComment(abilityList_->getAbilityID(listControl_->touchIndex));
    }
    if (!MenuSystem::isJobChange()) slide();
}

void MenuAbilitySelect::slide() {
    if (widget_ != nullptr && swipe_.track(*widget_, header_)) {
        changeState(kStateSliding);
    }
}

// A member change in mid-slide keeps kStateSliding, since memberChange resets only the ability
// state; the new header can therefore finish coming in before kStepDone returns to the slots.
void MenuAbilitySelect::slideState() {
    switch (swipe_.slideStep(widget_, header_, partyButtons_, position_, tappedID())) {
        case MemberSwipe::kStepNext: changePartyButton(true); break;
        case MemberSwipe::kStepPrevious: changePartyButton(false); break;
        case MemberSwipe::kStepDone: changeState(kStateSlot); break;
        case MemberSwipe::kStepMoving: break;
    }
}

}  // namespace menu
