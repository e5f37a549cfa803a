/*
 * Draws a list in two passes: first the rows in view, then whatever lies on top of them. Draw
 * walks the grid, leaves out cells beyond the list's rectangle, frames the others and has
 * DrawEntryContent fill them. On the way it notes where the selected and the second-cursor entries
 * were drawn, and hands those places to DrawCursorsAndShadows after the arrows and the decorated
 * border. Drawing coordinates start at the list's own corner, while the scissor rectangles include
 * its position. Each pass sets its own scissor and resets it.
 */
#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/WidgetIcons.h"
#include "ui/WidgetMath.h"

namespace {

// The bytes are red, green, blue and alpha from the highest down, so 0x808080FF is an opaque grey.
// The words are written unsigned and cast because SetColor is handed an int.
constexpr int kTextEnabled = static_cast<int>(0xFFFFFFFFu);
constexpr int kTextDisabled = static_cast<int>(0x808080FFu);
constexpr int kTextHighlight = static_cast<int>(0x00FF80FFu);
constexpr int kAnchorCentre = 0x12;
constexpr int kAnchorRightMiddle = 0x14;
constexpr int kAnchorCentreTop = 10;
constexpr int kAnchorCentreBottom = 0x22;
constexpr int kShadowTopFlags = 9;
constexpr int kShadowBottomFlags = 0x21;
constexpr int kShadowHeight = 32;
// The arrows change picture every this many ticks.
constexpr int kArrowBlinkTicks = 8;
// A raised entry moves left by this much.
constexpr int kRaiseShift = 16;
// The fill of the selection waits for the first draws, so that a list that just opened does not flash.
constexpr int kFlashAfterDraws = 2;
constexpr float kGapAfterIcon = 8.0f;
// The number stands this far left of the cell's right edge.
constexpr float kNumberInset = 32.0f;

// Where an entry was drawn during the current Draw. Row and column are set together, so testing
// the row is enough; -1 means that the entry was out of view or does not exist.
struct CellPlace {
    int row = -1;
    int column = -1;
    bool Found() const { return row >= 0; }
};

}  // namespace

// Also advances drawCount, which delays the selection's fill. The scissor and the font size set
// for the rows are undone before the later passes run.
void JobsMenuListControl::Draw(QelGraphics3D& g) {
    GameClass& game = Game();
    const fVector2 adj = CalcAdjPosition();
    const fVector2 limit = CalcScrollMax();
    const int x0 = TruncToInt(position.x), y0 = TruncToInt(position.y);
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    const bool battle = frameType == kFrameBattle || frameType == kFrameBattleWide;
    const float cellW = cellSize.x, cellH = cellSize.y;

    if (frameType == kFrameWindow) game.DrawWindow(&g, 0, 0, w, h, alpha, false);
    if (battle) g.FillRect(0, 0, w, h, 0x00000000u, 0x00000040u, 0x00000000u, 0x00000040u);
    if (battle) {
        g.SetScissor(x0 - 32, y0, w + 32, h);
    } else {
        g.SetScissor(x0 + 1, y0 + 1, w - 2, h - 2);
    }
    // Kept so that the list's own font size does not leak into whatever is drawn next.
    const float keptFont = g.GetNowFontSize();
    if (fontSize > 0) g.SetFontSize(static_cast<float>(fontSize));
    ++drawCount;

    CellPlace selected, dummy;
    for (int r = 0; r < rowCount; ++r) {
        // Scroll offsets are 0 or negative, so adding them moves the rows up. With cells 40 high
        // and a scroll of -50, row 0 lies at -50 and is skipped because it ends at -10, while row
        // 1 at -10 is drawn in part.
        const int y = TruncToInt(static_cast<float>(r) * cellH + scroll.y);
        if (static_cast<float>(y) + cellH < 0.0f || y > h - 4) continue;
        // The adjustment is added after the visibility test, so it shifts the picture of a cell
        // but not the choice of cells.
        const int yi = TruncToInt(static_cast<float>(y) + adj.y);
        for (int c = 0; c < columnCount; ++c) {
            const int e = r * columnCount + c;
            const int x = TruncToInt(static_cast<float>(c) * cellW + scroll.x);
            if (static_cast<float>(x) + cellW < 0.0f || x > w - 4) continue;
            int xi = TruncToInt(static_cast<float>(x) + adj.x);
            int a = alpha;
            float cw = cellW;
            int anchor = itemTextAnchor;
            // The raised entry is also made more opaque, by two thirds of what is missing to 255:
            // an alpha of 128 becomes 128 + 84 = 212.
            if (isRaiseSelected && e == selectIndex) {
                xi -= kRaiseShift;
                a = TruncToInt(std::min(255.0f, static_cast<float>(a + (255 - a) * 2 / 3)));
            }
            const bool header = isHeaderRow && e == 0;
            // The header covers its whole row, so the other indices of that row get no cell. With
            // three columns, 1 and 2 are skipped and the second row starts at index 3.
            if (isHeaderRow && e > 0 && e < columnCount) continue;
            if (header) {
                cw = cellW * static_cast<float>(columnCount);
                anchor = kAnchorCentre;
            }
            const int cwi = TruncToInt(cw), chi = TruncToInt(cellH);
            // The grid may hold more cells than there are entries. The rest get an empty frame,
            // and the loop must move on here because items[e] below would lie past the array.
            if (e >= itemCount) {
                game.DrawBorderWindow(&g, xi, yi, cwi, chi, a, 0, 0, isFlashSelected);
                continue;
            }
            // In second-tap mode the highlight follows the entry under the finger; otherwise it
            // follows the selection.
            const int cur = tapMode == kTapSecondTap ? touchDownIndex : selectIndex;
            int fill = 0;
            // An armed tap takes precedence with fill 2. A flashing list uses fill 1, and only
            // while the pad cursor is on it and from the third counted draw on. Without flashing,
            // fill 2 lasts as long as a touch that began inside has not become a drag.
            if (cur == e) {
                if (isTapArmed) {
                    fill = 2;
                } else if (isFlashSelected) {
                    fill = isCursorVisible && drawCount > kFlashAfterDraws ? 1 : 0;
                } else {
                    fill = isTouchIn && !isDragging ? 2 : 0;
                }
            }
            // Noted only for cells that passed the tests above, so a selection that is scrolled
            // away or past the entries leaves its place at -1 and gets no cursor.
            if (e == selectIndex) selected = {r, c};
            if (e == dummyCursorIndex) dummy = {r, c};
            // The battle window only knows filled or not, so fills 1 and 2 look the same there.
            if (battle) {
                game.battle.DrawBattleWindow(&g, xi + 1, yi + 1, cwi - 2, chi - 2, fill != 0);
            } else {
                game.DrawBorderWindow(&g, xi, yi, cwi, chi, a, fill, 0, isFlashSelected);
            }
            JobsMenuListItem& entry = items[e];
            // A header shows just its message, centred in the full row; icons, number, mark and
            // animation are left out.
            if (header) {
                if (entry.message != nullptr) {
                    game.DrawString(&g, entry.message, TruncToInt(static_cast<float>(xi) + cw * 0.5f),
                                    TruncToInt(static_cast<float>(yi) + cellH * 0.5f), kAnchorCentre);
                }
                continue;
            }
            DrawEntryContent(g, entry, xi, yi, cw, anchor);
        }
    }
    if (fontSize > 0) g.SetFontSize(keptFont);
    g.ResetScissor();

    DrawArrowsAndDecoration(g, limit, x0, y0);

    DrawCursorsAndShadows(g, selected.row, selected.column, dummy.row, dummy.column);
}

