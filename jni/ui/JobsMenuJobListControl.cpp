/*
 * Gives the touch list a grid whose rows alternate between two widths and are centred. Touch,
 * dragging, gliding and confirming stay in JobsMenuListControl, which reaches this geometry
 * through the virtual CalcScrollMax and CalcTouchIndex. One group of helpers turns an entry number
 * into a row and column, the other turns a row into its first entry and left edge; drawing and
 * touch must use the same ones, or taps would miss what is shown. The inherited Create resets
 * rowCount and cellSize but leaves rowWidth and innerWidth alone.
 */
#include "ui/JobsMenuJobListControl.h"

#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/WidgetIcons.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int kShadowHeight = 32;
// The hand stands this far into its row.
constexpr float kCursorIndent = 7.0f;

}  // namespace

JobsMenuJobListControl::JobsMenuJobListControl() {
    kind = kItemJobList;
    // With both widths at 0, CalcRowColumn refuses every entry until the owner sets them.
    rowWidth[0] = rowWidth[1] = 0;
    innerWidth = 0.0f;
}

JobsMenuJobListControl::~JobsMenuJobListControl() = default;

// Takes off the widths in turn until nothing is left, so a partly filled last row counts as a row.
// Ten entries in widths 3 and 2 need 4 rows (3, 2, 3, 2); an eleventh needs a fifth.
int JobsMenuJobListControl::CalcRowCount(int n, int w0, int w1) {
    if (n <= 0) return 0;
    // Rows that hold nothing, or take back entries, would never use them up.
    if (w0 < 0 || w1 < 0 || w0 + w1 <= 0) return 0;
    int rows = 0;
    while (n > 0) {
        n -= rows % 2 == 0 ? w0 : w1;
        ++rows;
    }
    return rows;
}

// With widths 3 and 2, entry 6 loses 3 for row 0 and 2 for row 1, which leaves row 2, column 1.
// The test of the widths also keeps the loop from running forever when both are 0. On false, row
// and column are left untouched.
bool JobsMenuJobListControl::CalcRowColumn(int n, int& row, int& column) const {
    if (n < 0 || n >= itemCount || rowWidth[0] < 0 || rowWidth[1] < 0 || rowWidth[0] + rowWidth[1] <= 0) return false;
    int r = 0, m = n;
    while (m >= rowWidth[r % 2]) {
        m -= rowWidth[r % 2];
        ++r;
    }
    row = r;
    column = m;
    return true;
}

// The inverse of CalcRowColumn for column 0. With widths 3 and 2, row 3 starts at 1 x 5 + 1 x 3 =
// 8.
int JobsMenuJobListControl::CalcRowStart(int r) const {
    // Rows alternate, so whole pairs can be counted at once.
    return (r / 2) * (rowWidth[0] + rowWidth[1]) + (r % 2) * rowWidth[0];
}

// With innerWidth 300 and cells 100 wide, a row of 3 starts at 0 and a row of 2 at 50, half a cell
// further in.
int JobsMenuJobListControl::CalcRowOffset(int r) const {
    return TruncToInt((innerWidth - static_cast<float>(rowWidth[r % 2]) * cellSize.x) * 0.5f);
}

// Returns the lowest scroll allowed, which is 0 or negative. Ten rows of 50 in a height of 400
// give -100, and a rim of 2 above and below makes that -104. The wider of the two row kinds sets
// the horizontal limit.
fVector2 JobsMenuJobListControl::CalcScrollMax() {
    const fVector2 adj = CalcAdjPosition();
    const float widest = static_cast<float>(std::max(rowWidth[0], rowWidth[1]));
    const float x = -(widest - size.x / cellSize.x) * cellSize.x;
    const float y = -(static_cast<float>(rowCount) - size.y / cellSize.y) * cellSize.y - 2.0f * adj.y;
    return {static_cast<float>(std::min(0, TruncToInt(x))), static_cast<float>(std::min(0, TruncToInt(y)))};
}

