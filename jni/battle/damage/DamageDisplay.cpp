// The damage display: hurt effects, the damage, heal and miss popups, and the folding of every hit's pending change
// into the actor's sums, which the application step then carries out. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/graphics/TextureManager.h"

using namespace btl;

namespace {

// Shows what a hit did and hands the outcome on to the application step. StartDamageAction or a
// reservation raises the flags; DamageActionExec then makes two passes over the actors. The first
// plays hurt effects and popups from the pending deltas and works out the wait, and the second
// folds those deltas into the sums and sets ReadyToApply. The passes can't be merged or swapped,
// because folding zeroes the very numbers the popups read.
constexpr Statuses kShowsNoNumber = Statuses::FromWord(0xc0u);
constexpr StatusExes kNotShown = StatusExes::FromWord(0x804u);

// One digit layer of a number popup shows a 15 x 15 cell of the digits image (texture slot 1); -1 hides it. The
// layer's control must not give the shared texture back when the effect ends.
void SetPopupDigit(QelEfcCtrl& effect, int layer, int digit, int row) {
    // An effect with fewer layers than digits simply shows fewer of them.
    if (layer >= effect.data.layerCount || effect.refs == nullptr) return;
    QelAnmCtrl* anime = effect.refs[layer].anime;
    if (anime == nullptr) return;
    anime->releaseTextures = false;
    if (digit < 0) {
        anime->visible = false;
        return;
    }
    QelTexture* digits = Game().textureManager.Get(1);
    if (digits == nullptr) return;
    anime->mode = QelAnmCtrl::kModeImage;
    anime->SetImageList(0, digits);
    // Cells lie 16 pixels apart though 15 are drawn, so digit 7 starts at x = 112. The row is a
    // pixel offset, not an index.
    anime->imageRect = Rectf{16.0f * digit, float(row), 15.0f, 15.0f};
    anime->visible = true;
}

void PlacePopup(QelEfcCtrl& effect, const BTLACT& actor) {
    const float height = actor.objCtrl != nullptr ? actor.objCtrl->height : 0.0f;
    effect.position.y = PopupHeight(effect.position.y, height);
}

}  // namespace

void BattleClass::StartDamageAction(bool wait) {
    if (actions.currentActor != nullptr) SetTargetBuf_Last(actions.currentActor);
    damage.damageDisplayOn = 1;
    damage.damageDisplayWait = wait ? 1 : 0;
    // Cleared on every start, so fast display must be asked for after this call to have an effect.
    damage.fastDisplay = 0;
}

void BattleClass::ReservDamageAction() {
    damage.damageDisplayReserved = 1;
}

void BattleClass::StartReservDamageAction() {
    // The reservation isn't cleared here; DamageActionExec does that when it finishes.
    if (damage.damageDisplayReserved) StartDamageAction(false);
}

// Adds the pending change of the hits an actor took to its sums; a longer duration wins.
void BattleClass::FoldPendingResult(BTLACT& actor) {
    // Sums add up while durations keep the longest: hits of -40 and -25 give -65, and a pending
    // time of 30 against a gathered 50 leaves 50. Clearing the pending values afterwards makes a
    // repeated call add nothing.
    actor.hpAcc += actor.hpDelta;
    actor.mpAcc += actor.mpDelta;
    actor.statusToRemoveAcc |= actor.statusToRemove;
    actor.statusToAddAcc |= actor.statusToAdd;
    for (int i = 0; i < kStatusBits; ++i) {
        if (actor.statusTime[i] > actor.statusTimeAcc[i]) actor.statusTimeAcc[i] = actor.statusTime[i];
        actor.statusTime[i] = 0;
    }
    actor.hpDelta = actor.mpDelta = 0;
    actor.statusToRemove = Statuses{};
    actor.statusToAdd = Statuses{};
}

