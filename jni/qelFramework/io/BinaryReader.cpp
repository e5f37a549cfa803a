/*
 * Decodes numbers and strings from a byte source, turns seek offsets into positions and XORs runs
 * of bytes. The typed reads go through the derived reader's Read, and Skip and SetAdjustPosition
 * through its Seek, so the same code serves files and memory buffers. Position and length are
 * shared with the derived readers, and SetAdjustPosition works on the length already set.
 */
#include "qelFramework/io/BinaryReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "qelFramework/memory/MemoryList.h"

// XOR undoes itself, so a second call with the same value restores the bytes.
void XorBytes(uint8_t* bytes, int64_t count, uint8_t value) {
    if (bytes == nullptr || value == 0 || count <= 0) return;
    // Four 16-byte vectors of the value at a time, written out so that they stay in registers (SSE2 or NEON); the
    // tail goes byte by byte.
    using Vector = uint8_t __attribute__((vector_size(16)));
    // 64 bytes a round: a count of 150 takes two rounds for 128 bytes and leaves 22 to the tail.
    constexpr int64_t kBlock = 4 * sizeof(Vector);
    Vector pattern;
    std::memset(&pattern, value, sizeof pattern);
    int64_t done = 0;
    for (; count - done >= kBlock; done += kBlock) {
        Vector v0, v1, v2, v3;
        // memcpy accepts any address; reading through a Vector pointer would need 16-byte
        // alignment.
        std::memcpy(&v0, bytes + done, sizeof v0);
        std::memcpy(&v1, bytes + done + 16, sizeof v1);
        std::memcpy(&v2, bytes + done + 32, sizeof v2);
        std::memcpy(&v3, bytes + done + 48, sizeof v3);
        v0 ^= pattern;
        v1 ^= pattern;
        v2 ^= pattern;
        v3 ^= pattern;
        std::memcpy(bytes + done, &v0, sizeof v0);
        std::memcpy(bytes + done + 16, &v1, sizeof v1);
        std::memcpy(bytes + done + 32, &v2, sizeof v2);
        std::memcpy(bytes + done + 48, &v3, sizeof v3);
    }
    for (; done < count; ++done) bytes[done] ^= value;
}

void QelBinaryReader::Initialize() {
    windowStart = 0;
    position = 0;
    length = 0;
    leadingTrim = 0;
    trailingTrim = 0;
}

namespace {

// The bytes of one typed read; false on a short read.
template <int Width>
bool ReadExactly(QelBinaryReader& reader, uint8_t (&bytes)[Width]) {
    return reader.Read(bytes, Width) == Width;
}

}  // namespace

int QelBinaryReader::ReadByte() {
    uint8_t bytes[1];
    // The cast extends the sign, so 0xFF gives -1 and not 255. A failed read gives 0, which the
    // caller cannot tell from a stored 0.
    return ReadExactly(*this, bytes) ? static_cast<int8_t>(bytes[0]) : 0;
}

int QelBinaryReader::ReadShortBig() {
    uint8_t bytes[2];
    // The bytes FF FE give -2.
    return ReadExactly(*this, bytes) ? static_cast<int16_t>(bytes[0] << 8 | bytes[1]) : 0;
}

int QelBinaryReader::ReadShortLittle() {
    uint8_t bytes[2];
    return ReadExactly(*this, bytes) ? static_cast<int16_t>(bytes[1] << 8 | bytes[0]) : 0;
}

int QelBinaryReader::ReadIntBig() {
    uint8_t bytes[4];
    if (!ReadExactly(*this, bytes)) return 0;
    // Widened to unsigned first, because a top byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return static_cast<int32_t>(uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
                                bytes[3]);
}

int QelBinaryReader::ReadIntLittle() {
    uint8_t bytes[4];
    if (!ReadExactly(*this, bytes)) return 0;
    return static_cast<int32_t>(uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 |
                                bytes[0]);
}

namespace {

// The text behind a stored length, then the terminator stored after it, which is dropped.
char* ReadStringOfLength(QelBinaryReader& reader, int stored) {
    // The length was read as signed, so a negative one becomes an empty text and the block has at
    // least one byte.
    const int length = std::max(0, stored);
    auto* text = static_cast<char*>(_MALLOC(length + 1));
    // Leaves the reader just behind the length, with the text unread.
    if (text == nullptr) return nullptr;
    if (length > 0) reader.Read(text, length);
    text[length] = '\0';
    uint8_t terminator = 0;
    // Moves the reader on to the next field: a text of length 3 takes 2 + 3 + 1 = 6 bytes in all.
    reader.Read(&terminator, 1);
    return text;
}

}  // namespace

char* QelBinaryReader::ReadStringBig2() {
    return ReadStringOfLength(*this, ReadShortBig());
}

char* QelBinaryReader::ReadStringLittle2() {
    return ReadStringOfLength(*this, ReadShortLittle());
}

int QelBinaryReader::Skip(int n) {
    return Seek(n, kSeekCurrent);
}

// Sums in 64 bits so that nothing wraps. Each negative target comes out as -1, as with offset -5
// at position 3, while one past the end is passed on unchecked.
int QelBinaryReader::CalcPosition(int offset, int from) const {
    int64_t target = 0;
    switch (from) {
        case kSeekCurrent: target = int64_t{position} + offset; break;
        case kSeekStart: target = offset; break;
        case kSeekEnd: target = int64_t{length} + offset; break;
        default: return -1;
    }
    // A position the int cannot hold is no position.
    return target > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int>(std::max<int64_t>(target, -1));
}

QelBinaryReader::SeekPosition QelBinaryReader::GetSeekPosition(int whence) {
    if (whence == SEEK_CUR) return kSeekCurrent;
    if (whence == SEEK_END) return kSeekEnd;
    // An unknown whence counts from the start.
    return kSeekStart;
}

// Keeps the reader on the same byte: length 100 and position 20 with lead 16 and trail 4 become
// length 80 and position 4. A position inside the hidden lead moves to 0.
void QelBinaryReader::SetAdjustPosition(int lead, int trail) {
    const int oldPosition = position;
    leadingTrim = std::max(0, lead);
    trailingTrim = std::max(0, trail);
    // Trims larger than the window leave a negative length, such as -6 for length 10 and lead 16;
    // the clamp only keeps it within 32 bits.
    const int64_t trimmed = int64_t{length} - leadingTrim - trailingTrim;
    length = static_cast<int32_t>(std::max<int64_t>(trimmed, std::numeric_limits<int32_t>::min()));
    Seek(std::max(0, oldPosition - leadingTrim), kSeekStart);
}
