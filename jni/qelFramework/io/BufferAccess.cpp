#include "qelFramework/io/BufferAccess.h"

#include <algorithm>
#include <cstring>

#include "qelFramework/memory/MemoryList.h"

namespace {

// A zero-terminated _MALLOC copy of bytes; an empty text when the bytes are not wholly inside the view.
char* CopyText(ByteView buf, int64_t pos, int64_t length) {
    const ByteView text = buf.Slice(pos, length);
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(text.size() + 1)));
    if (copy != nullptr && !text.empty()) std::memcpy(copy, text.data(), static_cast<size_t>(text.size()));
    return copy;
}

// The writable bytes [pos, pos + count), or an empty span when they are not wholly inside buf.
MutableBytes Place(MutableBytes buf, int pos, int count) {
    if (pos < 0 || static_cast<size_t>(pos) > buf.size() || buf.size() - static_cast<size_t>(pos) < size_t(count)) {
        return {};
    }
    return buf.subspan(static_cast<size_t>(pos), static_cast<size_t>(count));
}

void PutBig(uint32_t value, MutableBytes buf, int pos, int width) {
    const MutableBytes place = Place(buf, pos, width);
    for (size_t i = 0; i < place.size(); ++i) place[i] = static_cast<uint8_t>(value >> (8 * (width - 1 - int(i))));
}

}  // namespace

int GetBuffToUByte(ByteView buf, int pos) {
    return buf.U8(pos);
}

int GetBuffToWord(ByteView buf, int pos) {
    return buf.S16Be(pos);
}

int GetBuffToLong(ByteView buf, int pos) {
    return buf.S32Be(pos);
}

float GetBuffToFloat(ByteView buf, int pos) {
    return buf.F32Be(pos);
}

int GetLittleWord(ByteView buf, int pos) {
    return buf.S16Le(pos);
}

int GetLittleLong(ByteView buf, int pos) {
    return buf.S32Le(pos);
}

char* GetBuffToString(ByteView buf, int pos) {
    return CopyText(buf, int64_t{pos} + 1, buf.U8(pos));
}

void SetWordToBuff(int value, MutableBytes buf, int pos) {
    PutBig(static_cast<uint32_t>(value), buf, pos, 2);
}

void SetInt3ToBuff(int value, MutableBytes buf, int pos) {
    PutBig(static_cast<uint32_t>(value), buf, pos, 3);
}

void SetLongToBuff(int value, MutableBytes buf, int pos) {
    PutBig(static_cast<uint32_t>(value), buf, pos, 4);
}

// A text longer than the length byte can count is cut to 255 bytes, so the stored string stays readable.
void SetStringToBuff(const char* text, MutableBytes buf, int pos) {
    if (text == nullptr) return;
    const int length = static_cast<int>(std::min<size_t>(std::strlen(text), 255));
    const MutableBytes place = Place(buf, pos, 1 + length);
    if (place.empty()) return;
    place[0] = static_cast<uint8_t>(length);
    std::memcpy(place.data() + 1, text, static_cast<size_t>(length));
}

char* STRDUP(const char* text) {
    return _STRDUP(text);
}

int ATOI(const char* text) {
    if (text == nullptr) return 0;
    uint32_t value = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) value = value * 10 + uint32_t(*p - '0');
    return static_cast<int>(value);
}
