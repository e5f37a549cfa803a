#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

// One row of the options list.
struct CONFIG_LIST_ITEM {
    char text[128];  // the label, cut at a character boundary to 127 bytes
    int32_t style;   // frame style of the row's window; 0 also makes a second tap on the row sound
};
static_assert(sizeof(CONFIG_LIST_ITEM) == 132);

// The options screen's scrolling column of rows (kind 5). The controls laid over the rows (buttons, volume bars)
// are registered with the list, not added to the container: the list clips, touches and updates them itself. The
// list only scrolls and marks a selected row; the container's pad moves that row and turns left and right into option
// changes (JobsMenuConfigListControl.cpp).
class JobsMenuConfigListControl : public MenuItem {
public:
    static constexpr int kRegisteredSlots = 64;
    static constexpr int kLabelBytes = 127;

    JobsMenuConfigListControl();
    ~JobsMenuConfigListControl() override;
    void Initialize() override;
    void Finalize() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void TouchEnter(fVector2& p) override;
    void TouchLeave(fVector2& p) override;
    void Update() override;
    void Draw(QelGraphics3D& g) override;

    void createListItem(int rows, int columns);
    CONFIG_LIST_ITEM* getListItem(int n);
    // Stores the label cut to kLabelBytes at a character boundary.
    static void SetRowText(CONFIG_LIST_ITEM& row, const char* text);
    void setListSize(const fVector2& rowSize) { cellSize = rowSize; }
    void setListMsgPos(const fVector2& pos) { textPos = pos; }
    void setFontSize(int points) { fontSize = points; }
    // The slot, or -1 when all are taken.
    int registerItem(MenuItem* item);
    fVector2 getItemPosition(int n) const;
    // activeItem(MenuItem*) and scroll() in the older naming: renamed, as fields carry those names.
    void activateItem(MenuItem* item);
    void resetActiveItem();
    void resetTouch();
    void setFirstSelectID(int n);
    void SetViewEnableItemID(int n);
    void scrollStep();

    bool isFlashSelected;
    bool isCursorShow;
    bool isTouchRow;   // the current touch began on a row
    bool isSecondTap;  // the current touch began on the row already selected
    bool isScrolling;  // a drag happened; the list glides until the next touch-down
    int32_t selectRow;
    int32_t prevSelectRow;
    int32_t fontSize;
    int32_t rowCount;
    int32_t columnCount;
    int32_t itemCount;
    CONFIG_LIST_ITEM* rows;
    fVector2 cellSize;
    fVector2 textPos;
    MenuItem* activeItem;                    // the registered control that took the current touch
    MenuItem* registered[kRegisteredSlots];  // positions relative to the list's content; owned by the screen

private:
    void UpdateRegistered();
};
