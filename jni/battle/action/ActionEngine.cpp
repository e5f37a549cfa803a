// The action engine: each actor's stack of small state machines, the 13 slots of running actions, the serial that
// lets the newest action (or script) run alone, the dispatcher that steps them once per update, and the battle's
// roll. Game thread.

#include <algorithm>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

// A slot value of -1 means free, and the serial starts at -1 so that the first action started gets
// serial 0. The actors' own stacks and their acting flags are not touched here.
void BattleClass::InitActionActWork() {
    for (int32_t& slot : actions.actionSet) slot = -1;
    actions.actionSetCount = 0;
    actions.actionSerial = -1;
    actions.waitedActorCount = 0;
    actions.rerunSlot = 0;
    actions.currentActor = nullptr;
}

// Returns the index in the running table, not the actor's own slot number, or -1 when the actor
// runs nothing. SetStartAction reuses a found index, so an actor holds at most one entry.
int BattleClass::GetActionActSetNum(BTLACT& actor) {
    for (int i = 0; i < kActorCount; ++i) {
        if (actions.actionSet[i] == actor.slot) return i;
    }
    return -1;
}

// Starting drops whatever the actor was doing: the depth goes back to 0 and the bottom entry is
// rewritten, while its place in the table is kept if it had one.
void BattleClass::SetStartAction(BTLACT& actor, int id, bool keepStatusDisplay) {
    flow.waitFlags |= WaitFlag::EffectsPlaying;
    int index = GetActionActSetNum(actor);
    if (index < 0) {
        for (int i = 0; i < kActorCount; ++i) {
            if (actions.actionSet[i] == -1) {
                index = i;
                break;
            }
        }
        if (index < 0) return;
        ++actions.actionSetCount;
    }
    actions.actionSet[index] = actor.slot;
    // The raised limit lasts until ResetAction sees an actor's last action end.
    if (id == static_cast<int>(ActionId::CommandStart) && CheckEquipFlag(actor, 0x8000)) {
        flow.battleState |= BattleStateBit::LiftDamageLimit;
    }
    actor.actDepth = 0;
    actor.actStack[0] = ActionEntry{};
    actor.actStack[0].actionId = id;
    // Taking the next serial makes this the newest action, so ChrActionExec passes over older
    // ones. With serial 4 running, a start takes 5, and the action with 4 waits until the 5 is
    // popped and UpdateActionSerial lowers the mark.
    actor.actStack[0].serial = ++actions.actionSerial;
    actor.isActing = 1;
    if (!keepStatusDisplay) SetChrStatusNoDisp(actor);
}

// A push onto a full stack is refused: eight entries are as deep as any action nests.
void BattleClass::SetPlayAction(BTLACT& actor, int id) {
    if (GetActionActSetNum(actor) < 0) {
        SetStartAction(actor, id);
        return;
    }
    // The depth is an index from 0, so with eight entries a push at depth 7 is dropped, and the
    // caller gets no sign of it.
    if (actor.actDepth + 1 >= kActionStackDepth) return;
    ++actor.actDepth;
    ActionEntry& entry = actor.actStack[actor.actDepth];
    // The entry may still hold the state of an action popped or abandoned earlier, so it is
    // cleared before use.
    entry = ActionEntry{};
    entry.actionId = id;
    entry.serial = ++actions.actionSerial;
    actor.isActing = 1;
}

// Replaces the top action in place: the depth stays, so the action beneath resumes once the
// replacement is popped. An actor without a running action is left alone.
void BattleClass::ChangeAction(BTLACT& actor, int id) {
    if (GetActionActSetNum(actor) < 0) return;
    ActionEntry* top = actor.Top();
    if (top == nullptr) return;
    *top = ActionEntry{};
    top->actionId = id;
}

// Popping an empty stack does nothing, so idle actors may be popped safely.
void BattleClass::ResetChrAction(BTLACT& actor) {
    // Pops one entry only and leaves the actor's place in the table; ResetAction is the one that
    // gives that back.
    ActionEntry* top = actor.Top();
    if (top == nullptr) return;
    *top = ActionEntry{};
    --actor.actDepth;
    if (actor.actDepth < 0) {
        actor.actDepth = -1;
        actor.isActing = 0;
        // The count has to fall together with the flag, or ChrActionExec would go on holding back
        // the actors that are not waited for.
        if (actor.isWaited) {
            actor.isWaited = 0;
            --actions.waitedActorCount;
        }
    }
}

