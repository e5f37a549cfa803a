// The enemies' own actions: the turn of an enemy, its change of look and its return, the group swap, the form
// changes of monsters made of several enemy slots, and the chain of self-destructions. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kFlickerChanges = 12;  // three rounds of four changes
constexpr int kMoveFrames = 15;
constexpr int kFlickerFrames = 30;
constexpr int kDropHeight = 384;
constexpr int kFallHeight = 256;
constexpr int kSoundTransform = 63, kSoundQuickTransform = 45, kSoundSink = 179, kSoundForm = 180;
constexpr uint32_t kFormHidden = 0x7;     // status word 1: not targeted, not shown, takes no damage
constexpr uint32_t kCopyKeeps = 0x83c00;  // status word 0 that the unreal copies of a stalker keep
constexpr uint32_t kRemovedForm = 0x827;  // status word 1 of a form that leaves for good
// The number of enemy slots that a mask can name. Bit 0 stands for kFirstEnemySlot, so with slots
// 4-11 the low eight bits cover them all and bit 2 means slot 6.
constexpr int kMaskSlots = kLastFormSlot - kFirstEnemySlot + 1;
// Option bits of `enemySlotMask`, whose meaning differs between the drop of hidden forms and the slot mask's stand.
constexpr int kHiderSound = 0x200, kHiderKeepHidden = 0x400, kHiderOne = 0x800;
constexpr int kEnableNoStatus = 0x100, kEnableKeepOthers = 0x200, kEnableLink = 0x400, kEnableRemoved = 0x800;

// Frames to wait after a change of the flicker: 2 in the first round, 1 in the second, none in the third.
constexpr int FlickerWait(int change) {
    // Changes 0-3 wait 2 frames, 4-7 wait 1 and 8-11 wait 0, so the flicker speeds up. Callers
    // skip SetWaitTime when the result is 0.
    return 2 - change / 4;
}

void Sound(int id) {
    Game().sound.ReserveSE2(id);
}

bool Still(const BTLACT& actor) {
    return actor.objCtrl != nullptr && actor.isAnimated == 0;
}

bool Fallen(const BTLACT& actor) {
    return actor.Has(Status::Defeated);
}

int LookSlot(const BTLACT& actor) {
    // Gives each actor two neighbouring palette slots, one per look: slot 5 uses 14 for look 0 and
    // 15 for look 1. The result follows anmIndex, so clean up an old look before changing the
    // index.
    return 4 + 2 * actor.slot + (actor.anmIndex & 1);
}

// The picture as the look holds it: the object's own changes to it are undone from here.
Rectf LookRect(const BTLACT& actor) {
    return actor.anmCtrl[actor.anmIndex & 1].imageRect;
}

// Shows one of the two looks on the object; whether the object is drawn stays as it was.
void ShowLook(BTLACT& actor, int look) {
    // Takes any look number and uses its lowest bit, so callers may pass a running count.
    QelObjCtrl* object = actor.objCtrl;
    if (object == nullptr) return;
    const bool visible = object->anime.visible;
    object->anime.CopyAnimeData(&actor.anmCtrl[look & 1]);
    object->anime.visible = visible;
}

// Changes the object alone. Unlike HideForm it sets no status bits, so the actor can still be
// targeted and damaged as before.
void SetShown(BTLACT& actor, bool shown) {
    if (actor.objCtrl == nullptr) return;
    actor.objCtrl->playing = shown;
    actor.objCtrl->anime.visible = shown;
}

// Sinks half its height as its picture shrinks to nothing, or rises from there as it grows back.
void Sink(BTLACT& actor, int frames) {
    // Moves from wherever the object is now, so a second call without a Rise in between would sink
    // it further. An animated object moves but keeps its picture rectangle.
    QelObjCtrl* object = actor.objCtrl;
    if (object == nullptr) return;
    const Rectf rect = LookRect(actor);
    object->SetMove(object->position.x, object->position.y + object->height / 2.0f, 0.0f, frames, -1);
    if (Still(actor)) object->SetRectAnime(rect, Rectf{rect.x, rect.y, rect.width, 0.0f}, frames);
}