bool BattleClass::DamageActionExec() {
    // forceWait works for one run: it is read and cleared together. Without it, a wait needs
    // damageDisplayWait and at least one actor with an HP or MP delta to show, so a lone miss
    // isn't timed.
    bool timed = damage.forceWait != 0;
    damage.forceWait = 0;
    if (!timed && damage.damageDisplayWait) {
        for (const BTLACT& actor : act) {
            if (actor.inUse && !actor.resultBits.Has(Result::NoPopup) && (actor.hpDelta != 0 || actor.mpDelta != 0)) {
                timed = true;
                break;
            }
        }
    }
    bool holdsEffects = false;
    int waitFrames = 0;
    // An actor adds at most three effects: the hurt effect, an HP or miss popup, and an MP popup.
    // A fourth call to note per actor would need a larger array.
    QelEfcCtrl* shown[kActorCount * 3] = {};
    int shownCount = 0;
    const float speed = damage.fastDisplay ? 1.5f : 1.0f;
    // Speeds an effect up, records it and returns its length in frames at that speed: 60 frames at
    // 1.5 give 40. A null effect returns 0 and isn't recorded, so the loop over shown needs no
    // null test.
    auto note = [&](QelEfcCtrl* effect) {
        if (effect == nullptr) return 0;
        effect->speed *= speed;
        shown[shownCount++] = effect;
        return static_cast<int>(static_cast<float>(effect->data.length) / speed);
    };
    if (!ending.endingBattle) {
        for (BTLACT& actor : act) {
            if (!actor.inUse || actor.HasEx(kNotShown) || actor.resultBits.Has(Result::NoPopup)) continue;
            const int before = shownCount;
            if (actor.resultBits.Has(Result::Hurt) && (actor.hpDelta < 0 || actor.mpDelta < 0) &&
                !actor.Has(Statuses::FromWord(0x80002u)) && !actor.resultBits.Has(Result::Barrier)) {
                SetChrStatusNoDisp(actor);
                // Stays set until ReflectionDamage releases it for an actor that is ready to
                // apply.
                actor.animLocked = 1;
                const int kind = actor.IsParty() ? ActionEffect::PartyHurt : ActionEffect::EnemyHurt;
                note(PlayActionEffect(kind, &actor, &actor, 0));
                damage.hurtPlayed = 1;
            }
            // A hit that adds Defeated shows no number, whatever its HP change.
            const bool numbers = !actor.resultBits.Has(Result::NoNumber) &&
                                 actor.resultBits.Has(Results::FromWord(0x3u)) && !actor.Has(kShowsNoNumber) &&
                                 !actor.statusToAdd.Has(Status::Defeated);
            if (numbers) {
                int first = 0;
                int hpLength = 0;
                if (actor.resultBits.Has(Result::HpChange)) {
                    first = hpLength = note(PlayDamagePopup(actor, true));
                } else if (actor.resultBits.Has(Result::Missed) || !actor.resultBits.Has(kResultHit)) {
                    first = note(PlayMissPopup(actor));
                }
                int mpLength = 0;
                if (actor.resultBits.Has(Result::MpChange)) {
                    QelEfcCtrl* mp = PlayDamagePopup(actor, false);
                    // Sets the MP popup back by the length of the HP popup, so the two numbers
                    // follow each other instead of overlapping.
                    if (mp != nullptr) mp->frameCounter -= static_cast<float>(hpLength);
                    mpLength = note(mp);
                    if (first == 0) first = mpLength;
                }
                // With 60-frame popups, HP alone waits 60, a miss alone 30, and HP followed by MP
                // waits 60 + 30 = 90. The longest wait of all actors is kept.
                const int length = first / 2 > hpLength + mpLength / 2 ? first / 2 : hpLength + mpLength / 2;
                if (timed && length > waitFrames) waitFrames = length;
            }
            if (shownCount > before && (actor.isActing || (actor.IsParty() && damage.damageDisplayWait)))
                holdsEffects = true;
        }
    }
    // If no actor's effects need to be held for, all of them are flagged so that nothing waits for
    // them.
    if (!holdsEffects) {
        for (int i = 0; i < shownCount; ++i) shown[i]->flags |= kEfcNotWaitedFor;
    }
    if (timed && waitFrames > 0) SetWaitTime(waitFrames);
    // Runs even for actors that the first pass skipped and while the battle is ending, since their
    // changes must still reach the sums.
    for (BTLACT& actor : act) {
        if (!actor.inUse || !actor.resultBits.Has(Results::FromWord(0x3u))) continue;
        // A barrier drops the pending change instead of folding it, but the actor is still marked
        // ready. Sums from earlier hits are kept.
        if (actor.resultBits.Has(Result::Barrier)) {
            actor.hpDelta = actor.mpDelta = 0;
            actor.statusToAdd = actor.statusToRemove = Statuses{};
            for (int32_t& t : actor.statusTime) t = 0;
        } else {
            FoldPendingResult(actor);
        }
        // A member counters only what changed it; the hit's own bits are read before the mask drops them.
        const bool changed = actor.resultBits.Has(Results::FromWord(0x3f1u));
        actor.resultBits &= kResultKeptByDisplay;
        actor.resultBits |= Result::ReadyToApply;
        const bool periodic = flow.battleState.Has(BattleStateBit::StartScripts | BattleStateBit::PeriodicHit);
        if (!periodic && !actor.actionFlags.Has(ActionFlag::DrainReceiver) && !actor.Has(Status::Confused) &&
            !ending.endingBattle && (!actor.IsParty() || changed)) {
            actor.resultBits |= Result::CounterPending;
            // Counts no further than 2 here, however many hits arrive.
            if (actor.counterCount < 2) ++actor.counterCount;
        }
        actor.evadeKind = 0;
        actor.reactionItem = -1;
        actor.actionFlags.Clear(ActionFlag::DrainReceiver);
    }
    // Cleared after the loop, so every actor hit by the same periodic damage sees it and gets no
    // counter.
    flow.battleState.Clear(BattleStateBit::PeriodicHit);
    if (holdsEffects) flow.waitFlags |= WaitFlag::EffectsPlaying;
    damage.damageDisplayOn = 0;
    damage.damageDisplayReserved = 0;
    return damage.damageDisplayWait && holdsEffects;
}

