/*
 * Sets up battles of plain actors and feeds the game's master tables from vectors the test owns.
 * Command, Monster and Magic grow their table on demand and then call Publish, which hands all
 * three pointers and sizes to game.master, so new rows are visible to the battle at once.
 */
#include "tests/battle/ScheduleFixture.h"

using namespace btl;

BattleRulesTest::BattleRulesTest() : battle(game.battle) {
    battle.flow.speedFactor = 1.0f;
    for (int i = 0; i < kActorCount; ++i) {
        battle.schedule.gaugeOrder[i] = i;
        battle.act[i].slot = i;
    }
    battle.schedule.startScriptsDone = 1;
    // Growth within the reserve moves nothing, so rows returned earlier stay valid up to command
    // 127, monster 63 and magic 599; a higher id may move its table.
    commands_.reserve(128);
    monsters_.reserve(64);
    magic_.reserve(600);
}

BattleRulesTest::~BattleRulesTest() {
    // Unhooks the tables before the vectors behind them are destroyed.
    game.master.commands = nullptr;
    game.master.commandCount = 0;
    game.master.monsters = nullptr;
    game.master.monsterCount = 0;
    game.master.magic = nullptr;
    game.master.magicCount = 0;
}

void BattleRulesTest::Publish() {
    game.master.commands = commands_.data();
    game.master.commandCount = static_cast<int>(commands_.size());
    game.master.monsters = monsters_.data();
    game.master.monsterCount = static_cast<int>(monsters_.size());
    game.master.magic = magic_.data();
    game.master.magicCount = static_cast<int>(magic_.size());
}

// Status, agility, gauge value and result bits are not touched, so a repeated call on a slot keeps
// them while hp returns to 100.
BTLACT& BattleRulesTest::Actor(int slot) {
    BTLACT& actor = battle.act[slot];
    actor.inUse = 1;
    actor.slot = slot;
    actor.side = slot < kPartySlots ? ActorSide::Party : ActorSide::Enemy;
    actor.atbMax = kGaugeFull;
    actor.maxHp = actor.hp = 100;
    actor.controlledSlot = -1;
    actor.linkedSlot = -1;
    actor.currentMagic = -1;
    actor.scriptNo = -1;
    if (actor.IsParty()) actor.member = &game.state.members[slot];
    return actor;
}

MEMBER_STATUS& BattleRulesTest::Member(int slot) {
    return game.state.members[slot];
}

COMMANDABILITY_DATA& BattleRulesTest::Command(int id, int chargeTime, int action, int flags) {
    // Id 5 in an empty table makes six rows. Resizing can move the rows, so the reference and
    // Publish come after it.
    if (static_cast<int>(commands_.size()) <= id) commands_.resize(id + 1);
    COMMANDABILITY_DATA& c = commands_[id];
    c.chargeTime = static_cast<int16_t>(chargeTime);
    c.action = static_cast<uint8_t>(action);
    c.flags = static_cast<uint16_t>(flags);
    Publish();
    return c;
}

MONSTER_DATA& BattleRulesTest::Monster(int id) {
    if (static_cast<int>(monsters_.size()) <= id) monsters_.resize(id + 1);
    Publish();
    return monsters_[id];
}

MGC_DATA& BattleRulesTest::Magic(int id) {
    if (static_cast<int>(magic_.size()) <= id) magic_.resize(id + 1);
    Publish();
    return magic_[id];
}