void Rise(BTLACT& actor, int frames) {
    QelObjCtrl* object = actor.objCtrl;
    if (object == nullptr) return;
    const Rectf rect = LookRect(actor);
    // Starts from the base position, not the current one, so the object ends exactly on its base
    // whatever moved it before. With baseY 100 and a height of 64 it goes from 132 to 100.
    object->position = fVector3{float(actor.baseX), float(actor.baseY) + object->height / 2.0f, 0.0f};
    object->SetMove(float(actor.baseX), float(actor.baseY), 0.0f, frames, -1);
    if (Still(actor)) object->SetRectAnime(Rectf{rect.x, rect.y, rect.width, 0.0f}, rect, frames);
}

// Undoes the zero height that Sink leaves in the picture. The running rectangle animation is
// switched off first so that it does not go on changing the restored picture.
void RestoreLook(BTLACT& actor) {
    if (actor.objCtrl == nullptr) return;
    actor.objCtrl->rectAnimating = false;
    if (Still(actor)) actor.objCtrl->anime.imageRect = LookRect(actor);
}

}  // namespace

namespace {

// Hides a form (not targeted, not shown, no damage) or shows it again.
void HideForm(BattleClass& battle, BTLACT& actor) {
    actor.statusEx |= StatusExes::FromWord(kFormHidden);
    battle.BSC_SetDrawFlag(actor, false);
}

void ShowForm(BattleClass& battle, BTLACT& actor) {
    actor.statusEx.Clear(StatusExes::FromWord(kFormHidden));
    // SetShown may have stopped the object's playing, and the draw flag call is a separate matter,
    // so playing is switched on again here.
    if (actor.objCtrl != nullptr) actor.objCtrl->playing = true;
    battle.BSC_SetDrawFlag(actor, true);
}

// Another form of the monster in slots 4-11, drawn at random; -1 when there is none.
int OtherForm(BattleClass& battle, const BTLACT& actor) {
    // Fallen forms take part in the draw too, since the test is for slots in use. Callers must
    // check for -1 before they index act with the result.
    int slots[kMaskSlots];
    int n = 0;
    for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot)
        if (slot != actor.slot && battle.act[slot].inUse) slots[n++] = slot;
    return n > 0 ? slots[Game().Rand(n)] : -1;
}

// Ends nested actions one after another until the actor is no longer acting. Do not use it on the
// actor whose action is running; EneActionSwap leaves that one out and ends it with ResetAction.
void StopAction(BattleClass& battle, BTLACT& actor) {
    while (actor.isActing && actor.actDepth >= 0) battle.ResetAction(actor);
}

}  // namespace

// Plays the action that CheckEnemyAutoAction or the enemy's normal choice put into the schedule.
// The step is advanced first, so that when this entry runs again it goes on to the end of the
// command instead of playing the action twice.
void BattleClass::EneActionStart(BTLACT& actor, ActionEntry& entry) {
    if (entry.step == 0) {
        entry.step = 1;
        SetPlayAction(actor, schedule.enemyAutoAction);
        actions.rerunSlot = 1;
        return;
    }
    ChangeAction(actor, static_cast<int>(ActionId::CommandEnd));
}

void BattleClass::EneActionTransform(BTLACT& actor, ActionEntry& entry) {
    if (entry.step == 0) {
        // The change's second word is 0 for a quick change.
        Sound(entry.work[1] == 0 ? kSoundQuickTransform : kSoundTransform);
        entry.work[0] = 0;
        entry.step = 1;
    }
    if (entry.work[0] < kFlickerChanges) {
        const int change = entry.work[0]++;
        // Change 0 shows the new look and the looks then alternate, so change 11 shows the old one
        // again. The lasting switch is made after the flicker, below.
        ShowLook(actor, actor.anmIndex + change + 1);
        if (FlickerWait(change) > 0) SetWaitTime(FlickerWait(change));
        return;
    }
    PaletteCtrlClass& palette = Game().palette;
    // The old look's palette and picture are released while anmIndex still points to it. After the
    // flip LookSlot names the new look, and the same calls would destroy that one instead.
    palette.ResetPaletteEvent(LookSlot(actor));
    palette.DisposeImage(LookSlot(actor));
    actor.anmCtrl[actor.anmIndex & 1].Release();
    actor.anmIndex = (actor.anmIndex & 1) ^ 1;
    ShowLook(actor, actor.anmIndex);
    SetChrWaitAnim(actor);
    SetStatusPal(actor);
    ResetAction(actor);
}

