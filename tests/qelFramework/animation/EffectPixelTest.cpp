/*
 * Builds small effect blobs in memory, plays them in the renderer's test context and compares
 * single pixels with positions worked out from the blobs' tracks. A pass through Exec moves the
 * effects on and gathers their events; Draw then paints the frame reached, so the passes must come
 * before the drawing. The first test follows one effect to its end and counts what comes back:
 * pool entries, texture references and memory blocks. The other two look at blending and
 * parenting, and at a blob with spoilt keys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/memory/MemoryList.h"
#include "tests/qelFramework/animation/AnimationTestSupport.h"
#include "tests/qelFramework/graphics/RendererFixture.h"

namespace vyn::test {
namespace {

using namespace content;
using EfcPool = PoolOf<QelEfcManager, QelEfcCtrl>;
using AnmPool = PoolOf<QelAnmManager, QelAnmCtrl>;

// Red, green and blue without alpha, so clearing shifts by 8 and adds 0xFF: 0x202020 becomes
// 0x202020FF. Half of 255 is 127.5, hence the tolerance of 1 in checks against kDarkRed.
constexpr uint32_t kBackground = 0x202020, kRed = 0xFF0000, kDarkRed = 0x7F0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr int kTextureKey = 77;

// The renderer's test context with memory accounting on, so that blocks can be counted per list.
class EffectPixels : public RendererTest {
protected:
    void SetUp() override {
        // Accounting has to run before the base class sets up, or its blocks would be missing from
        // the lists; TearDown goes the other way, so the renderer frees its blocks before the
        // lists are dropped.
        startMemoryCtrlUse();
        initMemoryList();
        g_MemoryCtrlEnable = true;
        RendererTest::SetUp();
    }
    void TearDown() override {
        RendererTest::TearDown();
        releaseMemoryListALL();
        resetMemoryTypeStackCount();
        endMemoryCtrlUse();
    }
    static int BlocksIn(int list) {
        int blocks = 0;
        for (const MemoryCtrl* record = g_MemoryList[list].next; record != nullptr; record = record->next) ++blocks;
        return blocks;
    }
};

// Layer 0 reports events; 1 is an image at the target's left edge; 2 a red square moving right with 3, a darker
// child, under it; 4 a nested effect; 5 an animation control. The nested effect is green until its frame 6.
Bytes MainEffect() {
    // Twelve frames, and the first pass shows frame 0, so pass n shows frame n - 1 and the twelfth
    // is the last. The value event at frame 2 is thus reported in pass 3.
    EffectWriter effect(12);
    effect.EventLayer().Track(kTrackEventValue).Key(2, EventValue{9});
    effect.Track(kTrackEventColor).Key(0, EventColour{0x336699FFu});
    effect.Layer(kEfcImage).Track(kTrackContent).Key(0, ImageContent{.w = 8, .h = 8});
    effect.Track(kTrackAnchor).Key(0, content::Anchor{2, 0, 2, 1}).Track(kTrackPosition).Key(0, Position{6, 0});
    effect.Layer(kEfcRect).Track(kTrackContent).Key(0, RectContent{.w = 6, .h = 6});
    // Linear from -20 to 0 over ten frames gives x = -10 at frame 5 and -4 at frame 8; mirrored
    // about the view's middle at 32 these become 42 and 36, while y stays at 42.
    effect.Track(kTrackPosition).Key(0, Position{-20, 10}, kEfcLinear).Key(10, Position{0, 10});
    effect.Track(kTrackColor).Key(0, Colour{1, 0, 0, 1});
    effect.Layer(kEfcRect, true).Track(kTrackContent).Key(0, RectContent{.w = 4, .h = 4});
    // Relative to the parent: 8 units lower puts the child at y 50, and its red of 0.5 times the
    // parent's 1 leaves half red, the parent's green and blue being 0.
    effect.Track(kTrackPosition).Key(0, Position{0, 8}).Track(kTrackColor).Key(0, Colour{0.5f, 1, 1, 1});
    effect.Layer(kEfcNestedEffect).Track(kTrackContent).Key(0, EffectContent{});
    effect.Track(kTrackPosition).Key(0, Position{16, 8});
    effect.Layer(kEfcAnimation).Track(kTrackContent).Key(0, AnimeContent{});
    effect.Track(kTrackPosition).Key(0, Position{-24, -20});
    // Blends textured layers wholly toward blue.
    effect.Environment({.mode = kEnvColorBlend, .r = 0, .g = 0, .b = 1, .factor = 1});
    return effect.Build();
}

Bytes NestedEffect() {
    EffectWriter effect(30);
    effect.Layer(kEfcRect).Track(kTrackContent).Key(0, RectContent{.w = 8, .h = 4});
    effect.Track(kTrackColor).Key(0, Colour{0, 1, 0, 1}).Key(6, Colour{0, 0, 1, 1});
    return effect.Build();
}

Bytes FourByFourAnimation() {
    AnimationWriter anim;
    anim.Image(0, 0);
    anim.Animation().Frame(1).Part(anim.Cell(0, 0, 0, 4, 4), -2, -2);
    return anim.Build();
}

TEST_F(EffectPixels, MirroredEffectDrawsEveryLayerKindAndGivesAllBack) {
    QelTextureManager registry;
    registry.Create(8);
    registry.InitReferenceWork(4, 7);
    const int texturePixelBlocks = BlocksIn(kMemoryTextures);
    QelTexture* texture = registry.AllocReferenceWork(kTextureKey);
    ASSERT_NE(texture, nullptr);
    MakeTexture(*texture, 2, 2, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
    registry.Get(texture->index);

    const Bytes mainBlob = MainEffect(), nestedBlob = NestedEffect(), animBlob = FourByFourAnimation();
    EfcPool effects(4);
    AnmPool anims(2);
    QelObjCtrl target{};
    target.Initialize();
    target.referencePoint = fVector3{48, 16, 0};
    target.width = target.height = 8;

    QelEfcCtrl* effect = effects.pool.Alloc();
    QelEfcCtrl* nested = effects.pool.Alloc();
    // Off the active list, the nested effect is not visited by the pool's own Exec and Draw; the
    // main effect runs it as layer 4. Naming the pool as owner lets it go back there.
    effects.pool.Unlink(nested);
    nested->SetEffectData(ByteView(nestedBlob), 0);
    nested->ownerPool = &effects.pool;
    nested->nested = true;
    QelAnmCtrl* anime = anims.pool.Alloc();
    anime->SetAnimeData(ByteView(animBlob), 0);
    anime->SetImageList(0, registry.GetReferenceWork(kTextureKey));
    anime->ownerPool = &anims.pool;

    effect->SetEffectData(ByteView(mainBlob), 0);
    effect->ownerPool = &effects.pool;
    effect->viewWidth = effect->viewHeight = kSize;
    effect->flip = 1;
    effect->envColorIndex = 0;
    effect->SetTargetObj(&target);
    effect->SetImage(1, texture);
    effect->SetEfcCtrl(4, nested);
    effect->SetAnmCtrl(5, anime);
    EXPECT_EQ(texture->referenceCount, 2);

    std::vector<int> valueEventPasses;
    // A fresh event control per pass keeps one pass's events out of the next. The colour is
    // expected in each pass, even the twelfth, in which the effect is given back; the value
    // appears in the pass that reaches its key.
    const auto pass = [&](int number) {
        QelEfcEventCtrl events;
        events.Initialize();
        effects.pool.Exec(&events);
        EXPECT_TRUE(events.hasColorEvent);
        EXPECT_NEAR(events.eventColor.g, 0x66 / 255.0f, 1e-6f);
        if (events.hasValueEvent) {
            EXPECT_EQ(events.eventValue, 9);
            valueEventPasses.push_back(number);
        }
    };
    for (int number = 1; number <= 6; ++number) pass(number);
    Clear(kBackground << 8 | 0xFF);
    effects.pool.Draw(g, nullptr);
    gl.SaveScreenshot("effect-frame-5");
    {
        SCOPED_TRACE("frame 5");
        // The image hangs from the target's left edge, mirrored: 6 units to the left of the anchor, blue-tinted.
        ExpectRgb(43, 13, kBlue);
        // The target's edge lies at 48 + 4 = 52 after mirroring; 6 further left gives a centre of
        // 46, so the 8 units cover 42 to 50.
        ExpectRgb(49, 19, kBlue);
        ExpectRgb(51, 16, kBackground);
        ExpectRgb(41, 16, kBackground);
        ExpectRgb(40, 40, kRed);
        ExpectRgb(44, 44, kRed);
        ExpectRgb(46, 42, kBackground);
        ExpectRgb(41, 49, kDarkRed, 1);
        ExpectRgb(43, 51, kDarkRed, 1);
        ExpectRgb(13, 39, kGreen);
        ExpectRgb(18, 40, kGreen);
        // -24 mirrors to 56, and the 4 by 4 cell offset by -2 reaches from 54 up to 58. Its white
        // texture turns blue through the environment colour, which the untextured rectangles do
        // not take.
        ExpectRgb(55, 11, kBlue);
        ExpectRgb(58, 11, kBackground);
    }
    for (int number = 7; number <= 9; ++number) pass(number);
    Clear(kBackground << 8 | 0xFF);
    effects.pool.Draw(g, nullptr);
    {
        SCOPED_TRACE("frame 8");
        ExpectRgb(34, 40, kRed);
        ExpectRgb(40, 40, kBackground);
        ExpectRgb(35, 49, kDarkRed, 1);
        ExpectRgb(13, 39, kBlue);
    }
    for (int number = 10; number <= 12; ++number) pass(number);
    EXPECT_EQ(valueEventPasses, std::vector<int>{3});

    // Given back in its twelfth pass, with everything it was given.
    EXPECT_EQ(effects.pool.head, nullptr);
    EXPECT_EQ(anims.pool.head, nullptr);
    int freeEffects = 0;
    // The bound of 10 ends the loop even if an entry given back twice had tied the free list into
    // a ring.
    for (const QelEfcCtrl* e = effects.pool.freeList; e != nullptr && freeEffects < 10; e = e->next) ++freeEffects;
    EXPECT_EQ(freeEffects, 4);
    EXPECT_EQ(texture->referenceCount, 0);
    EXPECT_EQ(texture->name, 0u);
    EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 0);
    EXPECT_EQ(BlocksIn(kMemoryTextures), texturePixelBlocks);
    EXPECT_EQ(g.envBlock.envColorMode, kEnvColorNone);
    registry.Release();
}

// Each layer sets its own blend mode; a child at index 1 is drawn where it stands, not under its parent; a layer
// whose alpha factor is 0 draws nothing, even opaque.
TEST_F(EffectPixels, LayersBlendByTheirOwnModeAndEarlyChildrenStandAlone) {
    EffectWriter effect(10);
    effect.Layer(kEfcRect).Track(kTrackContent).Key(0, RectContent{.w = 16, .h = 16});
    effect.Track(kTrackPosition).Key(0, Position{-16, 0}).Track(kTrackColor).Key(0, Colour{1, 0, 0, 1});
    // Under its parent this green square would be centred on (16, 48); standing alone it is at
    // (32, 48). Both places are checked below.
    effect.Layer(kEfcRect, true).Track(kTrackContent).Key(0, RectContent{.w = 8, .h = 8});
    effect.Track(kTrackPosition).Key(0, Position{0, 16}).Track(kTrackColor).Key(0, Colour{0, 1, 0, 1});
    effect.Layer(kEfcRect).Track(kTrackContent).Key(0, RectContent{.w = 16, .h = 16});
    effect.Track(kTrackPosition).Key(0, Position{16, 0}).Track(kTrackColor).Key(0, Colour{0.5f, 0.5f, 0.5f, 1});
    effect.Layer(kEfcCircle).Track(kTrackContent).Key(0, CircleContent{.radius = 6});
    effect.Track(kTrackPosition).Key(0, Position{16, 0}).Track(kTrackColor).Key(0, Colour{0, 0, 1, 1});
    effect.Track(kTrackBlend).Key(0, Blend{kBlendAdd});
    effect.Layer(kEfcRect).Track(kTrackContent).Key(0, RectContent{.w = 8, .h = 8});
    effect.Track(kTrackPosition).Key(0, Position{0, -20}).Track(kTrackColor).Key(0, Colour{1, 1, 1, 0});
    effect.Track(kTrackBlend).Key(0, Blend{kBlendOpaque});
    const Bytes blob = effect.Build();

    QelEfcCtrl c{};
    c.Initialize();
    c.SetEffectData(ByteView(blob), 0);
    c.viewWidth = c.viewHeight = kSize;
    c.Exec();
    Clear(kBackground << 8 | 0xFF);
    c.Draw(g, nullptr);
    ExpectRgb(16, 32, kRed);
    ExpectRgb(32, 48, kGreen);
    ExpectRgb(16, 48, kBackground);
    // (42, 26) is 6 off the circle's centre both ways, about 8.5 away and outside its radius, so
    // plain grey shows; at (48, 32) the added blue gives 0x7F7FFF.
    ExpectRgb(42, 26, 0x7F7F7F, 1);
    ExpectRgb(48, 32, 0x7F7FFF, 1);
    ExpectRgb(32, 12, kBackground);
    EXPECT_EQ(g.blendMode, kBlendAlpha);
    EXPECT_EQ(g.matrixStackDepth, 0);
    c.Finalize();
    EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
}

TEST_F(EffectPixels, DamagedEffectDrawsWithoutReadingOutside) {
    Bytes blob = MainEffect();
    const ByteView view(blob);
    // Every key of the blob names a value record far outside it.
    const int keys = view.S32Le(kEfcKeys * 4), loops = view.S32Le(kEfcLoops * 4);
    // As the second byte of a little-endian number, 0x7F is worth 0x7F00, or 32512. The table of
    // loops follows the keys and ends the walk.
    for (int at = keys + 4; at < loops; at += kEfcKeySize) blob[at + 1] = 0x7F;
    EfcPool effects(1);
    QelEfcCtrl* effect = effects.pool.Alloc();
    effect->SetEffectData(ByteView(blob), 0);
    effect->viewWidth = effect->viewHeight = kSize;
    // Pixels are not compared here; what counts is that four rounds run through and leave the
    // matrix stack level.
    for (int frame = 0; frame < 4; ++frame) {
        effects.pool.Exec(nullptr);
        effects.pool.Draw(g, nullptr);
    }
    EXPECT_EQ(g.matrixStackDepth, 0);
}

}  // namespace
}  // namespace vyn::test
