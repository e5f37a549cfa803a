/*
 * Runs a scrolling grid of entries: it selects and confirms by touch, scrolls by dragging, glides
 * on after release and can scroll smoothly to a chosen entry. TouchDown records the entry and
 * decides whether a tap is armed, TouchMove may turn the touch into a drag, and TouchUp either
 * confirms to the owner or leaves a speed for Update to use up. Each change of scroll is limited
 * by ClampScroll through the virtual CalcScrollMax, so a derived list can change the geometry and
 * keep this handling. Create resets every setting, so the owner sets counts, cell size and modes
 * after it.
 */
#include "ui/JobsMenuListControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace {

// Entry texts live in the long-lived list, like the other menu texts.
constexpr int kMessageMemoryList = 1;
// The smooth scroll moves a quarter of the way each update, between these steps.
constexpr float kAutoScrollMinStep = 8.0f;
constexpr float kAutoScrollMaxStep = 48.0f;
constexpr float kAutoScrollFraction = 0.25f;

// v > 0 loses the friction and is cut to whole units, never passing 0; likewise v < 0.
float SlowDown(float v) {
    if (v > 0.0f) return static_cast<float>(std::max(0, TruncToInt(v - JobsMenuListControl::kGlideFriction)));
    if (v < 0.0f) return static_cast<float>(std::min(0, TruncToInt(v + JobsMenuListControl::kGlideFriction)));
    return v;
}

// One axis of the smooth scroll; true when it has arrived.
bool StepTowards(float& s, float t) {
    if (s == t) return true;
    const float distance = std::fabs(t - s);
    // A distance of 400 moves 48, 100 moves 25, and 20 moves 8 because a quarter of it would be
    // too small a step.
    const float step = std::max(kAutoScrollMinStep, std::min(distance * kAutoScrollFraction, kAutoScrollMaxStep));
    // The last stretch, shorter than a step, lands exactly on the target, which is what makes the
    // equality test below dependable.
    s = distance < step ? t : MoveValue(s, t, step);
    return s == t;
}

}  // namespace

// ---- entries ---------------------------------------------------------------------------------------------------

void JobsMenuListControl::JobsMenuListItem::Initialize() {
    isEnable = false;
    iconID = -1;
    // Drops the pointer without freeing it; an entry that holds a text has to go through Release.
    // The animation is not touched here either, so callers set it up and release it separately.
    message = nullptr;
    value = -1;
    number = -1;
    subIconID = -1;
    subIconOffsetX = 0.0f;
    isMark = false;
    isHighlight = false;
}

void JobsMenuListControl::JobsMenuListItem::Release() {
    _FREE(message);
    Initialize();
}

// Keeps its own copy, so the caller's text may go away afterwards. Setting the same text again
// costs no allocation, and null clears the entry. The text must not be a part of the entry's
// current message, which is freed before the copy is made.
void JobsMenuListControl::JobsMenuListItem::SetMessage(const char* text) {
    if (message != nullptr && text != nullptr && std::strcmp(message, text) == 0) return;
    _FREE(message);
    message = nullptr;
    if (text == nullptr) return;
    const size_t length = std::strlen(text);
    // The memory list is switched for this one allocation and put back at once, so that later
    // allocations do not land in it.
    g_myApplet->setMemoryListType(kMessageMemoryList);
    message = static_cast<char*>(_MALLOC(static_cast<int>(length + 1)));
    g_myApplet->resetMemoryListType();
    // If the allocation fails, the entry is left without a text; the extra byte in the length
    // carries the terminator.
    if (message != nullptr) std::memcpy(message, text, length + 1);
}

// ---- life --------------------------------------------------------------------------------------------------------

JobsMenuListControl::JobsMenuListControl() {
    kind = kItemList;
    // Has to be null before Initialize, which frees any entries it finds.
    items = nullptr;
    itemCount = 0;
    JobsMenuListControl::Initialize();
}

JobsMenuListControl::~JobsMenuListControl() {
    JobsMenuListControl::Release();
}

