/*
 * Implements an owned string as a pair, a _MALLOC block and its byte length, which change
 * together. Setters release the old block before they store a new one, while appending builds the
 * joined block first. Positions are character indexes resolved by the _MLS functions, whereas
 * copying and cutting work on bytes. Results handed out are fresh blocks, never the string's own.
 */
#include "qelFramework/text/LocalString.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// A zero-terminated _MALLOC copy of count bytes; null when the block cannot be had.
char* CopyBytes(const char* bytes, size_t count) {
    // The size plus its terminator must fit the int that _MALLOC takes.
    if (count >= INT32_MAX) return nullptr;
    // The last byte is not written here; it ends the string because _MALLOC zero-fills. A count of
    // 0 still gives a one-byte block.
    auto* copy = static_cast<char*>(_MALLOC(static_cast<int>(count + 1)));
    if (copy != nullptr && count > 0) std::memcpy(copy, bytes, count);
    return copy;
}

}  // namespace

MyLocalString::MyLocalString() {
    Initialize();
}

MyLocalString::MyLocalString(const MyLocalString& other) {
    // Has to come first: Copy releases the old text, and that pointer would be indeterminate here.
    // It also leaves a valid empty string when other has no text.
    Initialize();
    Copy(other);
}

MyLocalString::MyLocalString(const char* str, ENCODE_TYPE type) {
    Initialize();
    Set(str, type);
}

MyLocalString::~MyLocalString() {
    Release();
}

// Forgets the block without freeing it; Release is the call for a string that holds text.
void MyLocalString::Initialize() {
    text = nullptr;
    byteLength = 0;
}

void MyLocalString::Release() {
    _FREE(text);
    Initialize();
}

// The old text is freed before str is read, so str must not point into this string.
void MyLocalString::Set(const char* str) {
    Release();
    if (str == nullptr || *str == '\0') return;
    const size_t length = std::strlen(str);
    text = CopyBytes(str, length);
    if (text != nullptr) byteLength = static_cast<int32_t>(length);
}

// Any other type leaves the present text as it is.
void MyLocalString::Set(const char* str, int type) {
    if (type == kShiftJis) EncodeSJis(str);
    if (type == kUtf8) EncodeUTF8(str);
}

void MyLocalString::EncodeSJis(const char* str) {
    Release();
    if (str == nullptr) return;
    // The converted block is adopted, not copied, and Release later hands it to _FREE. The length
    // is measured on the result, since a conversion may change it.
    text = ChangeFormatCStringToUTF8NS(str);
    if (text != nullptr) byteLength = static_cast<int32_t>(std::strlen(text));
}

void MyLocalString::EncodeUTF8(const char* str) {
    Release();
    if (str == nullptr) return;
    const size_t length = std::strlen(str);
    text = CopyBytes(str, length);
    if (text != nullptr) byteLength = static_cast<int32_t>(length);
}

void MyLocalString::EncodeDefault(const char* str) {
    EncodeUTF8(str);
}

// A source without text leaves this string unchanged instead of emptying it. Copying onto itself
// is skipped because Release would destroy the source.
void MyLocalString::Copy(const MyLocalString& other) {
    if (&other == this || other.text == nullptr) return;
    Release();
    text = CopyBytes(other.text, static_cast<size_t>(std::max(other.byteLength, 0)));
    if (text != nullptr) byteLength = std::max(other.byteLength, 0);
}

int MyLocalString::Length() const {
    return Length_MLS(text);
}

const char* MyLocalString::PointerOfIndex(int i) const {
    return PointerOfIndex_MLS(text, i);
}

const char* MyLocalString::PointerAtChar(int code) const {
    return PointerOfChar_MLS(text, CharCode{code});
}

CharCode MyLocalString::CharAt(int i) const {
    return CharAt_MLS(text, i);
}

// Writes up to kMaxCharBytes bytes and no terminator; dst is left untouched when there is no such
// character.
void MyLocalString::CharAt(int i, char* dst) const {
    const char* p = PointerOfIndex(i);
    if (dst == nullptr || p == nullptr || *p == '\0') return;
    GetUTF8Char(p, dst);
}

