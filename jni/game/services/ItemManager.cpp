// The menus' questions about items and the shop and bag actions, answered from the game object's item rules.

#include <algorithm>
#include <climits>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "game/state/RuleRecords.h"

namespace {

// A rate in percent; at exactly this value UnitPrice returns the price from calcMoney untouched.
constexpr int kFullPriceRate = 100;
constexpr int kSellPriceForFive = 5;

// The shared lookup by item number. It can return null, so callers test the result before they
// read a field.
const ITEM_DATA* Record(int item) {
    return rules::HeldItem(Game(), item);
}

// Bit n of partMask stands for the part whose enum value is n, so a part with value 2 is tested
// with mask 4. A record that is not equipment fails even if mask bits are set.
bool PartBit(const ITEM_DATA* item, EquipPart part) {
    return item != nullptr && item->IsEquipment() && (item->partMask >> static_cast<int>(part) & 1) != 0;
}

// What one piece costs in the shop at a price rate in percent; never below 1.
int64_t UnitPrice(int item, int rate) {
    const int64_t price = ItemManager::calcMoney(item);
    // The division truncates, so price 15 at rate 50 gives 7, and price 1 at rate 50 gives 0,
    // which the floor lifts to 1. The product is formed in 64 bits.
    return rate == kFullPriceRate ? price : std::max<int64_t>(1, price * rate / 100);
}

}  // namespace

bool ItemManager::isReleaseItem(int item) {
    const ITEM_DATA* record = Record(item);
    return record != nullptr && !record->Flags().Has(ItemFlag::KeyItem | ItemFlag::SellsForNothing);
}

bool ItemManager::isTentItem(int item) {
    const ITEM_DATA* record = Record(item);
    return record != nullptr && record->UseFlags().Has(ItemUse::Tent);
}

bool ItemManager::isEquipItem(int item) {
    const ITEM_DATA* record = Record(item);
    return record != nullptr && record->IsEquipment();
}

bool ItemManager::isSelectItem(int item) {
    const ITEM_DATA* record = Record(item);
    if (record == nullptr) return false;
    GameClass& game = Game();
    const ItemUses uses = record->UseFlags();
    // Tents are decided first, by the save permission alone, so the restriction test below does
    // not reach them.
    if (uses.Has(ItemUse::Tent)) return game.field.IsSaveEnabled();
    if (uses.Has(ItemUse::BlockedByRestriction) && game.field.restricted != 0) return false;
    if (uses.Has(ItemUse::SelectableByUseValue)) return record->useValue != 0;
    return record->IsEquipment();
}

bool ItemManager::isEquipType(int type, int job) {
    const JOB_DATA* record = rules::Job(Game(), job);
    // The range check comes before the shift because shifting a 32-bit value by a negative count
    // or by 32 and more is undefined. A mask of 5 admits types 0 and 2.
    return record != nullptr && type >= 0 && type < 32 &&
           (static_cast<uint32_t>(record->equipTypeMask) >> type & 1) != 0;
}

bool ItemManager::isEquipItem(int item, int job) {
    const ITEM_DATA* record = Record(item);
    // Equipment with an empty partMask fits nowhere and is refused whatever the job.
    return record != nullptr && record->IsEquipment() && record->partMask != 0 && isEquipType(record->equipType, job);
}

bool ItemManager::isConsumptionItem(int item) {
    const ITEM_DATA* record = Record(item);
    return record != nullptr && record->kind == static_cast<int>(ItemKind::Consumable) && record->useValue != 0;
}

bool ItemManager::isHandItem(int item) {
    return PartBit(Record(item), EquipPart::RightHand) || PartBit(Record(item), EquipPart::LeftHand);
}

bool ItemManager::isHeadItem(int item) {
    return PartBit(Record(item), EquipPart::Head);
}

bool ItemManager::isBodyItem(int item) {
    return PartBit(Record(item), EquipPart::Body);
}

bool ItemManager::isAccessoryItem(int item) {
    return PartBit(Record(item), EquipPart::Accessory);
}

