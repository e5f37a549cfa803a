// The command driver (action 100) that runs a chosen command repeat by repeat, the end of a command (109), the walk
// back (107), the small actions that need no file of their own, and the mimic record. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Looks the record up by the current runSubCommand, which a weapon special can change for a while.
// The result may be null, and callers test for it.
COMMANDABILITY_DATA* AbilityOf(BTLACT& actor) {
    return Game().GetCommandAbilityData(actor.runSubCommand);
}

// Takes a bit number, not a mask: bit 15 is 0x8000. A missing ability counts as having no flags,
// so a true result also proves the pointer is not null.
bool HasCommandFlag(const COMMANDABILITY_DATA* ability, int bit) {
    return ability != nullptr && (ability->flags >> bit & 1u) != 0;
}

// An actor marked NoAnimation acts from where it stands, so neither the step forward nor the
// driver's walk back is made.
bool MovesToAct(const BTLACT& actor) {
    return actor.movesToAct && !actor.HasEx(StatusEx::NoAnimation);
}

void SetObjectAnimation(BTLACT& actor, int id) {
    if (actor.objCtrl != nullptr && id >= 0) actor.objCtrl->anime.SetAnimeID(id);
}

}  // namespace

// True when the command should not go on: the battle has left its main phase, the party has
// escaped, or the actor has a status the ability forbids. Only the last case resets the idle
// animation.
bool BattleClass::CheckActionErrorEnd(BTLACT& actor) {
    if (flow.phase != Phase::Main || flow.resultFlags.Has(ResultFlag::Escaped)) return true;
    const COMMANDABILITY_DATA* ability = AbilityOf(actor);
    // Widened through a signed type, so a negative value fills the upper bits: -1 forbids with all
    // 32 bits set. A missing ability gives 0, which names no status.
    const uint32_t mask = ability != nullptr ? static_cast<uint32_t>(static_cast<int32_t>(ability->forbidStatus)) : 0;
    if (!actor.Has(Statuses::FromWord(mask))) return false;
    actor.idleAnimId = 0;
    return true;
}

