// Equipping through the bag, the candidate lists of the equipment screen, the strongest equipment, and a member's
// totals from job, level, passive abilities and equipment.

#include <algorithm>
#include <tuple>
#include <vector>

#include "game/GameClass.h"
#include "game/state/RuleRecords.h"

namespace {

constexpr int kHeldLimitForBag = 100;  // an item goes back to the bag only while fewer are held
constexpr int kMaxCountedEscapes = 255;

bool IsHand(int part) {
    return part == static_cast<int>(EquipPart::RightHand) || part == static_cast<int>(EquipPart::LeftHand);
}
// Works for 0 and 1 alone, so callers make sure that they hold a hand.
int OtherHand(int hand) {
    return 1 - hand;
}
bool IsValidPart(int part) {
    return part >= 0 && part < kEquipPartCount;
}
// Equipment penalties cannot push a stat below 1.
int Stat(int value) {
    return std::clamp(value, 1, kMaxStat);
}

}  // namespace

// Tells whether the part is open at all, whatever the item. A two-handed item closes the opposite
// hand; the other parts have no such tie.
bool GameClass::IsPartEquip(int part, int member) {
    const MEMBER_STATUS* holder = GetMember(member);
    if (holder == nullptr || !IsValidPart(part)) return false;
    if (!IsHand(part)) return true;
    const ITEM_DATA* other = rules::HeldItem(*this, holder->equipment[OtherHand(part)]);
    return other == nullptr || !other->Flags().Has(ItemFlag::TwoHanded);
}

// True for a two-handed item, and for one that allows the grip when the member has the ability and
// the other hand is empty. CountHands doubles the attack in that second case.
bool GameClass::IsBothHand(int hand, int member) {
    const MEMBER_STATUS* holder = GetMember(member);
    if (holder == nullptr || !IsHand(hand)) return false;
    const ITEM_DATA* item = rules::HeldItem(*this, holder->equipment[hand]);
    if (item == nullptr) return false;
    if (item->Flags().Has(ItemFlag::TwoHanded)) return true;
    return holder->Abilities().Has(AbilityFlag::BothHandsStrength) && item->Flags().Has(ItemFlag::BothHandsGrip) &&
           holder->equipment[OtherHand(hand)] == 0;
}

// Looks at the member's present equipment and type mask, so the answer can change after each piece
// put on. strict refuses a two-handed item while the other hand holds anything; without it, some
// cases pass because Equip clears that hand itself.
bool GameClass::IsEquip(int item, int part, int member, bool strict) {
    // Must stay ahead of the table access, which uses the number as an index.
    if (item < 1 || item >= kItemCount) {
        _sprintf("IsEquip  item err  item =%d", item);
        return false;
    }
    if (!IsValidPart(part)) {
        _sprintf("IsEquip  parts err  parts =%d", part);
        return false;
    }
    const MEMBER_STATUS* holder = GetMember(member);
    if (holder == nullptr) {
        _sprintf("IsEquip  chara err  chara =%d", member);
        return false;
    }
    const ITEM_DATA& record = master.items[item];
    if (!IsPartEquip(part, member) || (record.partMask >> part & 1) == 0) return false;
    if (IsHand(part)) {
        const ITEM_DATA* other = rules::HeldItem(*this, holder->equipment[OtherHand(part)]);
        const int otherKind = other != nullptr ? other->kind : -1;
        const bool eachHand = holder->Abilities().Has(AbilityFlag::WeaponInEachHand);
        if (record.kind == static_cast<int>(ItemKind::Shield)) {
            // A shield may join a weapon or an empty hand, but not a second shield.
            if (otherKind == static_cast<int>(ItemKind::Shield)) return false;
        } else {
            // Without strict, a two-handed item is still let through when the other hand holds a
            // shield or the member can wield a weapon in each hand.
            if (record.Flags().Has(ItemFlag::TwoHanded) && other != nullptr &&
                (strict || (!eachHand && otherKind != static_cast<int>(ItemKind::Shield)))) {
                return false;
            }
            // A second weapon needs the ability for one in each hand.
            if (!eachHand && other != nullptr && other->IsWeapon()) return false;
        }
    }
    // The mask holds 32 types, so the range is tested before shifting; the unsigned cast keeps the
    // top bit from spreading. The mask is what SetMemberEquipStatus last built from job and
    // passives.
    return record.equipType >= 0 && record.equipType < 32 &&
           (static_cast<uint32_t>(holder->equipTypeMask) >> record.equipType & 1) != 0;
}

