/*
 * Builds the formation file: a short little-endian head, a table of 16-bit record offsets indexed
 * by formation number, then the big-endian records. BuildFormationFile walks the ordered map once,
 * filling table and records side by side, and joins them at the end.
 */
#include "content/FormationWriter.h"

#include <stdexcept>

namespace content {

namespace {

constexpr int kTablePosition = 8;  // after four unread bytes and the table's own position

void Count(ByteWriter& out, size_t count) {
    if (count > 0xFF) throw std::out_of_range("a formation holds at most 255 enemies and 255 members");
    out.Int8(static_cast<int64_t>(count));
}

// An empty formation takes 11 bytes; each enemy adds 7 and each member 4, so two enemies and no
// members make 25.
Bytes BuildRecord(const Formation& formation) {
    ByteWriter out(ByteOrder::Big);
    out.Int8(formation.flags).Int16(formation.script).Int16(formation.abilityPoints).Int16(formation.escapeChance);
    out.Int16(formation.entryStyle);
    Count(out, formation.enemies.size());
    for (const FormationEnemy& enemy : formation.enemies) {
        out.Int16(enemy.enemy).Int16(enemy.x).Int16(enemy.y).Int8(enemy.flags);
    }
    Count(out, formation.members.size());
    for (const PlacedMember& member : formation.members) out.Int8(member.row).Int8(member.member).Int16(member.script);
    return out.bytes();
}

}  // namespace

Bytes BuildFormationFile(const std::map<int, Formation>& formations) {
    if (!formations.empty() && formations.begin()->first < 0) throw std::out_of_range("formation numbers start at 0");
    const int count = formations.empty() ? 0 : formations.rbegin()->first + 1;
    ByteWriter table(ByteOrder::Big), records(ByteOrder::Big);
    // If 7 is the only formation, the table has 8 slots and its record starts at 16.
    size_t next = 2 * static_cast<size_t>(count);  // records follow the table; offsets count from its start
    int number = 0;
    for (const auto& [formationNo, formation] : formations) {
        // Zero can mark a gap because a real offset lies past the table and is at least 2.
        for (; number < formationNo; ++number) table.Int16(0);
        // Only a record's start must fit 16 bits; the last record may run beyond it.
        if (next > 0xFFFF) throw std::out_of_range("form.bin is too large for its record offsets");
        table.Int16(static_cast<int64_t>(next));
        ++number;
        const Bytes record = BuildRecord(formation);
        records.Append(record);
        next += record.size();
    }
    ByteWriter out(ByteOrder::Little);  // only the table's position is little-endian
    out.Zeros(4).Int32(kTablePosition).Append(table.bytes()).Append(records.bytes());
    return out.bytes();
}

}  // namespace content
