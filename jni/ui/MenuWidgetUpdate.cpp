/*
 * Runs one frame of a menu's input: touch first, then the keys bound straight to items, then the
 * grid cursor, and last the end-of-frame work. Touch and pad share activeItem and the press flags
 * of the items, so the order of these steps matters. The consumed flag tells later steps that the
 * input is already used up. A change of grid is first noted in padMenuStep and takes effect in
 * EndFrame, which also handles its sound, the list cursors and the items' own Update.
 */
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuItemListControl.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int32_t kKeyConfirm = static_cast<int32_t>(Key::Confirm);
constexpr int32_t kKeyPause = static_cast<int32_t>(Key::Pause);
constexpr int32_t kKeyPreviousTab = static_cast<int32_t>(Key::PreviousTab);
constexpr int32_t kKeyNextTab = static_cast<int32_t>(Key::NextTab);
constexpr int32_t kKeyGridPrevious = static_cast<int32_t>(Key::GridPrevious);
constexpr int32_t kKeyGridNext = static_cast<int32_t>(Key::GridNext);

// p is relative to the item's corner, and all four edges count as inside.
bool Inside(const MenuItem& item, const fVector2& p) {
    return 0.0f <= p.x && p.x <= item.size.x && 0.0f <= p.y && p.y <= item.size.y;
}

// The margin widens the rectangle on both sides: a width of 100 with a margin of 10 starts at -10
// and is 120 wide, so it ends at 110.
bool InsideWithMargin(const MenuItem& item, const fVector2& p) {
    return p.IsPointIn(-item.touchMargin.x, -item.touchMargin.y, item.size.x + 2.0f * item.touchMargin.x,
                       item.size.y + 2.0f * item.touchMargin.y);
}

}  // namespace

void MenuWidget::Update() {
    ResetResultParam();
    isTouchHandled = false;
    // Kept from before any input is handled, so that EndFrame can tell whether the grid changed
    // during the frame.
    const int firstGrid = padMenuIndex;
    if (lockMode == kLockNone) UpdateTouch();
    FocusRingMark(Game(), this);
    bool consumed = UpdateDirectKeys();
    MenuItem* cursorItem = nullptr;
    if (HasCurrentGrid() && !consumed) {
        consumed = UpdateCursor(cursorItem);
    } else {
        // Without a grid, or after a direct key, the frame counts as consumed, which keeps
        // EndFrame from reading the grid-switch keys as well.
        consumed = true;
    }
    EndFrame(firstGrid, consumed, cursorItem);
}

void MenuWidget::UpdateTouch() {
    const QelTouchPanel* touch = GetTouchInfo();
    if (touch == nullptr) return;
    const fVector2 point = touch->GetPosition(0);
    const bool began = touch->trigger[0];
    // A new touch takes precedence: if trigger and release are both set in one frame, it is
    // handled as a beginning.
    const bool ended = !began && touch->release[0];
    const bool down = !began && touch->held[0];
    if (began && activeItem != nullptr) isPadHeldTouch = true;
    // Walks from tail to head, so the item drawn on top gets the touch first. The previous node is
    // fetched before any item callback runs, so the walk does not depend on this node staying in
    // the list.
    for (MenuItemNode* node = items.list.tail; node != nullptr;) {
        MenuItemNode* before = node->prev;
        MenuItem& item = *node->item;
        node = before;
        if (!item.isEnable || !item.isTouchable) continue;
        fVector2 p = point - item.position;
        if (began) {
            // While some item is active, a new touch cannot take hold of another one.
            if (activeItem != nullptr || !InsideWithMargin(item, p)) continue;
            SetActiveItem(&item);
            item.TouchDown(p);
            // A quick-trigger item gets its press and release in the same frame; the real release
            // later resets its counter and sends no second TouchUp.
            if (item.isQuickTrigger) item.TouchUp(p);
            isTouchHandled = true;
            break;
        }
        if (ended) {
            if (&item == activeItem) {
                // A touch that began while the pad held this item ends a press it never started: it counts only
                // when it ends near where the pad pressed.
                if (isPadHeldTouch && (p - item.touchStartPosition).Length() >= kDragThreshold) item.isDrag = true;
                if (item.isQuickTrigger) {
                    item.quickTriggerCount = 0;
                } else {
                    item.TouchUp(p);
                }
                ResetActiveItem();
                isTouchHandled = true;
            } else if (item.isActive || item.isPressed) {
                // The finger was lifted while another item, or none, was the active one: this item
                // is left without a TouchUp.
                item.TouchLeave(p);
                item.quickTriggerCount = 0;
                item.isPressed = false;
                isTouchHandled = true;
            }
        } else if (down) {
            if (&item == activeItem) {
                item.TouchMove(p);
                isTouchHandled = true;
            } else {
                const bool inside = Inside(item, p);
                if (inside && !item.isPressed) {
                    item.TouchEnter(p);
                } else if (!inside && item.isPressed) {
                    item.TouchLeave(p);
                }
            }
        } else if (item.isActive || item.isPressed) {
            item.TouchLeave(p);
            if (item.isActive) item.Leave();
            item.isActive = false;
        }
    }
    // The mark lasts for the whole touch, since the branch for the release above still needs it.
    if (ended || (!began && !down)) isPadHeldTouch = false;
}

