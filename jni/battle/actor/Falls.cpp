// How an actor falls (defeat, the enemies' death actions, death scripts, rewards) and comes back (revival,
// returning and hidden enemies), what a fallen actor's pending state loses, and the end of a control link. Game
// thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// What a fall or a revival keeps of the statuses: the lasting looks and a few carried bits.
constexpr uint32_t kStatusKeptOnFall = 0x080300F2u;
// Compared with the party's mask this one lacks 0x30, so an enemy loses two bits that a party
// member keeps.
constexpr uint32_t kEnemyStatusKeptOnFall = 0x080300C2u;
constexpr uint32_t kStatusExKeptOnFall = 0x00220000u;
constexpr uint32_t kResultKeptOnFall = 0x04008000u;
constexpr int kBossFlag = 0x2;  // enemy data word 14

// Drawn on screen: only the model's own visible byte hides it, whether or not the object is updated.
bool Visible(const BTLACT& actor) {
    return actor.objCtrl != nullptr && actor.objCtrl->anime.visible;
}

// Ends the enemy's half of a link only. The member's controlledSlot is reset in ClsControlParent.
void EndReservation(BTLACT& enemy) {
    enemy.status.Clear(Status::Controlled);
    enemy.reservedMagic = -1;
    enemy.reservedTargetKind = -1;
    enemy.reservedTarget = nullptr;
}

}  // namespace

// Ends the song and the action counter along with the guard bits, so it stops whatever the actor
// was keeping up between turns.
void BattleClass::ClsChrGuard(BTLACT& actor) {
    actor.statusEx.Clear(StatusEx::GuardValue | StatusEx::GuardTurn | StatusEx::Guarding | StatusEx::CounterGuard);
    ClsSong(actor);
    ClsActionCounter(actor);
}

// The member's own guard, command and gauge are reset even when it holds no link, so a caller that
// wants them kept has to test for a link first, as ClsDeadChrStatus does.
void BattleClass::ClsControlParent(BTLACT& member) {
    const int slot = member.controlledSlot;
    if (slot >= 0 && slot < kActorCount) {
        BTLACT& enemy = act[slot];
        // An enemy that is no longer Controlled keeps its command and gauge; only the member's
        // side is then cleaned up.
        if (enemy.Has(Status::Controlled)) {
            EndReservation(enemy);
            ClsChrGuard(enemy);
            ClearCommand(enemy);
            InitATBWait(enemy);
        }
    }
    member.controlledSlot = -1;
    member.statusEx.Clear(StatusEx::Controller);
    ClsChrGuard(member);
    ClearCommand(member);
    InitATBWait(member);
}

// Looks for the member that holds this enemy and lets ClsControlParent undo both sides. If no
// member points here but the bit is still set, the enemy's side is undone alone.
void BattleClass::ClsControlChild(BTLACT& enemy) {
    for (int slot = 0; slot < kPartySlots; ++slot) {
        BTLACT& member = act[slot];
        if (member.inUse && member.controlledSlot == enemy.slot) {
            ClsControlParent(member);
            return;
        }
    }
    if (!enemy.Has(Status::Controlled)) return;
    EndReservation(enemy);
    ClsChrGuard(enemy);
    ClearCommand(enemy);
    InitATBWait(enemy);
}

void BattleClass::ClsDeadChrStatus(BTLACT& actor) {
    actor.atbValue = 0.0f;
    // The links are ended before the masks below are applied, while the Controller and Controlled
    // bits can still be read. Otherwise the partner could be left tied to a fallen actor.
    if (actor.controlledSlot >= 0 || actor.HasEx(StatusEx::Controller)) ClsControlParent(actor);
    if (actor.Has(Status::Controlled)) ClsControlChild(actor);
    ClsChrGuard(actor);
    CalcDispel(actor);
    // The masks only take bits away. A caller that wants Defeated or Petrified on the actor must
    // set it after this call, as DeadBtlCharacter and Petrify do.
    actor.status &= Statuses::FromWord(actor.IsParty() ? kStatusKeptOnFall : kEnemyStatusKeptOnFall);
    actor.statusEx &= StatusExes::FromWord(kStatusExKeptOnFall);
    actor.resultBits &= Results::FromWord(kResultKeptOnFall);
    actor.attackPct = actor.multiplierPct = actor.multiplierPct2 = 100;
    // The age value outlives the fall; all other timers, the image count among them, go to zero.
    for (int i = 0; i < kConditionCount; ++i)
        if (i != static_cast<int>(Condition::AgeValue)) actor.conditionTimer[i] = 0.0f;
    actor.sentence = DelayedCommand{};
    // A menu turn that belongs to another actor stays open.
    if (schedule.extraTurnActor == &actor) {
        schedule.extraTurnOpen = 0;
        schedule.extraTurnActor = nullptr;
        schedule.extraTurnCount = 0;
    }
}

