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

// Called by the schedule, the commands and the conditions; defined by the packages of actors, targets, actions,
// damage, scripts, menu and messages. The parameter getters give the actor's plain values.
void BattleClass::AddEnemyDropData(BTLACT& /*enemy*/) {}
bool BattleClass::AddStatus(BTLACT& /*actor*/, btl::Statuses /*bits*/, bool /*direct*/) {
    return false;
}
void BattleClass::BattleScaduleChange(int /*phase*/) {}
int BattleClass::BattleScriptExec() {
    return 0;
}
void BattleClass::CalcDispel(BTLACT& /*actor*/) {}
int BattleClass::CalcEquipSpParamDown(BTLACT& /*actor*/, int value, int /*index*/) {
    return value;
}
int BattleClass::CalcMagicDefaultTarget(BTLACT& /*actor*/, int /*magic*/) {
    return 0;
}
bool BattleClass::CheckBattleEnd() {
    return false;
}
void BattleClass::CheckEnemyPosition() {}
bool BattleClass::CheckEquipFlag(BTLACT& /*actor*/, int /*mask*/) {
    return false;
}
int BattleClass::CreateTargetIDList(BTLACT& /*actor*/, int* out, int /*kind*/, int /*targetType*/) {
    for (int i = 0; i < 16; ++i) out[i] = -1;
    return 0;
}
void BattleClass::EndBattleMenu(bool /*commit*/) {}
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
const char* BattleClass::GetBattleMessage(int /*n*/) {
    return nullptr;
}
int BattleClass::GetFloatPos(BTLACT& /*actor*/) {
    return 0;
}
int BattleClass::IsAbilityUse(BTLACT& /*actor*/, int /*ability*/) {
    return 0;
}
int BattleClass::IsBattleScriptEnable(int /*group*/, int /*trigger*/, int /*script*/) {
    return 0;
}
bool BattleClass::IsEscapeOK() {
    return false;
}
bool BattleClass::IsMagicUse(BTLACT& /*actor*/, int /*magic*/) {
    return false;
}
void BattleClass::ResetAction(BTLACT& /*actor*/) {}
void BattleClass::SetBtlPlayerAbility(BTLACT& /*actor*/) {}
void BattleClass::SetBtlPlayerModel(BTLACT& /*actor*/) {}
void BattleClass::SetChrWaitAnim(BTLACT& /*actor*/) {}
void BattleClass::SetConditionTime(BTLACT& /*actor*/, int /*index*/, int /*time*/, bool /*raise*/) {}
void BattleClass::SetMimicryCommand(BTLACT& /*actor*/) {}
void BattleClass::SetStartAction(BTLACT& /*actor*/, int /*id*/, bool /*keepStatusDisplay*/) {}
void BattleClass::StartBattleMenu(BTLACT& /*actor*/) {}
int BattleClass::StartBattleScript(int /*group*/, BTLACT& /*actor*/, int /*trigger*/, int /*script*/) {
    return 0;
}
void BattleClass::StartDamageAction(bool /*wait*/) {}
void BattleClass::StartReflectionDamage(bool /*wait*/) {}
void BattleClass::StartTopMessageWait(const char* /*text*/) {}
