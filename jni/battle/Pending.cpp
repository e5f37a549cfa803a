// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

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

// What the scripts call of the schedule, commands, falls, actions, effects, damage, background and messages.
void BattleClass::ResetAction(BTLACT& /*actor*/) {}
bool BattleClass::MoveBasePos(BTLACT& /*actor*/, int /*frames*/, bool /*keepFacing*/) {
    return false;
}

void BattleClass::CalcDispel(BTLACT& /*actor*/) {}
void BattleClass::FreeChrWaitMotion(BTLACT& /*actor*/) {}
int BattleClass::IsAbilityUse(BTLACT& /*actor*/, int /*ability*/) {
    return 0;
}
bool BattleClass::IsMagicUse(BTLACT& /*actor*/, int /*magic*/) {
    return false;
}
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
bool BattleClass::IsAtkRangeBack(BTLACT& /*actor*/) {
    return false;
}
bool BattleClass::MoveActionPos(BTLACT& /*actor*/, int /*frames*/) {
    return false;
}
bool BattleClass::SetChrWaitMotion(BTLACT& /*actor*/) {
    return false;
}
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
void BattleClass::ReservDamageAction() {}
void BattleClass::StartBottomMessage(const char* /*text*/) {}
