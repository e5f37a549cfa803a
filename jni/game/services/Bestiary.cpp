// The bestiary's data store: its entries and form groups from the boot pack, and the questions the bestiary screens,
// the title and the achievements ask about defeats and forms. The tables are allocated with new, outside the memory
// lists, since the singleton outlives every game.

#include <algorithm>
#include <new>

#include "game/GameClass.h"
#include "game/data/BootPack.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"

const char* g_HatenaStr = "????";

MonsterBook MonsterBook::instance_;

namespace {

// Sizes in the pack, not of the structures in memory. An entry is 2 + 1 + 1 + 1 + 2 = 7 bytes; a
// group is a 2-byte base id, a flag byte and 3-byte forms, so 30 bytes hold nine forms beside the
// base.
constexpr int kEntryBytes = 7;
constexpr int kGroupBytes = 30;
constexpr int kFormEntryBytes = 3;

// The count at the head of a table, or -1 when the records it announces do not fit.
int TableCount(ByteView table, int recordBytes) {
    // Three entries of 7 bytes need 2 + 21 = 23 bytes in the table. A count of 0 is valid and
    // differs from the -1 of a damaged table.
    if (!table.Contains(0, 2)) return -1;
    const int n = table.S16Be(0);
    return n >= 0 && table.Contains(2, int64_t{n} * recordBytes) ? n : -1;
}

// Monsters beyond the kill counters of the system record are left out, so loops over this count
// stay inside the record.
int MonsterSlots() {
    return std::clamp(Game().master.monsterCount, 0, system_record::kMonsterSlots);
}

int Kills(int monster) {
    return Game().systemSave.KillCount(monster);
}

// Where the kill-count editor stands; it has no screen object of its own.
struct DebugCursor {
    int monster = 0;
    int top = 0;
};
DebugCursor g_debugCursor;

}  // namespace

void MonsterBook::initialize() {}

// Returns 1 when both tables are loaded. A pack without data leaves the present tables alone, but
// any later failure leaves the bestiary empty, since the old tables are released first.
int MonsterBook::loadData(const bytearray& pack) {
    if (pack.data == nullptr) return 0;
    terminate();
    const ByteView entries = BootPackEntryView(pack.View(), BootEntry::Bestiary);
    const ByteView groups = BootPackEntryView(pack.View(), BootEntry::BestiaryForms);
    const int entryCount = TableCount(entries, kEntryBytes);
    const int groupCount = TableCount(groups, kGroupBytes);
    if (entryCount < 0 || groupCount < 0) return 0;

    table = new (std::nothrow) MonsterBookData[std::max(entryCount, 1)]{};
    pairTable = new (std::nothrow) MonsterBookPairData[std::max(groupCount, 1)]{};
    // The allocations give null instead of throwing. If one fails, terminate() releases the other;
    // deleting a null pointer does nothing.
    if (table == nullptr || pairTable == nullptr) {
        terminate();
        return 0;
    }
    for (int i = 0; i < entryCount; ++i) {
        const int at = 2 + i * kEntryBytes;
        MonsterBookData& entry = table[i];
        entry.id = entries.S16Be(at);
        entry.flags = entries.U8(at + 2);
        entry.bgID = entries.U8(at + 3);
        entry.extra = entries.U8(at + 4);
        entry.imageID = entries.S16Be(at + 5);
    }
    for (int i = 0; i < groupCount; ++i) {
        const int at = 2 + i * kGroupBytes;
        MonsterBookPairData& group = pairTable[i];
        group.ids[0] = groups.S16Be(at);
        group.flags = groups.U8(at + 2);
        // The pack holds no visibility byte for the base form, so it is set here; otherwise the
        // form switch could never return to it.
        group.visible[0] = 1;
        for (int k = 1; k < kFormsPerGroup; ++k) {
            // Forms start after the 3 bytes of base id and flags: form 1 at offset 3, form 2 at
            // offset 6.
            const int form = at + 3 + (k - 1) * kFormEntryBytes;
            group.ids[k] = groups.S16Be(form);
            group.visible[k] = groups.U8(form + 2);
        }
    }
    count = entryCount;
    pairCount = groupCount;
    return 1;
}

