// Instructions that act on actors: animations and idle motions, looks and forms, statuses, moves and base positions,
// actions and the weighted choice, commands, direct actions and their percentages, specials, members joining, the
// damage display and scripted control.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/ObjCtrl.h"

using namespace btl;

namespace {

// Length of the walk that MoveBasePos makes for a member who joins during the battle.
constexpr int kJoinWalkFrames = 15;
// Added to x only: the joining member starts this far from the base position, in the same row, and
// walks back to it.
constexpr float kJoinStartOffset = 272.0f;
// Bits 0-7 of a special's value each choose one enemy slot. Bit 8 lies outside this range, so
// kBscHiddenBySpecial (0x100) can travel in the same value without choosing an enemy.
constexpr int kEnemyMaskBits = 8;

// An out-of-range slot, such as the -1 of an empty one, gives null, so callers test the pointer
// and need no range check of their own.
BTLACT* ActorOf(BattleClass& battle, int slot) {
    return slot >= 0 && slot < kActorCount ? &battle.act[slot] : nullptr;
}

// The actor that idle motions go to: the linked one when the character has a link.
BTLACT& MotionActor(BattleClass& battle, BTLACT& character) {
    BTLACT* linked = ActorOf(battle, character.linkedSlot);
    return linked != nullptr ? *linked : character;
}

// An s16 operand, through a local value when the indirect byte is exactly 1.
int Indirect(const BattleClass& battle, int indirect, int id) {
    // Any indirect byte other than 1 leaves the operand as it is: with id 5, a byte of 1 gives the
    // content of local 5, while 0 or 2 gives 5 itself. A local number outside 0-127 reads as 0.
    if (indirect != 1) return id;
    return id >= 0 && id < kBattleLocals ? battle.script.btlLocalValue[id] : 0;
}

// Saturates instead of wrapping. It brings the 64-bit damage sums back into the 32-bit actor
// fields.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// The character instructions here read all their operands before they return for a missing
// character, because the next instruction starts where the reader stands. An early return placed
// above a read would make the interpreter take operands for instruction codes.
BscFlow BattleClass::OpAnimation(BscReader& code, BattleScriptContext& /*context*/) {
    const int anim = code.U8();
    const int hold = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr) return BscFlow::Next;
    c->actionFlags.Set(ActionFlag::HoldAnimation, hold != 0);
    // 0xff is no animation number but a request for the actor's waiting animation. For an actor
    // without an object only the hold flag changes.
    if (anim == 0xff) {
        SetChrWaitAnim(*c);
    } else if (c->objCtrl != nullptr) {
        c->objCtrl->anime.SetAnimeID(anim);
    }
    return BscFlow::Next;
}

BscFlow BattleClass::OpIdleMotion(BscReader& code, BattleScriptContext& /*context*/) {
    const int motion = code.U8();
    const int a = code.S16();
    const int b = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr) return BscFlow::Next;
    BTLACT& actor = MotionActor(*this, *c);
    // The running motion is released before its three describing fields are overwritten, and
    // SetChrWaitMotion then starts the new one once they are filled in.
    FreeChrWaitMotion(actor);
    // Stored one higher than the operand, so motion 0 becomes 1 and 0 is left to mean no motion,
    // which is what OpIdleMotionOff writes.
    actor.waitEffectSet = motion + 1;
    actor.waitEffectNo = a;
    actor.waitEffectParam = b;
    SetChrWaitMotion(actor);
    return BscFlow::Next;
}

BscFlow BattleClass::OpIdleMotionOff(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    BTLACT* c = GetBscCharacter();
    if (c == nullptr) return BscFlow::Next;
    BTLACT& actor = MotionActor(*this, *c);
    FreeChrWaitMotion(actor);
    actor.waitEffectSet = actor.waitEffectNo = actor.waitEffectParam = 0;
    return BscFlow::Next;
}

