/*
 * Scrolls a set of owned child items inside a clipped rectangle and reports a tap on one of them
 * to the owner. A touch that begins inside picks a child and may arm a tap; movement past the drag
 * threshold turns it into scrolling, and a release on the same child fires the result. After
 * release, Update lets the last movement glide out. Dragging, gliding and a partner's syncing all
 * go through SetScrollPosition, which keeps the content within its limits. Create has to come
 * before the settings and the children, because it frees the old children and resets every
 * setting.
 */
#include "ui/JobsMenuItemListControl.h"

#include <algorithm>
#include <bit>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetIcons.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int kArrowBlinkTicks = 8;
constexpr int kFrameStyleGradient = 25;
constexpr int kFrameStyleTitle = 202;
constexpr int kFrameStyleField = 193;
// Far beyond any drag: a drag report is off until the owner sets a length.
constexpr uint32_t kNoDragReportBits = 0x7F7FFFEEu;
// The field frame reaches this far beyond the item on each side.
constexpr int kFieldFrameMarginX = 64;
constexpr int kFieldFrameMarginY = 40;

// Loses the friction and is cut to a whole number, stopping at 0 instead of changing sign, so a
// glide always comes to rest.
float SlowDown(float v) {
    if (v > 0.0f) return static_cast<float>(std::max(0, TruncToInt(v - JobsMenuListControl::kGlideFriction)));
    if (v < 0.0f) return static_cast<float>(std::min(0, TruncToInt(v + JobsMenuListControl::kGlideFriction)));
    return v;
}

// Scroll runs from low, which is negative when the content is larger than the view, up to 0. With
// low -120, a value of -150 becomes -120 and a value of 30 becomes 0. The outer min also gives 0
// if low should be positive.
float ClampAxis(float value, float low) {
    return static_cast<float>(std::min(0, std::max(TruncToInt(low), TruncToInt(value))));
}

}  // namespace

JobsMenuItemListControl::JobsMenuItemListControl() {
    kind = kItemItemList;
    // Must be null before Initialize runs, which deletes whatever items points to.
    items = nullptr;
    itemCount = 0;
    JobsMenuItemListControl::Initialize();
}

JobsMenuItemListControl::~JobsMenuItemListControl() {
    JobsMenuItemListControl::Release();
}

// Like the list control, owner, priority and isNotOwned stay for the container.
void JobsMenuItemListControl::Initialize() {
    if (items != nullptr) {
        // Needs the old itemCount, so this block stays ahead of the line that zeroes it. Slots
        // never filled are null, and deleting null does nothing.
        for (int i = 0; i < itemCount; ++i) delete items[i];
        delete[] items;
        items = nullptr;
    }
    tapMode = kTapConfirm;
    position = size = scroll = {0.0f, 0.0f};
    frameType = kFrameWindow;
    isArrowShow = true;
    isCursorEnable = false;
    isCursorVisible = true;
    isCursorBlink = false;
    isSelectOnTouch = true;
    itemCount = 0;
    isTouchIn = isTapArmed = isDragging = false;
    scrollPartner = nullptr;
    isDragReport = false;
    dragReportLength = std::bit_cast<float>(kNoDragReportBits);
    dragReportParam = -1;
    isResetActiveOnRelease = false;
    activeItem = nullptr;
    // TouchDown plays this sound only when it is above 0, so selection is silent until the owner
    // sets one.
    selectSE = -1;
    selectIndex = -1;
    touchIndex = -1;
}

void JobsMenuItemListControl::Finalize() {
    Release();
}

// Replaces all children with n empty slots; a negative n counts as 0. The caller then fills items
// with objects made by new, since the list deletes them itself.
void JobsMenuItemListControl::Create(int n) {
    Release();
    n = std::max(0, n);
    // The trailing parentheses set every slot to null, which the loops over items rely on to skip
    // unfilled ones.
    items = new MenuItem*[static_cast<size_t>(n)]();
    itemCount = n;
}

void JobsMenuItemListControl::Release() {
    Initialize();  // deletes the children
}

void JobsMenuItemListControl::SetSize(int x, int y, int w, int h) {
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = {static_cast<float>(w), static_cast<float>(h)};
}

// Takes p relative to the list's corner and turns it into content coordinates: with scroll.y at
// -50, a touch at y 30 falls on content y 80. The search runs backwards because later children are
// drawn over earlier ones, so the topmost wins where they overlap. Disabled children let the touch
// through to those beneath. Both edges count as inside.
int JobsMenuItemListControl::CalcTouchIndex(fVector2& p) {
    const fVector2 q = p - scroll;
    for (int i = itemCount - 1; i >= 0; --i) {
        const MenuItem* child = items[i];
        if (child == nullptr || !child->isEnable) continue;
        if (q.x >= child->position.x && q.x <= child->position.x + child->size.x && q.y >= child->position.y &&
            q.y <= child->position.y + child->size.y) {
            return i;
        }
    }
    return -1;
}