// One pass from step 0 to 4 prepares and starts a single repeat, and the sub-action or script does
// the work. Step 100 then either starts the next repeat through 300 and 301 or goes on to the
// close at 200 to 203. A return ends the update; continue does not.
void BattleClass::ChrActionStart(BTLACT& actor, ActionEntry& entry) {
    const COMMANDABILITY_DATA* ability = AbilityOf(actor);
    for (;;) {
        switch (entry.step) {
            case 0:
                actor.usedHand = -1;
                actor.usedHandSlot = 0;
                // Renewed for each repeat, since ChrActionAttack uses these marks up hand by hand.
                actor.attackPending[0] = actor.attackPending[1] = 1;
                if (CheckEquipFlag(actor, 0x8000)) flow.battleState |= BattleStateBit::LiftDamageLimit;
                CheckEnemyPosition();
                entry.step = 1;
                if (CheckActionErrorEnd(actor)) return;
                continue;
            case 1:
                entry.step = 2;
                // MoveActionPos stands last because it starts the move. When it returns false
                // there is nothing to wait for, and the next step runs in the same update.
                if (MovesToAct(actor) && HasCommandFlag(ability, 0) && MoveActionPos(actor, -1)) {
                    flow.waitFlags |= WaitFlag::ObjectsMoving;
                    return;
                }
                continue;
            case 2:
                entry.step = 3;
                // This flag is what lets the attack action try the weapon's reaction and extra
                // magic.
                if (actor.IsParty() && HasCommandFlag(ability, 15)) actor.actionFlags |= ActionFlag::WeaponSpecials;
                continue;
            case 3: {
                const int repeat = actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
                // A party actor takes its ids from the current repeat, so each repeat can use
                // another magic; other actors keep the values they already have.
                if (actor.IsParty() && actor.runCount > 0) {
                    actor.currentMagic = actor.runId[repeat];
                    actor.currentId2 = actor.runSecondId[repeat];
                }
                // Bit 1 shows the ability's name, but with bit 2 also set it is left out once a
                // magic is chosen. With both bits, a currentMagic of 12 shows no name and 0 shows
                // it.
                if (HasCommandFlag(ability, 1) && (!HasCommandFlag(ability, 2) || actor.currentMagic < 1)) {
                    StartTopMessage(ability->name, 0);
                    // A refused command still shows its name for a moment, then skips its action
                    // and goes straight to the walk back.
                    if (CheckActionErrorEnd(actor)) {
                        SetWaitTime(10);
                        entry.step = 202;
                        return;
                    }
                    if (MovesToAct(actor) && ability->motion > 0) {
                        // Motions count from 1 in the record, with 0 for none, so motion 16 sets
                        // animation 15.
                        SetObjectAnimation(actor, ability->motion - 1);
                        SetWaitTime(2);
                    }
                }
                entry.step = 4;
                return;
            }
            case 4:
                if (HasCommandFlag(ability, 12)) actor.actionFlags |= ActionFlag::CriticalAllowed;
                if (ability == nullptr || ability->script < 1) {
                    // Set before the action is started, because this is where the driver resumes
                    // when that action ends. 100 looks for another repeat, while 201 closes the
                    // command even if repeats are left.
                    entry.step = CheckActionErrorEnd(actor) ? 201 : 100;
                    SetPlayAction(actor, ability != nullptr ? ability->action : -1);
                    actions.rerunSlot = 1;
                } else {
                    StartBattleScript(1, actor, 4, ability->script - 1);
                    entry.step = CheckActionErrorEnd(actor) ? 201 : 100;
                }
                return;
            case 100:
                // With a runCount of 2, the first arrival makes runSlot 1 and goes to 300 for the
                // second repeat; the next makes it 2 and falls through to the close.
                ++actor.runSlot;
                if (actor.runSlot < actor.runCount && actor.runSlot < kCommandSlots) {
                    actor.runCurrentValue = actor.runValue[actor.runSlot];
                    entry.step = 300;
                    continue;
                }
                [[fallthrough]];
            case 200:
            case 201:
                entry.step = 202;
                flow.waitFlags |= WaitFlag::EffectsPlaying;
                StartReflectionDamage(true);
                return;
            case 202:
                entry.step = 203;
                // MoveBasePos is tested last because calling it starts the walk. Actors that do
                // not return keep their place.
                if (MovesToAct(actor) && actor.returnsAfterAct && MoveBasePos(actor, -1, false)) {
                    flow.waitFlags |= WaitFlag::ObjectsMoving;
                    return;
                }
                continue;
            case 203:
                // SetAllWaitAnime passes over acting actors, so this one gets its own pose from
                // the calls that follow.
                topMessage.topMessageOpen = 0;
                SetAllWaitAnime();
                EndCommandAction(actor);
                if (!actor.HasEx(StatusEx::NoAnimation) && !actor.resultBits.Has(Result::CounterRunning)) {
                    actor.idleAnimId = 0;
                }
                // EndCommandAction has already set a pose, but with the former idleAnimId; this
                // second call shows the value just reset.
                SetChrWaitAnim(actor);
                return;
            case 300:
                StartReflectionDamage(true);
                entry.step = 301;
                return;
            // The next repeat goes through step 0 again, with its checks and its step forward, but
            // only if the actor can still act and the battle has not ended. An actor already in
            // its place does not move twice, as MovePos then returns false.
            case 301: entry.step = IsActActionUseEnable(actor) && GetBtlEndType() == 0 ? 0 : 200; return;
            default: entry.step = 200; return;
        }
    }
}

void BattleClass::EndCommandAction(BTLACT& actor) {
    // The extended statuses and action flags are cut down to those allowed to outlive a command.
    // NoAnimation is read before the mask is applied, as it decides whether Airborne survives too.
    StatusExes kept = kStatusExKeptAtCommandEnd;
    if (actor.HasEx(StatusEx::NoAnimation)) kept |= StatusEx::Airborne;
    actor.statusEx &= kept;
    actor.actionFlags &= kActionKeptAtCommandEnd;
    actor.actorFlag[1] = 1;
    actor.actorFlag[2] = 0;
    actor.hpStoredOn = 0;
    actor.hpStored = 0;
    actor.extraElement = 0;
    actor.extraRaceKiller = 0;
    // 100 is the neutral percentage; a change made for one command must not reach the next.
    actor.attackPct = actor.multiplierPct = actor.multiplierPct2 = 100;
    ResetCommand(actor);
    actor.effectCtrl = nullptr;
    actor.attackPending[0] = actor.attackPending[1] = 1;
    ResetAction(actor);
    // The gauge restarts only for actors that ask for it and are not marked NoAnimation.
    if (actor.restartsGauge && !actor.HasEx(StatusEx::NoAnimation)) InitATBWait(actor);
    SetChrWaitAnim(actor);
}

