/*
 * Checks the lowest layer of saving: the two checksums, the text encoding, and reads and writes of
 * byte ranges in the save file. The range test writes through the game and reads the file back on
 * its own, then asks for ranges past the end and makes a write fail.
 */
#include <cstring>
#include <string>
#include <vector>

#include "tests/game/save/SaveFixture.h"

namespace {

using SaveFile = SaveFixture;

TEST(SaveSums, BytesCountAsSigned) {
    // Bytes from 0x80 up count as negative: 0x80 and 0x7F give -128 + 127 = -1. The 8-bit sum is
    // the low byte of that, 0xFF.
    const struct {
        std::vector<uint8_t> bytes;
        int32_t sum;
        uint8_t sum8;
    } cases[] = {
        {{}, 0, 0}, {{0x01, 0x02}, 3, 3}, {{0xFF}, -1, 0xFF}, {{0x80, 0x7F}, -1, 0xFF}, {{0xFF, 0x02}, 1, 0x01},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SumSignedBytes(c.bytes.data(), static_cast<int>(c.bytes.size())), c.sum);
        EXPECT_EQ(SumBytes8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.sum8);
    }
}

TEST_F(SaveFile, EncodesUrlSafeBase64WithDotPadding) {
    const struct {
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{}, ""}, {{'f'}, "Zg.."}, {{'f', 'o'}, "Zm8."}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "-_8."},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> copy = c.bytes;
        const bytearray bytes{copy.data(), static_cast<int32_t>(copy.size()), 0};
        char text[16];
        // With the buffer full of '#', a comparison succeeds only when the encoder has written its
        // own terminator, for empty input too.
        std::memset(text, '#', sizeof text);
        game.encodeToString(bytes, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(SaveFile, ReadsAndWritesRangesInPlace) {
    const uint8_t part[3] = {7, 8, 9};
    ASSERT_TRUE(game.SaveGameSaveFile(part, 100000, 3));
    EXPECT_EQ(game.Load(100001), 8);
    // Lands right behind the three bytes written above, so one read of four bytes covers both
    // writes.
    EXPECT_TRUE(game.Save(100003, 0xAB));
    bytearray scratch = game.LoadScratch(100000, 4);
    ASSERT_EQ(scratch.length, 4);
    EXPECT_EQ(std::vector<uint8_t>(scratch.data, scratch.data + 4), (std::vector<uint8_t>{7, 8, 9, 0xAB}));
    scratch.data[0] = 1;
    // Four bytes go to 5 to 8: the changed first byte to 5 and 0xAB to 8.
    EXPECT_TRUE(game.SaveScratch(5, scratch));
    scratch.free();
    const Bytes file = FileBytes();
    ASSERT_EQ(file.size(), static_cast<size_t>(kSaveFileSize));
    EXPECT_EQ(file[5], 1);
    EXPECT_EQ(file[8], 0xAB);

    // Two bytes are there and four are asked for; the result is empty and not a shorter piece.
    EXPECT_TRUE(game.LoadScratch(kSaveFileSize - 2, 4).empty());  // past the end
    EXPECT_FALSE(game.LoadGameSaveFile(nullptr, 0, 4));
    EXPECT_FALSE(game.SaveGameSaveFile(nullptr, 0, 4));
    uint8_t tail[4];
    EXPECT_FALSE(game.LoadGameSaveFile(tail, kSaveFileSize - 2, 4));  // a short read
    BreakWrites();
    EXPECT_FALSE(game.Save(8, 1));
    Heal();
    // The byte from before the failed write is still in the file.
    EXPECT_EQ(game.Load(8), 0xAB);
}

}  // namespace
