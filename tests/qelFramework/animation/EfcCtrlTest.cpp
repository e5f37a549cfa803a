/*
 * Checks the life of effect controls in their pool: evaluation at the current frame, the end of an
 * effect, the playing queries and the references held per layer. Exec evaluates a control at its
 * counter and then advances it, and a control that reaches its length goes back to the pool named
 * by its ownerPool together with what it refers to. Memory accounting shows whether the blocks
 * were released, and the pool's active and free lists show where the controls went.
 */
#include "qelFramework/animation/EfcCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/qelFramework/animation/AnimationTestSupport.h"

namespace {

using namespace content;
using EfcPool = vyn::test::PoolOf<QelEfcManager, QelEfcCtrl>;
using AnmPool = vyn::test::PoolOf<QelAnmManager, QelAnmCtrl>;

class EfcCtrlTest : public vyn::test::AccountedMemory {};

// An effect of the given length whose position x is ten times the frame it is evaluated at.
Bytes Ramp(int length) {
    // The second key lies at frame 100, beyond the lengths used here, so the position differs at
    // each frame until then and tells at which frame the effect was evaluated.
    EffectWriter effect(length);
    effect.Layer(kEfcNothing).Track(kTrackPosition).Key(0, Position{0, 0}, kEfcLinear).Key(100, Position{1000, 0});
    return effect.Build();
}

// At speed 1 the counter runs from 0 to 29, which takes 30 passes; at speed 2 it runs from 0 to 28
// in 15. The final pass is not recorded, so the last recorded frame is 28 or 26, that is 30 - 2 *
// speed.
TEST_F(EfcCtrlTest, EffectIsEvaluatedAtEachFrameAndGivenBackWhenItsCounterReachesTheLength) {
    const Bytes blob = Ramp(30);
    for (const float speed : {1.0f, 2.0f}) {
        EfcPool effects(2);
        QelEfcCtrl* c = effects.pool.Alloc();
        c->SetEffectData(ByteView(blob), 0);
        c->ownerPool = &effects.pool;
        c->speed = speed;
        EXPECT_EQ(BlocksIn(kMemoryEffects), 2);
        std::vector<float> frames;
        int passes = 0;
        // The limit of 100 passes ends the loop if the effect is not given back.
        while (effects.pool.head != nullptr && passes < 100) {
            ++passes;
            // Worked out before Exec, because the final pass releases the control's blocks and its
            // params must not be read afterwards.
            const bool last = c->frameCounter + speed >= 30.0f;
            effects.pool.Exec(nullptr);
            if (!last) frames.push_back(c->params[0].position.x / 10.0f);
        }
        EXPECT_EQ(passes, speed == 1.0f ? 30 : 15);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front(), 0.0f);
        EXPECT_EQ(frames.back(), 30.0f - 2 * speed);
        EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
        EXPECT_EQ(effects.pool.freeList, c);
    }
}

TEST_F(EfcCtrlTest, EffectWithoutOwnerOrKeptPlaysPastItsLengthHoldingItsLastKey) {
    const Bytes blob = Ramp(5);
    EfcPool effects(3);
    QelEfcCtrl* orphan = effects.pool.Alloc();
    orphan->SetEffectData(ByteView(blob), 0);
    QelEfcCtrl* kept = effects.pool.Alloc();
    kept->SetEffectData(ByteView(blob), 0);
    kept->ownerPool = &effects.pool;
    kept->keep = true;
    // 120 passes go beyond both the length of 5 and the last key at frame 100, so the position
    // must rest at that key's 1000. Neither control leaves the active list: one has no pool to
    // return to, the other is kept.
    for (int pass = 0; pass < 120; ++pass) effects.pool.Exec(nullptr);
    EXPECT_EQ(effects.pool.head, orphan);
    EXPECT_EQ(orphan->next, kept);
    EXPECT_EQ(orphan->params[0].position.x, 1000.0f);
    // The orphan plays on and keeps the pool playing; a kept effect is not counted.
    EXPECT_TRUE(effects.pool.IsPlaying());
    orphan->keep = true;
    EXPECT_FALSE(effects.pool.IsPlaying());
}

