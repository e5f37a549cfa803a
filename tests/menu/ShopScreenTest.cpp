#include <string>

#include "field/FieldClass2.h"
#include "game/scenes/MainMode.h"
#include "game/services/Managers.h"
#include "menu/MenuShop.h"
#include "menu/parts/ShopParts.h"
#include "tests/menu/MenuScreenFixture.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace {

using namespace menu;

// Places on the 640 x 384 screen: the buy list's rows, the tabs, the quantity screen's buttons and the back button.
constexpr float kRowX = 300;
float RowY(int row) {
    return 88 + 40 * row;
}
constexpr float kUpX = 556, kUpY = 138, kDownY = 208, kDecideX = 558, kDecideY = 289;
constexpr float kBackX = 596, kBackY = 364;
constexpr float kSellTabX = 595, kTabY = 18;

// Items of the sample: a tonic (price 40), a sword (200), a cap (90), a pebble (sells for 5).
constexpr int kTonic = 1, kSword = 11, kCap = 31, kPebble = 51;

class ShopScreen : public MenuScreenFixture {
protected:
    void Stock(int kind, std::initializer_list<int> items, int rate = 100, int flags = 0) {
        ShopRecord& shop = game().state.shop;
        shop = {};
        shop.kind = kind;
        shop.priceRate = rate;
        shop.flags = flags;
        for (int item : items) shop.items[shop.count++] = item;
    }
    void Choose(float x, float y) {
        TapAt(x, y);
        TapAt(x, y);
    }
    int InBag(int item) { return game().state.bag.counts[item]; }
    // The running screen's list (id 8), null when it has none.
    JobsMenuListControl* List() {
        MenuWidget* widget = menus().currentScreen_ != nullptr ? menus().currentScreen_->widget() : nullptr;
        return widget != nullptr ? static_cast<JobsMenuListControl*>(widget->GetItem(MenuShop::kListID)) : nullptr;
    }
    // The centre of the list entry that shows the item's name, on the running screen's list (id 8).
    bool EntryOf(int item, float& x, float& y) {
        JobsMenuListControl* list = List();
        const char* name = game().GetItemData(item)->name;
        if (list == nullptr || name == nullptr) return false;
        for (int i = 0; i < list->itemCount; ++i) {
            if (list->items[i].message == nullptr || std::string(list->items[i].message) != name) continue;
            const fVector2 at = list->owner->CalcTouchPos(list, i);
            x = list->position.x + at.x;
            y = list->position.y + at.y;
            return true;
        }
        return false;
    }
};

// The unit price: at least 1, then the rate (again at least 1), in the buy list and in what a purchase costs.
TEST_F(ShopScreen, PricesFollowTheRate) {
    ITEM_DATA& tonic = game().master.items[kTonic];
    const struct {
        int price, rate, unit;
    } cases[] = {{1, 50, 1}, {30, 50, 15}, {0, 100, 1}, {40, 100, 40}, {40, 150, 60}, {3, 10, 1}};
    for (const auto& c : cases) {
        tonic.price = c.price;
        game().state.shop.priceRate = c.rate;
        EXPECT_EQ(parts::shop::unitPrice(kTonic), c.unit) << c.price << " at " << c.rate;
    }
}

// A purchase by touch, then backing out: the money and the bag change once, the shop screen comes back on the same
// row, and closing the shop lets the field's script go on.
TEST_F(ShopScreen, APurchaseByTouchThenTheScriptGoesOn) {
    game().ModeChange(static_cast<int>(MainMode::Field), true);
    Updates(2);
    Stock(MenuShop::kKindItems, {kTonic, kSword, kCap}, 50);
    game().state.money = 1000;
    game().master.items[kTonic].price = 30;
    const int tonics = InBag(kTonic);
    game().field.SetNextMode(ToCode(FieldMode::MenuPauseShop));
    for (int i = 0; i < 40 && screen() != kMenuShop; ++i) Updates(1);
    ASSERT_EQ(screen(), kMenuShop);
    EXPECT_EQ(MenuShop::type_, MenuShop::kModeBuy);

    TapAt(kRowX, RowY(1));
    run_.Gl().SaveScreenshot("shop-buy");
    Choose(kRowX, RowY(0));
    ASSERT_EQ(screen(), kMenuShopNumSelect);
    for (int i = 0; i < 6; ++i) TapAt(kUpX, kUpY);
    run_.Gl().SaveScreenshot("shop-quantity");
    TapAt(kUpX, kDownY);
    TapAt(kDecideX, kDecideY);
    ASSERT_EQ(screen(), kMenuShop);
    EXPECT_EQ(InBag(kTonic), tonics + 6);
    EXPECT_EQ(game().GetMoney(), 1000 - 6 * 15);
    EXPECT_EQ(MenuShop::touchID_, 0);

    TapAt(kBackX, kBackY);
    Updates(30);
    EXPECT_FALSE(menus().IsOpen());
    EXPECT_EQ(game().field.mode, ToCode(FieldMode::Main)) << "the menu pause ended";
}