// Closes in order: damage, then reflected damage, then the walk home, each given an update of its
// own. If nobody has to walk, step 2 falls through and ends the command at once.
void BattleClass::ChrActionEnd(BTLACT& actor, ActionEntry& entry) {
    switch (entry.step) {
        case 0:
            entry.step = 1;
            StartDamageAction(true);
            return;
        case 1:
            entry.step = 2;
            flow.waitFlags |= WaitFlag::EffectsPlaying;
            StartReflectionDamage(true);
            return;
        case 2:
            entry.step = 3;
            SetAllWaitAnime();
            // Tests movesToAct directly, so unlike the driver's walk back this one is not held up
            // by NoAnimation.
            if (actor.movesToAct && actor.returnsAfterAct && MoveBasePos(actor, -1, false)) {
                flow.waitFlags |= WaitFlag::ObjectsMoving;
                return;
            }
            [[fallthrough]];
        default:
            topMessage.topMessageOpen = 0;
            EndCommandAction(actor);
            return;
    }
}

void BattleClass::ChrActionMoveBasePos(BTLACT& actor, ActionEntry& entry) {
    if (entry.step == 0) {
        // The step is advanced before the walk, so the visit after it ends the action. When no
        // move is needed the action ends in this same call.
        entry.step = 1;
        if (MoveBasePos(actor, -1, false)) {
            flow.waitFlags |= WaitFlag::ObjectsMoving;
            return;
        }
    }
    ResetAction(actor);
    SetChrWaitAnim(actor);
}