BscFlow BattleClass::OpTransform(BscReader& code, BattleScriptContext& /*context*/) {
    const int form = code.S16();
    const int a = code.U8();
    const int b = code.U8();
    BTLACT* c = GetBscCharacter();
    // Only enemies can change form. For anyone else the operands are consumed and the script goes
    // on in the same step; a real change yields.
    if (code.Failed() || c == nullptr || c->side != ActorSide::Enemy) return BscFlow::Next;
    c->resultBits |= Result::LookChange;
    SetEnemyTransform(*c, form, a, b != 0);
    return BscFlow::Yield;
}

// Despite its name, the first operand picks a status word (BscStatusWord) and not an actor. Mode 0
// sets the mask's bits and mode 1 clears them: with word 6 and mask 3, mode 0 gives 7 and mode 1
// gives 4. Any other mode writes the word back unchanged.
BscFlow BattleClass::OpStatus(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    const uint32_t mask = static_cast<uint32_t>(code.S32());
    const int mode = code.U8();
    // Must come before the word is written, because a failed read delivers 0 for the mask or the
    // mode, and mode 0 is a valid one.
    if (code.Failed()) return BscFlow::End;
    uint32_t s = static_cast<uint32_t>(BSC_GetStatus(who));
    if (mode == 0) s |= mask;
    if (mode == 1) s &= ~mask;
    BSC_SetStatus(who, static_cast<int>(s));
    return BscFlow::Next;
}

BscFlow BattleClass::OpMemberModel(BscReader& code, BattleScriptContext& /*context*/) {
    const int model = code.S16();
    const int a = code.U8();
    const int b = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr || !c->IsParty() || c->member == nullptr) return BscFlow::Next;
    MODEL_OVERRIDE& over = c->member->modelOverride;
    // Model 0 switches the override off, yet the other fields are still stored. The model is then
    // set again from the override, and the waiting animation is restarted after it.
    over.enabled = model != 0 ? 1 : 0;
    over.image = model;
    over.variant = a;
    over.animation = b;
    SetBtlPlayerModel(*c);
    SetChrWaitAnim(*c);
    return BscFlow::Next;
}

BscFlow BattleClass::OpEnemyChange(BscReader& code, BattleScriptContext& /*context*/) {
    const int enemy = code.S16();
    const int flag = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr || c->side != ActorSide::Enemy) return BscFlow::Next;
    // The parameters are replaced first and the look follows only if the enemy number has a
    // record. Without one the enemy keeps its old image, but LookChange is still set and the step
    // still yields.
    SetEnemyBaseParam(*c, enemy);
    c->resultBits |= Result::LookChange;
    if (const MONSTER_DATA* record = Game().GetEnemyData(enemy); record != nullptr)
        SetEnemyTransform(*c, record->image, record->imageVariant, flag != 0);
    return BscFlow::Yield;
}

BscFlow BattleClass::OpSwap(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    if (BTLACT* c = GetBscCharacter(); c != nullptr) SetStartAction(*c, static_cast<int>(ActionId::Swap));
    return BscFlow::Yield;
}

BscFlow BattleClass::OpMemberJoins(BscReader& code, BattleScriptContext& /*context*/) {
    const int member = code.U8();
    if (!code.Failed()) BscMemberJoins(member);
    return BscFlow::Next;
}

