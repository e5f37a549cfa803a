/*
 * Draws widgets into a 64 x 64 GL context and reads pixels back to check clipping, draw order,
 * button decorations and the glow. SetUp maps one unit to one pixel and clears to white, so an
 * untouched pixel reads FFFFFF. Each test adds its items, calls Draw on the widget and then Flush
 * before it looks at pixels. TearDown fails the test if a GL error is pending.
 */
#include <GLES/gl.h>

#include <cstdlib>

#include "qelFramework/graphics/Graphics3D.h"
#include "tests/support/GlContext.h"
#include "tests/ui/WidgetFixture.h"

namespace {

// Fills more than its rectangle, so that only the container's clipping keeps it inside.
struct FillItem : MenuItem {
    FillItem(float x, float y, float w, float h, ColorWord c) : colour(c) {
        position = {x, y};
        size = contentSize = {w, h};
    }
    void Draw(QelGraphics3D& g) override {
        g.materialColor = colour;
        // Coordinates are relative to the item's corner. The fill reaches 10 beyond each side, so
        // a 20 x 20 item tries to paint 40 x 40.
        g.FillRect(-10, -10, static_cast<int>(size.x) + 20, static_cast<int>(size.y) + 20);
    }
    ColorWord colour;
};

class WidgetDraw : public WidgetFixture {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        ASSERT_TRUE(gl.IsValid());
        g.SetViewPort(0, 0, kSize, kSize);
        g.SetScreenRatio(1.0f, 1.0f);
        g.Set2DModeMatrix(kSize, kSize);
        // The remembered modes start at values that stand for no real mode, so SetBlendMode cannot
        // take the new context's state as already set.
        g.blendMode = kBlendUnknown;
        g.texEnvModeCache = -1;
        g.SetBlendMode(kBlendAlpha);
        glDisable(GL_DEPTH_TEST);
        g.clearColor = 0xFFFFFFFFu;
        g.ClearView();
    }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    void ExpectRgb(int x, int y, uint32_t rgb, int tolerance = 2) const {
        // The pixel is ARGB; the alpha byte is ignored and the channels are compared one by one.
        const uint32_t argb = gl.PixelAt(x, y);
        for (int shift : {16, 8, 0}) {
            const int got = static_cast<int>((argb >> shift) & 0xFF), want = static_cast<int>((rgb >> shift) & 0xFF);
            EXPECT_LE(std::abs(got - want), tolerance)
                << "pixel (" << x << ", " << y << ") is " << std::hex << (argb & 0xFFFFFF) << ", not " << rgb;
        }
    }

    vyn::test::GlContext gl{kSize, kSize};
    QelGraphics3D g;
};

TEST_F(WidgetDraw, ItemsAreClippedToTheirRectanglesAndLaterPrioritiesDrawOnTop) {
    // Item colours are RGBA, unlike the RGB values given to ExpectRgb: 0xFF0000FF is opaque red.
    auto* red = new FillItem(10, 10, 20, 20, 0xFF0000FFu);
    auto* blue = new FillItem(20, 20, 20, 20, 0x0000FFFFu);
    auto* hidden = new FillItem(40, 40, 10, 10, 0x00FF00FFu);
    hidden->isVisible = false;
    blue->priority = 1;
    // Blue is added before red, so drawing in the order of adding would leave red on top where
    // they overlap, from 20 to 30.
    widget->AddItem(blue);
    widget->AddItem(red);
    widget->AddItem(hidden);
    widget->Draw(g);
    g.Flush();
    ExpectRgb(12, 12, 0xFF0000);
    {
        SCOPED_TRACE("the higher priority is drawn last");
        ExpectRgb(25, 25, 0x0000FF);
    }
    {
        SCOPED_TRACE("clipped left of the red item");
        ExpectRgb(8, 12, 0xFFFFFF);
    }
    {
        SCOPED_TRACE("clipped right of the blue item");
        // Blue ends at x 40, but its unclipped fill would reach 50 and colour this pixel.
        ExpectRgb(42, 25, 0xFFFFFF);
    }
    {
        SCOPED_TRACE("hidden");
        ExpectRgb(45, 45, 0xFFFFFF);
    }
}

TEST_F(WidgetDraw, ButtonsDrawTheirUnderlineAndLockAndNothingWhileWaiting) {
    // With x 4 and width 41 the pixels run from 4 to 44, so 24 is the exact middle; the bottom row
    // is 4 + 10 - 1 = 13.
    JobsMenuButton* underline = AddButton(1, 4, 4, 41, 10);
    underline->buttonType = JobsMenuButton::kTypeUnderline;
    JobsMenuButton* locked = AddButton(2, 4, 30, 20, 20);
    locked->buttonType = JobsMenuButton::kTypeNone;
    locked->setLock(true);
    JobsMenuButton* waiting = AddButton(3, 40, 30, 20, 20);
    waiting->buttonType = JobsMenuButton::kTypeNone;
    waiting->setLock(true);
    // It is locked as well, so if it were drawn the darkening would show.
    waiting->waitCount = 1;
    widget->Draw(g);
    g.Flush();
    {
        SCOPED_TRACE("the line is white at the ends");
        ExpectRgb(4, 13, 0xFFFFFF, 24);
    }
    {
        SCOPED_TRACE("and black in the middle");
        ExpectRgb(24, 13, 0x000000, 24);
    }
    {
        SCOPED_TRACE("only along the bottom row");
        ExpectRgb(24, 11, 0xFFFFFF);
    }
    {
        SCOPED_TRACE("a lock darkens the button");
        // White drops from 255 to 119, as under black at an alpha of 136 / 255.
        ExpectRgb(6, 32, 0x777777, 3);
    }
    {
        SCOPED_TRACE("a waiting button draws nothing");
        ExpectRgb(42, 32, 0xFFFFFF);
    }
}

// Without a font the band is 2 units each side of the centre line, between x 16 and 48 of a 64-unit button.
TEST_F(WidgetDraw, TheGlowFadesFromItsCentreLineToClearAboveBelowAndAtItsEnds) {
    JobsMenuButton* glow = AddButton(1, 0, 16, 64, 32);
    glow->buttonType = JobsMenuButton::kTypeGlow;
    glow->glowColor = 0xFF0000FFu;
    widget->Draw(g);
    g.Flush();
    {
        SCOPED_TRACE("strongest beside the centre line");
        // The centre line is y 32 and pixel centres lie 0.5 from it, a quarter of the 2-unit fade:
        // green and blue are 255 / 4, about 0x40. One row further out, 1.5 / 2 gives 0xBF.
        ExpectRgb(32, 31, 0xFF4040, 12);
        ExpectRgb(32, 32, 0xFF4040, 12);
    }
    {
        SCOPED_TRACE("fainter toward the band's edges");
        ExpectRgb(32, 30, 0xFFBFBF, 12);
        ExpectRgb(32, 33, 0xFFBFBF, 12);
    }
    {
        SCOPED_TRACE("nothing beyond them");
        ExpectRgb(32, 28, 0xFFFFFF);
        ExpectRgb(32, 35, 0xFFFFFF);
    }
    // Red over white leaves the red channel full, so green shows the fade: the higher it is, the
    // fainter the glow.
    const auto green = [&](int x) { return static_cast<int>((gl.PixelAt(x, 31) >> 8) & 0xFF); };
    EXPECT_GT(green(2), green(12)) << "the rounded ends fade outward";
    EXPECT_GT(green(62), green(52));
}

}  // namespace
