// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, bool /*second*/) {}

int BattleClass::CalcBtlRand(int /*n*/) {
    return 0;
}
int BattleClass::LoadBtlBg(int /*set*/, int /*number*/) {
    return 0;
}
void BattleClass::ReleaseBtlBg() {}
void BattleClass::BtlBgExec_OutBattle() {}

// What the actors' set-up, entry and targets call of the conditions, statuses, action engine, scripts and menu.
bool BattleClass::AddStatus(BTLACT& /*actor*/, btl::Statuses /*bits*/, bool /*direct*/) {
    return false;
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
int BattleClass::CalcLearnDarkIndex(BTLACT& /*actor*/, int /*actionId*/) {
    return 0;
}
void BattleClass::BattleDraw(QelGraphics3D* /*g*/) {}
void BattleClass::BtlBgExec() {}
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
int BattleClass::CalcMagicDefaultTarget(BTLACT& /*actor*/, int /*magic*/) {
    return 0;
}
void BattleClass::FreeChrWaitMotion(BTLACT& /*actor*/) {}
int BattleClass::GetActorAgi(BTLACT& actor) {
    return actor.agility;
}
int BattleClass::GetActorLV(BTLACT& actor) {
    return actor.level;
}
int BattleClass::GetActorPow(BTLACT& actor) {
    return actor.vitality;
}
int BattleClass::GetFloatPos(BTLACT& /*actor*/) {
    return 0;
}
int BattleClass::IsAbilityUse(BTLACT& /*actor*/, int /*ability*/) {
    return 0;
}
bool BattleClass::IsMagicUse(BTLACT& /*actor*/, int /*magic*/) {
    return false;
}
void BattleClass::ResetAction(BTLACT& /*actor*/) {}
void BattleClass::SetConditionTime(BTLACT& /*actor*/, int /*index*/, int /*time*/, bool /*raise*/) {}
void BattleClass::SetMimicryCommand(BTLACT& /*actor*/) {}
void BattleClass::StartDamageAction(bool /*wait*/) {}
void BattleClass::StartReflectionDamage(bool /*wait*/) {}
void BattleClass::StartTopMessageWait(const char* /*text*/) {}
