#include <algorithm>
#include <iterator>
#include <vector>

#include "field/event/FlagsVariables.h"
#include "field/scene/FieldConstants.h"
#include "game/scenes/MainMode.h"
#include "game/services/Managers.h"
#include "menu/MenuItem.h"
#include "menu/parts/ItemParts.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu;

constexpr int kPotion = 1;        // heals one member
constexpr int kSword = 10;        // equipment
constexpr int kKeyItem = 50;      // a key item
constexpr int kTrinket = 51;      // may be thrown away
constexpr int kHoldUpdates = 35;  // past the second that picks a row up

// Centre of the bag list's cell: two columns of 306 x 36 from -2, 78.
float CellX(int cell) {
    return -2.0f + 306.0f * static_cast<float>(cell % 2) + 153.0f;
}
float CellY(int cell) {
    return 78.0f + 36.0f * static_cast<float>(cell / 2) + 18.0f;
}

class ItemScreen : public MenuScreenFixture {
protected:
    ItemScreen() {
        ItemBag& bag = game().state.bag;
        std::fill(std::begin(bag.order), std::end(bag.order), 0);
        std::fill(std::begin(bag.counts), std::end(bag.counts), 0);
    }
    // Puts `count` of `item` into bag slot `slot`.
    void Put(int slot, int item, int count) {
        game().state.bag.order[slot] = item;
        game().state.bag.counts[item] = count;
    }
    JobsMenuListControl* List(int id) {
        return menus().currentScreen_ != nullptr
                   ? static_cast<JobsMenuListControl*>(menus().currentScreen_->widget()->GetItem(id))
                   : nullptr;
    }
    // Two taps: the first selects the cell, the second confirms it.
    void Choose(int cell) {
        TapAt(CellX(cell), CellY(cell));
        TapAt(CellX(cell), CellY(cell));
    }
    void Shot(const char* name) {
        run_.Render();
        run_.Gl().SaveScreenshot(name);
    }
};

// Rows follow the bag's slots: gaps stay, key items take no row and go to the key list without gaps; the cell count
// is the rows needed rounded up to even, at least 14.
TEST_F(ItemScreen, RowsKeepGapsSkipKeyItemsAndRoundUpToEvenCells) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> slots;  // slot, item
        int cells;
        std::vector<int> items;  // the first rows' items
        int keyCells;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"empty bag", {}, 14, {0, 0}, 14, {0}},
        {"a gap and a key item",
         {{0, kPotion}, {1, kKeyItem}, {3, kSword}},
         14,
         {kPotion, 0, kSword, 0},
         14,
         {kKeyItem, 0}},
        {"last used slot 19 with 3 key items",
         {{0, kPotion}, {4, kKeyItem}, {5, 52}, {6, 53}, {19, kSword}},
         18,
         {kPotion, 0, 0, 0, 0, 0},
         14,
         {kKeyItem, 52, 53, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemBag& bag = game().state.bag;
        std::fill(std::begin(bag.order), std::end(bag.order), 0);
        std::fill(std::begin(bag.counts), std::end(bag.counts), 0);
        for (const auto& [slot, item] : c.slots) Put(slot, item, 1);
        for (int item : {52, 53}) {
            if (ITEM_DATA* record = game().GetItemData(item)) record->flags |= static_cast<int>(ItemFlag::KeyItem);
        }
        MenuWidget widget;
        parts::item::ListWindow list(&widget);
        parts::item::CollectListWindow keys(&widget);
        ASSERT_NE(list.create(25), nullptr);
        ASSERT_NE(keys.create(75), nullptr);
        EXPECT_EQ(list.list()->itemCount, c.cells);
        EXPECT_EQ(keys.list()->itemCount, c.keyCells);
        for (size_t row = 0; row < c.items.size(); ++row) EXPECT_EQ(list.getItemID(row), c.items[row]) << row;
        for (size_t row = 0; row < c.keys.size(); ++row) EXPECT_EQ(keys.getItemID(row), c.keys[row]) << row;
        EXPECT_EQ(list.getItemID(300), 0);
        list.release();
        keys.release();
    }
}