// Parts 0 and 1 are the two hands and share one test, so an item marked for a single hand passes
// for both.
bool ItemManager::isEquipItemType(int part, int item) {
    switch (part) {
        case 0:
        case 1: return isHandItem(item);
        case 2: return isHeadItem(item);
        case 3: return isBodyItem(item);
        case 4: return isAccessoryItem(item);
        default: return false;
    }
}

// Three conditions must hold together: the member's job admits the item's equipType, the item fits
// the part, and the member's own mask admits the item's kind.
bool ItemManager::isEquipItem(int item, int part, int position) {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position);
    if (member == nullptr || !isEquipItem(item, member->job) || !isEquipItemType(part, item)) return false;
    // The job check above has already failed for an item without a record, so the pointer is not
    // null here.
    const ITEM_DATA& record = *Record(item);
    if (part == 0 || part == 1) {
        // 1 - part is the opposite hand: 0 looks at 1, and 1 looks at 0. A shield is refused while
        // the other hand holds one; a hand without a record does not block it.
        const ITEM_DATA* other = Record(member->equipment[1 - part]);
        const int shield = static_cast<int>(ItemKind::Shield);
        if (record.kind == shield && other != nullptr && other->kind == shield) return false;
    }
    // Kinds count from 1 and mask bits from 0, so kind 3 tests bit 2. Kind 0 gives -1 and is
    // refused.
    const int bit = record.kind - 1;
    return bit >= 0 && bit < 32 && (static_cast<uint32_t>(member->equipTypeMask) >> bit & 1) != 0;
}

// The bag has two arrays: order maps a place to an item number, counts maps an item number to the
// pieces held. An index outside the range reads as 0 here and in getItemNum.
int ItemManager::getPossessionItemID(int place) {
    return place >= 0 && place < kItemCount ? Game().state.bag.order[place] : 0;
}

int ItemManager::getItemNum(int item) {
    return item >= 0 && item < kItemCount ? Game().state.bag.counts[item] : 0;
}

int ItemManager::getItemTypeNum() {
    const GameClass& game = Game();
    return static_cast<int>(
        std::count_if(std::begin(game.state.bag.order), std::end(game.state.bag.order),
                      [&](int item) { return item > 0 && item < kItemCount && game.state.bag.counts[item] > 0; }));
}

int ItemManager::getShopItemID(int n) {
    return n >= 0 && n < kShopStock ? Game().state.shop.items[n] : 0;
}

int ItemManager::getItemIcon(int item) {
    const ITEM_DATA* record = rules::Item(Game(), item);
    return record != nullptr ? Game().GetItemIconIndex(*record) : -1;
}

bool ItemManager::isUseItem(int item, int position) {
    // The order matters: isConsumptionItem proves that the record exists before it is dereferenced
    // for its magic.
    return isConsumptionItem(item) && MagicManager::statusCheck(position, Record(item)->useMagic);
}

bool ItemManager::useItem(int item, int caster, int target) {
    const ITEM_DATA* record = Record(item);
    if (record == nullptr || Game().state.bag.counts[item] <= 0) return false;
    // The magic runs first and the piece is removed only on success, so an item that would do
    // nothing for the target stays in the bag. Passing true marks the cast as coming from an item;
    // useMagic takes no magic points.
    const bool used = MagicManager::useMagic(caster, record->useMagic, target, true);
    if (used) Game().AddItem(item, -1);
    return used;
}

void ItemManager::addItem(int item, int n) {
    if (item != 0) Game().AddItem(item, n);
}

int ItemManager::getEquipNum(int item, int position) {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position);
    if (member == nullptr) return 0;
    // Counts slots, so the same item in both hands gives 2.
    return static_cast<int>(std::count(std::begin(member->equipment), std::end(member->equipment), item));
}

int ItemManager::getEquipNumAll(int item) {
    int count = 0;
    for (int position = 0; position < kPartySize; ++position) count += getEquipNum(item, position);
    return count;
}

