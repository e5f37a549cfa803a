/*
 * Shows a scrolling grid of labelled rows with registered controls laid over it; both are placed
 * by the one offset scroll, which goes negative as the content moves up. createListItem makes the
 * rows, SetRowText fills them and registerItem adds controls. The list's own touch methods select
 * a row and drag the content, while Update separately reads the touch panel and passes touches to
 * the controls through activeItem. Cell size and rows have to be set before selecting or
 * scrolling, as the limits are computed from them.
 */
#include "ui/JobsMenuConfigListControl.h"

#include <algorithm>
#include <cstring>

#include "game/GameClass.h"
#include "game/services/DrawingCells.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/host/QelView.h"
#include "qelFramework/input/TouchPanel.h"
#include "qelFramework/text/Utf8.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int kTouchSound = 1;
constexpr int kFrameStyle = 25;
constexpr int kLabelAnchor = 0x11;
constexpr int kLabelFontSize = 16;  // the registered controls draw at this size
constexpr float kGlideLoss = 0.8f;
constexpr float kEdge = 4.0f;  // the frame's width, and the spare kept when a row is brought into view

// Takes off kGlideLoss and drops the fraction, stopping at 0 without changing sign: 5 becomes 4,
// 3, 2, 1, 0. Because scrollStep moves before it slows, a speed of 5 carries the list 15 pixels in
// total.
float SlowDown(float v) {
    if (v > 0.0f) return std::max(0.0f, TruncToFloat(v - kGlideLoss));
    if (v < 0.0f) return std::min(0.0f, TruncToFloat(v + kGlideLoss));
    return v;
}

// The far edges are excluded, so a point on a shared border belongs to one cell: with rows 30
// high, y 30 is in the second.
bool Inside(const fVector2& p, float x, float y, float w, float h) {
    return x <= p.x && p.x < x + w && y <= p.y && p.y < y + h;
}

}  // namespace

JobsMenuConfigListControl::JobsMenuConfigListControl()
    : isFlashSelected(false),
      isCursorShow(true),
      isTouchRow(false),
      isSecondTap(false),
      isScrolling(false),
      selectRow(-1),
      prevSelectRow(-1),
      fontSize(16),
      rowCount(0),
      columnCount(0),
      itemCount(0),
      rows(nullptr),
      cellSize{0.0f, 0.0f},
      textPos{0.0f, 0.0f},
      activeItem(nullptr),
      registered{} {
    kind = kItemConfigList;
    JobsMenuConfigListControl::Initialize();
}

JobsMenuConfigListControl::~JobsMenuConfigListControl() {
    // Finalize frees the same array; the pointer is nulled in both places because a second
    // delete[] of the old address would be undefined, while one of null does nothing. Registered
    // controls are not deleted here.
    delete[] rows;
    rows = nullptr;
}

void JobsMenuConfigListControl::Initialize() {
    MenuItem::Initialize();
}

// With itemCount at 0, getListItem and SetViewEnableItemID turn away any index. rowCount and
// columnCount keep their values, so Draw relies on its own null test of rows.
void JobsMenuConfigListControl::Finalize() {
    delete[] rows;
    rows = nullptr;
    itemCount = 0;
    MenuItem::Finalize();
}

// Replaces the whole array, so pointers got from getListItem earlier are no longer valid. Negative
// counts become 0, and an empty list leaves rows null. scroll and selectRow are left as they were.
void JobsMenuConfigListControl::createListItem(int rowTotal, int columns) {
    delete[] rows;
    rows = nullptr;
    rowCount = std::max(0, rowTotal);
    columnCount = std::max(0, columns);
    itemCount = rowCount * columnCount;
    if (itemCount <= 0) return;
    rows = new CONFIG_LIST_ITEM[itemCount];
    for (int i = 0; i < itemCount; ++i) {
        std::memset(rows[i].text, 0, sizeof rows[i].text);
        rows[i].style = 1;
    }
}

// Returns null at or above kRegisteredSlots too: index 64 is refused even when the list has more
// items.
CONFIG_LIST_ITEM* JobsMenuConfigListControl::getListItem(int n) {
    if (rows == nullptr || n < 0 || n >= itemCount || n >= kRegisteredSlots) return nullptr;
    return &rows[n];
}

