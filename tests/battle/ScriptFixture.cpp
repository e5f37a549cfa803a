/*
 * Sets up two party actors and an enemy for script tests, then builds, loads and steps scripts
 * through the battle's own calls, with one script buffer shared by each load.
 */
#include "tests/battle/ScriptFixture.h"

#include <algorithm>

#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

ScriptTest::ScriptTest()
    : hero(Use(0, ActorSide::Party, 32.0f, 48.0f)),
      ally(Use(1, ActorSide::Party, 32.0f, 48.0f)),
      enemy(Use(4, ActorSide::Enemy, 64.0f, 64.0f)) {
    game.battleScripts.Set("bsc.dat");
    for (int slot = 0; slot < 2; ++slot) {
        members[slot].id = slot;
        battle.act[slot].member = &members[slot];
        battle.act[slot].charId = slot;
    }
    enemy.enemyId = enemy.charId = 7;
    // Zero would name the hero's slot 0, so an empty entry is -1.
    for (int32_t& slot : battle.actions.actionSet) slot = -1;
    battle.actions.actionSerial = 0;
}

ScriptTest::~ScriptTest() {
    battle.FreeBattleScript();
    game.battleScripts.Init();
}

void ScriptTest::Load(const std::map<int, Bytes>& actorScripts, const std::map<int, Bytes>& actionScripts) {
    Store("bsc.dat", content::BuildBattleScriptFile(actorScripts, actionScripts));
    ASSERT_EQ(battle.InitBattleScript(), 1);
}

int ScriptTest::Run(const Script& s, BTLACT& owner, ScriptTrigger trigger) {
    // Taken before Load, because loading clears the battle flags.
    ScriptState kept = battle.script;
    Load({{0, s.Build()}});
    // Only flags and local values come back; the context stack stays as loading left it, so the
    // script starts at depth 0.
    std::copy(std::begin(kept.btlFlag), std::end(kept.btlFlag), battle.script.btlFlag);
    std::copy(std::begin(kept.btlLocalValue), std::end(kept.btlLocalValue), battle.script.btlLocalValue);
    EXPECT_EQ(battle.StartBattleScript(0, owner, static_cast<int>(trigger), 0), 1);
    return battle.BattleScriptExec();
}
