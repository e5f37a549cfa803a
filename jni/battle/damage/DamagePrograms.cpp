// Damage programs: the attack value, multiplier, hit percentage, defence and evasion that a program selects by kind,
// the damage of one hit with every modifier in its order, and the target's defence and evasion as the statuses leave
// them. Game thread.

#include <algorithm>
#include <cstdint>

#include "battle/BattleClass.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/state/MemberStatus.h"

using namespace btl;

namespace {

// Turns a damage program record into numbers and combines them as (attack - defence) * multiplier.
// The record's kinds select one rule each for attack, multiplier, hit percentage, defence and
// evasion, and a missing record gives 0. CalcAttackDamage asks for the first two and the defence,
// then applies weapon, critical, percentage, row, ward, element and race modifiers in that order.
// It also changes state: it can spend the attacker's MP, mark the target as missed and request a
// screen flash, so it must run once per hit and not as a preview.
constexpr int kLevelCap = 99;
constexpr int kHitPercentMax = 127;  // above: a sure hit
// These selectors are compared with the power that BoundMagicPower returns, so there the power
// picks an effect and is not a strength. kBoundMagicPierceBonus is the exception: it is an amount
// added to the attack value.
constexpr int kBoundMagicDefencePierce = 3;
constexpr int kBoundMagicWeakTriple = 1;
constexpr int kBoundMagicWeakQuadruple = 2;
constexpr int kBoundMagicReplacesProgram = 5;
constexpr int kBoundMagicPierceBonus = 100;

constexpr Statuses kNoDefence = Status::FormB | Status::FormA;
constexpr Statuses kNoEvasion = Statuses::FromWord(0x83820u);  // form A, paralysed, dormant, confused, stop
constexpr Statuses kFormAttack = Status::FormB | Status::FormA;
constexpr Statuses kFuriousAttack = Status::Berserk | Status::AutoAttack;

// What the attack kinds read, gathered once.
struct AttackTerms {
    // Held in 64 bits so that products such as m * targetMaxHp can't overflow before Saturate cuts
    // the result.
    int64_t a, m, l;
    int64_t ownHp, ownMaxHp;
    int64_t targetHp, targetMaxHp, targetMp, targetMaxMp;
    int64_t hands, handsAndBonus;  // party: both hands' attack values (and the attack bonus); enemy: A
    bool sameLevel;                // attacker's and target's uncapped levels are equal
    const GameClass* game;
    // The bound is clamped before it is narrowed to int, so a negative one becomes 0 and a huge
    // one doesn't wrap.
    int64_t Rand(int64_t n) const { return game->Rand(static_cast<int>(std::clamp<int64_t>(n, 0, INT32_MAX))); }
};
using AttackRule = int64_t (*)(const AttackTerms&);
// Fills the gaps in the table below, so that attackKind can index it directly and no entry is
// null. Entries must keep their places. Similar ones differ: kind 6 adds its random part once to 8
// * a, while kind 32 multiplies the random part by 8 too.
constexpr int64_t Zero(const AttackTerms&) {
    return 0;
}
// Attack kinds 0-41; the kinds without a rule give 0.
constexpr AttackRule kAttackRules[] = {
    Zero,
    [](const AttackTerms& t) { return t.a + t.Rand(t.a / 8 + 1); },
    [](const AttackTerms& t) { return t.a + t.Rand(t.a / 2 + 1); },
    [](const AttackTerms& t) { return t.a + t.Rand(4); },
    [](const AttackTerms& t) { return t.Rand(2 * t.a + 1); },
    [](const AttackTerms& t) { return t.hands; },
    [](const AttackTerms& t) { return 8 * t.a + t.Rand(t.a / 8 + 1); },
    [](const AttackTerms& t) { return t.a + 2 * t.l + t.Rand(t.l / 4 + 1); },
    [](const AttackTerms& t) { return t.a + t.Rand(t.l / 4 + 1); },
    [](const AttackTerms& t) { return t.a / 2 + t.Rand(t.a + 1); },
    [](const AttackTerms& t) { return t.a / 2 + t.Rand(t.a / 2 + 1); },
    Zero,
    [](const AttackTerms& t) { return t.m; },
    [](const AttackTerms& t) { return t.m + t.Rand(t.m + 1); },
    [](const AttackTerms& t) { return t.m + t.Rand(t.m / 8 + 1); },
    [](const AttackTerms& t) { return t.m + t.Rand(t.m / 32 + 1); },
    [](const AttackTerms& t) { return t.Rand(101); },
    [](const AttackTerms& t) { return 50 + t.Rand(151); },
    Zero,
    [](const AttackTerms& t) { return t.a; },
    [](const AttackTerms& t) { return t.a; },
    [](const AttackTerms& t) { return t.ownMaxHp - t.ownHp; },
    [](const AttackTerms&) -> int64_t { return 1; },
    Zero,
    [](const AttackTerms& t) { return t.m * t.targetHp / 16; },
    [](const AttackTerms& t) { return t.m * t.targetMaxHp / 16; },
    Zero,
    [](const AttackTerms& t) { return 3 + t.Rand(t.l / 4 + 1); },
    [](const AttackTerms& t) { return 2 * t.l + 3 + t.Rand(t.l / 4 + 1); },
    [](const AttackTerms& t) { return t.l + 10; },
    [](const AttackTerms& t) { return (t.ownMaxHp - t.ownHp) / 2; },
    [](const AttackTerms& t) { return std::max<int64_t>(0, t.targetMp / 4); },
    [](const AttackTerms& t) { return 8 * (t.a + t.Rand(t.a / 8 + 1)); },
    [](const AttackTerms&) -> int64_t { return 9999; },
    [](const AttackTerms& t) { return 10 + t.Rand(90); },
    [](const AttackTerms& t) { return t.m * t.targetMp / 16; },
    [](const AttackTerms& t) { return t.m * t.targetMaxMp / 16; },
    [](const AttackTerms& t) { return t.m * t.ownHp / 16; },
    [](const AttackTerms& t) { return t.m * t.ownMaxHp / 16; },
    Zero,
    [](const AttackTerms& t) { return t.sameLevel ? 8 * t.handsAndBonus : t.handsAndBonus; },
    [](const AttackTerms& t) { return 2 * (t.a + t.Rand(t.a / 8 + 1)); },
};

// What the multiplier kinds read.
struct MultiplierTerms {
    // All integer arithmetic, so the order of the divisions matters. In kind 4 the remainder term
    // adds just 0 or 1: level 50 and agi 30 give 1500, whose remainder by 256 is 220, hence 1.
    int64_t l, str, agi, mind, magicPower, magicPower2, attackCount;
    bool enemy;  // not a party actor
};
using MultiplierRule = int64_t (*)(const MultiplierTerms&);
// A multiplier of 0 makes the whole damage 0, unless the MP weapon bonus in CalcAttackDamage
// raises it.
constexpr int64_t NoMultiplier(const MultiplierTerms&) {
    return 0;
}
// Named because kinds 2, 18 and 21 share it. Level 50 with str 40 gives 2000 / 128 + 2 = 17.
constexpr int64_t StrengthPlusTwo(const MultiplierTerms& t) {
    return t.l * t.str / 128 + 2;
}
// Multiplier kinds 0-21; the kinds without a rule give 0.
constexpr MultiplierRule kMultiplierRules[] = {
    NoMultiplier,
    [](const MultiplierTerms& t) { return t.l * t.str / 128; },
    StrengthPlusTwo,
    [](const MultiplierTerms& t) { return t.l * t.str / 256 + 2; },
    [](const MultiplierTerms& t) { return t.l * t.str / 128 + ((t.l * t.agi) % 256) / 128 + 2; },
    [](const MultiplierTerms& t) { return t.l * t.agi / 128 + t.l * t.mind / 128 + 2; },
    [](const MultiplierTerms& t) { return t.l * t.mind / 256 + 2; },
    [](const MultiplierTerms& t) { return t.l * t.mind / 256 + 4; },
    [](const MultiplierTerms& t) { return t.l / 8 + 2; },
    [](const MultiplierTerms& t) { return t.magicPower; },
    NoMultiplier,
    [](const MultiplierTerms& t) { return t.attackCount; },
    [](const MultiplierTerms&) -> int64_t { return 1; },
    [](const MultiplierTerms&) -> int64_t { return 2; },
    [](const MultiplierTerms&) -> int64_t { return 100; },
    [](const MultiplierTerms&) -> int64_t { return 8; },
    NoMultiplier,
    [](const MultiplierTerms& t) { return t.l * t.str / 128 + t.l * t.agi / 128 + 2; },
    [](const MultiplierTerms& t) { return t.enemy ? 1 : StrengthPlusTwo(t); },
    [](const MultiplierTerms& t) { return t.l * t.l / 256 + 4; },
    [](const MultiplierTerms& t) { return t.magicPower2; },
    [](const MultiplierTerms& t) { return t.enemy ? t.attackCount : StrengthPlusTwo(t); },
};

// Cuts to the int range instead of wrapping, so an overflowing result can't change sign.
int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

ProgramFlags FlagsOf(const DAMAGE_PROGRAM_DATA& program) {
    return ProgramFlags::FromWord(static_cast<uint32_t>(program.flags));
}

}  // namespace

