#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

// A scrolling container item whose entries are whole items laid out freely in its content (kind 4): it owns them,
// scrolls them with the touch like the list control, keeps one child active and reports a tap on it as
// (1, child id, index). A partner item's scroll can follow it proportionally. No screen builds one; the container's
// pad sets and reads its three cursor marks (JobsMenuItemListControl.cpp).
class JobsMenuItemListControl : public MenuItem {
public:
    enum eFrameType : int32_t {
        kFrameNone = 0,
        kFrameWindow = 1,
        kFrameGradient = 2,
        kFrameTitle = 3,
        kFrameField = 4,
    };

    JobsMenuItemListControl();
    ~JobsMenuItemListControl() override;
    void Initialize() override;
    void Finalize() override;
    void Leave() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void TouchEnter(fVector2& p) override;
    void TouchLeave(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;
    void SetScrollPosition(fVector2& p) override;

    void Create(int n);
    void Release();
    void SetSize(int x, int y, int w, int h);
    int CalcTouchIndex(fVector2& p);
    void SetActiveItem(int i);
    void ResetActiveItem() { SetActiveItem(-1); }
    int GetActiveItemID() const;
    void SyncScroll();
    void ResetTouch();

    int32_t frameType;  // eFrameType
    bool isArrowShow;
    bool isCursorEnable;
    bool isCursorVisible;
    bool isCursorBlink;
    bool isSelectOnTouch;
    int32_t itemCount;
    MenuItem** items;  // owned children
    bool isTouchIn;
    bool isTapArmed;
    bool isDragging;
    MenuItem* scrollPartner;
    bool isDragReport;
    float dragReportLength;
    int32_t dragReportParam;
    bool isResetActiveOnRelease;
    MenuItem* activeItem;
    int32_t selectSE;
    int32_t selectIndex;
    int32_t touchIndex;
};