// Owner, priority and isNotOwned stay: the container runs Finalize, and so this, before it looks at isNotOwned.
void JobsMenuListControl::Initialize() {
    if (items != nullptr) {
        // Entries still held are freed here rather than lost.
        for (int i = itemCount - 1; i >= 0; --i) {
            items[i].Release();
            items[i].anime.Release();
        }
        delete[] items;
        items = nullptr;
    }
    tapMode = kTapConfirm;
    position = size = scroll = {0.0f, 0.0f};
    touchStartPosition = touchPosition = flickVelocity = {0.0f, 0.0f};
    rowCount = columnCount = 1;
    frameType = kFrameWindow;
    isArrowShow = true;
    isCursorEnable = false;
    isCursorVisible = true;
    drawCount = 0;
    isCursorBlink = false;
    cursorBlinkCount = 0;
    fontSize = -1;
    isHeaderRow = false;
    pullParam = -1;
    itemCount = 0;
    // The geometry divides by the cell size, so touches and scrolling give meaningful positions
    // only after the owner has set it.
    cellSize = itemTextOffset = {0.0f, 0.0f};
    itemTextAnchor = 0x12;
    isTouchIn = isTapArmed = isDragging = false;
    isFlashSelected = true;
    isRaiseSelected = false;
    isAutoScroll = false;
    selectIndex = touchIndex = touchDownIndex = 0;
    decideIndex = -1;
    isTouchOnItem = false;
    // A list may be built before the applet has its game; the counter then starts at 0 instead of
    // being read through a null pointer.
    tickCopy = g_myApplet != nullptr && g_myApplet->game != nullptr ? Game().logicTickCounter : 0;
    scrollTarget = {0.0f, 0.0f};
    isDummyCursor = false;
    dummyCursorIndex = dummyCursorBlink = 0;
    isShadow = false;
    shadowOffset = {0.0f, 0.0f};
}

void JobsMenuListControl::Finalize() {
    Release();
}

// A negative n counts as 0. Neither rowCount nor columnCount is derived from n; both return to 1
// and are for the owner to set.
void JobsMenuListControl::Create(int n) {
    Release();
    n = std::max(0, n);
    items = new JobsMenuListItem[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) {
        items[i].anime.Initialize();
        items[i].Initialize();
    }
    itemCount = n;
}

void JobsMenuListControl::Release() {
    if (items != nullptr) {
        for (int i = itemCount - 1; i >= 0; --i) {
            items[i].Release();
            items[i].anime.Release();
        }
        delete[] items;
        // Cleared before Initialize, which would otherwise free the same entries a second time.
        items = nullptr;
    }
    Initialize();
}

// The selection, the scroll position and a smooth scroll under way are all kept.
void JobsMenuListControl::ResetTouch() {
    isTouchIn = isTapArmed = isDragging = isTouchOnItem = false;
    touchIndex = touchDownIndex = 0;
    decideIndex = -1;
    touchStartPosition = touchPosition = flickVelocity = {0.0f, 0.0f};
}

// ---- geometry ------------------------------------------------------------------------------------------------------

fVector2 JobsMenuListControl::CalcAdjPosition() const {
    // The battle frames use the full area; the others keep a rim of 2 units, which touch and
    // drawing both allow for.
    if (frameType == kFrameBattle || frameType == kFrameBattleWide) return {0.0f, 0.0f};
    return {2.0f, 2.0f};
}

// Gives the lowest scroll, 0 or negative, not a highest one. Ten rows of 50 in a height of 400
// allow -100, and kScrollSpare lets the last row rise a little further from the bottom edge.
// Columns that fit give 0.
fVector2 JobsMenuListControl::CalcScrollMax() {
    const float cw = cellSize.x, ch = cellSize.y;
    const float x = -(static_cast<float>(columnCount) - size.x / cw) * cw;
    const float y = -(static_cast<float>(rowCount) - size.y / ch) * ch - kScrollSpare;
    return {static_cast<float>(std::min(0, TruncToInt(x))), static_cast<float>(std::min(0, TruncToInt(y)))};
}

// Keeps both axes between the limit and 0 and cuts them to whole units.
fVector2 JobsMenuListControl::ClampScroll(const fVector2& v) {
    const fVector2 limit = CalcScrollMax();
    const auto axis = [](float value, float low) {
        return static_cast<float>(std::min(0, std::max(TruncToInt(low), TruncToInt(value))));
    };
    return {axis(v.x, limit.x), axis(v.y, limit.y)};
}

void JobsMenuListControl::SetScrollPosition(fVector2& p) {
    scroll = ClampScroll(p);
    // Without this, Update would pull the list away again towards the old target.
    isAutoScroll = false;
}