int BattleClass::BoundMagicPower(BTLACT& attacker) {
    // -1 stands for no bound magic or an unknown one; it matches none of the selectors, so callers
    // can compare without a separate check.
    if (attacker.magicSwordOn == 0) return -1;
    const MGC_DATA* magic = Game().GetMgcData(attacker.magicSwordId);
    return magic != nullptr ? magic->power : -1;
}

int BattleClass::CappedLevel(BTLACT& actor) {
    // Used in formulas. The same-level rules compare GetActorLV instead, so levels that differ
    // above 99 still count as different.
    return std::min(kLevelCap, GetActorLV(actor));
}

int BattleClass::CalcDmgProgAttack(BTLACT& attacker, BTLACT& target, int program) {
    GameClass& game = Game();
    const DAMAGE_PROGRAM_DATA* data = game.GetDamageProgramData(program);
    // The kind comes from data and indexes an array of functions, so anything outside the table
    // must be refused before the call.
    if (data == nullptr || data->attackKind < 0 || data->attackKind >= static_cast<int>(std::size(kAttackRules)))
        return 0;

    AttackTerms terms{};
    terms.game = &game;
    terms.a = GetActorAttack(attacker);
    const MEMBER_STATUS* member = attacker.IsParty() ? attacker.member : nullptr;
    // Only a member can have this bonus, and a negative value is ignored instead of lowering the
    // attack.
    if (member != nullptr && FlagsOf(*data).Has(ProgramFlag::BonusAttack)) {
        const int bonus = member->memberValues[static_cast<int>(MemberValue::BonusAttack)];
        if (bonus > 0) terms.a += bonus;
    }
    terms.m = GetActorMagicPower(attacker);
    terms.l = CappedLevel(attacker);
    // A summon uses its summoner's HP for the kinds that read the attacker's own HP, while attack,
    // magic power and level remain the summon's.
    BTLACT* own = &attacker;
    if (attacker.slot == kSummonSlot && damage.summoner != nullptr) own = damage.summoner;
    terms.ownHp = GetActorHP(*own);
    terms.ownMaxHp = GetActorMaxHP(*own);
    terms.targetHp = GetActorHP(target);
    terms.targetMaxHp = GetActorMaxHP(target);
    terms.targetMp = GetActorMP(target);
    terms.targetMaxMp = GetActorMaxMP(target);
    if (member != nullptr) {
        // Widened before adding, so the sum of both hands is formed in 64 bits.
        terms.hands = int64_t{member->hands[0].attack} + member->hands[1].attack;
        terms.handsAndBonus = terms.hands + attacker.attackBonus;
    } else {
        // Without a member record both hand terms equal the plain attack value, so kinds 5 and 40
        // work for enemies too.
        terms.hands = terms.handsAndBonus = terms.a;
    }
    terms.sameLevel = GetActorLV(attacker) == GetActorLV(target);
    return Saturate(kAttackRules[data->attackKind](terms));
}

