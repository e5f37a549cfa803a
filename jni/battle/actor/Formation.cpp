// The formation of a battle: "form.bin" read into the appearance list, the formation values and the party table.
// The file is a shared buffer held only for the read (it is read during a field update, whose list 0 dies at its end),
// so everything it gives is copied by value. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/io/ByteView.h"

using namespace btl;

namespace {

// "form.bin": four unread bytes, the little-endian position of the record table, then big-endian records.
constexpr int kTablePositionAt = 4;
constexpr int kRecordHeadBytes = 10;   // flags, script, ability points, escape, entry style, enemy count
constexpr int kEnemyBytes = 7;         // id, x, y, flags
constexpr int kPlacedMemberBytes = 4;  // row, member, script

// The byte range of formation n's record, checked to lie in the file whole; an empty view when there is none.
ByteView FormationRecord(ByteView file, int n) {
    if (n < 0) return {};
    const int64_t table = file.U32Le(kTablePositionAt);
    const int64_t entry = table + 2 * int64_t{n};
    if (!file.Contains(entry, 2)) return {};
    const int offset = file.U16Be(entry);  // offsets are never negative: read unsigned
    if (offset == 0) return {};
    const ByteView record = file.From(table + offset);
    if (!record.Contains(0, kRecordHeadBytes)) return {};
    const int64_t enemiesEnd = kRecordHeadBytes + int64_t{kEnemyBytes} * record.U8(9);
    if (!record.Contains(enemiesEnd, 1)) return {};
    const int64_t end = enemiesEnd + 1 + int64_t{kPlacedMemberBytes} * record.U8(enemiesEnd);
    return record.Slice(0, end);
}

}  // namespace

void BattleClass::InitAppearEnemy() {
    formation.appearCount = 0;
    for (AppearEntry& entry : formation.appear) entry = AppearEntry{-1, -1, -1, -1};
}

void BattleClass::AddAppearEnemy(int enemy, int x, int y, int flags) {
    if (formation.appearCount < 0 || formation.appearCount >= kAppearMax) return;
    formation.appear[formation.appearCount++] = AppearEntry{enemy, x, y, flags};
}

void BattleClass::LoadFormation(int n) {
    formation.formationNo = n;
    InitAppearEnemy();
    BufferControl& file = Game().battleFormations;
    if (file.Load() == 0) return;
    const ByteView record = FormationRecord(file.Get().View(), n);
    if (!record.empty()) {
        const uint8_t flags = record.U8(0);
        if ((flags & FormationFlag::AutoOff) != 0) systemButtons.autoBattle = 0;
        if ((flags & FormationFlag::NoEscape) != 0) flow.battleFlags |= BattleFlag::NoEscape;
        if ((flags & FormationFlag::BackAttack) != 0) flow.battleFlags |= BattleFlag::BackAttack;
        if ((flags & FormationFlag::Flag8) != 0) flow.battleFlags |= BattleFlag::FormationFlag8;
        if ((flags & FormationFlag::Dark) != 0) flow.battleFlags |= BattleFlag::DarkEnemies;
        formation.formationScript = record.S16Be(1);
        formation.formationAP = record.S16Be(3);
        formation.escapeValue = record.S16Be(5);
        formation.entryStyle = record.S16Be(7);

        const int enemies = record.U8(9);
        for (int i = 0; i < enemies; ++i) {
            const int at = kRecordHeadBytes + kEnemyBytes * i;
            AddAppearEnemy(record.S16Be(at), record.S16Be(at + 2), record.S16Be(at + 4), record.U8(at + 6));
        }
        const int placedAt = kRecordHeadBytes + kEnemyBytes * enemies;
        const int placed = record.U8(placedAt);
        // Only rows 0-3 place a member: a record whose rows all lie outside leaves the party as it is.
        formation.hasPartyTable = 0;
        for (FormationPartyRow& row : formation.partyTable) row = FormationPartyRow{-1, 0};
        for (int i = 0; i < placed; ++i) {
            const int at = placedAt + 1 + kPlacedMemberBytes * i;
            const int row = record.U8(at);
            if (row >= kPartySlots) continue;
            formation.partyTable[row] = FormationPartyRow{record.U8(at + 1), record.S16Be(at + 2)};
            formation.hasPartyTable = 1;
        }
    }
    file.Release();
}
