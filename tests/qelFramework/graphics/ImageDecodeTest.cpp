#include "qelFramework/graphics/ImageDecode.h"

#include <gtest/gtest.h>

#include "qelFramework/memory/MemoryList.h"
#include "tests/qelFramework/graphics/ImageFixture.h"

namespace vyn::test {
namespace {

using ImageDecode = ImageTest;

// The key pixel's bytes, in memory order, name the position of stream bytes 0, 1 and 2.
TEST(CarrierStream, TheKeyPixelChoosesTheChannels) {
    const struct {
        uint8_t key[4];
        uint8_t expected[3];
    } cases[] = {
        // An 0xAARRGGBB int with red 0, green 1, blue 2 lies in memory as 2, 1, 0, alpha.
        {{2, 1, 0, 255}, {30, 20, 10}},
        // Red 2, green 1, blue 0: the stream is blue, green, red.
        {{0, 1, 2, 255}, {10, 20, 30}},
        // Values of 3 and more name nothing; an unnamed component comes from byte 0.
        {{1, 9, 9, 255}, {10, 10, 10}},
        {{3, 3, 3, 3}, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        const uint8_t source[8] = {c.key[0], c.key[1], c.key[2], c.key[3], 10, 20, 30, 40};
        uint8_t stream[6] = {};
        SetICPData(stream, source, 8);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stream[3 + i], c.expected[i]) << int{c.key[0]} << " byte " << i;
    }
}

// A 3 x 2 image lands in a 4 x 2 block; the fourth column stays transparent black.
TEST_F(ImageDecode, ImagesBecomePowerOfTwoBlocksOfRgbaBytes) {
    content::RgbaImage image = content::RgbaImage::Filled(3, 2, 0x102030FF);
    image.At(0, 0) = 0xFF000080;
    image.At(2, 1) = 0x0000FFFF;
    auto png = content::WritePng(image);
    AsHost([&] {
        int w = 0, h = 0, tw = 0, th = 0;
        uint8_t* block = LoadImageBuffer(View(png), w, h, tw, th);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(tw, 4);
        EXPECT_EQ(th, 2);
        const uint8_t first[4] = {255, 0, 0, 128}, middle[4] = {0x10, 0x20, 0x30, 255}, last[4] = {0, 0, 255, 255};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(block[c], first[c]);
            EXPECT_EQ(block[4 + c], middle[c]);
            EXPECT_EQ(block[(4 + 2) * 4 + c], last[c]);
            EXPECT_EQ(block[3 * 4 + c], 0);
            EXPECT_EQ(block[(4 + 3) * 4 + c], 0);
        }
        _FREE(block);
    });
}

TEST_F(ImageDecode, UndecodableBytesGiveNoBlock) {
    std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    AsHost([&] {
        int w = 0, h = 0, tw = 0, th = 0, length = 0;
        EXPECT_EQ(LoadImageBuffer(View(junk), w, h, tw, th), nullptr);
        EXPECT_EQ(LoadICPDataBuffer(View(junk), length), nullptr);
        EXPECT_EQ(LoadImageBuffer(bytearray{}, w, h, tw, th), nullptr);
    });
}

}  // namespace
}  // namespace vyn::test
