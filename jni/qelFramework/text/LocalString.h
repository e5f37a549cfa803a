#pragma once

#include <cstdint>

#include "qelFramework/io/ByteView.h"
#include "qelFramework/text/Utf8.h"

// An owned UTF-8 string in a _MALLOC block of the current memory list (LocalString.cpp).
class MyLocalString {
public:
    enum ENCODE_TYPE : int { kShiftJis = 0, kUtf8 = 1 };

    MyLocalString();
    MyLocalString(const MyLocalString& other);
    MyLocalString(const char* str, ENCODE_TYPE type);
    ~MyLocalString();
    MyLocalString& operator=(const MyLocalString&) = delete;

    void Initialize();
    void Release();
    // An empty str leaves a null text.
    void Set(const char* str);
    void Set(const char* str, int type);
    void EncodeSJis(const char* str);
    // An empty str leaves a one-byte text.
    void EncodeUTF8(const char* str);
    void EncodeDefault(const char* str);
    void Copy(const MyLocalString& other);

    int Length() const;
    int BytesLength() const { return byteLength; }
    const char* Text() const { return text; }
    const char* PointerOfIndex(int i) const;
    const char* PointerAtChar(int code) const;
    CharCode CharAt(int i) const;
    void CharAt(int i, char* dst) const;
    int IndexOf(CharCode code) const;
    int IndexOf(CharCode code, int from) const;
    // A new record and text in the current list, or null.
    MyLocalString* SubString(int first, int last) const;
    void ConCat(const char* str);
    void ConCat(const MyLocalString& other);

    char* DecodeUTF8() const;
    char* DecodeSJis() const;
    int DecodeUTF8(char* dst, int max) const;
    int DecodeSJis(char* dst, int max) const;
    // A copy in the scratch list, valid to the end of the current update or draw.
    char* ToString() const;
    operator char*() const { return ToString(); }

private:
    char* text;
    int32_t byteLength;
};

// The records of a message table packed into one buffer of NUL-terminated strings. Records are sized views of a
// 16-bit big-endian length followed by the text; after create() entries[i] is string i inside the packed buffer
// (LocalStringArray.cpp).
class MyLocalStringArray {
public:
    void init();
    // Room for n records and n entries; count 0 when the allocation failed. Forgets, without freeing, what the
    // array held before.
    void new_array(int n);
    // Index outside 0 .. count - 1 is ignored.
    void set(int i, ByteView record);
    void free();
    void create();
    void create_original();
    // Records of a length byte and the text.
    void create_sjis_to_utf8_1();

    const char* const* Entries() const { return entries; }
    int Count() const { return count; }

private:
    char** entries;
    ByteView* records;
    char* packedBuffer;
    int32_t count;
};