// Entries run row by row. With 3 columns, cells of 100 by 50 and scroll.y at -50, a touch at (250,
// 20) lies on content (250, 70), which is column 2, row 1 and so entry 5. Cells past the last
// entry give -1.
int JobsMenuListControl::CalcTouchIndex(fVector2& p, bool& onItem) {
    onItem = false;
    const fVector2 q = p - scroll;
    const int col = TruncToInt(q.x / cellSize.x);
    const int row = TruncToInt(q.y / cellSize.y);
    if (col < 0 || col >= columnCount || row < 0 || row >= rowCount) return -1;
    int index = row * columnCount + std::min(columnCount - 1, std::max(0, col));
    if (index >= itemCount) return -1;
    float cw = cellSize.x;
    // With a header, the whole first row answers as entry 0 and is measured as a single wide cell.
    if (isHeaderRow && index < columnCount) {
        index = 0;
        cw = cellSize.x * static_cast<float>(columnCount);
    }
    const fVector2 adj = CalcAdjPosition();
    const int cellW = TruncToInt(cw), cellH = TruncToInt(cellSize.y);
    // A cell less than one unit wide or high would make the remainders below divide by 0.
    if (cellW <= 0 || cellH <= 0) return index;
    const int rx = TruncToInt(q.x - adj.x) % cellW;
    const int ry = TruncToInt(q.y - adj.y) % cellH;
    const int mx = std::max(1, std::min(TruncToInt(cw / 24.0f), TruncToInt(adj.x)));
    const int my = std::max(1, std::min(TruncToInt(cellSize.y * 0.0625f), TruncToInt(adj.y)));
    // False on the rim of a cell, which is at least 1 unit wide. The index is returned all the
    // same: a touch there can select, but TouchUp confirms only when this is true.
    onItem = rx >= mx && static_cast<float>(rx) <= cw - static_cast<float>(mx) && ry >= my &&
             static_cast<float>(ry) <= cellSize.y - static_cast<float>(my);
    return index;
}

// Jumps at once, with the entry's cell at the top left as far as the limits allow;
// SetViewEnableItemID moves smoothly and leaves the selection alone.
void JobsMenuListControl::SetFirstSelectID(int n) {
    if (n < 0 || n >= itemCount || columnCount <= 0) return;
    fVector2 target{-static_cast<float>(n % columnCount) * cellSize.x,
                    -static_cast<float>(n / columnCount) * cellSize.y};
    SetScrollPosition(target);
    selectIndex = n;
}

void JobsMenuListControl::SetViewEnableItemID(int n) {
    if (n < 0 || n >= itemCount || columnCount <= 0) return;
    ScrollCellIntoView(n / columnCount, n % columnCount);
}

void JobsMenuListControl::ScrollCellIntoView(int row, int column) {
    const float ex = static_cast<float>(column) * cellSize.x + scroll.x;
    const float ey = static_cast<float>(row) * cellSize.y + scroll.y;
    float tx = scroll.x, ty = scroll.y;
    if (ex < 0.0f) {
        tx = scroll.x - ex;
    } else if (ex + cellSize.x > size.x - kScrollSpare) {
        tx = scroll.x + (size.x - kScrollSpare - (ex + cellSize.x));
    }
    if (ey < 0.0f) {
        ty = scroll.y - ey;
    } else if (ey + cellSize.y > size.y) {
        ty = scroll.y + (size.y - kScrollSpare - (ey + cellSize.y));
    }
    scrollTarget = ClampScroll({tx, ty});
    isAutoScroll = true;
    // A glide still running would work against the smooth scroll.
    flickVelocity = {0.0f, 0.0f};
}

// Stops at the edges instead of wrapping, and returns true only if the selection moved. With 3
// columns and 5 entries in 2 rows, a step down from entry 2 would reach the empty cell 5, so it is
// refused.
bool JobsMenuListControl::MoveTouchIndex(int dx, int dy) {
    if (selectIndex < 0 || selectIndex >= itemCount || columnCount <= 0 || rowCount <= 0) return false;
    const int col = std::clamp(selectIndex % columnCount + dx, 0, columnCount - 1);
    const int row = std::clamp(selectIndex / columnCount + dy, 0, rowCount - 1);
    const int m = row * columnCount + col;
    if (m == selectIndex || m < 0 || m >= itemCount) return false;
    selectIndex = m;
    SetViewEnableItemID(m);
    return true;
}

// ---- touch ---------------------------------------------------------------------------------------------------------

