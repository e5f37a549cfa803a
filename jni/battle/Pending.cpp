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
int BattleClass::LoadBtlBg(int /*set*/, int /*number*/) {
    return 0;
}
void BattleClass::ReleaseBtlBg() {}
void BattleClass::BtlBgExec_OutBattle() {}
bool BattleClass::ReadEnemyImage(int /*slot*/, int /*image*/, int /*variant*/) {
    return false;
}

// What the actions call of the actors, targets, schedule, commands, conditions, messages, scripts, damage rules,
// job commands and enemy actions. An action without its body here drops itself, so no battle waits on it.
void BattleClass::ActionChainExprosion(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ActionMyExprosion(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::AddDamageHP(BTLACT& /*actor*/, int /*amount*/, bool /*clamp*/) {}
void BattleClass::AddDamageMP(BTLACT& /*actor*/, int /*amount*/) {}
void BattleClass::AddEnemyDropData(BTLACT& /*enemy*/) {}
void BattleClass::AddMenuQueue(BTLACT& /*actor*/) {}
bool BattleClass::AddStatus(BTLACT& /*actor*/, btl::Statuses /*bits*/, bool /*direct*/) {
    return false;
}
void BattleClass::BSC_SetDrawFlag(BTLACT& /*actor*/, bool /*show*/) {}
void BattleClass::BSC_SetDrawFlag(int /*who*/, bool /*show*/) {}
void BattleClass::CalcBattleFieldParam() {}
int BattleClass::CalcComLandMgcID() {
    return 0;
}
int BattleClass::CalcMagicDefaultTarget(BTLACT& /*actor*/, int /*magic*/) {
    return 0;
}
bool BattleClass::CalcMagicUseLostValue(BTLACT& /*actor*/, MGC_DATA& /*magic*/) {
    return false;
}
bool BattleClass::CheckBattleScriptState() {
    return false;
}
void BattleClass::CheckEnemyPosition() {}
bool BattleClass::CheckEquipFlag(BTLACT& /*actor*/, int /*mask*/) {
    return false;
}
bool BattleClass::CheckHP(BTLACT& /*actor*/) {
    return false;
}
void BattleClass::ChrActionCommandCatch(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandControl(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandDance(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandHissatu(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandMeiyaku(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandMimicry(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandMineuti(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandPrediction(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandRelease(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandSentence(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandSteal(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandStealAttack(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandSummonCall(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionCommandThrow(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionDeadRouletteExec(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionProtection(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionScan(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionStealExec(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ChrActionSummonEnemy(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::ClsChrGuard(BTLACT& /*actor*/) {}
void BattleClass::ClsStatus(BTLACT& /*actor*/) {}
void BattleClass::DeadBtlCharacter(BTLACT* /*actor*/, bool /*checkScript*/, bool /*drops*/) {}
void BattleClass::EndBattleMenu(bool /*commit*/) {}
void BattleClass::EneActionAllDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionBariaChange(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionBossDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionBossDead2(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionChangeHider(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionReturn(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSandWorm(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSetEnableChara(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionShrink(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSliceDead(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionStalker(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionStart(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionSwap(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionTransform(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
void BattleClass::EneActionTransformFlicker(BTLACT& actor, btl::ActionEntry& /*entry*/) {
    ResetAction(actor);
}
const char* BattleClass::GetBattleMessage(int /*n*/) {
    return nullptr;
}
int BattleClass::GetBtlEndType() {
    return 0;
}
void BattleClass::InitATBWait(BTLACT& /*actor*/) {}
bool BattleClass::IsActActionUseEnable(const BTLACT& /*actor*/) const {
    return false;
}
bool BattleClass::IsAddStatusEnable(BTLACT& /*actor*/) {
    return false;
}
void BattleClass::KillEnemy(BTLACT& /*enemy*/) {}
void BattleClass::PopTarget() {}
void BattleClass::PushTarget() {}
bool BattleClass::RecallHideEnemy() {
    return false;
}
void BattleClass::ResetCommand(BTLACT& /*actor*/) {}
void BattleClass::ReturnBtlCharacter(BTLACT& /*actor*/, bool /*withAction*/) {}
void BattleClass::SetAtkTarget(BTLACT& /*actor*/) {}
void BattleClass::SetAttackDamage(BTLACT& /*attacker*/, BTLACT& /*target*/, int /*program*/, bool /*singleTarget*/,
                                  bool /*split*/) {}
void BattleClass::SetBtlEquipParam(BTLACT& /*actor*/) {}
void BattleClass::SetBtlPlayerAbility(BTLACT& /*actor*/) {}
void BattleClass::SetChrStatusDisp(BTLACT& /*actor*/) {}
void BattleClass::SetChrStatusNoDisp(BTLACT& /*actor*/) {}
bool BattleClass::SetDeadTarget(BTLACT* /*user*/, int /*side*/, int /*flags*/) {
    return false;
}
void BattleClass::SetEnemyTransformStatus(BTLACT& /*actor*/, bool /*quick*/) {}
void BattleClass::SetMagicTarget(BTLACT& /*actor*/) {}
void BattleClass::SetMemberStatus(BTLACT& /*actor*/, int /*member*/, bool /*initial*/) {}
void BattleClass::SetPlayerBasePos(BTLACT& /*actor*/) {}
void BattleClass::SetPlayerTransform(BTLACT& /*actor*/) {}
bool BattleClass::SetRandomTarget(BTLACT* /*user*/, int /*side*/, int /*flags*/) {
    return false;
}
void BattleClass::SetStatusPal(BTLACT& /*actor*/) {}
void BattleClass::SetTargetBuf_Atk() {}
void BattleClass::SetTargetBuf_Last(BTLACT* /*user*/) {}
void BattleClass::SetTargetBuf_Refrec() {}
void BattleClass::SetTargetPalNormal() {}
void BattleClass::SetWaitTime(int /*frames*/) {}
int BattleClass::StartBattleScript(int /*group*/, BTLACT& /*actor*/, int /*trigger*/, int /*script*/) {
    return 0;
}
void BattleClass::StartFlushPalette(BTLACT& /*actor*/) {}
void BattleClass::StartTopMessage(const char* /*text*/, int /*frames*/) {}
void BattleClass::StartTopMessageIcon(const char* /*text*/, int /*frames*/, int /*icon*/) {}
int BattleClass::GetActPriority(BTLACT& /*actor*/) {
    return 0;
}
void BattleClass::SetTargetPalRotate(int /*colour*/) {}
