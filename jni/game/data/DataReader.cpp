// Data files of the pack, the game object's sequential big-endian reader and positional field access.

#include <cstring>

#include "game/GameClass.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// A zero-terminated copy of `length` bytes in the current memory list; null when it cannot be had.
char* CopyText(const uint8_t* bytes, int length) {
    auto* copy = static_cast<char*>(_MALLOC(length + 1));
    if (copy != nullptr && length > 0) std::memcpy(copy, bytes, static_cast<size_t>(length));
    return copy;
}

}  // namespace

bytearray GameClass::CreateDataBuffer(const char* name) {
    if (name == nullptr) return bytearray{};
    return fileManager.LoadFile(name);
}

bytearray GameClass::CreateDataBuffer(const char* name, int offset, int length) {
    bytearray bytes{};
    if (name == nullptr || offset < 0 || length <= 0) return bytes;
    bytes.new_byte(length);
    if (bytes.data == nullptr || !loadData(name, offset, bytes.data, length)) bytes.free();
    return bytes;
}

bytearray GameClass::CreateResDataBuffer(const char* /*name*/) {
    return bytearray{};  // this platform has no resources beside the pack
}

const char* GameClass::GetFileUrl(const char* /*name*/) {
    return "";
}

const char* GameClass::GetFileUrl(const char* /*a*/, const char* /*b*/, const char* /*c*/) {
    return "";
}

// ---- the cursor ----------------------------------------------------------------------------------------------------

void GameClass::SetRomRead(const uint8_t* buffer, int position, int size) {
    romBuffer = buffer;
    romPosition = buffer != nullptr ? position : -1;
    romSize = buffer != nullptr && size > 0 ? size : 0;
    romOverrun = false;
}

void GameClass::CloseRomRead() {
    romBuffer = nullptr;
    romPosition = -1;
    romSize = 0;
}

namespace {

// The `count` bytes at the cursor, which then moves past them. A read outside the buffer marks the cursor overrun,
// gives an empty view and keeps the cursor where it was; from then on every read is empty. A closed cursor gives an
// empty view and stays closed.
ByteView RomTake(GameClass& game, int count) {
    if (game.romBuffer == nullptr || game.romOverrun) return ByteView();
    const ByteView bytes = ByteView(game.romBuffer, game.romSize).Slice(game.romPosition, count);
    if (bytes.empty()) {
        game.romOverrun = true;
        return ByteView();
    }
    game.romPosition += count;
    return bytes;
}

}  // namespace

bool GameClass::RomReadBoolean() {
    const ByteView bytes = RomTake(*this, 1);
    return bytes.U8(0) != 0;
}

int GameClass::RomReadByte() {
    const ByteView bytes = RomTake(*this, 1);
    return bytes.S8(0);
}

int GameClass::RomReadUByte() {
    const ByteView bytes = RomTake(*this, 1);
    return bytes.U8(0);
}

int GameClass::RomReadShortBig() {
    const ByteView bytes = RomTake(*this, 2);
    return bytes.S16Be(0);
}

int GameClass::RomReadIntBig() {
    const ByteView bytes = RomTake(*this, 4);
    return bytes.S32Be(0);
}

int GameClass::RomReadShort() {
    const ByteView bytes = RomTake(*this, 2);
    return bytes.S16Le(0);
}

int GameClass::RomReadInt() {
    const ByteView bytes = RomTake(*this, 4);
    return bytes.S32Le(0);
}

int GameClass::RomReadBigOfSize(int size) {
    switch (size) {
        case 1: return RomReadByte();
        case 2: return RomReadShortBig();
        case 4: return RomReadIntBig();
        default: return 0;
    }
}

void GameClass::RomSkipString() {
    const int length = RomReadUByte();
    RomReadSkip(length + 1);
}

char* GameClass::RomReadString2() {
    if (romBuffer == nullptr || romOverrun) return nullptr;
    const int length = static_cast<uint16_t>(RomReadShortBig());
    const uint8_t* text = GetRomBuffer();
    RomReadSkip(length + 1);
    if (romOverrun) return nullptr;
    return CopyText(text, length);
}

