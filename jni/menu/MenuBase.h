#pragma once

#include <cstdint>

class MenuWidget;
class QelGraphics3D;

namespace menu {

namespace parts {
class Button;
class MenuPartsBase;
class PartySelectButton;
class TitleName;
class TitleNameLong;
}  // namespace parts

// Base of every menu screen. A screen is created with new by MenuSystem::callMenu, which then calls initialize; the
// menu system later calls terminate and deletes it. The screen owns its widget; its parts belong to the menu
// system's slots. Constructors only zero the screen's pointers and states: doInitialize creates the parts, fills the
// pad grids and hands them to the widget, and doTerminate deletes the parts again.
//
// Each update execute runs the widget, then onExecute, the screen's small state machine; each draw drawBG runs first,
// then (between the parts' back and front groups) draw: the widget, then onDraw. (MenuBase.cpp)
//
// Closing runs terminate, then the release of every part, then the destructor.
class MenuBase {
public:
    MenuBase() = default;
    MenuBase(const MenuBase&) = delete;
    MenuBase& operator=(const MenuBase&) = delete;
    // Deletes the widget and the items it still holds. The menu system deletes a screen only after every part is
    // released, so parts never remove items from a deleted widget.
    virtual ~MenuBase();

    // Creates the widget when missing, then doInitialize.
    void initialize();
    // doTerminate; the widget stays until the screen is deleted.
    void terminate();
    void draw(QelGraphics3D* g);
    // The widget's Update, then onExecute. The screen may be deleted inside onExecute (MenuSystem::terminate):
    // nothing of it is touched afterwards.
    void execute();

    MenuWidget* widget() const { return widget_; }

    virtual void doInitialize() = 0;
    virtual void doTerminate() = 0;
    virtual void onDraw(QelGraphics3D* g) = 0;
    virtual void onExecute() = 0;
    // The menu wallpaper (texture slot 11) at 0, 0.
    virtual void drawBG(QelGraphics3D* g);

protected:
    // ---- What screens share (MenuBaseParts.cpp) ----

    // Creates a part of the kind into `part` when it is still null; `part` stays null when the slots are full.
    template <class Part>
    Part* makePart(Part*& part, int kind) {
        if (part == nullptr) part = static_cast<Part*>(makePartOfKind(kind));
        return part;
    }
    // Deletes the part through the menu system and nulls the pointer; a null pointer is left alone.
    template <class Part>
    void dropPart(Part*& part) {
        dropPartOfKind(part);
        part = nullptr;
    }

    // The back button (id 1) at its lower-right place; null when it could not be created.
    parts::Button* createBackButton(parts::Button*& button);
    // The four party buttons of a party screen, the one of `position` checked; `locked` ones only show the member.
    parts::PartySelectButton* createPartyButtons(parts::PartySelectButton*& buttons, int position, bool locked);
    // The screen title across the top, 640 x 32 at 0, 0, showing system message `messageID`.
    parts::TitleName* createTitle(parts::TitleName*& title, int messageID);
    parts::TitleNameLong* createTitleLong(parts::TitleNameLong*& title, int messageID);
    // The widget fired the back button this update, or (with no result) the host's back key was pressed.
    bool isBackRequested() const;
    // The widget's result of this update: the fired item's id, or -1 when nothing fired.
    int tappedID() const;
    // The comment bar of the ability, magic and item screens: window frame 25 across the screen at `y`, `height`
    // high, and `text` (null: none) at font size 14, wrapped at 560 and centred as a block on 320, `textY`.
    void drawCommentBar(QelGraphics3D* g, float y, float height, const char* text, float textY) const;

    MenuWidget* widget_ = nullptr;  // owned; null until initialize

private:
    parts::MenuPartsBase* makePartOfKind(int kind);
    void dropPartOfKind(parts::MenuPartsBase* part);
};

}  // namespace menu
