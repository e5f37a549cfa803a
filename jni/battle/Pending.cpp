// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}

int BattleClass::CalcBtlRand(int /*n*/) {
    return 0;
}

void BattleClass::SetStartAction(BTLACT& /*actor*/, int /*id*/, bool /*keepStatusDisplay*/) {}
void BattleClass::SetPlayAction(BTLACT& /*actor*/, int /*id*/) {}
void BattleClass::ResetChrAction(BTLACT& /*actor*/) {}
void BattleClass::SetChrWaitAnim(BTLACT& /*actor*/) {}
bool BattleClass::MovePos(BTLACT& /*actor*/, int /*x*/, int /*y*/, int /*frames*/, int /*animId*/) {
    return false;
}
BTLACT* BattleClass::SearchFreeAct(int /*enemySide*/) {
    return nullptr;
}
int BattleClass::CreateTargetIDList(BTLACT& /*actor*/, int* /*out*/, int /*kind*/, int /*targetType*/) {
    return 0;
}

bool BattleClass::IsChrAction() {
    return false;
}
bool BattleClass::ChrActionExec() {
    return false;
}
void BattleClass::SetAllWaitAnime() {}
bool BattleClass::DamageActionExec() {
    return false;
}
bool BattleClass::ReflectionDamage() {
    return false;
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
int BattleClass::InitBattleScript() {
    return 0;
}
void BattleClass::FreeBattleScript() {}
int BattleClass::IsBattleScriptEnable(int /*group*/, int /*trigger*/, int /*script*/) {
    return 0;
}
int BattleClass::StartBattleScript(int /*group*/, BTLACT& /*actor*/, int /*trigger*/, int /*script*/) {
    return 0;
}
int BattleClass::BattleScriptExec() {
    return 0;
}
bool BattleClass::CheckActionWait() {
    return false;
}
void BattleClass::BSC_SetDrawFlag(BTLACT& /*actor*/, bool /*show*/) {}

void BattleClass::CalcDispel(BTLACT& /*actor*/) {}
void BattleClass::FreeChrWaitMotion(BTLACT& /*actor*/) {}
int BattleClass::IsAbilityUse(BTLACT& /*actor*/, int /*ability*/) {
    return 0;
}
bool BattleClass::IsMagicUse(BTLACT& /*actor*/, int /*magic*/) {
    return false;
}
void BattleClass::ResetAction(BTLACT& /*actor*/) {}
void BattleClass::SetMimicryCommand(BTLACT& /*actor*/) {}
void BattleClass::StartDamageAction(bool /*wait*/) {}
void BattleClass::StartReflectionDamage(bool /*wait*/) {}
void BattleClass::StartTopMessageWait(const char* /*text*/) {}
// What the scene drawing calls of the messages, the command menu, the target window and the command costs.
void BattleClass::TopMessageDraw(QelGraphics3D* /*g*/) {}
void BattleClass::BottomMsgDraw(QelGraphics3D* /*g*/) {}
void BattleClass::DrawMenuActCursor(QelGraphics3D* /*g*/) {}
void BattleClass::BattleMenuDraw(QelGraphics3D* /*g*/) {}
void BattleClass::DrawTargetCursor(QelGraphics3D* /*g*/, int /*slot*/, int /*alpha*/) {}
bool BattleClass::MoveBasePos(BTLACT& /*actor*/, int /*frames*/, bool /*keepFacing*/) {
    return false;
}
bool BattleClass::IsAtkRangeBack(BTLACT& /*actor*/) {
    return false;
}