// The potion is used by touch on the first member; one piece left keeps the target screen, the last one returns to
// the bag on the same row. A member at full health refuses.
TEST_F(ItemScreen, UsingAPotionKeepsTheTargetScreenUntilTheLastPiece) {
    Put(0, kSword, 1);
    Put(1, kPotion, 2);
    MEMBER_STATUS* member = game().GetPartyMemberData(0);
    ASSERT_NE(member, nullptr);
    member->hp = 1;
    Open(kMenuItem);
    ASSERT_EQ(screen(), kMenuItem);
    Shot("menu-item-bag");
    Choose(1);
    ASSERT_EQ(screen(), kMenuItemUse);
    EXPECT_EQ(menu::MenuItem::selectItemID_, kPotion);
    Shot("menu-item-use");
    const float targetX = 400, targetY = 90 + 30;
    TapAt(targetX, targetY);
    TapAt(targetX, targetY);
    EXPECT_GT(member->hp, 1);
    EXPECT_EQ(ItemManager::getItemNum(kPotion), 1);
    EXPECT_EQ(screen(), kMenuItemUse);
    member->hp = member->Total(MemberTotal::MaxHp);
    TapAt(targetX, targetY);
    EXPECT_EQ(ItemManager::getItemNum(kPotion), 1) << "a member at full health refuses";
    member->hp = 1;
    TapAt(targetX, targetY);
    EXPECT_EQ(ItemManager::getItemNum(kPotion), 0);
    EXPECT_EQ(screen(), kMenuItem);
    EXPECT_EQ(g_touchID, 1) << "the bag opens on the row of the item used";
    TapAt(596, 364);
    EXPECT_EQ(screen(), kMenuMain);
    EXPECT_EQ(menu::MenuItem::selectItemID_, 0) << "the main menu forgets the chosen item";
}

// The sample's scroll teaches its spell to everyone, is used up and returns to the main menu.
TEST_F(ItemScreen, TeachingItemTeachesItsSpell) {
    constexpr int kTeacher = 7, kTaughtSpell = 6;
    ASSERT_FALSE(game().IsLearnMagicGlobal(kTaughtSpell));
    Put(0, kTeacher, 2);
    Open(kMenuItem);
    Shot("menu-item-scroll");
    Choose(0);
    EXPECT_TRUE(game().IsLearnMagicGlobal(kTaughtSpell));
    EXPECT_EQ(ItemManager::getItemNum(kTeacher), 1);
    EXPECT_EQ(screen(), kMenuMain);
}

// On the field, where saving is allowed, the sample's bedroll (a tent) calls its field event, is used up and closes
// the menu.
TEST_F(ItemScreen, TentCallsItsFieldEventAndClosesTheMenu) {
    constexpr int kTent = 5, kTentEvent = 1;
    TapAt(320, 192);
    for (int i = 0; i < 4 && game().sound.nowBGM != 0; ++i) TapAt(320, 288);
    ASSERT_TRUE(run_.RunUntil(
        [this] {
            return game().modes.current == static_cast<int>(MainMode::Field) && game().field.mapValues.loaded &&
                   !game().IsWipeActive();
        },
        1200));
    // Once the opening scene has let go of the party.
    ASSERT_TRUE(run_.RunUntil([this] { return game().field.IsSaveEnabled(); }, 600));
    ASSERT_TRUE(ItemManager::isTentItem(kTent));
    FieldClass2& field = game().field;
    const int eventFlag = field.constants.U8(field_constant::kItemEventFlagFirst + kTentEvent - 1);
    field.SetFlag(kFlagSystem, eventFlag, false);
    Put(0, kTent, 2);
    Open(kMenuItem);
    ASSERT_EQ(screen(), kMenuItem);
    ASSERT_TRUE(ItemManager::isSelectItem(kTent));
    Choose(0);
    EXPECT_EQ(ItemManager::getItemNum(kTent), 1);
    EXPECT_TRUE(field.IsFlagEnabled(kFlagSystem, eventFlag));
    EXPECT_FALSE(menus().IsOpen()) << "the menu closes so that the field runs the tent's event";
}

// By pad: the cursor moves to the potion and confirm twice reaches the target; confirm there uses it.
TEST_F(ItemScreen, PadUsesAnItem) {
    constexpr int kPadRight = 0x10;
    Put(0, kSword, 1);
    Put(1, kPotion, 3);
    game().GetPartyMemberData(0)->hp = 1;
    Open(kMenuItem);
    run_.Press(kPadRight, 2);
    Updates(2);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuItemUse);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    EXPECT_EQ(ItemManager::getItemNum(kPotion), 2);
}

// The sort button applies the first automatic order and rebuilds the list from the sorted bag, on row 0.
TEST_F(ItemScreen, SortButtonSortsTheBagAndRebuildsTheList) {
    Put(5, kSword, 1);
    Put(2, kTrinket, 1);
    Put(9, kPotion, 4);
    Open(kMenuItem);
    TapAt(83, 364);
    ASSERT_EQ(screen(), kMenuItem);
    EXPECT_EQ(g_touchID, 0);
    JobsMenuListControl* list = List(menu::MenuItem::kItemListID);
    ASSERT_NE(list, nullptr);
    const ItemBag& bag = game().state.bag;
    std::vector<int> sorted;
    for (int slot = 0; slot < kItemCount; ++slot) {
        if (bag.order[slot] != 0) sorted.push_back(bag.order[slot]);
    }
    ASSERT_EQ(sorted.size(), 3u) << "all three items stay in the bag";
    EXPECT_EQ(game().state.itemSortMode, 0);
    for (int slot = 0, row = 0; slot < kItemCount; ++slot) {
        if (bag.order[slot] == 0 && slot < 3) ADD_FAILURE() << "the order leaves no gap in front";
        if (bag.order[slot] == 0) continue;
        EXPECT_STREQ(list->items[row++].message, game().GetItemData(bag.order[slot])->name) << slot;
    }
    TapAt(83, 364);
    EXPECT_EQ(game().state.itemSortMode, 1) << "each tap applies the next order";
}