// Moves one item from the bag to the part. Totals are not recomputed here or in UnEquip, so
// callers run SetMemberEquipStatus once their changes are done.
bool GameClass::Equip(int item, int part, int member) {
    if (!IsEquip(item, part, member, false) || state.bag.counts[item] <= 0) return false;
    MEMBER_STATUS& holder = state.members[member];
    // A two-handed item needs the other hand empty. If that piece cannot return to the bag, the
    // attempt ends before the new item is taken out.
    if (IsHand(part) && master.items[item].Flags().Has(ItemFlag::TwoHanded) && holder.equipment[OtherHand(part)] != 0 &&
        !UnEquip(OtherHand(part), member)) {
        return false;
    }
    AddItem(item, -1);
    if (holder.equipment[part] != 0 && !UnEquip(part, member)) {
        // The old piece could not go back, so the count taken above is restored and the part keeps
        // what it held.
        AddItem(item, 1);
        return false;
    }
    holder.equipment[part] = item;
    return true;
}

// The part is emptied before the item is added, so that the piece does not count twice against the limit of 99.
bool GameClass::UnEquip(int part, int member) {
    if (!IsValidPart(part)) {
        _sprintf("UnEquip  parts err  parts =%d", part);
        return false;
    }
    MEMBER_STATUS* holder = GetMember(member);
    if (holder == nullptr) return false;
    const int item = holder->equipment[part];
    // An empty part also gives false, which is why callers test for 0 before they treat false as a
    // failure.
    if (item == 0 || GetItemHaveCount(item) >= kHeldLimitForBag) return false;
    holder->equipment[part] = 0;
    AddItem(item, 1);
    return true;
}

// Changes nothing: it tests whether each worn piece still has room in the bag, and empty parts
// pass.
bool GameClass::IsEquipAllCastOff(int member) {
    const MEMBER_STATUS* holder = GetMember(member);
    if (holder == nullptr) return false;
    return std::all_of(std::begin(holder->equipment), std::end(holder->equipment),
                       [this](int item) { return item == 0 || GetItemHaveCount(item) < kHeldLimitForBag; });
}

// The test comes before the first removal, so a refusal leaves the member fully dressed.
bool GameClass::AllEquipCastOff(int member) {
    if (!IsEquipAllCastOff(member)) return false;
    for (int part = 0; part < kEquipPartCount; ++part) {
        if (state.members[member].equipment[part] != 0) UnEquip(part, member);
    }
    return true;
}

int GameClass::CalcItemAttack(int item) {
    const ITEM_DATA* record = rules::Item(*this, item);
    if (record == nullptr) return 0;
    const int escapes = std::max(0, state.counters.escapes);
    int attack = record->attack;
    // Replaces the item's own attack with half the escapes: 41 give 20, and 300 count as 255 and
    // give 127.
    if (record->Flags().Has(ItemFlag::AttackFromEscapes)) attack = std::min(escapes, kMaxCountedEscapes) / 2;
    // Loses one point per escape and stops at 0: an attack of 50 after 12 escapes is 38.
    if (record->Flags().Has(ItemFlag::AttackLessEscapes)) attack = std::max(0, attack - escapes);
    return attack;
}

// Up to 99 the value stands; what lies above 100 counts half, so 120 becomes 110.
int GameClass::CalcParamLimitAdjust(int value) const {
    return value <= 99 ? value : 100 + (value - 100) / 2;
}

