/*
 * Checks reading and writing of numbers and length-prefixed texts in byte buffers, and a reader
 * that walks through a buffer in sequence. The buffer functions are handed buffer and offset on
 * each call, while the Rom functions share one buffer and one position, so what a Rom call is
 * expected to give depends on the calls before it. Texts the readers return are released with
 * _FREE.
 */
#include "qelFramework/io/BufferAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "qelFramework/memory/MemoryList.h"

namespace {

TEST(BufferAccess, ReadsValuesAtOffsetsInBothByteOrders) {
    const std::array<uint8_t, 12> bytes = {0xFF, 0xFE, 0x7F, 0xFF, 0x80, 0x00, 0x00, 0x01, 0x3F, 0x80, 0x00, 0x00};
    const ByteView buf(bytes);
    // The bytes FF FE are 0xFFFE = -2 in big-endian order but 0xFEFF = -257 in little-endian
    // order.
    EXPECT_EQ(GetBuffToWord(buf, 0), -2);
    EXPECT_EQ(GetBuffToWord(buf, 2), 32767);
    EXPECT_EQ(GetLittleWord(buf, 0), -257);
    EXPECT_EQ(GetLittleWord(buf, 1), 32766);
    EXPECT_EQ(GetLittleWord(std::array<uint8_t, 2>{0xFE, 0xFF}, 0), -2);
    EXPECT_EQ(GetBuffToUByte(buf, 4), 0x80);
    EXPECT_EQ(static_cast<uint32_t>(GetBuffToLong(buf, 4)), 0x80000001u);
    EXPECT_EQ(static_cast<uint32_t>(GetLittleLong(buf, 4)), 0x01000080u);
    EXPECT_EQ(GetBuffToFloat(buf, 8), 1.0f);
    // Outside the buffer: nothing read, 0 given.
    EXPECT_EQ(GetBuffToLong(buf, 10), 0);
    EXPECT_EQ(GetBuffToWord(buf, -1), 0);
}

TEST(BufferAccess, WritesOnlyTheBytesOfTheValue) {
    std::vector<uint8_t> buf(8, 0xAA);
    SetLongToBuff(0x12345678, buf, 3);
    EXPECT_EQ(buf, (std::vector<uint8_t>{0xAA, 0xAA, 0xAA, 0x12, 0x34, 0x56, 0x78, 0xAA}));
    // Three bytes are stored, so the top byte 0x99 is lost and 12 34 56 remains.
    SetInt3ToBuff(0x99123456, buf, 0);
    SetWordToBuff(-2, buf, 6);
    EXPECT_EQ(buf, (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x12, 0x34, 0x56, 0xFF, 0xFE}));
    // A value that would run past the end is dropped whole.
    SetLongToBuff(-1, buf, 5);
    SetWordToBuff(-1, buf, -1);
    EXPECT_EQ(buf, (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x12, 0x34, 0x56, 0xFF, 0xFE}));
}

TEST(BufferAccess, ShortStringsRoundTripWithoutTerminator) {
    std::vector<uint8_t> buf(6, 0xEE);
    SetStringToBuff("abc", buf, 0);
    EXPECT_EQ(buf, (std::vector<uint8_t>{3, 'a', 'b', 'c', 0xEE, 0xEE}));
    char* text = GetBuffToString(buf, 0);
    EXPECT_STREQ(text, "abc");
    _FREE(text);
    // A length that runs past the buffer gives an empty text.
    buf[0] = 9;
    text = GetBuffToString(buf, 0);
    EXPECT_STREQ(text, "");
    _FREE(text);
}

TEST(RomReader, ReadsInSequenceAndStopsWhenClosed) {
    const std::array<uint8_t, 18> bytes = {3,    'a',  'b',  'c',  0,    2,    'h',  'i',  0xFE,
                                           0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x80, 0x3F};
    // Layout: a text with a one-byte length at 0, one with a two-byte big-endian length at 4, then
    // a little-endian short at 8, int at 10 and float at 14.
    SetRomRead(bytes, 0);
    char* abc = RomReadString();
    EXPECT_STREQ(abc, "abc");
    EXPECT_EQ(GetRomPoint(), 4);
    char* hi = RomReadString2();
    EXPECT_STREQ(hi, "hi");
    EXPECT_EQ(GetRomPoint(), 8);
    EXPECT_EQ(RomReadShort(), -2);
    // The buffer given back starts at the current position: 18 bytes less the 10 already read.
    EXPECT_EQ(GetRomBuffer().size(), 8);
    EXPECT_EQ(RomReadInt(), 0x12345678);
    EXPECT_EQ(RomReadFloat(), 1.0f);
    // A skip returns the new position, here 18 - 18 = 0.
    EXPECT_EQ(RomReadSkip(-18), 0);
    EXPECT_EQ(RomReadUByte(), 3);
    EXPECT_EQ(RomReadByte(), 'a');
    EXPECT_EQ(RomReadSkip(-2), 0);
    // Passes the length byte and its three letters, so the big-endian int is read from 00 02 'h'
    // 'i'.
    RomSkipString();
    EXPECT_EQ(RomReadIntBig(), 0x00026869);
    _FREE(abc);
    _FREE(hi);

    CloseRomRead();
    EXPECT_EQ(GetRomPoint(), -1);
    EXPECT_EQ(RomReadIntBig(), 0);
    EXPECT_EQ(RomReadString(), nullptr);
    EXPECT_EQ(RomReadString2(), nullptr);
    EXPECT_EQ(RomReadSkip(5), 5);
    EXPECT_EQ(GetRomPoint(), -1);
}

TEST(BufferAccess, AtoiReadsLeadingDigitsOnly) {
    // A sign or blank in front already ends the number, and 4294967297 = 2^32 + 1 wraps to 1 in 32
    // bits.
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"123abc", 123}, {"-5", 0}, {" 7", 0}, {"", 0}, {nullptr, 0}, {"4294967297", 1}};
    for (const auto& c : cases) EXPECT_EQ(ATOI(c.text), c.expected) << (c.text ? c.text : "null");
}

}  // namespace
