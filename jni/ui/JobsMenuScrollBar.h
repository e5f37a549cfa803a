#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

// The vertical scroll bar beside a list or text (kind 6): it follows its target's vertical scroll every frame and,
// dragged or held above or below its knob, scrolls the target. Amounts are in the target's content units
// (JobsMenuScrollBar.cpp).
class JobsMenuScrollBar : public MenuItem {
public:
    JobsMenuScrollBar(MenuItem* target, int total, int visible, int x, int y, int w, int h);
    void Initialize() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;

    void SetMaximum(int total, int visible);
    void CalcBarParam(int& knobY, int& knobH, int& travel);

    int32_t range;  // total - visible, never below 0
    int32_t value;  // 0 .. range: the target's scroll, negated
    int32_t visible;
    MenuItem* target;  // not owned
    bool isGrab;
    int32_t grabValue;
};

// The horizontal slider of the options screen (kind 7): value 0 .. range, dragged or stepped; a release after a grab
// reports (1, id, 0) (JobsMenuScrollBar.cpp).
class JobsMenuHolizontalBar : public MenuItem {
public:
    JobsMenuHolizontalBar(int range, int knobWidth, int x, int y, int w, int h);
    void Initialize() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;

    int CalcTravel() const;
    int CalcKnobX() const;

    int32_t range;  // at least 1
    int32_t value;
    int32_t knobWidth;
    bool isGrab;
    int32_t grabValue;
};
