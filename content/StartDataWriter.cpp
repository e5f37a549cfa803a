/*
 * Serialises the starting members into a big-endian table and puts a little-endian header of two
 * words in front of it.
 */
#include "content/StartDataWriter.h"

#include <stdexcept>

namespace content {

namespace {

constexpr int kHeaderBytes = 8;

// The write order is the file format. Everything but the name has a fixed size, so a record takes
// 26 bytes plus the name's length, 28 for a two-letter name, and later records can only be found
// by walking the earlier ones.
void WriteMember(ByteWriter& table, const StartMember& member) {
    if (member.name.size() > 255) throw std::invalid_argument("start data: name longer than 255 bytes");
    table.Int8(static_cast<int64_t>(member.name.size())).Text(member.name);
    table.Int8(member.characterValue).Int8(member.job).Int8(member.startLevel);
    for (int value : member.baseValues) table.Int8(value);
    for (int item : member.equipment) table.Int16(item);
    table.Int8(member.image).Int8(member.variant).Int8(member.modelValue).Int8(member.animation);
    table.Int8(member.defaultVariant).Int8(member.secondModelValue);
}

}  // namespace

Bytes WriteStartData(std::span<const StartMember> members) {
    ByteWriter table(ByteOrder::Big);
    table.Int16(static_cast<int64_t>(members.size()));
    for (const StartMember& member : members) WriteMember(table, member);
    ByteWriter file(ByteOrder::Little);
    file.Int32(1).Int32(kHeaderBytes).Append(table.bytes());
    return file.bytes();
}

}  // namespace content