// The enemy count goes up without a look at Defeated, so this is for an actor that really fell.
// The summon slot is left out here just as it is in DeadBtlCharacter, which keeps the count
// balanced.
void BattleClass::ReturnBtlCharacter(BTLACT& actor, bool withAction) {
    actor.status.Clear(Status::Defeated);
    int action;
    if (actor.IsParty()) {
        actor.idleAnimId = 0;
        action = static_cast<int>(ActionId::WalkBack);
    } else {
        if (actor.slot != kSummonSlot) ++formation.livingEnemyCount;
        action = static_cast<int>(ActionId::EnemyReturn);
    }
    if (withAction) SetStartAction(actor, action);
    ClsDeadChrStatus(actor);
    // Checked after the fall masks were applied: if AutoAttack is still there, the Berserk that
    // goes with it is put back.
    if (actor.Has(Status::AutoAttack)) actor.status.Set(Status::Berserk);
    CheckHP(actor);
    if (actor.IsParty()) SetBtlPlayerModel(actor);
    ClearCommand(actor);
    InitATBWait(actor);
    // ReturnEnemy calls SetFirstCondition itself, so each path runs it once. An enemy without a
    // return action also needs ReturnEnemy to be drawn again.
    if (actor.IsParty() || withAction)
        SetFirstCondition(actor);
    else
        ReturnEnemy(actor);
}

void BattleClass::ReturnEnemy(BTLACT& enemy) {
    // HP that the enemy already has is kept; only an empty one is filled up.
    if (enemy.hp <= 0) enemy.hp = enemy.maxHp;
    enemy.status.Clear(Status::Defeated);
    if (enemy.objCtrl != nullptr) enemy.objCtrl->playing = true;
    BSC_SetDrawFlag(enemy, true);
    enemy.resultBits.Clear(Result::SecondGroup);
    SetFirstCondition(enemy);
}

// An animated enemy stays on screen in its fallen pose, while any other stops playing and is
// hidden. Without an object only the status changes.
void BattleClass::KillEnemy(BTLACT& enemy) {
    enemy.status.Set(Status::Defeated);
    if (enemy.objCtrl == nullptr) return;
    if (enemy.isAnimated) {
        enemy.objCtrl->anime.SetAnimeID(ActorAnim::Fallen);
    } else {
        enemy.objCtrl->playing = false;
        enemy.objCtrl->anime.visible = false;
    }
}

// Brings back each defeated enemy marked SecondGroup. HP is filled before ReturnBtlCharacter,
// which checks it on the way. The result tells whether anyone came.
bool BattleClass::RecallHideEnemy() {
    bool any = false;
    for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
        BTLACT& enemy = act[slot];
        if (!enemy.inUse || !enemy.Has(Status::Defeated) || !enemy.resultBits.Has(Result::SecondGroup)) continue;
        enemy.hp = enemy.maxHp;
        ReturnBtlCharacter(enemy, true);
        any = true;
    }
    return any;
}

