/*
 * Walks UTF-8 strings character by character, where a character may include the Thai marks behind
 * it. GetUTF8Size decides where a character ends and all walks step by it through Next, after
 * AtStop has ruled out the end. Lookups compare the packed codes of GetUTF8Char. An index is found
 * by walking from the start, so its cost grows with the index.
 */
#include "qelFramework/text/Utf8.h"

#include <cstring>

#include "qelFramework/memory/MemoryList.h"

namespace {

// char may be signed; the range tests on lead bytes need values from 0 to 255.
const uint8_t* Bytes(const char* p) {
    return reinterpret_cast<const uint8_t*>(p);
}

// Bytes of the sequence the lead byte announces; -1 for 0xFE and 0xFF.
int LeadSize(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // The order of the tests matters: whatever is left below 0xF8 counts as four bytes.
    if (lead <= 0xF7) return 4;
    if (lead <= 0xFB) return 5;
    if (lead <= 0xFD) return 6;
    return -1;
}

// A Thai vowel or tone mark that joins the character before it: U+0E31, U+0E33 .. U+0E3A, U+0E47 .. U+0E4E. The
// bytes are compared one after the other, so nothing behind a terminator is read.
bool IsThaiMark(const uint8_t* p) {
    if (p[0] != 0xE0) return false;
    // U+0E31 is E0 B8 B1, and U+0E33 .. U+0E3A end in B3 .. BA; the block from U+0E47 has B9 in
    // the middle.
    if (p[1] == 0xB8) return p[2] == 0xB1 || (p[2] >= 0xB3 && p[2] <= 0xBA);
    if (p[1] == 0xB9) return p[2] >= 0x87 && p[2] <= 0x8E;
    return false;
}

// The character at p: its start and the byte behind it, or p itself when there is none.
const char* Next(const char* p) {
    const int size = GetUTF8Size(p);
    return size < 1 ? p : p + size;
}

// Loops must ask this before Next, which would stay on the same byte forever at 0xFE or 0xFF. Such
// a byte ends the walk like a terminator. p must not be null.
bool AtStop(const char* p) {
    return *p == '\0' || GetUTF8Size(p) < 1;
}

}  // namespace

// A sequence cut short by the terminator ends before it, so no walk steps over the end of a string.
int GetUTF8Size(const char* p) {
    // The terminator itself has size 1, so callers test for it separately.
    if (p == nullptr) return -1;
    const uint8_t* bytes = Bytes(p);
    const int announced = LeadSize(bytes[0]);
    if (announced < 0) return -1;
    int size = 1;
    while (size < announced && bytes[size] != 0) ++size;
    // E0 B8 and then the terminator gives 2. Marks are joined from size 3 up, so one behind an
    // ASCII letter stands alone. A three-byte character takes up to three marks and ends at 12
    // bytes; the bound of 11 keeps any size within kMaxCharBytes.
    if (size < announced) return size;
    while (size >= 3 && size <= 11 && IsThaiMark(bytes + size)) size += 3;
    return size;
}

CharCode GetUTF8Char(const char* p, char* dst) {
    const int size = GetUTF8Size(p);
    if (size < 1) return kNoChar;
    // Zeroed so that the bytes a short character lacks pack as 0.
    uint8_t bytes[kMaxCharBytes] = {};
    std::memcpy(bytes, p, static_cast<size_t>(size));
    if (dst != nullptr) std::memcpy(dst, p, static_cast<size_t>(size));
    const uint64_t low =
        uint64_t{bytes[0]} | uint64_t{bytes[1]} << 8 | uint64_t{bytes[2]} << 16 | uint64_t{bytes[3]} << 24;
    // Behind a three-byte character the marks end at bytes 5, 8 and 11, and the last byte alone
    // tells the marks apart. E0 B8 81 with the mark E0 B8 B1 packs to 0xB1E081B8E0. The code stays
    // below 2^56, so it never equals kNoChar.
    const uint64_t high = uint64_t{bytes[5]} | uint64_t{bytes[8]} << 8 | uint64_t{bytes[11]} << 16;
    return static_cast<CharCode>(high << 32 | low);
}

