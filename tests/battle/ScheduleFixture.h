#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleClass.h"
#include "tests/game/services/GameObjectFixture.h"

// A battle of plain actors on a game object: four party slots and a few enemies, in use, standing, with empty
// gauges, no statuses and agility 0, which counts as 1 (a gauge fills in 119 updates at speed factor 1.0). Slots
// are served in slot order. Command abilities and monsters come from the test's own tables.
class BattleRulesTest : public GameObjectTest {
protected:
    BattleRulesTest();
    ~BattleRulesTest() override;

    // Puts actor `slot` on the field as a party member (0-3) or an enemy (4-12).
    BTLACT& Actor(int slot);
    // Command ability `id` with the given charge time, action byte and flags; the table grows as needed.
    COMMANDABILITY_DATA& Command(int id, int chargeTime = 0, int action = 1, int flags = 0);
    MONSTER_DATA& Monster(int id);
    MGC_DATA& Magic(int id);
    MEMBER_STATUS& Member(int slot);

    BattleClass& battle;

private:
    std::vector<COMMANDABILITY_DATA> commands_;
    std::vector<MONSTER_DATA> monsters_;
    std::vector<MGC_DATA> magic_;
    void Publish();
};
