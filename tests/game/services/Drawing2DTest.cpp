#include <gtest/gtest.h>

#include "content/AnimationWriter.h"
#include "game/services/DrawingCells.h"
#include "tests/game/services/Drawing2DFixture.h"

namespace vyn::test {
namespace {

constexpr uint32_t kBlack = 0x000000FF;

TEST(DrawingRules, ColourWordsPackRedHighAndAlphaLow) {
    EXPECT_EQ(static_cast<uint32_t>(GameClass::GetColor(0x12, 0x34, 0x56, 0x78)), 0x12345678u);
    EXPECT_EQ(static_cast<uint32_t>(GameClass::GetColor(255, 0, 128, 1)), 0xFF008001u);
    EXPECT_EQ(static_cast<uint32_t>(GameClass::GetSystemColor(static_cast<int>(0xF18B8CFFu))), 0xF18B8CFFu);
    EXPECT_EQ(GameClass::_color_tbl[21], 0xF18B8CFFu);
    EXPECT_EQ(GameClass::_color_tbl[26], 0x1C222AFFu);
}

TEST(DrawingRules, TextAnchorsMoveTheOrigin) {
    const struct {
        int flags, width, fontSize, x, y;
    } cases[] = {
        {0x12, 40, 12, 80, 44},                           // centred both ways on (100, 50)
        {0x0C, 40, 12, 60, 50},                           // right-aligned; 8 (top) changes nothing
        {0x09, 40, 12, 100, 50}, {0x02, 41, 13, 80, 50},  // half of an odd width is halved downward
        {0x10, 40, 13, 100, 44}, {0x24, 40, 12, 60, 38},  // right and bottom
        {0x06, 40, 12, 80, 50},                           // centring wins over right alignment
        {0x30, 40, 12, 100, 44},
    };
    for (const auto& c : cases) {
        int x = 100, y = 50;
        AlignTextOrigin(c.flags, c.width, c.fontSize, x, y);
        EXPECT_EQ(x, c.x) << std::hex << c.flags;
        EXPECT_EQ(y, c.y) << std::hex << c.flags;
    }
}

TEST(DrawingRules, WindowFrameCornersKeepTheirSizeAndEdgesStretchBetween) {
    // Pieces in the order TL, TR, BL, BR, T, B, L, R.
    const DrawRect cells[8] = {{0, 0, 4, 3}, {0, 0, 5, 3}, {0, 0, 4, 6}, {0, 0, 5, 6},
                               {0, 0, 2, 3}, {0, 0, 2, 6}, {0, 0, 4, 2}, {0, 0, 5, 2}};
    DrawRect out[8];
    LayoutWindowFrame(cells, 10, 20, 30, 40, out);
    const DrawRect expected[8] = {{10, 20, 4, 3},  {35, 20, 5, 3},  {10, 54, 4, 6},  {35, 54, 5, 6},
                                  {14, 20, 21, 3}, {14, 54, 21, 6}, {10, 23, 4, 31}, {35, 23, 5, 31}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(out[i].x, expected[i].x) << i;
        EXPECT_EQ(out[i].y, expected[i].y) << i;
        EXPECT_EQ(out[i].w, expected[i].w) << i;
        EXPECT_EQ(out[i].h, expected[i].h) << i;
    }
    LayoutWindowFrame(cells, 0, 0, 5, 4, out);  // smaller than its corners: edges get length 0
    EXPECT_EQ(out[4].w, 0);
    EXPECT_EQ(out[6].h, 0);
    EXPECT_EQ(out[1].x, 0);
}

TEST(DrawingRules, ScrollBarKnobShareAndTravel) {
    // Height 100 with arrows of 10 leaves a track of 80; the knob's ends are 8 high together.
    const struct {
        int pos, range, visible;
        bool fit;
        int travel, knob, offset;
    } cases[] = {
        {0, 0, 5, true, 0, 80, 0},    // nothing to scroll: the knob fills the track
        {5, 5, 5, true, 40, 40, 40},  // at the end the knob ends at the bottom of the track
        {2, 5, 5, true, 40, 40, 16},   {50, 100, 4, false, 76, 8, 38},
        {50, 100, 4, true, 72, 8, 36},  // the drawn bar keeps the short knob on the track
        {0, 0, 0, true, 0, 80, 0},      // no rows at all
        {3, 0, 0, false, 0, 80, 0},
    };
    for (const auto& c : cases) {
        const ScrollBarLayout bar = CalcScrollBarLayout(c.pos, c.range, c.visible, 100, 10, 10, 8, c.fit);
        SCOPED_TRACE(::testing::Message() << "pos " << c.pos << " range " << c.range << " visible " << c.visible);
        EXPECT_EQ(bar.track, 80);
        EXPECT_EQ(bar.travel, c.travel);
        EXPECT_EQ(bar.knob, c.knob);
        EXPECT_EQ(bar.offset, c.offset);
    }
}

TEST(DrawingRules, WipeProgressCountsFromTheCoveredSide) {
    const struct {
        int step, total;
        bool closing;
        int covered, of;
    } cases[] = {
        {6, 12, true, 6, 12},   {0, 12, true, 0, 12},  {0, 12, false, 12, 12},
        {12, 12, false, 0, 12}, {0, 0, true, 1, 1},  // a wipe of no length is finished: closed
        {0, 0, false, 0, 1},                         // or open
        {20, 12, true, 12, 12}, {-3, 12, true, 0, 12},
    };
    for (const auto& c : cases) {
        const WipeProgress p = CalcWipeProgress(c.step, c.total, c.closing);
        EXPECT_EQ(p.covered, c.covered) << c.step << " of " << c.total;
        EXPECT_EQ(p.total, c.of) << c.step << " of " << c.total;
    }
}

// The atlas: image 0 in slot 0 and image 1 in slot 1, 8 x 8 blocks of one colour each.
class WindowPixels : public DrawingFixture {
protected:
    WindowPixels() : DrawingFixture(64, 64, 64, 64) {}

