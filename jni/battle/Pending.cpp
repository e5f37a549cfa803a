// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

void BattleClass::init() {}
void BattleClass::BattleSceneInit() {}
void BattleClass::BattleScene() {}
void BattleClass::BattleSceneDraw(QelGraphics3D* /*g*/) {}
void BattleClass::BattleSceneEnd() {}
void BattleClass::Suspend() {}
void BattleClass::Resume() {}
bool BattleClass::IsBackKeyEnable() const {
    return false;
}
int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, bool /*second*/) {}

// The field's encounter command, its effects and the bestiary.
void BattleClass::InitDropData() {}
void BattleClass::InitBtlAct() {}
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
void BattleClass::SetWaitTime(int /*frames*/) {}
BTLACT* BattleClass::SearchFreeAct(int /*enemySide*/) {
    return nullptr;
}
int BattleClass::CreateTargetIDList(BTLACT& /*actor*/, int* /*out*/, int /*kind*/, int /*targetType*/) {
    return 0;
}
