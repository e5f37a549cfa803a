#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"
#include "ui/MenuItem.h"
#include "ui/MenuItemCollection.h"

class JobsMenuHolizontalBar;
class JobsMenuListControl;
class QelGraphics3D;

// ---- Cursor grids (PADMENU) ------------------------------------------------------------------------------------

inline constexpr int kPadMenuGrids = 3;
inline constexpr int kPadMenuCells = 80;
inline constexpr int kPadMenuTabs = 80;

// PADMENU::flags.
enum ePadMenuFlag : int32_t {
    kGridSkipWhenEmpty = 0x1,    // no cell has an enabled item: step to the next grid
    kGridVerticalLink = 0x2,     // moving past the top or bottom row requests the previous or next grid
    kGridEnterFromEdge = 0x4,    // with kGridVerticalLink in a one-row grid: enter the next grid from that edge
    kGridActivateOnEnter = 0x8,  // becoming current makes the item under the cursor active
};

// PADMENU_CELL::flags (tabs use only kTabCursorHome).
enum ePadCellFlag : int32_t {
    kCellHand = 0x1,               // the hand cursor is drawn at the cell's item
    kCellListCursor = 0x2,         // a list shows its own cursor only while the grid's cursor is on it
    kCellNeedsCursorEnable = 0x4,  // a list takes the cursor only while its isCursorEnable is set
    kCellArrivalTap = 0x8,         // arriving on the cell taps its item
    kCellPin = 0x10,               // after navigation the cursor returns here while the item is enabled
    kCellListEdge = 0x20,          // a list's selection stops at its edges; moves past them may change grid
    kCellSelectedOnly = 0x40,      // a search starting here lands only on selected buttons after its first try
    kCellDisabled = 0x80,          // the item never takes the cursor
    kCellHoldHighlight = 0x100,    // on arrival a button shows no highlight for its next 4 draws
    kCellConfirmNextGrid = 0x200,  // a confirm on this list or equip list also moves to the next grid
    kCellListBlink = 0x400,        // a list's cursor blinks while the grid's cursor is elsewhere
    kCellSound = 0x800,            // moving onto the cell plays the cursor sound
    kCellForceEnable = 0x1000,     // the item takes the cursor even when disabled, untouchable or a bar
    kTabCursorHome = 0x2000,       // tab flag: after switching to this tab the cursor goes to cell (0, 0)
};

// One cell or tab: the id of the item it stands for (below 0 for none) and its flags.
struct PADMENU_CELL {
    int32_t id;
    int32_t flags;
};

// One cursor grid as owners fill it: zero the record, fill it, hand it to MenuWidget::SetPadMenu, which copies it.
// Cell i lies at column i mod cols, row i / cols; cols x rows is at most 80.
struct PADMENU {
    int32_t reserved0;
    int32_t wrap;   // 0: the cursor stops at the edges; otherwise it wraps
    int32_t flags;  // ePadMenuFlag
    int32_t cursorX;
    int32_t cursorY;
    int32_t cols;
    int32_t rows;
    PADMENU_CELL cells[kPadMenuCells];
    int32_t cancelId;  // the item the cancel key presses; below 0 for none
    int32_t reserved1;
    int32_t tabCount;  // 0 .. 80
    PADMENU_CELL tabs[kPadMenuTabs];
};
static_assert(sizeof(PADMENU) == 330 * sizeof(int32_t));

// ---- Direct keys (PADDIRECT) -----------------------------------------------------------------------------------

inline constexpr int kPadDirectEntries = 8;
// PADDIRECT_ENTRY::key for both tab keys held together.
inline constexpr int32_t kDirectBothTabs = 0xC00;

// PADDIRECT_ENTRY::flags. An entry with none of the first three presses its item while the key is held.
enum ePadDirectFlag : int32_t {
    kDirectReport = 0x1,        // report (1, id) at once, no item needed
    kDirectPreviousGrid = 0x2,  // request the previous grid
    kDirectNextGrid = 0x4,      // request the next grid
    kDirectRepeat = 0x8,        // act on the repeat word instead of the press
};

struct PADDIRECT_ENTRY {
    int32_t key;  // a game key bit, 0 for an empty entry, or kDirectBothTabs
    int32_t id;
    int32_t flags;  // ePadDirectFlag
};

struct PADDIRECT {
    int32_t reserved[2];
    PADDIRECT_ENTRY entries[kPadDirectEntries];
};
static_assert(sizeof(PADDIRECT) == 26 * sizeof(int32_t));

// ---- The container -----------------------------------------------------------------------------------------------

// MenuWidget::resultKind.
enum eWidgetResult : int32_t {
    kResultNone = 0,
    kResultFired = 1,
};

// MenuWidget::lockMode.
enum eWidgetLock : int32_t {
    kLockNone = 0,
    kLockPauseOnly = 1,  // no touch is delivered; only a direct key for the pause key works
};

// The container of one screen's touchable items: it keeps them in priority order, draws them clipped to their
// rectangles, feeds them the first touch, lets the pad drive them through up to three cursor grids and a table of
// direct keys, and keeps one result per frame for its owner to read after Update. A screen owns its widget (made with
// new; never a member of the zero-filled game object). Game thread only.
//
// Each frame an owner calls Update, reads resultKind, resultId and resultParam (and resultHand, isTouchHandled,
// isCursorMoved where needed), acts and then calls ResetSelectState; in the drawing pass it calls Draw.
class MenuWidget {
public:
    // ---- MenuWidget.cpp: data and items --------------------------------------------------------------------------
    MenuWidget();
    ~MenuWidget();
    MenuWidget(const MenuWidget&) = delete;
    MenuWidget& operator=(const MenuWidget&) = delete;