    static constexpr uint32_t kBlockColours[8] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF,
                                                  0xFFFFFFFF, 0xFF00FFFF, 0x00FFFFFF, 0x808080FF};

    void SetUp() override {
        DrawingFixture::SetUp();
        std::vector<uint32_t> texels(64 * 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 64; ++x) texels[static_cast<size_t>(y) * 64 + x] = kBlockColours[x / 8];
        }
        MakeSlotTexture(0, 64, 8, texels);
        MakeSolidTexture(1, 8, 8, 0xFF8000FF);
        content::AnimationWriter atlasWriter;
        atlasWriter.Image(0, 0).Image(1, 1);
        // Cells 0 .. 40: by default a 1 x 1 piece of block 7.
        for (int cell = 0; cell <= 40; ++cell) atlasWriter.Cell(0, 56, 0, 1, 1);
        atlasWriter.Animation().Frame(1);
        SetSystemAnimation(0, atlasWriter);
    }

    // Rewrites the atlas with style 25's pieces: corners 3 x 3 (TR from image 1), edges 3 thick, centre block 4.
    void FramedAtlas(bool scrollCells) {
        content::AnimationWriter w;
        w.Image(0, 0).Image(1, 1);
        for (int cell = 0; cell <= 40; ++cell) {
            int image = 0, block = 7, cw = 1, ch = 1;
            if (cell >= 25 && cell <= 33) {
                const int piece = cell - 25;
                const int blocks[9] = {0, 0, 2, 3, 5, 5, 6, 6, 4};
                image = piece == 1 ? 1 : 0;
                block = blocks[piece];
                cw = ch = 3;
            }
            if (scrollCells && cell >= 17 && cell <= 24) {
                // Up dim, up lit, down dim, down lit: 8 x 6; track 6 wide; knob ends 6 x 2, middle 6 x 1.
                const int blocks[8] = {0, 1, 2, 3, 4, 5, 6, 5};
                block = blocks[cell - 17];
                cw = cell <= 20 ? 8 : 6;
                ch = cell <= 20 ? 6 : cell == 21 || cell == 23 ? 1 : 2;
            }
            w.Cell(image, block * 8, 0, cw, ch);
        }
        w.Animation().Frame(1);
        SetSystemAnimation(0, w);
    }
};

