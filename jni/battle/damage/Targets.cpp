// Targets: the working, attack and reflection buffers, the filter that decides who may be a target, the target modes
// of actions and scripts, random and special picks, the mark a hit leaves, the back row of enemies and the enemy
// groups. Game thread.

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

// The filter, the count of effective targets, the row check and the enemy groups treat these two
// statuses differently: the filter can admit such actors through flags, the other three leave them
// out.
constexpr Statuses kFallen = Status::Petrified | Status::Defeated;
// No target flag lifts these; SetTarget tests them before it looks at any flag.
constexpr StatusExes kNeverTargeted =
    StatusEx::Hidden | StatusEx::Untargetable | StatusEx::Removed | StatusEx::Summoned;
// Wider than the filter where Airborne and OutOfReach are concerned: the filter may admit such an
// actor as a target, yet CalcYuukouTarget will not count it.
constexpr StatusExes kNotEffective =
    StatusEx::Hidden | StatusEx::Untargetable | StatusEx::Airborne | StatusEx::OutOfReach | StatusEx::Removed;
// Statuses of which mode 25 keeps one bearer.
constexpr Statuses kMarkedByMode25 = Status::Float | Status::Images | Status::Regen | Status::Haste |
                                     Status::MagicWard | Status::PhysicalWard | Status::Reflect;

// The party's side: party actors and the summoned monster of slot 12.
bool OnPartySide(const BTLACT& actor) {
    return actor.IsParty() || actor.slot == kSummonSlot;
}

bool IsEnemyActor(const BTLACT& actor) {
    return actor.side == ActorSide::Enemy;
}

// The kind value of a party target's member (the member record's character value).
int MemberKind(const BTLACT& actor) {
    // An actor without a member record reads as kind 0, so it passes the KindZero test of
    // SetTarget and fails the KindOne test.
    return actor.member != nullptr ? actor.member->characterValue : 0;
}

void Clear(TargetList& list) {
    list.count = 0;
    // Emptying the entries matters as much as the count: SetTargetBuf_Refrec and SetTargetBuf_Last
    // read the reflection buffer by the attack buffer's index and take null as "not reflected",
    // without looking at its count.
    for (BTLACT*& actor : list.actors) actor = nullptr;
}

void Append(TargetList& list, BTLACT* actor) {
    // A full list drops further actors silently. A null actor is stored and counted, so the loops
    // over a list test each entry.
    if (list.count >= 0 && list.count < kActorCount) list.actors[list.count++] = actor;
}

// Two entries are the same actor when their slots match; null entries are passed over.
bool Contains(const TargetList& list, const BTLACT& actor) {
    for (int i = 0; i < list.count && i < kActorCount; ++i) {
        if (list.actors[i] != nullptr && list.actors[i]->slot == actor.slot) return true;
    }
    return false;
}

// Slots of a side as the random and special picks see them: 0 the party slots, any other value the enemy slots.
struct SlotRange {
    // Both ends belong to the range, so the loops over it run with <=.
    int first, last;
};
SlotRange SideSlots(int side) {
    return side == 0 ? SlotRange{0, kPartySlots - 1} : SlotRange{kFirstEnemySlot, kActorCount - 1};
}

}  // namespace

// Favours early candidates for a roll of 0 .. 2 * candidates - 1. With three candidates, rolls 0,
// 1 and 2 give index 0, rolls 3 and 4 index 1, and roll 5 index 2, which makes the weights 3, 2
// and 1. A lone candidate gets both of its rolls.
int btl::WeightedPickIndex(int roll, int candidates) {
    for (int i = 0; i < candidates; ++i) {
        if (roll - 2 - 2 * i <= 0) return i;
    }
    // Rolls beyond the expected range land on the last candidate. With no candidates the result is
    // 0, which is not a valid index, so the caller has to rule out an empty list first.
    return candidates > 0 ? candidates - 1 : 0;
}

void BattleClass::ClearTarget() {
    Clear(targets.targetBuf);
}

void BattleClass::ClearAtkTarget() {
    Clear(targets.atkTargetBuf);
}

void BattleClass::ClearRefrecTarget() {
    Clear(targets.reflectTargetBuf);
}