// The blinking scroll arrows and, for the decorated frame, its border over the rows.
void JobsMenuListControl::DrawArrowsAndDecoration(QelGraphics3D& g, const fVector2& limit, int x0, int y0) {
    GameClass& game = Game();
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    if (isArrowShow) {
        // The picture changes with the logic ticks, not with the draws: ticks 0 to 7 give the
        // first one, 8 to 15 the second.
        const int b = WrapIndex(tickCopy / kArrowBlinkTicks, 2);
        // limit.y is the lowest offset the list can reach. With a limit of -120, a scroll of 0
        // shows only the lower arrow, -40 shows both and -120 only the upper one.
        if (scroll.y < 0.0f) {
            game.DrawIcon(&g, widget_icon::kListArrowUp + b, size.x * 0.5f, 0.0f, kAnchorCentreTop, 0, alpha,
                          kWhiteTint);
        }
        if (scroll.y > limit.y) {
            game.DrawIcon(&g, widget_icon::kListArrowDown + b, size.x * 0.5f, size.y, kAnchorCentreBottom, 0, alpha,
                          kWhiteTint);
        }
    }
    // Drawn after the rows so that the border covers their edges, with the scissor opened to the
    // full rectangle because the rows were clipped one unit further in.
    if (frameType == kFrameDecorated) {
        g.SetScissor(x0, y0, w, h);
        game.DrawWindowFrame(&g, 25, 0, 0, w, h, alpha, kWhiteTint);
        g.ResetScissor();
    }
}