// Brings an enemy back in two ways: out of hiding it rises at once, otherwise it flashes white,
// together with its linked slot if there is one, and appears in the next step. The return itself
// is completed in the last step, after the movement.
void BattleClass::EneActionReturn(BTLACT& actor, ActionEntry& entry) {
    QelObjCtrl* object = actor.objCtrl;
    switch (entry.step) {
        case 0:
            SetStatusPal(actor);
            if (actor.actionFlags.Has(ActionFlag::ReturnFromHiding)) {
                Rise(actor, kMoveFrames);
                ShowForm(*this, actor);
                SetWaitTime(kMoveFrames);
            } else {
                Game().palette.SetPaletteEvent(LookSlot(actor), static_cast<int>(PaletteEvent::OneShot), kWhite, 255,
                                               20, true, 0);
                if (actor.linkedSlot >= 0 && actor.linkedSlot < kActorCount)
                    Game().palette.SetPaletteEvent(LookSlot(act[actor.linkedSlot]),
                                                   static_cast<int>(PaletteEvent::OneShot), kWhite, 255, 20, true, 0);
            }
            entry.step = 1;
            return;
        case 1:
            ShowForm(*this, actor);
            if (object != nullptr && actor.resultBits.Has(Result::SecondGroup) && (actor.autoStatus & 0x8) != 0) {
                // This group enters from above: it is placed 256 over its base and falls for 15
                // frames, which fits inside the wait of 20 below.
                object->position = fVector3{float(actor.baseX), float(actor.baseY - kFallHeight), 0.0f};
                object->SetMove(float(actor.baseX), float(actor.baseY), 0.0f, kMoveFrames, -1);
            }
            SetWaitTime(20);
            entry.step = 2;
            return;
        default:
            actor.actionFlags.Clear(ActionFlag::ReturnFromHiding);
            ResetAction(actor);
            ReturnEnemy(actor);
            return;
    }
}

// Exchanges the two groups of enemies. The mask of those who change is fixed in step 0, a flicker
// alternates the groups, and then the leaving ones are killed and the arriving ones return with
// full hp.
void BattleClass::EneActionSwap(BTLACT& actor, ActionEntry& entry) {
    const bool second = actor.resultBits.Has(Result::SecondGroup);
    if (entry.step == 0) {
        // Who changes is settled before anything moves: the living of the actor's group and the fallen of the other.
        int mask = 0;
        for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
            const BTLACT& e = act[slot];
            if (!e.inUse) continue;
            const bool same = e.resultBits.Has(Result::SecondGroup) == second;
            // True for a living enemy of the actor's group and for a fallen one of the other. With
            // living own enemies in slots 4 and 5 and a fallen other in 6, the mask is 7; a fallen
            // enemy of the own group stays out.
            if (same != Fallen(e)) mask |= 1 << (slot - kFirstEnemySlot);
        }
        entry.work[1] = mask;
        entry.work[0] = 0;
        entry.step = 1;
    }
    const int mask = entry.work[1];
    if (entry.work[0] < kFlickerChanges) {
        const int change = entry.work[0]++;
        for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
            BTLACT& e = act[slot];
            if ((mask >> (slot - kFirstEnemySlot) & 1) == 0 || e.objCtrl == nullptr) continue;
            const bool shownAtStart = !Fallen(e);
            // Even changes show the opposite of the starting state and odd ones the starting
            // state, so one group is visible while the other is not. Change 11 is odd, and the
            // flicker ends as it began.
            SetShown(e, (change % 2 == 0) != shownAtStart);
        }
        if (FlickerWait(change) > 0) SetWaitTime(FlickerWait(change));
        return;
    }
    for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
        BTLACT& e = act[slot];
        if ((mask >> (slot - kFirstEnemySlot) & 1) == 0) continue;
        // Tested once per slot before anything is altered, so an enemy just killed here is not
        // brought back in the same pass.
        if (!Fallen(e)) {
            e.hp = 0;
            ClsDeadChrStatus(e);
            KillEnemy(e);
            if (formation.livingEnemyCount > 0) --formation.livingEnemyCount;
        } else {
            // The group bit tells the groups apart for the next swap, so the arrival keeps it.
            const bool group = e.resultBits.Has(Result::SecondGroup);
            e.hp = e.maxHp;
            ClsDeadChrStatus(e);
            CheckHP(e);
            ReturnEnemy(e);
            e.resultBits.Set(Result::SecondGroup, group);
            ++formation.livingEnemyCount;
        }
        // The actor's own action is the one running now; it ends after the loop, once all the
        // slots have been handled.
        if (&e != &actor) StopAction(*this, e);
        ClearCommand(e);
        InitATBWait(e);
    }
    ResetAction(actor);
}

