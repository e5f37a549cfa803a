// Raw access to "save.bin" at offsets, and the sums that guard its records.

#include "game/save/SaveFile.h"

#include <cstring>

#include "game/GameClass.h"
#include "qelFramework/host/HostBridge.h"

int32_t SumSignedBytes(const uint8_t* bytes, int count) {
    uint32_t sum = 0;  // wraps like the stored 32-bit word
    for (int i = 0; i < count; ++i) sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(bytes[i])));
    return static_cast<int32_t>(sum);
}

uint8_t SumBytes8(const uint8_t* bytes, int count) {
    uint8_t sum = 0;
    for (int i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

bool GameClass::LoadGameSaveFile(void* buffer, int offset, int length) {
    if (buffer == nullptr || offset < 0 || length < 0) return false;
    return loadSaveFile(kSaveFileName, buffer, offset, length) == length;
}

// True only when every byte reached the disk; a failed write leaves the file as it was.
bool GameClass::SaveGameSaveFile(const void* buffer, int offset, int length) {
    if (buffer == nullptr || offset < 0 || length < 0) return false;
    return saveFile(kSaveFileName, static_cast<const char*>(buffer), offset, length, nullptr) == 1;
}

// A range that the file does not wholly hold gives an empty array.
bytearray GameClass::LoadScratch(int offset, int length) {
    bytearray result{};
    bytearray whole = loadSaveFile(kSaveFileName);
    if (offset >= 0 && length > 0 && whole.View().Contains(offset, length)) {
        result.new_byte(length);
        if (result.data != nullptr) std::memcpy(result.data, whole.data + offset, static_cast<size_t>(length));
    }
    whole.free();
    return result;
}

bool GameClass::SaveScratch(int offset, const bytearray& bytes) {
    return SaveGameSaveFile(bytes.data, offset, bytes.length);
}

int GameClass::Load(int offset) {
    uint8_t value = 0;
    return LoadGameSaveFile(&value, offset, 1) ? value : 0;
}

bool GameClass::Save(int offset, int value) {
    const auto byte = static_cast<uint8_t>(value);
    return SaveGameSaveFile(&byte, offset, 1);
}

// URL-safe Base64 whose padding is "." in place of "="; the output needs 4 characters per started group of 3 bytes
// and a terminator.
void GameClass::encodeToString(const bytearray& bytes, char* output) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    if (output == nullptr) return;
    char* out = output;
    const int length = bytes.data != nullptr ? bytes.length : 0;
    for (int i = 0; i < length; i += 3) {
        const int left = length - i;
        const uint32_t group = static_cast<uint32_t>(bytes.data[i]) << 16 |
                               (left > 1 ? static_cast<uint32_t>(bytes.data[i + 1]) << 8 : 0) |
                               (left > 2 ? bytes.data[i + 2] : 0);
        *out++ = kAlphabet[group >> 18 & 63];
        *out++ = kAlphabet[group >> 12 & 63];
        *out++ = left > 1 ? kAlphabet[group >> 6 & 63] : '.';
        *out++ = left > 2 ? kAlphabet[group & 63] : '.';
    }
    *out = '\0';
}