// Holds one level only: a second push before PopTarget overwrites the first. The reflection buffer
// is not saved.
void BattleClass::PushTarget() {
    targets.savedFlags = targets.flags;
    targets.savedTargetBuf = targets.targetBuf;
    targets.savedAtkTargetBuf = targets.atkTargetBuf;
}

void BattleClass::PopTarget() {
    targets.flags = targets.savedFlags;
    targets.targetBuf = targets.savedTargetBuf;
    targets.atkTargetBuf = targets.savedAtkTargetBuf;
    // The restored targets must not carry a reflection mark from the action run in between,
    // because SetTargetBuf_Refrec and SetTargetBuf_Last redirect hits by that mark. Both lists are
    // walked since they may hold different actors.
    for (const TargetList* list : {&targets.targetBuf, &targets.atkTargetBuf}) {
        for (int i = 0; i < list->count && i < kActorCount; ++i) {
            if (BTLACT* actor = list->actors[i]) actor->resultBits.Clear(Result::Reflected);
        }
    }
}

// The filter through which nearly all target modes add actors. It appends to the working buffer
// and returns true only when every test passes; a refusal leaves the buffer as it was. The flags
// only apply to this call and are not stored in targets.flags.
bool BattleClass::SetTarget(BTLACT* user, BTLACT* target, int flagWord) {
    if (target == nullptr || target->inUse == 0 || user == nullptr) return false;
    const TargetFlags flags = TargetFlags::FromWord(static_cast<uint32_t>(flagWord));
    // Set for a party-side user aiming at an enemy. It closes the way to defeated enemies even
    // when AllowDefeated is given, while an enemy user with the same flag can still reach its own
    // fallen.
    const bool opposed = OnPartySide(*user) && IsEnemyActor(*target);

    if (target->statusEx.Has(kNeverTargeted)) return false;
    // A concealed actor stays open to its own side; the other side reaches it only while
    // targetableByOthers is nonzero.
    if (target->HasEx(StatusEx::Concealed) && OnPartySide(*user) != OnPartySide(*target) &&
        target->targetableByOthers == 0) {
        return false;
    }
    // Keeps the buffer free of duplicates, so an actor offered twice is hit once. The second offer
    // returns false, which callers must not read as "not a target".
    if (Contains(targets.targetBuf, *target)) return false;
    if (target->HasEx(StatusEx::Airborne) && !flags.Has(TargetFlag::AllowAirborne)) return false;
    // Unlike Airborne, no flag opens this one.
    if (target->HasEx(StatusEx::Away)) return false;

    const bool petrified = target->Has(Status::Petrified);
    const bool defeated = target->Has(Status::Defeated);
    const bool bothAllowed = petrified && defeated && flags.Has(TargetFlag::AllowPetrified | TargetFlag::AllowDefeated);
    // A form flag admits a fallen bearer of that form without AllowPetrified or AllowDefeated. The
    // form status alone is not enough: the actor must be petrified or defeated as well.
    const bool formAllowed =
        (petrified || defeated) && ((target->Has(Status::FormA) && flags.Has(TargetFlag::AllowDefeatedFormA)) ||
                                    (target->Has(Status::FormB) && flags.Has(TargetFlag::AllowDefeatedFormB)));
    if (bothAllowed || formAllowed) {
        if (opposed) return false;
    } else {
        if (petrified && !flags.Has(TargetFlag::AllowPetrified)) return false;
        if (defeated && (!flags.Has(TargetFlag::AllowDefeated) || opposed)) return false;
    }

    // Applies to party targets only; an enemy out of reach can still be listed.
    if (target->IsParty() && target->HasEx(StatusEx::OutOfReach)) return false;
    if (flags.Has(TargetFlag::OnlyReflecting) && !target->Has(Status::Reflect)) return false;
    // The kind tests bind party targets only, enemies pass them. With KindOne and KindZero both
    // set, no party target gets through.
    if (target->IsParty() && flags.Has(TargetFlag::KindOne) && MemberKind(*target) != 1) return false;
    if (target->IsParty() && flags.Has(TargetFlag::KindZero) && MemberKind(*target) != 0) return false;

    Append(targets.targetBuf, target);
    return true;
}