// Returns the multiplier of the damage formula; the actor's own attack count is just one of the
// rules.
int BattleClass::CalcDmgProgAttackCount(BTLACT& attacker, BTLACT& /*target*/, int program) {
    const DAMAGE_PROGRAM_DATA* data = Game().GetDamageProgramData(program);
    if (data == nullptr || data->multiplierKind < 0 ||
        data->multiplierKind >= static_cast<int>(std::size(kMultiplierRules))) {
        return 0;
    }
    // Filled by position, so this order must match the fields of MultiplierTerms. Swapping two of
    // the values would compile and quietly give wrong damage.
    const MultiplierTerms terms{CappedLevel(attacker),         GetActorStr(attacker),
                                GetActorAgi(attacker),         GetActorMind(attacker),
                                GetActorMagicPower(attacker),  GetActorMagicPower2(attacker),
                                GetActorAttackCount(attacker), !attacker.IsParty()};
    return Saturate(kMultiplierRules[data->multiplierKind](terms));
}

int BattleClass::CalcDmgProgHitPer(BTLACT& attacker, BTLACT& target, int program) {
    const DAMAGE_PROGRAM_DATA* data = Game().GetDamageProgramData(program);
    if (data == nullptr) return 0;
    const ProgramFlags flags = FlagsOf(*data);
    int64_t h = attacker.hitPercent;
    // A sure hit is decided before the statuses are looked at, so Blind and MagicWard can't reduce
    // it. Otherwise Blind turns 90 into 22, and MagicWard turns 75 into 37.
    const bool sure = h > kHitPercentMax;
    if (!sure) {
        if (flags.Has(ProgramFlag::Physical)) {
            if (attacker.Has(Status::Blind)) h /= 4;
        } else if (flags.Has(ProgramFlag::Magical) && target.Has(Status::MagicWard)) {
            h /= 2;
        }
    }
    const int64_t attackerLevel = CappedLevel(attacker), targetLevel = CappedLevel(target);
    // The kind is read from data; a value that matches no case ends at the final return with 0.
    switch (static_cast<HitKind>(data->hitKind)) {
        case HitKind::Plain: return sure ? kSureHit : Saturate(h);
        case HitKind::ByLevels:
            // Limited above but not below: 60 with attacker level 20 gives 10 against level 70 and
            // -10 against level 90, so callers must accept negative values.
            return sure ? kSureHit : Saturate(std::min<int64_t>(100, h + attackerLevel - targetLevel));
        case HitKind::Sure: return kSureHit;
        case HitKind::Hundred: return 100;
        case HitKind::LevelMultiple:
            // A hit percentage of 0 (from data, or 1 halved) has no multiples: a miss, not a division by zero.
            if (h <= 0) return 0;
            // The hit percentage serves as a divisor here: with 5, a target of level 30 is surely
            // hit and one of level 31 gets 0.
            return targetLevel % h == 0 ? kSureHit : 0;
    }
    return 0;
}

