/*
 * Checks the icon lookup with a plain table of cases, and the icon drawing by reading pixels back
 * from a 64 x 64 surface. The drawing tests share one small two-colour texture and a system
 * animation cut from it, so the colour found at a position tells which cell was drawn and where it
 * went.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "content/AnimationWriter.h"
#include "game/services/DrawingCells.h"
#include "tests/game/services/Drawing2DFixture.h"

namespace vyn::test {
namespace {

constexpr uint32_t kBlack = 0x000000FF;

TEST(IconRules, ItemIconsComeFromTheKindThenTheEquipmentType) {
    const struct {
        int kind, equipType, icon;
    } cases[] = {
        {0, 0, 64},    // a consumable
        {5, 3, 68},    // a weapon kind without its own icon takes its equipment type's
        {12, 12, -1},  // neither has one
        {17, 0, 98},  {30, 5, 64}, {29, 27, 1}, {40, 2, 66},  // a kind outside the table falls to the type
        {12, 31, -1},                                         // and a type outside its table has none
    };
    ITEM_DATA item{};
    const std::unique_ptr<void, decltype(&std::free)> block(std::calloc(1, sizeof(GameClass)), &std::free);
    const GameClass& game = *static_cast<const GameClass*>(block.get());
    for (const auto& c : cases) {
        item.kind = c.kind;
        item.equipType = c.equipType;
        EXPECT_EQ(game.GetItemIconIndex(item), c.icon) << "kind " << c.kind << " type " << c.equipType;
    }
}

// Atlas cell 0 (the hand) is 2 x 2 red; cell 1 is 4 x 4 green; animation 0 shows cell 1 at (2, 0).
class IconPixels : public DrawingFixture {
protected:
    IconPixels() : DrawingFixture(64, 64, 64, 64) {}

    void SetUp() override {
        DrawingFixture::SetUp();
        // Texels are 0xRRGGBBAA: opaque red everywhere, then green from column 8 on, which is
        // where cell 1 begins.
        std::vector<uint32_t> texels(16 * 4, 0xFF0000FF);
        for (int y = 0; y < 4; ++y) {
            for (int x = 8; x < 16; ++x) texels[static_cast<size_t>(y) * 16 + x] = 0x00FF00FF;
        }
        MakeSlotTexture(2, 16, 4, texels);
        content::AnimationWriter w;
        w.Image(2, 2);
        w.Cell(0, 0, 0, 2, 2);
        w.Cell(0, 8, 0, 4, 4);
        w.Animation().Frame(1).Part(1, 2, 0);
        SetSystemAnimation(0, w);
        Clear(kBlack);
    }
};

TEST_F(IconPixels, CursorBobsThreeUnitsRightAndBackOverSixteenTicks) {
    // The offset starts at 3 and drops by one every four ticks: tick 3 still has 3, tick 4 has 2,
    // tick 15 has 0, and tick 16 begins again at 3.
    const struct { int tick, offset; } cases[] = {{0, 3}, {3, 3}, {4, 2}, {8, 1}, {12, 0}, {15, 0}, {16, 3}};
    for (const auto& c : cases) {
        Clear(kBlack);
        game.tickCounter = c.tick;
        game.DrawCursor(20, 20, true);
        ExpectRgb(20 + c.offset, 20, 0xFF0000);
        // The hand is two units wide, so the pixel on either side must stay black. At offset 3 it
        // covers x 23 and 24, and 22 and 25 are checked.
        ExpectRgb(19 + c.offset, 20, 0x000000);
        ExpectRgb(22 + c.offset, 20, 0x000000);
    }
    Clear(kBlack);
    game.tickCounter = 5;
    game.DrawCursor(20, 20, 0, 255);  // no bob
    ExpectRgb(20, 20, 0xFF0000);
    ExpectRgb(19, 20, 0x000000);
}

TEST_F(IconPixels, IconsDrawAtTheirSizeStretchAndAnimate) {
    game.DrawIcon(&g, 1, 30.0f, 30.0f, 0x12, 0, 255, static_cast<int>(0xFFFFFFFFu));  // centred on (30, 30)
    // A 4 x 4 cell centred on 30 covers 28 to 31, so 32 is the first pixel outside it.
    ExpectRgb(28, 28, 0x00FF00);
    ExpectRgb(31, 31, 0x00FF00);
    ExpectRgb(32, 32, 0x000000);
    game.DrawIconEx(&g, 0, 10.9f, 40.0f, 8, 4, kAnchorTopLeft, 0, 255, static_cast<int>(0xFFFFFFFFu));
    ExpectRgb(10, 40, 0xFF0000);  // 10.9 is cut to 10
    // Stretched to 8 x 4, the hand covers x 10 to 17 and y 40 to 43.
    ExpectRgb(17, 43, 0xFF0000);
    ExpectRgb(18, 40, 0x000000);
    g.SetBlendMode(kBlendAlpha);
    game.DrawIconAnime(&g, 0, 0, 50.0f, 2.0f, 0, 0, 128, static_cast<int>(0xFFFFFFFFu));
    // The origin 50 plus the part's own offset 2 gives x 52, and green 255 at alpha 128 over black
    // gives 128, or 0x80.
    ExpectRgb(52, 2, 0x008000, 1);  // the frame's part, at half alpha
    int x = -1, y = -1, w = -1, h = -1;
    game.GetIconRect(1, x, y, w, h);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(w, 4);
    game.GetIconRect(99, x, y, w, h);  // outside the table: unchanged
    EXPECT_EQ(x, 8);
    EXPECT_EQ(h, 4);
}

TEST_F(IconPixels, WithoutSystemAnimationsNothingIsDrawnOrMeasured) {
    game.systemAnimations = {};
    game.DrawCursor(20, 20, false);
    game.DrawIcon(&g, 1, 30.0f, 30.0f, kAnchorTopLeft, 0, 255, -1);
    game.DrawBtlIconAnime(&g, 0, 0, 10.0f, 10.0f, 0, 255);
    ExpectRgb(20, 20, 0x000000);
    ExpectRgb(30, 30, 0x000000);
    // 7 is not the size of either cell, so a write by GetIconSize would show.
    int w = 7, h = 7;
    game.GetIconSize(1, w, h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 7);
}

}  // namespace
}  // namespace vyn::test