// Collects the candidates at the end of the working buffer, draws one by weight and leaves it as
// the only entry. Anything listed before is dropped with the losers. When nobody is accepted it
// returns false and the buffer keeps its earlier content.
bool BattleClass::SetRandomTarget(BTLACT* user, int side, int flags) {
    const int start = targets.targetBuf.count;
    const SlotRange range = SideSlots(side);
    const bool skipExcluded = (flags & static_cast<int>(TargetFlag::SkipExcluded)) != 0;
    for (int slot = range.first; slot <= range.last; ++slot) {
        BTLACT& actor = act[slot];
        // Defeated enemies are never drawn here, even with AllowDefeated; defeated party members
        // are left to the filter and its flags.
        if (IsEnemyActor(actor) && actor.Has(Status::Defeated)) continue;
        if (skipExcluded && targets.randomExclude != nullptr && targets.randomExclude->slot == slot) continue;
        SetTarget(user, &actor, flags);
    }
    // Only the entries this call added take part in the draw. An actor that was listed already is
    // refused as a duplicate and does not count.
    const int accepted = targets.targetBuf.count - start;
    if (accepted <= 0) return false;
    // The pick is read before ClearTarget, which nulls the entries. Candidates stand in slot
    // order, so lower slots are likelier: with two accepted, Rand(4) gives the first for 0, 1 and
    // 2 and the second for 3.
    BTLACT* pick = targets.targetBuf.actors[start + WeightedPickIndex(Game().Rand(2 * accepted), accepted)];
    ClearTarget();
    Append(targets.targetBuf, pick);
    return true;
}

bool BattleClass::SetDeadTarget(BTLACT* user, int side, int flags) {
    const SlotRange range = SideSlots(side);
    bool any = false;
    for (int slot = range.first; slot <= range.last; ++slot) {
        if (act[slot].Has(Status::Defeated)) {
            // SetTarget stands left of the || so that it runs for every defeated slot; the other
            // way round, the first success would skip the rest.
            any = SetTarget(user, &act[slot], flags | static_cast<int>(TargetFlag::AllowDefeated)) || any;
        }
    }
    return any;
}

bool BattleClass::SetWormHoleTarget(BTLACT* user, int side, int flags) {
    // The count must exceed this, so 15 is the first value that qualifies.
    constexpr int kPulledAway = 14;
    const SlotRange range = SideSlots(side);
    bool any = false;
    for (int slot = range.first; slot <= range.last; ++slot) {
        if (act[slot].Has(Status::Defeated) && act[slot].pullCount > kPulledAway) {
            any = SetTarget(user, &act[slot], flags | static_cast<int>(TargetFlag::AllowDefeated)) || any;
        }
    }
    return any;
}

// Takes no flags from the caller: only AllowDefeated is passed on, and the SecondGroup result mark
// selects the actors.
bool BattleClass::SetEnemy4or5DeadTarget(BTLACT* user) {
    constexpr int kSlots[] = {8, 9};
    bool any = false;
    for (int slot : kSlots) {
        BTLACT& actor = act[slot];
        if (actor.Has(Status::Defeated) && actor.resultBits.Has(Result::SecondGroup)) {
            any = SetTarget(user, &actor, static_cast<int>(TargetFlag::AllowDefeated)) || any;
        }
    }
    return any;
}

bool BattleClass::SetJumpTarget(BTLACT* user, int side, int flags) {
    const SlotRange range = SideSlots(side);
    bool any = false;
    for (int slot = range.first; slot <= range.last; ++slot) {
        if (act[slot].HasEx(StatusEx::Airborne)) {
            // The filter refuses airborne actors by default, so the flag is added here for exactly
            // those the loop has selected.
            any = SetTarget(user, &act[slot], flags | static_cast<int>(TargetFlag::AllowAirborne)) || any;
        }
    }
    return any;
}

// Resolves a target mode into the attack buffer. The working buffer serves as scratch space and is
// empty afterwards; a caller that wants the targets there follows with SetTargetBuf_Atk, as
// SetAtkTarget and SetMagicTarget do.
void BattleClass::SetAtkTargetBuf(int mode, BTLACT* user, BTLACT* given, int flags) {
    ClearTarget();
    ClearAtkTarget();
    // Old reflections are paired by index with the previous attack buffer and would redirect the
    // new targets.
    ClearRefrecTarget();
    // A mode outside the known range is no error: it yields an empty attack buffer.
    if (mode >= 0 && mode <= static_cast<int>(TargetMode::ReflectingEnemies)) {
        FillTargetMode(static_cast<TargetMode>(mode), user, given, flags);
    }
    // Stores the caller's flags only. Those a mode adds by itself, such as OnlyReflecting, are not
    // recorded.
    targets.flags = TargetFlags::FromWord(static_cast<uint32_t>(flags));
    targets.atkTargetBuf = targets.targetBuf;
    ClearTarget();
}

