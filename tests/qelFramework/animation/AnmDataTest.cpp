/*
 * Checks the reader of animation blobs against bytes written out by hand, and the writer against
 * the same bytes, so that the two cannot drift away from the layout together. Further cases follow
 * a play time through loop folding to a frame, compute the rectangle an animation covers, and
 * query blobs with false offsets and counts. The data object is initialised before SetData, and
 * queries are made once that has succeeded. Tables are found through offsets counted from the
 * start of the blob.
 */
#include "qelFramework/animation/AnmData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "content/AnimationWriter.h"

namespace {

// One image, one cell, one animation of two frames with one loop, one part per frame.
const std::vector<uint8_t> kLiteralBlob = {
    0x18, 0, 0,    0,    0x24, 0,    0,  0, 0x30, 0, 0, 0, 0x40, 0,    0,    0,    0x48, 0, 0,    0,
    0x58, 0, 0,    0,                                       // offsets
    1,    0, 0,    0,    1,    0,    1,  0,                 // 24: 1 animation, 1 cell, 1 image
    3,    0, 7,    0,                                       // 32: image 0 = set 3, index 7
    0,    0, 2,    0,    4,    0,    16, 0, 8,    0, 0, 0,  // 36: cell 0: image 0, (2, 4) 16 x 8; pad
    2,    0, 0,    0,    0,    0,    0,  0, 1,    0, 0, 0, 0,    0,    0,    0,  // 48: 2 frames from 0, 1 loop from 0
    2,    0, 6,    0,    0,    0,    0,  0,                                      // 64: loop 2 .. 6, no limit; pad
    2,    0, 1,    0,    0,    0,    0,  0, 3,    0, 1, 0, 1,    0,    0,    0,  // 72: frames of 2 and 3 ticks
    0,    0, 0xFC, 0xFF, 5,    0,    0,  0, 0,    0, 1, 0, 0x44, 0x33, 0x22, 0x11, 0,    0, 0xB4, 0x42,  // 88: part 0
    0,    0, 10,   0,    0xF6, 0xFF, 0,  0, 0,    0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0, 0,    0,     // 108: part 1
};

// Gives the same content as the literal bytes above, in the same order. Numbers are stored
// little-endian: colour 0x11223344 becomes 44 33 22 11, x = -4 becomes FC FF, and 90.0f becomes 00
// 00 B4 42. A change of the format has to be made in both places.
content::Bytes WriteLiteralBlob() {
    content::AnimationWriter anim;
    anim.Image(3, 7);
    const int cell = anim.Cell(0, 2, 4, 16, 8);
    anim.Animation().Loop(2, 6);
    anim.Frame(2).Part(cell, -4, 5, {.flip = 1, .colour = 0x11223344u, .rotationDegrees = 90.0f});
    anim.Frame(3).Part(cell, 10, -10);
    return anim.Build();
}

TEST(AnmData, ReadsTheBlobLayoutFromLiteralBytes) {
    QelAnmData data;
    data.Initialize();
    ASSERT_TRUE(data.SetData(ByteView(kLiteralBlob), 0));
    EXPECT_EQ(data.animationCount, 1);
    EXPECT_EQ(data.cellCount, 1);
    EXPECT_EQ(data.imageCount, 1);
    const QelAnmImageRef image = data.GetImageRef(0);
    EXPECT_EQ(image.set, 3);
    EXPECT_EQ(image.index, 7);
    int u = 0, v = 0, w = 0, h = 0;
    ASSERT_EQ(data.GetUVDataSize(0, u, v, w, h), 1);
    EXPECT_EQ((std::vector<int>{u, v, w, h}), (std::vector<int>{2, 4, 16, 8}));
    // There is one cell, so index 1 equals the count and the answer is 0.
    EXPECT_EQ(data.GetUVDataSize(1, u, v, w, h), 0);
    QelAnmPart part;
    ASSERT_TRUE(data.GetPart(0, part));
    EXPECT_EQ(part.x, -4);
    EXPECT_EQ(part.y, 5);
    EXPECT_EQ(part.flip, 1);
    EXPECT_EQ(part.colour, 0x11223344u);
    EXPECT_EQ(part.rotationDegrees, 90.0f);
    // Two frames of 2 and 3 ticks make 5; the loop, which ends at 6, does not lengthen the total.
    EXPECT_EQ(data.GetAllFrameCount(0), 5);
    // The loop's end is exclusive: time 6 folds to 2 + (6 - 2) % 4 = 2.
    EXPECT_EQ(data.CalcLoopFrame(0, 6), 2);
    // Part 0 covers x -4 to 12 and y 5 to 13, part 1 x 10 to 26 and y -10 to -2. Their union
    // starts at (-4, -10) and is 30 x 23. Both frames count, and part 0 enters with its unturned
    // 16 x 8 size in spite of its 90 degrees.
    const Rectf r = data.GetAnimeRect(0);
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.width, r.height}), (std::vector<float>{-4, -10, 30, 23}));
}