char* GameClass::RomReadString(int& length) {
    length = 0;
    if (romBuffer == nullptr || romOverrun) return nullptr;
    const int count = RomReadUByte();
    const uint8_t* text = GetRomBuffer();
    RomReadSkip(count);
    if (romOverrun) return nullptr;
    length = count;
    return CopyText(text, count);
}

void GameClass::RomReadSkip(int n) {
    if (romBuffer == nullptr || romOverrun) return;
    const int64_t next = int64_t{romPosition} + n;
    if (next < 0 || next > romSize) {
        romOverrun = true;
        return;
    }
    romPosition = static_cast<int32_t>(next);
}

void GameClass::RomRead(void* destination, int /*unused*/, int n) {
    if (destination == nullptr || n <= 0) return;
    if (romBuffer == nullptr || romOverrun || !ByteView(romBuffer, romSize).Contains(romPosition, n)) {
        if (romBuffer != nullptr) romOverrun = true;
        std::memset(destination, 0, static_cast<size_t>(n));
        return;
    }
    std::memcpy(destination, romBuffer + romPosition, static_cast<size_t>(n));
    romPosition += n;
}

const uint8_t* GameClass::GetRomBuffer() const {
    if (romBuffer == nullptr || romPosition < 0 || romPosition > romSize) return nullptr;
    return romBuffer + romPosition;
}

// ---- positional access ---------------------------------------------------------------------------------------------
// These take a bare pointer: the caller has checked that the field lies inside its buffer.

int GameClass::GetBuffToUByte(const uint8_t* buffer, int offset) const {
    return buffer != nullptr ? buffer[offset] : 0;
}

int GameClass::GetBuffToWord(const uint8_t* buffer, int offset) const {
    return buffer != nullptr ? ByteView(buffer + offset, 2).S16Be(0) : 0;
}

int GameClass::GetBuffToLong(const uint8_t* buffer, int offset) const {
    return buffer != nullptr ? ByteView(buffer + offset, 4).S32Be(0) : 0;
}

int GameClass::GetLittleWord(const uint8_t* buffer, int offset) const {
    return buffer != nullptr ? ByteView(buffer + offset, 2).S16Le(0) : 0;
}

int GameClass::GetLittleLong(const uint8_t* buffer, int offset) const {
    return buffer != nullptr ? ByteView(buffer + offset, 4).S32Le(0) : 0;
}

char* GameClass::GetBuffToString(const uint8_t* buffer, int offset) {
    if (buffer == nullptr) return nullptr;
    return CopyText(buffer + offset + 1, buffer[offset]);
}

void GameClass::SetWordToBuff(int value, uint8_t* buffer, int offset) {
    if (buffer == nullptr) return;
    buffer[offset] = static_cast<uint8_t>(value >> 8);
    buffer[offset + 1] = static_cast<uint8_t>(value);
}

void GameClass::SetInt3ToBuff(int value, uint8_t* buffer, int offset) {
    if (buffer == nullptr) return;
    buffer[offset] = static_cast<uint8_t>(value >> 16);
    buffer[offset + 1] = static_cast<uint8_t>(value >> 8);
    buffer[offset + 2] = static_cast<uint8_t>(value);
}

void GameClass::SetLongToBuff(int value, uint8_t* buffer, int offset) {
    if (buffer == nullptr) return;
    for (int i = 0; i < 4; ++i) buffer[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (24 - 8 * i));
}

// Texts of at most 255 bytes; a longer one is cut.
void GameClass::SetStringToBuff(const char* text, uint8_t* buffer, int offset) {
    if (buffer == nullptr || text == nullptr) return;
    size_t length = std::strlen(text);
    if (length > 255) length = 255;
    buffer[offset] = static_cast<uint8_t>(length);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the text is length-prefixed, not terminated.
    std::memcpy(buffer + offset + 1, text, length);
}
