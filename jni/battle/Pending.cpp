// Bodies of battle operations that the game core, the field and the menus call and that the battle's own files will
// define; until then they do nothing and give neutral values (no effect, no background, no formation).

#include "battle/BattleClass.h"

int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
void BattleClass::DrawBattleWindow(QelGraphics3D* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/, bool /*second*/) {}

int BattleClass::LoadBtlBg(int /*set*/, int /*number*/) {
    return 0;
}
void BattleClass::ReleaseBtlBg() {}
void BattleClass::BtlBgExec_OutBattle() {}

// What the actors' set-up, entry and targets call of the conditions, statuses, action engine, scripts and menu.
bool BattleClass::AddStatus(BTLACT& /*actor*/, btl::Statuses /*bits*/, bool /*direct*/) {
    return false;
}
BTLACT* BattleClass::SearchFreeAct(int /*enemySide*/) {
    return nullptr;
}
int BattleClass::CreateTargetIDList(BTLACT& /*actor*/, int* /*out*/, int /*kind*/, int /*targetType*/) {
    return 0;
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
    script.scriptDepth = -1;  // no context runs without the script file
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
// Whether an action or a script context still runs; the serial is lowered to the newest of them.
bool BattleClass::CheckActionWait() {
    bool found = false;
    int32_t highest = -1;
    for (int32_t slot : actions.actionSet) {
        if (slot < 0 || slot >= btl::kActorCount) continue;
        const btl::ActionEntry* top = act[slot].Top();
        if (top == nullptr) continue;
        found = true;
        if (top->serial > highest) highest = top->serial;
    }
    for (int i = 0; i <= script.scriptDepth && i < btl::kScriptContexts; ++i) {
        found = true;
        if (script.scriptContext[i].serial > highest) highest = script.scriptContext[i].serial;
    }
    if (highest < actions.actionSerial) actions.actionSerial = highest;
    return found;
}
void BattleClass::BSC_SetDrawFlag(BTLACT& /*actor*/, bool /*show*/) {}

int BattleClass::CalcMagicDefaultTarget(BTLACT& /*actor*/, int /*magic*/) {
    return 0;
}
int BattleClass::GetActorAgi(BTLACT& actor) {
    return actor.agility;
}
int BattleClass::GetActorLV(BTLACT& actor) {
    return actor.level;
}
int BattleClass::GetActorPow(BTLACT& actor) {
    return actor.vitality;
}
int BattleClass::GetFloatPos(BTLACT& /*actor*/) {
    return 0;
}
int BattleClass::IsAbilityUse(BTLACT& /*actor*/, int /*ability*/) {
    return 0;
}
void BattleClass::SetConditionTime(BTLACT& /*actor*/, int /*index*/, int /*time*/, bool /*raise*/) {}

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
void BattleClass::BSC_SetDrawFlag(int /*who*/, bool /*show*/) {}
int BattleClass::CalcComLandMgcID() {
    return 0;
}
bool BattleClass::CheckBattleScriptState() {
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
void BattleClass::ClsStatus(BTLACT& /*actor*/) {}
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
bool BattleClass::IsAddStatusEnable(BTLACT& /*actor*/) {
    return false;
}
void BattleClass::SetAttackDamage(BTLACT& /*attacker*/, BTLACT& /*target*/, int /*program*/, bool /*singleTarget*/,
                                  bool /*split*/) {}
void BattleClass::SetTargetPalNormal() {}
void BattleClass::StartFlushPalette(BTLACT& /*actor*/) {}
void BattleClass::StartTopMessageIcon(const char* /*text*/, int /*frames*/, int /*icon*/) {}
void BattleClass::SetTargetPalRotate(int /*colour*/) {}
