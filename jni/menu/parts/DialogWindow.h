#pragma once

#include <cstdint>

#include "menu/parts/MenuPartsBase.h"

namespace menu::parts {

// The game core's modal dialog, opened for a screen; it has no widget items. While the dialog runs the game core
// runs it instead of the menu, so a screen that polls result() sees the final answer. Screens create it on demand
// and delete it once answered. (DialogWindow.cpp)
class DialogWindow : public MenuPartsBase {
public:
    enum eType : int32_t {
        kMessage = 0,  // any key or a touch closes it with kResultYes
        kYesNo = 1,
        kThreeWay = 2,
    };
    // What result() answers.
    enum eResult : int32_t {
        kResultYes = 100,  // also the answer of a closed message
        kResultNo = 101,   // where the choice cursor starts
        kResultThird = 102,
        kResultCancel = 103,  // the back or cancel key
    };

    explicit DialogWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(const char* text, eType type, int softKeys);
    void create(int messageID, eType type, int softKeys);
    void create(const char* title, const char* text, eType type, int softKeys);
    void create(int titleID, int textID, eType type, int softKeys);
    static int result();
    // True once the dialog has closed with any of its answers.
    static bool answered();

    // Lets the game core stop drawing the dialog.
    void release() override;
};

}  // namespace menu::parts