// Offers the actors of slots first .. last that pass `wanted` to the filter.
template <typename Wanted>
void BattleClass::OfferSlots(BTLACT* user, int first, int last, int flags, Wanted wanted) {
    for (int slot = first; slot <= last; ++slot) {
        // `wanted` only narrows the offer; SetTarget may still refuse the actor.
        if (wanted(act[slot])) SetTarget(user, &act[slot], flags);
    }
}

// An even draw, unlike the weighted one of SetRandomTarget. With no entry or one, no random number
// is used.
void BattleClass::KeepOneTarget() {
    TargetList& list = targets.targetBuf;
    if (list.count <= 1) return;
    BTLACT* kept = list.actors[Game().Rand(list.count)];
    ClearTarget();
    Append(list, kept);
}

// Expects an empty working buffer, which SetAtkTargetBuf provides: the fallbacks test its count,
// and KeepOneTarget would draw among older entries too.
void BattleClass::FillTargetMode(TargetMode mode, BTLACT* user, BTLACT* given, int flags) {
    const auto every = [](const BTLACT&) { return true; };
    const int lastParty = kPartySlots - 1;
    const int lastEnemy = kActorCount - 1;
    switch (mode) {
        case TargetMode::GivenParty:
            if (given != nullptr && given->IsParty()) SetTarget(user, given, flags);
            // This fallback ignores NoFallback; only the enemy counterpart in FillGivenEnemy heeds
            // it.
            if (targets.targetBuf.count == 0) SetRandomTarget(user, 0, flags);
            break;
        case TargetMode::AllParty: OfferSlots(user, 0, lastParty, flags, every); break;
        case TargetMode::RandomParty: SetRandomTarget(user, 0, flags); break;
        case TargetMode::DefeatedParty: SetDeadTarget(user, 0, flags); break;
        case TargetMode::GivenEnemy: FillGivenEnemy(user, given, flags); break;
        case TargetMode::AllEnemies: OfferSlots(user, kFirstEnemySlot, lastEnemy, flags, every); break;
        case TargetMode::RandomEnemy:
        case TargetMode::RandomEnemyToo: SetRandomTarget(user, 1, flags); break;
        case TargetMode::DefeatedEnemies: SetDeadTarget(user, 1, flags); break;
        case TargetMode::Everybody: OfferSlots(user, 0, lastEnemy, flags, every); break;
        // A null or refused actor leaves the buffer empty, as there is no fallback here.
        case TargetMode::Given: SetTarget(user, given, flags); break;
        case TargetMode::OwnSideButUser:
            if (user == nullptr) break;
            if (OnPartySide(*user)) {
                OfferSlots(user, 0, lastParty, flags, [user](const BTLACT& a) { return &a != user; });
            } else {
                OfferSlots(user, kFirstEnemySlot, kLastFormSlot, flags, [user](const BTLACT& a) { return &a != user; });
            }
            break;
        case TargetMode::RandomOwnSideButUser:
            if (user == nullptr) break;
            // Set only around the draw. SetRandomTarget compares slots with it when SkipExcluded
            // is given, and the null afterwards keeps the exclusion from reaching a later draw.
            targets.randomExclude = user;
            SetRandomTarget(user, OnPartySide(*user) ? 0 : 1, flags | static_cast<int>(TargetFlag::SkipExcluded));
            targets.randomExclude = nullptr;
            break;
        case TargetMode::RandomPartyKindOne:
        case TargetMode::RandomPartyKindOneToo:
            SetRandomTarget(user, 0, flags | static_cast<int>(TargetFlag::KindOne));
            break;
        case TargetMode::AirbornePartyMembers: SetJumpTarget(user, 0, flags); break;
        case TargetMode::PulledDefeatedParty: SetWormHoleTarget(user, 0, flags); break;
        case TargetMode::HiddenSecondForms: SetEnemy4or5DeadTarget(user); break;
        case TargetMode::FrontRow:
            OfferSlots(user, 0, lastParty, flags, [](const BTLACT& a) { return a.row == 0; });
            break;
        case TargetMode::BackRow:
            OfferSlots(user, 0, lastParty, flags, [](const BTLACT& a) { return a.row == 1; });
            break;
        case TargetMode::RandomReflectingParty:
            SetRandomTarget(user, 0, flags | static_cast<int>(TargetFlag::OnlyReflecting));
            break;
        case TargetMode::RandomReflectingEnemy:
            SetRandomTarget(user, 1, flags | static_cast<int>(TargetFlag::OnlyReflecting));
            break;
        case TargetMode::OtherKindEnemies:
            if (user == nullptr) break;
            OfferSlots(user, kFirstEnemySlot, kLastFormSlot, flags,
                       [user](const BTLACT& a) { return a.charId != user->charId; });
            break;
        case TargetMode::OneDefeatedEnemy:
            SetDeadTarget(user, 1, flags);
            KeepOneTarget();
            break;
        case TargetMode::OneDefeatedParty:
            SetDeadTarget(user, 0, flags);
            KeepOneTarget();
            break;
        case TargetMode::FloatingParty:
            OfferSlots(user, 0, lastParty, flags, [](const BTLACT& a) { return a.Has(Status::Float); });
            break;
        case TargetMode::OneMarkedParty:
            OfferSlots(user, 0, lastParty, flags, [](const BTLACT& a) { return a.status.Has(kMarkedByMode25); });
            KeepOneTarget();
            break;
        case TargetMode::OneEnemyOrDefeated:
            // For a party-side user the added flag has no effect, as the filter still refuses
            // defeated enemies; for an enemy user its fallen allies join the draw.
            OfferSlots(user, kFirstEnemySlot, lastEnemy, flags | static_cast<int>(TargetFlag::AllowDefeated), every);
            KeepOneTarget();
            break;
        case TargetMode::Linked:
            if (user != nullptr && user->linkedSlot >= 0 && user->linkedSlot < kActorCount) {
                // Bypasses the filter, so the linked actor is listed whatever its statuses.
                Append(targets.targetBuf, &act[user->linkedSlot]);
            }
            break;
        case TargetMode::ReflectingEnemies:
            OfferSlots(user, kFirstEnemySlot, kLastFormSlot, flags | static_cast<int>(TargetFlag::OnlyReflecting),
                       every);
            break;
    }
}