// Brings a member into the running battle. The actor gets its party place and parameters first,
// then a clean action state, a base position, the walk in, and last a fresh ATB wait.
void BattleClass::BscMemberJoins(int member) {
    // A member who is already in the battle is not added again, so running the instruction twice
    // neither fills a second slot nor raises partyCount twice. The count also stays as it was when
    // no actor is free.
    if (BSC_SearchCharacter(static_cast<int>(BscSearch::Member), member) != nullptr) return;
    BTLACT* actor = SearchFreeAct(0);
    if (actor == nullptr) return;
    GameClass& game = Game();
    game.field.SetPartyMember(actor->slot, member);
    SetBtlPlayerParam(*actor, member);
    ++formation.partyCount;
    ResetChrAction(*actor);
    actor->runCommand = 0;
    SetChrWaitAnim(*actor);
    SetChrStatusNoDisp(*actor);
    SetPlayerBasePos(*actor);
    // Needs the base position set just above. The reference point goes straight to the base while
    // the drawn position starts 272 further along x: with a base x of 400 the member appears at
    // 672 and walks to 400 in 15 frames.
    if (QelObjCtrl* object = actor->objCtrl; object != nullptr) {
        const float x = static_cast<float>(actor->baseX), y = static_cast<float>(actor->baseY);
        object->referencePoint = fVector3{x, y, 0.0f};
        object->position = fVector3{x + kJoinStartOffset, y, 0.0f};
    }
    MoveBasePos(*actor, kJoinWalkFrames, true);
    InitATBWait(*actor);
}

// The frame count matters only for the Base and Action kinds, and x and y only for Relative and
// Absolute. All four operands are present for every kind, so they are always read.
BscFlow BattleClass::OpMove(BscReader& code, BattleScriptContext& /*context*/) {
    const int kind = code.U8();
    const int x = code.S16();
    const int y = code.S16();
    const int frames = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr) return BscFlow::Next;
    switch (static_cast<BscMove>(kind)) {
        case BscMove::Relative:
        case BscMove::Absolute: {
            QelObjCtrl* object = c->objCtrl;
            if (object == nullptr) break;
            // A reference into the object, so the assignment below moves the reference point
            // itself. Relative moves therefore add up: from (100, 50), an operand of (-20, 10)
            // gives (80, 60), and the same instruction again gives (60, 70).
            fVector3& to = object->referencePoint;
            const bool relative = kind == static_cast<int>(BscMove::Relative);
            to = fVector3{static_cast<float>(x) + (relative ? to.x : 0.0f),
                          static_cast<float>(y) + (relative ? to.y : 0.0f), 0.0f};
            MovePos(*c, static_cast<int>(to.x), static_cast<int>(to.y), -1, -1);
            // An enemy's base moves along with it, so the new place becomes its home. A party
            // member's base is left alone, and a later Base move can still lead back to it.
            if (c->side == ActorSide::Enemy) {
                c->baseX = static_cast<int>(to.x);
                c->baseY = static_cast<int>(to.y);
            }
            break;
        }
        case BscMove::Base: MoveBasePos(*c, frames, true); break;
        case BscMove::Action: MoveActionPos(*c, frames); break;
    }
    return BscFlow::Next;
}

BscFlow BattleClass::OpMoveWait(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    // The script does not poll for the end of the movement; it raises the wait flag and gives up
    // the step.
    flow.waitFlags |= WaitFlag::ObjectsMoving;
    return BscFlow::Yield;
}

BscFlow BattleClass::OpBasePosition(BscReader& code, BattleScriptContext& /*context*/) {
    const int mode = code.U8();
    const int x = code.S16();
    const int y = code.S16();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr) return BscFlow::Next;
    QelObjCtrl* object = c->objCtrl;
    switch (static_cast<BscBasePos>(mode)) {
        case BscBasePos::FromHome:
            // Measured from where the object is drawn now, not from the old base or the reference
            // point. Without an object the base does not change.
            if (object != nullptr) {
                c->baseX = static_cast<int>(static_cast<float>(x) + object->position.x);
                c->baseY = static_cast<int>(static_cast<float>(y) + object->position.y);
            }
            break;
        case BscBasePos::PartyRule:
            // Rows are 42 apart from 80 down: slot 0 gives 80, slot 2 gives 164. The script's
            // offsets are added only after SetPlayerBasePos, so they shift the position it leaves.
            c->baseY = 80 + 42 * c->slot;
            SetPlayerBasePos(*c);
            c->baseX += x;
            c->baseY += y;
            break;
        case BscBasePos::Absolute:
            c->baseX = x;
            c->baseY = y;
            break;
    }
    // Keeps the reference point equal to the base after every mode. The drawn position is not
    // touched, so the actor does not jump here.
    if (object != nullptr)
        object->referencePoint = fVector3{static_cast<float>(c->baseX), static_cast<float>(c->baseY), 0.0f};
    return BscFlow::Next;
}

