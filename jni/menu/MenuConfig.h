#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

namespace menu {

namespace parts {
class Button;
class DialogWindow;
class TitleName;
class Window;
namespace config {
class ListWindow;
}
}  // namespace parts

// The options screen: volumes, battle mode and speeds, re-equip, cursor memory, oblique movement and pad type,
// written into the game's option words as they change; it also leads to the bestiary and the help and offers a
// return to the title. (MenuConfig.cpp)
class MenuConfig : public MenuBase {
public:
    enum eState : int32_t {
        kStateNormal = 0,
        kStateReturnToTitle = 1,
    };
    enum eDialogState : int32_t {
        kDialogAsk = 0,
        kDialogAnswer = 1,
        kDialogClose = 2,
    };
    enum eItemID : int32_t {
        kInfoWindowID = 50,
        kFirstOptionID = 84,  // 84 to 101: the battle, speed, re-equip and cursor buttons
        kLastOptionID = 101,
        kScreenFixOnID = 104,
        kScreenFixOffID = 105,
        kObliqueOnID = 106,
        kObliqueOffID = 107,
        kPadType0ID = 116,
        kPadType1ID = 117,
    };
    enum eMessage : int32_t {
        kMessageTitle = 30,
        kMessageReturnToTitle = 168,
    };

    // The list row last selected; reset when the menu starts.
    static int selectID_;
    static void reset() { selectID_ = 0; }

    MenuConfig() = default;

    void doInitialize() override;
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

private:
    void normalState();
    void dialogState();
    // A tap on option button `id`: the matching setter with its value.
    void selectOption(int id);

    eState state_ = kStateNormal;
    eDialogState dialogState_ = kDialogAsk;
    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::Window* infoWindow_ = nullptr;
    parts::DialogWindow* dialog_ = nullptr;
    parts::config::ListWindow* list_ = nullptr;
};

}  // namespace menu
