#pragma once

#include <gtest/gtest.h>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "tests/game/services/GameObjectFixture.h"

// A game object whose battle is driven step by step, with party actors standing for the game's members 0-3 and
// enemies that the test puts in use.
class BattleFlowTest : public GameObjectTest {
protected:
    BattleFlowTest() : battle(game.battle) {
        battle.InitBtlAct();
        battle.InitActionActWork();  // no action runs, as the scene's start leaves it
        for (int slot = 0; slot < btl::kPartySlots; ++slot) {
            game.state.party[slot] = slot;
            BTLACT& actor = battle.act[slot];
            actor.side = btl::ActorSide::Party;
            actor.member = &game.state.members[slot];
        }
        for (int slot = btl::kFirstEnemySlot; slot < btl::kActorCount; ++slot)
            battle.act[slot].side = btl::ActorSide::Enemy;
        battle.flow.speedFactor = 1.0f;
        battle.rewards.escapeThreshold = 40.0f;
        battle.flow.returnMode = 2;
        game.SetUseItemBagNo(0);
    }

    BTLACT& Use(int slot) {
        battle.act[slot].inUse = 1;
        return battle.act[slot];
    }

    BattleClass& battle;
};
