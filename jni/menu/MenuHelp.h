#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

namespace menu {

namespace parts {
class Button;
class ScrollWindow;
class TitleName;
class Window;
namespace help {
class ListWindow;
}
}  // namespace parts

// Base of the two help screens: back button, title and the information line under it. (MenuHelp.cpp)
class MenuHelpBase : public MenuBase {
public:
    enum eItemID : int32_t {
        kInfoWindowID = 50,
        kListID = 16,
    };
    enum eMessage : int32_t {
        kMessageTitle = 381,
        kMessageListInformation = 167,
    };
    static constexpr int kInfoTextSize = 12;

    MenuHelpBase() = default;

    // The back button, the title and the information window.
    void doInitialize() override;
    // Deletes the information window, the title and the back button.
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    // The back button, or the host's back key with no tap, calls callBackButton.
    void onExecute() override;
    // Where back leads; nothing in the base.
    virtual void callBackButton();

    void setInfoWindowMessage(const char* text);

protected:
    parts::Button* backButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::Window* infoWindow_ = nullptr;
};

// The help topic list (screen 3): confirming a topic opens its page. (MenuHelp.cpp)
class MenuHelp : public MenuHelpBase {
public:
    MenuHelp() = default;

    void doInitialize() override;
    void doTerminate() override;
    // A confirmed topic becomes the game's help topic and opens the page; then the base's handling. Back may end the
    // whole menu: return at once after callBackButton.
    void onExecute() override;
    // Opened on the list: ends the whole menu (MenuSystem::terminate); else back to the options.
    void callBackButton() override;

private:
    parts::help::ListWindow* list_ = nullptr;
};

// One help topic's text in a scrolling window (screen 4). (MenuHelp.cpp)
class MenuHelpPage : public MenuHelpBase {
public:
    // Where the page text sits inside its window.
    static constexpr float kTextOffsetX = 50.0f;
    static constexpr float kTextOffsetY = 25.0f;

    MenuHelpPage() = default;

    void doInitialize() override;
    void doTerminate() override;
    // Opened on the page (from the field): ends the whole menu; else back to the list.
    void callBackButton() override;

private:
    parts::ScrollWindow* text_ = nullptr;
};

}  // namespace menu