// Mode 4: the given enemy; else, unless the caller forbids a fallback, the first enemy of a party user's menu list
// (taken as it stands, without the filter) or a random enemy.
void BattleClass::FillGivenEnemy(BTLACT* user, BTLACT* given, int flags) {
    if (given != nullptr && IsEnemyActor(*given)) SetTarget(user, given, flags);
    // A given enemy that the filter refused counts as missing, so the fallback also replaces a
    // target that fell before the action ran.
    if (targets.targetBuf.count > 0 || (flags & static_cast<int>(TargetFlag::NoFallback)) != 0) return;
    if (user != nullptr && user->IsParty()) {
        int list[kTargetEntriesMax] = {};  // the menu's list holds up to 16 entries
        constexpr int kEnemyList = 4;
        const int count = CreateTargetIDList(*user, list, kEnemyList, kEnemyList);
        // The bounds test guards the index into act; an empty list or an entry out of range goes
        // on to the random enemy below.
        if (count > 0 && list[0] >= 0 && list[0] < kActorCount) {
            Append(targets.targetBuf, &act[list[0]]);
            return;
        }
    }
    SetRandomTarget(user, 1, flags);
}

void BattleClass::SetTargetBuf_Atk() {
    targets.targetBuf = targets.atkTargetBuf;
}