TEST(AnmData, WriterProducesTheLiteralBytes) {
    EXPECT_EQ(WriteLiteralBlob(), kLiteralBlob);
}

// The blob's offsets count from its own start, so the 12 bytes in front must be added to each
// lookup. The 0xEE filling makes a read that forgets this land on wrong values.
TEST(AnmData, BlobMayStartInsideALargerFile) {
    std::vector<uint8_t> file(12 + kLiteralBlob.size(), 0xEE);
    std::copy(kLiteralBlob.begin(), kLiteralBlob.end(), file.begin() + 12);
    QelAnmData data;
    data.Initialize();
    ASSERT_TRUE(data.SetData(ByteView(file), 12));
    EXPECT_EQ(data.GetAllFrameCount(0), 5);
}

// Frames of 4, 4 and 8 ticks; loops are added by the cases.
content::Bytes FramesOf448(std::vector<std::array<int, 3>> loops) {
    content::AnimationWriter anim;
    anim.Image(0, 0);
    const int cell = anim.Cell(0, 0, 0, 8, 8);
    // Loops and frames go to the animation begun last, so this call comes before them. The frames
    // then cover ticks 0 to 3, 4 to 7 and 8 to 15.
    anim.Animation();
    for (const auto& l : loops) anim.Loop(l[0], l[1], l[2]);
    anim.Frame(4).Part(cell, 0, 0).Frame(4).Part(cell, 0, 0).Frame(8).Part(cell, 0, 0);
    return anim.Build();
}

// Time is folded first and then matched to a frame. With loop 4 to 16, time 16 becomes 4 (frame 1)
// and 23 becomes 4 + 19 % 12 = 11 (frame 2). With the second loop 6 to 10, time 15 stays 15 after
// the first and becomes 6 + 9 % 4 = 7, so frame 1. Without loops, negative times give the first
// frame and late ones the last.
TEST(AnmData, PlayTimeChoosesFrameAfterLoopFolding) {
    const struct {
        std::vector<std::array<int, 3>> loops;
        int t;
        int frame;
    } cases[] = {
        {{}, 0, 0},
        {{}, 3, 0},
        {{}, 4, 1},
        {{}, 7, 1},
        {{}, 8, 2},
        {{}, 100, 2},
        {{}, -5, 0},
        {{{4, 16, 0}}, 16, 1},
        {{{4, 16, 0}}, 23, 2},
        {{{4, 16, 20}}, 16, 1},
        {{{4, 16, 20}}, 21, 2},
        {{{4, 16, 20}}, 500, 2},
        // Chained loops fold one after another, each from its start; an empty range folds nothing.
        {{{4, 16, 0}, {6, 10, 0}}, 15, 1},
        {{{0, 0, 0}}, 9, 2},
    };
    for (const auto& c : cases) {
        const content::Bytes blob = FramesOf448(c.loops);
        QelAnmData data;
        data.Initialize();
        ASSERT_TRUE(data.SetData(ByteView(blob), 0));
        EXPECT_EQ(data.CalcFrameIndex(0, data.CalcLoopFrame(0, c.t)), c.frame) << "t " << c.t;
        EXPECT_EQ(data.GetAllFrameCount(0), 16);
    }
}

