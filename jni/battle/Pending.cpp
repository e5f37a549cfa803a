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
void BattleClass::InitEffectWork(int /*slots*/) {}
QelEfcCtrl* BattleClass::EffectPlay(int /*set*/, int /*index*/, BTLACT* /*base*/, BTLACT* /*target*/, int /*param*/) {
    return nullptr;
}
void BattleClass::ReleaseEffectWork() {}
int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, bool /*second*/) {}

// The field's encounter command, its effects and the bestiary.
void BattleClass::InitAppearEnemy() {}
void BattleClass::InitDropData() {}
void BattleClass::FreeEfcCtrl(QelEfcCtrl& /*control*/) {}
void BattleClass::LoadFormation(int /*n*/) {}
void BattleClass::InitBtlAct() {}
int BattleClass::CalcBtlRand(int /*n*/) {
    return 0;
}
QelEfcCtrl* BattleClass::EffectPlay(int /*set*/, int /*index*/, BTLACT* /*base*/, BTLACT* /*target*/, int /*variation*/,
                                    int /*param*/) {
    return nullptr;
}
QelObjCtrl* BattleClass::AllocObjCtrl() {
    return nullptr;
}
void BattleClass::FreeObjCtrl(QelObjCtrl& /*control*/) {}
void BattleClass::ObjCtrlWorkExec() {}
void BattleClass::ObjCtrlWorkDraw(QelGraphics3D* /*g*/) {}
void BattleClass::EfcCtrlWorkExec(QelEfcEventCtrl* /*events*/) {}
bool BattleClass::IsImgWorkSet(int /*slot*/) {
    return false;
}
int BattleClass::LoadBtlBg(int /*set*/, int /*number*/) {
    return 0;
}
void BattleClass::ReleaseBtlBg() {}
void BattleClass::BtlBgExec_OutBattle() {}
bool BattleClass::ReadEnemyImage(int /*slot*/, int /*image*/, int /*variant*/) {
    return false;
}
// The particle work that the field's particle burst runs; no particle is made until the battle's effects exist.
QelParticle* BattleClass::AllocParticleCtrl() {
    return nullptr;
}
void BattleClass::ParticleCtrlWorkExec() {}
void BattleClass::ParticleCtrlWorkDraw(QelGraphics3D* /*g*/) {}
