/*
 * Implements two draggable bars that hold a value from 0 to range. The vertical one mirrors the
 * scroll of a target item: Update reads the offset from the target, and TouchMove writes it back.
 * The horizontal one is a slider with a value of its own, which tells its owner when a grab ends.
 * In both, TouchDown decides between grabbing and stepping, and TouchMove then either follows the
 * finger or steps toward it.
 */
#include "ui/JobsMenuScrollBar.h"

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetIcons.h"
#include "ui/WidgetMath.h"

namespace {

constexpr ColorWord kSliderTrackColor = 0x000000FFu;
constexpr ColorWord kFillDark = 0x204080FFu;
constexpr ColorWord kFillLight = 0x809EDFFFu;

// The lower bound is applied last, so a negative range still gives 0.
int ClampValue(int v, int range) {
    return std::max(0, std::min(range, v));
}

// The knob offset a drag of `moved` units along a track of `travel` units gives; a track without travel (content that
// fits, knob filling the track) leaves the value where it is.
int DraggedValue(int range, float moved, int travel, int grabValue, int current) {
    if (travel <= 0) return current;
    // Counted from the value at the grab, so rounding does not add up over many moves: range 300,
    // moved 50, travel 100 and a grab at 30 give 150 + 30 = 180.
    return ClampValue(TruncToInt(static_cast<float>(range) * moved / static_cast<float>(travel)) + grabValue, range);
}

}  // namespace

// Initialize resets target, range and value, so it has to run before they are set.
JobsMenuScrollBar::JobsMenuScrollBar(MenuItem* targetItem, int total, int visibleAmount, int x, int y, int w, int h) {
    kind = kItemScrollBar;
    JobsMenuScrollBar::Initialize();
    target = targetItem;
    value = 0;
    SetMaximum(total, visibleAmount);
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = contentSize = {static_cast<float>(w), static_cast<float>(h)};
}

void JobsMenuScrollBar::Initialize() {
    MenuItem::Initialize();
    target = nullptr;
    range = 1;
    value = 0;
    visible = 0;
    isGrab = false;
    grabValue = 0;
}

// A total of 500 with 200 visible leaves a range of 300; content that fits leaves 0. The value is
// not clamped here, but by the next Update with a target or the next change by touch.
void JobsMenuScrollBar::SetMaximum(int total, int visibleAmount) {
    range = std::max(total - std::max(0, visibleAmount), 0);
    visible = visibleAmount;
}

// Uses the same numbers as Draw, so that the touch test meets the knob where it is shown.
void JobsMenuScrollBar::CalcBarParam(int& knobY, int& knobH, int& travel) {
    Game().CalcBarParam(value, range, visible, 0, 0, TruncToInt(size.y), knobY, knobH, travel);
}

void JobsMenuScrollBar::Update() {
    // Scroll offsets are negative, so an offset of -120 becomes 120. Without a target the value
    // stays as it is.
    if (target != nullptr) value = ClampValue(TruncToInt(-target->scroll.y), range);
}

void JobsMenuScrollBar::Draw(QelGraphics3D& g) {
    Game().DrawScrollBar(&g, value, range, visible, 0, 0, TruncToInt(size.y), alpha);
}

void JobsMenuScrollBar::TouchDown(fVector2& p) {
    MenuItem::TouchDown(p);
    int knobY = 0, knobH = 0, travel = 0;
    CalcBarParam(knobY, knobH, travel);
    // Both edges belong to the knob. A touch elsewhere leaves isGrab unset, and TouchMove then
    // pages.
    if (static_cast<float>(knobY) <= p.y && p.y <= static_cast<float>(knobY + knobH)) {
        isGrab = true;
        grabValue = value;
    }
}

void JobsMenuScrollBar::TouchMove(fVector2& p) {
    MenuItem::TouchMove(p);
    int knobY = 0, knobH = 0, travel = 0;
    CalcBarParam(knobY, knobH, travel);
    // A grabbed knob follows the finger. Otherwise each move event pages by the visible amount
    // until the knob is under the finger: with range 300 and 200 visible, 0 goes to 200 and then
    // to 300.
    if (isGrab) {
        const fVector2 d = touchPosition - touchStartPosition;
        if (d.y != 0.0f) value = DraggedValue(range, d.y, travel, grabValue, value);
    } else if (range > 0 && visible > 0) {
        if (p.y < static_cast<float>(knobY))
            value = ClampValue(value - visible, range);
        else if (p.y > static_cast<float>(knobY + knobH))
            value = ClampValue(value + visible, range);
    }
    if (target != nullptr) {
        // Stopping the glide matters as much as the offset, since a list still gliding would move
        // on from the place chosen here.
        target->scroll.y = static_cast<float>(-value);
        target->flickVelocity = {0.0f, 0.0f};
    }
    isDrag = false;
}

