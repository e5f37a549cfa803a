#pragma once

#include <cstdint>

#include "menu/MemberSwipe.h"
#include "menu/MenuBase.h"

class JobsMenuJobListControl;

namespace menu {

namespace parts {
class Button;
class DialogWindow;
class PartySelectButton;
class PlayerInformationWindow;
class TitleName;
namespace job {
class JobInformationWindow;
class JobSelectList;
}  // namespace job
}  // namespace parts

// The job change of one member (screen 10): the learned jobs as models of the member, a description, a yes/no
// question; yes starts the job-change flow on the ability screen. (MenuJobSelect.cpp)
class MenuJobSelect : public MenuBase {
public:
    enum eState : int32_t {
        kStateNormal = 0,
        kStateDialog = 1,
        kStateSliding = 2,
    };
    enum eDialogState : int32_t {
        kDialogOpen = 0,
        kDialogWait = 1,
        kDialogClose = 2,
    };
    enum eItemID : int32_t {
        kJobListID = 70,
        kJobWindowID = 71,
    };
    enum eMessage : int32_t {
        kMessageTitle = 23,
        kMessageCastOffRefused = 50,
        kMessageConfirm = 631,
    };
    static constexpr int kSelectedAnimation = 14;

    MenuJobSelect();

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    // Refreshes rows and the job window outside the dialog, then the state's handler.
    void onExecute() override;

    int selectPartyButton(int position);
    int changePartyButton(bool next);

private:
    void selectButton(int id);
    void normalState();
    void dialogState();
    void slide();
    void slideState();
    void changeState(eState state);
    void changeDialogState(eDialogState state);
    // Enabled rows, the selected row's animation and the job window follow the list.
    void updateRows();
    void confirmJob();

    parts::DialogWindow* dialog_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::PlayerInformationWindow* header_ = nullptr;
    parts::job::JobSelectList* jobList_ = nullptr;
    parts::job::JobInformationWindow* jobWindow_ = nullptr;
    parts::PartySelectButton* partyButtons_ = nullptr;
    JobsMenuJobListControl* listControl_ = nullptr;  // inside jobList_
    int position_ = 0;                               // party position: the menu system's chosen one at construction
    eState state_ = kStateNormal;
    eDialogState dialogState_ = kDialogOpen;
    int selectJob_ = 0;
    int selectRow_ = -1;
    bool answerYes_ = false;
    MemberSwipe swipe_;
};

}  // namespace menu
