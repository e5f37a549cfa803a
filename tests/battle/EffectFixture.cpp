/*
 * Sets up and tears down the battle effect layer for the effect tests: small object pools, texture
 * slots and two effect files built in memory. The pools and the texture table exist before
 * InitEffectWork runs, and the destructor releases the effect work before dropping them.
 * SetEffects and SetAnimations keep the built bytes in members, and the shared files merely point
 * at those. The counting helpers walk a pool's linked lists directly.
 */
#include "tests/battle/EffectFixture.h"

#include "content/MapPackWriter.h"
#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/animation/Particle.h"
#include "tests/support/Pools.h"

namespace {

using vyn::test::DropPool;
using vyn::test::MakePool;

template <typename T>
int CountFree(const QelObjectAllocater<T>& pool) {
    int n = 0;
    // The bound ends the walk on a looped list: with a count of 6 it returns 7, more than the pool
    // holds.
    for (const T* e = pool.freeList; e != nullptr && n <= pool.count; e = e->next) ++n;
    return n;
}

bytearray Borrow(const content::Bytes& bytes) {
    // Holds a pointer and a length, not a copy, so the bytes must outlive the result.
    return bytearray{const_cast<uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()), 0};
}

}  // namespace

EffectLayerTest::EffectLayerTest() : battle(game.battle) {
    game.textureManager.Create(kTextureSlots);
    MakePool(game.anmPool, kAnmPool);
    MakePool(game.objPool, kObjPool);
    MakePool(game.efcPool, kEfcPool);
    MakePool(game.particlePool, kParticlePool);
    battle.InitEffectWork(kImageWorkFirst);
}

EffectLayerTest::~EffectLayerTest() {
    battle.ReleaseEffectWork();
    DropPool(game.anmPool);
    DropPool(game.objPool);
    DropPool(game.efcPool);
    DropPool(game.particlePool);
    // Both views are emptied because the byte members they point into die after this body.
    game.sharedFiles.battleSpecialEffect = {};
    game.sharedFiles.battleSpecialAnimation = {};
    game.textureManager.Release();
}

void EffectLayerTest::SetEffects(const std::vector<std::vector<content::Bytes>>& sets) {
    effects_ = content::BuildSpecialAnimations(sets);
    game.sharedFiles.battleSpecialEffect = Borrow(effects_);
}

void EffectLayerTest::SetAnimations(const std::vector<std::vector<content::Bytes>>& sets) {
    animations_ = content::BuildSpecialAnimations(sets);
    game.sharedFiles.battleSpecialAnimation = Borrow(animations_);
}

int EffectLayerTest::FreeCount(const QelObjectAllocater<QelAnmCtrl>& pool) const {
    return CountFree(pool);
}

int EffectLayerTest::FreeCount(const QelObjectAllocater<QelEfcCtrl>& pool) const {
    return CountFree(pool);
}

int EffectLayerTest::ListedCount(const QelObjectAllocater<QelEfcCtrl>& pool) const {
    int n = 0;
    for (const QelEfcCtrl* e = pool.head; e != nullptr && n <= pool.count; e = e->next) ++n;
    return n;
}