// Clearing first leaves a terminating zero after even a full 127-byte label. It also means that
// label must not point into row.text. Null gives an empty label.
void JobsMenuConfigListControl::SetRowText(CONFIG_LIST_ITEM& row, const char* label) {
    std::memset(row.text, 0, sizeof row.text);
    if (label == nullptr) return;
    size_t length = std::strlen(label);
    if (length > kLabelBytes) {
        length = kLabelBytes;
        // Keeps a multi-byte character whole: if a three-byte one starts at byte 126, cutting at
        // 127 would leave its first byte behind, so the length goes back to 126.
        length = BackToCharacterStart(label, length);
    }
    std::memcpy(row.text, label, length);
}

// Takes the first free slot without looking for duplicates, so an item registered twice occupies
// two. The pointer is just stored, and the item has to outlive its use by the list.
int JobsMenuConfigListControl::registerItem(MenuItem* item) {
    for (int slot = 0; slot < kRegisteredSlots; ++slot) {
        if (registered[slot] == nullptr) {
            registered[slot] = item;
            return slot;
        }
    }
    return -1;
}

// The result is relative to the list's top left corner, not to the screen: a control at y 120 with
// scroll.y at -50 is at 70. A bad or empty slot gives (0, 0).
fVector2 JobsMenuConfigListControl::getItemPosition(int n) const {
    if (n < 0 || n >= kRegisteredSlots || registered[n] == nullptr) return {0.0f, 0.0f};
    return registered[n]->position + scroll;
}

// Makes one registered control active, calling Enter before its flag is set. Null or an item that
// isn't registered leaves no control active.
void JobsMenuConfigListControl::activateItem(MenuItem* item) {
    activeItem = nullptr;
    for (MenuItem* control : registered) {
        if (control != nullptr) control->isActive = false;
    }
    if (item == nullptr) return;
    for (MenuItem* control : registered) {
        if (control == item) {
            activeItem = item;
            item->Enter();
            item->isActive = true;
            return;
        }
    }
}

void JobsMenuConfigListControl::resetActiveItem() {
    activeItem = nullptr;
    for (MenuItem* control : registered) {
        if (control == nullptr) continue;
        // Leave runs while the flag is still set, and just for controls that were active.
        if (control->isActive) control->Leave();
        control->isActive = false;
    }
}

// Clearing isScrolling ends the glide, since Update steps the scroll just while it is set; the
// selected row stays.
void JobsMenuConfigListControl::resetTouch() {
    isTouchRow = false;
    isScrolling = false;
}

// Puts row n at the top, then backs off if that would leave space below the last row. With 15 rows
// of 30 in a height of 200, row 10 asks for -300, but 450 - 300 is less than 200, so scroll.y ends
// at -250.
void JobsMenuConfigListControl::setFirstSelectID(int n) {
    prevSelectRow = selectRow;
    selectRow = n;
    const float rowHeight = cellSize.y;
    scroll.y = std::min(0.0f, -static_cast<float>(n) * rowHeight);
    const float content = static_cast<float>(rowCount) * rowHeight;
    if (content + scroll.y < size.y) scroll.y = size.y - content;
}

// Moves the list by the least that shows item n, leaving the selection alone. The height is taken
// as n times the cell height, which fits a single column. cellSize must not be zero, as it is a
// divisor. With 20 items of 25 in a height of 200, y0 is -304; from scroll 0, item 10 has its
// bottom at 275, so scroll.y becomes -79 and the bottom lands at 196.
void JobsMenuConfigListControl::SetViewEnableItemID(int n) {
    if (n < 0 || n >= itemCount) return;
    const float rowWidth = cellSize.x, rowHeight = cellSize.y;
    // Capping both lower limits at 0 keeps std::clamp valid below; it requires the low bound not
    // to exceed the high one.
    const int x0 = std::min(0, TruncToInt(-(1.0f - size.x / rowWidth) * rowWidth));
    const int y0 = std::min(0, TruncToInt(-(static_cast<float>(itemCount) - size.y / rowHeight) * rowHeight - kEdge));
    const float ex = scroll.x;
    const float ey = static_cast<float>(n) * rowHeight + scroll.y;
    float tx = scroll.x, ty = scroll.y;
    if (ex < 0.0f)
        tx = scroll.x - ex;
    else if (ex + rowWidth > size.x - kEdge)
        tx = scroll.x + (size.x - kEdge - (ex + rowWidth));
    if (ey < 0.0f)
        ty = scroll.y - ey;
    else if (ey + rowHeight > size.y)
        ty = scroll.y + (size.y - kEdge - (ey + rowHeight));
    scroll.x = static_cast<float>(std::clamp(TruncToInt(tx), x0, 0));
    scroll.y = static_cast<float>(std::clamp(TruncToInt(ty), y0, 0));
    // A glide still under way would carry the row out of view again.
    flickVelocity = {0.0f, 0.0f};
}