// In the actions that take more than one visit, the first starts something and sets step 100, and
// the later one cleans up and calls ResetAction.
void BattleClass::ChrActionSmall(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    switch (entry.actionId) {
        case 0:
            ResetAction(actor);
            InitATBWait(actor);
            actor.idleAnimId = 0;
            SetChrWaitAnim(actor);
            return;
        case 3:
            SetObjectAnimation(actor, ActorAnim::Guard);
            SetWaitTime(2);
            actor.statusEx |= StatusEx::Guarding;
            ResetAction(actor);
            return;
        case 4:
            // A row change that a condition forbids is dropped: while it stayed on the stack nothing else could run.
            if (!actor.Has(Statuses::FromWord(0x8c2u)) && !actor.HasEx(StatusExes::FromWord(0x20c00u))) {
                // Rows are 0 and 1, so this swaps them. SetPlayerBasePos has to follow before
                // MoveBasePos, which walks to the stored base position; the walk takes 3 frames
                // whatever the distance.
                actor.row = 1 - actor.row;
                SetPlayerBasePos(actor);
                MoveBasePos(actor, 3, false);
                flow.waitFlags |= WaitFlag::ObjectsMoving;
            }
            ResetAction(actor);
            return;
        case 5:
            if (entry.step == 0) {
                const int magic = CalcComLandMgcID();
                int mode = CalcMagicDefaultTarget(actor, magic);
                // Kinds 0 and 4, which AimSavedMagic uses for one target, become 2 and 6 here;
                // other kinds pass unchanged.
                if (mode == 0) mode = 2;
                if (mode == 4) mode = 6;
                const int repeat = actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
                actor.currentMagic = magic;
                actor.runId[repeat] = magic;
                actor.runTargetKind[repeat] = mode;
                actor.runCurrentValue = 1;
                // The magic runs as a sub-action, and the visit after it finds step 100 and only
                // closes the message.
                entry.step = 100;
                SetPlayAction(actor, static_cast<int>(ActionId::Magic));
                return;
            }
            topMessage.topMessageOpen = 0;
            ResetAction(actor);
            return;
        case 6:
            if (entry.step == 0) {
                if (actor.objCtrl != nullptr)
                    actor.objCtrl->referencePoint = fVector3{688.0f, float(actor.baseY), 0.0f};
                // Walks at the usual 16 units a frame: from x 376 it is 312 units, so 19 frames.
                // The actor is marked Away and hidden only on the next visit, once the walk has
                // been waited for.
                MovePos(actor, 688, actor.baseY, -1, -1);
                flow.waitFlags |= WaitFlag::ObjectsMoving;
                entry.step = 100;
                return;
            }
            actor.statusEx |= StatusEx::Away;
            BSC_SetDrawFlag(actor, false);
            topMessage.topMessageOpen = 0;
            ResetAction(actor);
            return;
        case 7:
            if (entry.step == 0) {
                if (actor.HasEx(StatusEx::Away)) {
                    actor.statusEx.Clear(StatusEx::Away);
                    BSC_SetDrawFlag(actor, true);
                    // The actor is put at the same edge where LeaveRight ends and walks in from
                    // there. keepFacing is true, so the facing set by the walk is left alone.
                    if (actor.objCtrl != nullptr) actor.objCtrl->position = fVector3{688.0f, float(actor.baseY), 0.0f};
                    MoveBasePos(actor, -1, true);
                }
                flow.waitFlags |= WaitFlag::ObjectsMoving;
                entry.step = 100;
                return;
            }
            topMessage.topMessageOpen = 0;
            ResetAction(actor);
            return;
        case 106:
            StartTopMessageWait(game.GetSystemMessage(268));
            ResetAction(actor);
            return;
        case 115: {
            const MONSTER_DATA* record = game.GetEnemyData(actor.enemyId);
            // Bit 0x2 of the monster's record chooses the boss's death; an enemy without a record
            // dies the ordinary way.
            const bool boss = record != nullptr && (record->flags & 0x2) != 0;
            SetStartAction(actor, boss ? static_cast<int>(ActionId::BossDead) : static_cast<int>(ActionId::EnemyDead));
            return;
        }
        case 118:
            ResetAction(actor);
            AddEnemyDropData(actor);
            // Comes last, so the drops are added before the enemy is taken away.
            KillEnemy(actor);
            return;
        case 203: {
            BTLACT* linked = actor.linkedSlot >= 0 && actor.linkedSlot < kActorCount ? &act[actor.linkedSlot] : nullptr;
            if (entry.step == 0) {
                entry.step = 1;
                if (!actor.isAnimated) {
                    if (linked != nullptr) StartFlushPalette(*linked);
                    StartFlushPalette(actor);
                    SetWaitTime(5);
                    return;
                }
            }
            // Not an else: an animated actor passes straight from step 0 to the message, while the
            // others come back here after their palette flash.
            if (entry.step == 1) {
                if (!actor.isAnimated) {
                    if (linked != nullptr) SetStatusPal(*linked);
                    SetStatusPal(actor);
                }
                StartTopMessageWait(GetBattleMessage(64));
                entry.step = 100;
                return;
            }
            topMessage.topMessageOpen = 0;
            ResetAction(actor);
            return;
        }
        case 204:
            if (entry.step == 0) {
                ending.endingBattle = 0;
                EffectPlay(4, 407, &actor, &actor, 0);
                StartScreenEffectFade(screen.layerC, static_cast<int>(0xffffffffu), 0, 255, 60, false);
                SetWaitTime(70);
                entry.step = 100;
                return;
            }
            // Set only on the second visit, so the effect and the fade get their wait before the
            // scene changes.
            flow.nextSceneState = btl::SceneState::Restart;
            topMessage.topMessageOpen = 0;
            ResetAction(actor);
            return;
        default: ResetAction(actor); return;
    }
}

// Enemies and abilities with bit 14 leave the record as it was, so the last command that may be
// copied stays available.
void BattleClass::SetMimicryCommand(BTLACT& actor) {
    if (!actor.IsParty()) return;
    const COMMANDABILITY_DATA* ability = AbilityOf(actor);
    if (HasCommandFlag(ability, 14)) return;
    mimic.set = 1;
    mimic.command = actor.runCommand;
    mimic.ability = actor.runSubCommand;
    mimic.repeatIndex = actor.runSlot;
    mimic.repeatCount = actor.runCount;
    // All the slots are copied, whatever runCount says; repeatCount tells how many of them belong
    // to the command.
    for (int i = 0; i < kCommandSlots; ++i) {
        mimic.ids[i] = actor.runId[i];
        mimic.targetKinds[i] = actor.runTargetKind[i];
        mimic.targetBits[i] = actor.runTargetBits[i];
        mimic.secondIds[i] = actor.runSecondId[i];
        mimic.values[i] = actor.runValue[i];
    }
    mimic.currentValue = actor.runCurrentValue;
    mimic.useKind = actor.useKind;
    // Only the lowest bit is kept, so the hand is 0 or 1.
    mimic.hand = actor.heldHandSlot & 1;
}
