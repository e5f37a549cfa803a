#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"
#include "ui/MenuItemCollection.h"

class MenuWidget;
class QelGraphics3D;

// The kind number of every widget item. The container's pad navigation and CalcTouchPos dispatch on it, so each
// class sets its own in its constructor and nothing changes it afterwards.
enum eMenuItemKind : int32_t {
    kItemPlain = 0,          // MenuItem, MenuButton, MenuPanel
    kItemButton = 1,         // JobsMenuButton
    kItemEquipList = 2,      // JobsMenuEquipList
    kItemList = 3,           // JobsMenuListControl
    kItemItemList = 4,       // JobsMenuItemListControl
    kItemConfigList = 5,     // JobsMenuConfigListControl
    kItemScrollBar = 6,      // JobsMenuScrollBar
    kItemHorizontalBar = 7,  // JobsMenuHolizontalBar
    kItemScrollWindow = 8,   // JobsMenuScrollWindow
    kItemSlidePad = 9,       // JobsMenuSlidePad
    kItemSaveList = 10,      // JobsMenuSaveListControl
    kItemJobList = 11,       // JobsMenuJobListControl
};

// How a tap fires (MenuItem::tapMode). Buttons fire on every tap in modes 0 and 1 and only on a second tap on the
// same button in mode 2; the list controls read the three modes their own way (a tap confirms; a first tap selects
// and a second confirms; the selection moves on release and a tap on the selection confirms).
enum eTapMode : int32_t {
    kTapConfirm = 0,
    kTapSelectThenConfirm = 1,
    kTapSecondTap = 2,
};

// A touch that has moved this far (logical units) from where it began is a drag, never a tap.
inline constexpr float kDragThreshold = 16.0f;

// The base of every touchable element: a rectangle of the 640 x 384 logical screen with an id, state bytes, an
// optional owned text and a scroll offset. Its container (MenuWidget) feeds it touches in item-local coordinates
// ((0, 0) is the item's top-left corner), pad-simulated touches, one Update per frame and Draw; items report what
// they did only through their owner's SetResultParam. Created with new by a screen; the container owns it unless
// isNotOwned is set. Game thread only (MenuItem.cpp).
class MenuItem {
public:
    MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // Virtual operations in slot order.
    virtual ~MenuItem();
    virtual void Initialize();
    virtual void Finalize();
    virtual void Enter();
    virtual void Leave();
    virtual void TouchDown(fVector2& p);
    virtual void TouchMove(fVector2& p);
    virtual void TouchUp(fVector2& p);
    virtual void TouchEnter(fVector2& p);
    virtual void TouchLeave(fVector2& p);
    virtual void Update();
    virtual void Draw(QelGraphics3D& g);
    virtual void Activate();
    virtual void InActivate();
    virtual void SetScrollPosition(fVector2& p);

    void SetText(const char* s);
    void setTextSize(int n) { textSize = n; }
    void setTextAnchor(int flags) { textAnchor = flags; }
    void setTextOffset(float x, float y) { textOffset = {x, y}; }
    void setTextOffset(const fVector2& v) { textOffset = v; }
    const fVector2& getTextOffset() const { return textOffset; }
    // The lowest scroll offsets: 0, or minus the overhang of the content.
    fVector2 CalcScrollMin() const;
    // The drag vector of the current touch.
    fVector2 CalcTouchMove() const;
    // Takes effect only before the item is added: the collection never reorders.
    void setPriority(int n);

    int32_t id;
    bool isEnable;   // hit-tested, reachable by the pad cursor, updated
    bool isVisible;  // drawn
    bool isTouching;
    bool isActive;   // the container's active item
    bool isPressed;  // the finger is on the item
    bool isDrag;
    bool isToggled;
    bool isToggleMode;  // a tap flips isToggled
    bool isTouchable;
    bool isRememberActive;  // becoming active also makes it the container's lastActiveItem
    int32_t tapMode;        // eTapMode
    MenuWidget* owner;
    fVector2 position;
    fVector2 size;
    fVector2 touchMargin;    // extra hit area on each side for the start of a touch
    fVector2 flickVelocity;  // glide speed in units per update after a release; read by the scrolling kinds only
    fVector2 contentSize;
    fVector2 scroll;  // added to content coordinates to get item-local ones; normally 0 or negative
    fVector2 touchStartPosition;
    fVector2 touchBeforePosition;
    fVector2 touchPosition;
    int32_t textSize;  // 0 or less keeps the font size
    char* text;        // owned UTF-8 copy, or null
    int32_t textAnchor;
    fVector2 textOffset;
    int32_t alpha;         // 0 .. 255, for the subclasses' frames
    int32_t kind;          // eMenuItemKind
    bool padConfirmPress;  // the container holds a simulated touch for the confirm key or a direct key
    bool padCancelPress;   // ... for the cancel key
    bool padPickPress;     // ... on a list entry, started by a cursor move
    fVector2 padPickPosition;
    bool isPadEnable;     // keys may move inside, press or leave the item
    bool isNotOwned;      // the collection never deletes it
    int32_t priority;     // lower is drawn first and hit last
    bool isQuickTrigger;  // fires on touch-down, and a held button repeats
    int32_t quickTriggerCount;
};

// A plain test button of kind 0; no screen builds one (MenuButton.cpp).
class MenuButton : public MenuItem {
public:
    MenuButton(int id, const char* text, int x, int y, int w, int h);
    void TouchUp(fVector2& p) override;
    void Draw(QelGraphics3D& g) override;
};

// An item of kind 0 with an owning collection of its own, which it neither draws, updates nor touches
// (MenuButton.cpp).
class MenuPanel : public MenuItem {
public:
    MenuPanel(int id, int x, int y, int w, int h);
    ~MenuPanel() override;
    void Initialize() override;
    void AddItem(MenuItem* item);
    void RemoveItem(MenuItem* item);
    void Clear();

    MenuItemCollection items;
};
