// The physical attack (action 1): once per hand for a two-handed attacker, with the weapon's specials, its cast and
// extra magics, the cover of an ally, the second hit and the damage display. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Index into entry.work. The count of finished swings doubles as the hand of the next one: 0 for
// the first, 1 for the second.
constexpr int kAttacksDone = 0;
// Index into entry.work for the slot of an ally whose cover runs alongside this attack, -1 for
// none.
constexpr int kProtectorSlot = 2;

// Falls back to 0 when runSlot is out of range, so the result can always index the per-repeat
// arrays.
int Repeat(const BTLACT& actor) {
    return actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
}

void SetObjectAnimation(BTLACT& actor, int id) {
    if (actor.objCtrl != nullptr && id >= 0) actor.objCtrl->anime.SetAnimeID(id);
}

// A weapon's reaction type and chance: the member value that the item raises and its amount.
struct WeaponReaction {
    int type, chance;
};
WeaponReaction ReactionOf(const ITEM_DATA& weapon) {
    return WeaponReaction{weapon.memberValueIndex, weapon.memberValueAmount};
}

}  // namespace

// Keeps the repeat's target and points it at the first target, by the side it stands on and the magic's reach.
void BattleClass::AimSavedMagic(BTLACT& actor, int magic) {
    // The attack puts these values back at its step 2 or 4, where a savedTargetMode other than -1
    // is the sign that a restore and a PopTarget are due. Callers therefore pair this call with
    // PushTarget.
    const int repeat = Repeat(actor);
    BTLACT* first = targets.atkTargetBuf.count > 0 ? targets.atkTargetBuf.actors[0] : nullptr;
    actor.savedTargetMode = actor.runTargetKind[repeat];
    actor.savedTarget = actor.runTarget[repeat];
    // The magic decides only between one and all; the side comes from the target itself. Reach 5
    // with a party member as first target gives kind 1, and with an enemy gives 5.
    const int reach = CalcMagicDefaultTarget(actor, magic);
    const bool all = reach == 1 || reach == 5;
    const bool enemy = first != nullptr && !first->IsParty();
    actor.runTargetKind[repeat] = enemy ? (all ? 5 : 4) : (all ? 1 : 0);
    actor.runTarget[repeat] = first;
}