// Candidates in the order of the mode-0 value, then mode 1, then mode 2, then item number, all ascending.
void GameClass::MakeSort(int part, int member, bool withRemove, int flags, bool automatic) {
    workList.count = 0;
    // Entry 0 stands for taking the piece off and stays in front, because it is added before the
    // sorted items.
    if (withRemove) workList.entries[workList.count++] = 0;
    using SortKey = std::tuple<int, int, int, int>;
    std::vector<SortKey> order;
    for (int place = 0; place < kItemCount; ++place) {
        const int item = state.bag.order[place];
        if (item <= 0 || item >= kItemCount || state.bag.counts[item] <= 0) continue;
        // Depends on what the other hand holds at this moment, so a list for a hand goes stale
        // once the other hand changes.
        if (!IsEquip(item, part, member, false)) continue;
        if (automatic && master.items[item].Flags().Has(ItemFlag::NotAutoEquipped)) continue;
        order.emplace_back(CalcSortValue(item, member, flags, 0), CalcSortValue(item, member, flags, 1),
                           CalcSortValue(item, member, flags, 2), item);
    }
    std::stable_sort(order.begin(), order.end());
    for (const SortKey& key : order) {
        if (workList.count < kWorkListMax) workList.entries[workList.count++] = std::get<3>(key);
    }
}

// Reports how attack, for a weapon, or defence, for anything else, would change if the member wore
// the item. It returns false and leaves both outputs untouched when the item fits no part. The
// member's totals must be up to date, since the trials are measured against them.
bool GameClass::CalcEquipUpdateValue(MEMBER_STATUS& member, int item, int& difference, bool& same) {
    const ITEM_DATA* record = rules::HeldItem(*this, item);
    if (record == nullptr) return false;
    const int compared = static_cast<int>(record->IsWeapon() ? MemberTotal::Attack : MemberTotal::Defense);
    const int before = member.totals[compared];
    int chosenPart = -1;
    int chosenDifference = 0;
    bool chosenSame = false;
    for (int part = 0; part < kEquipPartCount; ++part) {
        if (!IsEquip(item, part, member.id, false)) continue;
        if (member.equipment[part] == item) {
            // A piece already worn there counts as no change, unless an earlier part was already
            // chosen.
            if (chosenPart < 0) {
                chosenPart = part;
                chosenDifference = 0;
                chosenSame = true;
            }
            continue;
        }
        // The trial runs on a copy, so the member's points and base totals stay as they are.
        MEMBER_STATUS trial = member;
        trial.equipment[part] = item;
        // Clears the other hand as Equip would, so that the trial does not count a piece that
        // would have to go.
        if (IsHand(part) && record->Flags().Has(ItemFlag::TwoHanded)) trial.equipment[OtherHand(part)] = 0;
        SetMemberEquipStatus(trial);
        const int change = trial.totals[compared] - before;
        if (chosenPart < 0 || chosenPart == static_cast<int>(EquipPart::RightHand) || change >= chosenDifference) {
            chosenPart = part;
            chosenDifference = change;
            chosenSame = false;
        }
    }
    if (chosenPart < 0) return false;
    difference = chosenDifference;
    same = chosenSame;
    return true;
}