int BattleClass::CalcDmgProgDefence(BTLACT& attacker, BTLACT& target, int program) {
    const DAMAGE_PROGRAM_DATA* data = Game().GetDamageProgramData(program);
    if (data == nullptr) return 0;
    switch (static_cast<DefenceKind>(data->defenseKind)) {
        case DefenceKind::Defence: return GetActorDefence(target);
        case DefenceKind::Quarter: return GetActorDefence(target) / 4;
        case DefenceKind::Magic: return GetActorMagicDefence(target);
        case DefenceKind::MagicThirtySecond: return GetActorMagicDefence(target) / 32;
        case DefenceKind::UnlessSameLevel:
            // The attacker matters to this kind alone; equal levels ignore the defence entirely.
            return GetActorLV(attacker) == GetActorLV(target) ? 0 : GetActorDefence(target);
    }
    return 0;
}

int BattleClass::CalcDmgProgAvoid(BTLACT& /*attacker*/, BTLACT& target, int program) {
    const DAMAGE_PROGRAM_DATA* data = Game().GetDamageProgramData(program);
    if (data == nullptr) return 0;
    switch (static_cast<AvoidKind>(data->avoidKind)) {
        case AvoidKind::Evasion: return GetActorAvoid(target);
        // Halves the value after the statuses have acted on it, so FormB's doubled evasion comes
        // back to the plain one.
        case AvoidKind::HalfEvasion: return GetActorAvoid(target) / 2;
        case AvoidKind::MagicEvasion: return GetActorMagicAvoid(target);
    }
    return 0;
}