TEST(AnmData, AnimationWithoutDrawablePartsHasAnEmptyRectangle) {
    content::AnimationWriter anim;
    anim.Image(0, 0);
    const int outside = anim.Cell(1, 0, 0, 8, 8);    // image index equal to the image count still counts
    const int negative = anim.Cell(-1, 0, 0, 8, 8);  // never counts
    // Neither part has a size to offer: one cell has a negative image index, and cell 7 lies
    // beyond the two cells of the blob.
    anim.Animation().Frame(1).Part(negative, 5, 5).Part(7, 0, 0);
    anim.Animation().Frame(1).Part(outside, 5, 6);
    const content::Bytes blob = anim.Build();
    QelAnmData data;
    data.Initialize();
    ASSERT_TRUE(data.SetData(ByteView(blob), 0));
    // Animation 0 has nothing drawable, while 2 and -1 lie just outside the two animations; the
    // answer is the same zero rectangle.
    for (const int animation : {0, 2, -1}) {
        const Rectf r = data.GetAnimeRect(animation);
        EXPECT_EQ((std::vector<float>{r.x, r.y, r.width, r.height}), (std::vector<float>{0, 0, 0, 0})) << animation;
    }
    const Rectf r = data.GetAnimeRect(1);
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.width, r.height}), (std::vector<float>{5, 6, 8, 8}));
}

// Blobs that are missing, cut short or whose tables and counts point outside the bytes: the load fails or the
// queries answer nothing, and nothing reads outside (the sanitizer run checks that).
TEST(AnmData, DamagedBlobsAreRefusedOrReadAsEmpty) {
    QelAnmData data;
    data.Initialize();
    EXPECT_FALSE(data.SetData(ByteView(), 0));
    EXPECT_FALSE(data.HasBlob());
    // The table of six offsets alone takes 24 bytes, so 20 cannot hold it. The next two calls
    // start beyond the end and before the beginning.
    EXPECT_FALSE(data.SetData(ByteView(kLiteralBlob.data(), 20), 0));
    EXPECT_FALSE(data.SetData(ByteView(kLiteralBlob), 1000));
    EXPECT_FALSE(data.SetData(ByteView(kLiteralBlob), -4));

    // Overwrites bytes in a copy of the literal blob. There is no bounds check, so the position
    // plus the number of bytes must stay within its 128 bytes.
    const auto patched = [](int at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> blob = kLiteralBlob;
        std::memcpy(blob.data() + at, bytes.data(), bytes.size());
        return blob;
    };
    const std::vector<std::vector<uint8_t>> lies = {
        patched(0, {0xF0, 0xFF, 0xFF, 0x7F}),   // header far outside
        patched(24, {0xFF, 0xFF, 0xFF, 0x7F}),  // 2^31 - 1 animations
        patched(28, {0xFF, 0x7F, 0xFF, 0x7F}),  // 32767 cells and images
        patched(48, {0xFF, 0xFF, 0xFF, 0x7F, 0xF0, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}),  // frames, loops
        patched(72, {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80}),  // part count and first part
        patched(88, {0x00, 0x80}),                                      // part with cell -32768
        patched(8, {0x00, 0x00, 0x00, 0x80}),                           // animation table at -2^31
    };
    // A blob may be refused or may load, and both are accepted; no values are compared. The last
    // claimed index is used because it passes a test against the count alone, so the reader has to
    // hold it against the bytes as well.
    for (const auto& blob : lies) {
        QelAnmData lying;
        lying.Initialize();
        if (!lying.SetData(ByteView(blob), 0)) continue;
        for (const int animation : {0, 1, lying.animationCount - 1}) {
            lying.GetAnimeRect(animation);
            lying.GetAllFrameCount(animation);
            lying.CalcFrameIndex(animation, lying.CalcLoopFrame(animation, 1000));
        }
        lying.GetImageRef(lying.imageCount - 1);
        int u = 0, v = 0, w = 0, h = 0;
        lying.GetUVDataSize(lying.cellCount - 1, u, v, w, h);
    }
}

}  // namespace
