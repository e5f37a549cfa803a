#pragma once

#include <cstdint>

#include "menu/MemberSwipe.h"
#include "menu/MenuBase.h"

namespace menu {

namespace parts {
class Button;
class PartySelectButton;
class TitleName;
namespace status {
class PlayerInformationWindow;
class Window;
}  // namespace status
}  // namespace parts

// Base of the two status pages, and the party-switching rules that the job, ability, magic and equipment screens
// repeat. (MenuStatus.cpp)
class MenuStatusBase : public MenuBase {
public:
    enum eMode : int32_t {
        kModeNormal = 0,
        kModeSliding = 1,
    };
    enum eItemID : int32_t {
        kPageButtonID = 15,
        kStatusWindowID = 16,
        kStatusListID = 17,
    };
    enum eMessage : int32_t {
        kMessageTitle = 28,
        kMessagePageButton = 448,
    };

    MenuStatusBase();

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override;

    virtual void createWindow() {}
    virtual void createPageButton() {}
    // The main menu.
    virtual void selectBackButton();
    virtual void selectPageButton() {}
    // 1 when the member changed, else 0 (with sound 0 and the current button checked again).
    virtual int selectPartyButton(int position);
    virtual int changePartyButton(bool next);

protected:
    void normalState();
    // The member swipe of the header (MemberSwipe), entering kModeSliding on a release with a direction.
    void slide();
    void slideState();
    // The page's button handling of one tap result (or of the back key without one).
    void selectButton(int id);
    // Deletes the status window.
    void releaseWindow();
    // The page button, as both pages make it.
    void makePageButton();

    parts::status::Window* window_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::Button* backButton_ = nullptr;
    parts::Button* pageButton_ = nullptr;
    parts::PartySelectButton* partyButtons_ = nullptr;
    parts::status::PlayerInformationWindow* header_ = nullptr;
    int position_ = 0;  // party position shown: the menu system's chosen one at construction
    eMode mode_ = kModeNormal;
    MemberSwipe swipe_;
};

// Parameters and battle commands (screen 17). (MenuStatus.cpp)
class MenuStatusParameter : public MenuStatusBase {
public:
    MenuStatusParameter() = default;
    void createWindow() override;
    void createPageButton() override;
    void selectPageButton() override;
    int selectPartyButton(int position) override;
    int changePartyButton(bool next) override;
};

// Equipment and the equippable kinds (screen 18). (MenuStatus.cpp)
class MenuStatusAbility : public MenuStatusBase {
public:
    MenuStatusAbility() = default;
    void createWindow() override;
    void createPageButton() override;
    void selectPageButton() override;
    int selectPartyButton(int position) override;
    int changePartyButton(bool next) override;
};

}  // namespace menu
