// The application step: the sums that the damage display gathered change HP, MP and statuses, and falls, revivals
// and transformations follow. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

// Carries the gathered sums into HP, MP and statuses once the display has marked an actor
// ReadyToApply. StartReflectionDamage raises the request, ReflectionDamage walks the actors, and
// ReflectionDamageOne settles each in a fixed order: HP and MP, status removals, status additions,
// then falls, revivals and changes of look. Afterwards the sums of every actor are cleared, so
// nothing gathered survives into the next application.
void BattleClass::StartReflectionDamage(bool wait) {
    if (damage.blockApplication) return;
    damage.damageDisplayWait = 1;
    damage.reflectionPending = 1;
    damage.reflectionWait = wait ? 1 : 0;
}

bool BattleClass::ReflectionDamage() {
    // Put back after CalcBattleFieldParam, so whatever the calls in between do to the serial
    // doesn't last.
    const int32_t serial = actions.actionSerial;
    bool changed = false;
    for (BTLACT& actor : act) {
        if (!actor.inUse || !actor.resultBits.Has(Result::ReadyToApply)) continue;
        actor.animLocked = 0;  // the hurt effect held its pose until now
        SetChrWaitAnim(actor);
        if (!damage.damageDisplayOn && ReflectionDamageOne(actor)) changed = true;
    }
    // Covers actors that had nothing to apply as well. A sum left here would be added to again by
    // the next FoldPendingResult and so be applied twice.
    for (BTLACT& actor : act) {
        actor.hpAcc = actor.mpAcc = 0;
        actor.statusToAddAcc = actor.statusToRemoveAcc = Statuses{};
        actor.hpDelta = actor.mpDelta = 0;
        actor.statusToAdd = actor.statusToRemove = Statuses{};
        for (int i = 0; i < kStatusBits; ++i) actor.statusTime[i] = actor.statusTimeAcc[i] = 0;
        actor.resultBits &= kResultKeptByApplication;
    }
    CalcBattleFieldParam();
    actions.actionSerial = serial;
    if (changed && damage.reflectionWait) flow.waitFlags |= WaitFlag::EffectsPlaying;
    damage.reflectionPending = 0;
    return changed;
}

bool BattleClass::ReflectionDamageOne(BTLACT& actor) {
    // Picks up changes still pending. After the display has folded them the deltas are zero, so
    // folding again adds nothing.
    FoldPendingResult(actor);
    if (actor.resultBits.Has(Result::FallOnApply)) {
        actor.hitTakenBits |= HitTaken::Fell;
        DeadBtlCharacter(&actor, true, true);
        SetChrWaitAnim(actor);
        return true;
    }
    // Both states are read before anything changes; the end of the method compares them with the
    // new state to recognise a revival or a cured petrification.
    const bool wasFallen = actor.Has(Status::Defeated);
    const bool wasPetrified = actor.Has(Status::Petrified);
    int hpChange = actor.hpAcc;
    int mpChange = actor.mpAcc;
    if (actor.Has(Status::Thrall)) {
        // Under Thrall the HP change counts only if this same application removes Thrall; the MP
        // change is dropped either way.
        if (!actor.statusToRemoveAcc.Has(Status::Thrall)) hpChange = 0;
        mpChange = 0;
    }
    const bool untouchable = actor.HasEx(StatusExes::FromWord(0x804u));
    if (!untouchable) {
        // Stored HP replaces the sum: with hp 300, hpStored 120 and hpAcc -50 the actor ends at
        // 120, not 70. The negative sum still counts as a hit taken below.
        if (actor.hpStoredOn) {
            actor.hp = actor.hpStored;
            actor.hpStoredOn = 0;
        } else {
            actor.hp += hpChange;
        }
        if (hpChange < 0) {
            actor.hitTakenBits |= HitTaken::Damaged;
            ++actor.hitCount;
            if (actor.hp < 0) actor.hp = 0;
        } else if (actor.hp > actor.maxHp) {
            actor.hp = actor.maxHp;
        }
    }
    // Leaves before MP, statuses and the fall check, and reports no change.
    if (untouchable) return false;
    actor.mp += mpChange;
    if (actor.mp < 0) actor.mp = 0;
    if (actor.mp > actor.maxMp) actor.mp = actor.maxMp;
    // Removals run before additions, so a status that is in both sums is cleared first and then
    // asked for again.
    if (actor.statusToRemoveAcc.Any()) {
        actor.statusToRemove = actor.statusToRemoveAcc;
        ClsStatus(actor);
    }
    Statuses additions = actor.statusToAddAcc;
    if (additions.Any()) {
        // At 0 HP or with these statuses, the ordinary additions are dropped. If Thrall is among
        // those that abilityBits doesn't block, all the unblocked ones go in with it; the magic's
        // specialKind opens the other two ways.
        if (actor.Has(Statuses::FromWord(0xc0u)) || actor.hp <= 0) {
            const Statuses open = additions.Without(Statuses::FromWord(static_cast<uint32_t>(actor.abilityBits)));
            if (open.Has(Status::Thrall)) AddStatus(actor, open, false);
            const MGC_DATA* magic = Game().GetMgcData(actor.lastUserMagic);
            if (magic != nullptr && additions.Has(Status::MagicChange) &&
                (magic->specialKind == 35 || magic->specialKind == 56)) {
                AddStatus(actor, Status::MagicChange, false);
            }
            if (magic != nullptr && magic->specialKind == 46 && actor.hp <= 0 &&
                !Statuses::FromWord(static_cast<uint32_t>(actor.abilityBits)).Has(Status::Thrall) &&
                !actor.Has(Status::Petrified)) {
                AddStatus(actor, Status::Thrall, false);
            }
        } else {
            AddStatus(actor, additions, false);
        }
    }
    if (actor.IsParty()) {
        SetPlayerTransform(actor);
        if (actor.Has(Statuses::FromWord(0x30u))) ClsChrGuard(actor);
        SetChrWaitAnim(actor);
    }
    if (wasFallen) {
        // A fallen actor whose HP is still 0 is left alone, so it doesn't fall a second time.
        if (actor.hp > 0) ReturnBtlCharacter(actor, true);
    } else if (wasPetrified) {
        if (!actor.Has(Status::Petrified)) {
            actor.idleAnimId = 0;
            InitATBWait(actor);
            CheckHP(actor);
            SetStartAction(actor, static_cast<int>(ActionId::WalkBack));
            if (actor.IsParty() && actor.resultBits.Has(Result::LookChange)) SetPlayerTransform(actor);
        }
    } else {
        CheckHP(actor);
        // With SapSpares set, reaching 0 HP causes no fall here unless Defeated itself was among
        // the additions.
        if ((actor.hp <= 0 || actor.HasEx(StatusEx::Removed)) &&
            !(flow.resultFlags.Has(ResultFlag::SapSpares) && !actor.statusToAddAcc.Has(Status::Defeated))) {
            DeadBtlCharacter(&actor, true, true);
        }
        if (!actor.IsParty() && actor.resultBits.Has(Result::LookChange)) {
            SetEnemyTransformStatus(actor, false);
            SetWaitAct(actor);
        }
        if (!actor.isActing) {
            if (actor.Has(Statuses::FromWord(0xc0u))) {
                SetChrWaitAnim(actor);
            } else {
                SetStartAction(actor, static_cast<int>(ActionId::WalkBack), true);
            }
        }
    }
    return true;
}
