// Every spell of one kind, three to a row, the member's learned ones named.

#include <algorithm>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/parts/MagicParts.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts::magic {

namespace {

constexpr fVector2 kPlace{-4, 104};
constexpr fVector2 kSize{648, 175};
constexpr fVector2 kCell{204, 43};
constexpr fVector2 kEntryText{36, 21.5f};
constexpr int kColumns = 3;
// The list shows whole rows only.
constexpr int kRowHeight = static_cast<int>(kCell.y);
// 175 / 43 is 4 whole rows, so the shown height is 172 and the last 3 units don't count for
// scrolling.
constexpr int kShownHeight = static_cast<int>(kSize.y) / kRowHeight * kRowHeight;
constexpr int kBarX = 608, kBarY = 108, kBarW = 32, kBarH = 167;

}  // namespace

JobsMenuListControl* MagicSelectWindow::create(int listID, int position, eMagicType type) {
    // Both values are stored first, because createWindow needs the kind for the row count and
    // setItemMessage needs both.
    position_ = position;
    type_ = static_cast<int>(type);
    createWindow(listID);
    setItemMessage();
    return list_;
}

void MagicSelectWindow::createWindow(int listID) {
    if (owner_ == nullptr) return;
    GameClass& game = Game();
    // A kind without spells has last below first.
    const int spells = std::max(0, game.GetMagicTypeLastIndex(type_) - game.GetMagicTypeFirstIndex(type_) + 1);
    // Rounds up to full rows: 13 spells give (13 + 2) / 3 = 5 rows. No spells still give 4 rows of
    // blank cells, and the upper limit of 512 / 3 = 170 rows keeps the cells at 510, within what
    // getTouchMagicID accepts.
    const int rows = std::clamp((spells + kColumns - 1) / kColumns, kMinRows, kMaxRows / kColumns);
    // In this class position_ is the party index, so the place on screen goes to the base by its
    // qualified name.
    MenuPartsBase::setPosition(kPlace);
    MenuPartsBase::setSize(kSize);
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    list_->Initialize();
    list_->Create(rows * kColumns);
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = rows;
    list_->columnCount = kColumns;
    list_->position = kPlace;
    list_->size = kSize;
    list_->cellSize = kCell;
    list_->itemTextOffset = kEntryText;
    list_->itemTextAnchor = 0x11;
    list_->fontSize = 12;
    list_->isTouchable = true;
    list_->isCursorEnable = true;
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    if (scrollBar_ == nullptr) {
        // The content height is the view less the scroll limit: a limit of -43 would give 172 + 43
        // = 215, which is five rows.
        scrollBar_ = new JobsMenuScrollBar(list_, kShownHeight - TruncToInt(list_->CalcScrollMax().y), kShownHeight,
                                           kBarX, kBarY, kBarW, kBarH);
        owner_->AddItem(scrollBar_);
    }
    scrollBar_->Update();
}

void MagicSelectWindow::setItemMessage() {
    if (list_ == nullptr) return;
    GameClass& game = Game();
    const int first = game.GetMagicTypeFirstIndex(type_);
    const int last = game.GetMagicTypeLastIndex(type_);
    for (int i = 0; i < list_->itemCount; ++i) {
        // Cells that only pad out the last row or the minimum get ids past last, which
        // fillSpellCell turns into blanks with value -1.
        fillSpellCell(*list_, i, position_, first + i, last);
    }
}

int MagicSelectWindow::getTouchMagicID(int row) const {
    // The argument indexes cells, not rows of three. An index without a cell gives 0, while a
    // blank cell past the last spell gives -1, so callers meet two different values for no spell.
    if (list_ == nullptr || row < 0 || row >= kMaxRows || row >= list_->itemCount) return 0;
    return list_->items[row].value;
}

void MagicSelectWindow::setShowCursor(bool show) {
    if (list_ != nullptr) list_->isCursorEnable = show;
}

void MagicSelectWindow::release() {
    if (owner_ != nullptr) {
        // The bar goes before the list it was built on, and the cleared pointers let a later
        // create build both again.
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
}

}  // namespace menu::parts::magic
