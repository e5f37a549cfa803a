#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/BattleClass.h"
#include "content/ByteWriter.h"
#include "tests/game/services/GameObjectFixture.h"

// A game object with small pools, the texture registry (no GL: no image is ever loaded) and the two effect files
// built by the test, for the battle's effect layer.
class EffectLayerTest : public GameObjectTest {
protected:
    static constexpr int kAnmPool = 8, kObjPool = 4, kEfcPool = 6, kParticlePool = 4;
    static constexpr int kImageWorkFirst = 500;

    EffectLayerTest();
    ~EffectLayerTest() override;

    // Sets of entries as the two effect files hold them.
    void SetEffects(const std::vector<std::vector<content::Bytes>>& sets);
    void SetAnimations(const std::vector<std::vector<content::Bytes>>& sets);

    int FreeCount(const QelObjectAllocater<QelAnmCtrl>& pool) const;
    int FreeCount(const QelObjectAllocater<QelEfcCtrl>& pool) const;
    int ListedCount(const QelObjectAllocater<QelEfcCtrl>& pool) const;

    BattleClass& battle;

private:
    content::Bytes effects_, animations_;
};