// Leaves at most one child active. An index that names no child, such as -1, deactivates them all
// and leaves activeItem null.
void JobsMenuItemListControl::SetActiveItem(int i) {
    activeItem = nullptr;
    for (int k = 0; k < itemCount; ++k) {
        if (items[k] == nullptr) continue;
        items[k]->isActive = k == i;
        if (k == i) activeItem = items[k];
    }
}

int JobsMenuItemListControl::GetActiveItemID() const {
    for (int k = 0; k < itemCount; ++k) {
        if (items[k] != nullptr && items[k]->isActive) return k;
    }
    return -1;
}

// Puts the partner at the same fraction of its own range. With this list at -50 of -200 and a
// partner whose limit is -400, the partner goes to -100. An axis that cannot scroll here sends the
// partner to 0, which also avoids dividing by zero.
void JobsMenuItemListControl::SyncScroll() {
    if (scrollPartner == nullptr) return;
    const fVector2 pm = scrollPartner->CalcScrollMin();
    const fVector2 m = CalcScrollMin();
    fVector2 target{m.x != 0.0f ? pm.x * scroll.x / m.x : 0.0f, m.y != 0.0f ? pm.y * scroll.y / m.y : 0.0f};
    scrollPartner->SetScrollPosition(target);
}

// Does not call SyncScroll itself; if it did, two lists that are each other's partner would call
// back and forth without end.
void JobsMenuItemListControl::SetScrollPosition(fVector2& p) {
    const fVector2 low = CalcScrollMin();
    scroll = {ClampAxis(p.x, low.x), ClampAxis(p.y, low.y)};
}

// Forgets the touch, the glide and the active child, but keeps selectIndex and the scroll
// position.
void JobsMenuItemListControl::ResetTouch() {
    isTouchIn = isTapArmed = isDragging = false;
    SetActiveItem(-1);
    touchIndex = 0;
    touchStartPosition = touchBeforePosition = touchPosition = flickVelocity = {0.0f, 0.0f};
}

void JobsMenuItemListControl::Leave() {
    MenuItem::Leave();
    ResetTouch();
}

void JobsMenuItemListControl::TouchDown(fVector2& p) {
    const bool inside = p.IsPointIn(2.0f, 2.0f, size.x - 4.0f, size.y - 4.0f);
    touchIndex = CalcTouchIndex(p);
    flickVelocity = {0.0f, 0.0f};
    // Happens even for a touch outside the inner area, so no child stays active from an earlier
    // touch. TouchMove and TouchUp both test isActive, which only the selection below sets again.
    ResetActiveItem();
    if (inside) {
        isTouchIn = true;
        isDragging = false;
        // Compares with selectIndex before it is updated below. In kTapSelectThenConfirm a first
        // tap on child 3 therefore only selects it, and the second tap, finding selectIndex
        // already 3, is armed and can fire.
        isTapArmed = tapMode == kTapConfirm ||
                     (tapMode == kTapSelectThenConfirm && touchIndex >= 0 && touchIndex == selectIndex);
        if (isSelectOnTouch) {
            MenuItem* child = touchIndex >= 0 ? items[touchIndex] : nullptr;
            // A child that is not touchable leaves selectIndex as it was and no child active, so
            // the release cannot fire.
            if (child != nullptr && child->isTouchable) {
                if (touchIndex != selectIndex && isVisible && selectSE > 0) Game().sound.ReserveSE(selectSE);
                selectIndex = touchIndex;
                SetActiveItem(touchIndex);
                child->isTouching = true;
            }
        } else {
            // Without selection on touch no index is kept, and TouchUp then has nothing to report.
            selectIndex = -1;
        }
        touchPosition = p;
    }
    MenuItem::TouchDown(p);
}

void JobsMenuItemListControl::TouchMove(fVector2& p) {
    if (!isTouchIn) return;
    // Measured from where the touch began and tested ahead of the drag threshold, so it does not
    // depend on scrolling having started. It is sent again on each move beyond the length; the
    // child's index travels in the owner's resultHand.
    if (isDragReport && selectIndex >= 0 && selectIndex < itemCount && items[selectIndex] != nullptr &&
        items[selectIndex]->isActive && items[selectIndex]->isEnable &&
        (p - touchStartPosition).Length() > dragReportLength && owner != nullptr) {
        owner->SetResultParam(kResultFired, id, dragReportParam);
        owner->resultHand = selectIndex;
    }
    // The move that crosses the threshold only starts the drag. touchPosition still holds the
    // touch-down point, so the next move scrolls by the whole distance covered since then.
    if (!isDragging) {
        if ((p - touchStartPosition).Length() >= kDragThreshold) isDragging = true;
        return;
    }
    const fVector2 d = p - touchPosition;
    if (d.x != 0.0f || d.y != 0.0f) {
        fVector2 target = scroll + d;
        SetScrollPosition(target);
        isTapArmed = false;
        // An active partner is left alone, so that two linked lists do not pull at each other.
        if (scrollPartner == nullptr || !scrollPartner->isActive) SyncScroll();
    }
    // The latest movement becomes the glide speed, so a final move of zero length leaves no glide.
    flickVelocity = d;
    touchPosition = p;
}

