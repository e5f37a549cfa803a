/*
 * Implements a menu button that reports its presses to its owner as a kResultFired result carrying
 * its id. Touches pass through a wait and lock filter before they reach MenuItem, and a release
 * that was no drag fires. A bound key takes the shorter way from Update through Fire.
 */
#include "ui/JobsMenuButton.h"

#include <cstdint>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "ui/MenuWidget.h"

JobsMenuButton::JobsMenuButton() {
    kind = kItemButton;
    tapSe = static_cast<int>(SoundEffect::Select);
    typeIconId = -1;
    isEnableCursor = false;
    Initialize();
}

JobsMenuButton::JobsMenuButton(BUTTON_TYPE type, int buttonId, int value, const char* label, int x, int y, int w, int h)
    : JobsMenuButton(type, buttonId, value, label, x, y, w, h, static_cast<int>(SoundEffect::Select)) {}

JobsMenuButton::JobsMenuButton(BUTTON_TYPE type, int buttonId, int value, const char* label, int x, int y, int w, int h,
                               int se) {
    kind = kItemButton;
    // Must run before SetParam, as it would reset buttonType and iconId to their defaults.
    Initialize();
    SetParam(type, buttonId, value, label, x, y, w, h, se);
}

void JobsMenuButton::Initialize() {
    MenuItem::Initialize();
    buttonType = kTypeWindow;
    iconId = -1;
    waitCount = 0;
    messageColor = 0xFFFFFFFFu;
    glowColor = 0xFFFFFFFFu;
    fontSize = -1;
    isIconActive = false;
    isBlink = false;
    isHighlight = true;
    isHighlightLast = false;
    isSelected = false;
    highlightWait = 0;
    isLocked = false;
    abilityIconId = -1;
    abilityIconPosition = {0.0f, 0.0f};
    keyCode = 0;
    messageType = kMessageSingleLine;
}

// Leaves the wait, lock and highlight state alone, so a reused button keeps them unless Initialize
// is called too.
void JobsMenuButton::SetParam(BUTTON_TYPE type, int buttonId, int value, const char* label, int x, int y, int w, int h,
                              int se) {
    buttonType = type;
    id = buttonId;
    iconId = value;
    tapSe = se;
    typeIconId = -1;
    isEnableCursor = false;
    SetText(label);
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = contentSize = {static_cast<float>(w), static_cast<float>(h)};
}

// Unlike a tap, this neither flips the toggle nor looks at tapMode.
void JobsMenuButton::Fire() {
    Game().sound.ReserveSE(tapSe);
    if (owner != nullptr) owner->SetResultParam(kResultFired, id, 0);
}

void JobsMenuButton::TouchDown(fVector2& p) {
    if (IsWaiting() || isLocked) return;
    MenuItem::TouchDown(p);
}

void JobsMenuButton::TouchMove(fVector2& p) {
    if (IsWaiting() || isLocked) return;
    MenuItem::TouchMove(p);
    if (!isQuickTrigger) return;
    // A touch held on a quick-trigger button fires without being lifted: once the count passes the
    // delay, a press and a release are played at the current point.
    if (++quickTriggerCount > kQuickTriggerDelay) {
        TouchDown(p);
        TouchUp(p);
    }
}

void JobsMenuButton::TouchUp(fVector2& p) {
    if (IsWaiting() || isLocked) return;
    if (!isDrag) {
        // The release point is not tested: a touch that never became a drag fires wherever it ends.
        Game().sound.ReserveSE(tapSe);
        if (isToggleMode) isToggled = !isToggled;
        // In second-tap mode the first tap sounds and toggles but is not reported. The test stands
        // before MenuItem::TouchUp and so sees the item released before this one.
        if (owner != nullptr && (tapMode != kTapSecondTap || owner->lastReleasedItem == this)) {
            owner->SetResultParam(kResultFired, id, 0);
        }
    }
    MenuItem::TouchUp(p);
}

// Waiting does not block enter and leave; just the lock does.
void JobsMenuButton::TouchEnter(fVector2& p) {
    if (!isLocked) MenuItem::TouchEnter(p);
}

void JobsMenuButton::TouchLeave(fVector2& p) {
    if (!isLocked) MenuItem::TouchLeave(p);
}

void JobsMenuButton::Update() {
    // The bound avoids signed overflow, which is undefined.
    if (waitCount > INT32_MIN) --waitCount;  // keeps falling below 0, without effect
    // The key fires even while the button waits or is locked.
    if (keyCode != 0 && Game().KeyTrigger(keyCode)) Fire();
}

void JobsMenuButton::Activate() {
    isVisible = isEnable = isTouchable = isActive = true;
}

void JobsMenuButton::InActivate() {
    // Leaves first, while the flags still show the button as active.
    Leave();
    isVisible = isEnable = isTouchable = isActive = false;
}
