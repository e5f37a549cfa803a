// The outcome of one hit: the pending HP, MP and status changes it writes into its target (and into the attacker
// when it drains or takes the statuses), the party barrier and the limits of HP and MP changes. The damage display
// applies and shows them (damage/DamageDisplay.cpp, damage/Application.cpp). Game thread.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

using namespace btl;

namespace {

constexpr int kRollPercent = 100;
constexpr uint32_t kMagicalHitParamBit = 0x200;  // the action's parameter bits mark the hit as magical
// These three are compared with what BoundMagicPower returns for the attacker. SetAttackDamage
// gives each its own effect: draining, defeating a target weak to the element, or taking the flags
// of another program.
constexpr int kBoundMagicDrains = 4;
constexpr int kBoundMagicKillsWeak = 2;
constexpr int kBoundMagicReplacesProgram = 5;
constexpr int kLevelTimeFixed = 30;  // a level-timed status on an elusive target
constexpr int kReflectBit = 22;      // Status::Reflect: its level-based time leaves out the target's level

constexpr Results kRevivedUndead = Result::Affected | Result::StatusToggled | Result::NoNumber;
constexpr Results kRevived = Result::Affected | Result::StatusRemoved | Result::NoNumber;
constexpr Results kCured = Result::Affected | Result::StatusRemoved;
constexpr Results kInflicted = Result::Affected | Result::StatusAdded;
constexpr Results kToggled = Result::Affected | Result::StatusToggled;
constexpr Statuses kKilledByThrall = Statuses::FromWord(0x80000000u) | Status::Berserk | Status::Confused;
// A physical hit that affects the target removes these, except those the same hit brings.
constexpr Statuses kSpentByPhysicalHit =
    Status::Confused | Status::Dormant | Status::Controlled | Status::Singing;  // 0x24002800
constexpr StatusExes kNoShare = StatusEx::Airborne | StatusEx::Away;
constexpr Statuses kDown = Status::Petrified | Status::Defeated;

// The status an enemy's own attack adds, the first of these whose flag its record has.
struct BlowStatus {
    int flag;
    Status status;
};
// The order matters, as only one status is added per blow. An enemy with both Poisons and Saps
// adds Poison, and Sap only when the target is immune to Poison and the flags in between are not
// set.
constexpr BlowStatus kBlowStatuses[] = {
    {EnemyAttack::Poisons, Status::Poison},    {EnemyAttack::Blinds, Status::Blind},
    {EnemyAttack::Ages, Status::Aging},        {EnemyAttack::Paralyses, Status::Paralysed},
    {EnemyAttack::Confuses, Status::Confused}, {EnemyAttack::Saps, Status::Sap},
};

bool OnPartySide(const BTLACT& actor) {
    return actor.IsParty() || actor.slot == kSummonSlot;
}

bool UndeadType(const BTLACT& actor) {
    return (actor.raceBits & kRaceUndead) != 0 || actor.markedMember != 0;
}

bool Elusive(const BTLACT& actor) {
    return (actor.raceBits & kRaceElusive) != 0;
}

// The immunity word uses the same bit positions as the status word, so it can be subtracted
// directly.
Statuses Immunity(const BTLACT& actor) {
    return Statuses::FromWord(static_cast<uint32_t>(actor.abilityBits));
}

// Amounts are computed in 64 bits and brought back to int here, so an overflow ends at the int
// limit instead of changing sign.
int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The statuses an action brings, with their time and chance.
struct StatusParams {
    Statuses statuses;
    int time, chance;
    bool rolls;  // the bound magic always rolls
};

// The HP change shared out among the standing actors of the other side, each getting the opposite of the loss.
void ShareOutHp(BattleClass& battle, const BTLACT& loser, int64_t amount) {
    BTLACT* sharers[kActorCount];
    int count = 0;
    for (BTLACT& actor : battle.act) {
        if (actor.inUse == 0 || OnPartySide(actor) == OnPartySide(loser)) continue;
        if (actor.HasEx(kNoShare) || actor.Has(kDown)) continue;
        sharers[count++] = &actor;
    }
    // Nobody to share with: the share is lost rather than divided by zero.
    if (count == 0) return;
    // The remainder is dropped: 100 among three actors gives 33 each.
    const int share = Saturate(amount / count);
    for (int i = 0; i < count; ++i) battle.AddDamageHP(*sharers[i], share);
}

// The statuses less those X is immune to; an attack that ignores immunity still keeps berserk off enemies whose
// record says so.
Statuses LessImmunity(BTLACT& attacker, BTLACT& x, Statuses list) {
    // Normally every immune status is dropped. With IgnoreImmunity the list passes whole, save for
    // the berserk exception on enemies.
    if (!attacker.HasEx(StatusEx::IgnoreImmunity)) return list.Without(Immunity(x));
    if (x.side == ActorSide::Enemy) {
        const MONSTER_DATA* monster = Game().GetEnemyData(x.enemyId);
        if (monster != nullptr && (monster->flags & EnemyFlag::BerserkProof) != 0) list.Clear(Status::Berserk);
    }
    return list;
}

// Each added status's duration: the given time, or by the levels when the attacker's statuses ask for it.
void SetStatusTimes(BattleClass& battle, BTLACT& attacker, BTLACT& x, Statuses added, int time, bool reflectByLevel) {
    const bool byLevel = attacker.HasEx(StatusEx::LevelTime);
    // Each level is quartered on its own, rounding down: levels 50 and 23 give 12 and 5, so a base
    // time of 10 becomes 27.
    const int64_t attackerQuarter = battle.GetActorLV(attacker) / 4, xQuarter = battle.GetActorLV(x) / 4;
    for (int bit = 0; bit < kStatusBits; ++bit) {
        if ((added.ToWord() >> bit & 1u) == 0) continue;
        int64_t t = time;
        if (byLevel) {
            if (reflectByLevel && bit == kReflectBit) {
                t = time + attackerQuarter;
            } else {
                t = Elusive(x) ? kLevelTimeFixed : time + attackerQuarter + xQuarter;
            }
        }
        // The longer time wins, so a new infliction never shortens one that is already stored.
        x.statusTime[bit] = std::max(x.statusTime[bit], Saturate(t));
    }
}

// Status 0x80 against the undead: it takes away the low-HP mark instead.
Statuses TurnDefeatOnUndead(BTLACT& x, Statuses added, bool undeadX) {
    // Besides returning the reduced list, this writes the removal of Critical and the result marks
    // into the actor. Call it only once the status is certain to be applied.
    if (!undeadX || !added.Has(Status::Defeated)) return added;
    x.statusToRemove |= Status::Critical;
    x.resultBits |= kRevived;
    return added.Without(Status::Defeated);
}

// Curing status 0x80 on an undead-type actor works the other way; true when the cure still goes ahead.
bool CureDefeatOnUndead(BTLACT& x) {
    // An undead-type actor that is already defeated can be cured only if markedMember is set. For
    // the others the caller takes Defeated out of the cure.
    if (x.Has(Status::Defeated)) {
        x.resultBits |= Result::NoPopup;
        return x.markedMember != 0;
    }
    // The actor is standing, so a pending HP change is dropped and the cure turns into harm,
    // except on elusive actors.
    x.hpDelta = 0;
    if (Elusive(x)) {
        x.resultBits |= Result::NoPopup;
        return false;
    }
    // With markedMember set the actor receives Critical, otherwise Defeated.
    x.statusToAdd |= x.markedMember != 0 ? Status::Critical : Status::Defeated;
    x.resultBits |= kRevivedUndead;
    if (x.markedMember == 0) x.resultBits.Clear(Result::HpChange);
    return false;
}

// Turns the action's statuses into pending additions and removals on the actor that takes them,
// which may be the attacker. The four program flags are tested independently, so one program can
// cure, inflict and toggle in the same hit. params is a copy, so raising the chance below does not
// reach the caller.
void ApplyHitStatuses(BattleClass& battle, BTLACT& attacker, BTLACT& x, ProgramFlags flags, StatusParams params) {
    GameClass& game = Game();
    const bool undeadX = UndeadType(x) && !attacker.actionFlags.Has(ActionFlag::HealUndead);
    Statuses list = params.statuses;

    if (flags.Has(ProgramFlag::Cures)) {
        Statuses cure = list;
        if (cure.Has(Status::Defeated) && undeadX && !CureDefeatOnUndead(x)) cure.Clear(Status::Defeated);
        x.statusToRemove |= cure;
        x.resultBits |= kCured;
        x.resultBits.Clear(Result::Missed);
    }
    // The raised chance holds for the whole list, so the action's other statuses also go through
    // at 128, not only the paralysis.
    if (attacker.actionFlags.Has(ActionFlag::HalfAndParalyse) && !Elusive(x)) {
        list |= Status::Paralysed;
        params.chance = kAlwaysInflict;
    }
    if (flags.Has(ProgramFlag::Inflicts) || params.rolls || attacker.actionFlags.Has(ActionFlag::HalfAndParalyse)) {
        // One roll decides for the whole list: either all statuses that pass the immunity are
        // added or none.
        if (battle.CalcBtlRand(kRollPercent) < params.chance) {
            // Immunity is taken out first, so an undead-type actor immune to Defeated does not
            // lose its Critical status either.
            const Statuses added = TurnDefeatOnUndead(x, LessImmunity(attacker, x, list), undeadX);
            SetStatusTimes(battle, attacker, x, added, params.time, true);
            x.statusToAdd |= added;
            x.resultBits |= kInflicted;
            // A landed status undoes the miss mark, but only if something is left to add after
            // immunity and the undead rule.
            if (added.Any()) x.resultBits.Clear(Result::Missed);
        }
    }
    if (flags.Has(ProgramFlag::Toggles)) {
        // The list is split by what the actor has now: with a list of 0x6 and a status word of
        // 0x2, 0x2 is removed and 0x4 is added. Immunity limits only the added part.
        const Statuses removed = list & x.status;
        const Statuses added = LessImmunity(attacker, x, list.Without(x.status));
        x.statusToRemove |= removed;
        for (int bit = 0; bit < kStatusBits; ++bit) {
            // Toggled statuses take the given time as it is. The level rule of SetStatusTimes does
            // not apply to them.
            if ((added.ToWord() >> bit & 1u) != 0) x.statusTime[bit] = std::max(x.statusTime[bit], params.time);
        }
        x.statusToAdd |= added;
        x.resultBits |= kToggled;
    }
    if (flags.Has(ProgramFlag::InflictsOne)) {
        const uint32_t candidates = LessImmunity(attacker, x, list).ToWord();
        const int count = std::popcount(candidates);
        if (count > 0) {
            // Dividing a roll over count * 100 by 100 gives an index among the candidates: with
            // three of them, a roll of 150 picks index 1.
            const int pick = game.Rand(count * 100) / 100;
            uint32_t rest = candidates;
            // Each step clears the lowest set bit, and the next line isolates the lowest one left.
            // Candidates 0x2c with pick 1 become 0x28, and the chosen status is 0x08. The count
            // check above guarantees that a bit remains.
            for (int i = 0; i < pick; ++i) rest &= rest - 1;
            const Statuses one = Statuses::FromWord(rest & (~rest + 1));
            const Statuses added = TurnDefeatOnUndead(x, one, undeadX);
            // With false, Reflect is timed like any other status and counts the target's level
            // too.
            SetStatusTimes(battle, attacker, x, added, params.time, false);
            x.statusToAdd |= added;
            x.resultBits |= kInflicted;
            if (added.Any()) x.resultBits.Clear(Result::Missed);
        }
    }
    // This comes last so that it covers all the steps above as well as additions already pending.
    // Statuses that SetAttackDamage adds after this call do not pass through it.
    x.statusToAdd = x.statusToAdd.Without(BlockedStatuses(x.status));
}

}  // namespace

