// Actors' moves on the battle field, their idle animation and the looping effect an idle actor shows. Positions are
// logical-screen units; the object holds them as floats. Game thread.

#include <cstdlib>

#include "battle/BattleClass.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Turns a raw mask word into the typed set that Has takes, so one test below can name several
// statuses.
Statuses S0(uint32_t word) {
    return Statuses::FromWord(word);
}
StatusExes S1(uint32_t word) {
    return StatusExes::FromWord(word);
}

// Touches bit 0 of flip and leaves the other bits as they are.
void SetMirror(QelObjCtrl* object, bool on) {
    if (object == nullptr) return;
    object->flip = on ? (object->flip | 1) : (object->flip & ~1);
}

// A negative id leaves the current animation running; the -1 that MoveActionPos passes relies on
// this.
void SetAnimation(QelObjCtrl* object, int id) {
    if (object != nullptr && id >= 0) object->anime.SetAnimeID(id);
}

}  // namespace

// Returns true when the object was placed or a move was started. Callers use that to decide
// whether to wait on ObjectsMoving, so a missing object, an actor already there and an airborne
// one must all give false.
bool BattleClass::MovePos(BTLACT& actor, int x, int y, int frames, int animId) {
    QelObjCtrl* object = actor.objCtrl;
    if (object == nullptr) return false;
    // Start minus target, so a positive dx means the target lies to the left.
    const int dx = static_cast<int>(object->position.x - static_cast<float>(x));
    if (dx == 0 && static_cast<int>(object->position.y) == y) return false;
    if (actor.HasEx(StatusEx::Airborne)) return false;
    // One frame per 16 units of horizontal travel: 376 to 320 gives 56 / 16 = 3. A purely vertical
    // move, or one under 16 units across, gives 0 and is placed at once below.
    if (frames == -1) frames = std::abs(dx) / 16;
    // A stiff actor still changes place, but neither the run nor the arrival animation is set on
    // it.
    const bool stiff = actor.Has(S0(0xc0));
    if (frames < 1) {
        object->position = fVector3{static_cast<float>(x), static_cast<float>(y), 0.0f};
        if (!stiff) SetAnimation(object, animId);
        return true;
    }
    object->SetMove(static_cast<float>(x), static_cast<float>(y), 0.0f, frames, stiff ? -1 : animId);
    if (actor.IsParty() || actor.isAnimated) SetMirror(object, dx < 0);
    if (!stiff) SetAnimation(object, actor.Has(Status::FormA) ? ActorAnim::RunFormA : ActorAnim::Run);
    return true;
}

bool BattleClass::MoveBasePos(BTLACT& actor, int frames, bool keepFacing) {
    int x = actor.baseX;
    const int y = actor.baseY;
    if (actor.IsParty()) {
        // With this status a party actor's base shifts by slot, for example slot 2 to 376 + 24 =
        // 400. TurnedRound is rewritten on each call, so it follows the status.
        if (actor.Has(S0(0x802))) {
            x = 376 + 12 * actor.slot;
            actor.resultBits |= Result::TurnedRound;
        } else {
            actor.resultBits.Clear(Result::TurnedRound);
        }
    }
    // Stored even when no move follows, because MoveActionPos later reads its x as the place to
    // step from.
    if (actor.objCtrl != nullptr) actor.objCtrl->referencePoint = fVector3{float(x), float(y), 0.0f};
    const bool moved = MovePos(actor, x, y, frames, 0);
    // Has to come after MovePos, which mirrors the sprite by its direction of travel.
    if (!keepFacing) {
        SetMirror(actor.objCtrl, actor.resultBits.Has(Result::TurnedRound) ||
                                     (actor.side == ActorSide::Enemy && actor.Has(S0(0x802))));
    }
    return moved;
}

bool BattleClass::MoveActionPos(BTLACT& actor, int frames) {
    int x = actor.baseX;
    if (actor.IsParty()) {
        // A party actor steps up to the limit and no further. In slot 1, not turned round, the
        // limit is 388: from 430 it goes to 388, from 350 it stays at 350.
        const int limit = (actor.resultBits.Has(Result::TurnedRound) ? 400 : 376) + 12 * actor.slot;
        const int destination = actor.objCtrl != nullptr ? static_cast<int>(actor.objCtrl->referencePoint.x) : limit;
        x = destination < limit ? destination : limit;
    }
    return MovePos(actor, x, actor.baseY, frames, -1);
}