int BattleClass::GetActorDefence(BTLACT& actor) {
    return actor.Has(kNoDefence) ? 0 : actor.defense;
}

int BattleClass::GetActorAvoid(BTLACT& actor) {
    // Tested before FormB, so an actor that has a blocking status as well gets 0 and not the
    // doubled value.
    if (actor.Has(kNoEvasion)) return 0;
    return actor.Has(Status::FormB) ? Saturate(int64_t{actor.evade} * 2) : actor.evade;
}

int BattleClass::GetActorMagicDefence(BTLACT& actor) {
    // Unlike physical defence, this falls to 0 only for FormA; FormB keeps it.
    return actor.Has(Status::FormA) ? 0 : actor.magicDefense;
}

int BattleClass::GetActorMagicAvoid(BTLACT& actor) {
    return actor.Has(Status::FormA) ? 0 : actor.magicEvade;
}

int BattleClass::CalcAttackDamage(BTLACT& attacker, BTLACT& target, int program) {
    GameClass& game = Game();
    const int k = BoundMagicPower(attacker);
    // Must come before the record is fetched, because the flags and all three base values are
    // taken from the program chosen here.
    if (k == kBoundMagicReplacesProgram) program = kProgramBoundMagic;
    const DAMAGE_PROGRAM_DATA* data = game.GetDamageProgramData(program);
    if (data == nullptr) return 0;
    const ProgramFlags flags = FlagsOf(*data);
    const int64_t level = CappedLevel(attacker);

    int64_t a = CalcDmgProgAttack(attacker, target, program);
    int64_t m = CalcDmgProgAttackCount(attacker, target, program);
    int64_t d = CalcDmgProgDefence(attacker, target, program);

    if (flags.Has(ProgramFlag::FormAttack)) {
        // Replaces the computed attack, and the furious bonus comes after it: with both, 3 becomes
        // 3 + 1 = 4. Weapon and pierce bonuses are still added on top.
        if (attacker.Has(kFormAttack)) a = 3;
        if (attacker.Has(kFuriousAttack)) a += a / 2;
    }
    if (attacker.mpWeapon != 0) {
        const ITEM_DATA* weapon = game.GetItemData(attacker.weaponItem);
        // MP must exceed the cost: with a cost of 10, 10 MP gives no bonus and 11 leaves 1. The MP
        // is spent here, even if the element check later cancels the hit.
        if (weapon != nullptr && GetActorMP(attacker) > weapon->mpCost) {
            a += weapon->mpBonusPower;
            m += level * GetActorMind(attacker) / 128;
            attacker.mp = std::max(0, attacker.mp - weapon->mpCost);
        }
    }
    if (attacker.actionFlags.Has(ActionFlag::CriticalHit)) {
        m *= 2;
        // No later step adds to d, so once it is 0 it stays 0 and the order of the
        // defence-ignoring rules doesn't matter.
        d = 0;
    }
    if (attacker.HasEx(StatusEx::IgnoreDefence)) d = 0;
    if (k == kBoundMagicDefencePierce) {
        d /= 4;
        a += kBoundMagicPierceBonus;
    }

    // Keeps the percentages from rounding a positive multiplier away: 1 at 50 percent would be 0
    // and is held at 1. A multiplier that was 0 may stay 0. The halvings further down don't use
    // this floor.
    const int64_t floor = m > 0 ? 1 : 0;
    a = a * attacker.attackPct / 100;
    m = std::max(floor, m * attacker.multiplierPct / 100);
    if (flags.Has(ProgramFlag::Physical)) m = std::max(floor, m * attacker.multiplierPct2 / 100);
    if (attacker.actionFlags.Has(ActionFlag::DoubleAttack)) a *= 2;
    if (attacker.actionFlags.Has(ActionFlag::DoubleMultiplier)) m *= 2;

    if (flags.Has(ProgramFlag::Physical)) {
        if (flags.Has(ProgramFlag::BackRowRule) && IsAtkRangeBack(attacker)) {
            // Each side in row 1 halves the multiplier separately, so 16 becomes 4 when both are.
            if (attacker.row == 1) m /= 2;
            if (target.row == 1) m /= 2;
        }
        if (target.Has(Status::PhysicalWard)) m /= 2;
        if (target.HasEx(StatusEx::Guarding)) a /= 2;
        // From here on the attack is only multiplied or divided, so it stays 0 and the hit does no
        // damage.
        if (target.HasEx(StatusEx::CounterGuard)) a = 0;
    } else if (flags.Has(ProgramFlag::Magical) && !flags.Has(ProgramFlag::Heals | ProgramFlag::Revives)) {
        // Programs that heal or revive don't get here, so MagicWard doesn't weaken them.
        if (target.Has(Status::MagicWard)) m /= 2;
    }

    if (attacker.side == ActorSide::Enemy && attacker.actionFlags.Has(ActionFlag::EnemyAttackMagic)) {
        if (const MONSTER_DATA* monster = game.GetEnemyData(attacker.enemyId)) {
            if ((monster->attackFlags & EnemyAttack::Stronger) != 0) a += a / 2;
            if ((monster->attackFlags & EnemyAttack::Piercing) != 0) d = 0;
        }
    }

    const int elements = attacker.attackElement | attacker.extraElement;
    // Half as much again, added once however many elements match.
    if (flags.Has(ProgramFlag::ElementBoost) && (elements & attacker.elementBoost) != 0) a += a / 2;
    bool absorbed = false;
    // Only the first matching relation counts, in the order absorb, null, half, weak. A target
    // that absorbs one of the elements and is weak to another just absorbs.
    if ((elements & target.elementAbsorb) != 0) {
        d = 0;
        absorbed = true;
    } else if ((elements & target.elementNull) != 0) {
        // The damage display reads this bit to choose a miss popup when there is no HP change to
        // show.
        target.resultBits |= Result::Missed;
        return 0;
    } else if ((elements & target.elementHalf) != 0) {
        a /= 2;
    } else if ((elements & target.elementWeak) != 0) {
        // An attack value of 40 becomes 80, or 120 or 160 with the matching bound magic, and the
        // defence is ignored as well.
        a *= k == kBoundMagicWeakTriple ? 3 : k == kBoundMagicWeakQuadruple ? 4 : 2;
        d = 0;
    }

    // The bonus applies once, even if both killer sets match. RaceTimesEight raises the attack
    // value before defence is subtracted, while the other way doubles the multiplier.
    if ((target.raceBits & (attacker.raceKiller | attacker.extraRaceKiller)) != 0) {
        if (flags.Has(ProgramFlag::RaceTimesEight)) {
            a *= 8;
        } else {
            m *= 2;
        }
        if (flags.Has(ProgramFlag::RaceIgnoresDefence)) {
            attacker.actionFlags |= ActionFlag::ScreenFlash;
            d = 0;
        }
    }

    // Every factor is bounded by the 16- and 32-bit data it comes from; the product is cut to 32 bits.
    const int64_t result =
        std::clamp<int64_t>(std::max<int64_t>(0, a - d), 0, INT32_MAX) * std::clamp<int64_t>(m, INT32_MIN, INT32_MAX);
    // Defence above the attack gives 0, not a negative result. With a = 50, d = 20 and m = 6 this
    // returns 180, or -180 when the target absorbs the element.
    return Saturate(absorbed ? -result : result);
}