// Negative amounts are losses, positive ones gains. The amount joins the pending total and no HP
// changes here. An amount of 0 still marks the actor as affected, but not as hurt.
void BattleClass::AddDamageHP(BTLACT& actor, int amount, bool clamp) {
    actor.resultBits |=
        amount < 0 ? Result::Affected | Result::Hurt | Result::HpChange : Result::Affected | Result::HpChange;
    actor.hpDelta = Saturate(int64_t{actor.hpDelta} + amount);
    // The limit applies to the running total, not to the single amount: two losses of 6000 end at
    // -9999 unless the limit is lifted.
    if (clamp) CheckDamageHPMax(actor);
}

void BattleClass::CheckDamageHPMax(BTLACT& actor) {
    // With the limit lifted, 12000 becomes 9999 + 2001 / 2 = 10999.
    actor.hpDelta = LimitHpDelta(actor.hpDelta, flow.battleState.Has(BattleStateBit::LiftDamageLimit));
}

// The MP total is held within +-9999 even when the battle has lifted the HP limit.
void BattleClass::AddDamageMP(BTLACT& actor, int amount) {
    actor.resultBits |=
        amount < 0 ? Result::Affected | Result::Hurt | Result::MpChange : Result::Affected | Result::MpChange;
    actor.mpDelta = LimitMpDelta(int64_t{actor.mpDelta} + amount);
}