// Three forms in slots 7-9 share their hp. The forms sink together, are hidden, and one drawn at
// random rises, possibly the one that was visible before.
void BattleClass::EneActionSandWorm(BTLACT& actor, ActionEntry& entry) {
    constexpr int kFirstForm = 7, kForms = 3;
    switch (entry.step) {
        case 0: {
            int lowest = -1;
            for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
                const BTLACT& e = act[slot];
                // The lowest positive hp counts for all enemies in use: 900, 750 and 0 all become
                // 750. Damage done to one form thus carries over to the next.
                if (e.inUse && e.hp > 0 && (lowest < 0 || e.hp < lowest)) lowest = e.hp;
            }
            if (lowest < 0) lowest = actor.hp;
            for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot)
                if (act[slot].inUse) act[slot].hp = lowest;
            Sound(kSoundSink);
            for (int slot = kFirstForm; slot < kFirstForm + kForms; ++slot)
                if (act[slot].inUse) Sink(act[slot], kMoveFrames);
            SetWaitTime(kMoveFrames);
            entry.step = 1;
            return;
        }
        case 1: {
            for (int slot = kFirstForm; slot < kFirstForm + kForms; ++slot) {
                if (!act[slot].inUse) continue;
                HideForm(*this, act[slot]);
                // Needed before Rise as well as for the hidden forms, because Sink has shrunk the
                // pictures to nothing.
                RestoreLook(act[slot]);
            }
            BTLACT& chosen = act[kFirstForm + Game().Rand(kForms)];
            if (chosen.inUse) {
                Rise(chosen, kMoveFrames);
                ShowForm(*this, chosen);
                SetWaitTime(kMoveFrames);
            }
            entry.step = kStepClose;
            return;
        }
        default:
            Sound(0);
            ResetAction(actor);
            StartReflectionDamage(true);
            topMessage.topMessageOpen = 0;
            EndCommandAction(actor);
            return;
    }
}

