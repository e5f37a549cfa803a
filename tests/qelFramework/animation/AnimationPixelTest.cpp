/*
 * Draws animation frames, a single image, afterimages, particles and sprites through the renderer
 * of the shared fixture and compares chosen pixels with expected colours. The textures have one
 * flat colour, so a pixel tells which image reached it and how it was blended. Sample points lie
 * inside or just outside the edges of what is drawn. The target is cleared to black before
 * drawing, so blended values can be worked out by hand. The tests make and release their own
 * textures.
 */
#include <gtest/gtest.h>

#include "content/AnimationWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "qelFramework/animation/Sprite.h"
#include "tests/qelFramework/animation/AnimationTestSupport.h"
#include "tests/qelFramework/graphics/RendererFixture.h"

namespace vyn::test {
namespace {

// Texture, tint and clear colours are 0xRRGGBBAA, whereas ExpectRgb takes 0xRRGGBB, so the last
// byte here is alpha and has no counterpart in the expected values.
constexpr uint32_t kBlack = 0x000000FF, kWhite = 0xFFFFFFFF;

using AnimationPixels = RendererTest;

// The first frame lasts ticks 0 and 1 and puts red at the draw position, green 16 pixels to its
// right and a part naming image 2 of two 16 pixels below. The second frame starts at tick 2 and
// has just green, in the first place. Under the tint 0xFFFFFF80 the alphas multiply: 0x80 times
// 0x80 is about 0x40, which gives 0x004000 over black.
TEST_F(AnimationPixels, FramePartsTakeTheirImageOffsetAndTintedColour) {
    QelTexture red, green;
    MakeTexture(red, 2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
    MakeTexture(green, 2, 2, {0x00FF00FF, 0x00FF00FF, 0x00FF00FF, 0x00FF00FF});
    content::AnimationWriter anim;
    anim.Image(0, 0).Image(0, 1);
    const int redCell = anim.Cell(0, 0, 0, 8, 8), greenCell = anim.Cell(1, 0, 0, 8, 8),
              missing = anim.Cell(2, 0, 0, 8, 8);
    anim.Animation().Frame(2).Part(redCell, 0, 0).Part(greenCell, 16, 0, {.colour = 0xFFFFFF80u}).Part(missing, 0, 16);
    anim.Frame(2).Part(greenCell, 0, 0);
    const content::Bytes blob = anim.Build();
    QelAnmData data;
    data.Initialize();
    ASSERT_TRUE(data.SetData(ByteView(blob), 0));
    QelTexture* textures[2] = {&red, &green};
    g.SetBlendMode(kBlendAlpha);
    const struct {
        int t;
        ColorWord colour;
        uint32_t first, second;
    } cases[] = {
        {0, kNoTint, 0xFF0000, 0x008000},      // part alpha 0x80 halves the green over black
        {1, 0xFFFFFF80u, 0x800000, 0x004000},  // the tint multiplies every channel
        {2, kNoTint, 0x00FF00, 0x000000},
    };
    for (const auto& c : cases) {
        Clear(kBlack);
        data.Draw(g, textures, 0, c.t, fVector3{8, 8, 0}, 0, c.colour);
        SCOPED_TRACE(::testing::Message() << "t " << c.t);
        ExpectRgb(10, 10, c.first, 1);
        ExpectRgb(26, 10, c.second, 1);
        ExpectRgb(10, 26, 0x000000);  // image index equal to the image count is not drawn
    }
    red.Release();
    green.Release();
}

// Position 30 plus offset 2 puts the centre at x = 32, so the 32 x 16 rectangle covers columns 16
// to 47 and rows 24 to 39. The samples sit on those edge pixels and one pixel beyond, so a shift
// of a single pixel fails.
TEST_F(AnimationPixels, ImageModeCentresTheRectangleOnThePosition) {
    QelTexture white;
    MakeTexture(white, 2, 2, {kWhite, kWhite, kWhite, kWhite});
    QelAnmCtrl c{};
    c.Initialize();
    c.SetImageList(0, &white);
    c.imageRect = {0, 0, 32, 16};
    c.position = fVector3{30, 32, 0};
    c.offset = fVector3{2, 0, 0};
    Clear(kBlack);
    c.Draw(g);
    ExpectRgb(16, 24, 0xFFFFFF);
    ExpectRgb(47, 39, 0xFFFFFF);
    ExpectRgb(15, 24, 0x000000);
    ExpectRgb(48, 39, 0x000000);
    ExpectRgb(20, 23, 0x000000);
    ExpectRgb(20, 40, 0x000000);
    c.Release();
    white.Release();
}

TEST_F(AnimationPixels, AfterimagesFadeWithOneCopyDimmedByAge) {
    QelTexture white;
    MakeTexture(white, 2, 2, {kWhite, kWhite, kWhite, kWhite});
    QelObjCtrl o{};
    o.Initialize();
    o.anime.SetImageList(0, &white);
    o.anime.imageRect = {0, 0, 8, 8};
    o.position = fVector3{8, 8, 0};
    o.afterimageFlags = 2;
    g.SetBlendMode(kBlendAlpha);
    // The sampled copies lie 12 pixels apart, at x = 20 and x = 32. Age 1 dims the first to a
    // quarter of white and age 2 the second; age 0 dims neither, and an undimmed copy shows as
    // half white.
    for (const int age : {0, 1, 2}) {
        o.age = age;
        o.UpdateParam();
        Clear(kBlack);
        o.Draw(g);
        SCOPED_TRACE(::testing::Message() << "age " << age);
        ExpectRgb(8, 8, 0xB0B0B0, 1);
        ExpectRgb(20, 8, age == 1 ? 0x3F3F3F : 0x7F7F7F, 1);
        ExpectRgb(32, 8, age == 2 ? 0x3F3F3F : 0x7F7F7F, 1);
    }
    // Copies appear at other places and strengths, so after Draw the control must hold the
    // object's own position and full colour again; values left over from a copy would show here.
    EXPECT_EQ(o.anime.position.x, 8.0f);
    EXPECT_EQ(o.anime.colour, kWhite);
    o.Release();
    white.Release();
}

// White at half alpha gives 0.5 over black, and the second pass 0.5 + 0.5 * 0.5 = 0.75, which is
// 0xBF. The 10 x 6 rectangle is centred on (40, 40) and spans x 35 to 45 and y 37 to 43, so (46,
// 42) is outside.
TEST_F(AnimationPixels, TexturedParticleIsBlendedOverItselfAndRectangleIsFilled) {
    QelTexture white;
    MakeTexture(white, 2, 2, {kWhite, kWhite, kWhite, kWhite});
    PoolOf<QelParticleManager, QelParticle> particles(2);
    QelParticle* spark = particles.pool.Alloc();
    spark->drawType = QelParticle::kDrawImage;
    spark->texture = &white;
    spark->life = 5;
    spark->SetTextureUV(0, 0, 8, 8);
    spark->SetSize(8, 8);
    spark->SetPosition(12, 12, 0);
    spark->SetColor(1, 1, 1, 0.5f);
    QelParticle* block = particles.pool.Alloc();
    block->drawType = QelParticle::kDrawRect;
    block->life = 5;
    block->SetSize(10, 6);
    block->SetPosition(40, 40, 0);
    block->SetColor(0, 0, 1, 1);
    g.SetBlendMode(kBlendAlpha);
    Clear(kBlack);
    particles.pool.Draw(g);
    ExpectRgb(9, 9, 0xBFBFBF, 2);  // half alpha twice: three quarters
    ExpectRgb(36, 38, 0x0000FF);
    ExpectRgb(44, 42, 0x0000FF);
    ExpectRgb(46, 42, 0x000000);
    // With no life left the particle is skipped by Draw, although it has not been freed and still
    // belongs to the pool.
    block->life = 0;
    Clear(kBlack);
    particles.pool.Draw(g);
    ExpectRgb(40, 40, 0x000000);
    white.Release();
}

// Red spans 8 to 24 and green 16 to 32 on both axes, so (20, 20) lies in both. Red is added first;
// drawn in the order of adding, green would cover it, but red's priority 5 beats green's 1.
TEST_F(AnimationPixels, SpritesOfHigherPriorityAreDrawnOver) {
    QelTexture red, green;
    MakeTexture(red, 2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
    MakeTexture(green, 2, 2, {0x00FF00FF, 0x00FF00FF, 0x00FF00FF, 0x00FF00FF});
    PoolOf<QelSpriteManager, QelSprite> sprites(4);
    sprites.pool.Reset();
    sprites.pool.SetTexture(&red, 8, 8, 16, 16, 0, 0, 2, 2, 5, 0, kNoTint, kAnchorLeftTop);
    sprites.pool.SetTexture(&green, 16, 16, 16, 16, 0, 0, 2, 2, 1, 0, kNoTint, kAnchorLeftTop);
    sprites.pool.Sort();
    Clear(kBlack);
    sprites.pool.Draw(g);
    ExpectRgb(20, 20, 0xFF0000);
    ExpectRgb(28, 28, 0x00FF00);
    red.Release();
    green.Release();
}

}  // namespace
}  // namespace vyn::test