// Moves vertically alone; the horizontal speed is slowed but not applied. The limits are checked
// after the move, so a fast flick stops at the first or last row.
void JobsMenuConfigListControl::scrollStep() {
    scroll.y += flickVelocity.y;
    flickVelocity = {SlowDown(flickVelocity.x), SlowDown(flickVelocity.y)};
    if (scroll.y > 0.0f) scroll.y = 0.0f;
    const float content = static_cast<float>(rowCount) * cellSize.y;
    if (content + scroll.y < size.y) scroll.y = size.y - content;
}

void JobsMenuConfigListControl::TouchDown(fVector2& p) {
    // Comes before the hit test so that a touch on the border stops the movement too.
    flickVelocity = {0.0f, 0.0f};
    if (Inside(p, 2.0f, 2.0f, size.x - 4.0f, size.y - 4.0f)) {
        isScrolling = false;
        // The starting point for the first difference taken in TouchMove.
        touchPosition = p;
        float y = TruncToFloat(scroll.y);
        for (int r = 0; r < rowCount; ++r) {
            float x = TruncToFloat(scroll.x);
            for (int c = 0; c < columnCount; ++c) {
                const int i = r * columnCount + c;
                if (Inside(p, x, y, cellSize.x, cellSize.y)) {
                    // Compared before selectRow is overwritten. With row 3 selected, touching row
                    // 3 gives true; touching row 4 gives false and leaves 3 in prevSelectRow.
                    const bool again = selectRow == i && i >= 0;
                    isTouchRow = true;
                    prevSelectRow = selectRow;
                    selectRow = i;
                    // Assigned on every touch of a row: a pad confirm sends no release that would clear it.
                    isSecondTap = again;
                    if (again && rows[i].style == 0 && isVisible) Game().sound.ReserveSE(kTouchSound);
                }
                x = TruncToFloat(x + cellSize.x);
            }
            y = TruncToFloat(y + cellSize.y);
        }
    }
    MenuItem::TouchDown(p);
}

void JobsMenuConfigListControl::TouchMove(fVector2& p) {
    isScrolling = true;
    // The speed is the distance since the previous touch event, so a finger going from y 100 to 92
    // gives -8 and the content moves up. What remains of the last speed feeds the glide after
    // release.
    flickVelocity = p - touchPosition;
    touchPosition = p;
    scrollStep();
}

// isScrolling is left set on purpose of the glide: Update goes on stepping until the next
// touch-down or resetTouch.
void JobsMenuConfigListControl::TouchUp(fVector2& /*p*/) {
    isTouchRow = false;
    isSecondTap = false;
    if (isVisible) Game().sound.ReserveSE(kTouchSound);
}

void JobsMenuConfigListControl::TouchEnter(fVector2& /*p*/) {}
void JobsMenuConfigListControl::TouchLeave(fVector2& /*p*/) {}

// Scrolling comes first so that the controls are hit-tested at the positions this tick's scroll
// gives them.
void JobsMenuConfigListControl::Update() {
    MenuItem::Update();
    if (isScrolling) scrollStep();
    UpdateRegistered();
}