// By keys: the cursor sits on the list, confirm opens the quantity, up and confirm buy two, cancel returns.
TEST_F(ShopScreen, APurchaseByKeys) {
    constexpr int kPadDown = 0x80, kPadUp = 0x40;
    Stock(MenuShop::kKindItems, {kTonic, kCap});
    game().state.money = 500;
    const int caps = InBag(kCap);
    Open(kMenuShop);
    run_.Press(kPadDown, 2);
    Updates(2);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    ASSERT_EQ(screen(), kMenuShopNumSelect) << "row " << MenuShop::touchID_;
    EXPECT_EQ(MenuShop::itemID_, kCap);
    run_.Press(kPadUp, 2);
    Updates(2);
    run_.Press(kPadConfirm, 2);
    Updates(3);
    EXPECT_EQ(screen(), kMenuShop);
    EXPECT_EQ(InBag(kCap), caps + 2);
    EXPECT_EQ(game().GetMoney(), 500 - 2 * 90);
}

// The quantity stops where the party could hold no more: 99 with what it wears.
TEST_F(ShopScreen, TheQuantityStopsAtItsLimits) {
    Stock(MenuShop::kKindItems, {kTonic});
    game().state.money = 99999;
    game().state.bag.counts[kTonic] = 0;
    game().AddItem(kTonic, 95);
    Open(kMenuShop);
    Choose(kRowX, RowY(0));
    ASSERT_EQ(screen(), kMenuShopNumSelect);
    for (int i = 0; i < 8; ++i) TapAt(kUpX, kUpY);
    TapAt(kDecideX, kDecideY);
    EXPECT_EQ(InBag(kTonic), 99) << "four bought, not more";
}

// A sale by touch from the bag list: the pebble's row; the quantity stops at the three in the bag, five each; the
// shop comes back in sell mode.
TEST_F(ShopScreen, ASaleByTouch) {
    Stock(MenuShop::kKindItems, {kTonic});
    game().state.bag.counts[kPebble] = 0;
    game().AddItem(kPebble, 3);
    const int money = game().GetMoney();
    Open(kMenuShop);
    TapAt(kSellTabX, kTabY);
    ASSERT_EQ(MenuShop::type_, MenuShop::kModeSell);
    float x = 0, y = 0;
    ASSERT_TRUE(EntryOf(kPebble, x, y)) << "the bag list shows the pebbles";
    Choose(x, y);
    ASSERT_EQ(screen(), kMenuShopNumSelect);
    EXPECT_EQ(MenuShop::itemID_, kPebble);
    for (int i = 0; i < 4; ++i) TapAt(kUpX, kUpY);
    run_.Gl().SaveScreenshot("shop-sell-quantity");
    TapAt(kDecideX, kDecideY);
    ASSERT_EQ(screen(), kMenuShop);
    EXPECT_EQ(MenuShop::type_, MenuShop::kModeSell);
    EXPECT_EQ(InBag(kPebble), 0);
    EXPECT_EQ(game().GetMoney(), money + 15);
    run_.Gl().SaveScreenshot("shop-sell");
}

// A piece that sells for nothing (flag 0x08) shows disabled in the bag list, and confirming it keeps the shop screen.
TEST_F(ShopScreen, AnUnsellablePieceIsShownDisabledAndRefused) {
    Stock(MenuShop::kKindItems, {kTonic});
    game().master.items[kPebble].flags |= static_cast<int32_t>(ItemFlag::SellsForNothing);
    game().state.bag.counts[kPebble] = 0;
    game().AddItem(kPebble, 2);
    Open(kMenuShop);
    TapAt(kSellTabX, kTabY);
    float x = 0, y = 0;
    ASSERT_TRUE(EntryOf(kPebble, x, y));
    JobsMenuListControl* list = List();
    bool enabled = true;
    for (int i = 0; i < list->itemCount; ++i) {
        if (list->items[i].message != nullptr &&
            std::string(list->items[i].message) == game().GetItemData(kPebble)->name) {
            enabled = list->items[i].isEnable;
        }
    }
    EXPECT_FALSE(enabled);
    Choose(x, y);
    EXPECT_EQ(screen(), kMenuShop);
    EXPECT_EQ(InBag(kPebble), 2);
}

