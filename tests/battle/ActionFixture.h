#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleClass.h"
#include "tests/game/services/GameObjectFixture.h"

// A battle in its main phase with 13 idle actors (no objects, no images) and master tables that a test fills in.
class ActionTest : public GameObjectTest {
protected:
    ActionTest();
    ~ActionTest() override;

    // Actor `slot` in use on its side, with the given HP.
    BTLACT& Actor(int slot, int hp = 100);
    // A command ability with the given action byte and flags (record `id`).
    COMMANDABILITY_DATA& Command(int id, int action, uint16_t flags = 0);
    MGC_DATA& Magic(int id);

    BattleClass& battle;

private:
    std::vector<COMMANDABILITY_DATA> commands_;
    std::vector<MGC_DATA> magic_;
};
