// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

int BattleClass::CreateTargetIDList(BTLACT& /*actor*/, int* /*out*/, int /*kind*/, int /*targetType*/) {
    return 0;
}

void BattleClass::ResetMenuSelectParam() {}
void BattleClass::StartBattleMenu(BTLACT& /*actor*/) {}
void BattleClass::EndBattleMenu(bool /*commit*/) {}
void BattleClass::BattleMenuExec() {}
const char* BattleClass::GetBattleMessage(int /*n*/) {
    return nullptr;
}
void BattleClass::StartTopMessage(const char* /*text*/, int /*frames*/) {}
void BattleClass::TopMessageExec() {}
void BattleClass::EndBottomMessage() {}
void BattleClass::BottomMsgExec() {}

int BattleClass::IsAbilityUse(BTLACT& /*actor*/, int /*ability*/) {
    return 0;
}

// What the actions call of the job commands and enemy actions and of the messages, and the throw effect of the
// actions' effects. An action without its body here drops itself, so no battle waits on it.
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
void BattleClass::StartTopMessageIcon(const char* /*text*/, int /*frames*/, int /*icon*/) {}

// What the drawing and the effects call of the command menu and messages.
void BattleClass::TopMessageDraw(QelGraphics3D* /*g*/) {}
void BattleClass::BottomMsgDraw(QelGraphics3D* /*g*/) {}
void BattleClass::DrawMenuActCursor(QelGraphics3D* /*g*/) {}
void BattleClass::BattleMenuDraw(QelGraphics3D* /*g*/) {}
void BattleClass::DrawTargetCursor(QelGraphics3D* /*g*/, int /*slot*/, int /*alpha*/) {}
void BattleClass::PlayThrowItemEffect(BTLACT& /*actor*/, BTLACT* /*target*/) {}
void BattleClass::StartBottomMessage(const char* /*text*/) {}
