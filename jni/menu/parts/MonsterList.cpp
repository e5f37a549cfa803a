// The list of defeated monsters, two per row, over the bestiary's shown-entry table.

#include "game/GameClass.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"
#include "menu/MenuMonsterBook.h"
#include "menu/MenuUtil.h"
#include "menu/parts/MonsterBookParts.h"
#include "ui/JobsMenuListControl.h"

namespace menu::parts::monbook {

namespace {

constexpr fVector2 kPlace{-3, 68};
constexpr fVector2 kSize{646, 268};
constexpr fVector2 kShadowOffset{-4, 0};
constexpr int kColumns = 2;
constexpr int kStyle = JobsMenuListControl::kFrameDecorated;
constexpr int kFontSize = 12;

}  // namespace

// Clears the whole table, then packs the records that have kills to its front in record order.
// list holds record indices, not monster ids, and listKill holds the kill count at the same index,
// so the two must be filled together.
void MonsterList::rebuildShownEntries() {
    MonsterBook& book = *MonsterBook::getInstance();
    for (int i = 0; i < kBestiaryListMax; ++i) {
        book.list[i] = -1;
        book.listKill[i] = 0;
    }
    book.listCount = 0;
    // Stops when either the records or the table slots run out, so listCount never exceeds
    // kBestiaryListMax.
    for (int record = 0; record < book.count && book.listCount < kBestiaryListMax; ++record) {
        const MonsterBookData* data = book.getData(record);
        if (data == nullptr || data->id <= 0) continue;
        const int kills = book.calcKillCount(data->id);
        if (kills <= 0) continue;
        book.list[book.listCount] = record;
        book.listKill[book.listCount] = kills;
        ++book.listCount;
    }
}

void MonsterList::create(int id) {
    rebuildShownEntries();
    MonsterBook& book = *MonsterBook::getInstance();
    GameClass& game = Game();
    const int shown = book.listCount;
    setItemSize(layout::kBestiaryEntrySize);
    setItemPosition(layout::kListEntryTextPosition);
    setSize(kSize);
    setPosition(kPlace);
    // Rounds up to whole rows: 5 entries give 3 rows, 4 give 2, and none gives 0.
    parts::ListWindow::create(id, (shown + 1) / kColumns, kColumns, kStyle);
    setFontSize(kFontSize);
    if (list_ == nullptr) return;
    list_->isCursorEnable = true;
    list_->isShadow = true;
    list_->shadowOffset = kShadowOffset;
    for (int k = 0; k < list_->itemCount; ++k) {
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[k];
        // An odd number of entries leaves a cell over in the last row; it is blanked and disabled
        // so it cannot pass for a monster.
        if (k >= shown) {
            entry.SetMessage("");
            entry.isEnable = false;
            entry.value = 0;
            entry.isMark = false;
            continue;
        }
        const MonsterBookData* data = book.getData(book.list[k]);
        const int monster = data != nullptr ? data->id : 0;
        // The number shown is the record's index plus one, not its place in this list: record 11
        // reads 012 even when it is the first one defeated, so gaps show where monsters are still
        // missing.
        entry.SetMessage(game._sprintf("%03d %s", book.list[k] + 1, MenuMonsterBookBase::enemyName(monster)));
        entry.isEnable = true;
        entry.value = book.listKill[k];
        // The mark stays on monsters whose entry has not been viewed yet, by monster id rather
        // than record index.
        entry.isMark = !game.systemSave.Viewed(monster);
    }
}

}  // namespace menu::parts::monbook
