/*
 * Paints a menu's items and then the hand cursor of the current grid over them. Items go from list
 * head to tail, so later ones cover earlier ones, the reverse of the order in which UpdateTouch
 * offers them a touch.
 */
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

void MenuWidget::Draw(QelGraphics3D& g) {
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        MenuItem& item = *node->item;
        if (!item.isVisible) continue;
        g.PushMatrix();
        // The scissor takes the item's position as it stands, while item.Draw works with the
        // item's corner as origin.
        g.SetScissor(TruncToInt(item.position.x), TruncToInt(item.position.y), TruncToInt(item.size.x),
                     TruncToInt(item.size.y));
        g.Translate(item.position.x, item.position.y, 0.0f);
        item.Draw(g);
        g.ResetScissor();
        g.PopMatrix();
    }
    GameClass& game = Game();
    if (!HasCurrentGrid() || !FocusRingAllows(game, this)) return;
    const PADMENU& grid = padMenu[padMenuIndex];
    if (grid.cols <= 0 || grid.rows <= 0) return;
    // Row-major index: with 4 columns, cursorX 2 and cursorY 1 give cell 6.
    const int cell = grid.cursorY * grid.cols + grid.cursorX;
    if (cell < 0 || cell >= grid.cols * grid.rows || (grid.cells[cell].flags & kCellHand) == 0) return;
    // The hand is drawn at the left edge of every item of the cell, hidden ones too.
    for (MenuItemNode* node = items.list.head; node != nullptr; node = node->next) {
        const MenuItem& item = *node->item;
        if (item.id != grid.cells[cell].id) continue;
        game.DrawCursor(TruncToInt(item.position.x), TruncToInt(item.position.y + item.size.y * 0.5f - 8.0f), 0, 255,
                        true);
    }
}
