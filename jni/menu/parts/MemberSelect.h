#pragma once

#include "menu/parts/MenuPartsBase.h"

class JobsMenuListControl;

namespace menu::parts {

class Button;
class PlayerImage;
class Window;

// A framed list of the party's member names. (MemberSelectWindow.cpp)
class MemberSelectWindow : public MenuPartsBase {
public:
    explicit MemberSelectWindow(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int listID, int windowID);
    void createFrameWindow(int windowID);
    void createSelectWindow(int listID);
    JobsMenuListControl* list() const { return list_; }

    void release() override;

private:
    Window* frame_ = nullptr;
    JobsMenuListControl* list_ = nullptr;  // in the owner widget
};

struct PartySelectButtonCreateParam {
    int ids[4];
};

// The row of four member buttons, each with the member's head, across the top of the party screens; locked, they
// are greyed and take no input. (PartySelectButton.cpp)
class PartySelectButton : public MenuPartsBase {
public:
    static constexpr int kButtons = 4;

    explicit PartySelectButton(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(const PartySelectButtonCreateParam& ids, bool locked);
    // Checks (or unchecks) member `index`'s button and lights its figure; the others follow the lock.
    void check(int index, bool on);
    // Re-places the four figures.
    void setAnime();

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    PlayerImage* images_[kButtons] = {};
    Button* buttons_[kButtons] = {};
    bool locked_ = false;
};

}  // namespace menu::parts
