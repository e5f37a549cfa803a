// The equipment screen: its parts, the re-equip that ends a job change, and the rules that change what the member
// wears (equip, take off, strongest, remove all). The input handling is in MenuEquipControl.cpp.

#include "menu/MenuEquipSelect.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/EquipParts.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Builds the equipment screen and holds the rules that change what the member wears. Windows show
// the equipment but do not change it: setEquipItem, setStrongEquip and castOff go through the game
// object, then the windows are refreshed. The candidate list is not refilled but dropped and made
// again from slot_ and position_, so those come first. After a job change the re-equip runs before
// the windows exist, and a notice must be answered before slots can be chosen.
constexpr fVector2 kButtonSize{150, 40};
// The three buttons stand at x = 2, 164 and 326; at a width of 150, a step of 162 leaves 12
// between them.
constexpr float kButtonX = 2.0f, kButtonStep = 162.0f, kButtonY = 344.0f;
constexpr int kButtonFontSize = 12;
constexpr fVector2 kDescriptionPlace{0, 308};
constexpr fVector2 kDescriptionSize{640, 28};
constexpr int kDescriptionTextSize = 12;
constexpr int kNoTitleChoice = 101, kDialogKeyMode = 2;
constexpr int kLastEquipmentKind = 31;  // kinds above it have no description here

}  // namespace

// Only the range is repaired here, an invalid position becoming 0; whether a member stands there
// is checked in doInitialize.
MenuEquipSelect::MenuEquipSelect() : position_(MenuSystem::instance_.selectMember_) {
    if (position_ < 0 || position_ >= kPartySize) position_ = 0;
}

void MenuEquipSelect::doInitialize() {
    GameClass& game = Game();
    game.ReserveSoft(0, 1);
    // An empty position moves to the first occupied one. If there is none, position_ stays, and
    // the methods that look the member up have to handle null.
    if (game.GetPartyMemberData(position_) == nullptr) {
        for (int p = 0; p < kPartySize; ++p) {
            if (game.GetPartyMemberData(p) != nullptr) {
                position_ = p;
                break;
            }
        }
    }
    // The re-equip comes before the windows are made, so they are built from the new equipment;
    // setStrongEquip therefore has to accept a null slotWindow_. The notice opens later, on the
    // first onExecute.
    if (MenuSystem::isJobChange()) {
        if (game.state.options.reEquip == kReequipStrongest) {
            setStrongEquip();
            noticeMessage_ = kMessageStrongest;
        } else {
            castOff();
            noticeMessage_ = kMessageAllRemoved;
        }
        changeState(kStateDialog);
        changeDialogState(kDialogOpen);
    } else {
        changeState(kStateSlot);
    }
    createTitle(title_, kMessageTitle);

    parts::Button** buttons[3] = {&sortButton_, &strongestButton_, &removeAllButton_};
    const int ids[3] = {kSortButtonID, kStrongestButtonID, kRemoveAllButtonID};
    const int labels[3] = {kMessageSortButton, kMessageStrongestButton, kMessageRemoveAllButton};
    for (int k = 0; k < 3; ++k) {
        // A reference to the member pointer itself, so that makePart fills sortButton_ and the
        // others rather than a local copy.
        parts::Button*& button = *buttons[k];
        // The place is worked out from k, so a button that could not be made leaves a gap and the
        // others do not move up.
        if (makePart(button, kPartsButton) == nullptr) continue;
        button->create(ids[k], JobsMenuButton::kTypeButton, 0);
        button->setSize(kButtonSize);
        button->setPosition(kButtonX + kButtonStep * static_cast<float>(k), kButtonY);
        button->setFontSize(kButtonFontSize);
        button->setMessage(labels[k]);
    }
    createBackButton(backButton_);

    if (makePart(slotWindow_, kPartsEquipEquipItemList) != nullptr) {
        // create returns the list control inside the window; the pointer is good only as long as
        // the window is.
        slotListControl_ = slotWindow_->create(kSlotFrameID, kSlotListID, position_);
    }
    if (makePart(candidateList_, kPartsEquipItemList) != nullptr) {
        candidateListControl_ = candidateList_->create(kCandidateListID, slot_, position_);
    }
    if (makePart(header_, kPartsEquipPlayerInformation) != nullptr) {
        header_->create({position_, party::kHeaderWindowID, party::kPreviousArrowID, party::kNextArrowID});
    }
    if (makePart(descriptionWindow_, kPartsWindow) != nullptr) {
        descriptionWindow_->setSize(kDescriptionSize);
        descriptionWindow_->setPosition(kDescriptionPlace);
        descriptionWindow_->create(kDescriptionWindowID, JobsMenuButton::kTypeFrame, 1);
        descriptionWindow_->setMessageSize(kDescriptionTextSize);
    }
    createPartyButtons(partyButtons_, position_, false);

    if (widget_ != nullptr) {
        const PADMENU slots = party::padGrid(
            1, {{kSlotFrameID, 0x806}, {kSlotListID, 0x806}, {kCandidateListID, 0x806}}, kGridVerticalLink);
        widget_->SetPadMenu(0, &slots, kSlotListID);
        const PADMENU buttonsRow = party::padGrid(7,
                                                  {{kSortButtonID, 0x901},
                                                   {kStrongestButtonID, 0x901},
                                                   {kRemoveAllButtonID, 0x901},
                                                   {kBackButtonId, 0x801},
                                                   {kSlotFrameID, 0x882},
                                                   {kSlotListID, 0x882},
                                                   {kCandidateListID, 0x882}},
                                                  kGridVerticalLink);
        widget_->SetPadMenu(1, &buttonsRow, kSlotListID);
    }
    // Comes last because it writes to the slot window, the header and the description: the screen
    // starts with the candidates closed and the worn item's text showing.
    setEnableItemList(false);
}