void JobsMenuListControl::TouchDown(fVector2& p) {
    const fVector2 adj = CalcAdjPosition();
    const bool inside = p.IsPointIn(adj.x, adj.y, size.x - 2.0f * adj.x, size.y - 2.0f * adj.y);
    touchIndex = CalcTouchIndex(p, isTouchOnItem);
    flickVelocity = {0.0f, 0.0f};
    if (inside) {
        isTouchIn = true;
        isDragging = false;
        // Uses selectIndex as it was before this touch, so outside kTapConfirm only an entry that
        // was already selected can be confirmed.
        isTapArmed = tapMode == kTapConfirm || ((tapMode == kTapSelectThenConfirm || tapMode == kTapSecondTap) &&
                                                touchIndex >= 0 && touchIndex == selectIndex);
        touchDownIndex = touchIndex;
        // In kTapSecondTap the selection waits for the release, so a touch that becomes a drag
        // leaves it unchanged.
        if (touchIndex >= 0 && tapMode != kTapSecondTap) {
            selectIndex = touchIndex;
            PlaySelectSound();
        }
        touchPosition = p;
    }
    // A touch stops a smooth scroll even when it falls on the rim.
    isAutoScroll = false;
    MenuItem::TouchDown(p);
}

void JobsMenuListControl::TouchMove(fVector2& p) {
    if (!isTouchIn) return;
    if (!isDragging) {
        if ((p - touchStartPosition).Length() >= kDragThreshold) isDragging = true;
        // touchPosition is deliberately left at the touch-down point, so the first scrolling move
        // also makes up the distance used to pass the threshold.
        return;
    }
    bool onItem = false;
    touchIndex = CalcTouchIndex(p, onItem);
    const fVector2 d = p - touchPosition;
    if (d.x != 0.0f || d.y != 0.0f) {
        scroll = ClampScroll(scroll + d);
        // Once the list has moved under the finger, the release no longer counts as a tap.
        isTapArmed = false;
    }
    flickVelocity = d;
    touchPosition = p;
}

void JobsMenuListControl::TouchUp(fVector2& p) {
    if (isTouchIn) {
        if (!isDragging) {
            // With entry 1 selected, a tap on entry 4 only selects it. A second tap on 4 arrives
            // armed and goes on to the confirming branch.
            if (tapMode == kTapSecondTap && touchDownIndex >= 0 && touchDownIndex != selectIndex) {
                selectIndex = touchDownIndex;
                PlaySelectSound();
            } else if (isTapArmed && selectIndex >= 0 && selectIndex < itemCount && touchIndex == selectIndex &&
                       items[selectIndex].isEnable && isTouchOnItem) {
                // kTapConfirm arms a touch on empty space too; the comparison of touchIndex with
                // selectIndex keeps that from confirming the earlier selection. A disabled entry
                // can be selected but never gets here.
                ConfirmTap();
            }
        }
        isTouchIn = isDragging = isTapArmed = isTouchOnItem = false;
    }
    MenuItem::TouchUp(p);
}

void JobsMenuListControl::ConfirmTap() {
    if (owner != nullptr) owner->SetResultParam(kResultFired, id, selectIndex);
    decideIndex = selectIndex;
    // The other modes already played the sound at touch-down, when they selected.
    if (tapMode == kTapSecondTap) PlaySelectSound();
}

void JobsMenuListControl::TouchEnter(fVector2& /*p*/) {}
void JobsMenuListControl::TouchLeave(fVector2& /*p*/) {}

void JobsMenuListControl::PlaySelectSound() {
    if (isVisible) Game().sound.ReserveSE(static_cast<int>(SoundEffect::Select));
}

// ---- motion --------------------------------------------------------------------------------------------------------

void JobsMenuListControl::Update() {
    // Copied before the early return, so it stays current while a finger is down.
    tickCopy = Game().logicTickCounter;
    if (isTouchIn || isPressed) return;
    // Scroll and glide wait until the touch has ended; the speed then shrinks at each update until
    // it is 0.
    scroll = ClampScroll(scroll + flickVelocity);
    flickVelocity = {SlowDown(flickVelocity.x), SlowDown(flickVelocity.y)};
    if (isAutoScroll) {
        // Both axes are stepped before the results are joined. With the two calls inside one
        // condition, y would not move until x had arrived.
        const bool x = StepTowards(scroll.x, scrollTarget.x);
        const bool y = StepTowards(scroll.y, scrollTarget.y);
        if (x && y) isAutoScroll = false;
    }
}