// A return gives up the update, while continue goes on to the next step at once. Steps run 0 to 5
// and then 7, which goes back to 0 for a second hand; 500 is a detour for the second hit. Step 1
// may start a sub-action that resumes at 2, and step 3 one that resumes at 4.
void BattleClass::ChrActionAttack(BTLACT& actor, ActionEntry& entry) {
    GameClass& game = Game();
    const int repeat = Repeat(actor);
    BTLACT* linked = actor.linkedSlot >= 0 && actor.linkedSlot < kActorCount ? &act[actor.linkedSlot] : nullptr;
    for (;;) {
        switch (entry.step) {
            case 0: {
                // The step moves on before anything can return, so each early exit below resumes
                // at the blow.
                entry.step = 1;
                // An actor without animation flashes its palette instead, together with its linked
                // actor; step 1 sets both palettes back.
                if (!actor.isAnimated) {
                    if (linked != nullptr) StartFlushPalette(*linked);
                    StartFlushPalette(actor);
                    SetWaitTime(5);
                    return;
                }
                if (actor.magicSwordId > 0) {
                    const int hand = entry.work[kAttacksDone];
                    SetUseWeaponParamForHand(actor, hand);
                    const MGC_DATA* bound = game.GetMgcData(actor.magicSwordId);
                    // The hand is checked before it indexes attackPending, which is used for hands
                    // 0 and 1.
                    if (actor.magicSwordOn && !actor.HasEx(StatusEx::Airborne) && (hand == 0 || hand == 1) &&
                        actor.attackPending[hand] && bound != nullptr && bound->singleEffect.number > 0) {
                        SetObjectAnimation(actor, ActorAnim::Cast);
                        // The record's effect number counts from 1, with 0 for none, so number 12
                        // plays effect 11.
                        QelEfcCtrl* effect =
                            EffectPlay(static_cast<int>(EffectSet::Magic), bound->singleEffect.number - 1, &actor,
                                       &actor, bound->singleEffect.variation, 7);
                        if (effect != nullptr) effect->speed *= 2.0f;
                        flow.waitFlags |= WaitFlag::EffectsPlaying;
                        // Each hand shows the sword's magic once per repeat; ChrActionStart sets
                        // both marks again at its step 0.
                        actor.attackPending[hand] = 0;
                        return;
                    }
                }
                continue;
            }
            case 1: {
                if (!actor.isAnimated) {
                    if (linked != nullptr) SetStatusPal(*linked);
                    SetStatusPal(actor);
                }
                if (!actor.IsParty() && actor.actionFlags.Has(ActionFlag::EnemyAttackMagic)) {
                    const MONSTER_DATA* record = game.GetEnemyData(actor.enemyId);
                    const MGC_DATA* magic = record != nullptr ? game.GetMgcData(record->attackMagic) : nullptr;
                    if (magic != nullptr) StartTopMessage(magic->name, 0);
                }
                entry.work[1] = 0;
                entry.work[kProtectorSlot] = -1;
                // Targets are chosen with the first swing only, so the second hand strikes what is
                // in the same buffer.
                if (entry.work[kAttacksDone] == 0) SetAtkTarget(actor);
                // With nobody left to hit the attack still counts, or it would choose targets for ever.
                if (targets.atkTargetBuf.count > 0) AttackTargets(actor, entry);
                actor.actionFlags.Clear(ActionFlag::CriticalHit);
                // AttackTargets sets step 2 and counts the swing itself when it fires a command
                // ability. Without this test that swing would count twice, and a two-handed
                // attacker would lose its second hand.
                if (entry.step == 1) {
                    ++entry.work[kAttacksDone];
                    entry.step = 2;
                }
                return;
            }
            case 2:
                // Undoes AimSavedMagic. The damage is started while the magic's targets are still
                // in the buffer, and only then does PopTarget bring back those of the attack.
                if (actor.savedTargetMode != -1) {
                    StartDamageAction(true);
                    actor.runTargetKind[repeat] = actor.savedTargetMode;
                    actor.runTarget[repeat] = actor.savedTarget;
                    PopTarget();
                    actor.savedTargetMode = -1;
                }
                // The depth must match the one at which the value was saved; an attack nested at
                // another depth leaves it for the outer one to restore.
                if (actor.savedMagic != -1 && actor.savedDepth == actor.actDepth) {
                    actor.currentMagic = actor.savedMagic;
                    actor.savedMagic = -1;
                }
                if (actor.savedAbility != -1 && actor.savedDepth == actor.actDepth) {
                    actor.runSubCommand = actor.savedAbility;
                    actor.savedAbility = -1;
                    // The fired ability may have ended the battle by escape; the attack then stops
                    // here, without extra magic or a second hand.
                    if (GetBtlEndType() == static_cast<int>(BattleEnd::Escape)) {
                        topMessage.topMessageOpen = 0;
                        ResetAction(actor);
                        return;
                    }
                }
                ResetScreenEffectFlush(screen.layerA);
                entry.step = 3;
                // Step 500 leads back to 3 and not to this step, so the second hit is added once
                // per swing.
                if (actor.actionFlags.Has(ActionFlag::SecondHit)) {
                    StartDamageAction(true);
                    entry.step = 500;
                    return;
                }
                continue;
            case 3: {
                entry.step = 4;
                const ITEM_DATA* weapon = actor.weaponItem > 0 ? game.GetItemData(actor.weaponItem) : nullptr;
                // The roll stands last, so it is made only when the weapon has an extra magic and
                // there is a target. A chance of 30 passes on rolls 0 to 29.
                if (actor.IsParty() && actor.actionFlags.Has(ActionFlag::WeaponSpecials) && weapon != nullptr &&
                    weapon->extraMagic > 0 && weapon->extraMagicChance > 0 && targets.atkTargetBuf.count > 0 &&
                    CalcBtlRand(100) < weapon->extraMagicChance) {
                    // Damage still waiting from the blow is started before the extra magic takes
                    // over.
                    if (actor.damageProgramId != 0) StartDamageAction(true);
                    int magic = weapon->extraMagic;
                    const MGC_DATA* record = game.GetMgcData(magic);
                    if (record != nullptr && record->specialKind == 50) {
                        FieldClass2& field = game.field;
                        // Steps through magics 19 to 54, leaving out 20, with the position kept in
                        // a field variable. A stored 0 gives magic 19 and stores 1; that 1 becomes
                        // 2, giving magic 21 and storing 3. A stored 36 wraps to 0.
                        int v = (field.GetVariable(4, 51) + 36) % 36;
                        if (v == 1) v = 2;
                        magic = v + 19;
                        field.SetVariable(4, 51, v + 1);
                    }
                    actor.currentMagic = magic;
                    AimSavedMagic(actor, magic);
                    // Follows AimSavedMagic, which reads the first target out of the attack's own
                    // buffer.
                    PushTarget();
                    SetPlayAction(actor, static_cast<int>(ActionId::MagicUseExtra));
                    return;
                }
                continue;
            }
            case 4:
                // Reached both after an extra magic and when none was fired; savedTargetMode tells
                // the two apart.
                if (actor.savedTargetMode != -1) {
                    actor.runTargetKind[repeat] = actor.savedTargetMode;
                    actor.runTarget[repeat] = actor.savedTarget;
                    PopTarget();
                    actor.savedTargetMode = -1;
                }
                actor.runCurrentValue = 0;
                entry.step = 5;
                continue;
            case 5: {
                const int protector = entry.work[kProtectorSlot];
                // The step stays at 5 during the wait. Clearing the slot makes the next visit go
                // on to the damage instead of waiting again.
                if (protector >= 0 && protector < kActorCount && actor.isAnimated) {
                    actor.waitForActor = &act[protector];
                    SetWaitAct(act[protector]);
                    entry.work[kProtectorSlot] = -1;
                    return;
                }
                StartDamageAction(true);
                entry.step = 7;
                return;
            }
            case 6:
                StartDamageAction(true);
                entry.step = 7;
                return;
            case 7:
                // The count is 1 after the first swing, so a two-handed attacker starts over at
                // step 0 with hand 1. After the second swing it is 2 and the attack ends.
                if (actor.twoHanded && entry.work[kAttacksDone] <= 1) {
                    entry.step = 0;
                    return;
                }
                topMessage.topMessageOpen = 0;
                ResetAction(actor);
                actions.rerunSlot = 1;
                return;
            case 500:
                SetTargetNormalPhysicAttack(actor, false);
                PlayAvoidEffect(actor);
                flow.waitFlags |= WaitFlag::EffectsPlaying;
                entry.step = 3;
                return;
            default: entry.step = 7; continue;
        }
    }
}

