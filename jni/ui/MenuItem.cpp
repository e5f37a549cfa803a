/*
 * Supplies the default touch, scroll and text behaviour that the widget classes extend. A touch
 * runs from TouchDown, which records its start, through TouchMove, which scrolls the content once
 * the touch counts as a drag, to TouchUp, which names the item to its owner. Subclasses that
 * override a step call the base version to keep this state current.
 */
#include "ui/MenuItem.h"

#include <algorithm>
#include <cstring>

#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace {

// Per axis: the upper bound 0 first, then the lower bound size - content, so that content smaller than the item
// ends with a positive offset.
float ClampAxis(float value, float size, float content) {
    // For size 200 and content 500 the result lies between -300 and 0; for content 150 it is
    // always 50.
    return static_cast<float>(std::max(std::min(0, TruncToInt(value)), TruncToInt(size - content)));
}

}  // namespace

MenuItem::MenuItem() : kind(kItemPlain) {
    // Initialize deletes the old text, so the pointer must be null before its first call.
    text = nullptr;
    MenuItem::Initialize();
}

MenuItem::~MenuItem() {
    MenuItem::Finalize();
}

void MenuItem::Initialize() {
    id = 0;
    isEnable = true;
    isVisible = true;
    isTouching = false;
    isActive = false;
    isPressed = false;
    isDrag = false;
    isToggled = false;
    isToggleMode = false;
    isTouchable = true;
    isRememberActive = true;
    tapMode = kTapConfirm;
    owner = nullptr;
    position = size = touchMargin = flickVelocity = contentSize = scroll = {0.0f, 0.0f};
    touchStartPosition = touchBeforePosition = touchPosition = {0.0f, 0.0f};
    textSize = -1;
    delete[] text;
    text = nullptr;
    textAnchor = 0x12;
    textOffset = {0.0f, 0.0f};
    alpha = 255;
    padConfirmPress = padCancelPress = padPickPress = false;
    padPickPosition = {0.0f, 0.0f};
    isPadEnable = true;
    isNotOwned = false;
    priority = 0;
    isQuickTrigger = false;
    quickTriggerCount = 0;
}

void MenuItem::Finalize() {
    delete[] text;
    text = nullptr;
}

void MenuItem::Enter() {}

void MenuItem::Leave() {
    isTouching = false;
    isPressed = false;
    isDrag = false;
}

void MenuItem::TouchDown(fVector2& p) {
    isPressed = true;
    isTouching = true;
    isDrag = false;
    touchStartPosition = touchBeforePosition = touchPosition = p;
}

void MenuItem::TouchMove(fVector2& p) {
    touchBeforePosition = touchPosition;
    touchPosition = p;
    if (!isDrag) {
        // The move that crosses the threshold only starts the drag, so the content does not jump.
        // From y 100, moves to 110 and 118 scroll nothing; a further move to 123 scrolls by 5.
        if (CalcTouchMove().Length() >= kDragThreshold) isDrag = true;
        return;
    }
    const fVector2 d = touchPosition - touchBeforePosition;
    if (d.x == 0.0f && d.y == 0.0f) return;
    scroll.x = ClampAxis(scroll.x + d.x, size.x, contentSize.x);
    scroll.y = ClampAxis(scroll.y + d.y, size.y, contentSize.y);
}

void MenuItem::TouchUp(fVector2& p) {
    if (owner != nullptr) owner->lastReleasedItem = this;
    // isDrag is left as it is, so code that runs after this call can still tell a drag from a tap.
    isPressed = false;
    isTouching = false;
    touchPosition = p;
}

void MenuItem::TouchEnter(fVector2& /*p*/) {
    isPressed = true;
}

void MenuItem::TouchLeave(fVector2& /*p*/) {
    isPressed = false;
    isTouching = false;
}

void MenuItem::Update() {}
void MenuItem::Draw(QelGraphics3D& /*g*/) {}
void MenuItem::Activate() {}
void MenuItem::InActivate() {}

void MenuItem::SetScrollPosition(fVector2& p) {
    scroll.x = ClampAxis(p.x, size.x, contentSize.x);
    scroll.y = ClampAxis(p.y, size.y, contentSize.y);
}

void MenuItem::SetText(const char* s) {
    // The copy is made before the old text is deleted, so s may point into the current text. Null
    // removes the text.
    char* copy = nullptr;
    if (s != nullptr) {
        const size_t length = std::strlen(s);
        copy = new char[length + 1];
        std::memcpy(copy, s, length + 1);
    }
    delete[] text;
    text = copy;
}

// Content smaller than the item gives 0 here, whereas ClampAxis gives a positive offset. Size 200
// with content 500 gives -300 in both.
fVector2 MenuItem::CalcScrollMin() const {
    return {std::min(0.0f, -std::max(contentSize.x - size.x, 0.0f)),
            std::min(0.0f, -std::max(contentSize.y - size.y, 0.0f))};
}

fVector2 MenuItem::CalcTouchMove() const {
    return touchPosition - touchStartPosition;
}

void MenuItem::setPriority(int n) {
    priority = n;
    if (owner != nullptr) owner->Sort();
}