void BattleClass::ResetAction(BTLACT& actor) {
    const int index = GetActionActSetNum(actor);
    if (index < 0) return;
    ResetChrAction(actor);
    // An action beneath the popped one still has to run, so the actor keeps its place.
    if (actor.isActing) return;
    // The place is freed without moving the others, so indices stay valid while ChrActionExec
    // walks the table.
    actions.actionSet[index] = -1;
    --actions.actionSetCount;
    flow.battleState.Clear(BattleStateBit::LiftDamageLimit);
}

// The checks count an actor once however often this is called, which matches the single decrement
// in ResetChrAction.
void BattleClass::SetWaitAct(BTLACT& actor) {
    if (!actor.isActing || actor.isWaited) return;
    actor.isWaited = 1;
    ++actions.waitedActorCount;
}

bool BattleClass::IsChrAction() {
    if (damage.damageDisplayOn || damage.damageDisplayReserved) return true;
    // With a formation script set, serial 0 alone does not count as busy and it takes 1 or more;
    // without one, 0 is enough. The idle value -1 never counts.
    if (actions.actionSerial >= (formation.formationScript > 0 ? 1 : 0)) return true;
    for (int32_t slot : actions.actionSet) {
        if (slot >= 0 && slot < kActorCount && act[slot].isActing) return true;
    }
    return false;
}

// The newest running action or script decides the serial: it is lowered to the highest one left, never raised,
// and falls to -1 once nothing runs.
bool BattleClass::UpdateActionSerial() {
    bool found = false;
    int32_t highest = -1;
    for (int32_t slot : actions.actionSet) {
        if (slot < 0 || slot >= kActorCount) continue;
        const ActionEntry* top = act[slot].Top();
        if (top == nullptr) continue;
        found = true;
        highest = std::max(highest, top->serial);
    }
    // The depth is the index of the top context, so it is included; at -1 the loop does not run.
    for (int i = 0; i <= script.scriptDepth && i < kScriptContexts; ++i) {
        found = true;
        highest = std::max(highest, script.scriptContext[i].serial);
    }
    // For example, top actions with serials 3 and 5 and a script with 4 bring a mark of 6 down to
    // 5.
    if (highest < actions.actionSerial) actions.actionSerial = highest;
    return found;
}

bool BattleClass::ChrActionExec() {
    // A leftover request would step the index from 0 to -1 on the first turn below.
    actions.rerunSlot = 0;
    if (actions.actionSetCount < 1) return false;
    UpdateActionSerial();
    bool ran = false;
    for (int index = 0; index < kActorCount; ++index) {
        actions.currentActor = nullptr;
        // Undoes the loop's increment so that the same place runs again: a request made at index 4
        // arrives here as 5 and goes back to 4.
        if (actions.rerunSlot) --index;
        actions.rerunSlot = 0;
        const int32_t slot = actions.actionSet[index];
        if (slot < 0 || slot >= kActorCount) continue;
        BTLACT& actor = act[slot];
        ActionEntry* top = actor.Top();
        // The mark is read afresh for each place, so an action started earlier in this pass
        // already holds back older ones further on. After a pop, the older ones resume on a later
        // update.
        if (top == nullptr || top->serial < actions.actionSerial) continue;
        actions.currentActor = &actor;
        // An actor no longer in use loses one entry per visit, without its step being run.
        if (!actor.inUse) {
            ResetAction(actor);
            continue;
        }
        // While at least one actor is waited for, the rest stand still.
        if (actions.waitedActorCount >= 1 && !actor.isWaited) continue;
        // Holds the action until the other actor stops acting, then forgets it and steps in the
        // same pass.
        if (actor.waitForActor != nullptr) {
            if (actor.waitForActor->isActing) continue;
            actor.waitForActor = nullptr;
        }
        RunActionStep(actor, *top);
        ran = true;
    }
    actions.currentActor = nullptr;
    actions.rerunSlot = 0;
    return ran;
}

