/*
 * Checks numbers, slices and texts read from a constant byte array, where a range that does not
 * fit gives zero or an empty result.
 */
#include "qelFramework/io/ByteView.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

constexpr std::array<uint8_t, 7> kBytes = {'a', 0x00, 0x00, 0x80, 0xBF, 'y', 'z'};

TEST(ByteView, ReadsBothByteOrdersAtOddOffsets) {
    const ByteView view(kBytes);
    EXPECT_EQ(view.S8(3), -128);
    EXPECT_EQ(view.U16Le(3), 0xBF80);
    // Bytes 80 BF in big-endian order: 0x80BF = 32959, less 65536 as a signed word.
    EXPECT_EQ(view.S16Be(3), -32577);
    EXPECT_EQ(view.U32Be(1), 0x000080BFu);
    EXPECT_EQ(view.F32Le(1), -1.0f);
}

TEST(ByteView, GivesNothingForARangeThatLeavesIt) {
    const ByteView view(kBytes);
    // From offset 4 just three of the seven bytes remain; the largest offset would overflow if a
    // length were added to it.
    for (const ByteView::Offset offset : {int64_t{-1}, int64_t{4}, int64_t{7}, std::numeric_limits<int64_t>::max()}) {
        EXPECT_EQ(view.U32Le(offset), 0u) << offset;
        EXPECT_TRUE(view.Slice(offset, 4).empty()) << offset;
    }
    EXPECT_TRUE(view.Slice(2, -1).empty());
    EXPECT_TRUE(view.From(8).empty());
}

TEST(ByteView, TextStopsAtTheTerminatorOrTheEnd) {
    const ByteView view(kBytes);
    EXPECT_EQ(view.Text(), "a");
    EXPECT_EQ(view.Text(5), "yz");
    EXPECT_EQ(view.Text(9), "");
}

}  // namespace