BscFlow BattleClass::OpAction(BscReader& code, BattleScriptContext& /*context*/) {
    const int type = code.U8();
    const int id = code.S16();
    if (code.Failed()) return BscFlow::End;
    // Only a result of 1 ends the step; with any other result the script goes on to its next
    // instruction at once.
    return BSC_SetAction(type, id) == 1 ? BscFlow::Yield : BscFlow::Next;
}

BscFlow BattleClass::OpWeightedAction(BscReader& code, BattleScriptContext& /*context*/) {
    return BscWeightedChoice(code) ? BscFlow::Yield : BscFlow::Next;
}

namespace btl {

// Takes the weights off the roll one by one, each found at byte 1 of its five-byte entry. With
// weights 30 and 70, a roll of 30 falls to 0 and picks entry 0, while 31 leaves 1, then -69, and
// picks entry 1. A roll of 101 exceeds the total and gives -1.
int ChooseWeighted(ByteView entries, int n, int roll) {
    for (int i = 0; i < n; ++i) {
        roll -= entries.U8(5 * static_cast<int64_t>(i) + 1);
        if (roll <= 0) return i;
    }
    return -1;
}

}  // namespace btl

bool BattleClass::BscWeightedChoice(BscReader& code) {
    const int n = code.U8();
    const int64_t first = code.Position();
    // Steps over the whole list before anything is chosen, so the reader stands on the next
    // instruction whichever entry wins. With 3 entries starting at offset 200 it moves to 215.
    code.Seek(first + 5 * static_cast<int64_t>(n));
    const ByteView entries = script.scriptData.Slice(first, 5 * static_cast<int64_t>(n));
    // The list must lie wholly inside the file, with at least one byte after it for the next
    // instruction. Otherwise the reader is sent to -1, outside the file, so that the next read
    // fails and the script ends.
    if (code.Failed() || entries.size() != 5 * n || !script.scriptData.Contains(code.Position(), 1)) {
        code.Seek(-1);
        return false;
    }
    // An empty list leaves the current targets and action alone, and no random number is drawn for
    // it.
    if (n == 0) return false;
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += entries.U8(5 * i + 1);
    const int pick = ChooseWeighted(entries, n, Game().Rand(sum));
    // When no entry is picked, the target code Nothing and type -1 are still passed on, so the
    // previous targets are not silently kept.
    const int target = pick >= 0 ? entries.U8(5 * pick) : BscTargetCode::Nothing;
    const int type = pick >= 0 ? entries.U8(5 * pick + 2) : -1;
    const int id = pick >= 0 ? entries.S16Be(5 * pick + 3) : -1;
    BSC_SetTarget(target);
    return BSC_SetAction(type, id) == 1;
}

// Gives the character a command and ends the script. Without a character the script simply
// continues.
BscFlow BattleClass::OpCommand(BscReader& code, BattleScriptContext& /*context*/) {
    const int command = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr) return BscFlow::Next;
    topMessage.topMessageOpen = 0;
    // Bounded by the stack's depth, so a reset that leaves the stack as it was cannot hold the game.
    for (int i = 0; i <= kActionStackDepth && c->actDepth >= 0; ++i) ResetAction(*c);
    SetCommand(*c, command);
    c->resultBits.Clear(Result::InCommandQueue);
    c->resultBits |= Result::Charging;
    return BscFlow::End;
}

