/*
 * Puts a battle into its main phase with idle actors and lends the game two tables of 64 blank
 * records, which tests fill through Command and Magic. The vectors are never resized, so the
 * pointers in game.master and the references handed out stay valid until the destructor clears
 * those pointers.
 */
#include "tests/battle/ActionFixture.h"

using namespace btl;

ActionTest::ActionTest() : battle(game.battle), commands_(64), magic_(64) {
    battle.InitActionActWork();
    battle.script.scriptDepth = -1;
    battle.flow.phase = Phase::Main;
    battle.flow.messageSpeed = 16;
    for (int i = 0; i < kActorCount; ++i) {
        BTLACT& a = battle.act[i];
        a.slot = i;
        a.actDepth = -1;
        a.side = i < kPartySlots ? ActorSide::Party : ActorSide::Enemy;
        a.movesToAct = a.returnsAfterAct = a.restartsGauge = 1;
        a.linkedSlot = a.controlledSlot = a.reactionItem = -1;
        a.currentMagic = a.savedMagic = a.savedAbility = a.savedTargetMode = -1;
    }
    game.master.commands = commands_.data();
    game.master.commandCount = static_cast<int>(commands_.size());
    game.master.magic = magic_.data();
    game.master.magicCount = static_cast<int>(magic_.size());
}

ActionTest::~ActionTest() {
    game.master.commands = nullptr;
    game.master.commandCount = 0;
    game.master.magic = nullptr;
    game.master.magicCount = 0;
}

BTLACT& ActionTest::Actor(int slot, int hp) {
    BTLACT& a = battle.act[slot];
    a.inUse = 1;
    a.hp = hp;
    a.maxHp = 999;
    a.maxMp = 99;
    return a;
}

COMMANDABILITY_DATA& ActionTest::Command(int id, int action, uint16_t flags) {
    // A second call for the same id replaces the action and the flags but keeps other fields, such
    // as a forbidStatus set through the reference.
    COMMANDABILITY_DATA& c = commands_.at(id);
    c.name = "";
    c.action = static_cast<uint8_t>(action);
    c.flags = flags;
    return c;
}

MGC_DATA& ActionTest::Magic(int id) {
    MGC_DATA& m = magic_.at(id);
    m.name = "";
    return m;
}