// Icon, second icon, text, number, mark and animation of an entry whose cell starts at (xi, yi) and is cw wide.
void JobsMenuListControl::DrawEntryContent(QelGraphics3D& g, JobsMenuListItem& entry, int xi, int yi, float cw,
                                           int anchor) {
    GameClass& game = Game();
    const float cellW = cellSize.x, cellH = cellSize.y;
    const float xf = static_cast<float>(xi);
    // The text's left position, pushed right by an icon: with an offset of 8 and an icon 24 wide,
    // the text starts at 8 + 24 + 8 = 40 from the cell's edge.
    int tx = TruncToInt(xf + itemTextOffset.x);
    const float ty = static_cast<float>(yi) + itemTextOffset.y;
    if (entry.iconID >= 0) {
        // In the battle frame the icon is centred at the top of the cell and does not move the
        // text.
        if (frameType == kFrameBattle) {
            game.DrawBtlAbilityIcon(&g, entry.iconID, TruncToInt(xf + cw * 0.5f), yi + 6, 10, 0, 255);
        } else {
            game.DrawIcon(&g, entry.iconID, static_cast<float>(tx), ty, anchor, 0, 255, kWhiteTint);
            int iconW = 0, iconH = 0;
            game.GetIconSize(entry.iconID, iconW, iconH);
            tx += iconW + (entry.message != nullptr ? static_cast<int>(kGapAfterIcon) : 0);
        }
    }
    if (entry.subIconID >= 0) {
        game.DrawBtlAbilityIcon(&g, entry.subIconID, TruncToInt(xf + entry.subIconOffsetX),
                                TruncToInt(static_cast<float>(yi) + cellH * 0.5f), 0x11, 0, 255);
    }
    // Set even without a message, because the number below is drawn in the same colour. A
    // highlighted message turns both green, whether or not the entry is enabled.
    game.SetColor(&g, entry.isEnable ? kTextEnabled : kTextDisabled);
    if (entry.message != nullptr) {
        if (entry.isHighlight) game.SetColor(&g, kTextHighlight);
        game.DrawString(&g, entry.message, tx, TruncToInt(ty), anchor);
    }
    if (entry.number > 0) {
        game.DrawString(&g, game._sprintf("%d", entry.number), TruncToInt(xf + cw - kNumberInset),
                        TruncToInt(static_cast<float>(yi) + cellH * 0.5f), kAnchorRightMiddle);
    }
    if (entry.isMark) {
        game.DrawIcon(&g, widget_icon::kListMark, xf + cellW * 0.5f, static_cast<float>(yi) + cellH * 0.5f,
                      kAnchorCentreTop, 0, 255, kWhiteTint);
    }
    // Placed anew at each draw, since the cell moves with the scroll.
    entry.anime.position = fVector3{xf + cellW * 0.5f, static_cast<float>(yi) + cellH * 0.5f, 0.0f};
    entry.anime.Draw(g);
}

// The second cursor, the pad cursor on the selection (row and column -1 when not drawn) and the edge shadows.
void JobsMenuListControl::DrawCursorsAndShadows(QelGraphics3D& g, int selectedRow, int selectedColumn, int dummyRow,
                                                int dummyColumn) {
    GameClass& game = Game();
    const int x0 = TruncToInt(position.x), y0 = TruncToInt(position.y);
    const int w = TruncToInt(size.x), h = TruncToInt(size.y);
    const float cellW = cellSize.x, cellH = cellSize.y;
    const CellPlace selected{selectedRow, selectedColumn}, dummy{dummyRow, dummyColumn};
    // These repeat the truncation used for the rows, so that a cursor moves in step with its cell
    // while scrolling.
    const auto cellX = [&](const CellPlace& p) { return TruncToInt(static_cast<float>(p.column) * cellW + scroll.x); };
    const auto cellY = [&](const CellPlace& p) {
        return static_cast<float>(TruncToInt(static_cast<float>(p.row) * cellH + scroll.y));
    };
    // The cursor sticks out to the left of the cells, so the scissor starts 32 units before the
    // list. The blink advances at each draw, even with the entry out of view, and shows the cursor
    // on every second one.
    if (isDummyCursor) {
        g.SetScissor(x0 - 32, y0, w - 4, h);
        dummyCursorBlink = (dummyCursorBlink + 1) % 2;
        if (dummy.Found()) {
            game.DrawCursor(cellX(dummy), TruncToInt(cellY(dummy) + cellH * 0.5f - 4.0f), 0,
                            dummyCursorBlink != 0 ? 255 : 0, false);
        }
        g.ResetScissor();
    }
    if (isCursorEnable && isCursorVisible) {
        if (frameType == kFramePlain) {
            g.SetScissor(x0 - 32, y0 + 1, w - 4, h - 2);
        } else {
            g.SetScissor(x0 - 32, y0 + 3, w + 64, h - 6);
        }
        if (selected.Found()) {
            const int cx = cellX(selected) + 8;
            const int cy = TruncToInt(cellY(selected) + cellH * 0.5f - 8.0f);
            // While the container's cursor is elsewhere, this one alternates between alpha 0x88
            // and invisible from draw to draw.
            if (isCursorBlink) {
                ++cursorBlinkCount;
                game.DrawCursor(cx, cy, 0, cursorBlinkCount % 2 != 0 ? 0x88 : 0, true);
            } else {
                game.DrawCursor(cx, cy, 0, 255, true);
            }
        }
        g.ResetScissor();
    }
    // The two shadows mirror each other: with a height of 200, no offset and a framed list, they
    // are placed at 2 and at 198.
    if (isShadow) {
        g.SetScissor(x0, y0, w, h);
        const int sx = TruncToInt(shadowOffset.x);
        const float sy = shadowOffset.y;
        const float inset = frameType == kFramePlain ? 0.0f : 2.0f;
        game.DrawWindowShadow(&g, sx, TruncToInt(sy + inset), w, kShadowHeight, 0, kShadowTopFlags);
        game.DrawWindowShadow(&g, sx, TruncToInt(static_cast<float>(h) - sy - inset), w, kShadowHeight, 2,
                              kShadowBottomFlags);
        g.ResetScissor();
    }
}
