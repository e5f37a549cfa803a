// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

// What the actions call of the enemy actions and of the messages, and the palettes of the actions' effects. An
// action without its body here drops itself, so no battle waits on it.
void BattleClass::ActionChainExprosion(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ActionMyExprosion(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionAllDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionBariaChange(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionBossDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionBossDead2(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionChangeHider(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionReturn(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSandWorm(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSetEnableChara(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionShrink(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSliceDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionStalker(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionStart(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSwap(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionTransform(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionTransformFlicker(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::SetTargetPalNormal() {}
void BattleClass::StartFlushPalette(BTLACT& /*actor*/) {}
void BattleClass::SetTargetPalRotate(int /*colour*/) {}

void BattleClass::SetPaletteFade(BTLACT& /*actor*/, int /*colour*/) {}
void BattleClass::SetPalRotate(BTLACT& /*actor*/, int /*colour*/, int /*delay*/) {}
void BattleClass::SetTargetPalFade(int /*colour*/) {}
