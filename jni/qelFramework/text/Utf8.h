#pragma once

#include <cstddef>
#include <cstdint>

// The character model of all text: NUL-terminated UTF-8 where a Thai consonant and up to three combining marks count
// as one character. A character never reaches past the terminator. Codes pack the character's bytes, the first in
// the lowest 8 bits; -1 means no character. Strings may be null (Utf8.cpp).

using CharCode = int64_t;

inline constexpr CharCode kNoChar = -1;
inline constexpr int kMaxCharBytes = 14;

// Where text cut after at most `at` bytes keeps whole characters: the largest n <= at whose byte text[n] is not a
// continuation byte (0 .. at; text holds at least at + 1 bytes).
size_t BackToCharacterStart(const char* text, size_t at);
// Bytes of the character at p; -1 for null or a lead byte 0xFE or 0xFF.
int GetUTF8Size(const char* p);
// The code of the character at p; its bytes copied to dst (no terminator) when dst is not null.
CharCode GetUTF8Char(const char* p, char* dst);
int Length_MLS(const char* s);
// Character i; the terminator for i equal to the length; null beyond.
const char* PointerOfIndex_MLS(const char* s, int i);
const char* PointerOfChar_MLS(const char* s, CharCode code);
// 0 at the terminator, -1 beyond.
CharCode CharAt_MLS(const char* s, int i);
int IndexOf_MLS(const char* s, CharCode code);
// Characters first .. last inclusive (to the end when last is negative, not above first or missing); a _MALLOC
// string of the current list, or null.
char* SubString_MLS(const char* s, int first, int last);
// -1, 0 or 1 over the first n characters.
int strncmp_MLS(const char* a, const char* b, int n);

// Shift-JIS names; text is never converted.
bool ismbblena(unsigned char c);
int CalcLength_UTF8_To_SJis(const char* s);
void Decode_UTF8_To_Sjis(char* dst, const char* src, int n);