void MenuEquipSelect::doTerminate() {
    // If the flag stayed set, the next ordinary opening would re-equip the member again, since
    // doInitialize tests it.
    MenuSystem::setJobChange(false);
    dropPart(dialog_);
    dropPart(sortButton_);
    dropPart(strongestButton_);
    dropPart(removeAllButton_);
    dropPart(backButton_);
    dropPart(title_);
    dropPart(partyButtons_);
    dropPart(header_);
    dropPart(slotWindow_);
    dropPart(candidateList_);
    dropPart(descriptionWindow_);
    // Both point into windows that were just dropped and must not outlive them.
    slotListControl_ = nullptr;
    candidateListControl_ = nullptr;
}

// Callers must set slot_ and position_ beforehand. The old list takes its selection and sorting
// with it, so an unneeded call loses what the player had arranged.
void MenuEquipSelect::recreateItemList() {
    dropPart(candidateList_);
    // Cleared before the new list is made: if makePart fails, the pointer is null instead of
    // pointing into the dropped list.
    candidateListControl_ = nullptr;
    if (makePart(candidateList_, kPartsEquipItemList) != nullptr) {
        candidateListControl_ = candidateList_->create(kCandidateListID, slot_, position_);
    }
}

void MenuEquipSelect::updateHelpMessage(int item) {
    if (descriptionWindow_ == nullptr) return;
    const ITEM_DATA* record = item > 0 ? Game().GetItemData(item) : nullptr;
    // Kind 31 still shows its description, kind 32 does not. Item 0, an unknown item and a higher
    // kind pass null as the message.
    const bool shown = record != nullptr && record->kind <= kLastEquipmentKind;
    descriptionWindow_->setMessage(shown ? record->description : nullptr);
}

int MenuEquipSelect::wornItem(int slot) const {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position_);
    return member != nullptr && slot >= 0 && slot < kSlots ? member->equipment[slot] : 0;
}

int MenuEquipSelect::selectedCandidate() const {
    if (candidateList_ == nullptr || candidateListControl_ == nullptr) return 0;
    return candidateList_->getItemID(candidateListControl_->selectIndex);
}

