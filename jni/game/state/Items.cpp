// The item bag (a count per item and a display order), the limit of 99 held, the bag sort and money.

#include <algorithm>
#include <tuple>
#include <vector>

#include "game/GameClass.h"
#include "game/state/RuleRecords.h"

namespace {

enum class ItemGroup : int { Other = 0, Weapon = 1, Armour = 2 };
constexpr int kGroupCount = 3;
// The bag sort value of a use value beyond the table, and the value from which the equipment lists subtract an
// item's strength.
constexpr int kSortValueCeiling = 0x20200;
constexpr int kBagSortMode = 100;

ItemGroup GroupOf(const ITEM_DATA& item) {
    if (item.IsWeapon()) return ItemGroup::Weapon;
    if (item.IsArmour()) return ItemGroup::Armour;
    return ItemGroup::Other;
}

}  // namespace

int GameClass::GetItemHaveCount(int item) {
    const ITEM_DATA* record = rules::HeldItem(*this, item);
    if (record == nullptr) return 0;
    int held = state.bag.counts[item];
    for (const MEMBER_STATUS& member : state.members) {
        held += static_cast<int>(std::count(std::begin(member.equipment), std::end(member.equipment), item));
    }
    return held;
}

int GameClass::GetItemHaveResidueCount(int item) {
    return std::max(0, kMaxHeld - GetItemHaveCount(item));
}

void GameClass::AddItem(int item, int n) {
    if (n == 0 || rules::HeldItem(*this, item) == nullptr) return;
    const int residue = GetItemHaveResidueCount(item);
    if (n > 0 && residue == 0) return;
    int32_t& count = state.bag.counts[item];
    const int before = count;
    count = std::max(0, count + std::min(residue, n));
    int32_t* const order = state.bag.order;
    if (before > 0 && count == 0) {
        int32_t* place = std::find(order, order + kItemCount, item);
        if (place != order + kItemCount) *place = 0;
    } else if (before == 0 && count > 0) {
        int32_t* place = std::find(order, order + kItemCount, 0);
        if (place != order + kItemCount) *place = item;
    }
}

void GameClass::SetMoney(int64_t value) {
    state.money = rules::Clamp64(value, 0, kMaxMoney);
}

void GameClass::AddMoney(int64_t n) {
    SetMoney(int64_t{state.money} + n);
}

void GameClass::SetUseItemBagNo(int /*n*/) {
    state.bagCounts = state.bag.counts;
    state.bagOrder = state.bag.order;
}

// There is one bag only, so there is nothing to merge.
void GameClass::MargeItem() {}

void GameClass::SortItem(int /*unused*/) {
    SortItem();
}

void GameClass::SortItemBagAll() {
    SortItem();
}

// The order becomes: the group the sort mode puts first, then by kind, equipment type, sort value and item number.
// The keys are compared as tuples, so large values cannot run into the neighbouring field.
void GameClass::SortItem() {
    using SortKey = std::tuple<int, int, int, int, int>;
    std::vector<SortKey> order;
    for (int item = 1; item < kItemCount; ++item) {
        int32_t& count = state.bag.counts[item];
        if (count <= 0) continue;
        const ITEM_DATA& record = master.items[item];
        if (!record.Exists()) {
            count = 0;
            continue;
        }
        const int rank =
            ((static_cast<int>(GroupOf(record)) - state.itemSortMode) % kGroupCount + kGroupCount) % kGroupCount;
        order.emplace_back(rank, record.kind, record.equipType, CalcSortValue(item, -1, 0, kBagSortMode), item);
    }
    std::stable_sort(order.begin(), order.end());
    std::fill(std::begin(state.bag.order), std::end(state.bag.order), 0);
    for (size_t place = 0; place < order.size(); ++place) state.bag.order[place] = std::get<4>(order[place]);
}

int GameClass::CalcSortValue(int item, int member, int flags, int mode) {
    const ITEM_DATA* record = rules::Item(*this, item);
    if (record == nullptr) return 0;
    if (mode == kBagSortMode) {
        if (record->IsWeapon()) return record->attack * 256 + record->hit;
        if (record->IsArmour()) return record->defense * 256 + record->evade;
        const int use = record->useValue;
        if (use >= 0 && use < static_cast<int>(std::size(g_NormalItemSortOrderTable))) {
            return g_NormalItemSortOrderTable[use] * 256;
        }
        return kSortValueCeiling;
    }
    // The equipment lists: mode 0 parts weapons from the rest, modes 1 and 2 rank by strength, smaller first.
    constexpr int kFlagWeaponsLast = 0x1, kFlagByType = 0x2, kFlagSecondRanking = 0x4;
    switch (mode) {
        case 0: {
            const bool weaponsLast = (flags & kFlagWeaponsLast) != 0;
            int value = record->IsWeapon() == weaponsLast ? 256 : 0;
            if ((flags & kFlagByType) != 0) value += record->equipType;
            return value;
        }
        case 1:
        case 2: {
            const bool active = (mode == 2) == ((flags & kFlagSecondRanking) != 0);
            if (!active) return kSortValueCeiling - record->magicDefense * 256 - record->defense;
            if (!record->IsWeapon()) return kSortValueCeiling - record->defense * 256 - record->evade;
            int attack = CalcItemAttack(item);
            const MEMBER_STATUS* holder = GetMember(member);
            if (holder != nullptr && holder->Abilities().Has(AbilityFlag::BothHandsStrength) &&
                record->Flags().Has(ItemFlag::BothHandsGrip)) {
                attack *= 2;
            }
            return kSortValueCeiling - attack * 256 - record->hit;
        }
        default: return 0;
    }
}
