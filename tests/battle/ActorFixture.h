#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleClass.h"
#include "tests/game/data/DataFixture.h"

// A game object with memory lists, a storage folder for "form.bin", an object pool and monster records built by the
// test, and the 13 actors numbered, for the battle's actors and targets. No texture registry: no image loads.
class ActorTest : public DataFixture {
protected:
    static constexpr int kObjPool = 32;

    ActorTest();
    ~ActorTest() override;

    // Monster record n of the master data (the table grows as needed).
    MONSTER_DATA& Monster(int n);
    ITEM_DATA& Item(int n) { return game.master.items[n]; }
    // An actor in use on a side, with a plain object of its own when `w` is above 0.
    BTLACT& Use(int slot, btl::ActorSide side, float w = 0.0f, float h = 0.0f);

    BattleClass& battle;

private:
    std::vector<MONSTER_DATA> monsters_;
    std::vector<QelObjCtrl> objects_;
};
