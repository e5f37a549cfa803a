/*
 * Plays effects through the battle's effect layer and checks what each layer refers to and what
 * goes back to the pools at the end. The fixture builds one small pair of effect and animation
 * files and gives actors 0 and 1 an object each; tests that need other layers replace the files.
 * Effects start through EffectPlay, PlaySystemEffect or PlayActionEffect, and end either by
 * running the pool with RunOut or by FreeEfcCtrl.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/AnimationWriter.h"
#include "content/EffectWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "tests/battle/EffectFixture.h"

using namespace btl;

namespace {

constexpr int kLength = 3;
constexpr int kEnemyImage = 2;

// Set 0: 0 base, base, target, nested and event layers, 1 an enemy-image layer; set 1: 0 the nested effect, with
// two variations. Animation set 5 entry 1 shows enemy picture 2.
class EffectPlayTest : public EffectLayerTest {
protected:
    EffectPlayTest() {
        content::EffectWriter layered(kLength);
        // The order of the layers gives their index in refs: 0 and 1 use the base, 2 the target, 3
        // nests entry 0 of set 1, and 4 has entry -1.
        layered.Layer(kEfcAnimation, false, 0, 0)
            .Layer(kEfcAnimation, false, 0, 0)
            .Layer(kEfcAnimation, false, 1, 0)
            .Layer(kEfcNestedEffect, false, 1, 0)
            .Layer(kEfcAnimation, false, 0, -1);  // no resource: skipped
        content::EffectWriter enemy(kLength);
        enemy.Layer(kEfcAnimation, false, 5, 1);
        content::EffectWriter varied(kLength);
        // Two environments make variations 1 and 2 valid for this effect.
        varied.Layer(kEfcRect).Environment({}).Environment({});
        SetEffects({{layered.Build(), enemy.Build()}, {varied.Build()}});

        content::AnimationWriter base;
        base.Image(0, 0);
        base.Animation().Frame(1).Part(base.Cell(0, 0, 0, 4, 4), 0, 0);
        content::AnimationWriter pictures;
        // The second image has number -1, so it must take neither a texture nor an image slot.
        pictures.Image(kEnemyImage, 0).Image(-1, 0);
        pictures.Animation().Frame(1).Part(pictures.Cell(0, 0, 0, 4, 4), 0, 0);
        // Sets 1 to 4 are empty, and a base entry comes first in set 5, so that the pictures land
        // at set 5, entry 1, which the enemy layer names.
        SetAnimations({{base.Build()}, {}, {}, {}, {}, {base.Build(), pictures.Build()}});

        // No actor is linked by default; the test of linked pictures sets this for actor 0 itself.
        for (BTLACT& actor : battle.act) actor.linkedSlot = -1;
        for (int slot = 0; slot < 2; ++slot) {
            battle.act[slot].objCtrl = battle.AllocObjCtrl();
            battle.act[slot].weaponItem = -1;
        }
    }

    // Runs the effect pool until nothing is listed; false past a bound.
    bool RunOut() {
        // The effects are 3 long, so 20 updates leave ample room, and an effect that never ends
        // makes the test fail instead of hang.
        for (int update = 0; update < 20 && game.efcPool.head != nullptr; ++update) battle.EfcCtrlWorkExec(nullptr);
        return game.efcPool.head == nullptr;
    }

    // Valid for slots 0 and 1 alone, as the constructor allocates no object for other actors.
    QelObjCtrl& Object(int slot) { return *battle.act[slot].objCtrl; }
};

TEST_F(EffectPlayTest, UnknownEffectsAndAnExhaustedPoolStartNothing) {
    // Set 0 has entries 0 and 1, and the file has sets 0 and 1, so these calls go one past each
    // end and then below zero.
    EXPECT_EQ(battle.EffectPlay(0, 2, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(battle.EffectPlay(2, 0, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(battle.EffectPlay(-1, 0, nullptr, nullptr, 0), nullptr);
    // This effect has no nested layer, so each call takes one element and six calls empty the
    // pool.
    for (int n = 0; n < kEfcPool; ++n) ASSERT_NE(battle.EffectPlay(1, 0, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(battle.EffectPlay(1, 0, nullptr, nullptr, 0), nullptr);
    EXPECT_TRUE(battle.IsEfcPlay());
    EXPECT_TRUE(RunOut());
    EXPECT_FALSE(battle.IsEfcPlay());
}

TEST_F(EffectPlayTest, VariationPicksAnEnvironmentColourWithinTheCountElseKeepsTheDefault) {
    // Variation v picks environment v - 1: 1 gives 0 and 2 gives 1. Variation 3 is past the two
    // environments and, like 0 and -1, leaves the index at -1.
    const struct { int variation, envIndex; } cases[] = {{-1, -1}, {0, -1}, {1, 0}, {2, 1}, {3, -1}};
    for (const auto& c : cases) {
        QelEfcCtrl* effect = battle.EffectPlay(1, 0, nullptr, nullptr, c.variation, 5);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->envColorIndex, c.envIndex) << c.variation;
        EXPECT_EQ(effect->priority, 5);
        EXPECT_EQ(effect->viewWidth, 640);
        EXPECT_EQ(effect->viewHeight, 384);
        EXPECT_EQ(effect->ownerPool, &game.efcPool);
        battle.FreeEfcCtrl(*effect);
    }
    EXPECT_EQ(game.efcPool.head, nullptr);
}

TEST_F(EffectPlayTest, FirstBaseLayerShowsTheObjectItselfLaterOnesACopyAndNestedEffectsRunInside) {
    // Set before the effect starts, since the flip expected below is taken from the base object.
    Object(0).flip = 1;
    QelEfcCtrl* effect = battle.EffectPlay(0, 0, &battle.act[0], &battle.act[1], 0);
    ASSERT_NE(effect, nullptr);
    const QelEfcData::EfcRefObj* refs = effect->refs;
    EXPECT_EQ(refs[0].object, &Object(0));
    ASSERT_NE(refs[1].anime, nullptr);
    // The copy is inactive yet releases itself, and it leaves its textures alone.
    EXPECT_FALSE(refs[1].anime->isActive);
    EXPECT_TRUE(refs[1].anime->isAutoRelease);
    EXPECT_FALSE(refs[1].anime->releaseTextures);
    EXPECT_EQ(refs[1].anime->ownerPool, &game.anmPool);
    EXPECT_EQ(refs[2].object, &Object(1));
    EXPECT_EQ(refs[4].anime, nullptr);
    EXPECT_EQ(effect->flip, 1);  // the base object is mirrored

    QelEfcCtrl* nested = refs[3].effect;
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->nested);
    EXPECT_FALSE(nested->isActive);
    EXPECT_EQ(nested->baseObject, nullptr);
    EXPECT_EQ(nested->viewWidth, 0);
    // The nested effect comes from the same pool but is not listed, so the pool's own update does
    // not reach it. Two elements are gone, 6 - 2 = 4 free, while the list holds one.
    EXPECT_EQ(ListedCount(game.efcPool), 1);  // only the outer effect
    EXPECT_EQ(FreeCount(game.efcPool), kEfcPool - 2);

    // At its end the effect gives back its copy and its nested effect.
    EXPECT_TRUE(RunOut());
    EXPECT_EQ(FreeCount(game.efcPool), kEfcPool);
    EXPECT_EQ(FreeCount(game.anmPool), kAnmPool);

    // Without a base object the first base layer stays empty and no copy is made.
    effect = battle.EffectPlay(0, 0, nullptr, nullptr, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->refs[0].object, nullptr);
    EXPECT_EQ(effect->refs[1].anime, nullptr);
    EXPECT_EQ(effect->flip, 0);
    EXPECT_TRUE(RunOut());
}

TEST_F(EffectPlayTest, EffectsShowingOneEnemyPictureShareItsSlotUntilBothEnd) {
    QelEfcCtrl* first = battle.EffectPlay(0, 1, &battle.act[0], nullptr, 0);
    QelEfcCtrl* second = battle.EffectPlay(0, 1, &battle.act[0], nullptr, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Asking for the same key finds the shared slot, but also adds a reference: two effects plus
    // this call make 3. It is given back below, or the count could not fall to 0 at the end.
    const int slot = battle.AllocImgWork(EnemyImageKey(kEnemyImage));
    EXPECT_EQ(slot, kImageWorkFirst);
    EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 3);
    battle.FreeImgWork(slot);
    const QelAnmCtrl* anime = first->refs[0].anime;
    ASSERT_NE(anime, nullptr);
    ASSERT_GE(anime->imageListCount, 2);
    EXPECT_EQ(anime->imageList[0], &game.textureManager.textures[slot]);
    EXPECT_EQ(anime->imageList[1], nullptr);  // image number -1
    // The next slot is still unused, so image number -1 reserved nothing.
    EXPECT_EQ(battle.GetImgWorkReferenceCount(kImageWorkFirst + 1), 0);

    EXPECT_TRUE(RunOut());
    EXPECT_EQ(battle.GetImgWorkReferenceCount(slot), 0);
    EXPECT_EQ(FreeCount(game.anmPool), kAnmPool);
}

TEST_F(EffectPlayTest, EnemyAnimationsOfALinkedActorShowItsOwnPictures) {
    // Animation 1 of set 5 is not one that shows the linked actor's pictures; make the layer ask for 14 instead.
    std::vector<content::Bytes> animations(15);
    content::AnimationWriter pictures;
    pictures.Image(kEnemyImage, 0);
    pictures.Animation().Frame(1).Part(pictures.Cell(0, 0, 0, 4, 4), 0, 0);
    // Every entry gets the same pictures, so entry 14, the last of 15, has valid data.
    for (content::Bytes& a : animations) a = pictures.Build();
    SetAnimations({{}, {}, {}, {}, {}, animations});
    content::EffectWriter linkedEffect(kLength);
    linkedEffect.Layer(kEfcAnimation, false, 5, 14);
    SetEffects({{linkedEffect.Build()}});
    QelTexture own{};
    QelTexture* ownList[1] = {&own};
    // The object borrows a list that lives on this test's stack.
    Object(1).anime.imageList = ownList;
    Object(1).anime.imageListCount = 1;
    battle.act[0].linkedSlot = 1;

    QelEfcCtrl* effect = battle.EffectPlay(0, 0, &battle.act[0], nullptr, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->extraObject, &Object(1));
    const QelAnmCtrl* anime = effect->refs[0].anime;
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(anime->imageList[0], &own);
    // The pictures belong to the linked object, so the effect must not release them, and no image
    // slot is taken for them.
    EXPECT_FALSE(anime->releaseTextures);
    EXPECT_EQ(battle.GetImgWorkReferenceCount(kImageWorkFirst), 0);
    EXPECT_TRUE(RunOut());
    // The list must be detached here: own and ownList die with this body, before the fixture's
    // destructor releases the effect work.
    Object(1).anime.imageList = nullptr;
    Object(1).anime.imageListCount = 0;
}

TEST_F(EffectPlayTest, SystemEffectsFaceByTheBackAttackAndActionEffectsFallBackToTheRunTarget) {
    // A mirrored base alone does not turn the effect, but with a back attack it does. With
    // effectMirror set and no back attack, the result is the opposite of the base: 1 for an
    // unmirrored one, 0 for a mirrored one.
    const struct {
        bool mirroredBase, backAttack, actorMirror;
        int flip;
    } cases[] = {{false, false, false, 0},
                 {true, false, false, 0},
                 {true, true, false, 1},
                 {false, false, true, 1},
                 {true, false, true, 0}};
    for (const auto& c : cases) {
        Object(0).flip = c.mirroredBase ? 1 : 0;
        battle.flow.battleFlags = c.backAttack ? BattleFlags(BattleFlag::BackAttack) : BattleFlags();
        battle.act[0].effectMirror = c.actorMirror ? 1 : 0;
        QelEfcCtrl* effect = battle.PlaySystemEffect(1, &battle.act[0], nullptr, 0);
        ASSERT_NE(effect, nullptr);
        // Only the lowest bit is compared, so other bits of flip do not matter here.
        EXPECT_EQ(effect->flip & 1, c.flip) << c.mirroredBase << c.backAttack << c.actorMirror;
        EXPECT_TRUE(effect->data.driveObjects);
        battle.FreeEfcCtrl(*effect);
    }

    // Action effects (set 1) aim at the running command's first target when none is given.
    SetEffects({{}, {content::EffectWriter(kLength).Layer(kEfcRect).Build()}});
    // The target argument below is null, so targetObject can only come from this entry.
    battle.act[0].runTarget[0] = &battle.act[1];
    QelEfcCtrl* effect = battle.PlayActionEffect(0, &battle.act[0], nullptr, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->targetObject, &Object(1));
    EXPECT_EQ(effect->baseObject, &Object(0));
}

}  // namespace
