#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class MainOptionWindow;
class MemberSelectWindow;
class PlayerStatusList;
class TitleName;
}  // namespace parts

// The party-member picker in front of the job, ability, magic, equipment and status screens: a picker gives its
// title and the screen a valid choice opens. (MenuMemberSelect.cpp)
class MenuMemberSelect : public MenuBase {
public:
    enum eItemID : int32_t {
        kStatusListID = 28,
        kFirstImageID = 29,  // 29 to 32
        kOptionWindowID = 33,
        kSelectListID = 41,
        kSelectFrameID = 42,
    };

    explicit MenuMemberSelect(int titleMessage) : titleMessage_(titleMessage) {}

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override;
    // The chosen position into the menu system and both lists.
    virtual void touchMemberSelect(int position);

protected:
    // A picker's choice: refuses an empty position, else opens `next`; then resets both lists' touch.
    void pickMember(int position, int next);

    parts::PlayerStatusList* statusList_ = nullptr;
    parts::MemberSelectWindow* selectWindow_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::MainOptionWindow* optionWindow_ = nullptr;
    parts::Button* backButton_ = nullptr;
    int titleMessage_;
    JobsMenuListControl* statusListControl_ = nullptr;  // inside statusList_
    JobsMenuListControl* selectListControl_ = nullptr;  // inside selectWindow_
};

// The pickers: title message and the screen a choice opens. (MenuMemberSelect.cpp)
class MenuJob : public MenuMemberSelect {
public:
    MenuJob() : MenuMemberSelect(23) {}
    void touchMemberSelect(int position) override;
};
class MenuAbility : public MenuMemberSelect {
public:
    MenuAbility() : MenuMemberSelect(24) {}
    void touchMemberSelect(int position) override;
};
class MenuMagicSkill : public MenuMemberSelect {
public:
    MenuMagicSkill() : MenuMemberSelect(26) {}
    void touchMemberSelect(int position) override;
};
class MenuEquip : public MenuMemberSelect {
public:
    MenuEquip() : MenuMemberSelect(27) {}
    void touchMemberSelect(int position) override;
};
class MenuStatus : public MenuMemberSelect {
public:
    MenuStatus() : MenuMemberSelect(28) {}
    void touchMemberSelect(int position) override;
};

}  // namespace menu