// Strips the member if possible, then fills hands before armour. The record must be the one held
// in the game state and not a copy, because Equip and UnEquip reach the member through its id.
bool GameClass::SetEquipStrong(MEMBER_STATUS* member) {
    if (member == nullptr || GetMember(member->id) != member) return false;
    const int id = member->id;
    _sprintf("SetEquipStrong(%d)", id);
    // If even one piece cannot go back, everything stays on, and the steps below fill just the
    // empty parts.
    if (IsEquipAllCastOff(id)) {
        AllEquipCastOff(id);
        // Worn items can bring passives that widen the types a member may wear, so the mask is
        // rebuilt before candidates are sought.
        SetMemberEquipStatus(*member);
    }
    const auto equipFirst = [&](int part, int flags, bool tryAll) {
        if (member->equipment[part] != 0) return;
        MakeSort(part, id, false, flags, true);
        const int candidates = workList.count;
        // For the hands just the first candidate is tried; for other parts the search goes on
        // until one can be equipped.
        for (int i = 0; i < (tryAll ? candidates : std::min(candidates, 1)); ++i) {
            // Equipping never touches the work list, so the candidates stay put.
            if (Equip(workList.entries[i], part, id)) break;
        }
    };
    for (int hand = 0; hand < kHandCount; ++hand) equipFirst(hand, EquipStrongSortValList[hand], false);
    // The comparison below reads the attack total, which is out of date after the hands were
    // filled.
    SetMemberEquipStatus(*member);
    const int left = static_cast<int>(EquipPart::LeftHand);
    // Tries whether one weapon in both hands beats what the left hand adds. With weapons of 40 and
    // 30 the sum is 70, while the first alone, if it allows the grip, gives 80, so the left hand
    // stays empty. A tie puts the piece back.
    if (member->Abilities().Has(AbilityFlag::BothHandsStrength) && member->equipment[left] != 0) {
        const int item = member->equipment[left];
        const int attack = member->Total(MemberTotal::Attack);
        UnEquip(left, id);
        SetMemberEquipStatus(*member);
        if (member->Total(MemberTotal::Attack) <= attack) {
            Equip(item, left, id);
            SetMemberEquipStatus(*member);
        }
    }
    for (int part = static_cast<int>(EquipPart::Head); part < kEquipPartCount; ++part) {
        equipFirst(part, EquipStrongSortValList[part], true);
    }
    SetMemberEquipStatus(*member);
    // The answer tells whether all that is now worn could return to the bag, not whether anything
    // was changed.
    return IsEquipAllCastOff(id);
}

void GameClass::SetMemberEquipStatus(int id) {
    if (MEMBER_STATUS* member = GetMember(id)) SetMemberEquipStatus(*member);
}

// ---- a member's totals ------------------------------------------------------------------------------------------