// Rebuilds the working buffer with the actors that reflected hits go to. Entry i of the reflection
// buffer belongs to entry i of the attack buffer, and both the actor there and the Reflected mark
// on the original target are needed.
void BattleClass::SetTargetBuf_Refrec() {
    ClearTarget();
    const TargetList& attack = targets.atkTargetBuf;
    for (int i = 0; i < attack.count && i < kActorCount; ++i) {
        BTLACT* target = attack.actors[i];
        BTLACT* reflected = targets.reflectTargetBuf.actors[i];
        if (target == nullptr || reflected == nullptr || !target->resultBits.Has(Result::Reflected)) continue;
        bool already = false;
        for (int j = 0; j < targets.targetBuf.count; ++j) {
            const BTLACT* listed = targets.targetBuf.actors[j];
            if (listed != nullptr && attack.actors[j] != nullptr && listed->slot == target->slot) already = true;
        }
        if (!already) Append(targets.targetBuf, reflected);
    }
}

// Builds the list of those finally hit, then notes on each who acted on it and with what. With a
// null user the list is still built, but nothing is noted.
void BattleClass::SetTargetBuf_Last(BTLACT* user) {
    ClearTarget();
    const TargetList& attack = targets.atkTargetBuf;
    for (int i = 0; i < attack.count && i < kActorCount; ++i) {
        BTLACT* target = attack.actors[i];
        BTLACT* reflected = targets.reflectTargetBuf.actors[i];
        // The reflecting target gives its place to the actor its hit went to. Duplicates are kept:
        // if two targets reflect onto the same actor, it stands in the list twice.
        if (target != nullptr && target->resultBits.Has(Result::Reflected) && reflected != nullptr) target = reflected;
        Append(targets.targetBuf, target);
    }
    if (user == nullptr) return;
    // Party members and other users keep the running command in different fields.
    const int command = user->IsParty() ? user->runCommand : user->runSubCommand;
    const bool counterRunning = flow.battleState.Has(BattleStateBit::CounterRunning);
    for (int i = 0; i < targets.targetBuf.count; ++i) {
        BTLACT* target = targets.targetBuf.actors[i];
        if (target == nullptr) continue;
        target->lastUser = user;
        target->lastUserCopy = user;
        target->lastUserCommand = command;
        target->lastUserMagic = user->currentMagic;
        // During a counter only the lastUser fields change, so the lastAttack fields still name
        // the action before it.
        if (counterRunning) continue;
        target->lastAttacker = user;
        target->lastAttackCommand = command;
        target->lastAttackMagic = user->currentMagic;
    }
}

// Counts within the working buffer and changes nothing, so the result can be lower than the
// buffer's count, even 0 for a filled buffer.
int BattleClass::CalcYuukouTarget() {
    int count = 0;
    for (int i = 0; i < targets.targetBuf.count && i < kActorCount; ++i) {
        const BTLACT* target = targets.targetBuf.actors[i];
        if (target != nullptr && !target->status.Has(kFallen) && !target->statusEx.Has(kNotEffective)) ++count;
    }
    return count;
}

// The share does not shrink with the number of targets: two or five both give half. Integer
// division rounds toward zero, so 101 becomes 50; a count of 0 or 1 keeps the full value.
int BattleClass::CalcTargetDivDamage(int /*unused*/, int value, int count) {
    return count < 2 ? value : value / 2;
}

// Sets row 1 for an enemy that stands behind another one, else row 0. Another enemy is in front
// when its right edge lies further right and the two overlap in height.
void BattleClass::CheckEnemyPosition() {
    constexpr StatusExes kOffField = StatusEx::Hidden | StatusEx::Untargetable | StatusEx::Summoned;
    for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
        BTLACT& enemy = act[slot];
        // A skipped enemy keeps the row it had.
        if (enemy.inUse == 0 || enemy.status.Has(kFallen) || enemy.statusEx.Has(kOffField)) continue;
        const float w = enemy.objCtrl != nullptr ? enemy.objCtrl->width : 0.0f;
        const float h = enemy.objCtrl != nullptr ? enemy.objCtrl->height : 0.0f;
        const int right = static_cast<int>(static_cast<float>(enemy.baseX) + w / 2.0f);
        const int bottom = static_cast<int>(static_cast<float>(enemy.baseY) + h / 2.0f);
        enemy.row = 0;
        for (int other = kFirstEnemySlot; other < kActorCount; ++other) {
            const BTLACT& front = act[other];
            // A fallen or controlled enemy covers nobody, so those behind it move to the front at
            // the next check.
            if (other == slot || front.inUse == 0 || front.status.Has(kFallen | Status::Controlled)) continue;
            const float frontW = front.objCtrl != nullptr ? front.objCtrl->width : 0.0f;
            const int frontRight = static_cast<int>(static_cast<float>(front.baseX) + frontW / 2.0f);
            // The height is the rear enemy's for both, as the formations were placed with it.
            const int frontMiddle = static_cast<int>(static_cast<float>(front.baseY) + h / 2.0f);
            // Example: an enemy at 100, 100 sized 40 by 40 has right 120 and bottom 120. One at
            // 200, 110 of the same width has its right edge at 220; 220 > 120, 110 < 120 and 100 <
            // 130 all hold, so the first is in row 1. Equal right edges cover neither.
            if (frontRight > right && front.baseY < bottom && enemy.baseY < frontMiddle) enemy.row = 1;
        }
    }
}