// Can be called repeatedly. The counts must drop to 0 together with the pointers, because
// getExcelIndex and the kill counts loop over them without testing the tables for null.
void MonsterBook::terminate() {
    delete[] table;
    table = nullptr;
    count = 0;
    delete[] pairTable;
    pairTable = nullptr;
    pairCount = 0;
    g_debugCursor = {};
}

// The pointer is valid until the next successful start of a load or terminate(), which delete the
// table.
MonsterBookData* MonsterBook::getData(int index) {
    return table != nullptr && index >= 0 && index < count ? &table[index] : nullptr;
}

MonsterBookPairData* MonsterBook::getPairData(int index) {
    return pairTable != nullptr && index >= 0 && index < pairCount ? &pairTable[index] : nullptr;
}

int MonsterBook::getExcelIndex(int id) const {
    for (int i = 0; i < count; ++i) {
        if (table[i].id == id) return i;
    }
    return -1;
}

// Sums the counters by monster, not by bestiary entry, so forms and monsters without an entry
// count too. The sum runs in 64 bits and is limited at the end.
int MonsterBook::getKillMonsterCount() const {
    int64_t total = 0;
    for (int monster = 0; monster < MonsterSlots(); ++monster) total += Kills(monster);
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Kills shown for an entry: its own and, when it is the base of a group, those of the forms. A
// base with 3 kills and forms with 2 and 4 shows 9, up to kMaxShownKills.
int MonsterBook::calcKillCount(int id) const {
    int64_t kills = Kills(id);
    for (int i = 0; i < pairCount; ++i) {
        const MonsterBookPairData& group = pairTable[i];
        // A group marked OwnKillsOnly is passed over, not ended on, so the search goes on to later
        // groups. The first group that does count ends it.
        if (group.ids[0] != id || (group.flags & static_cast<int32_t>(MonsterBookPairFlag::OwnKillsOnly)) != 0) {
            continue;
        }
        for (int k = 1; k < kFormsPerGroup; ++k) {
            if (group.ids[k] > 0) kills += Kills(group.ids[k]);
        }
        break;
    }
    return static_cast<int>(std::min<int64_t>(kMaxShownKills, kills));
}

// Goes through calcKillCount, so defeating just a form already counts its base entry, unless the
// group keeps kills apart.
int MonsterBook::getKillMonsterTypeCount() const {
    int kinds = 0;
    for (int i = 0; i < count; ++i) kinds += calcKillCount(table[i].id) > 0 ? 1 : 0;
    return kinds;
}

int MonsterBook::getKillMonsterPersent() const {
    if (count <= 0) return 0;
    const int kinds = getKillMonsterTypeCount();
    // Whole-number division: a float ratio makes 53 of 100 entries 52.999996, shown as 52.
    int percent = static_cast<int>(int64_t{kinds} * 100 / count);
    // One kind of 300 divides to 0 but shows as 1, so the first defeat is visible.
    if (kinds > 0) percent = std::max(1, percent);
    return std::min(100, percent);
}

bool MonsterBook::isViewChangeMonster(int index) const {
    if (table == nullptr || index < 0 || index >= count) return false;
    const int base = table[index].id;
    for (int i = 0; i < pairCount; ++i) {
        const MonsterBookPairData& group = pairTable[i];
        if (group.ids[0] != base) continue;
        // Starts at 1 because the base form alone is nothing to change to. An id of 0 or less is
        // an empty slot, and bit 0 of the visibility byte admits the form.
        for (int k = 1; k < kFormsPerGroup; ++k) {
            if (group.ids[k] > 0 && (group.visible[k] & 1) != 0) return true;
        }
    }
    return false;
}

int MonsterBook::calcNextChangeMonsterID(int index, int currentID) const {
    if (table == nullptr || index < 0 || index >= count) return currentID;
    const int base = table[index].id;
    for (int i = 0; i < pairCount; ++i) {
        const MonsterBookPairData& group = pairTable[i];
        if (group.ids[0] != base) continue;
        const int* at = std::find(group.ids, group.ids + kFormsPerGroup, currentID);
        if (at == group.ids + kFormsPerGroup) return currentID;
        const int position = static_cast<int>(at - group.ids);
        // The last step comes back to the starting position, so a visible form with no other to
        // show returns itself. With forms at 0, 1 and 3, position 3 leads to 0.
        for (int step = 1; step <= kFormsPerGroup; ++step) {
            const int k = (position + step) % kFormsPerGroup;
            if (group.ids[k] > 0 && (group.visible[k] & 1) != 0) return group.ids[k];
        }
    }
    return currentID;
}

const char* MonsterBook::GetValueMessage(MonsterBookData* entry, int value) const {
    if (!IsStatusView(entry)) return GetHatenaStr();
    return Game()._sprintf("%d", value);
}

bool MonsterBook::IsStatusView(MonsterBookData* entry) const {
    return entry != nullptr && (entry->flags & static_cast<int32_t>(MonsterBookFlag::HiddenValues)) == 0;
}

// ---- the kill-count editor ---------------------------------------------------------------------------------------

namespace {

constexpr int kDebugRows = 24;
constexpr int kDebugRowHeight = 16;
constexpr int kDebugLayer = 11;
constexpr int kDebugSelectedColor = static_cast<int>(0xFF0000FFu);
constexpr int kDebugColor = static_cast<int>(0xFFFFFFFFu);
constexpr int kSoftLabelFill = 30;
constexpr int kSoftLabelClear = 32;

// The remainder of a negative number is negative in C++, hence the second addition: Wrap(-1, 24)
// is -1 + 24 = 23. An empty range gives 0 instead of dividing by zero.
int Wrap(int value, int range) {
    return range > 0 ? ((value % range) + range) % range : 0;
}

}  // namespace

// One tick of the editor: keys first, then the visible rows. Up and Down move by step rows, Left
// and Right change the selected count, and the soft key fills or clears all counts in turn
// according to debugMode.
void MonsterBook::debug(int step) {
    GameClass& game = Game();
    const int monsters = MonsterSlots();
    DebugCursor& cursor = g_debugCursor;
    game.ReserveSoft(debugMode == 0 ? kSoftLabelFill : kSoftLabelClear, 0);
    if (monsters <= 0) return;
    // The number of monsters may have changed since the last tick, so the kept position is brought
    // into range before it is used.
    cursor.monster = Wrap(cursor.monster, monsters);
    if (game.KeyRepeat(static_cast<int>(Key::Up))) cursor.monster = Wrap(cursor.monster - step, monsters);
    if (game.KeyRepeat(static_cast<int>(Key::Down))) cursor.monster = Wrap(cursor.monster + step, monsters);
    // Read after the cursor has moved, so Left and Right act on the newly selected monster.
    const int kills = game.systemSave.KillCount(cursor.monster);
    if (game.KeyRepeat(static_cast<int>(Key::Left))) {
        // The range includes both ends: one below 0 wraps to kMaxShownKills, and one above it
        // wraps to 0.
        game.systemSave.SetKillCount(cursor.monster, Wrap(kills - 1, kMaxShownKills + 1));
    }
    if (game.KeyRepeat(static_cast<int>(Key::Right))) {
        game.systemSave.SetKillCount(cursor.monster, Wrap(kills + 1, kMaxShownKills + 1));
    }
    if (game.KeyTrigger(static_cast<int>(Key::SoftKey))) {
        const int all = debugMode == 0 ? kMaxShownKills : 0;
        for (int monster = 0; monster < monsters; ++monster) game.systemSave.SetKillCount(monster, all);
        debugMode = debugMode == 0 ? 1 : 0;
    }
    if (cursor.monster < cursor.top) cursor.top = cursor.monster;
    // Scrolls just far enough to keep the cursor on the last row: with 24 rows and top 0, monster
    // 24 moves top to 1.
    if (cursor.monster >= cursor.top + kDebugRows) cursor.top = cursor.monster - kDebugRows + 1;

    for (int row = 0; row < kDebugRows && cursor.top + row < monsters; ++row) {
        const int monster = cursor.top + row;
        const int y = row * kDebugRowHeight;
        const int color = monster == cursor.monster ? kDebugSelectedColor : kDebugColor;
        const char* name = game.master.monsters != nullptr ? game.master.monsters[monster].name : nullptr;
        // A monster without a name keeps its row, so rows and monster numbers stay in step, but
        // its count is not drawn.
        if (name == nullptr || name[0] == '\0') {
            game.sprites.StrSet("--------", 12, y, kDebugLayer, color);
            continue;
        }
        game.sprites.StrSet(game._sprintf("No%3d %s", monster, name), 12, y, kDebugLayer, color);
        game.sprites.StrSet(game._sprintf("%d", game.systemSave.KillCount(monster)), 262, y, kDebugLayer, color);
    }
}