int JobsMenuJobListControl::CalcTouchIndex(fVector2& p, bool& onItem) {
    onItem = false;
    const fVector2 q = p - scroll;
    const fVector2 adj = CalcAdjPosition();
    const int row = TruncToInt(q.y / cellSize.y);
    // The row is tested before its width is read: a point above or below the list names no row.
    if (row < 0 || row >= rowCount) return -1;
    const int n = rowWidth[row % 2];
    // Columns are counted from the row's own left edge, so a touch in the margin beside a shorter,
    // centred row finds no entry.
    const float qx = q.x - static_cast<float>(CalcRowOffset(row));
    if (qx < 0.0f || qx >= innerWidth) return -1;
    const int col = TruncToInt(qx / cellSize.x);
    if (col < 0 || col >= n) return -1;
    int index = CalcRowStart(row) + std::min(n - 1, std::max(0, col));
    float cw = cellSize.x;
    // The header is the first row only, as drawn; the entries of a wider second row stay themselves.
    if (isHeaderRow && row == 0) {
        index = 0;
        cw = cellSize.x * static_cast<float>(n);
    }
    // The last row may be partly filled: with widths 3 and 2 and 7 entries, the third cell of row
    // 2 would be entry 7, which does not exist.
    if (index < 0 || index >= itemCount) return -1;
    const int cellW = TruncToInt(cw), cellH = TruncToInt(cellSize.y);
    // Protects the remainders below from a divisor of 0; the entry is still named, but onItem
    // stays false.
    if (cellW <= 0 || cellH <= 0) return index;
    const int rx = TruncToInt(qx - adj.x) % cellW;
    const int ry = TruncToInt(q.y - adj.y) % cellH;
    // The rim of a cell that does not count as on the item. A cell 96 wide with an adjustment of 2
    // gets a rim of 2, and it is never less than 1. A touch on the rim still returns the index, so
    // it can select but not confirm.
    const int mx = std::max(1, std::min(TruncToInt(cw / 24.0f), TruncToInt(adj.x)));
    const int my = std::max(1, std::min(TruncToInt(cellSize.y * 0.0625f), TruncToInt(adj.y)));
    onItem = rx >= mx && static_cast<float>(rx) <= cw - static_cast<float>(mx) && ry >= my &&
             static_cast<float>(ry) <= cellSize.y - static_cast<float>(my);
    return index;
}

// Jumps so that the entry's row comes to the top, or as near as the scroll limit allows, and
// selects it. An index outside the entries changes nothing.
void JobsMenuJobListControl::SetFirstSelectID(int n) {
    int row = 0, column = 0;
    if (!CalcRowColumn(n, row, column)) return;
    fVector2 target{-static_cast<float>(column) * cellSize.x, -static_cast<float>(row) * cellSize.y};
    SetScrollPosition(target);
    selectIndex = n;
}

// Only starts the smooth scroll; the selection stays as it is.
void JobsMenuJobListControl::SetViewEnableItemID(int n) {
    int row = 0, column = 0;
    if (CalcRowColumn(n, row, column)) ScrollCellIntoView(row, column);
}