void JobsMenuScrollBar::TouchUp(fVector2& p) {
    MenuItem::TouchUp(p);
    isGrab = false;
}

JobsMenuHolizontalBar::JobsMenuHolizontalBar(int maximum, int knob, int x, int y, int w, int h) {
    kind = kItemHorizontalBar;
    JobsMenuHolizontalBar::Initialize();
    // At least 1, because CalcKnobX divides by the range.
    range = std::max(1, maximum);
    knobWidth = knob;
    value = 0;
    position = {static_cast<float>(x), static_cast<float>(y)};
    size = contentSize = {static_cast<float>(w), static_cast<float>(h)};
}

void JobsMenuHolizontalBar::Initialize() {
    MenuItem::Initialize();
    range = 1;
    value = 0;
    knobWidth = 0;
    isGrab = false;
    grabValue = 0;
}

// The way the knob can go, with 2 units kept free at each end: a width of 204 and a knob of 20
// leave 180.
int JobsMenuHolizontalBar::CalcTravel() const {
    return TruncToInt((size.x - 4.0f) - static_cast<float>(knobWidth));
}

// Value 5 of 10 with a travel of 180 gives 90. Drawing and touch add the 2 units of the left
// margin.
int JobsMenuHolizontalBar::CalcKnobX() const {
    return range > 0 ? value * CalcTravel() / range : 0;
}

void JobsMenuHolizontalBar::Update() {}

void JobsMenuHolizontalBar::Draw(QelGraphics3D& g) {
    GameClass& game = Game();
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    const int knobX = CalcKnobX();
    game.DrawConfigButton(&g, 0, 0, w, h, 255, false, kWhiteTint);
    g.FillRect(4, 4, TruncToInt(size.x - 8.0f), TruncToInt(size.y - 8.0f), kSliderTrackColor, kSliderTrackColor,
               kSliderTrackColor, kSliderTrackColor);
    // Starts at 4 and is knobX - 2 wide, so it ends at knobX + 2, exactly where the knob begins.
    g.FillRect(4, 4, knobX - 2, TruncToInt(size.y - 8.0f), kFillDark, kFillLight, kFillDark, kFillLight);
    game.DrawIconEx(&g, widget_icon::kSliderKnob, static_cast<float>(knobX + 2), 2.0f, knobWidth,
                    TruncToInt(size.y - 4.0f), kAnchorTopLeft, 0, 255, -1);
}

void JobsMenuHolizontalBar::TouchDown(fVector2& p) {
    MenuItem::TouchDown(p);
    // Unlike the scroll bar, nearly the whole width grabs, widened by the touch margin. The value
    // does not jump to the finger; it changes by the distance dragged.
    if (2.0f - touchMargin.x <= p.x && p.x <= size.x - 4.0f + touchMargin.x) {
        isGrab = true;
        grabValue = value;
    }
}

void JobsMenuHolizontalBar::TouchMove(fVector2& p) {
    MenuItem::TouchMove(p);
    if (isGrab) {
        const fVector2 d = touchPosition - touchStartPosition;
        // Outside a grab, each move event changes the value by one step toward the finger.
        if (d.x != 0.0f) value = DraggedValue(range, d.x, CalcTravel(), grabValue, value);
    } else if (range > 0) {
        const float knobLeft = static_cast<float>(CalcKnobX() + 2);
        if (p.x < knobLeft)
            value = ClampValue(value - 1, range);
        else if (p.x > knobLeft + static_cast<float>(knobWidth))
            value = ClampValue(value + 1, range);
    }
    isDrag = false;
}

void JobsMenuHolizontalBar::TouchUp(fVector2& p) {
    MenuItem::TouchUp(p);
    // The owner hears of the change once, at release and only after a grab. The value is not part
    // of the message, so it has to be read from the bar.
    if (isGrab && owner != nullptr) owner->SetResultParam(kResultFired, id, 0);
    isGrab = false;
}
