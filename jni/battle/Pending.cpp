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
void BattleClass::InitAppearEnemy() {}
void BattleClass::InitDropData() {}
void BattleClass::LoadFormation(int /*n*/) {}
void BattleClass::InitBtlAct() {}
int BattleClass::CalcBtlRand(int /*n*/) {
    return 0;
}
int BattleClass::LoadBtlBg(int /*set*/, int /*number*/) {
    return 0;
}
void BattleClass::ReleaseBtlBg() {}
void BattleClass::BtlBgExec_OutBattle() {}
bool BattleClass::ReadEnemyImage(int /*slot*/, int /*image*/, int /*variant*/) {
    return false;
}