// No Exec runs here; the queries depend on the state of the control alone. The flag moves the
// effect from one query to the other, and an inactive effect does not count as playing.
TEST_F(EfcCtrlTest, PlayingQueriesTellWaitedForEffectsFromTheOthers) {
    const Bytes blob = Ramp(5);
    EfcPool effects(2);
    QelEfcCtrl* c = effects.pool.Alloc();
    c->SetEffectData(ByteView(blob), 0);
    c->flags = kEfcNotWaitedFor;
    EXPECT_FALSE(effects.pool.IsPlaying());
    EXPECT_TRUE(effects.pool.IsNotCheckPlaying());
    c->flags = 0;
    EXPECT_TRUE(effects.pool.IsPlaying());
    EXPECT_FALSE(effects.pool.IsNotCheckPlaying());
    c->isActive = false;
    EXPECT_FALSE(effects.pool.IsPlaying());
}

TEST_F(EfcCtrlTest, ReferencesAreStoredOnlyForLayersTheEffectHas) {
    const Bytes blob = Ramp(5);
    QelTexture texture{};
    QelEfcCtrl c{};
    c.Initialize();
    // Before an effect is loaded there is no reference array, so the image is dropped rather than
    // stored for later. Once loaded, the effect has one layer and accepts index 0 but not 1 or -1.
    c.SetImage(0, &texture);
    EXPECT_EQ(c.refs, nullptr);
    c.SetEffectData(ByteView(blob), 0);
    c.SetImage(1, &texture);
    c.SetImage(-1, &texture);
    EXPECT_EQ(c.refs[0].texture, nullptr);
    c.SetImage(0, &texture);
    EXPECT_EQ(c.refs[0].texture, &texture);
    c.Finalize();
    c.Finalize();
    EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
}

TEST_F(EfcCtrlTest, FinishedEffectGivesBackItsAnimationAndNestedEffect) {
    AnimationWriter anim;
    anim.Image(0, 0);
    anim.Animation().Frame(1).Part(anim.Cell(0, 0, 0, 2, 2), 0, 0);
    const Bytes animBlob = anim.Build();
    // The inner effect lasts 3 frames and the outer 2. After two passes the inner one has not
    // reached its own end, so its return to the pool comes from the parent.
    EffectWriter inner(3);
    inner.Layer(kEfcNothing);
    const Bytes innerBlob = inner.Build();
    EffectWriter outer(2);
    outer.Layer(kEfcAnimation).Layer(kEfcNestedEffect).Layer(kEfcNestedEffect);
    const Bytes outerBlob = outer.Build();

    EfcPool effects(4);
    AnmPool anims(2);
    QelAnmCtrl* a = anims.pool.Alloc();
    a->SetAnimeData(ByteView(animBlob), 0);
    // The animation control needs its pool set as well, since that is where the finished effect
    // returns it.
    a->ownerPool = &anims.pool;
    // The nested effect comes after its parent in the active list, so giving the parent back removes the next entry.
    QelEfcCtrl* parent = effects.pool.Alloc();
    QelEfcCtrl* child = effects.pool.Alloc();
    child->SetEffectData(ByteView(innerBlob), 0);
    child->ownerPool = &effects.pool;
    child->nested = true;
    parent->SetEffectData(ByteView(outerBlob), 0);
    parent->ownerPool = &effects.pool;
    parent->SetAnmCtrl(0, a);
    // Two layers naming the same nested effect give it back once.
    parent->SetEfcCtrl(1, child);
    parent->SetEfcCtrl(2, child);
    effects.pool.Exec(nullptr);
    effects.pool.Exec(nullptr);
    EXPECT_EQ(effects.pool.head, nullptr);
    EXPECT_EQ(anims.pool.head, nullptr);
    EXPECT_EQ(BlocksIn(kMemoryEffects), 0);
    EXPECT_EQ(BlocksIn(kMemoryAnimations), 0);
    // Counts the free list, which must hold the four controls again. A control freed twice could
    // link the list into a ring, so counting stops at 10 and the comparison then fails.
    int freeEffects = 0;
    for (const QelEfcCtrl* e = effects.pool.freeList; e != nullptr && freeEffects < 10; e = e->next) ++freeEffects;
    EXPECT_EQ(freeEffects, 4);
}

}  // namespace
