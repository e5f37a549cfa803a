/*
 * Queues sprites, renders them into a 32 by 32 surface and reads pixels back to pin down the
 * drawing order, lifetime and capacity of the sprite list. A test queues items through the list's
 * setters, calls Flush to render one frame, then checks pixels or looks straight into the item
 * array. GetRegistry gives the index of the last queued item, with -1 for an empty list, so a test
 * that needs an empty list calls Reset first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/services/SpriteClass.h"
#include "tests/game/services/Drawing2DFixture.h"

namespace vyn::test {
namespace {

constexpr uint32_t kBlack = 0x000000FF;

class DrawList : public DrawingFixture {
protected:
    DrawList() : DrawingFixture(32, 32, 32, 32) {}

    void TearDown() override {
        list.Reset();
        DrawingFixture::TearDown();
    }

    // An empty list is not handed to Draw, but the clear still runs, so such a frame reads back
    // black.
    void Flush() {
        Clear(kBlack);
        if (list.GetRegistry() != -1) list.Draw(&g, nullptr);
    }

    SpriteClass& list = game.sprites;
};

TEST_F(DrawList, LayersDrawInOrderAndItemsOfALayerInQueueOrder) {
    list.Reset();
    // Red sits in the top byte and alpha in the lowest, so 0xFF0000FF reads back as 0xFF0000.
    list.BoxFSet(0, 0, 32, 32, 3, static_cast<int>(0xFF0000FFu));
    list.BoxFSet(0, 0, 32, 32, 0, static_cast<int>(0x00FF00FFu));
    list.BoxFSet(0, 0, 8, 8, 3, static_cast<int>(0x0000FFFFu));
    Flush();
    ExpectRgb(4, 4, 0x0000FF);
    ExpectRgb(20, 20, 0xFF0000);  // layer 3 over layer 0
}

TEST_F(DrawList, ItemsStayForEveryFrameUntilTheNextTickResetsTheList) {
    list.Reset();
    list.BoxFSet(4, 4, 8, 8, 0, static_cast<int>(0xFFFFFFFFu));
    Flush();
    ExpectRgb(6, 6, 0xFFFFFF);
    Flush();  // a second frame of the same tick
    ExpectRgb(6, 6, 0xFFFFFF);
    EXPECT_EQ(list.GetRegistry(), 0);
    list.Reset();  // the next tick begins
    EXPECT_EQ(list.GetRegistry(), -1);
    Flush();
    ExpectRgb(6, 6, 0x000000);
}

TEST_F(DrawList, TheListHoldsTwoHundredFiftySixItemsAndDropsTheRest) {
    list.Reset();
    for (int i = 0; i < kSpriteItems; ++i) list.BoxFSet(0, 0, 1, 1, 0, static_cast<int>(0x202020FFu));
    list.BoxFSet(10, 10, 4, 4, 0, static_cast<int>(0xFFFFFFFFu));  // the 257th
    list.StrSet("lost", 0, 0, 0, -1);
    EXPECT_EQ(list.GetRegistry(), kSpriteItems - 1);
    EXPECT_EQ(list.AllocItem(0), nullptr);
    Flush();
    ExpectRgb(0, 0, 0x202020);
    ExpectRgb(11, 11, 0x000000);
}

TEST_F(DrawList, EmptyRectanglesAreNotQueuedAndTextsAreCopies) {
    list.Reset();
    list.BoxFSet(0, 0, 0, 5, 0, -1);
    list.BoxFSet(0, 0, 5, -1, 0, -1);
    EXPECT_EQ(list.GetRegistry(), -1);
    char text[] = "first";
    list.StrSet(text, 3, 4, 2, -1);
    list.StrBreakSet(text, 5, 6, 1, -1, 0x12);
    std::strcpy(text, "later");
    ASSERT_EQ(list.GetRegistry(), 1);
    EXPECT_STREQ(list.items[0].text, "first");
    EXPECT_EQ(list.items[0].kind, static_cast<int>(SpriteKind::Text));
    EXPECT_EQ(list.items[0].flags, 9);
    EXPECT_EQ(list.items[1].kind, static_cast<int>(SpriteKind::MultiLineText));
    EXPECT_EQ(list.items[1].flags, 0x12);
    EXPECT_EQ(list.items[1].layer, 1);
    list.items[2].layer = 40;  // a damaged layer is passed over
    list.items[2].kind = static_cast<int>(SpriteKind::FilledRect);
    // Raising the last index by hand brings the edited third entry into the list.
    list.last = 2;
    Flush();
    list.Reset();
    EXPECT_EQ(list.items[0].text, nullptr);
    EXPECT_EQ(list.items[1].text, nullptr);
}

TEST_F(DrawList, TheZeroFilledListDrawsNothingBeforeItsFirstReset) {
    // A zeroed list reports index 0 rather than -1, so Flush does call Draw here, and entry 0 with
    // kind 0 must leave the frame black.
    EXPECT_EQ(list.GetRegistry(), 0);
    Flush();
    ExpectRgb(0, 0, 0x000000);
}

}  // namespace
}  // namespace vyn::test