void JobsMenuJobListControl::Draw(QelGraphics3D& g) {
    GameClass& game = Game();
    const fVector2 adj = CalcAdjPosition();
    const fVector2 limit = CalcScrollMax();
    const int x0 = TruncToInt(position.x), y0 = TruncToInt(position.y);
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    const float cellW = cellSize.x, cellH = cellSize.y;

    // The scissor needs the list's position added, while the drawing calls below work from the
    // list's own corner.
    g.SetScissor(x0 + 3, y0 + 3, w - 6, h - 6);
    const float keptFont = g.GetNowFontSize();
    if (fontSize > 0) g.SetFontSize(static_cast<float>(fontSize));
    ++drawCount;
    int selectedRow = -1, selectedColumn = -1;
    for (int r = 0; r < rowCount; ++r) {
        const int y = TruncToInt(static_cast<float>(r) * cellH + scroll.y);
        // Rows out of view are skipped altogether, so the animations of their entries stand still
        // until they come back.
        if (static_cast<float>(y) + cellH < 0.0f || y > h - 4) continue;
        const int yi = TruncToInt(static_cast<float>(y) + adj.y);
        const int n = rowWidth[r % 2];
        const int start = CalcRowStart(r);
        for (int c = 0; c < n; ++c) {
            const int e = start + c;
            if (e < 0 || e >= itemCount) continue;
            const int x = TruncToInt(static_cast<float>(CalcRowOffset(r)) + scroll.x + static_cast<float>(c) * cellW);
            if (static_cast<float>(x) + cellW < 0.0f || x > w - 4) continue;
            const int xi = TruncToInt(static_cast<float>(x) + adj.x);
            float cw = cellW;
            if (isHeaderRow && r == 0) {
                // The first entry is drawn across the whole header row, so the other cells of that
                // row are passed over.
                if (c > 0) continue;
                cw = cellW * static_cast<float>(n);
            }
            // In kTapSecondTap selectIndex changes only on release, so the highlight follows the
            // entry under the finger instead.
            const int cur = tapMode == kTapSecondTap ? touchDownIndex : selectIndex;
            int fill = 0;
            if (cur == e) {
                // An armed tap comes before the flashing selection. With neither, the entry is
                // filled only while a touch is held and has not become a drag.
                if (isTapArmed) {
                    fill = 2;
                } else if (isFlashSelected) {
                    fill = 1;
                } else {
                    fill = isTouchIn && !isDragging ? 2 : 0;
                }
            }
            // Noted only for an entry that is really drawn, so the cursor below disappears when
            // the selection is scrolled out of view.
            if (e == selectIndex) {
                selectedRow = r;
                selectedColumn = c;
            }
            game.DrawBorderWindow(&g, xi, yi, TruncToInt(cw), TruncToInt(cellH), alpha, fill, 0, isFlashSelected);
            JobsMenuListItem& entry = items[e];
            game.SetColor(&g, static_cast<int>(entry.isEnable ? 0xFFFFFFFFu : 0x808080FFu));
            const float xf = static_cast<float>(xi), yf = static_cast<float>(yi);
            if (entry.isMark) game.DrawIcon(&g, widget_icon::kListMark, xf + cellW * 0.5f, yf, 10, 0, 255, kWhiteTint);
            // Set anew at each draw, because the centre of the cell moves with the scroll.
            entry.anime.position =
                fVector3{xf + cellW * 0.5f + itemTextOffset.x, yf + cellH * 0.5f + itemTextOffset.y, 0.0f};
            entry.anime.Draw(g);
            // Advances once per draw, not per Update, and after drawing, so the current frame is
            // shown before the next is reached.
            entry.anime.Exec();
        }
    }
    if (fontSize > 0) g.SetFontSize(keptFont);
    g.ResetScissor();
    DrawArrowsAndDecoration(g, limit, x0, y0);

    if (isCursorEnable && isCursorVisible && selectedRow >= 0) {
        const int o =
            TruncToInt((innerWidth - static_cast<float>(rowWidth[selectedRow % 2]) * cellW) * 0.5f + kCursorIndent);
        // Begins 32 units left of the list, so the part of the hand that stands out past its edge
        // is not cut off.
        g.SetScissor(x0 - 32, y0, w - 4, h);
        const float rowY = static_cast<float>(TruncToInt(static_cast<float>(selectedRow) * cellH + scroll.y));
        game.DrawCursor(TruncToInt(static_cast<float>(o) + scroll.x + static_cast<float>(selectedColumn) * cellW),
                        TruncToInt(rowY + cellH * 0.5f), 0, 255, true);
        g.ResetScissor();
    }
    if (isShadow) {
        g.SetScissor(x0, y0, w, h);
        const int sx = TruncToInt(shadowOffset.x);
        // Moves both strips inwards from their edges: with a height of 400 and an offset of 5 they
        // are placed at 7 and 393.
        const float sy = shadowOffset.y;
        game.DrawWindowShadow(&g, sx, TruncToInt(sy + 2.0f), w, kShadowHeight, 0, 9);
        game.DrawWindowShadow(&g, sx, TruncToInt(static_cast<float>(h) - sy - 2.0f), w, kShadowHeight, 2, 0x21);
        g.ResetScissor();
    }
}