TEST_F(WindowPixels, FramePiecesComeFromBothSystemImagesAndLeaveTheMiddleOpen) {
    FramedAtlas(false);
    Clear(kBlack);
    game.DrawWindowFrame(&g, atlas::kGradientFrame, 10, 10, 30, 20, 255, static_cast<int>(0xFFFFFFFFu));
    ExpectRgb(10, 10, 0xFF0000);  // top-left corner
    ExpectRgb(39, 10, 0xFF8000);  // top-right corner, from image 1
    ExpectRgb(10, 29, 0x0000FF);
    ExpectRgb(39, 29, 0xFFFF00);
    ExpectRgb(25, 11, 0xFF00FF);  // top edge stretched between the corners
    ExpectRgb(11, 20, 0x00FFFF);  // left edge
    ExpectRgb(25, 20, 0x000000);  // no centre
    ExpectRgb(41, 20, 0x000000);

    Clear(kBlack);
    game.DrawWindowFrame(&g, atlas::kGradientFrame, 10, 10, 30, 20, 128, static_cast<int>(0x00FF00FFu));
    ExpectRgb(10, 29, 0x000000, 1);  // blue times a green tint
    ExpectRgb(25, 11, 0x000000, 1);
    ExpectRgb(11, 20, 0x008000, 1);  // cyan times green at half alpha
}

TEST_F(WindowPixels, ImageWindowDrawsItsCentreAlsoPartlyOffScreen) {
    FramedAtlas(false);
    Clear(kBlack);
    game.DrawImageWindow(&g, atlas::kGradientFrame, -5, 10, 30, 20, static_cast<int>(0xFFFFFFFFu));
    ExpectRgb(10, 20, 0xFFFFFF);  // centre (block 4)
    ExpectRgb(23, 20, 0x00FFFF);  // right edge
    ExpectRgb(0, 11, 0xFF00FF);   // top edge past the left of the screen
    Clear(kBlack);
    game.DrawImageWindow(&g, atlas::kGradientFrame, 10, 10, 0, 20, static_cast<int>(0xFFFFFFFFu));
    ExpectRgb(10, 20, 0x000000);  // an empty window draws nothing
}

TEST_F(WindowPixels, GradientWindowOfHeightNineHasBodyBandsOfTwoAndFour) {
    Clear(kBlack);
    g.SetBlendMode(kBlendAlpha);
    const color4b red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    game.DrawWindow(&g, 0, 20, 20, 9, red, green, blue, 255);
    // hh = 4: rows 21 .. 22 from red to green, rows 23 .. 26 from green to blue, row 27 outside both.
    EXPECT_GT(Rgb(10, 21) >> 16, 0x80u);
    EXPECT_EQ(Rgb(10, 21) & 0xFF, 0u);
    EXPECT_GT(Rgb(10, 26) & 0xFF, 0x80u);
    EXPECT_EQ(Rgb(10, 26) >> 16, 0u);
    ExpectRgb(10, 27, 0x000000);
    ExpectRgb(10, 19, 0x000000);
}