int Length_MLS(const char* s) {
    if (s == nullptr) return 0;
    int count = 0;
    for (const char* p = s; !AtStop(p); p = Next(p)) ++count;
    return count;
}

const char* PointerOfIndex_MLS(const char* s, int i) {
    if (s == nullptr || i < 0) return nullptr;
    const char* p = s;
    for (int index = 0; index < i; ++index) {
        // Stops the walk before it leaves the string: for "ab", index 2 is the terminator and 3
        // gives null.
        if (AtStop(p)) return nullptr;
        p = Next(p);
    }
    return p;
}

const char* PointerOfChar_MLS(const char* s, CharCode code) {
    if (s == nullptr) return nullptr;
    for (const char* p = s; !AtStop(p); p = Next(p)) {
        // Marks are part of the code, so a bare consonant does not match the same consonant with a
        // mark.
        if (GetUTF8Char(p, nullptr) == code) return p;
    }
    return nullptr;
}

CharCode CharAt_MLS(const char* s, int i) {
    const char* p = PointerOfIndex_MLS(s, i);
    if (p == nullptr) return kNoChar;
    if (*p == '\0') return 0;
    return GetUTF8Char(p, nullptr);
}

int IndexOf_MLS(const char* s, CharCode code) {
    if (s == nullptr) return -1;
    int index = 0;
    for (const char* p = s; !AtStop(p); p = Next(p), ++index) {
        if (GetUTF8Char(p, nullptr) == code) return index;
    }
    return -1;
}

char* SubString_MLS(const char* s, int first, int last) {
    if (s == nullptr || *s == '\0') return nullptr;
    const char* start = PointerOfIndex_MLS(s, first);
    if (start == nullptr) return nullptr;
    const char* end = start + std::strlen(start);
    if (last >= 0 && first < last) {
        const char* lastChar = PointerOfIndex_MLS(s, last);
        if (lastChar != nullptr && !AtStop(lastChar)) end = Next(lastChar);
    }
    const size_t count = static_cast<size_t>(end - start);
    // An empty range gives null, never an empty string.
    if (count == 0 || count >= INT32_MAX) return nullptr;
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(count + 1)));
    if (copy != nullptr) std::memcpy(copy, start, count);
    return copy;
}

// The end of a string has code 0, so "ab" sorts before "abc". Null sorts before the empty string,
// and two nulls are equal. Codes hold the first byte lowest, so the order is not that of code
// points: U+0100 (0x80C4) comes before U+00E9 (0xA9C3).
int strncmp_MLS(const char* a, const char* b, int n) {
    for (int i = 0; i < n; ++i) {
        const CharCode ca = CharAt_MLS(a, i);
        const CharCode cb = CharAt_MLS(b, i);
        if (ca == kNoChar) return cb == kNoChar ? 0 : -1;
        if (cb == kNoChar) return 1;
        if (ca < cb) return -1;
        if (ca > cb) return 1;
    }
    return 0;
}

bool ismbblena(unsigned char c) {
    // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

int CalcLength_UTF8_To_SJis(const char* s) {
    return s == nullptr ? 0 : static_cast<int>(std::strlen(s));
}

void Decode_UTF8_To_Sjis(char* dst, const char* src, int /*n*/) {
    if (dst == nullptr || src == nullptr) return;
    // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.strcpy): dst is sized by CalcLength_UTF8_To_SJis + 1.
    std::strcpy(dst, src);
}

// For 61 C3 A9 and at 2, byte 2 is a continuation byte, so the result is 1 and the cut keeps the
// first letter. Thai marks start with a lead byte of their own and can be cut from their
// consonant.
size_t BackToCharacterStart(const char* text, size_t at) {
    constexpr unsigned kContinuationMask = 0xC0;
    constexpr unsigned kContinuationBits = 0x80;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & kContinuationMask) == kContinuationBits) --at;
    return at;
}