    // Empties grids, key table and results; the items stay.
    void Initialize();
    // Remove (and, when owned, delete) every item.
    void Clear();
    void Finalize();
    void AddItem(MenuItem* item);
    // A removed item stops being the active, last active or last released item, or a volume bar.
    void RemoveItem(MenuItem* item);
    MenuItem* GetItem(int id) const;
    void Sort() { items.Sort(); }
    void ShowItem(MenuItem* item, bool show);
    void SetResultParam(int kind, int id, int param);
    // resultHand stays.
    void ResetResultParam();
    void SetActiveItem(MenuItem* item);
    void ResetActiveItem();
    void ResetSelectState();
    void ClearAllBtnFlg();
    // n is 0, 1 or 2; the cursor goes to the last cell whose id is startId.
    void SetPadMenu(int n, const PADMENU* grid, int startId);
    void SetPadDirect(const PADDIRECT* table);
    bool IsPadItemEnable(MenuItem* item) const;
    // The item-local centre of entry index, where the pad's simulated touches land.
    fVector2 CalcTouchPos(MenuItem* item, int index) const;
    bool HasCurrentGrid() const { return padMenuIndex < padMenuCount; }

    // ---- MenuWidgetDraw.cpp ----------------------------------------------------------------------------------------
    void Draw(QelGraphics3D& g);

    // ---- MenuWidgetUpdate.cpp: one frame of input; MenuWidgetCursor.cpp: the pad cursor ---------------------------
    void Update();

    MenuItem* activeItem;        // holds the current touch or the pad's latest press
    MenuItem* lastActiveItem;    // the latest active item with isRememberActive
    MenuItem* lastReleasedItem;  // the latest item whose TouchUp ran
    bool isTouchHandled;         // an item handled a touch event in this frame's Update
    PADMENU padMenu[kPadMenuGrids];
    int32_t padMenuIndex;
    int32_t padMenuCount;
    bool isCursorMoved;    // the cursor landed on another cell in this frame's navigation
    int32_t padMenuStep;   // grid change requested for the end of Update: -1, 0, +1
    int32_t padEntryDir;   // -1 up, +1 down: how the cursor left the previous grid vertically
    int32_t isListReshow;  // the next Update first scrolls the list under the cursor to its selection
    int32_t padEntryEdge;  // -1, +1: the next grid's cursor search starts from its last or first cell
    uint32_t keyHistory;   // every key held during an Update without a finger down, since Initialize
    int32_t seWait;        // frames before the cursor sound may play again
    int32_t isSePending;   // a grid change happened; the cursor sound plays at the next Update
    int32_t lockMode;      // eWidgetLock
    PADDIRECT padDirect;
    JobsMenuHolizontalBar* volumeBar[2];  // music and effect volume bars of the options screen, or null
    MenuItemCollection items;
    int32_t resultKind;  // eWidgetResult
    int32_t resultId;
    int32_t resultParam;  // 0 for buttons, bars and the pad; the entry index for lists; 0 or 1 for the equip list
    int32_t resultHand;   // the equip list's chosen hand; kept by ResetResultParam

private:
    struct CursorFrame;

    // MenuWidget.cpp
    void ForgetAllItems();
    // MenuWidgetUpdate.cpp
    void UpdateTouch();
    bool UpdateDirectKeys();
    void EndFrame(int firstGrid, bool consumed, MenuItem* cursorItem);
    void UpdateListCursors(int firstGrid, MenuItem* cursorItem);
    MenuItem* FindEnabled(int id) const;
    MenuItem* FindFirst(int id) const;
    // MenuWidgetCursor.cpp
    bool UpdateCursor(MenuItem*& cursorItem);
    void SearchCursor(CursorFrame& frame);
    void EnterFromEdge(CursorFrame& frame);
    void ChoosePressItems(CursorFrame& frame);
    MenuItem* PressItem(const CursorFrame& frame) const;
    bool ConfirmList(CursorFrame& frame);
    void RequestNextGridAfterConfirm();
    void Navigate(CursorFrame& frame);
    bool MoveInsideItem(CursorFrame& frame, int dx, int dy);
    void MoveOptionRow(CursorFrame& frame, int dx, int dy);
    void ReportOptionChange(int row, int dx);
    void PickListEntry(JobsMenuListControl& list, int entry);
    bool MoveInsideGridList(CursorFrame& frame, int dx, int dy, bool& moved);
    bool MoveInsideJobList(CursorFrame& frame, int dx, int dy, bool& moved);
    bool MoveInsideEquipList(CursorFrame& frame, int dx, int dy, bool& moved);
    // 1 moved onto an item, 0 no move, -1 the cell has no enabled item.
    int MoveBetweenCells(CursorFrame& frame, int& dx, int& dy);
    void PlayCursorSound(bool moved);
    void PinCursor();
    void SwitchTab();
    void PressItems(CursorFrame& frame);
    void PressButton(CursorFrame& frame, MenuItem& item, int32_t key, bool& pressMark);
    void TapItem(MenuItem* item, int index);
    PADMENU_CELL& CursorCell();
    void PutCursorOn(int cell);

    // The current touch began while the pad had left an item active.
    bool isPadHeldTouch;
};