BscFlow BattleClass::OpCommandClear(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    BTLACT* c = GetBscCharacter();
    if (c == nullptr) return BscFlow::Next;
    ClearCommand(*c);
    ClsChrGuard(*c);
    InitATBWait(*c);
    return BscFlow::Next;
}

// All subs share the first five operands; each case then reads its own tail. The negate byte
// reaches only Attack and FixedDamage, and byTarget only FixedDamage.
BscFlow BattleClass::OpDirectAction(BscReader& code, BattleScriptContext& /*context*/) {
    const int sub = code.U8();
    const bool negate = code.U8() != 0;
    const bool byTarget = code.U8() != 0;
    // Read in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; two reads inside one call could swap the operands.
    const int indirect = code.U8();
    const int percent = Indirect(*this, indirect, code.S16());
    if (code.Failed()) return BscFlow::End;
    BTLACT* c = GetBscCharacter();
    switch (static_cast<BscDirect>(sub)) {
        case BscDirect::Attack: {
            const int element = code.U8();
            const int race = code.U8();
            const int attack = code.S16();
            if (code.Failed() || c == nullptr) break;
            // The weapon values of the hand in use are loaded first, then the percentage and
            // extras are laid over them for this one attack.
            SetUseWeaponParamForHand(*c, c->usedHand);
            c->attackPct = percent;
            c->extraElement = element;
            c->extraRaceKiller = race;
            BSC_SetAttackStatus(*c, attack);
            SetTargetNormalPhysicAttack(*c, negate);
            // The adjustments must not leak into the character's next action. This also discards
            // whatever instructions 0x6f and 0x71 had put into these fields earlier.
            c->attackPct = c->multiplierPct = 100;
            c->extraElement = c->extraRaceKiller = 0;
            BSC_ClearAttackStatus(*c);
            break;
        }
        case BscDirect::Magic: {
            const int magic = code.S16();
            // Magic numbers of 0 and below do nothing, and the percentages then keep their earlier
            // values.
            if (code.Failed() || c == nullptr || magic <= 0) break;
            c->attackPct = percent;
            c->multiplierPct = 100;
            SetUseMagicParam(*c, magic);
            c->currentMagic = magic;
            SetTargetMagicDamage(*c);
            c->attackPct = c->multiplierPct = 100;
            break;
        }
        case BscDirect::FixedDamage: BscFixedDamage(code, negate, byTarget, percent); break;
        case BscDirect::Steal: {
            const int steal = code.S16();
            if (code.Failed() || c == nullptr) break;
            // The loop runs over its own copy of the list, so a change to the target buffer during
            // the calls cannot disturb it.
            const TargetList list = targets.targetBuf;
            for (int i = 0; i < list.count && i < kActorCount; ++i) {
                BTLACT* t = list.actors[i];
                if (t == nullptr) continue;
                // Only 1 and 2 have a meaning; any other value passes over every target without
                // effect.
                if (steal == 1) CalcStealMoney(*c, *t);
                if (steal == 2) CalcSteal(*c, *t);
            }
            break;
        }
    }
    return BscFlow::Next;
}