// Counts different items, not pieces: five of one fitting sword add 1.
int ItemManager::getEquipItemNum(int part, int position) {
    int count = 0;
    for (int item = 1; item < kItemCount; ++item) {
        if (getItemNum(item) > 0 && isEquipItem(item, part, position)) ++count;
    }
    return count;
}

int ItemManager::getEquipItemID(int position, int part) {
    const MEMBER_STATUS* member = Game().GetPartyMemberData(position);
    // Two failures are told apart: -1 for no member at the position, 0 for a part out of range.
    if (member == nullptr) return -1;
    return part >= 0 && part < kEquipPartCount ? member->equipment[part] : 0;
}

void ItemManager::sortItem(int mode) {
    // SortItem takes no mode argument, so the mode is stored in the state before the call.
    Game().state.itemSortMode = mode;
    Game().SortItem();
}

void ItemManager::sortItem(int placeA, int placeB) {
    if (placeA < 0 || placeA >= kItemCount || placeB < 0 || placeB >= kItemCount) return;
    // Only places change; counts are indexed by item number and stay valid.
    std::swap(Game().state.bag.order[placeA], Game().state.bag.order[placeB]);
}

int ItemManager::calcMoney(int item) {
    const ITEM_DATA* record = Record(item);
    return record != nullptr ? std::max(1, record->price) : 0;
}

bool ItemManager::isBuy(int item, int n) {
    return isBuy(item, n, kFullPriceRate);
}

// The price is the one buyItem charges, and n x price is formed in 64 bits.
bool ItemManager::isBuy(int item, int n, int rate) {
    if (item <= 0 || n <= 0 || Record(item) == nullptr) return false;
    GameClass& game = Game();
    const int held = game.GetItemHaveCount(item);
    // Rounding happens per piece before multiplying: 3 pieces of price 15 at rate 50 cost 21, not
    // 22. Both sums use 64 bits, so a huge n cannot wrap past the tests.
    return int64_t{n} * UnitPrice(item, rate) <= game.GetMoney() && held < kMaxHeld && held + int64_t{n} <= kMaxHeld;
}

// Tests neither the money nor the held limit, so isBuy has to be asked first, with the shop's
// priceRate as its rate.
void ItemManager::buyItem(int item, int n) {
    if (Record(item) == nullptr || n <= 0) return;
    GameClass& game = Game();
    game.AddMoney(-(int64_t{n} * UnitPrice(item, game.state.shop.priceRate)));
    addItem(item, n);
}

int ItemManager::calcSellMoney(int item, int n) {
    const ITEM_DATA* record = Record(item);
    // Tested before SellsForFive, so an item with both flags brings 0.
    if (record == nullptr || record->Flags().Has(ItemFlag::SellsForNothing)) return 0;
    // Half the price, rounded down but at least 1: price 25 gives 12 each and 36 for three, while
    // price 1 still gives 1.
    const int64_t each =
        record->Flags().Has(ItemFlag::SellsForFive) ? kSellPriceForFive : std::max(record->price / 2, 1);
    return rules::Clamp64(each * n, INT_MIN, INT_MAX);
}

bool ItemManager::isSell(int item, int n) {
    const ITEM_DATA* record = Record(item);
    // The test for a positive sum also refuses an n of zero or less.
    return record != nullptr && !record->Flags().Has(ItemFlag::SellsForNothing) && calcSellMoney(item, n) > 0;
}

void ItemManager::sellItem(int item, int n) {
    Game().AddMoney(calcSellMoney(item, n));
    Game().AddItem(item, -n);
}

bool ItemManager::isEquip(int item, int position) {
    return item > 0 && getEquipNum(item, position) > 0;
}

void ItemManager::callEvent(int item) {
    const ITEM_DATA* record = Record(item);
    // fieldEvent is stored one higher than the event number, leaving 0 for no event: a stored 5
    // calls event 4.
    if (record != nullptr && record->fieldEvent > 0) Game().field.CallItemEvent(record->fieldEvent - 1);
}