namespace {

bool IsWeaponKind(int kind) {
    return kind >= static_cast<int>(ItemKind::FirstWeapon) && kind <= static_cast<int>(ItemKind::LastWeapon);
}

// What the equipment adds: hand values, the six masks, armour totals, stat bonuses, member values and weight.
void AddEquipment(GameClass& game, MEMBER_STATUS& member) {
    for (HAND_STATUS& hand : member.hands) hand = {};
    std::fill(std::begin(member.elements), std::end(member.elements), 0);
    member.raceKiller = member.armorRaceBits = member.statusImmune = member.autoStatus = member.weight = 0;
    for (int part = 0; part < kEquipPartCount; ++part) {
        const int number = member.equipment[part];
        const ITEM_DATA* item = rules::HeldItem(game, number);
        if (item == nullptr) continue;
        if (IsHand(part)) {
            HAND_STATUS& hand = member.hands[part];
            hand.attack += game.CalcItemAttack(number);
            hand.hit += item->hit;
            hand.element |= item->elements[static_cast<int>(ElementMask::Attack)];
            hand.raceKiller |= item->raceBits;
            hand.actionBits |= item->actionBits;
            hand.item = number;
            hand.kind = item->kind;
        } else if (part == static_cast<int>(EquipPart::Accessory)) {
            // Goes to both hands, so with two weapons it reaches the total twice, and a weapon
            // gripped with both hands doubles it as well.
            for (HAND_STATUS& hand : member.hands) hand.attack += item->attack;
        }
        member.Total(MemberTotal::Defense) += item->defense;
        member.Total(MemberTotal::Evade) += item->evade;
        member.Total(MemberTotal::MagicDefense) += item->magicDefense;
        member.Total(MemberTotal::MagicEvade) += item->magicEvade;
        // Starts at the boost mask because the attack elements stay with each hand until
        // CountHands joins them.
        for (int mask = static_cast<int>(ElementMask::Boost); mask < kElementMaskCount; ++mask) {
            member.elements[mask] |= item->elements[mask];
        }
        if (item->IsArmour()) member.armorRaceBits |= item->raceBits;
        member.statusImmune |= item->statusImmune;
        member.autoStatus |= item->autoStatus;
        for (int stat = 0; stat < kStatCount; ++stat) {
            int32_t& total = member.totals[static_cast<int>(MemberTotal::Strength) + stat];
            // Limits are applied after each piece, so the order of parts can matter: from 2, a
            // piece of -5 and then one of +3 give 1 and then 4, while the reverse order gives 5
            // and then 1.
            total = Stat(total + item->statBonus[stat]);
        }
        if (item->memberValueIndex > 0 && item->memberValueIndex < kMemberValueCount) {
            int32_t& value = member.memberValues[item->memberValueIndex];
            // Competes with the amount a passive ability may have set earlier; the larger one
            // stays.
            value = std::max(value, item->memberValueAmount);
        }
        member.weight += item->weight;
    }
}

// Attack and hit from the hands: weapons count; bare hands count only when both hands are empty.
void CountHands(const GameClass& game, MEMBER_STATUS& member) {
    const bool bothEmpty = member.equipment[0] == 0 && member.equipment[1] == 0;
    const bool strength = member.Abilities().Has(AbilityFlag::BothHandsStrength);
    bool anyWeapon = false;
    int attack = 0, hits = 0, counted = 0;
    int element = 0, raceKiller = 0;
    for (int side = 0; side < kHandCount; ++side) {
        HAND_STATUS& hand = member.hands[side];
        const bool weapon = IsWeaponKind(hand.kind);
        if (weapon) {
            anyWeapon = true;
            const ITEM_DATA* item = rules::HeldItem(game, hand.item);
            if (strength && member.equipment[OtherHand(side)] == 0 && item != nullptr &&
                item->Flags().Has(ItemFlag::BothHandsGrip)) {
                // The doubling includes the accessory's share, which was added to the hand before.
                hand.attack *= 2;
            }
        } else if (bothEmpty) {
            // Added on top of what the accessory gave the hand, not in place of it.
            hand.attack += kBareHandAttack;
            hand.hit += kBareHandHit;
            hand.kind = 0;
        }
        hand.attack = std::max(0, hand.attack);
        hand.hit = std::max(0, hand.hit);
        // A shield, or an empty hand beside a filled one, adds nothing to the sums.
        if (!weapon && !bothEmpty) continue;
        attack += hand.attack;
        hits += hand.hit;
        element |= hand.element;
        raceKiller |= hand.raceKiller;
        ++counted;
    }
    const HAND_STATUS& right = member.hands[static_cast<int>(EquipPart::RightHand)];
    if (!anyWeapon) {
        // Without a weapon the right hand's attack counts alone and not the sum of both.
        attack = right.attack;
        hits += right.hit;
        element = raceKiller = 0;
    } else if (counted > 1) {
        // Two weapons hit with their average, so 90 and 70 give 80, while their attacks stay added
        // together.
        hits /= counted;
    }
    member.Total(MemberTotal::Attack) = attack;
    member.Total(MemberTotal::Hit) = hits;
    member.elements[static_cast<int>(ElementMask::Attack)] = element;
    member.raceKiller = raceKiller;
}

}  // namespace