// Follows the first touch point through four cases: began, ended, held, or no touch. Without a
// panel it acts as if nothing were touched. Disabled controls are skipped entirely.
void JobsMenuConfigListControl::UpdateRegistered() {
    const QelTouchPanel* panel = GetTouchInfo();
    const fVector2 touch = panel != nullptr ? panel->GetPosition(0) : fVector2{0.0f, 0.0f};
    const bool began = panel != nullptr && panel->trigger[0];
    const bool ended = panel != nullptr && panel->release[0];
    const bool held = panel != nullptr && panel->held[0];
    // A touch outside the list's rectangle never reaches a control clipped off by it.
    const bool beganInside = began && Inside(touch - position, 0.0f, 0.0f, size.x, size.y);
    for (int slot = 0; slot < kRegisteredSlots; ++slot) {
        MenuItem* control = registered[slot];
        if (control == nullptr || !control->isEnable) continue;
        if (control->isTouchable) {
            const fVector2 q = getItemPosition(slot);
            // Touchable controls wholly above or below the view get neither touches nor Update: in
            // a height of 200, one 30 high is skipped at y -31 and at 200, but not at -30.
            if (q.y + control->size.y < 0.0f || size.y <= q.y) continue;
            // From screen to list to control: a touch at y 150, a list at 40 and a control at 70
            // within it give 40.
            fVector2 local = touch - position - q;
            if (began) {
                // The margin widens the area on both sides, hence the doubling: a control 40 wide
                // with a margin of 5 accepts x from -5 up to, but not including, 45.
                const fVector2 m = control->touchMargin;
                if (beganInside &&
                    Inside(local, -m.x, -m.y, control->size.x + 2.0f * m.x, control->size.y + 2.0f * m.y)) {
                    activateItem(control);
                    control->TouchDown(local);
                    // The lowest slot wins where controls overlap. Returning here also skips
                    // Update this tick for this control and those in later slots.
                    return;
                }
            } else if (ended) {
                if (control == activeItem) {
                    // TouchUp runs before the reset, while the control is still active. It is sent
                    // even if the finger has slid off, with local then lying outside the control.
                    control->TouchUp(local);
                    resetActiveItem();
                } else if (control->isActive || control->isPressed) {
                    control->TouchLeave(local);
                }
            } else if (held) {
                if (control == activeItem) control->TouchMove(local);
            } else if (control->isActive || control->isPressed) {
                // Saved first, as TouchLeave may change the flag that decides whether Leave is
                // called.
                const bool wasActive = control->isActive;
                control->TouchLeave(local);
                if (wasActive) control->Leave();
                control->isActive = false;
            }
        }
        control->Update();
    }
}

void JobsMenuConfigListControl::Draw(QelGraphics3D& g) {
    GameClass& game = Game();
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    const int x0 = TruncToInt(position.x), y0 = TruncToInt(position.y);
    game.DrawWindowFrame(&g, kFrameStyle, 0, 0, w, h, alpha, kWhiteTint);
    g.SetFontSize(static_cast<float>(fontSize));
    // The scissor is given in screen coordinates, unlike the drawing calls around it, which start
    // from the list's own corner. The inset of 4 keeps rows off the frame.
    g.SetScissor(x0 + 4, y0 + 4, w - 8, h - 8);
    const int rowWidth = TruncToInt(cellSize.x), rowHeight = TruncToInt(cellSize.y);
    const int left = TruncToInt(scroll.x + kEdge);
    int y = TruncToInt(scroll.y);
    for (int r = 0; r < rowCount && rows != nullptr; ++r) {
        int x = left;
        for (int c = 0; c < columnCount; ++c) {
            const int i = r * columnCount + c;
            // Rows partly in view are drawn and cut by the scissor; those wholly outside just
            // advance y.
            if (y <= h && y + cellSize.y >= 0.0f) {
                const int fill = i == selectRow && isFlashSelected ? (isTouchRow ? 2 : 1) : 0;
                game.DrawBorderWindow(&g, x, y, rowWidth, rowHeight, alpha, fill, rows[i].style, isFlashSelected);
                game.SetColor(static_cast<int>(0xFFFFFFFFu));
                game.DrawString(&g, rows[i].text, TruncToInt(static_cast<float>(x) + textPos.x),
                                TruncToInt(static_cast<float>(y) + textPos.y), kLabelAnchor);
                if (isCursorShow && i == selectRow) game.DrawCursor(x, y + 12, 0, 255, true);
            }
            x = TruncToInt(static_cast<float>(x) + cellSize.x);
        }
        y = TruncToInt(static_cast<float>(y) + cellSize.y);
    }
    g.SetFontSize(static_cast<float>(kLabelFontSize));
    for (int slot = 0; slot < kRegisteredSlots; ++slot) {
        if (registered[slot] == nullptr) continue;
        const fVector2 at = getItemPosition(slot);
        // Lets a control draw from its own (0, 0). Without the pop, the next control would be
        // shifted by this one's offset as well.
        g.PushMatrix();
        g.Translate(at.x, at.y, 0.0f);
        registered[slot]->Draw(g);
        g.PopMatrix();
    }
    // Widened to the full list so that the two shadows can cover the frame's edge, then reset so
    // that later drawing isn't clipped.
    g.SetScissor(x0, y0, w, h);
    game.DrawWindowShadow(&g, -4, 2, w, 32, 0, 9);
    game.DrawWindowShadow(&g, -4, TruncToInt(size.y - 2.0f), w, 32, 2, 0x21);
    g.ResetScissor();
}