// Ids that share a handler pass their entry along, whose action id tells them apart.
void BattleClass::RunActionStep(BTLACT& actor, ActionEntry& entry) {
    switch (entry.actionId) {
        case 0:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 106:
        case 115:
        case 118:
        case 203:
        case 204: ChrActionSmall(actor, entry); return;
        case 1: ChrActionAttack(actor, entry); return;
        case 2: ChrActionMagic(actor, entry); return;
        case 8: ChrActionCommandCatch(actor, entry); return;
        case 9: ChrActionCommandRelease(actor, entry); return;
        case 10: ChrActionCommandMeiyaku(actor, entry); return;
        case 11: ChrActionCommandDance(actor, entry); return;
        case 12: ChrActionCommandControl(actor, entry); return;
        case 13: ChrActionCommandSteal(actor, entry); return;
        case 14: ChrActionCommandStealAttack(actor, entry); return;
        case 15: ChrActionCommandSummonCall(actor, entry); return;
        case 16: ChrActionCommandThrow(actor, entry); return;
        case 17: ChrActionCommandSentence(actor, entry); return;
        case 18: ChrActionCommandPrediction(actor, entry); return;
        case 19: ChrActionCommandHissatu(actor, entry); return;
        case 20: ChrActionCommandMimicry(actor, entry); return;
        case 21: ChrActionCommandMineuti(actor, entry); return;
        case 100: ChrActionStart(actor, entry); return;
        case 101:
        case 108: ChrActionMagicUse(actor, entry); return;
        case 102: ChrActionPlayMagicEffect(actor, entry); return;
        case 103: ChrActionProtection(actor, entry); return;
        case 104:
        case 105: ChrActionScan(actor, entry); return;
        case 107: ChrActionMoveBasePos(actor, entry); return;
        case 109: ChrActionEnd(actor, entry); return;
        case 110: EneActionStart(actor, entry); return;
        case 113: EneActionTransform(actor, entry); return;
        case 114: EneActionReturn(actor, entry); return;
        case 116:
        case 130:
        case 131: EneActionDead(actor, entry); return;
        case 117: EneActionBossDead(actor, entry); return;
        case 119: EneActionSliceDead(actor, entry); return;
        case 121: EneActionSwap(actor, entry); return;
        case 122:
        case 123:
        case 124: EneActionShrink(actor, entry); return;
        case 125: EneActionSandWorm(actor, entry); return;
        case 126: EneActionStalker(actor, entry); return;
        case 127: EneActionAllDead(actor, entry); return;
        case 128: EneActionTransformFlicker(actor, entry); return;
        case 129: EneActionBariaChange(actor, entry); return;
        case 132: EneActionBossDead2(actor, entry); return;
        case 133: EneActionChangeHider(actor, entry); return;
        case 134: EneActionSetEnableChara(actor, entry); return;
        case 136: ActionMyExprosion(actor, entry); return;
        case 137: ActionChainExprosion(actor, entry); return;
        case 200:
        case 201: ChrActionSummonEnemy(actor, entry); return;
        case 202: ChrActionStealExec(actor, entry); return;
        case 205: ChrActionDeadRouletteExec(actor, entry); return;
        // Ids in the gaps, such as 22 to 99, 111, 112, 120 and 135, end here too.
        default:
            // An id that no action has (a command's action byte is data) is dropped, or it would hold every other
            // action and the gauges for good.
            ResetAction(actor);
            return;
    }
}

void BattleClass::StartTopMessageWait(const char* text) {
    StartTopMessage(text, 45);
    flow.waitFlags |= WaitFlag::TopMessage;
    // A timer at -1 is replaced by a length scaled by message speed, at least one frame: speed 16
    // gives 45, 8 gives 22 and 0 gives 1.
    if (topMessage.topMessageTimer == -1) {
        const int frames = flow.messageSpeed * 45 / 16;
        topMessage.topMessageTimer = frames > 1 ? frames : 1;
    }
}

// Makes one draw per call, with 25500 as its bound, and BattleRollFrom turns it into the result
// for n.
int BattleClass::CalcBtlRand(int n) {
    return BattleRollFrom(Game().Rand(25500), n);
}