// Opens or closes the candidates together with the slot cursor and the description. Both ways
// write the description, so a caller with a notice of its own must set it afterwards. Closing also
// clears the header's comparison; opening leaves switching it on to the caller.
void MenuEquipSelect::setEnableItemList(bool enable) {
    if (candidateList_ != nullptr) candidateList_->setEnable(enable);
    if (enable) {
        if (slotWindow_ != nullptr) slotWindow_->dummyCursorOn(slot_);
        const int row = candidateListControl_ != nullptr ? candidateListControl_->selectIndex : -1;
        updateHelpMessage(candidateList_ != nullptr ? candidateList_->getItemID(row) : 0);
        return;
    }
    if (slotWindow_ != nullptr) slotWindow_->dummyCursorOff();
    updateHelpMessage(wornItem(slot_));
    if (header_ != nullptr) {
        header_->clearSelectEquipID();
        header_->setShowAfterParam(false);
    }
}

// The message is started by the game object, not through dialog_, so the screen's own state does
// not change.
void MenuEquipSelect::refuse() {
    GameClass& game = Game();
    game.StartDialog(0, nullptr, game.GetSystemMessage(kMessageRefused), kNoTitleChoice, kDialogKeyMode, true);
    game.sound.ReserveSE(kSeRefuse);
}

// Equips an item above 0 and takes the slot's item off for 0 or less. Choosing what is already
// worn returns 0 without a refusal, and so does 0 on an empty slot, because wornItem gives 0
// there. A missing member also returns quietly; only a change the game turns down reaches refuse.
int MenuEquipSelect::setEquipItem(int slot, int item) {
    if (slot < 0 || slot >= kSlots || item == wornItem(slot)) return 0;
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position_);
    if (member == nullptr) return 0;
    if (item > 0) {
        if (game.Equip(item, slot, member->id)) return 1;
    } else if (member->equipment[slot] == 0 || game.UnEquip(slot, member->id)) {
        return 1;
    }
    refuse();
    return 0;
}

void MenuEquipSelect::setStrongEquip() {
    GameClass& game = Game();
    MEMBER_STATUS* member = game.GetPartyMemberData(position_);
    // A missing member is passed over without a refusal.
    if (member != nullptr && !game.SetEquipStrong(member)) refuse();
    if (slotWindow_ != nullptr) slotWindow_->updateMessage();
}

// Asks the game first whether everything can come off, and updates the member's status after the
// removal. Windows are not refreshed here, unlike in setStrongEquip, so callers do that on a
// non-zero result. A missing member is refused like a failed check.
int MenuEquipSelect::castOff() {
    GameClass& game = Game();
    MEMBER_STATUS* member = game.GetPartyMemberData(position_);
    if (member != nullptr && game.IsEquipAllCastOff(member->id)) {
        game.AllEquipCastOff(member->id);
        game.SetJobStatus(*member, false);
        game.SetMemberEquipStatus(*member);
        return 1;
    }
    refuse();
    return 0;
}

void MenuEquipSelect::changeState(eState state) {
    state_ = state;
}

void MenuEquipSelect::changeDialogState(eDialogState state) {
    dialogState_ = state;
}

void MenuEquipSelect::dialogState() {
    switch (dialogState_) {
        case kDialogOpen:
            if (makePart(dialog_, kPartsDialogWindow) != nullptr) {
                dialog_->create(noticeMessage_, parts::DialogWindow::kMessage, 0);
                changeDialogState(kDialogWait);
            } else {
                // If the window cannot be made, the closing step follows directly, so the screen
                // does not wait for an answer nobody can give.
                changeDialogState(kDialogClose);
            }
            break;
        case kDialogWait: {
            const int answer = parts::DialogWindow::result();
            // The notice asks nothing, so Yes, No and Cancel alike just close it.
            if (answer == parts::DialogWindow::kResultYes || answer == parts::DialogWindow::kResultNo ||
                answer == parts::DialogWindow::kResultCancel) {
                changeDialogState(kDialogClose);
            }
            break;
        }
        case kDialogClose:
            dropPart(dialog_);
            changeState(kStateSlot);
            // Back to the opening step, so that a later entry into kStateDialog would show its
            // notice from the start.
            changeDialogState(kDialogOpen);
            break;
    }
}

}  // namespace menu
