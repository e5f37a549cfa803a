#pragma once

#include <cstdint>

#include "menu/MemberSwipe.h"
#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class DialogWindow;
class PartySelectButton;
class TitleName;
class Window;
namespace equip {
class EquipItemListWindow;
class ItemListWindow;
class PlayerInformationWindow;
}  // namespace equip
}  // namespace parts

// The equipment of one member in five slots (screen 12), with sort, strongest and remove-all; the last step of the
// job-change flow. Looking at a candidate changes nothing. (MenuEquipSelect.cpp; the control in
// MenuEquipControl.cpp)
class MenuEquipSelect : public MenuBase {
public:
    enum eState : int32_t {
        kStateSlot = 0,  // choosing a slot
        kStateItem = 1,  // choosing an item
        kStateDialog = 2,
        kStateSliding = 3,
    };
    enum eDialogState : int32_t {
        kDialogOpen = 0,
        kDialogWait = 1,
        kDialogClose = 2,
    };
    enum eItemID : int32_t {
        kRemoveAllButtonID = 77,
        kStrongestButtonID = 78,
        kSortButtonID = 79,
        kSlotFrameID = 80,
        kSlotListID = 81,
        kCandidateListID = 82,
        kDescriptionWindowID = 83,
    };
    enum eMessage : int32_t {
        kMessageTitle = 27,
        kMessageRefused = 50,
        kMessageAllRemoved = 45,
        kMessageStrongest = 46,
        kMessageSortButton = 457,
        kMessageStrongestButton = 145,
        kMessageRemoveAllButton = 146,
    };
    static constexpr int kSlots = 5;
    // The re-equip option value that re-equips the strongest after a job change.
    static constexpr int kReequipStrongest = 1;

    MenuEquipSelect();

    void doInitialize() override;
    // Clears the job-change flow flag and deletes every part.
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override;

    int selectPartyButton(int position);
    int changePartyButton(bool next);

private:
    void recreateItemList();
    void updateHelpMessage(int item);
    // Non-zero when the equipment changed.
    int setEquipItem(int slot, int item);
    void setEnableItemList(bool enable);
    void setStrongEquip();
    // Non-zero on success.
    int castOff();
    // Back and party switching of both choosing states; true when it acted.
    bool control();
    void selectEquipItemControl();
    void selectItemControl();
    void dialogState();
    void slide();
    void slideState();
    void changeState(eState state);
    void changeDialogState(eDialogState state);
    // The game core's refusal dialog and sound.
    void refuse();
    // The item the member wears in the slot, 0 without a member.
    int wornItem(int slot) const;
    // The candidate under the candidate list's selection, 0 for none.
    int selectedCandidate() const;

    parts::DialogWindow* dialog_ = nullptr;
    parts::Button* sortButton_ = nullptr;
    parts::Button* strongestButton_ = nullptr;
    parts::Button* removeAllButton_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::PartySelectButton* partyButtons_ = nullptr;
    parts::equip::PlayerInformationWindow* header_ = nullptr;
    parts::equip::EquipItemListWindow* slotWindow_ = nullptr;
    parts::equip::ItemListWindow* candidateList_ = nullptr;
    parts::Window* descriptionWindow_ = nullptr;
    JobsMenuListControl* slotListControl_ = nullptr;       // inside slotWindow_
    JobsMenuListControl* candidateListControl_ = nullptr;  // inside candidateList_
    eState state_ = kStateSlot;
    eDialogState dialogState_ = kDialogOpen;
    int noticeMessage_ = 0;
    int position_ = 0;  // party position: the menu system's chosen one at construction
    int slot_ = 0;
    MemberSwipe swipe_;
};

}  // namespace menu
