#pragma once

#include "menu/parts/MenuPartsBase.h"

namespace menu::parts {

class Button;
class Fade;
class Window;

// The main menu's command column: a framed window and ten command buttons in two columns of five rows, with a
// darkening fade that can cover them. (MainSelect.cpp)
class MainSelect : public MenuPartsBase {
public:
    static constexpr int kCommands = 10;
    static constexpr int kFirstCommandMessage = 23;  // command i shows system message 23 + i

    explicit MainSelect(MenuWidget* owner);

    void create(int windowID, const int ids[kCommands]);
    // On the first button whose id is `id`.
    void setShowCursor(int id, bool show);
    void setEnable(int id, bool enable);
    // On all ten.
    void setShowCursor(bool show);
    void setEnable(bool enable);
    // On: a black half-transparent fade over the part, `extra` larger than it; off: no fade.
    void showFade(bool on, const fVector2& extra);

    void release() override;

private:
    Button* findButton(int id) const;

    int ids_[kCommands] = {};
    Window* window_ = nullptr;
    Button* buttons_[kCommands] = {};
    Fade* fade_ = nullptr;
};

// The map name, play time and money below the main menu's commands, of the running game or of a save slot.
// (MainOptionWindow.cpp)
class MainOptionWindow : public MenuPartsBase {
public:
    explicit MainOptionWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int windowID);
    // The summary of save slot `slot`, or kRunningGame.
    void useSaveInfo(int slot);
    void setMessage(const char* text);

    void release() override;
    void setSize(float w, float h) override;
    void setSize(const fVector2& size) override;
    void setPosition(float x, float y) override;
    void setPosition(const fVector2& position) override;
    void drawFront(QelGraphics3D* g) override;

private:
    Window* window_ = nullptr;
    int saveSlot_ = kRunningGame;
};

}  // namespace menu::parts