// Works out one amount per target from a script value, a percentage and a random spread, and adds
// it to the pending HP (which 0) or MP (which 1) change. The amount is subtracted, so damage makes
// the deltas negative and the negate flag turns it into recovery.
void BattleClass::BscFixedDamage(BscReader& code, bool negate, bool byTarget, int percent) {
    const int which = code.U8();
    const int low = code.S8();
    const int high = code.S8();
    const int k = code.U8();
    const int id = code.S32();
    if (code.Failed()) return;
    BTLACT* c = GetBscCharacter();
    // Stays null when no script is running or the depth is out of range; the value is then read
    // without switching the character.
    BattleScriptContext* context = script.scriptDepth >= 0 && script.scriptDepth < kScriptContexts
                                       ? &script.scriptContext[script.scriptDepth]
                                       : nullptr;
    GameClass& game = Game();
    const TargetList list = targets.targetBuf;
    for (int i = 0; i < list.count && i < kActorCount; ++i) {
        BTLACT* t = list.actors[i];
        if (t == nullptr) continue;
        // The acting character's MissesRace20 flag is what makes these targets immune; without it,
        // noSurprise and the race bits have no influence here.
        const bool spared = c != nullptr && c->actionFlags.Has(ActionFlag::MissesRace20) &&
                            (t->noSurprise != 0 || (t->raceBits & kRaceElusive) != 0);
        // Sparing applies only when there is an acting character. A spared target is marked as
        // missed and its deltas stay untouched.
        if (c != nullptr && (spared || t->HasEx(kBscFixedDamageSparedEx) || t->Has(kBscFixedDamageSpared))) {
            t->resultBits |= Result::Missed;
            continue;
        }
        int v = 0;
        if (byTarget && context != nullptr) {
            // The value is looked up as if the target were the script's character, so a kind such
            // as HP percentage refers to the target. The slot must be put back at once, since the
            // context belongs to the running script and later instructions would otherwise act on
            // the target.
            const int kept = context->characterSlot;
            context->characterSlot = t->slot;
            v = BSC_GetValue(k, id);
            context->characterSlot = kept;
        } else {
            // Read again for each target rather than once before the loop, so a random value kind
            // can give each target a different amount.
            v = BSC_GetValue(k, id);
        }
        // Computed in 64 bits because percent times value can exceed 32 bits. The division drops
        // the fraction: 50 percent of 3 is 1.
        const int64_t base = int64_t{percent} * v / 100;
        // Counts hundredths of a percent, which gives a finer spread than whole percents. If high
        // is not above low, nothing is drawn and the spread is exactly low.
        const int64_t span = (int64_t{high} - low) * 100;
        const int64_t roll = span > 0 && span <= INT32_MAX ? game.Rand(static_cast<int>(span)) : 0;
        // With a base of 1000, low -10 and high 10, the span is 2000. A roll of 500 gives (500 -
        // 1000) * 1000 / 10000 = -50, so the amount is 950.
        int64_t d = base + (roll + int64_t{low} * 100) * base / 10000;
        if (negate) d = -d;
        if (which == 0) {
            // Adds to what earlier hits left in the delta and does not replace it. The sum is
            // formed in 64 bits and saturated before CheckDamageHPMax sees it.
            t->hpDelta = Clamp32(int64_t{t->hpDelta} - d);
            t->resultBits |= Result::Affected | Result::Hurt | Result::HpChange;
            CheckDamageHPMax(*t);
        } else if (which == 1) {
            t->mpDelta = LimitMpDelta(int64_t{t->mpDelta} - d);
            t->resultBits |= Result::Affected | Result::Hurt | Result::MpChange;
        }
    }
}

BscFlow BattleClass::OpAttackPercent(BscReader& code, BattleScriptContext& /*context*/) {
    const int indirect = code.U8();
    const int v = Indirect(*this, indirect, code.S16());
    // The percentage stays on the character until instruction 0x70 or a direct attack or magic
    // sets it back to 100.
    if (BTLACT* c = GetBscCharacter(); !code.Failed() && c != nullptr) c->attackPct = v;
    return BscFlow::Next;
}

BscFlow BattleClass::OpAttackPercentReset(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    if (BTLACT* c = GetBscCharacter(); c != nullptr) c->attackPct = 100;
    return BscFlow::Next;
}

BscFlow BattleClass::OpAttackExtras(BscReader& code, BattleScriptContext& /*context*/) {
    const int element = code.U8();
    const int race = code.U8();
    const int attack = code.S16();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr) return BscFlow::Next;
    c->extraElement = element;
    c->extraRaceKiller = race;
    BSC_SetAttackStatus(*c, attack);
    // A second copy is kept in the script state, independent of the character, so
    // OpAttackExtrasReset has to clear both.
    script.scriptAttackStatus = attack;
    return BscFlow::Next;
}

