#pragma once

#include <gtest/gtest.h>

#include <map>

#include "content/BattleScript.h"
#include "tests/battle/ActorFixture.h"

// Battle scripts run from an assembled "bsc.dat" in the storage folder: party actors in slots 0-1 with member
// records and objects, an enemy in slot 4, and an interpreter started afresh for each script.
class ScriptTest : public ActorTest {
protected:
    using Script = content::BattleScript;

    ScriptTest();
    ~ScriptTest() override;

    // Writes "bsc.dat" with these scripts and loads it.
    void Load(const std::map<int, Bytes>& actorScripts, const std::map<int, Bytes>& actionScripts = {});
    // Loads `s` as actor script 0 (keeping the battle flags and local values the test set), starts it for `owner` by
    // `trigger` and runs one step; the step's result.
    int Run(const Script& s, BTLACT& owner, btl::ScriptTrigger trigger = btl::ScriptTrigger::Turn);
    int Run(const Script& s) { return Run(s, enemy); }
    const btl::BattleScriptContext& Top() const { return battle.script.scriptContext[battle.script.scriptDepth]; }

    MEMBER_STATUS members[btl::kPartySlots] = {};
    BTLACT& hero;   // slot 0
    BTLACT& ally;   // slot 1
    BTLACT& enemy;  // slot 4, enemy id 7
};
