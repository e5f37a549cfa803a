#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

// The button of every screen (kind 1): a frame of one of 22 draw types, an optional icon, one- or multi-line text, a
// lock, a delay before it shows and a key that fires it without touching. It fires on release (tap modes 0, 1), on a
// second tap (mode 2) or, as a quick trigger, at touch-down and then every tick after 14 ticks of holding. Firing
// plays tapSe and reports (1, id, 0) to the owner (JobsMenuButton.cpp; drawing in JobsMenuButtonDraw.cpp).
class JobsMenuButton : public MenuItem {
public:
    // The frame drawn behind the content; 0 and values above 22 draw none.
    enum BUTTON_TYPE : int32_t {
        kTypeNone = 0,
        kTypeWindow = 1,
        kTypeBorder = 2,        // border window lit while active, toggled
        kTypeButton = 3,        // pressed while active or toggled
        kTypeUnderline = 4,     // two fading lines along the bottom
        kTypeBorderLast = 5,    // also lit while the owner's last active item
        kTypeBorderToggle = 6,  // toggled shown in the frame
        kTypeBorderFramed = 7,  // as kTypeBorder with the second frame
        kTypeFrame = 8,
        kTypeBlank = 9,
        kTypeArrowLeft = 10,
        kTypeArrowRight = 11,
        kTypeBookArrowLeft = 12,
        kTypeBookArrowRight = 13,
        kTypeMainCommand = 14,
        kTypePartyTab = 15,
        kTypeOption = 16,
        kTypePlay = 17,
        kTypeStop = 18,
        kTypeGlow = 19,
        kTypeRound = 20,
        kTypeIcon = 21,       // icon typeIconId, one higher while pressed or toggled
        kTypeTitleIcon = 22,  // frame typeIconId of the title icons' animation
    };
    enum eMessageType : int32_t {
        kMessageSingleLine = 0,
        kMessageMultiLine = 1,  // other values draw no text
    };

    // Ticks of holding after which a quick-trigger button repeats every tick.
    static constexpr int kQuickTriggerDelay = 14;
    // Draws without highlight after the pad arrives on a cell with kCellHoldHighlight.
    static constexpr int kArrivalHighlightWait = 4;
    // The host's back key (SetKeyCodeSoft2).
    static constexpr int32_t kBackKey = 0x400000;

    JobsMenuButton();
    JobsMenuButton(BUTTON_TYPE type, int id, int value, const char* text, int x, int y, int w, int h);
    JobsMenuButton(BUTTON_TYPE type, int id, int value, const char* text, int x, int y, int w, int h, int se);

    void Initialize() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void TouchEnter(fVector2& p) override;
    void TouchLeave(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;
    void Activate() override;
    void InActivate() override;

    void SetParam(BUTTON_TYPE type, int id, int value, const char* text, int x, int y, int w, int h, int se);
    void setEnableCursor(bool on) { isEnableCursor = on; }
    void setAlpha(unsigned char a) { alpha = a; }
    void setMessageColor(int c) { messageColor = static_cast<uint32_t>(c); }
    void setMessageType(eMessageType t) { messageType = t; }
    void setLock(bool on) { isLocked = on; }
    bool isLock() const { return isLocked; }
    void SetKeyCodeSoft2() { keyCode = kBackKey; }

    int32_t buttonType;     // BUTTON_TYPE
    int32_t iconId;         // drawn before the text; none when negative
    int32_t tapSe;          // sound effect played when the button fires
    int32_t waitCount;      // while above 0 neither drawn nor touched; falls by 1 every tick
    int32_t typeIconId;     // the icon of kTypeIcon, the title icon of kTypeTitleIcon
    bool isEnableCursor;    // a hand is drawn at the left edge
    uint32_t messageColor;  // 0xRRGGBBAA; its alpha is also the hand's
    uint32_t glowColor;     // the kTypeGlow band
    int32_t fontSize;       // 0 or less keeps the renderer's size
    bool isIconActive;      // the icon one higher is drawn while active
    bool isBlink;           // the text is hidden in one of every four 12-tick phases
    bool isHighlight;       // types 2, 5, 6, 7 show active and toggled
    bool isHighlightLast;   // type 5 is lit while its owner's lastActiveItem
    bool isSelected;        // the chosen button of a group, for the pad (kCellArrivalTap, kCellSelectedOnly)
    int32_t highlightWait;  // draws left without highlight (types 2, 3, 6, 7)
    bool isLocked;          // ignores touches, drawn darkened with a lock
    int32_t abilityIconId;  // battle ability icon inside the button; none when negative
    fVector2 abilityIconPosition;
    int32_t keyCode;      // a game key bit that fires the button, 0 for none
    int32_t messageType;  // eMessageType

private:
    // JobsMenuButtonDraw.cpp
    void DrawFrame(QelGraphics3D& g);
    void DrawGlow(QelGraphics3D& g);
    void DrawContent(QelGraphics3D& g);
    bool IsWaiting() const { return waitCount > 0; }
    void Fire();
};
