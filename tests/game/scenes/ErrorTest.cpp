/*
 * Starts the game without a pack, which ends in the error mode, and checks that mode from three
 * sides: the pixels on the surface, the items on the draw list, and the save file before and after
 * the back key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/game/scenes/SceneRun.h"

namespace vyn::test {
namespace {

constexpr int kError = static_cast<int>(MainMode::Error);

// The message's ink: pixels of the region below and right of (228, 288) that are not black.
int MessageInk(const SceneRun& run) {
    int ink = 0;
    // Scans x 220 to 459 and y 280 to 329, starting 8 units before the text's origin on both axes.
    for (int y = 280; y < 330; ++y) {
        for (int x = 220; x < 460; ++x) ink += run.Rgb(x, y) != 0 ? 1 : 0;
    }
    return ink;
}

SceneRun::Bytes SaveFile(SceneRun& run) {
    std::ifstream in(std::filesystem::path(run.fixture().SaveDirectory()) / "save.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ErrorScene, WithoutAPackTheMessageShowsOnBlackInEveryFrame) {
    SceneRun run;
    ASSERT_TRUE(run.RunToMode(kError));
    run.Ticks(3);
    for (int frame = 0; frame < 4; ++frame) {
        run.fixture().Render();
        EXPECT_EQ(run.Rgb(10, 10), 0u) << frame;
        EXPECT_EQ(run.Rgb(630, 100), 0u) << frame;
        EXPECT_GT(MessageInk(run), 20) << frame;
    }
    EXPECT_TRUE(run.fixture().Problems().empty());
}

TEST(ErrorScene, QueuesTheBoxAndTheMessageOnTheDrawListEachTick) {
    SceneRun run;
    ASSERT_TRUE(run.RunToMode(kError));
    run.Ticks(2);
    const SpriteClass& list = run.game().sprites;
    // `last` is the index of the last item, so 1 means two items.
    ASSERT_EQ(list.last, 1);
    EXPECT_EQ(list.items[0].kind, static_cast<int>(SpriteKind::FilledRect));
    EXPECT_EQ(list.items[0].layer, 0);
    EXPECT_EQ(list.items[0].w, 640.0f);
    // Colours are RGBA with alpha lowest: this is opaque black, and the text's -1 is 0xFFFFFFFF,
    // opaque white.
    EXPECT_EQ(list.items[0].color, 0x000000FF);
    EXPECT_EQ(list.items[1].kind, static_cast<int>(SpriteKind::MultiLineText));
    EXPECT_EQ(list.items[1].layer, 1);
    EXPECT_EQ(list.items[1].x, 228.0f);
    EXPECT_EQ(list.items[1].y, 288.0f);
    EXPECT_EQ(list.items[1].color, -1);
    EXPECT_STREQ(list.items[1].text, kBootFailedText);
}

TEST(ErrorScene, BackWritesTheSaveDateAndStaysInTheErrorMode) {
    SceneRun run;
    ASSERT_TRUE(run.RunToMode(kError));
    run.Ticks(2);
    const SceneRun::Bytes before = SaveFile(run);
    // Without the step, the new date could equal the old one and the record would not differ.
    run.fixture().AdvanceMilliseconds(90'000.0);  // a later date to write
    run.fixture().Host().PressBack();
    run.Ticks(2);
    const SceneRun::Bytes after = SaveFile(run);
    EXPECT_EQ(run.game().modes.current, kError);
    ASSERT_EQ(after.size(), before.size());
    constexpr int kSystemRecord = 2872;
    EXPECT_FALSE(std::equal(before.begin(), before.begin() + kSystemRecord, after.begin()));
    // Beyond the system record lie the slots, which the back key must leave alone.
    EXPECT_TRUE(std::equal(before.begin() + kSystemRecord, before.end(), after.begin() + kSystemRecord));
    EXPECT_FALSE(run.fixture().Host().StopRequested());
}

}  // namespace
}  // namespace vyn::test