// Takes the first item in list order, enabled or not; a negative id finds nothing.
MenuItem* MenuWidget::FindFirst(int id) const {
    if (id < 0) return nullptr;
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        if (node->item->id == id) return node->item;
    }
    return nullptr;
}

// Goes on past disabled items, so of several items sharing an id it finds the first that the pad
// may use.
MenuItem* MenuWidget::FindEnabled(int id) const {
    if (id < 0) return nullptr;
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        if (node->item->id == id && IsPadItemEnable(node->item)) return node->item;
    }
    return nullptr;
}

bool MenuWidget::UpdateDirectKeys() {
    const QelTouchPanel* touch = GetTouchInfo();
    // A held finger blocks the keys: no entry is looked at, and the true result keeps the grid
    // cursor still too.
    if (touch != nullptr && touch->held[0]) return true;
    GameClass& game = Game();
    bool consumed = false;
    keyHistory |= game.keys.held;
    for (const PADDIRECT_ENTRY& entry : padDirect.entries) {
        const bool handled =
            entry.key != 0 && (lockMode == kLockNone || (lockMode == kLockPauseOnly && entry.key == kKeyPause));
        if (!handled) continue;
        MenuItem* item = nullptr;
        // There is no break, so of several items with the same id the last one is taken, unlike in
        // FindFirst.
        for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
            if (node->item->id == entry.id) item = node->item;
        }
        const bool pressable = item != nullptr && IsPadItemEnable(item) && item->kind == kItemButton;
        // Entries without kDirectReport need an enabled button. Those with it may go on with item
        // null, which is why CalcTouchPos must accept null and the uses below test for it.
        if ((entry.flags & kDirectReport) == 0 && !pressable) continue;
        fVector2 pos = CalcTouchPos(item, 0);
        const bool free = item == nullptr || item->isPadEnable;
        enum class Act { Fire, Hold, Release } act;
        if (entry.key == kDirectBothTabs) {
            // The pair fires in the frame that completes it: with one key held since frame 1 and
            // the other pressed in frame 3, frame 3 gives Fire and frame 4 gives Hold.
            if (free && game.KeyState(kKeyPreviousTab) && game.KeyState(kKeyNextTab)) {
                act = game.KeyTrigger(kKeyPreviousTab) || game.KeyTrigger(kKeyNextTab) ? Act::Fire : Act::Hold;
            } else {
                act = Act::Release;
            }
        } else if ((entry.flags & kDirectRepeat) != 0) {
            // Repeating entries have no Hold: a frame between two pulses gives Release, so each
            // pulse is a full press, TouchDown in its own frame and TouchUp in the next one
            // without a pulse.
            act = free && game.KeyRepeat(entry.key) ? Act::Fire : Act::Release;
        } else if (free && game.KeyState(entry.key)) {
            act = game.KeyTrigger(entry.key) ? Act::Fire : Act::Hold;
        } else {
            act = Act::Release;
        }
        switch (act) {
            case Act::Fire:
                consumed = true;
                if ((entry.flags & kDirectPreviousGrid) != 0) {
                    padMenuStep = -1;
                } else if ((entry.flags & kDirectNextGrid) != 0) {
                    padMenuStep = 1;
                } else if ((entry.flags & kDirectReport) != 0) {
                    resultKind = kResultFired;
                    resultId = entry.id;
                } else {
                    // item cannot be null here, as an entry without kDirectReport got this far by
                    // being pressable.
                    SetActiveItem(item);
                    item->TouchDown(pos);
                    item->padConfirmPress = true;
                }
                break;
            case Act::Hold: consumed = true; break;
            case Act::Release:
                // Release is also the outcome of every idle frame; padConfirmPress limits TouchUp
                // to an item that was really pressed.
                if (item != nullptr && item->padConfirmPress) {
                    item->TouchUp(pos);
                    item->padConfirmPress = false;
                    ClearAllBtnFlg();
                    consumed = true;
                }
                break;
        }
    }
    return consumed;
}