// Refreshes the rows, then counts the standing enemies by id in slot order. Ids 7, 3, 7 give the
// groups 7 with 2 and 3 with 1.
void BattleClass::CalcEnemyGroup() {
    CheckEnemyPosition();
    // An id of -1 marks a free group, which the search below relies on.
    for (auto& group : targets.enemyGroups) group = {-1, 0};
    for (int slot = kFirstEnemySlot; slot < kActorCount; ++slot) {
        const BTLACT& enemy = act[slot];
        if (enemy.inUse == 0 || enemy.status.Has(kFallen)) continue;
        if (enemy.statusEx.Has(StatusEx::Hidden | StatusEx::Summoned)) continue;
        // Leaves out only bearers whose FormA is also among their automatic statuses; FormA gained
        // otherwise does not exclude an enemy.
        if (enemy.Has(Status::FormA) && (enemy.autoStatus & static_cast<int32_t>(Status::FormA)) != 0) continue;
        const MONSTER_DATA* data = Game().GetEnemyData(enemy.enemyId);
        if (data == nullptr || (data->flags & EnemyFlag::NotGrouped) != 0) continue;
        for (auto& group : targets.enemyGroups) {
            // Groups fill from the front without gaps, so reaching a free one proves that the id
            // has no group yet. Once all are taken, an enemy with a new id is not counted.
            if (group.enemyId == enemy.enemyId || group.enemyId == -1) {
                group.enemyId = enemy.enemyId;
                ++group.count;
                break;
            }
        }
    }
}

void BattleClass::SetAtkTarget(BTLACT& actor) {
    // A run slot out of range falls back to slot 0, so the arrays below are never read outside
    // their bounds.
    const int slot = actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
    // With no flags, petrified, defeated and airborne actors are refused and the enemy fallback
    // stays open.
    SetAtkTargetBuf(actor.runTargetKind[slot], &actor, actor.runTarget[slot], 0);
    SetTargetBuf_Atk();
}

// The statuses a magic cures open the filter to their bearers, so that revivals and cures find their targets.
void BattleClass::SetMagicTarget(BTLACT& actor) {
    const int slot = actor.runSlot >= 0 && actor.runSlot < kCommandSlots ? actor.runSlot : 0;
    int flags = 0;
    // A magic without data leaves the flags at 0, which targets like a plain attack.
    if (const MGC_DATA* magic = Game().GetMgcData(actor.currentMagic)) flags = MagicCureTargetFlags(magic->statusBits);
    SetAtkTargetBuf(actor.runTargetKind[slot], &actor, actor.runTarget[slot], flags);
    SetTargetBuf_Atk();
}

// Maps four status bits to filter flags independently and ignores the others. A magic with both
// Petrified and Defeated yields AllowPetrified and AllowDefeated together; one with neither and no
// form bit yields 0.
int btl::MagicCureTargetFlags(int statusBits) {
    const Statuses statuses = Statuses::FromWord(static_cast<uint32_t>(statusBits));
    int flags = 0;
    if (statuses.Has(Status::Petrified)) flags |= static_cast<int>(TargetFlag::AllowPetrified);
    if (statuses.Has(Status::Defeated)) flags |= static_cast<int>(TargetFlag::AllowDefeated);
    if (statuses.Has(Status::FormA)) flags |= static_cast<int>(TargetFlag::AllowDefeatedFormA);
    if (statuses.Has(Status::FormB)) flags |= static_cast<int>(TargetFlag::AllowDefeatedFormB);
    return flags;
}
