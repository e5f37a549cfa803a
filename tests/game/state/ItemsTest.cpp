/*
 * Checks the rules of the bag: how many pieces can be held, which place an item takes in the order
 * list, the limits of money and the result of sorting. The tests put records in the master table
 * through Item and Weapon, act through calls such as AddItem, AddMoney and SortItem, and read the
 * state back. The bag keeps two arrays that must agree: counts is indexed by item number, while
 * order holds item numbers by place, with 0 for a free place.
 */
#include <algorithm>

#include "tests/game/state/RulesFixture.h"

namespace {

using ItemsTest = RulesFixture;

TEST_F(ItemsTest, EquippedPiecesCountAgainstTheLimitOf99) {
    Weapon(7, 10, 90);
    game.AddItem(7, 97);
    Member(4).equipment[0] = 7;  // member 4 is not in the party, and still counts
    EXPECT_EQ(game.GetItemHaveCount(7), 98);
    // With 97 in the bag and one worn by member 4, 98 are held, so just 1 of these 5 fits.
    game.AddItem(7, 5);
    EXPECT_EQ(game.state.bag.counts[7], 98);
    EXPECT_EQ(game.GetItemHaveResidueCount(7), 0);
    game.AddItem(7, 1);  // full: nothing happens
    EXPECT_EQ(game.state.bag.counts[7], 98);
}

TEST_F(ItemsTest, OrderListGainsAndLosesPlaces) {
    Item(3, ItemKind::Consumable);
    Item(4, ItemKind::Consumable);
    game.AddItem(3, 2);
    game.AddItem(4, 1);
    EXPECT_EQ(game.state.bag.order[0], 3);
    EXPECT_EQ(game.state.bag.order[1], 4);
    // Taking 3 from a stock of 2 stops at 0 and frees the item's place, but item 4 does not move
    // up.
    game.AddItem(3, -3);
    EXPECT_EQ(game.state.bag.counts[3], 0);
    EXPECT_EQ(game.state.bag.order[0], 0);
    game.AddItem(3, 0);  // adds nothing and mends nothing
    EXPECT_EQ(game.state.bag.order[0], 0);
    game.AddItem(3, 1);
    EXPECT_EQ(game.state.bag.order[0], 3);  // the first free place
    EXPECT_EQ(game.state.bag.order[1], 4);
}

TEST_F(ItemsTest, MissingItemsAndNumbersOutsideTheTableAreIgnored) {
    game.AddItem(9, 5);  // kind None
    game.AddItem(300, 5);
    game.AddItem(-1, 5);
    game.AddItem(0, 5);
    EXPECT_TRUE(std::all_of(std::begin(game.state.bag.order), std::end(game.state.bag.order),
                            [](int item) { return item == 0; }));
    EXPECT_EQ(game.GetItemHaveCount(9), 0);
}

TEST_F(ItemsTest, MoneyIsLimitedAfterA64BitSum) {
    const struct {
        int64_t set, add, expected;
    } cases[] = {
        {-5, 0, 0},
        {123456789, 0, 99999999},
        {99999990, 2147483647, 99999999},  // would wrap to a negative sum in 32 bits
        {100, -2147483647, 0},
        {500, 250, 750},
    };
    for (const auto& c : cases) {
        game.SetMoney(c.set);
        game.AddMoney(c.add);
        EXPECT_EQ(game.GetMoney(), c.expected) << c.set << " + " << c.add;
    }
}

// The mode picks the leading group, and the others follow in a fixed circle of consumables,
// weapons, shields. Among the weapons, 22 (attack 12) comes before 20 (attack 30), yet 21 comes
// last despite its attack of 5, because kind is compared before value.
TEST_F(ItemsTest, SortModePutsItsGroupFirstThenKindTypeValueNumber) {
    Item(10, ItemKind::Consumable).useValue = 2;  // table value 1
    Item(11, ItemKind::Consumable).useValue = 1;  // table value 0
    Weapon(20, 30, 0);
    Item(21, static_cast<ItemKind>(3), 1, 1).attack = 5;  // a heavier weapon kind
    Weapon(22, 12, 0);
    Item(30, ItemKind::Shield, 2, 2).defense = 600;
    Item(31, ItemKind::Shield, 2, 2).defense = -1;  // a negative sort value must not spill into the other fields
    for (int item : {31, 30, 22, 21, 20, 11, 10}) game.AddItem(item, 1);
    const struct {
        int mode;
        int expected[7];
    } cases[] = {
        {0, {11, 10, 22, 20, 21, 31, 30}},
        {1, {22, 20, 21, 31, 30, 11, 10}},
        {2, {31, 30, 11, 10, 22, 20, 21}},
    };
    for (const auto& c : cases) {
        game.state.itemSortMode = c.mode;
        game.SortItem();
        EXPECT_TRUE(std::equal(std::begin(c.expected), std::end(c.expected), game.state.bag.order)) << c.mode;
        EXPECT_EQ(game.state.bag.order[7], 0);
    }
}

TEST_F(ItemsTest, SortDropsItemsThatNoLongerExist) {
    Item(5, ItemKind::Consumable);
    game.AddItem(5, 3);
    // The kind is cleared after the item is in the bag, since AddItem ignores an item of kind
    // None.
    game.master.items[5].kind = static_cast<int>(ItemKind::None);
    game.SortItem();
    EXPECT_EQ(game.state.bag.counts[5], 0);
    EXPECT_EQ(game.state.bag.order[0], 0);
}

TEST_F(ItemsTest, BagSortValues) {
    Weapon(1, 4, 70);
    Item(2, ItemKind::Shield, 2, 2).defense = 3;
    game.master.items[2].evade = 9;
    Item(3, ItemKind::Consumable).useValue = 17;
    Item(4, ItemKind::Consumable).useValue = 18;
    Item(5, ItemKind::Consumable).useValue = 7;
    // The main value is multiplied by 256 and the second one added: attack 4 and hit 70 give 1024
    // + 70 = 1094, defense 3 and evade 9 give 768 + 9 = 777.
    EXPECT_EQ(game.CalcSortValue(1, -1, 0, 100), 4 * 256 + 70);
    EXPECT_EQ(game.CalcSortValue(2, -1, 0, 100), 3 * 256 + 9);
    EXPECT_EQ(game.CalcSortValue(3, -1, 0, 100), 8 * 256);
    EXPECT_EQ(game.CalcSortValue(4, -1, 0, 100), 0x20200);
    EXPECT_EQ(game.CalcSortValue(5, -1, 0, 100), 100 * 256);
    // This differs from the first call in the last argument alone, which turns 1094 into 0.
    EXPECT_EQ(game.CalcSortValue(1, -1, 0, 42), 0);
}

}  // namespace