void MenuWidget::EndFrame(int firstGrid, bool consumed, MenuItem* cursorItem) {
    GameClass& game = Game();
    if (isSePending != 0) {
        // A sound follows the grid change by one frame and then blocks the next: seWait goes to 2,
        // falls to 1 at the end of this frame and to 0 in the following one, where a pending sound
        // is dropped.
        if (seWait == 0) {
            game.sound.ReserveSE(static_cast<int>(SoundEffect::Select));
            seWait = 2;
        }
        isSePending = 0;
    }
    if (HasCurrentGrid()) {
        if (!consumed && padMenuCount > 1 && (game.KeyTrigger(kKeyGridPrevious) || game.KeyTrigger(kKeyGridNext))) {
            padMenuStep = 1;
        }
        // Wraps at both ends: from grid 0 of 3, a step of -1 gives 2.
        padMenuIndex = WrapIndex(padMenuIndex + padMenuStep, padMenuCount);
        padMenuStep = 0;
        if (padMenuIndex != firstGrid) {
            // Presses begun in the old grid are forgotten, so letting go of the key later sends no
            // TouchUp to its items.
            for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
                node->item->padConfirmPress = node->item->padCancelPress = false;
            }
            const PADMENU& grid = padMenu[padMenuIndex];
            if ((grid.flags & kGridActivateOnEnter) != 0 && grid.cols > 0) {
                const int cell = grid.cursorY * grid.cols + grid.cursorX;
                if (cell >= 0 && cell < grid.cols * grid.rows) {
                    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
                        if (node->item->id == grid.cells[cell].id && IsPadItemEnable(node->item)) {
                            SetActiveItem(node->item);
                        }
                    }
                }
            }
            isSePending = 1;
        }
        // The count may have changed since firstGrid was read, so the index is checked again
        // before it is used.
        if (firstGrid >= 0 && firstGrid < padMenuCount) UpdateListCursors(firstGrid, cursorItem);
        if (seWait > 0) --seWait;
    }
    for (MenuItemNode* node = items.list.head; node != nullptr;) {
        // next is read first because Update may change the list around this node.
        MenuItemNode* next = node->next;
        if (node->item->isEnable) node->item->Update();
        node = next;
    }
}

// Sets the cursor flags of the lists in the grid the frame began with. In a frame that changes the
// grid, or with cursorItem null, each of them counts as not under the cursor: kCellListCursor
// hides the cursor and kCellListBlink makes it blink.
void MenuWidget::UpdateListCursors(int firstGrid, MenuItem* cursorItem) {
    const PADMENU& grid = padMenu[firstGrid];
    for (int i = 0; i < grid.cols * grid.rows; ++i) {
        const PADMENU_CELL& cell = grid.cells[i];
        if ((cell.flags & (kCellListCursor | kCellListBlink)) == 0) continue;
        for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
            MenuItem* item = node->item;
            if (item->id != cell.id) continue;
            const bool on = item == cursorItem && padMenuIndex == firstGrid;
            bool* visible = nullptr;
            bool* blink = nullptr;
            if (item->kind == kItemList || item->kind == kItemSaveList) {
                // The cast relies on kind alone, so an item with one of these kinds must really be
                // of this class.
                auto* list = static_cast<JobsMenuListControl*>(item);
                visible = &list->isCursorVisible;
                blink = &list->isCursorBlink;
            } else if (item->kind == kItemItemList) {
                auto* list = static_cast<JobsMenuItemListControl*>(item);
                visible = &list->isCursorVisible;
                blink = &list->isCursorBlink;
            } else {
                continue;
            }
            if ((cell.flags & kCellListCursor) != 0) *visible = on;
            if ((cell.flags & kCellListBlink) != 0) *blink = !on;
        }
    }
}