TEST_F(WindowPixels, ScrollBarWithNothingToScrollDimsBothArrowsAndFillsTheTrack) {
    FramedAtlas(true);
    Clear(kBlack);
    game.DrawScrollBar(&g, 0, 0, 5, 10, 0, 60, 255);
    ExpectRgb(12, 2, 0xFF0000);   // up arrow dim (block 0)
    ExpectRgb(12, 57, 0x0000FF);  // down arrow dim (block 2)
    ExpectRgb(13, 7, 0xFF00FF);   // knob top at the start of the track
    ExpectRgb(13, 30, 0x00FFFF);  // knob middle
    ExpectRgb(13, 53, 0xFF00FF);  // knob bottom at the end of the track (block 5 too)
    ExpectRgb(10, 30, 0xFFFFFF);  // the track beside the knob

    Clear(kBlack);
    game.DrawScrollBar(&g, 4, 4, 4, 10, 0, 60, 255);
    ExpectRgb(12, 2, 0x00FF00);   // up lit
    ExpectRgb(12, 57, 0x0000FF);  // at the end the down arrow is dim
    // Track 48, travel 24, knob 24 from offset 24: y 30 .. 53.
    ExpectRgb(13, 29, 0xFFFFFF);
    ExpectRgb(13, 31, 0xFF00FF);
    ExpectRgb(13, 53, 0xFF00FF);
    int knobY = 0, knobH = 0, travel = 0;
    game.CalcBarParam(4, 4, 4, 10, 0, 60, knobY, knobH, travel);
    EXPECT_EQ(knobY, 30);
    EXPECT_EQ(knobH, 24);
    EXPECT_EQ(travel, 24);
}

TEST_F(WindowPixels, MissingSystemAtlasDrawsNoFrame) {
    game.systemAnimations.count = 0;
    Clear(kBlack);
    game.DrawWindowFrame(&g, atlas::kGradientFrame, 10, 10, 30, 20, 255, -1);
    game.DrawScrollBar(&g, 0, 0, 5, 10, 0, 60, 255);
    int knobY = -7, knobH = -7, travel = -7;
    game.CalcBarParam(0, 0, 0, 0, 0, 60, knobY, knobH, travel);
    EXPECT_EQ(travel, 0);
    ExpectRgb(10, 10, 0x000000);
    ExpectRgb(12, 2, 0x000000);
}

// Wipes cover the 640 x 384 logical screen, drawn here on a quarter-size surface.
class WipePixels : public DrawingFixture {
protected:
    WipePixels() : DrawingFixture(160, 96, 640, 384) {}
};

TEST_F(WipePixels, WhiteAndBlackWipesFadeByTheirStep) {
    Clear(kBlack);
    game.DrawWipe(&g, static_cast<int>(WipeKind::White), 6, 12, true);
    ExpectRgb(80, 48, 0x7F7F7F, 1);
    Clear(0xFFFFFFFF);
    game.DrawWipe(&g, static_cast<int>(WipeKind::Black), 3, 12, false);  // opening: 9 of 12 still covered
    ExpectRgb(0, 95, 0x404040, 1);
    Clear(kBlack);
    game.DrawWipe(&g, static_cast<int>(WipeKind::White), 0, 0, true);  // a fade of no length is finished
    ExpectRgb(80, 48, 0xFFFFFF);
    Clear(kBlack);
    game.DrawWipe(&g, 7, 6, 12, true);
    ExpectRgb(80, 48, 0x000000);
}

TEST_F(WipePixels, BandSweepClosesFromTopAndBottomTowardTheMiddle) {
    const struct {
        int step, total;
        bool closing;
        bool topBlack, middleBlack;
    } cases[] = {
        {0, 16, true, false, false},  // nothing visible yet
        {8, 16, true, true, false},   // half-way: the edges are black, the middle still shows
        {16, 16, true, true, true},   // closed
        {0, 16, false, true, true},   // opening starts closed
        {0, 0, true, true, true},     // no length: finished, so closed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step << " of " << c.total << (c.closing ? " closing" : ""));
        Clear(0xFFFFFFFF);
        game.DrawWipe(&g, static_cast<int>(WipeKind::BandSweep), c.step, c.total, c.closing);
        ExpectRgb(80, 0, c.topBlack ? 0x000000 : 0xFFFFFF, 8);
        ExpectRgb(80, 95, c.topBlack ? 0x000000 : 0xFFFFFF, 8);
        ExpectRgb(80, 48, c.middleBlack ? 0x000000 : 0xFFFFFF, 8);
    }
}

}  // namespace
}  // namespace vyn::test
