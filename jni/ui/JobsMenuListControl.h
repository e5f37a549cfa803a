#pragma once

#include <cstdint>

#include "qelFramework/animation/AnmCtrl.h"
#include "ui/MenuItem.h"

// The scrolling grid of equal cells on which the game's lists are built (kind 3): a drag scrolls it, a release keeps
// it gliding, a tap selects and, by tapMode, confirms an entry; a confirmed entry is reported as (1, id, index).
// Scroll offsets are whole units and never above 0. Entry texts are _MALLOC copies in memory list 1, freed by
// Release (which Finalize, Create and the destructor run). The save and job lists derive from it
// (JobsMenuListControl.cpp; drawing in JobsMenuListControlDraw.cpp).
class JobsMenuListControl : public MenuItem {
public:
    // One entry of the list.
    struct JobsMenuListItem {
        void Initialize();
        // Frees the message, then Initialize.
        void Release();
        // Equal text keeps the existing copy; null clears it.
        void SetMessage(const char* text);

        bool isEnable;  // can be confirmed; drawn white, else grey
        int32_t iconID;
        char* message;
        int32_t value;   // the owner's; the list never reads it
        int32_t number;  // drawn right-aligned when above 0
        QelAnmCtrl anime;
        int32_t subIconID;  // a battle ability icon
        float subIconOffsetX;
        bool isMark;
        bool isHighlight;  // text in green
    };

    // frameType.
    enum eFrameType : int32_t {
        kFramePlain = 0,
        kFrameWindow = 1,
        kFrameDecorated = 2,
        kFrameNoBackground = 3,
        kFrameBattle = 5,
        kFrameBattleWide = 6,
    };
    // pullParam the battle sets together with a header row; the pad then keeps left and right off its first row.
    static constexpr int32_t kPullHeaderLocked = -2;
    // Spare room below the last row (and right of the last column of the view tests).
    static constexpr float kScrollSpare = 4.0f;
    // Units per update a glide loses.
    static constexpr float kGlideFriction = 0.8f;

    JobsMenuListControl();
    ~JobsMenuListControl() override;

    void Initialize() override;
    void Finalize() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void TouchEnter(fVector2& p) override;
    void TouchLeave(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;
    void SetScrollPosition(fVector2& p) override;
    // Added slots, in order.
    virtual fVector2 CalcScrollMax();
    // The entry under p or -1; onItem tells whether p lies on the entry's inner area.
    virtual int CalcTouchIndex(fVector2& p, bool& onItem);
    // Selects entry n and scrolls its row to the top; n outside the entries changes nothing.
    virtual void SetFirstSelectID(int n);
    // Starts a smooth scroll that brings entry n into view.
    virtual void SetViewEnableItemID(int n);

    // Release, then n fresh entries; every field must be set afterwards.
    void Create(int n);
    void Release();
    void ResetTouch();
    bool MoveTouchIndex(int dx, int dy);
    fVector2 CalcAdjPosition() const;
    // Per axis: a whole offset between the scroll limit and 0.
    fVector2 ClampScroll(const fVector2& v);
    // Starts a smooth scroll that brings the cell at (row, column) into view (JobsMenuListControl.cpp).
    void ScrollCellIntoView(int row, int column);

    int32_t rowCount;
    int32_t columnCount;
    int32_t frameType;  // eFrameType
    bool isArrowShow;
    bool isCursorEnable;   // the owner's switch for the pad cursor
    bool isCursorVisible;  // set by the container while its cursor is on the list
    int32_t drawCount;
    bool isCursorBlink;  // set by the container while its cursor is elsewhere
    int32_t cursorBlinkCount;
    int32_t fontSize;
    bool isHeaderRow;  // the first row is one entry as wide as the row
    int32_t pullParam;
    int32_t itemCount;
    JobsMenuListItem* items;
    fVector2 cellSize;
    fVector2 itemTextOffset;
    int32_t itemTextAnchor;
    bool isTouchIn;  // the current touch began inside the list
    bool isTapArmed;
    bool isDragging;
    bool isFlashSelected;
    bool isRaiseSelected;
    bool isAutoScroll;  // a smooth scroll toward scrollTarget is running
    int32_t selectIndex;
    int32_t touchIndex;
    int32_t touchDownIndex;
    int32_t decideIndex;  // the entry the last tap confirmed, -1 none
    bool isTouchOnItem;
    int32_t tickCopy;  // the game's logic tick counter, copied each Update
    fVector2 scrollTarget;
    bool isDummyCursor;
    int32_t dummyCursorIndex;
    int32_t dummyCursorBlink;
    bool isShadow;
    fVector2 shadowOffset;

protected:
    void ConfirmTap();
    // Sound effect 1, only while the list is shown.
    void PlaySelectSound();
    void DrawArrowsAndDecoration(QelGraphics3D& g, const fVector2& limit, int x0, int y0);
    void DrawEntryContent(QelGraphics3D& g, JobsMenuListItem& entry, int xi, int yi, float cw, int anchor);
    void DrawCursorsAndShadows(QelGraphics3D& g, int selectedRow, int selectedColumn, int dummyRow, int dummyColumn);
};
