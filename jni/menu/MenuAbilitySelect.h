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
namespace ability {
class CommandListWindow;
class EquipCommandWindow;
class PlayerInformationWindow;
}  // namespace ability
}  // namespace parts

// Abilities into the free slots of one member's job (screen 14); also the second step of the job-change flow.
// (MenuAbilitySelect.cpp; the control table in MenuAbilityControl.cpp)
class MenuAbilitySelect : public MenuBase {
public:
    enum eState : int32_t {
        kStateSlot = 0,     // choosing a slot
        kStateAbility = 1,  // choosing an ability for the chosen slot
        kStateDialog = 2,   // the job-change notice
        kStateSliding = 3,
    };
    enum eDialogState : int32_t {
        kDialogOpen = 0,
        kDialogWait = 1,
        kDialogClose = 2,
    };
    enum eItemID : int32_t {
        kSortButtonID = 9,
        kAbilityListID = 108,
        kSlotWindowID = 109,
        kFixedSlotID = 110,
        kFirstFreeSlotID = 111,  // 111 to 113
    };
    enum eMessage : int32_t {
        kMessageTitle = 24,
        kMessageJobChangeNotice = 43,
        kMessageSortButton = 457,
        kMessageSortOrder0 = 70,  // comment -2
        kMessageSortOrder1 = 71,  // comment -1
    };
    // What the comment bar shows besides an ability id (>= 1).
    static constexpr int kCommentNone = 0;

    MenuAbilitySelect();

    void doInitialize() override;
    void doTerminate() override;
    // The comment bar.
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

    int selectPartyButton(int position);
    int changePartyButton(bool next);

private:
    void createBackButton();
    void createSortButton();
    void createTitle();
    void createPartySelectButton();
    void createPlayerInfoWindow();
    void createCommandListWindow();
    void createEquipCommandListWindow();
    // Enables or disables the ability list.
    void selectEquipCommand(bool enable);
    void updateComment(int comment);
    // Dummy cursor off, list disabled, comment of the selected slot.
    void selectCancel();
    // After a successful selectPartyButton: the lists of the new member.
    void memberChange();
    // Both choosing states' tap handling; true when it acted.
    bool control();
    void equipAbilitySelectControl();
    void abilitySelectControl();
    // The chosen row's ability into the chosen slot; the equipment re-check asks about that button's slot number
    // (0-3), not the ability.
    void assignAbility(int row);
    void dialogState();
    void slide();
    void slideState();
    void changeState(eState state);
    void changeDialogState(eDialogState state);

    parts::DialogWindow* dialog_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::Button* sortButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::PartySelectButton* partyButtons_ = nullptr;
    parts::ability::PlayerInformationWindow* header_ = nullptr;
    parts::ability::CommandListWindow* abilityList_ = nullptr;
    parts::ability::EquipCommandWindow* slotWindow_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // inside abilityList_
    int position_ = 0;                            // party position: the menu system's chosen one at construction
    eState state_ = kStateSlot;
    eDialogState dialogState_ = kDialogOpen;
    int selectButton_ = -1;  // chosen slot button index
    int sortOrder_ = 0;      // 0 or 1: the order the next sort applies
    int comment_ = kCommentNone;
    MemberSwipe swipe_;
};

}  // namespace menu