// By pad: the next grid puts the cursor on the sort button; the next tab key opens the discard tab, where confirm
// asks about the selected row.
TEST_F(ItemScreen, PadSortsAndDiscards) {
    constexpr int kPadTabNext = 0x100, kPadGridNext = 0x800;
    Put(4, kTrinket, 2);
    Open(kMenuItem);
    run_.Press(kPadGridNext, 2);
    Updates(2);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    EXPECT_EQ(game().state.itemSortMode, 0);
    EXPECT_EQ(game().state.bag.order[0], kTrinket) << "sorting closes the gaps";
    run_.Press(kPadTabNext, 2);
    Updates(2);
    ASSERT_EQ(game().state.itemTab, menu::MenuItem::kTabDiscard);
    run_.Press(kPadGridNext, 2);
    Updates(2);
    run_.Press(kPadConfirm, 2);
    ASSERT_TRUE(WaitForDialog());
    TapAt(436, 240);  // yes
    Updates(3);
    EXPECT_EQ(ItemManager::getItemNum(kTrinket), 1);
}

// On the discard tab one piece goes per confirmed question; a key item cannot be chosen.
TEST_F(ItemScreen, DiscardingThrowsAwayOnePiece) {
    Put(0, kTrinket, 3);
    Put(1, kPotion, 1);
    Open(kMenuItem);
    TapAt(352 + 96 + 48, 16);
    ASSERT_EQ(game().state.itemTab, menu::MenuItem::kTabDiscard);
    Choose(0);
    ASSERT_TRUE(WaitForDialog());
    EXPECT_NE(DialogText().find(game().GetItemData(kTrinket)->name), std::string::npos) << DialogText();
    Shot("menu-item-discard");
    run_.Press(kPadLeft, 4);
    Updates(1);
    Acknowledge();
    Updates(3);
    EXPECT_EQ(ItemManager::getItemNum(kTrinket), 2);
    EXPECT_EQ(screen(), kMenuItem);
}

// Using equipment shows which jobs may wear it over the disabled list; any key closes it and changes nothing.
TEST_F(ItemScreen, EquipmentShowsItsJobsUntilAKey) {
    Put(0, kSword, 1);
    Open(kMenuItem);
    TapAt(CellX(0), CellY(0));  // the first row is selected already: one tap confirms it
    JobsMenuListControl* list = List(menu::MenuItem::kItemListID);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEnable) << "the dialog is open";
    Shot("menu-item-equipment");
    run_.Press(kPadConfirm, 2);
    Updates(3);
    EXPECT_TRUE(list->isEnable);
    EXPECT_EQ(ItemManager::getItemNum(kSword), 1);
    EXPECT_EQ(screen(), kMenuItem);
}

// Holding a row for a second picks the item up; releasing it over another row swaps the two bag slots. A drag that
// scrolls never picks anything up.
TEST_F(ItemScreen, HoldingARowMovesItsItem) {
    Put(0, kPotion, 1);
    Put(3, kSword, 1);
    Open(kMenuItem);
    run_.Touch(0, 0, CellX(0), CellY(0));
    Updates(kHoldUpdates);
    Shot("menu-item-moving");
    run_.Touch(1, 0, CellX(0) + 20, CellY(0) + 20);
    Updates(1);
    run_.Touch(1, 0, CellX(3), CellY(3));
    Updates(2);
    run_.Touch(2, 0, CellX(3), CellY(3));
    Updates(3);
    EXPECT_EQ(game().state.bag.order[3], kPotion);
    EXPECT_EQ(game().state.bag.order[0], kSword);
    EXPECT_EQ(g_touchID, 3);
    EXPECT_EQ(screen(), kMenuItem);

    run_.Touch(0, 0, CellX(2), CellY(2));
    run_.Touch(1, 0, CellX(2), CellY(2) + 40);
    Updates(kHoldUpdates);
    run_.Touch(2, 0, CellX(2), CellY(2) + 40);
    Updates(3);
    EXPECT_EQ(game().state.bag.order[0], kSword) << "a drag is no hold";
    EXPECT_EQ(game().state.bag.order[3], kPotion);
}

}  // namespace
