// Whether a hit lands: the program's rules, sure hits, the hit and evasion rolls, the reactions of party members
// (block, parry, dodge, magic block), images that take a blow, and the critical roll. Game thread.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/state/MemberStatus.h"

using namespace btl;

namespace {

// A target under any of these cannot dodge: paralysed, dormant, confused, stop.
constexpr Statuses kCannotEvade = Status::Paralysed | Status::Dormant | Status::Confused | Status::Stop;
constexpr int kRollPercent = 100;
// kSureHit (0xffff) lies just above this, so the > test accepts it and any larger sum.
constexpr int kSureHitAbove = 0xfffe;
constexpr uint32_t kBarrierParamBit = 0x4;  // an action whose parameter bits have it fails under the magic barrier

// The reactions a party member may make against a physical blow, tried in this order.
struct Reaction {
    MemberValue chance;
    EvadeKind kind;
    MemberValue itemType;  // the hand item it uses, or None
};
// A reaction that fires ends the attempt, so a later entry gets its roll only when all the earlier
// ones have failed.
constexpr Reaction kPhysicalReactions[] = {
    {MemberValue::BlockChance, EvadeKind::Blocked, MemberValue::None},
    {MemberValue::ParryChance, EvadeKind::Parry, MemberValue::ParryChance},
    {MemberValue::SecondParryChance, EvadeKind::SecondParry, MemberValue::SecondParryChance},
    {MemberValue::DodgeChance, EvadeKind::Dodge, MemberValue::None},
};

// Percentages are multiplied by 100 to fit this scale: 5 percent is 500 out of 10000.
constexpr int kCriticalRoll = 10000;
constexpr int kCriticalEnemy = 5, kCriticalTwoHanded = 8, kCriticalArmed = 5, kCriticalBare = 3;

// The summon slot counts as the party's side even where IsParty is false.
bool OnPartySide(const BTLACT& actor) {
    return actor.IsParty() || actor.slot == kSummonSlot;
}

bool UndeadType(const BTLACT& actor) {
    return (actor.raceBits & kRaceUndead) != 0 || actor.markedMember != 0;
}

// The first hand item whose reaction type is `type` with a value above 0; -1 none.
int ReactionHandItem(const BTLACT& actor, MemberValue type) {
    for (const int id : actor.handItems) {
        if (id <= 0) continue;
        const ITEM_DATA* item = Game().GetItemData(id);
        if (item != nullptr && item->memberValueIndex == static_cast<int>(type) && item->memberValueAmount > 0)
            return id;
    }
    return -1;
}

// A shield in hand with a block value for the kind of attack turns an evasion into a block.
bool BlocksWithShield(const BTLACT& actor, ProgramFlags flags) {
    for (const int id : actor.handItems) {
        if (id <= 0) continue;
        const ITEM_DATA* item = Game().GetItemData(id);
        if (item == nullptr || item->kind != static_cast<int>(ItemKind::Shield)) continue;
        if ((flags.Has(ProgramFlag::Physical) && item->evade > 0) ||
            (flags.Has(ProgramFlag::Magical) && item->magicEvade > 0)) {
            return true;
        }
    }
    return false;
}

// An actor without member data gets 0, a chance that cannot fire.
int MemberChance(const BTLACT& actor, MemberValue value) {
    return actor.member != nullptr ? actor.member->memberValues[static_cast<int>(value)] : 0;
}

}  // namespace

// First stage of the hit check: rules that forbid the hit, then sure hits, then the hit roll and
// the evasion roll. sureHit is set only on the paths where IsAttackHit must skip the reactions as
// well. A true result with sureHit false can still be turned into a miss there.
bool BattleClass::IsAttackHitForParam(BTLACT& attacker, BTLACT& target, int program, bool halve, bool& sureHit) {
    GameClass& game = Game();
    sureHit = false;
    const DAMAGE_PROGRAM_DATA* data = game.GetDamageProgramData(program);
    if (data == nullptr) return false;
    const ProgramFlags flags = ProgramFlags::FromWord(static_cast<uint32_t>(data->flags));
    // The barrier and the three exclusions below come before the sure-hit test, so not even a sure
    // hit gets past them.
    if (flow.battleState.Has(BattleStateBit::MagicBarrier) &&
        ((static_cast<uint32_t>(attacker.actionParamBits) & kBarrierParamBit) != 0 ||
         flags.Has(ProgramFlag::CancelledByBarrier))) {
        return false;
    }
    if (attacker.actionFlags.Has(ActionFlag::MissesRace20) && (target.raceBits & kRaceElusive) != 0) return false;
    if (attacker.actionFlags.Has(ActionFlag::MissesFloat) && target.Has(Status::Float)) return false;
    // One shared bit is enough. An attacker whose raceKiller is 0 misses every target with such a
    // program.
    if (flags.Has(ProgramFlag::NeedsRace) && (target.raceBits & attacker.raceKiller) == 0) return false;

    const bool undead = UndeadType(target);
    if ((flags.Has(ProgramFlag::SureOnLiving) && !undead) || (flags.Has(ProgramFlag::SureOnUndead) && undead) ||
        attacker.HasEx(StatusEx::IgnoreEvasion) || (attacker.actionParamBits & target.sureHitBits) != 0) {
        sureHit = true;
        return true;
    }
    // This skips the hit and evasion rolls but leaves sureHit false, so a party member's reactions
    // and images still get their turn in IsAttackHit.
    if (attacker.side == ActorSide::Enemy && attacker.actionFlags.Has(ActionFlag::EnemyAttackMagic)) {
        const MONSTER_DATA* monster = game.GetEnemyData(attacker.enemyId);
        if (monster != nullptr && (monster->attackFlags & EnemyAttack::SureHit) != 0) return true;
    }

    int hit = CalcDmgProgHitPer(attacker, target, program);
    int evasion = CalcDmgProgAvoid(attacker, target, program);
    if (hit <= 0) return false;
    // Tested before the halving: 0xffff / 2 is 32767, which would no longer count as sure and
    // would let the target roll its evasion.
    if (hit > kSureHitAbove) {
        sureHit = true;
        return true;
    }
    // Integer division: 75 becomes 37 and 1 becomes 0.
    if (halve) hit /= 2;
    if (!(CalcBtlRand(kRollPercent) < hit)) return false;

    // Evasion drops to 0 for helpful or status programs within one side. A confused attacker is
    // left out, so its own allies may still evade it.
    if (!attacker.Has(Status::Confused) && OnPartySide(attacker) == OnPartySide(target) &&
        flags.Has(kProgramOwnSideSure)) {
        evasion = 0;
    }
    // Hit and evasion treat a tie differently: a hit roll equal to the hit value misses, while an
    // evasion roll equal to the evasion still evades. An evasion of 0 or less makes no roll.
    if (target.Has(kCannotEvade) || evasion <= 0 || evasion < CalcBtlRand(kRollPercent)) return true;

    // Only a lost evasion roll writes evadeKind here. The other misses in this method leave the
    // field as it was.
    target.evadeKind = static_cast<int32_t>(EvadeKind::Evaded);
    if (target.IsParty() && BlocksWithShield(target, flags)) target.evadeKind = static_cast<int32_t>(EvadeKind::Block);
    return false;
}