int MyLocalString::IndexOf(CharCode code) const {
    return IndexOf_MLS(text, code);
}

int MyLocalString::IndexOf(CharCode code, int from) const {
    const char* p = PointerOfIndex(from);
    if (p == nullptr || *p == '\0') return -1;
    const int found = IndexOf_MLS(p, code);
    // The search counts from p, so the offset is added back: in "banana", 'a' from 2 is found at 1
    // in "nana" and returned as 3.
    return found < 0 ? -1 : from + found;
}

// Both ends are inclusive character indexes: 1, 3 of "abcdef" gives "bcd". A last that is
// negative, not above first or past the end means the rest of the string, so 2, 2 gives "cdef".
MyLocalString* MyLocalString::SubString(int first, int last) const {
    if (text == nullptr || byteLength <= 0) return nullptr;
    const char* start = PointerOfIndex(first);
    if (start == nullptr) return nullptr;
    const char* end = text + byteLength;
    if (last >= 0 && first < last) {
        const char* lastChar = PointerOfIndex(last);
        const int size = GetUTF8Size(lastChar);
        if (lastChar != nullptr && *lastChar != '\0' && size > 0) end = lastChar + size;
    }
    // first equal to the length points at the terminator and ends here with null.
    if (end <= start) return nullptr;
    auto* record = static_cast<MyLocalString*>(_MALLOC(sizeof(MyLocalString)));
    if (record == nullptr) return nullptr;
    // The record lives in a _MALLOC block, so its owner must release the text and then _FREE the
    // record; delete does not fit.
    new (record) MyLocalString();
    const auto count = static_cast<size_t>(end - start);
    record->text = CopyBytes(start, count);
    if (record->text == nullptr) {
        _FREE(record);
        return nullptr;
    }
    record->byteLength = static_cast<int32_t>(count);
    return record;
}

void MyLocalString::ConCat(const char* str) {
    if (str == nullptr) return;
    const size_t added = std::strlen(str);
    const size_t kept = text != nullptr ? static_cast<size_t>(std::max(byteLength, 0)) : 0;
    if (kept + added >= INT32_MAX) return;
    auto* joined = static_cast<char*>(_MALLOC(static_cast<int>(kept + added + 1)));
    // The old text is still whole here, so a failed allocation changes nothing. It is freed after
    // both copies, which also lets str point into it.
    if (joined == nullptr) return;
    if (kept > 0) std::memcpy(joined, text, kept);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): _MALLOC zero-fills, so the last byte is the end.
    std::memcpy(joined + kept, str, added);
    _FREE(text);
    text = joined;
    byteLength = static_cast<int32_t>(kept + added);
}

void MyLocalString::ConCat(const MyLocalString& other) {
    // A copy first: the other string may be this one.
    if (other.text == nullptr) return;
    MyLocalString copy(other);
    ConCat(copy.text);
}

// The caller owns the copy. An empty string gives null, not an empty copy.
char* MyLocalString::DecodeUTF8() const {
    if (text == nullptr || byteLength < 1) return nullptr;
    return CopyBytes(text, static_cast<size_t>(byteLength));
}

char* MyLocalString::DecodeSJis() const {
    return DecodeUTF8();
}

// A negative max means no limit and needs byteLength + 1 bytes. Otherwise the terminator is
// written when there is room: 5 bytes with max 8 are terminated, with max 5 they are not. The cut
// is by bytes and may split a character.
int MyLocalString::DecodeUTF8(char* dst, int max) const {
    if (dst == nullptr || max == 0) return 0;
    const int length = text != nullptr ? std::max(byteLength, 0) : 0;
    const int count = max < 0 ? length : std::min(length, max);
    if (count > 0) std::memcpy(dst, text, static_cast<size_t>(count));
    if (max < 0 || count < max) dst[count] = '\0';
    return count;
}

int MyLocalString::DecodeSJis(char* dst, int max) const {
    return DecodeUTF8(dst, max);
}

char* MyLocalString::ToString() const {
    // Must stay alive across the copy, as it decides which list _MALLOC draws from. Each
    // conversion to char* makes another copy.
    ScopedMemoryList scratch(kMemoryScratch);
    return DecodeUTF8();
}
