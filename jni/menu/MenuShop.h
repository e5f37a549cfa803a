#pragma once

#include <cstdint>

#include "menu/MenuBase.h"

class JobsMenuListControl;

namespace menu {

namespace parts {
class Button;
class TitleName;
namespace shop {
class BuySellButton;
class CharacterWindow;
class EquipInformationWindow;
class ItemListWindow;
class MoneyWindow;
class SellItemList;
}  // namespace shop
}  // namespace parts

// The shop (screen 7): the stock or the bag, the money, counts and prices, and in buy mode the party's reactions to
// the current equipment. Its statics survive switches and a quit: reset at every menu start-up. (MenuShop.cpp)
class MenuShop : public MenuBase {
public:
    enum eMode : int32_t {
        kModeBuy = 0,
        kModeSell = 1,
    };
    enum eItemID : int32_t {
        kMoneyWindowID = 4,
        kCharacterWindowID = 5,
        kInfoWindowID = 7,
        kListID = 8,
        kSortButtonID = 9,
        kBuyTabID = 10,
        kSellTabID = 11,
        kUpButtonID = 12,
        kDownButtonID = 13,
        kDecideButtonID = 14,
    };
    enum eMessage : int32_t {
        kMessageSortButton = 457,
        kMessageTitleItems = 184,
        kMessageTitleHandEquipment = 185,
        kMessageTitleEquipment = 186,
        kMessageTitleMagic = 187,
        kMessageSortLabelBase = 122,  // infoItemID_ below 0 shows message 122 + infoItemID_
    };
    // The shop kinds of the shop record.
    static constexpr int kKindItems = 0;
    static constexpr int kKindMagic = 1;
    // Shop flag: a completed item purchase closes the whole menu.
    static constexpr int32_t kFlagPurchaseCloses = 0x2;
    static constexpr int kSortOrders = 3;
    static constexpr int kSortLabelOffset = 61;  // infoItemID_ = sort order - 61

    static int type_;        // eMode
    static int itemID_;      // item or magic on the current row; 0 none
    static int infoItemID_;  // the comment bar: > 0 the description of itemID_, 0 nothing, < 0 a sort label
    static int touchID_;     // current row of the list
    // Buy mode, row 0; infoItemID_ is kept. Called at every menu start-up.
    static void reset();

    MenuShop() = default;
    ~MenuShop() override = default;

    void doInitialize() override;
    void doTerminate() override;
    // The comment bar.
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

protected:
    void createBackButton();
    void createSortButton();
    void createTitle();
    void createMoneyWindow();
    void createCharacterWindow();
    void createEquipInfoWindow();
    void createBuyItemListWindow();
    void createSellItemListWindow();
    void createSelectButton();
    void releaseBackButton();
    void releaseSortButton();
    void releaseTitle();
    void releaseMoneyWindow();
    void releaseCharacterWindow();
    void releaseEquipInfoWindow();
    void releaseBuyItemListWindow();
    void releaseSellItemListWindow();
    void releaseSelectButton();

    // The buy list's id of the row, else the sell list's, else 0.
    int getButtonItemID(int row) const;
    void updateItemInfoMessage();
    void updateEquipItemInfoMessage();
    void updateCharaWindow();
    // touchID_, itemID_ and the three updates.
    void selectRow(int row);
    // The sort selects row 0 before it sets the order's label, so the selection tracking keeps the label.
    void selectSortButton();
    // The title's system message: the record's, else by the shop kind and stock entry 0.
    static int titleMessage();
    // The shop record's kind is magic.
    static bool isMagicShop();

    parts::Button* backButton_ = nullptr;
    parts::Button* sortButton_ = nullptr;
    parts::TitleName* title_ = nullptr;
    parts::shop::MoneyWindow* moneyWindow_ = nullptr;
    parts::shop::CharacterWindow* characterWindow_ = nullptr;
    parts::shop::EquipInformationWindow* equipInfoWindow_ = nullptr;
    parts::shop::ItemListWindow* buyList_ = nullptr;
    parts::shop::SellItemList* sellList_ = nullptr;
    parts::shop::BuySellButton* selectButton_ = nullptr;
    JobsMenuListControl* listControl_ = nullptr;  // the list item of the list created last; not owned
    int sortType_ = 0;
};

// The quantity of a purchase or sale (screen 8), drawn over the shop's comment bar. (MenuShopNumSelect.cpp)
class MenuShopNumSelect : public MenuShop {
public:
    enum eMessage : int32_t {
        kMessageUp = 205,
        kMessageDown = 206,
        kMessageDecide = 112,
        kMessageCount = 208,
        kMessageMoney = 203,
    };
    static constexpr int kMaxHeld = 99;  // bag and worn together

    MenuShopNumSelect() = default;
    ~MenuShopNumSelect() override = default;

    void doInitialize() override;
    // The shop's parts, then the down, up and decide buttons.
    void doTerminate() override;
    void onDraw(QelGraphics3D* g) override;
    void onExecute() override;

private:
    void drawItem(QelGraphics3D* g);
    void drawMagic(QelGraphics3D* g);
    void createDicideButton();
    void createUpButton();
    void createDownButton();
    void releaseDicideButton();
    void releaseUpButton();
    void releaseDownButton();
    void decide();

    int num_ = 1;
    parts::Button* decideButton_ = nullptr;
    parts::Button* upButton_ = nullptr;
    parts::Button* downButton_ = nullptr;
};

}  // namespace menu