// Second stage, run only on a blow that passed IsAttackHitForParam: physical reactions, then the
// magic block, then images. Besides answering, it changes the target (evadeKind, reactionItem, the
// image count), so call it once per blow and not as a mere query.
bool BattleClass::IsAttackHit(BTLACT& attacker, BTLACT& target, int program, bool halve) {
    bool sureHit = false;
    if (!IsAttackHitForParam(attacker, target, program, halve, sureHit)) return false;
    if (sureHit) return true;
    const DAMAGE_PROGRAM_DATA* data = Game().GetDamageProgramData(program);
    // No null check is needed: an unknown program has already failed in IsAttackHitForParam.
    const ProgramFlags flags = ProgramFlags::FromWord(static_cast<uint32_t>(data->flags));
    // One of the three flags is enough to go on. A program that only cures or toggles, say, lands
    // without giving the target a reaction.
    if (!flags.Has(ProgramFlag::ChangesHp | ProgramFlag::ChangesMp | ProgramFlag::Inflicts)) return true;
    if (target.Has(kCannotEvade) || attacker.HasEx(StatusEx::IgnoreEvasion)) return true;

    // A chance c fires when the roll is at most c.
    const auto fires = [&](int chance) { return chance > 0 && CalcBtlRand(kRollPercent) <= chance; };
    const bool member = target.IsParty() && target.member != nullptr;
    if (member && flags.Has(ProgramFlag::Physical)) {
        for (const Reaction& reaction : kPhysicalReactions) {
            if (!fires(MemberChance(target, reaction.chance))) continue;
            target.evadeKind = static_cast<int32_t>(reaction.kind);
            // ReactionHandItem gives -1 when no held item matches. Reactions that use no item
            // leave the field untouched.
            if (reaction.itemType != MemberValue::None)
                target.reactionItem = ReactionHandItem(target, reaction.itemType);
            return false;
        }
    }
    // The last condition keeps a member from blocking an unconfused ally's healing or status
    // magic. The same magic from an enemy or a confused ally can be blocked.
    if (member && flags.Has(ProgramFlag::Magical) &&
        (attacker.Has(Status::Confused) || attacker.side == ActorSide::Enemy || !flags.Has(kProgramOwnSideSure))) {
        if (fires(MemberChance(target, MemberValue::MagicBlockChance))) {
            target.evadeKind = static_cast<int32_t>(EvadeKind::Block);
            return false;
        }
    }
    // A reference, so the subtraction below writes straight into the target's condition timer,
    // which here holds a count and not a time.
    float& images = target.conditionTimer[static_cast<int>(Condition::ImageCount)];
    if (flags.Has(ProgramFlag::Physical) && target.Has(Status::Images) && images > 0.0f) {
        // Each physical blow that gets this far uses up one image and misses: a count of 2 becomes
        // 1 and the status stays, while at 1 it becomes 0 and the status is cleared. This is not
        // limited to party members.
        images -= 1.0f;
        if (images <= 0.0f) target.status.Clear(Status::Images);
        return false;
    }
    return true;
}

bool BattleClass::CheckClitical(BTLACT& actor) {
    if (actor.Has(Status::FormA | Status::FormB) || !actor.actionFlags.Has(ActionFlag::CriticalAllowed) ||
        actor.resultBits.Has(Result::CounterRunning)) {
        return false;
    }
    int percent = kCriticalEnemy;
    if (actor.IsParty() && actor.member != nullptr) {
        percent = kCriticalBare;
        bool armed = false, twoHanded = false;
        // Only weapons count, so a shield alone leaves the bare-handed chance. Two one-handed
        // weapons give the same chance as one.
        for (const int id : actor.handItems) {
            const ITEM_DATA* item = id > 0 ? Game().GetItemData(id) : nullptr;
            if (item == nullptr || !item->IsWeapon()) continue;
            armed = true;
            if (item->Flags().Has(ItemFlag::TwoHanded)) twoHanded = true;
        }
        if (armed) percent = twoHanded ? kCriticalTwoHanded : kCriticalArmed;
    }
    // With a two-handed weapon the roll out of 10000 must be below 800.
    return Game().Rand(kCriticalRoll) < 100 * percent;
}
