// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, bool /*second*/) {}

// The field's encounter command, its effects and the bestiary.
void BattleClass::InitAppearEnemy() {}
void BattleClass::LoadFormation(int /*n*/) {}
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

// What the scene, flow and outcome call in the other topics of the battle.
void BTLACT::Init() {
    const int32_t kept = slot;
    *this = BTLACT{};
    slot = kept;
    linkedSlot = controlledSlot = reactionItem = -1;
    savedTargetMode = savedMagic = savedAbility = savedDepth = -1;
    currentMagic = -1;
    actDepth = -1;
    movesToAct = returnsAfterAct = restartsGauge = 1;
}
void BattleClass::InitBtlPlayerParam() {}
void BattleClass::InitBtlEnemyParam() {}
void BattleClass::InitBtlStatus() {}
void BattleClass::AppearBtlCharacter() {}
void BattleClass::CheckEnemyPosition() {}
void BattleClass::ClearTarget() {}
void BattleClass::ClearAtkTarget() {}
void BattleClass::ClearRefrecTarget() {}
void BattleClass::SetStartATB() {}
bool BattleClass::IsActActionEnable(const BTLACT& /*actor*/) const {
    return false;
}
BTLACT* BattleClass::GetMenuQueue() {
    return nullptr;
}
void BattleClass::BattleScaduleMain() {}
void BattleClass::StatusDispExec() {}
void BattleClass::SetChrStatusNoDisp(BTLACT& /*actor*/) {}
bool BattleClass::IsChrAction() {
    return false;
}
bool BattleClass::ChrActionExec() {
    return false;
}
bool BattleClass::MovePos(BTLACT& /*actor*/, int /*x*/, int /*y*/, int /*frames*/, int /*animId*/) {
    return false;
}
void BattleClass::SetChrWaitAnim(BTLACT& /*actor*/) {}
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