// Later choices override earlier ones: idleAnimId, the away pose, the status poses, then the
// escape run. An acting actor skips the last two, so idleAnimId can still show during its action.
void BattleClass::SetChrWaitAnim(BTLACT& actor) {
    if (actor.HasEx(S1(0x200001))) {
        BSC_SetDrawFlag(actor, false);
        return;
    }
    int anim = actor.idleAnimId;
    if (actor.HasEx(StatusEx::Away)) anim = actor.Has(S0(0x30)) ? 0 : ActorAnim::AwayIdle;
    if (actor.animLocked) return;
    const bool enemySide = actor.side == ActorSide::Enemy || actor.side == ActorSide::Summon;
    const bool turned = actor.resultBits.Has(Result::TurnedRound) ||
                        (enemySide && (actor.Has(S0(0x20000802)) || actor.actionFlags.Has(ActionFlag::HoldAnimation)));
    actor.faceFlipped = turned ? 1 : 0;
    SetMirror(actor.objCtrl, turned);
    const bool blocked = turned || actor.Has(S0(0x838c2));
    bool idleEffect = true;
    if (!actor.isActing) {
        actor.fleePose = 0;
        // A thrall keeps its own pose under the conditions that would show another.
        const bool free = !actor.Has(Status::Thrall);
        if (actor.Has(Status::Defeated)) {
            anim = ActorAnim::Fallen;
            idleEffect = false;
        } else if (actor.Has(S0(0x2803245)) && free) {
            anim = ActorAnim::Weak;
        } else if (actor.HasEx(S1(0x1100000)) || actor.actionFlags.Has(ActionFlag::CounterMark)) {
            anim = ActorAnim::Guard;
            idleEffect = false;
        } else if (actor.Has(Status::Singing) && free) {
            anim = ActorAnim::Cast;
        }
        // Replaces whatever pose was chosen above. The mirror is set here because blocked covers
        // turned, so the sprite was left unmirrored.
        if (actor.IsParty() && !actor.Has(Status::Stop) && !actor.HasEx(StatusEx::Away) &&
            flow.resultFlags.Has(ResultFlag::HoldingEscape) && !blocked) {
            anim = actor.Has(Status::FormA) ? ActorAnim::RunFormA : ActorAnim::Run;
            actor.fleePose = 1;
            SetMirror(actor.objCtrl, true);
            idleEffect = false;
        }
    }
    // The pose is set first and then frozen, and the looping effect is given back. The other
    // branch sets playing again, so the first call after Stop ends resumes the animation.
    if (actor.Has(Status::Stop)) {
        FreeChrWaitMotion(actor);
        SetAnimation(actor.objCtrl, anim);
        if (actor.objCtrl != nullptr) actor.objCtrl->anime.playing = false;
        idleEffect = false;
    } else {
        SetAnimation(actor.objCtrl, anim);
        if (actor.objCtrl != nullptr) actor.objCtrl->anime.playing = true;
    }
    if (actor.actionFlags.Has(ActionFlag::ScriptedControl)) {
        SetChrStatusNoDisp(actor);
        FreeChrWaitMotion(actor);
    } else if (!actor.isActing) {
        SetChrStatusDisp(actor);
        if (idleEffect) SetChrWaitMotion(actor);
    }
}

// True only when a new effect was started. An actor holds one at a time, and a set number of 0 or
// below means it has none.
bool BattleClass::SetChrWaitMotion(BTLACT& actor) {
    if (actor.waitEffect != nullptr || actor.waitEffectSet <= 0) return false;
    QelEfcCtrl* effect = EffectPlay(actor.waitEffectSet, actor.waitEffectNo, &actor, &actor, actor.waitEffectParam, 7);
    if (effect == nullptr) return false;
    effect->keep = true;  // loops until the actor gives it back
    actor.waitEffect = effect;
    return true;
}

void BattleClass::FreeChrWaitMotion(BTLACT& actor) {
    if (actor.waitEffect == nullptr) return;
    // Undoes the keep set at the start; clearing the pointer afterwards lets SetChrWaitMotion
    // start a new effect.
    actor.waitEffect->keep = false;
    FreeEfcCtrl(*actor.waitEffect);
    actor.waitEffect = nullptr;
}

void BattleClass::SetAllWaitAnime() {
    for (BTLACT& actor : act) {
        // Acting actors are passed over so that the animation of their action is not replaced.
        if (actor.inUse && !actor.isActing) SetChrWaitAnim(actor);
    }
}