// Resolves one hit in a fixed order: barrier programs, the hit check, the amount, who loses and
// who gains, HP and MP, statuses, and last the party barrier. The results stay pending in the
// actors, but money and the party barrier change at once. A program of 0 or below, or one without
// data, does nothing.
void BattleClass::SetAttackDamage(BTLACT& attacker, BTLACT& target, int program, bool singleTarget, bool split) {
    GameClass& game = Game();
    const DAMAGE_PROGRAM_DATA* data = program > 0 ? game.GetDamageProgramData(program) : nullptr;
    if (data == nullptr) return;
    ProgramFlags flags = ProgramFlags::FromWord(static_cast<uint32_t>(data->flags));
    const int64_t level = CappedLevel(attacker);

    if (flags.Has(ProgramFlag::RaisesBarrier)) {
        // Level 50 with powers 30 and 20 gives 50 * 30 + 20 = 1520. A second cast keeps the larger
        // value and does not add to it. The target plays no part in this.
        const int64_t barrier = level * GetActorMagicPower(attacker) + GetActorMagicPower2(attacker);
        damage.partyBarrier = Saturate(std::max<int64_t>(damage.partyBarrier, barrier));
        damage.partyBarrierOn = 1;
        return;
    }

    // Recorded before the hit check, so a missed attack also leaves its traces in the target.
    uint32_t hitBits = 0;
    if (attacker.IsParty()) hitBits |= HitTaken::FromParty;
    if (attacker.side == ActorSide::Enemy) hitBits |= HitTaken::FromEnemy;
    if (!singleTarget) hitBits |= HitTaken::Several;
    if (flags.Has(ProgramFlag::Physical)) hitBits |= HitTaken::Physical;
    // The program's magical flag counts only for enemies. Other attackers need the action's
    // parameter bit, tested below.
    if (attacker.side == ActorSide::Enemy && flags.Has(ProgramFlag::Magical)) hitBits |= HitTaken::Magical;
    if ((static_cast<uint32_t>(attacker.actionParamBits) & kMagicalHitParamBit) != 0) hitBits |= HitTaken::Magical;
    target.hitTakenBits |= static_cast<int32_t>(hitBits);

    // split goes in as the halving argument, so a split attack has half the hit chance as well as
    // half the damage.
    if (!IsAttackHit(attacker, target, program, split)) {
        target.resultBits |= Result::Missed;
        return;
    }

    const int elements = attacker.attackElement | attacker.extraElement;
    int64_t amount = CalcAttackDamage(attacker, target, program);
    if (split) amount /= 2;
    target.elementsTaken |= elements;
    if (attacker.actionFlags.Has(ActionFlag::HitDisplay8)) target.hitTakenBits |= HitTaken::MagicKind68;
    // The early return also skips the money cost, the drain and all statuses. Setting hpDelta to 0
    // drops any change still pending from earlier hits.
    if (target.HasEx(StatusEx::NoDamage)) {
        target.hpDelta = 0;
        target.resultBits |= Result::NoPopup | Result::NoNumber;
        return;
    }

    const int k = BoundMagicPower(attacker);
    StatusParams params{Statuses::FromWord(static_cast<uint32_t>(attacker.inflictStatus)), attacker.inflictTime,
                        attacker.inflictChance, false};
    // The bound magic's statuses, time and chance replace the attacker's own and are not merged
    // with them. A bound magic that brings nothing but MagicChange leaves the attacker's values in
    // force.
    if (attacker.magicSwordOn != 0) {
        const MGC_DATA* bound = game.GetMgcData(attacker.magicSwordId);
        if (bound != nullptr &&
            Statuses::FromWord(static_cast<uint32_t>(bound->statusBits)).Without(Status::MagicChange).Any()) {
            params = {Statuses::FromWord(static_cast<uint32_t>(bound->statusBits)), bound->statusTime,
                      bound->statusChance, true};
        }
    }
    if (target.Has(Status::Controlled)) params.statuses = params.statuses.Without(kKilledByThrall);
    // The hit check and the amount have already used the original program, so only the effects
    // from here on follow the new flags.
    if (k == kBoundMagicReplacesProgram) {
        if (const DAMAGE_PROGRAM_DATA* replaced = game.GetDamageProgramData(kProgramBoundMagic)) {
            flags = ProgramFlags::FromWord(static_cast<uint32_t>(replaced->flags));
        }
    }

    if (flags.Has(ProgramFlag::CostsMoney)) {
        // At level 50 with a power of 20 the price is 1000. With 999 in hand nothing is paid and
        // the amount becomes 0, but the rest of the hit still runs. Each landed call charges
        // again.
        const int64_t cost = level * GetActorMagicPower2(attacker);
        if (game.GetMoney() < cost) {
            amount = 0;
        } else {
            game.AddMoney(-cost);
        }
    }

    // Who loses and who gains: a drain moves the amount from the target to the attacker, the other way round
    // against the undead.
    BTLACT* loser = &target;
    BTLACT* receiver = nullptr;
    const bool healsUndead = attacker.actionFlags.Has(ActionFlag::HealUndead);
    const bool drains = flags.Has(ProgramFlag::Drains) || k == kBoundMagicDrains;
    if (drains) {
        // A drain by the summoned actor goes to its summoner, if one is set.
        BTLACT* partner = attacker.slot == kSummonSlot && damage.summoner != nullptr ? damage.summoner : &attacker;
        partner->hitTakenBits |= static_cast<int32_t>(hitBits);
        partner->actionFlags |= ActionFlag::DrainReceiver;
        receiver = partner;
        // Swapping the two pointers is enough to reverse the drain, since the code below always
        // subtracts from loser and adds to receiver.
        if (UndeadType(target) && !healsUndead) std::swap(loser, receiver);
    }

    // From here on a positive amount means a loss for loser, and healing is a negative amount.
    int64_t hpAmount = amount, mpAmount = amount;
    bool reviveKilled = false;
    if (flags.Has(ProgramFlag::Heals)) {
        // Healing harms undead-type targets, except one that is defeated with markedMember set, or
        // when the action has HealUndead. The MP sign is turned in either case.
        const bool hurtsInstead =
            UndeadType(target) && !(target.Has(Status::Defeated) && target.markedMember != 0) && !healsUndead;
        if (!hurtsInstead) hpAmount = -amount;
        mpAmount = -amount;
        if (flags.Has(ProgramFlag::Revives) && singleTarget) {
            if (UndeadType(*loser) && !healsUndead) {
                // Set even for an elusive actor, which gets no status but also no HP change.
                reviveKilled = true;
                hpAmount = 0;
                if (!Elusive(*loser)) {
                    loser->statusToAdd |= Status::Critical;
                    loser->resultBits |= kRevivedUndead;
                }
            } else {
                loser->statusToRemove |= Status::Critical;
                loser->resultBits |= kRevived;
            }
            // Whoever is on the other end of a drain gets the low-HP mark in exchange.
            if (receiver != nullptr) {
                receiver->statusToAdd |= Status::Critical;
                receiver->resultBits |= kRevivedUndead;
            }
        }
    }

    if (flags.Has(ProgramFlag::ChangesHp) && !reviveKilled) {
        if (attacker.actionFlags.Has(ActionFlag::HalfAndParalyse)) hpAmount /= 2;
        // The sign turns for AddDamageHP: an amount of 300 gives loser -300 and receiver +300,
        // while a heal of -300 gives loser +300.
        AddDamageHP(*loser, Saturate(-hpAmount));
        if (receiver != nullptr) AddDamageHP(*receiver, Saturate(hpAmount));
        if (flags.Has(ProgramFlag::ShareOut)) ShareOutHp(*this, *loser, hpAmount);
    }
    if (flags.Has(ProgramFlag::ChangesMp)) {
        if (drains) {
            const int64_t held = GetActorMP(*loser);
            // A drain cannot move more MP than loser holds: 80 from an actor with 30 moves 30. The
            // held MP must not be negative, because std::clamp needs its lower bound to be no
            // greater than its upper one.
            mpAmount = std::clamp<int64_t>(mpAmount, -held, held);
        }
        AddDamageMP(*loser, Saturate(-mpAmount));
        if (receiver != nullptr) AddDamageMP(*receiver, Saturate(mpAmount));
    }

    // Only the action's own statuses go to x. HP, MP and the enemy blow's status keep their own
    // receivers.
    BTLACT& x = flags.Has(ProgramFlag::StatusToAttacker) ? attacker : target;
    if (&x != &target && params.statuses.Has(Status::MagicChange)) {
        // The attacker takes the change of its own magic.
        attacker.lastUser = attacker.lastUserCopy = &attacker;
        attacker.lastUserMagic = attacker.currentMagic;
    }
    if (params.statuses.Any() || attacker.actionFlags.Has(ActionFlag::HalfAndParalyse)) {
        ApplyHitStatuses(*this, attacker, x, flags, params);
    }

    if (attacker.side == ActorSide::Enemy && attacker.actionFlags.Has(ActionFlag::EnemyAttackMagic)) {
        if (const MONSTER_DATA* monster = game.GetEnemyData(attacker.enemyId)) {
            for (const BlowStatus& blow : kBlowStatuses) {
                // No chance is rolled here: the first flagged status the target is not immune to
                // is added outright.
                if ((monster->attackFlags & blow.flag) == 0 || Immunity(target).Has(blow.status)) continue;
                target.statusToAdd |= blow.status;
                break;
            }
        }
    }

    // One weak element is enough, but absorbing, nullifying or halving any element of the hit
    // prevents the defeat. With elements 0x3, weak 0x1 and half 0x2 the target is spared.
    if ((k == kBoundMagicKillsWeak || attacker.actionFlags.Has(ActionFlag::ElementKill)) && !Elusive(target) &&
        !target.Has(Status::Thrall) && (target.elementWeak & elements) != 0 &&
        ((target.elementAbsorb | target.elementNull | target.elementHalf) & elements) == 0) {
        target.statusToAdd |= Status::Defeated;
    }

    if (flags.Has(ProgramFlag::Physical) && target.resultBits.Has(Result::Affected)) {
        // Taking out params.statuses keeps a hit that brings confusion from removing it again in
        // the same step.
        target.statusToRemove |= kSpentByPhysicalHit.Without(params.statuses);
    }
    // A cure of Defeated on an actor who is not defeated must not heal, so its HP change and popup
    // are dropped. When both pointers name the same actor, the second pass changes nothing
    // further.
    for (BTLACT* hit : {&target, &x}) {
        if (hit->statusToRemove.Has(Status::Defeated) && !hit->Has(Status::Defeated)) {
            hit->hpDelta = 0;
            hit->resultBits |= Result::NoPopup;
        }
    }

    if (damage.partyBarrierOn != 0 && damage.partyBarrier > 0 && flags.Has(ProgramFlag::Physical) && amount > 0 &&
        target.IsParty()) {
        target.evadeKind = static_cast<int32_t>(EvadeKind::Barrier);
        target.resultBits |= Result::Barrier;
        // The hit that uses up the barrier is still marked as taken by it: 500 less 700 leaves
        // -200, and the barrier goes off for the next hit.
        damage.partyBarrier = Saturate(int64_t{damage.partyBarrier} - amount);
        if (damage.partyBarrier <= 0) damage.partyBarrierOn = 0;
    }
}
