// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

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

// What the scripts call of the schedule, commands, falls, actions, effects, damage, background and messages.
void BattleClass::AddMenuQueue(BTLACT& /*actor*/) {}
void BattleClass::InitATBWait(BTLACT& /*actor*/) {}
void BattleClass::SetCommand(BTLACT& /*actor*/, int /*command*/) {}
void BattleClass::ClearCommand(BTLACT& /*actor*/) {}
void BattleClass::ClsChrGuard(BTLACT& /*actor*/) {}
void BattleClass::DeadBtlCharacter(BTLACT* /*actor*/, bool /*checkScript*/, bool /*drops*/) {}
void BattleClass::ResetAction(BTLACT& /*actor*/) {}
bool BattleClass::MoveBasePos(BTLACT& /*actor*/, int /*frames*/, bool /*keepFacing*/) {
    return false;
}
bool BattleClass::MoveActionPos(BTLACT& /*actor*/, int /*frames*/) {
    return false;
}
bool BattleClass::SetChrWaitMotion(BTLACT& /*actor*/) {
    return false;
}
void BattleClass::FreeChrWaitMotion(BTLACT& /*actor*/) {}
void BattleClass::PlayThrowItemEffect(BTLACT& /*actor*/, BTLACT* /*target*/) {}
void BattleClass::SetPaletteFade(BTLACT& /*actor*/, int /*colour*/) {}
void BattleClass::SetPalRotate(BTLACT& /*actor*/, int /*colour*/, int /*delay*/) {}
void BattleClass::SetTargetPalFade(int /*colour*/) {}
void BattleClass::SetTargetPalRotate(int /*colour*/) {}
void BattleClass::SetUseWeaponParamForHand(BTLACT& /*actor*/, int /*hand*/) {}
void BattleClass::SetUseMagicParam(BTLACT& /*actor*/, int /*magic*/) {}
void BattleClass::SetTargetNormalPhysicAttack(BTLACT& /*actor*/, bool /*negate*/) {}
void BattleClass::SetTargetMagicDamage(BTLACT& /*caster*/) {}
int BattleClass::CalcStealMoney(BTLACT& /*thief*/, BTLACT& /*enemy*/) {
    return 0;
}
int BattleClass::CalcSteal(BTLACT& /*thief*/, BTLACT& /*enemy*/) {
    return 0;
}
void BattleClass::StartDamageAction(bool /*wait*/) {}
void BattleClass::ReservDamageAction() {}
void BattleClass::StartReflectionDamage(bool /*wait*/) {}
void BattleClass::CheckDamageHPMax(BTLACT& /*actor*/) {}
int BattleClass::GetActorLV(BTLACT& actor) {
    return actor.level;
}
void BattleClass::SetBtlBgFadeEvent(int /*colour*/, int /*a*/, int /*b*/, bool /*flag*/) {}
int BattleClass::SetBtlBgEffect(int /*index*/, int /*set*/, int /*number*/, int /*param*/) {
    return 0;
}
void BattleClass::FreeBtlBgEffect(int /*index*/) {}
void BattleClass::StartBottomMessage(const char* /*text*/) {}