BscFlow BattleClass::OpAttackExtrasReset(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    if (BTLACT* c = GetBscCharacter(); c != nullptr) {
        c->extraElement = c->extraRaceKiller = 0;
        BSC_ClearAttackStatus(*c);
    }
    // Cleared even when there is no character, so that no attack status outlives the reset.
    script.scriptAttackStatus = 0;
    return BscFlow::Next;
}

BscFlow BattleClass::OpMultiplierPercent(BscReader& code, BattleScriptContext& /*context*/) {
    const int indirect = code.U8();
    const int v = Indirect(*this, indirect, code.S16());
    // This is multiplierPct2, a different field from the multiplierPct that direct actions reset,
    // so it survives them and lasts until instruction 0x74.
    if (BTLACT* c = GetBscCharacter(); !code.Failed() && c != nullptr) c->multiplierPct2 = v;
    return BscFlow::Next;
}

BscFlow BattleClass::OpMultiplierPercentReset(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    if (BTLACT* c = GetBscCharacter(); c != nullptr) c->multiplierPct2 = 100;
    return BscFlow::Next;
}

BscFlow BattleClass::OpPriority(BscReader& code, BattleScriptContext& /*context*/) {
    const int p = code.U8();
    BTLACT* c = GetBscCharacter();
    if (code.Failed() || c == nullptr || c->objCtrl == nullptr) return BscFlow::Next;
    // 0xff restores the priority that GetActPriority works out for the actor, so 255 itself cannot
    // be set through this instruction.
    c->objCtrl->priority = p == 0xff ? GetActPriority(*c) : p;
    return BscFlow::Next;
}

BscFlow BattleClass::OpSpecial(BscReader& code, BattleScriptContext& /*context*/) {
    const int kind = code.S8();
    const int v = code.S16();
    if (code.Failed()) return BscFlow::End;
    return RunSpecial(kind, v);
}