// Deals out a new real enemy among its copies in a single step: all get the same hp, the fallen
// return, and one drawn slot alone can be damaged.
void BattleClass::EneActionStalker(BTLACT& actor, ActionEntry& /*entry*/) {
    int lowest = -1;
    int present = 0;
    for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
        const BTLACT& e = act[slot];
        if (!e.inUse) continue;
        ++present;
        if (e.hp > 0 && !Fallen(e) && (lowest < 0 || e.hp < lowest)) lowest = e.hp;
    }
    if (lowest < 0) lowest = actor.hp > 0 ? actor.hp : 1;
    // Picks by count, so the slots in use must follow each other from kFirstEnemySlot. Three
    // present give slot 4, 5 or 6.
    const int real = present > 0 ? kFirstEnemySlot + Game().Rand(present) : -1;
    for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
        BTLACT& e = act[slot];
        if (!e.inUse) continue;
        // Fallen ones are revived before the roles are given out, so that a fallen enemy can also
        // be drawn as the real one. The hp is set before CheckHP is called.
        if (Fallen(e)) {
            ClsDeadChrStatus(e);
            e.hp = lowest;
            CheckHP(e);
            ClearCommand(e);
            InitATBWait(e);
            ReturnEnemy(e);
            ++formation.livingEnemyCount;
        }
        e.hp = lowest;
        if (slot == real) {
            e.statusEx.Clear(StatusEx::NoDamage);
        } else {
            // A copy loses its command, its wait and all statuses but those in kCopyKeeps. The
            // real one, unless it was just revived, keeps its own.
            e.statusEx |= StatusEx::NoDamage;
            e.status &= Statuses::FromWord(kCopyKeeps);
            InitATBWait(e);
            ClearCommand(e);
        }
    }
    ResetAction(actor);
    StartReflectionDamage(true);
    topMessage.topMessageOpen = 0;
    EndCommandAction(actor);
}

void BattleClass::EneActionAllDead(BTLACT& actor, ActionEntry& /*entry*/) {
    for (int slot = kFirstEnemySlot; slot <= kLastFormSlot; ++slot) {
        BTLACT& e = act[slot];
        // The actor itself is left standing; enemies that have already fallen are skipped so that
        // their death does not start again.
        if (&e == &actor || !e.inUse || Fallen(e)) continue;
        SetShown(e, false);
        DeadBtlCharacter(&e, false, false);
    }
    ResetAction(actor);
    StartReflectionDamage(true);
    topMessage.topMessageOpen = 0;
    EndCommandAction(actor);
}

void BattleClass::EneActionTransformFlicker(BTLACT& actor, ActionEntry& entry) {
    switch (entry.step) {
        case 0:
            Sound(kSoundForm);
            entry.work[1] = OtherForm(*this, actor);
            entry.work[0] = 0;
            entry.step = entry.work[1] < 0 ? kStepClose : 1;
            return;
        case 1: {
            BTLACT& other = act[entry.work[1]];
            if (entry.work[0] < kFlickerFrames) {
                // The count runs from 0 to 29, one change per call: even values draw the actor,
                // odd ones the other form. It ends on 29 with the other form showing, which
                // matches the lasting switch made next.
                const bool odd = (entry.work[0]++ & 1) != 0;
                if (odd) {
                    ShowForm(*this, other);
                    BSC_SetDrawFlag(actor, false);
                } else {
                    BSC_SetDrawFlag(other, false);
                    BSC_SetDrawFlag(actor, true);
                }
                return;
            }
            HideForm(*this, actor);
            ShowForm(*this, other);
            entry.step = kStepClose;
            return;
        }
        default:
            Sound(0);
            ResetAction(actor);
            StartReflectionDamage(true);
            topMessage.topMessageOpen = 0;
            return;
    }
}

// Moves the partner form to the actor's place under a screen flash while the actor's base position
// moves too, then swaps which one is shown. Without another form, the flash and the sound remain
// and the action simply ends.
void BattleClass::EneActionBariaChange(BTLACT& actor, ActionEntry& entry) {
    if (entry.step == 0) {
        StartScreenEffectFlush(screen.layerA, kWhite, 2, 1);
        Sound(kSoundForm);
        entry.work[1] = OtherForm(*this, actor);
        entry.step = 1;
        if (entry.work[1] >= 0 && actor.objCtrl != nullptr) {
            BTLACT& other = act[entry.work[1]];
            if (other.objCtrl != nullptr) other.objCtrl->SetMove(actor.objCtrl->position, kMoveFrames, -1);
            MoveBasePos(actor, kMoveFrames, true);
            flow.waitFlags |= WaitFlag::ObjectsMoving;
            SetWaitTime(kMoveFrames);
        }
        return;
    }
    if (entry.work[1] >= 0) {
        HideForm(*this, actor);
        ShowForm(*this, act[entry.work[1]]);
    }
    Sound(0);
    ResetAction(actor);
    StartReflectionDamage(true);
    topMessage.topMessageOpen = 0;
}

