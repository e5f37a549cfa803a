/*
 * Checks the renderer from corner arithmetic up to finished pixels. The ImageCorners tests only
 * compute positions and texture coordinates, so they need no GL context. The RendererDrawing tests
 * clear the 64 x 64 view, draw, and read pixels back, and the fixture also fails them if a GL
 * error is left at the end. Textures are sampled nearest, so an enlarged texel is a flat block
 * whose colour can be predicted exactly.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "qelFramework/graphics/Primitive.h"
#include "tests/qelFramework/graphics/RendererFixture.h"

namespace vyn::test {
namespace {

using RendererDrawing = RendererTest;

// Colours are 0xRRGGBBAA, while ExpectRgb takes 0xRRGGBB; hence the shifts by 8 below.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kWhite = 0xFFFFFFFF;
// A dark grey that none of the drawn colours equals, so a pixel that was not painted can be told
// apart.
constexpr uint32_t kBackground = 0x202020FF;

// Bits 1, 2 and 4 anchor left, centre and right; 8, 0x10 and 0x20 anchor top, middle and bottom.
// Centre wins when combined with right or bottom: 0x06 gives 100 - 32 / 2 = 84, and 0x30 gives 50
// - 16 / 2 = 42. An axis with no bit set starts at the point itself, as 0x06 does vertically.
TEST(ImageCorners, AnchorsAndSwappingFlipsMoveTheTopLeftCorner) {
    const QelGraphics3D g;
    const struct {
        int flip, flags;
        float left, top;
    } cases[] = {
        {0, 0x12, 84, 42}, {0, 9, 100, 50}, {0, 0x24, 68, 34}, {0, 0x06, 84, 50}, {0, 0x30, 100, 42},
    };
    for (const auto& c : cases) {
        float corners[8];
        ASSERT_EQ(g.CalcImageDrawPosition(corners, 100, 50, 32, 16, c.flip, c.flags), 1);
        EXPECT_EQ(corners[0], c.left) << "flags " << c.flags;
        EXPECT_EQ(corners[1], c.top) << "flags " << c.flags;
    }
    // Flip 5 maps the source's top-left to the screen's top-left and occupies 16 x 32.
    float corners[8];
    g.CalcImageDrawPosition(corners, 100, 50, 32, 16, 5, 0x12);
    // Corners are listed in source order: top left, top right, bottom left, bottom right. Width
    // and height swap before centring, so left is 100 - 8 = 92 and top is 50 - 16 = 34. The
    // source's top right lands at the bottom left, (92, 66).
    const float expected[8] = {92, 34, 92, 66, 108, 34, 108, 66};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(corners[i], expected[i]) << i;
    EXPECT_EQ(g.CalcImageDrawPosition(nullptr, 0, 0, 1, 1, 0, 9), 0);
}

TEST(ImageCorners, SourceRectanglesSnapToWholeTexels) {
    const QelGraphics3D g;
    QelTexture tex{};
    // Any nonzero name will do, as nothing is bound here; a name of 0 makes the call return 0, as
    // checked at the end.
    tex.name = 1;
    tex.texWidth = tex.texHeight = 64;
    float uv[8];
    ASSERT_EQ(g.CalcImageDrawUV(uv, tex, 0.5f, 0.5f, 15.7f, 15.7f, 3), 1);
    // The near edge 0.5 snaps to texel 0 and the far edge to texel 16, which is 16 / 64 = 0.25 of
    // the texture.
    const float expected[8] = {0, 0, 16.0f / 64, 0, 0, 16.0f / 64, 16.0f / 64, 16.0f / 64};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(uv[i], expected[i]) << i;
    tex.name = 0;
    EXPECT_EQ(g.CalcImageDrawUV(uv, tex, 0, 0, 1, 1, 0), 0);
}

// A 2 x 2 texture A B / C D drawn 16 times larger; each flip puts its texels in other quarters.
TEST_F(RendererDrawing, EveryFlipPlacesTheTexelsWorkedOutByHand) {
    constexpr uint32_t A = kRed, B = kGreen, C = kBlue, D = kWhite;
    QelTexture tex;
    MakeTexture(tex, 2, 2, {A, B, C, D});
    // Flips 1, 2 and 3 mirror horizontally, vertically and both ways. Flips 4 to 7 swap the axes:
    // 4 is a quarter turn anticlockwise, 7 a quarter turn clockwise, and 5 and 6 mirror across the
    // two diagonals.
    const struct {
        int flip;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {0, A, B, C, D}, {1, B, A, D, C}, {2, C, D, A, B}, {3, D, C, B, A},
        {4, B, D, A, C}, {5, A, C, B, D}, {6, D, B, C, A}, {7, C, A, D, B},
    };
    for (const auto& c : cases) {
        Clear(kBackground);
        g.DrawImageEx(tex, 16, 16, 32, 32, 0, 0, 2, 2, c.flip, kWhite, kAnchorLeftTop);
        SCOPED_TRACE(::testing::Message() << "flip " << c.flip);
        // The image covers pixels 16 to 47, so 20 and 43 lie well inside its quarters, while 14
        // and 49 lie just outside.
        ExpectRgb(20, 20, c.topLeft >> 8);
        ExpectRgb(43, 20, c.topRight >> 8);
        ExpectRgb(20, 43, c.bottomLeft >> 8);
        ExpectRgb(43, 43, c.bottomRight >> 8);
        ExpectRgb(14, 30, kBackground >> 8);
        ExpectRgb(49, 30, kBackground >> 8);
    }
    tex.Release();
}

TEST_F(RendererDrawing, AnchorsPlaceTheImageAroundThePoint) {
    QelTexture tex;
    MakeTexture(tex, 2, 2, {kWhite, kWhite, kWhite, kWhite});
    const struct {
        int flags;
        int left, top;
    } cases[] = {{9, 32, 32}, {0x12, 28, 28}, {0x24, 24, 24}, {0x22, 28, 24}, {0x14, 24, 28}, {0x16, 28, 28}};
    for (const auto& c : cases) {
        Clear(kBackground);
        g.DrawImageEx(tex, 32, 32, 8, 8, 0, 0, 2, 2, 0, kWhite, c.flags);
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags);
        // Opposite corner pixels must be painted and their outer neighbours untouched, so a shift
        // of a single pixel fails.
        ExpectRgb(c.left, c.top, 0xFFFFFF);
        ExpectRgb(c.left + 7, c.top + 7, 0xFFFFFF);
        ExpectRgb(c.left - 1, c.top, kBackground >> 8);
        ExpectRgb(c.left + 8, c.top + 7, kBackground >> 8);
        ExpectRgb(c.left, c.top - 1, kBackground >> 8);
        ExpectRgb(c.left, c.top + 8, kBackground >> 8);
    }
    tex.Release();
}

// Source (255, 128, 0) at alpha 128 over (64, 128, 192); results worked out from each blend function.
TEST_F(RendererDrawing, EveryBlendModeMixesSourceAndDestination) {
    QelTexture tex;
    MakeTexture(tex, 2, 2, std::vector<uint32_t>(4, 0xFF800080));
    // Mode 1 gives red 255 * 128 / 255 + 64 * 127 / 255 = 160 (0xA0), and mode 3 gives the same.
    // Mode 2 adds the weighted source: 64 + 128 = 192. Mode 4 multiplies, and mode 5 scales the
    // source by the inverted destination. Mode 6 screens: 128 + 128 - 64 = 192 in green. Mode 7
    // subtracts the product twice: 255 + 64 - 128 = 191 in red.
    const struct {
        int mode;
        uint32_t expected;
    } cases[] = {
        {0, 0xFF8000}, {1, 0xA08060}, {2, 0xC0C0C0}, {3, 0xA08060},
        {4, 0x404000}, {5, 0xBF4000}, {6, 0xFFC0C0}, {7, 0xBF80C0},
    };
    for (const auto& c : cases) {
        // The recorded mode is overwritten before each switch, so no case depends on the mode the
        // previous one left.
        g.blendMode = kBlendUnknown;
        g.SetBlendMode(kBlendOpaque);
        Clear(0x4080C0FF);
        g.blendMode = kBlendUnknown;
        g.SetBlendMode(c.mode);
        g.DrawImage(tex, 0, 0, 32, 32, 0, 0, 2, 2, 0, 255);
        SCOPED_TRACE(::testing::Message() << "blend mode " << c.mode);
        ExpectRgb(16, 16, c.expected, 2);
        ExpectRgb(48, 48, 0x4080C0);
    }
    tex.Release();
}

// The draw colour's alpha reaches the picture: half of a white image over black.
TEST_F(RendererDrawing, ImageAlphaAndTintScaleTheTexels) {
    QelTexture tex;
    MakeTexture(tex, 2, 2, std::vector<uint32_t>(4, kWhite));
    g.SetBlendMode(kBlendAlpha);
    Clear(0x000000FF);
    g.DrawImage(tex, 0, 0, 32, 32, 0, 0, 2, 2, 0, 128);
    // A tint multiplies the texel, so white times opaque green is pure green.
    g.DrawImageEx(tex, 32, 0, 32, 32, 0, 0, 2, 2, 0, 0x00FF00FF, kAnchorLeftTop);
    ExpectRgb(16, 16, 0x808080, 1);
    ExpectRgb(48, 16, 0x00FF00);
    tex.Release();
}

// With an environment colour the texture is drawn in GL_BLEND: white texels take the tinted first colour.
TEST_F(RendererDrawing, EnvironmentColoursTintBrightTexels) {
    QelTexture tex;
    MakeTexture(tex, 2, 2, std::vector<uint32_t>(4, kWhite));
    tex.color = {0.25f, 0.25f, 0.25f, 1.0f};
    // The texture's own colour is 0.25 grey and the environment colour is red, with its alpha as
    // the factor. Adding gives red 0.25 + 1 * 0.5 = 0.75 (0xBF). Blending at 0.5 gives red 0.125 +
    // 0.5 = 0.625 (0x9F) and leaves the other channels at 0.125 (0x20).
    const struct {
        int mode;
        float factor;
        uint32_t expected;
    } cases[] = {{kEnvColorAdd, 0.5f, 0xBF4040}, {kEnvColorBlend, 0.0f, 0x404040}, {kEnvColorBlend, 0.5f, 0x9F2020}};
    for (const auto& c : cases) {
        Clear(kBackground);
        g.envBlock.envColorMode = c.mode;
        g.envBlock.envColor[0] = 1.0f;
        g.envBlock.envColor[1] = 0.0f;
        g.envBlock.envColor[2] = 0.0f;
        g.envBlock.envColor[3] = c.factor;
        g.DrawImage(tex, 0, 0, 32, 32, 0, 0, 2, 2, 0, 255);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " factor " << c.factor);
        ExpectRgb(16, 16, c.expected, 1);
    }
    g.ResetEnvColorMode();
    tex.Release();
}

TEST_F(RendererDrawing, RectanglesTakeTheDrawColourOrTheirCornerColours) {
    Clear(kBackground);
    g.materialColor = 0x00FF00FF;
    g.FillRect(4, 4, 8, 8);
    ExpectRgb(4, 4, 0x00FF00);
    ExpectRgb(11, 11, 0x00FF00);
    ExpectRgb(12, 12, kBackground >> 8);

    // Corner colours go top left, top right, bottom left, bottom right. The tolerance is needed
    // because pixel centres lie half a pixel inside the corners, where the neighbouring colours
    // already mix in.
    g.FillRect(0, 0, 64, 64, kRed, kGreen, kBlue, kWhite);
    ExpectRgb(0, 0, 0xFF0000, 12);
    ExpectRgb(63, 0, 0x00FF00, 12);
    ExpectRgb(0, 63, 0x0000FF, 12);
    ExpectRgb(63, 63, 0xFFFFFF, 12);
}

TEST_F(RendererDrawing, CirclesFillTheirDiscAndBadCountsDrawNothing) {
    Clear(kBackground);
    g.materialColor = kWhite;
    g.FillCircle(32, 32, 10.0f, 32);
    ExpectRgb(32, 32, 0xFFFFFF);
    ExpectRgb(32, 24, 0xFFFFFF);
    ExpectRgb(32, 20, kBackground >> 8);
    ExpectRgb(45, 32, kBackground >> 8);

    Clear(kBackground);
    // Segment counts of -3, 0 and 1 cannot form a shape, and each call must leave the view as it
    // was.
    g.FillCircle(32, 32, 10.0f, kRed, kBlue, -3);
    g.DrawCircle(32, 32, 10.0f, 0);
    g.FillEllipse(32, 32, 10.0f, 10, kRed, kBlue, 1);
    ExpectRgb(32, 32, kBackground >> 8);
    ExpectRgb(40, 32, kBackground >> 8);

    // The first colour belongs to the centre and the second to the rim. Pixel 51 is 19.5 units out
    // of 20, so it is almost fully blue.
    g.FillCircle(32, 32, 20.0f, kRed, kBlue, 16);
    ExpectRgb(32, 32, 0xFF0000, 16);
    ExpectRgb(51, 32, 0x0000FF, 24);
}

// The game's window frames go through an indexed primitive, one part per texture.
TEST_F(RendererDrawing, ImagePrimitivesDrawPartByPart) {
    QelTexture tex;
    MakeTexture(tex, 2, 2, {kRed, kGreen, kBlue, kWhite});
    QelElementPrimitive prim;
    prim.Init(2, GL_TRIANGLES, static_cast<int>(VertexAttr::TexCoord), 128);
    // The quad goes to part 1 with flip 1, so green, the source's top right, must appear at the
    // top left.
    g.SetImagePrimitiveEx(prim, tex, 1, 0, 0, 32, 32, 0, 0, 2, 2, 1, 0, kAnchorLeftTop);
    EXPECT_EQ(prim.IndexCount(0), 0);
    EXPECT_EQ(prim.IndexCount(1), 6);
    Clear(kBackground);
    // The test enables texturing itself around these lower-level calls and switches it off
    // afterwards.
    glEnable(GL_TEXTURE_2D);
    g.BindTexture(tex, color4f{1, 1, 1, 1});
    g.BeginElementsPrimitive(prim);
    // Part 0 holds no indices, so drawing it must add nothing to the picture.
    g.DrawElementsPrimitive(prim, 0);
    g.DrawElementsPrimitive(prim, 1);
    g.EndElementsPrimitive(prim);
    glDisable(GL_TEXTURE_2D);
    ExpectRgb(4, 4, 0x00FF00);
    ExpectRgb(27, 4, 0xFF0000);
    ExpectRgb(4, 27, 0xFFFFFF);
    ExpectRgb(40, 40, kBackground >> 8);
    prim.Release();
    tex.Release();
}

}  // namespace
}  // namespace vyn::test