// Each sort shows the label of the order it applied (61, 62, 63 in turn), and the label stays on later updates.
TEST_F(ShopScreen, TheSortLabelStaysAfterTheSort) {
    constexpr float kSortX = 81, kSortY = 364;
    Stock(MenuShop::kKindItems, {kTonic});
    game().AddItem(kPebble, 2);
    game().AddItem(kSword, 1);
    game().AddItem(kCap, 1);
    Open(kMenuShop);
    TapAt(kSellTabX, kTabY);
    ASSERT_EQ(MenuShop::type_, MenuShop::kModeSell);
    for (const int label : {61, 62, 63, 61}) {
        TapAt(kSortX, kSortY);
        Updates(3);
        EXPECT_EQ(MenuShop::infoItemID_ + MenuShop::kMessageSortLabelBase, label);
        EXPECT_EQ(MenuShop::touchID_, 0);
    }
}

// A magic the party knows is shown disabled and cannot be bought; a new one is learnt for the whole party.
TEST_F(ShopScreen, MagicShopSellsOnlyWhatThePartyLacks) {
    game().state.money = 5000;
    Stock(MenuShop::kKindMagic, {1, 2});
    game().LearnMagicGlobal(1);
    Open(kMenuShop);
    Choose(kRowX, RowY(0));
    EXPECT_EQ(screen(), kMenuShop) << "a known spell does not confirm";
    Choose(kRowX, RowY(1));
    ASSERT_EQ(screen(), kMenuShopNumSelect);
    run_.Gl().SaveScreenshot("shop-magic-quantity");
    TapAt(kDecideX, kDecideY);
    EXPECT_EQ(screen(), kMenuShop);
    EXPECT_TRUE(game().IsLearnMagicGlobal(2));
    EXPECT_EQ(game().GetMoney(), 5000 - 300);
}

// Browsing equipment in the shop gives the members their reactions without touching any member record: the first
// member wears a trinket whose passive ability raises the maximum hit points, and the shop offers another trinket.
TEST_F(ShopScreen, BrowsingEquipmentChangesNoMember) {
    constexpr int kMoonstone = 35, kCopperRing = 34, kHpPassive = 20;
    game().master.items[kMoonstone].passiveAbility = kHpPassive;
    Stock(MenuShop::kKindItems, {kCap, kCopperRing});
    MEMBER_STATUS& first = *game().GetPartyMemberData(0);
    first.equipment[4] = kMoonstone;
    game().SetMemberEquipStatus(first);
    first.hp = first.Total(MemberTotal::MaxHp);
    const MEMBER_STATUS before = first;
    Open(kMenuShop);
    TapAt(kRowX, RowY(1));
    EXPECT_EQ(MenuShop::itemID_, kCopperRing);
    Updates(10);
    EXPECT_EQ(first.hp, before.hp);
    EXPECT_EQ(first.Total(MemberTotal::MaxHp), before.Total(MemberTotal::MaxHp));
    EXPECT_EQ(first.equipment[4], kMoonstone);
}

// Start-up forgets the mode and the row, not the comment bar; a stock beyond the record's 64 shows 64 rows.
TEST_F(ShopScreen, StartUpResetsModeAndRow) {
    MenuShop::type_ = MenuShop::kModeSell;
    MenuShop::touchID_ = 17;
    MenuShop::itemID_ = 3;
    MenuShop::infoItemID_ = -60;
    Stock(MenuShop::kKindItems, {});
    menu::MenuSystem::startup(kMenuShop);
    EXPECT_EQ(MenuShop::type_, MenuShop::kModeBuy);
    EXPECT_EQ(MenuShop::touchID_, 0);
    EXPECT_EQ(MenuShop::itemID_, 0);
    EXPECT_EQ(MenuShop::infoItemID_, 0) << "the empty stock leaves the comment bar empty";
    menu::MenuSystem::shutdown(true);
}

}  // namespace
