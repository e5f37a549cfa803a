/*
 * Walks through a block of game data with one global cursor. SetRomRead sets the block and the
 * starting offset, each read takes what lies at rom_pos and moves past it, and CloseRomRead ends
 * the walk. Numbers go through RomTake, strings through CopyText. The cursor also moves when a
 * read lies outside the block.
 */
#include <algorithm>
#include <cstring>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/BufferAccess.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// A zero-terminated _MALLOC copy; an empty text when the bytes are not wholly inside the view.
char* CopyText(ByteView buf, int64_t pos, int64_t length) {
    const ByteView text = buf.Slice(pos, length);
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(text.size() + 1)));
    if (copy != nullptr && !text.empty()) std::memcpy(copy, text.data(), static_cast<size_t>(text.size()));
    return copy;
}

}  // namespace

ByteView rom_buf;
int32_t rom_pos = -1;

namespace {

bool RomOpen() {
    return rom_buf.data() != nullptr;
}

// The cursor moves in the int range and wraps there, as the 32-bit cursor of the data format does.
void Advance(int64_t count) {
    // Adding as unsigned keeps the wrap defined: 2147483647 plus 1 becomes -2147483648, where
    // reads give 0.
    rom_pos = static_cast<int32_t>(static_cast<uint32_t>(rom_pos) + uint32_t(count));
}

// The value is taken before the cursor moves. width has to match the bytes that read consumes,
// since nothing compares the two.
template <typename Read>
auto RomTake(int width, Read read) {
    using Value = decltype(read(int64_t{0}));
    if (!RomOpen()) return Value{};
    const Value value = read(rom_pos);
    Advance(width);
    return value;
}

}  // namespace

void SetRomRead(ByteView buf, int pos) {
    rom_buf = buf;
    rom_pos = pos;
}

void CloseRomRead() {
    rom_buf = ByteView();
    rom_pos = -1;
}

int RomReadByte() {
    return RomTake(1, [](int64_t at) { return int{rom_buf.S8(at)}; });
}

int RomReadUByte() {
    return RomTake(1, [](int64_t at) { return int{rom_buf.U8(at)}; });
}

int RomReadShort() {
    return RomTake(2, [](int64_t at) { return int{rom_buf.S16Le(at)}; });
}

int RomReadShortBig() {
    return RomTake(2, [](int64_t at) { return int{rom_buf.S16Be(at)}; });
}

int RomReadInt() {
    return RomTake(4, [](int64_t at) { return rom_buf.S32Le(at); });
}

int RomReadIntBig() {
    return RomTake(4, [](int64_t at) { return rom_buf.S32Be(at); });
}

float RomReadFloat() {
    return RomTake(4, [](int64_t at) { return rom_buf.F32Le(at); });
}

float RomReadFloatBig() {
    return RomTake(4, [](int64_t at) { return rom_buf.F32Be(at); });
}

char* RomReadString() {
    if (!RomOpen()) return nullptr;
    const int length = rom_buf.U8(rom_pos);
    char* text = CopyText(rom_buf, int64_t{rom_pos} + 1, length);
    // A length byte of 5 moves the cursor by 6, even when the text runs past the buffer and was
    // copied as empty.
    Advance(1 + length);
    return text;
}

// A negative stored length reads as an empty text and moves past the length alone.
char* RomReadString2() {
    if (!RomOpen()) return nullptr;
    const int length = std::max(0, int{rom_buf.S16Be(rom_pos)});
    char* text = CopyText(rom_buf, int64_t{rom_pos} + 2, length);
    Advance(2 + length);
    return text;
}

void RomSkipString() {
    if (!RomOpen()) return;
    Advance(1 + rom_buf.U8(rom_pos));
}

// Returns the new cursor, or n itself when no buffer is set; a negative n moves back.
int RomReadSkip(int n) {
    if (!RomOpen()) return n;
    Advance(n);
    return rom_pos;
}

char* RomReadStringUTF8() {
    char* raw = RomReadString();
    if (raw == nullptr) return nullptr;
    char* text = ChangeFormatCStringToUTF8NS(raw);
    // The unconverted copy is released whether or not the conversion gave a text.
    _FREE(raw);
    return text;
}

int GetRomPoint() {
    return rom_pos;
}

ByteView GetRomBuffer() {
    // A closed reader or a negative cursor gives an empty view.
    return rom_buf.From(rom_pos);
}
