#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class MainSelect;
class PlayerStatusList;
class Window;
}  // namespace parts

// The formation (screen 1): two taps swap two positions, or move one member between the rows. (MenuFormation.cpp)
class MenuFormation : public MenuBase {
public:
    enum eItemID : int32_t {
        kListID = 28,
        kFirstFrameID = 29,  // 29 to 32
        kInfoWindowID = 33,
        kSelectID = 64,
        kFirstCommandID = 54,  // 54 to 63: the main menu's commands, shown disabled
    };
    enum eMessage : int32_t {
        kMessageHelp = 35,
        kMessageHelpTv = 700,
    };

    MenuFormation() = default;

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* /*g*/) override {}
    void onExecute() override;

private:
    // The main menu's column, disabled under a fade.
    void createSelectList();
    void pickRow(int row);

    parts::Button* backButton_ = nullptr;
    parts::MainSelect* select_ = nullptr;
    parts::PlayerStatusList* playerList_ = nullptr;
    parts::Window* infoWindow_ = nullptr;
    JobsMenuListControl* list_ = nullptr;  // inside playerList_
    int firstPick_ = -1;
};

}  // namespace menu