void BattleClass::EneActionChangeHider(BTLACT& actor, ActionEntry& entry) {
    const int options = actor.enemySlotMask;
    if (entry.step == 0) {
        int chosen = options & 0xff;
        // Reduces the mask to one of its bits: 0x05 leaves either 0x01 or 0x04, so slot 4 or slot
        // 6. The test for an empty mask keeps the draw from being made among zero entries.
        if ((options & kHiderOne) != 0 && chosen != 0) {
            int bits[kMaskSlots];
            int n = 0;
            for (int i = 0; i < kMaskSlots; ++i)
                if ((chosen >> i & 1) != 0) bits[n++] = i;
            chosen = 1 << bits[Game().Rand(n)];
        }
        int fallen = 0;
        for (int i = 0; i < kMaskSlots; ++i) {
            BTLACT& e = act[kFirstEnemySlot + i];
            if ((chosen >> i & 1) == 0 || !e.inUse) continue;
            if (Fallen(e)) {
                fallen |= 1 << i;
                e.resultBits.Clear(Result::SecondGroup);
                ReturnBtlCharacter(e, false);
            }
            if (e.objCtrl != nullptr) {
                e.objCtrl->position = fVector3{float(e.baseX), float(e.baseY - kDropHeight), 0.0f};
                e.objCtrl->SetMove(float(e.baseX), float(e.baseY), 0.0f, kMoveFrames, -1);
            }
            if ((options & kHiderKeepHidden) == 0) ShowForm(*this, e);
        }
        if ((options & kHiderSound) != 0) Sound(kSoundForm);
        // The second step needs the slots as drawn here, as a new draw could name another one, and
        // the list of those who had fallen, as they have been returned by then.
        entry.work[1] = chosen;
        entry.work[2] = fallen;
        entry.step = 1;
        flow.waitFlags |= WaitFlag::ObjectsMoving;
        SetWaitTime(kMoveFrames);
        return;
    }
    const int chosen = entry.work[1];
    for (int i = 0; i < kMaskSlots; ++i) {
        BTLACT& e = act[kFirstEnemySlot + i];
        if (!e.inUse) continue;
        if ((chosen >> i & 1) == 0) {
            HideForm(*this, e);
            continue;
        }
        if ((entry.work[2] >> i & 1) != 0) {
            // Those who came back start their wait after the drop has finished, not while they are
            // still falling.
            InitATBWait(e);
            ReturnEnemy(e);
        }
        if ((options & kHiderKeepHidden) == 0) ShowForm(*this, e);
    }
    ResetAction(actor);
}

