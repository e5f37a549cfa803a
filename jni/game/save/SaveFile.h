#pragma once

#include <cstdint>

// "save.bin" in the host's save directory. Every multi-byte value is little-endian, written and read byte by byte,
// so the layout is the same on every ABI.
//
//   0        system record (SystemRecord.h)
//   8192 k   game slot k - 1 for k = 1 .. 15: a game record (GameRecord.h), the rest of the area zero
//   131072   the suspend record, listed as slot 15
//   ...      zero to the end of the file
inline constexpr const char* kSaveFileName = "save.bin";
inline constexpr int kSaveFileSize = 260000;
inline constexpr int kSlotAreaSize = 8192;
inline constexpr int kGameSlotCount = 15;  // slots 0 .. 14
inline constexpr int kSuspendSlot = 15;
inline constexpr int kSlotTableSize = 16;  // the game slots and the suspend record
inline constexpr int kSuspendRecordOffset = 0x20000;
inline constexpr int kSuspendRecordSize = 32769;
// The suspend record: a game record, the field's resume data from byte 8192 and, in the last byte, the 8-bit sum of
// bytes 1 .. 32767 (written, never checked).
inline constexpr int kSuspendResumeOffset = 8192;
inline constexpr int kSuspendSumOffset = 32768;
inline constexpr int kSuspendSumFirst = 1;
inline constexpr int kSuspendSumLast = 32767;
// The field's resume data: its 72 characters as raw 152-byte records, then 9216 bytes, then two bytes of state.
inline constexpr int kFieldCharacterBytes = 152;
inline constexpr int kSuspendCharacterCount = 72;
inline constexpr int kSuspendCharacterBytes = kFieldCharacterBytes * kSuspendCharacterCount;  // 10944
inline constexpr int kSuspendSecondBlockBytes = 9216;
inline constexpr int kSuspendStateBytes = 2;
static_assert(kSuspendResumeOffset + kSuspendCharacterBytes + kSuspendSecondBlockBytes + kSuspendStateBytes <=
              kSuspendSumOffset);

constexpr int SlotOffset(int slot) {
    return (slot + 1) * kSlotAreaSize;
}
static_assert(SlotOffset(kSuspendSlot) == kSuspendRecordOffset);
static_assert(kSuspendRecordOffset + kSuspendRecordSize <= kSaveFileSize);

// Bytes count as signed: existing save files were summed that way.
int32_t SumSignedBytes(const uint8_t* bytes, int count);
// The suspend record's 8-bit sum.
uint8_t SumBytes8(const uint8_t* bytes, int count);

// Little-endian access to a record's bytes at an offset; the caller keeps the offset inside the record.
inline uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline uint16_t ReadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline void WriteLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void WriteLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
