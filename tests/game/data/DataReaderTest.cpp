/*
 * Checks the game's sequential byte reader, its access to fields at offsets, and the use-counted
 * file buffer. The reader works on a range set by SetRomRead and moves its position with each
 * successful read; a failure sticks until the next SetRomRead. The buffer tests store real files
 * in the fixture's directory, so that a second load can be told from a kept copy.
 */
#include <cstring>

#include "tests/game/data/DataFixture.h"

namespace {

using DataReaderTest = DataFixture;

TEST_F(DataReaderTest, ReadsBigEndianValuesSignedOrNotFromLiteralBytes) {
    const Bytes bytes = Literal({0xFF, 0xFE, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x01, 0x12, 0x34, 0x01, 0x02, 0x03, 0x04});
    game.SetRomRead(bytes.data(), 0, static_cast<int>(bytes.size()));
    EXPECT_EQ(game.RomReadShortBig(), -2);
    EXPECT_EQ(game.RomReadUByte(), 255);
    EXPECT_EQ(game.RomReadByte(), -1);
    EXPECT_EQ(game.RomReadIntBig(), static_cast<int>(0x80000001u));
    // A size of 3 is not supported: it gives 0 without moving or failing, so the position stays at
    // 2 + 1 + 1 + 4 = 8.
    EXPECT_EQ(game.RomReadBigOfSize(3), 0);
    EXPECT_EQ(game.GetRomPoint(), 8);
    EXPECT_EQ(game.RomReadBigOfSize(2), 0x1234);
    // Unlike the Big reads, this one takes the low byte first: 1, 2, 3, 4 becomes 0x04030201.
    EXPECT_EQ(game.RomReadInt(), 0x04030201);
    EXPECT_FALSE(game.RomReadFailed());
    game.CloseRomRead();
    EXPECT_EQ(game.GetRomPoint(), -1);
    EXPECT_EQ(game.RomReadIntBig(), 0);
    EXPECT_EQ(game.RomReadString2(), nullptr);
    EXPECT_EQ(game.GetRomPoint(), -1);
}

// Three string forms in a row: a one-byte length with a terminator, 1 + 3 + 1 = 5 bytes; a
// two-byte length with a terminator, 2 + 2 + 1 = 5; and a one-byte length without one.
TEST_F(DataReaderTest, SkipsAndCopiesLengthPrefixedStrings) {
    const Bytes bytes = Literal({3, 'a', 'b', 'c', 0, 0x00, 0x02, 'h', 'i', 0, 2, 'o', 'k', 9});
    game.SetRomRead(bytes.data(), 0, static_cast<int>(bytes.size()));
    game.RomSkipString();
    EXPECT_EQ(game.GetRomPoint(), 5);
    EXPECT_STREQ(game.RomReadString2(), "hi");
    EXPECT_EQ(game.GetRomPoint(), 10);
    int length = -1;
    EXPECT_STREQ(game.RomReadString(length), "ok");
    EXPECT_EQ(length, 2);
    EXPECT_EQ(game.RomReadUByte(), 9);  // no terminator was passed
}

TEST_F(DataReaderTest, AReadPastTheEndFailsAndEveryLaterReadGivesNothing) {
    const Bytes bytes = Literal({0x00, 0x07, 0x05, 0x00, 0x09});
    game.SetRomRead(bytes.data(), 0, static_cast<int>(bytes.size()));
    EXPECT_EQ(game.RomReadShortBig(), 7);
    EXPECT_EQ(game.RomReadIntBig(), 0);  // four bytes asked, three left
    EXPECT_TRUE(game.RomReadFailed());
    // A failed read takes nothing, so the position stays at 2, and even the single byte that is
    // there is now refused.
    EXPECT_EQ(game.GetRomPoint(), 2);
    EXPECT_EQ(game.RomReadUByte(), 0);
    EXPECT_EQ(game.GetRomPoint(), 2);

    game.SetRomRead(bytes.data(), 2, static_cast<int>(bytes.size()));
    EXPECT_FALSE(game.RomReadFailed());
    // The length bytes 0x05, 0x00 promise 1280 characters.
    EXPECT_EQ(game.RomReadString2(), nullptr);  // its length promises more than the buffer holds
    EXPECT_TRUE(game.RomReadFailed());
    uint8_t out[4] = {1, 1, 1, 1};
    game.RomRead(out, 0, 4);
    // A failed block read fills its target with zeros and leaves no old bytes in it.
    EXPECT_EQ(out[0] | out[1] | out[2] | out[3], 0);
}

TEST_F(DataReaderTest, WritesAndReadsFieldsAtOffsets) {
    uint8_t buffer[12] = {};
    game.SetWordToBuff(-2, buffer, 0);
    game.SetInt3ToBuff(0x123456, buffer, 2);
    game.SetLongToBuff(static_cast<int>(0xCAFEBABEu), buffer, 5);
    EXPECT_EQ(game.GetBuffToWord(buffer, 0), -2);
    EXPECT_EQ(buffer[2] << 16 | buffer[3] << 8 | buffer[4], 0x123456);
    EXPECT_EQ(game.GetBuffToLong(buffer, 5), static_cast<int>(0xCAFEBABEu));
    // -2 is stored as 0xFF, 0xFE; read low byte first, that gives 0xFEFF.
    EXPECT_EQ(game.GetLittleWord(buffer, 0), static_cast<int16_t>(0xFEFF));
    // The long fills bytes 5 to 8, so this string overwrites its last byte and has to come after
    // the check of the long. One length byte and three letters end exactly at byte 11, with no
    // room for a terminator.
    game.SetStringToBuff("xyz", buffer, 8);
    EXPECT_STREQ(game.GetBuffToString(buffer, 8), "xyz");
    EXPECT_EQ(game.GetBuffToUByte(buffer, 8), 3);
}

using BufferControlTest = DataFixture;

// Two loads need two releases: the first leaves the bytes in place, the second drops them but
// keeps the name for a later load. The new file has another length, which proves that it was read
// again.
TEST_F(BufferControlTest, KeepsTheFileWhileUsedAndReadsItAgainAfterTheLastRelease) {
    Store("form.bin", Literal({1, 2, 3}));
    BufferControl buffer{};
    buffer.Set("form.bin");
    EXPECT_EQ(buffer.Load(), 1);
    EXPECT_EQ(buffer.Load(), 1);
    buffer.Release();
    ASSERT_TRUE(buffer.Exist());
    EXPECT_EQ(buffer.Get().length, 3);
    buffer.Release();
    EXPECT_FALSE(buffer.Exist());
    EXPECT_STREQ(buffer.name, "form.bin");

    Store("form.bin", Literal({4, 5}));
    EXPECT_EQ(buffer.Load(), 1);
    ASSERT_TRUE(buffer.Exist());
    EXPECT_EQ(buffer.Get().length, 2);
    EXPECT_EQ(buffer.Get().data[0], 4);
    buffer.Init();
}

// A failed load adds no use, so it needs no matching release.
TEST_F(BufferControlTest, AMissingFileFailsToLoadAndCountsNoUse) {
    BufferControl buffer{};
    buffer.Set("bsc.dat");
    EXPECT_EQ(buffer.Load(), 0);
    EXPECT_FALSE(buffer.Exist());
    EXPECT_EQ(buffer.useCount, 0);
    buffer.Init();
}

TEST_F(DataReaderTest, AMissingFileGivesAnEmptyBuffer) {
    EXPECT_EQ(game.CreateDataBuffer("nothing.dat").data, nullptr);
    EXPECT_EQ(game.CreateDataBuffer(nullptr).data, nullptr);
    EXPECT_EQ(game.CreateResDataBuffer("any").data, nullptr);
}

}  // namespace
