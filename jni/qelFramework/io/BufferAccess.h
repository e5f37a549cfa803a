#pragma once

#include <cstdint>
#include <span>

#include "qelFramework/io/ByteView.h"

// Values of game data files at a byte offset: big-endian unless named Little, 16-bit values signed, strings with a
// length prefix and no terminator. Reads go through the sized view, so an offset outside the buffer reads 0 (or an
// empty string) and a write outside it is dropped (BufferAccess.cpp).

using MutableBytes = std::span<uint8_t>;

// Offset reads and writes; no state.
int GetBuffToUByte(ByteView buf, int pos);
int GetBuffToWord(ByteView buf, int pos);
int GetBuffToLong(ByteView buf, int pos);
float GetBuffToFloat(ByteView buf, int pos);
int GetLittleWord(ByteView buf, int pos);
int GetLittleLong(ByteView buf, int pos);
// A new _MALLOC copy, in the current list, of the short string (length byte, then the bytes) at pos; null on failure.
char* GetBuffToString(ByteView buf, int pos);
void SetWordToBuff(int value, MutableBytes buf, int pos);
void SetInt3ToBuff(int value, MutableBytes buf, int pos);
void SetLongToBuff(int value, MutableBytes buf, int pos);
// The text as a short string; texts of at most 255 bytes.
void SetStringToBuff(const char* text, MutableBytes buf, int pos);

// The framework's sequential reader: one process-wide cursor, one reader at a time, game thread only. Without a
// buffer every read gives 0 or null and leaves the cursor alone (RomReader.cpp).
extern ByteView rom_buf;
// The next read's offset in rom_buf; -1 when closed.
extern int32_t rom_pos;

void SetRomRead(ByteView buf, int pos);
void CloseRomRead();
int RomReadByte();
int RomReadUByte();
int RomReadShort();
int RomReadShortBig();
int RomReadInt();
int RomReadIntBig();
float RomReadFloat();
float RomReadFloatBig();
char* RomReadString();
// A string with a 16-bit big-endian length.
char* RomReadString2();
char* RomReadStringUTF8();
void RomSkipString();
int RomReadSkip(int n);
int GetRomPoint();
// The bytes from the cursor on.
ByteView GetRomBuffer();

// A _MALLOC copy in the current list.
char* STRDUP(const char* text);
// The value of the leading decimal digits; no sign, no blanks, wraps on overflow; 0 for null.
int ATOI(const char* text);