// The number popup of system effect 0: five digit layers, most significant digit first, blank beyond the number.
void BattleClass::PlayDamageEfc(BTLACT& actor, bool hp) {
    PlayDamagePopup(actor, hp);
}

void BattleClass::PlayMissEfc(BTLACT& actor) {
    PlayMissPopup(actor);
}

QelEfcCtrl* BattleClass::PlayDamagePopup(BTLACT& actor, bool hp) {
    if (!actor.resultBits.Has(hp ? Result::HpChange : Result::MpChange)) return nullptr;
    QelEfcCtrl* effect = PlaySystemEffect(SystemEffect::Number, &actor, &actor, 0);
    if (effect == nullptr) return nullptr;
    const int change = hp ? actor.hpDelta : actor.mpDelta;
    // Rows by pixel: HP loss 0, HP gain 24, MP loss 48, MP gain 72. A change of 0 uses the loss
    // row.
    const int row = hp ? (change <= 0 ? 0 : 24) : (change <= 0 ? 48 : 72);
    int digits[5];
    const int count = DamageDigits(change, digits);
    // With three digits, layers 3 and 4 get -1 and are hidden.
    for (int i = 0; i < 5; ++i) SetPopupDigit(*effect, i, i < count ? digits[i] : -1, row);
    PlacePopup(*effect, actor);
    return effect;
}

QelEfcCtrl* BattleClass::PlayMissPopup(BTLACT& actor) {
    QelEfcCtrl* effect = PlaySystemEffect(SystemEffect::Miss, &actor, &actor, 0);
    if (effect != nullptr) PlacePopup(*effect, actor);
    return effect;
}
