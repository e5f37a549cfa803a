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
bool BattleClass::CheckHP(BTLACT& /*actor*/) {
    return false;
}
void BattleClass::SetStatusPal(BTLACT& /*actor*/) {}
void BattleClass::SetChrStatusNoDisp(BTLACT& /*actor*/) {}
void BattleClass::KillEnemy(BTLACT& /*enemy*/) {}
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

void BattleClass::SetStartATB() {}
bool BattleClass::IsActActionEnable(const BTLACT& /*actor*/) const {
    return false;
}
BTLACT* BattleClass::GetMenuQueue() {
    return nullptr;
}
void BattleClass::BattleScaduleMain() {}
void BattleClass::StatusDispExec() {}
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

// What the damage and status rules call of the schedule, commands, falls, moves and weapon set-up.
void BattleClass::SetBattleSpeed(int /*value*/) {}
void BattleClass::InitATBWait(BTLACT& /*actor*/) {}
void BattleClass::ClearCommand(BTLACT& /*actor*/) {}
bool BattleClass::CheckPlayerAutoCommand(BTLACT& /*actor*/) {
    return false;
}
bool BattleClass::CheckEnemyAutoAction(BTLACT& /*enemy*/) {
    return false;
}
void BattleClass::ClsSong(BTLACT& /*actor*/) {}
void BattleClass::ClsChrGuard(BTLACT& /*actor*/) {}
void BattleClass::ClsControlParent(BTLACT& /*member*/) {}
void BattleClass::ClsControlChild(BTLACT& /*enemy*/) {}
void BattleClass::ClsDeadChrStatus(BTLACT& /*actor*/) {}
bool BattleClass::MoveBasePos(BTLACT& /*actor*/, int /*frames*/, bool /*keepFacing*/) {
    return false;
}
bool BattleClass::IsAtkRangeBack(BTLACT& /*actor*/) {
    return false;
}