// Runs in two stages: Victory and the masked kinds work without a character, while the remaining
// kinds need one and are reached only after the null check between the two switches.
BscFlow BattleClass::RunSpecial(int kind, int value) {
    BTLACT* c = GetBscCharacter();
    // Stored for every kind before anything is decided, including kinds that do nothing else with
    // the value.
    if (c != nullptr) c->enemySlotMask = value;
    // Applies a change to each enemy whose bit is set, with bit 0 standing for the first enemy
    // slot. A value of 5 reaches the first and third slots; slots not in use are skipped.
    const auto eachMasked = [&](auto f) {
        for (int i = 0; i < kEnemyMaskBits; ++i) {
            BTLACT& enemy = act[kFirstEnemySlot + i];
            if ((value & (1 << i)) != 0 && enemy.inUse != 0) f(enemy);
        }
    };
    switch (static_cast<BscSpecial>(kind)) {
        case BscSpecial::Victory:
            // Target selection and the command menu are shut before the phase changes, so no input
            // window stays open into the victory phase.
            targetWindow.targetSelecting = 0;
            EndBattleMenu(false);
            commandMenu.menuOpen = 0;
            commandMenu.menuLive = 0;
            flow.resultFlags |= ResultFlag::Victory;
            BattleScaduleChange(static_cast<int>(Phase::Victory));
            for (int slot = 0; slot < kPartySlots; ++slot) SetChrStatusNoDisp(act[slot]);
            return BscFlow::Yield;
        case BscSpecial::ShowMask:
            eachMasked([&](BTLACT& e) {
                e.statusEx.Clear(StatusEx::Hidden);
                // The enemy is visible again but cannot act, be damaged or be targeted.
                e.statusEx |= kBscSpecialShown;
                BSC_SetDrawFlag(e, true);
            });
            return BscFlow::Next;
        case BscSpecial::ShowMaskClear:
            eachMasked([&](BTLACT& e) {
                e.statusEx.Clear(kBscSpecialCleared);
                BSC_SetDrawFlag(e, true);
            });
            return BscFlow::Next;
        case BscSpecial::HideMask:
            eachMasked([&](BTLACT& e) {
                e.statusEx.Clear(StatusEx::Hidden);
                e.statusEx |= kBscSpecialHidden;
                BSC_SetDrawFlag(e, false);
                // Written both ways, so a later use without the bit resets the byte: 0x103 hides
                // the first two enemies and sets it to 1, while 3 hides the same two and sets it
                // to 0.
                e.hiddenByScript = (value & kBscHiddenBySpecial) != 0 ? 1 : 0;
            });
            return BscFlow::Next;
        case BscSpecial::HideMaskAll:
            eachMasked([&](BTLACT& e) {
                e.statusEx |= kBscSpecialHiddenAll;
                BSC_SetDrawFlag(e, false);
            });
            return BscFlow::Next;
        default: break;
    }
    // The kinds below all act on the character. Those that start an action yield, while those that
    // only change data let the script go on in the same step.
    if (c == nullptr) return BscFlow::Next;
    switch (static_cast<BscSpecial>(kind)) {
        case BscSpecial::DeadKeep: SetStartAction(*c, static_cast<int>(ActionId::EnemyDeadKeep)); return BscFlow::Yield;
        case BscSpecial::SetEnableChara:
            SetStartAction(*c, static_cast<int>(ActionId::SetEnableChara));
            return BscFlow::Yield;
        case BscSpecial::ChangeHider:
            SetStartAction(*c, static_cast<int>(ActionId::ChangeHider));
            return BscFlow::Yield;
        case BscSpecial::Fall: DeadBtlCharacter(c, true, false); return BscFlow::Next;
        case BscSpecial::Drops:
            // The side check is the only difference from DropsAlways, which adds the drops
            // whatever side the character is on.
            if (c->side == ActorSide::Enemy) AddEnemyDropData(*c);
            return BscFlow::Next;
        case BscSpecial::BossDead2: SetStartAction(*c, static_cast<int>(ActionId::BossDead2)); return BscFlow::Yield;
        case BscSpecial::HideSelf:
            BSC_SetDrawFlag(*c, false);
            c->statusEx |= StatusEx::Hidden;
            return BscFlow::Next;
        case BscSpecial::DropsAlways: AddEnemyDropData(*c); return BscFlow::Next;
        default: return BscFlow::Next;
    }
}

BscFlow BattleClass::OpDamageDisplay(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    // The stored wait setting is handed over as a plain yes or no, and the step ends so the
    // display can run.
    StartDamageAction(damage.damageDisplayWait != 0);
    return BscFlow::Yield;
}

BscFlow BattleClass::OpApply(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    StartReflectionDamage(false);
    return BscFlow::Yield;
}

BscFlow BattleClass::OpReserveDisplay(BscReader& /*code*/, BattleScriptContext& /*context*/) {
    // Only reserves the display, so unlike OpDamageDisplay it does not give up the step.
    ReservDamageAction();
    return BscFlow::Next;
}

BscFlow BattleClass::OpEventOn(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    // The three event instructions share this call and differ only in its two flags: on without
    // restore here, on with restore for 0xfb, and off for 0xfc. The operand is a group selector
    // (BscWho), so no current character is needed.
    if (!code.Failed()) BSC_SetEventStartParam(who, true, false);
    return BscFlow::Next;
}

BscFlow BattleClass::OpEventOnRestore(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    if (!code.Failed()) BSC_SetEventStartParam(who, true, true);
    return BscFlow::Next;
}

BscFlow BattleClass::OpEventOff(BscReader& code, BattleScriptContext& /*context*/) {
    const int who = code.U8();
    if (!code.Failed()) BSC_SetEventStartParam(who, false, false);
    return BscFlow::Next;
}