// The stat minimums of passive abilities raise working copies of the base totals, not the stored ones: taking the
// ability off must take its bonus away again, and recomputing twice must give the same totals.
void GameClass::SetMemberEquipStatus(MEMBER_STATUS& member) {
    const JOB_DATA* job = rules::Job(*this, member.job);
    member.equipTypeMask = job != nullptr ? job->equipTypeMask : 0;
    // Passives and equipment merge into these by OR or by maximum, so old values would otherwise
    // outlive their source.
    member.abilityFlags = member.abilityFlags2 = 0;
    std::fill(std::begin(member.memberValues), std::end(member.memberValues), 0);
    SetMemberPassiveAbility(member);
    SetMemberCommandAbility(member);

    int32_t base[kBaseTotalCount];
    std::copy(std::begin(member.baseTotals), std::end(member.baseTotals), base);
    const int firstStat = static_cast<int>(MemberTotal::Strength);
    for (int i = 0; i < member.passiveCount; ++i) {
        const PASSIVEABILITY_DATA* passive = rules::Passive(*this, member.passives[i]);
        if (passive == nullptr) continue;
        for (int stat = 0; stat < kStatCount; ++stat) {
            // Minimums do not add up. With a base value of 20 and a total of 30, a minimum of 15
            // raises the stat to 35, a second one of 10 changes nothing, and 5 alone would leave
            // it at 30.
            base[firstStat + stat] =
                std::max(base[firstStat + stat], passive->statMinimum[stat] + member.baseValues[firstStat + stat]);
        }
    }
    // Read after the minimums were applied, so a raised stamina or magic also raises the points.
    const int stamina = base[static_cast<int>(MemberTotal::Stamina)];
    const int magic = base[static_cast<int>(MemberTotal::Magic)];
    const int hpBase = rules::LevelValue(*this, member.level, LevelParam::HitPointBase);
    const int mpBase = rules::LevelValue(*this, member.level, LevelParam::MagicPointBase);
    // References into the working copy, so the results reach the totals with the copy below.
    int32_t& maxHpBase = base[static_cast<int>(MemberTotal::MaxHp)];
    int32_t& maxMpBase = base[static_cast<int>(MemberTotal::MaxMp)];
    // A level value of 400 with stamina 48 gives 400 + 400 * 48 / 32 = 1000, unless the member's
    // floor is higher.
    maxHpBase = std::max(hpBase + hpBase * stamina / 32, member.baseValues[static_cast<int>(BaseValue::HitPointFloor)]);
    maxMpBase = std::max(mpBase + mpBase * magic / 32, member.baseValues[static_cast<int>(BaseValue::MagicPointFloor)]);

    std::fill(std::begin(member.totals), std::end(member.totals), 0);
    std::copy(std::begin(base), std::end(base), member.totals);
    for (int i = 0; i < member.passiveCount; ++i) {
        const PASSIVEABILITY_DATA* passive = rules::Passive(*this, member.passives[i]);
        if (passive == nullptr) continue;
        // Each percentage is taken from the base and not from the running total: 10 and 20 percent
        // on 1000 give 1300.
        member.Total(MemberTotal::MaxHp) += maxHpBase * passive->hpPercent / 100;
        member.Total(MemberTotal::MaxMp) += maxMpBase * passive->mpPercent / 100;
    }

    AddEquipment(*this, member);
    CountHands(*this, member);

    // Penalties from equipment may have driven totals below zero; this comes after the last step
    // that adds to them.
    for (int total = static_cast<int>(MemberTotal::Hit); total < kTotalCount; ++total) {
        member.totals[total] = std::max(0, member.totals[total]);
    }
    member.Total(MemberTotal::MaxHp) = std::min(member.Total(MemberTotal::MaxHp), kMaxHitPoints);
    member.Total(MemberTotal::MaxMp) = std::min(member.Total(MemberTotal::MaxMp), kMaxMagicPoints);
    // Needed even though AddEquipment limits stats, because a member wearing nothing never passes
    // that step.
    for (int stat = 0; stat < kStatCount; ++stat) {
        member.totals[firstStat + stat] = std::min(member.totals[firstStat + stat], kMaxStat);
    }
    // A smaller maximum cuts the current points, while a larger one does not heal.
    member.hp = std::min(member.hp, member.Total(MemberTotal::MaxHp));
    member.mp = std::min(member.mp, member.Total(MemberTotal::MaxMp));
    SetMemberMgcLearnParam(member);
}