// Items 1-4 of the attack's step 1: the hand's values, weapon specials or cast magics, cover, and the hit itself.
void BattleClass::AttackTargets(BTLACT& actor, ActionEntry& entry) {
    // The weapon's reaction is tried first, then its two cast magics, then cover and the hit.
    // Except when a command ability is fired, the step stays at 1 and the caller counts the swing.
    GameClass& game = Game();
    const int done = entry.work[kAttacksDone];
    // Comes before weaponItem is read, so that what follows goes by the hand of this swing.
    SetUseWeaponParamForHand(actor, done);
    const ITEM_DATA* weapon = actor.weaponItem > 0 ? game.GetItemData(actor.weaponItem) : nullptr;
    // An airborne attacker shows its motion for the first hand only.
    const bool swings = actor.isAnimated && (done == 0 || !actor.HasEx(StatusEx::Airborne));
    bool specialFired = false;
    bool specialMagic = false;
    const COMMANDABILITY_DATA* ability = game.GetCommandAbilityData(actor.runSubCommand);
    // A saved magic or ability means a special is already under way, so an attack nested inside it
    // cannot fire another. Mask 0x8000 is the same bit 15 by which ChrActionStart grants
    // WeaponSpecials.
    if (actor.IsParty() && actor.actionFlags.Has(ActionFlag::WeaponSpecials) && weapon != nullptr &&
        actor.savedMagic == -1 && actor.savedAbility == -1 && ability != nullptr && (ability->flags & 0x8000) != 0) {
        // A counterattack skips the reaction, but the cast magic below still applies to it.
        if (!actor.resultBits.Has(Result::CounterRunning)) {
            const WeaponReaction reaction = ReactionOf(*weapon);
            for (const WeaponSpecial& row : weaponSpecialTable) {
                // The reaction types in the table all differ, so one row at most matches and one
                // roll at most is made. Type 24 fires ability 11 without a magic; type 29 fires
                // magic 200.
                if (row.reactionType != reaction.type || CalcBtlRand(100) >= reaction.chance) continue;
                specialFired = true;
                if (row.magic > 0) {
                    SetUseMagicParam(actor, row.magic);
                    AimSavedMagic(actor, row.magic);
                    actor.savedMagic = actor.currentMagic = row.magic;
                    actor.savedDepth = actor.actDepth;
                    PushTarget();
                    // The first target is already pushed and the repeat's kind rewritten, so this
                    // fills the buffer again by the magic's reach.
                    SetAtkTarget(actor);
                    specialMagic = true;
                } else {
                    // Kept so that step 2 can put the command's own ability back once the fired
                    // one has run.
                    actor.savedAbility = actor.runSubCommand;
                    actor.runSubCommand = row.ability;
                    actor.savedDepth = actor.actDepth;
                    const COMMANDABILITY_DATA* fired = game.GetCommandAbilityData(row.ability);
                    if (fired != nullptr && fired->script > 0) {
                        // Script numbers count from 1 in the record and 0 means none, so script 5
                        // starts entry 4.
                        StartBattleScript(1, actor, 4, fired->script - 1);
                    } else {
                        SetPlayAction(actor, fired != nullptr ? fired->action : -1);
                    }
                    actor.actionFlags.Clear(ActionFlag::CriticalHit);
                    ++entry.work[kAttacksDone];
                    entry.step = 2;
                    return;
                }
                break;
            }
        }
        if (!specialFired && weapon->castMagic > 0) {
            CastWeaponMagic(actor, weapon->castMagic, swings);
            return;
        }
    }
    // Stands outside the block above, so it depends on neither the WeaponSpecials flag nor the
    // ability's flags.
    if (!specialFired && actor.IsParty() && weapon != nullptr && weapon->secondCastMagic > 0) {
        CastWeaponMagic(actor, weapon->secondCastMagic, swings);
        return;
    }
    // Cover is possible only against a single target. The protector takes its place in the buffer
    // before the damage is worked out, so the blow falls on the protector; protectedTarget
    // remembers who was covered.
    if (!specialFired && targets.atkTargetBuf.count == 1 && targets.atkTargetBuf.actors[0] != nullptr &&
        CheckProtect(actor, *targets.atkTargetBuf.actors[0]) && damage.protector != nullptr) {
        BTLACT& protector = *damage.protector;
        protector.protectedAttacker = &actor;
        protector.protectedTarget = targets.atkTargetBuf.actors[0];
        targets.atkTargetBuf.actors[0] = &protector;
        const int32_t serial = actions.actionSerial;
        SetStartAction(protector, static_cast<int>(ActionId::Protection));
        // Without animation the attacker waits for the cover right here. An animated one restores
        // the serial so its swing goes on alongside, and waits for the protector at step 5.
        if (!actor.isAnimated) {
            SetWaitAct(protector);
        } else {
            actions.actionSerial = serial;
            entry.work[kProtectorSlot] = protector.slot;
        }
    }
    SetObjectAnimation(actor, ActorAnim::Strike);
    if (specialMagic) {
        SetTargetMagicDamage(actor);
    } else {
        SetTargetNormalPhysicAttack(actor, false);
    }
    if (actor.actionFlags.Has(ActionFlag::ScreenFlash)) {
        StartScreenEffectFlush(screen.layerA, static_cast<int>(GameClass::_color_tbl[0]), 3, 2);
    }
    if (swings) PlayAttackMotion(actor);
    // An airborne attacker starts neither the magic's effect nor the hit effect here, though its
    // damage has been worked out above.
    if (!actor.HasEx(StatusEx::Airborne)) {
        if (specialMagic) {
            SetPlayAction(actor, static_cast<int>(ActionId::MagicEffect));
        } else {
            PlayAttackEffect(actor, false);
        }
    }
    PlayAvoidEffect(actor);
    flow.waitFlags |= WaitFlag::EffectsPlaying;
}

// A weapon that casts a magic instead of its blow: the magic's use runs as a sub-action.
void BattleClass::CastWeaponMagic(BTLACT& actor, int magic, bool swings) {
    // Leaves the step at 1, so the caller counts this as a swing and resumes at step 2 after the
    // magic. Targets are not redirected, so savedTargetMode stays as it was and step 2 has none to
    // restore on its account.
    SetUseMagicParam(actor, magic);
    actor.savedMagic = actor.currentMagic = magic;
    actor.savedDepth = actor.actDepth;
    SetTargetBuf_Last(&actor);
    if (swings) PlayAttackMotion(actor);
    SetPlayAction(actor, static_cast<int>(ActionId::MagicUse));
    actor.actionFlags.Clear(ActionFlag::CriticalHit);
}
