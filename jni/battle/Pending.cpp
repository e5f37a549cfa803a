// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

// What the actions call of the actors, targets, schedule, commands, conditions, messages, scripts, damage rules,
// job commands and enemy actions. An action without its body here drops itself, so no battle waits on it.
void BattleClass::ActionChainExprosion(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ActionMyExprosion(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandCatch(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandControl(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandDance(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandHissatu(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandMeiyaku(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandMimicry(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandMineuti(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandPrediction(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandRelease(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandSentence(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandSteal(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandStealAttack(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandSummonCall(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandThrow(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionDeadRouletteExec(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionProtection(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionScan(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionStealExec(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionSummonEnemy(BTLACT& actor, btl::ActionEntry& /*entry*/) {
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

// What the effects call of the throw and the palettes.
void BattleClass::PlayThrowItemEffect(BTLACT& /*actor*/, BTLACT* /*target*/) {}
void BattleClass::SetPaletteFade(BTLACT& /*actor*/, int /*colour*/) {}
void BattleClass::SetPalRotate(BTLACT& /*actor*/, int /*colour*/, int /*delay*/) {}
void BattleClass::SetTargetPalFade(int /*colour*/) {}