void JobsMenuItemListControl::TouchUp(fVector2& p) {
    if (isTouchIn && !isDragging && isTapArmed && selectIndex >= 0 && selectIndex < itemCount &&
        CalcTouchIndex(p) == selectIndex && owner != nullptr) {
        MenuItem* child = items[selectIndex];
        if (child != nullptr && child->isEnable && child->isActive) {
            // Flipped before the result is set, so the child already shows its new state when the
            // owner learns of the tap.
            if (child->isToggleMode) child->isToggled = !child->isToggled;
            owner->SetResultParam(kResultFired, child->id, selectIndex);
            if (isVisible) Game().sound.ReserveSE(static_cast<int>(SoundEffect::Select));
        }
    }
    // Has to follow the tap test above, which needs the child still active.
    if (isResetActiveOnRelease) ResetActiveItem();
    isTouchIn = isTapArmed = isDragging = false;
    for (int k = 0; k < itemCount; ++k) {
        if (items[k] != nullptr) items[k]->isTouching = false;
    }
    MenuItem::TouchUp(p);
}

// Crossing the border changes no state, so a drag begun inside continues for as long as moves are
// delivered.
void JobsMenuItemListControl::TouchEnter(fVector2& /*p*/) {}
void JobsMenuItemListControl::TouchLeave(fVector2& /*p*/) {}

void JobsMenuItemListControl::Update() {
    if (isTouchIn || isPressed) return;
    // Taken before the speed is reduced, so the last step of a glide still reaches the partner.
    const bool moving = flickVelocity.x != 0.0f || flickVelocity.y != 0.0f;
    fVector2 target = scroll + flickVelocity;
    // Runs even without a glide, which brings the scroll back into range after the content or the
    // size has changed.
    SetScrollPosition(target);
    flickVelocity = {SlowDown(flickVelocity.x), SlowDown(flickVelocity.y)};
    if (moving && (scrollPartner == nullptr || !scrollPartner->isActive)) SyncScroll();
}

void JobsMenuItemListControl::Draw(QelGraphics3D& g) {
    GameClass& game = Game();
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    switch (frameType) {
        case kFrameWindow: game.DrawWindow(&g, 0, 0, w, h, alpha, false); break;
        case kFrameGradient: game.DrawWindowFrame(&g, kFrameStyleGradient, 0, 0, w, h, alpha, kWhiteTint); break;
        case kFrameTitle: game.DrawWindowFrame(&g, kFrameStyleTitle, 0, 0, w, h, alpha, kWhiteTint); break;
        case kFrameField:
            // For a list of 400 by 300 this frame starts at (-64, -40) and measures 528 by 380.
            game.DrawWindowFrame(&g, kFrameStyleField, -kFieldFrameMarginX, -kFieldFrameMarginY,
                                 w + 2 * kFieldFrameMarginX, h + 2 * kFieldFrameMarginY, alpha, kWhiteTint);
            break;
        default: break;
    }
    const int x0 = TruncToInt(position.x), y0 = TruncToInt(position.y);
    for (int k = 0; k < itemCount; ++k) {
        MenuItem* child = items[k];
        if (child == nullptr || !child->isVisible) continue;
        // The child's rectangle on the screen, cut to the list's.
        const int cx = TruncToInt(static_cast<float>(x0) + child->position.x + scroll.x);
        const int cy = TruncToInt(static_cast<float>(y0) + child->position.y + scroll.y);
        const int left = std::max(x0, cx), top = std::max(y0, cy);
        const int right = std::min(x0 + w, cx + TruncToInt(child->size.x));
        const int bottom = std::min(y0 + h, cy + TruncToInt(child->size.y));
        // A child wholly outside the list is not drawn. One partly outside is clipped: in a list
        // from y 100 to 300, a child at 280 with height 50 keeps 20 units.
        if (right <= left || bottom <= top) continue;
        g.SetScissor(left, top, right - left, bottom - top);
        g.PushMatrix();
        // Moves the origin to the child's corner so that it draws from (0, 0). The scissor above
        // is different: it needs the list's own position added.
        g.Translate(child->position.x + scroll.x, child->position.y + scroll.y, 0.0f);
        child->Draw(g);
        g.PopMatrix();
        g.ResetScissor();
    }
    if (!isArrowShow) return;
    // Switches between the two arrow pictures every 8 ticks.
    const int b = WrapIndex(game.tickCounter / kArrowBlinkTicks, 2);
    // A negative scroll means content is hidden above; a scroll still above its minimum means
    // there is more below.
    if (scroll.y < 0.0f) {
        game.DrawIcon(&g, widget_icon::kListArrowUp + b, size.x * 0.5f, 0.0f, 10, 0, alpha, kWhiteTint);
    }
    if (scroll.y > CalcScrollMin().y) {
        game.DrawIcon(&g, widget_icon::kListArrowDown + b, size.x * 0.5f, size.y, 0x22, 0, alpha, kWhiteTint);
    }
}