// Makes the enemies match a slot mask: fallen ones in the mask return and living ones outside it
// fall. With kEnableLink it instead points every actor's linkedSlot at the lowest slot in the
// mask, the slot that EneActionReturn flashes along with the returning enemy.
void BattleClass::EneActionSetEnableChara(BTLACT& actor, ActionEntry& entry) {
    const int options = actor.enemySlotMask;
    const int mask = options & 0xff;
    const auto finish = [&] {
        ResetAction(actor);
        StartReflectionDamage(true);
        topMessage.topMessageOpen = 0;
        EndCommandAction(actor);
    };
    if ((options & kEnableLink) != 0) {
        for (int i = 0; i < kMaskSlots; ++i) {
            if ((mask >> i & 1) == 0) continue;
            for (BTLACT& a : act) a.linkedSlot = kFirstEnemySlot + i;
            break;
        }
        finish();
        return;
    }
    if (entry.step == 0) {
        // The returns and deaths below must not leave a changed serial behind, so the value is
        // kept and put back after the loop.
        const int serial = actions.actionSerial;
        for (int i = 0; i < kMaskSlots; ++i) {
            BTLACT& e = act[kFirstEnemySlot + i];
            if (!e.inUse || &e == &actor) continue;
            if ((mask >> i & 1) != 0) {
                if (!Fallen(e)) continue;
                e.resultBits.Clear(Result::SecondGroup);
                e.statusEx.Clear(StatusExes::FromWord(kFormHidden));
                ReturnBtlCharacter(e, (options & kEnableNoStatus) == 0);
            } else if ((options & kEnableKeepOthers) == 0 && !Fallen(e)) {
                SetShown(e, false);
                DeadBtlCharacter(&e, false, false);
                if ((options & kEnableRemoved) != 0) e.statusEx |= StatusExes::FromWord(kRemovedForm);
            }
        }
        actions.actionSerial = serial;
        entry.step = kStepClose;
        return;
    }
    const int own = actor.slot - kFirstEnemySlot;
    // The range test keeps the shift valid for an actor outside the mask's slots: a party slot 0
    // would give a shift of -4.
    const bool ownSet = mask != 0 && own >= 0 && own < kMaskSlots && (mask >> own & 1) != 0;
    // Decided before finish, while the actor's state is still the one the action was working with.
    // The loop in step 0 skipped the actor, so its own fall is settled here.
    const bool falls = (options & kEnableKeepOthers) == 0 && !Fallen(actor) && !ownSet;
    finish();
    // The fall starts the actor's death afresh, so it comes after the actor's own action has ended.
    if (falls) DeadBtlCharacter(&actor, false, false);
}

// The actor is the attacker and sole target of its current magic. Its death is not carried out
// here: Defeated is put into statusToAdd to be applied later, and an enemy's picture is hidden at
// once.
void BattleClass::ActionMyExprosion(BTLACT& actor, ActionEntry& entry) {
    if (entry.step == 0) {
        const TargetMode mode = actor.IsParty() ? TargetMode::GivenParty : TargetMode::GivenEnemy;
        SetAtkTargetBuf(static_cast<int>(mode), &actor, &actor, 1);
        actor.resultBits |= Result::Affected;
        PlayTargetMagicEffect(actor.currentMagic, actor, false);
        flow.waitFlags |= WaitFlag::EffectsPlaying;
        actor.resultBits |= Result::Missed | Result::NoPopup;
        entry.step = 1;
        return;
    }
    actor.statusToAdd |= Status::Defeated;
    actor.actionFlags |= ActionFlag::FallOnApply;
    if (!actor.IsParty()) BSC_SetDrawFlag(actor, false);
    ResetAction(actor);
}

// Lets one actor explode, then passes the magic to the first standing actor of the same side,
// which repeats this. If slot 5 starts among 4, 5 and 6, then 4 follows and 6 comes last; with
// nobody left the chain ends.
void BattleClass::ActionChainExprosion(BTLACT& actor, ActionEntry& entry) {
    if (entry.step == 0) {
        entry.step = 1;
        SetPlayAction(actor, static_cast<int>(ActionId::SelfExplosion));
        actions.rerunSlot = 1;
        return;
    }
    const int first = actor.IsParty() ? 0 : kFirstEnemySlot;
    const int last = actor.IsParty() ? kPartySlots - 1 : kActorCount - 1;
    for (int slot = first; slot <= last; ++slot) {
        BTLACT& next = act[slot];
        // The statusToAdd test catches actors whose explosion is over but whose death has not been
        // applied yet. Without it the chain could go back to them.
        if (!next.inUse || &next == &actor || Fallen(next) || next.statusToAdd.Has(Status::Defeated)) continue;
        next.currentMagic = actor.currentMagic;
        // An actor already inside an action gets the explosion on top of it, while an idle one
        // starts it as a fresh action.
        if (next.actDepth > 0)
            SetPlayAction(next, static_cast<int>(ActionId::ChainExplosion));
        else
            SetStartAction(next, static_cast<int>(ActionId::ChainExplosion));
        SetWaitAct(next);
        break;
    }
    ResetAction(actor);
}
