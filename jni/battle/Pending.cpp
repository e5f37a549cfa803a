// Bodies of battle operations that the game core calls and that the battle's own files will define; until then they
// do nothing and give neutral values.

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
void BattleClass::InitEffectWork(int /*slots*/) {}
QelEfcCtrl* BattleClass::EffectPlay(int /*set*/, int /*index*/, BTLACT* /*base*/, BTLACT* /*target*/, int /*param*/) {
    return nullptr;
}
void BattleClass::ReleaseEffectWork() {}
int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, bool /*second*/) {}