// With checkScript and a death part to run, the fall is only put off: DeathScriptPending is set
// and the actor stays unfallen until CheckDeadScript takes it up. An immortal actor is never
// felled.
void BattleClass::DeadBtlCharacter(BTLACT* actor, bool checkScript, bool drops) {
    if (actor == nullptr || actor->immortal) return;
    BTLACT& a = *actor;
    if (checkScript && !a.resultBits.Has(Result::Caught) && !a.actionFlags.Has(ActionFlag::DeathScriptRan) &&
        IsBattleScriptEnable(0, static_cast<int>(ScriptTrigger::Death), a.scriptNo) > 0) {
        a.resultBits.Set(Result::DeathScriptPending);
        return;
    }
    a.resultBits.Clear(Result::Caught);
    if (a.isActing && !a.resultBits.Has(Result::NoReward)) {
        topMessage.topMessageOpen = 0;
        flow.waitFlags.Clear(WaitFlag::TopMessage);
    }
    if (!a.IsParty()) {
        // Read before anything below can set Defeated, because both the rewards and the living
        // count depend on whether this is the first fall.
        const bool wasDefeated = a.Has(Status::Defeated);
        if (drops && !wasDefeated && !a.actionFlags.Has(ActionFlag::RewardsCounted | ActionFlag::CountdownFall)) {
            AddEnemyDropData(a);
            a.actionFlags.Set(ActionFlag::RewardsCounted);
        }
        // CountdownFall is cleared only after the reward test above has used it to withhold the
        // drops.
        a.actionFlags.Clear(ActionFlag::FallOnApply | ActionFlag::CountdownFall);
        if (Visible(a)) {
            int death = static_cast<int>(ActionId::EnemyDead);
            bool hiddenLater = false;
            // Only slots behind this one are searched, for an enemy still waiting to come out of
            // hiding.
            for (int slot = a.slot + 1; slot <= kLastFormSlot; ++slot)
                hiddenLater |=
                    act[slot].inUse && act[slot].Has(Status::Defeated) && act[slot].resultBits.Has(Result::SecondGroup);
            const MONSTER_DATA* data = Game().GetEnemyData(a.enemyId);
            // The first match wins, so the order is a ranking: a fall without reward outranks the
            // animated case, and the boss death is reached only when no result bit asked for
            // another.
            if (a.resultBits.Has(Result::NoReward))
                death = static_cast<int>(ActionId::EnemyDeadSlow);
            else if (a.isAnimated)
                death = static_cast<int>(ActionId::EnemyDead);
            else if (a.actionFlags.Has(ActionFlag::ReturnFromHiding) && hiddenLater)
                death = static_cast<int>(ActionId::ShrinkDead);
            else if (a.resultBits.Has(Result::FallOnApply))
                death = static_cast<int>(ActionId::SliceDead);
            else if (a.resultBits.Has(Result::ShrinkFall))
                death = static_cast<int>(ActionId::ShrinkFade);
            else if (a.resultBits.Has(Result::BossFall))
                death = static_cast<int>(ActionId::DeathByRecord);
            else if (a.noSurprise != 0 && data != nullptr && (data->flags & kBossFlag) != 0)
                death = static_cast<int>(ActionId::BossDead);
            SetStartAction(a, death);
        } else {
            // An enemy that is not drawn has no death to show, so it is put straight into its
            // fallen state.
            ResetAction(a);
            KillEnemy(a);
        }
        // A second fall of the same enemy does not count it off again.
        if (!wasDefeated && a.slot != kSummonSlot && formation.livingEnemyCount > 0) --formation.livingEnemyCount;
    }
    ClsDeadChrStatus(a);
    if (!a.HasEx(StatusEx::Removed)) a.status.Set(Status::Defeated);
    if (a.IsParty()) {
        SetBtlPlayerModel(a);
        SetStatusPal(a);
    }
    ClearCommand(a);
    InitATBWait(a);
}

// Carries out the falls that DeadBtlCharacter put off, then those a script asked for through
// ScriptDeath. True means a script is under way or someone fell.
bool BattleClass::CheckDeadScript() {
    for (BTLACT& actor : act) {
        if (!actor.resultBits.Has(Result::DeathScriptPending)) continue;
        actor.resultBits.Clear(Result::DeathScriptPending);
        if (StartBattleScript(0, actor, static_cast<int>(ScriptTrigger::Death), actor.scriptNo)) {
            actor.actionFlags.Set(ActionFlag::DeathScriptRan);
            // Leaving here skips the clearing at the end, so DeathScriptRan still stands on the
            // next call and keeps the same fall from being put off again. Other pending actors
            // wait for that call too.
            if (BattleScriptExec()) return true;
        } else {
            // The part was there when the fall came but cannot run now: the actor falls without it.
            actor.actionFlags.Set(ActionFlag::DeathScriptRan);
            DeadBtlCharacter(&actor, false, true);
        }
    }
    bool any = false;
    for (BTLACT& actor : act) {
        if (actor.inUse && !actor.Has(Status::Defeated | Status::Petrified) &&
            actor.actionFlags.Has(ActionFlag::ScriptDeath)) {
            DeadBtlCharacter(&actor, false, true);
            any = true;
        }
    }
    for (BTLACT& actor : act) actor.actionFlags.Clear(ActionFlag::ScriptDeath | ActionFlag::DeathScriptRan);
    return any;
}
