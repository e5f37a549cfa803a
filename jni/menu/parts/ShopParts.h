#pragma once

#include <cstdint>

#include "menu/parts/ItemParts.h"
#include "menu/parts/MenuPartsBase.h"

class JobsMenuListControl;
class JobsMenuScrollBar;

namespace menu::parts {
class Button;
class PlayerImage;
class Window;
}  // namespace menu::parts

namespace menu::parts::shop {

// What one piece of an item costs in the open shop: its price (at least 1) at the shop's price rate (again at least
// 1). (ShopLists.cpp)
int unitPrice(int item);

// The party's money. (ShopParts.cpp)
class MoneyWindow : public MenuPartsBase {
public:
    static constexpr int kMessageMoney = 203;

    explicit MoneyWindow(MenuWidget* owner);

    void create(int windowID);

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    Window* window_ = nullptr;
};

// The four members reacting to the current equipment or magic. Browsing works on copies of the member records.
// (ShopCharacterWindow.cpp)
class CharacterWindow : public MenuPartsBase {
public:
    enum eType : int32_t {
        kItems = 0,
        kMagic = 1,
    };
    // Reaction icons and the figure animation each sets.
    enum eIcon : int32_t {
        kIconNone = -1,
        kIconSame = 189,    // equippable, no change
        kIconWorn = 240,    // already worn
        kIconBetter = 251,  // animation 14
        kIconWorse = 252,   // animation 3
    };
    static constexpr int kMembers = 4;

    explicit CharacterWindow(MenuWidget* owner);

    void create(int windowID, eType type);
    void setSelectItem(int item);
    void updateSelectItem(int item);
    void updateSelectMagic(int magic);
    void setIcon(int index, int icon);

    void release() override;
    // Draws the reactions; advances the figures' animations as it goes.
    void drawFront(QelGraphics3D* g) override;

private:
    eType viewType_ = kItems;
    Window* window_ = nullptr;
    int selectItem_ = 0;
    int icons_[kMembers] = {kIconNone, kIconNone, kIconNone, kIconNone};
    PlayerImage* images_[kMembers] = {};
};

// Counts and prices of the current row. (ShopParts.cpp)
class EquipInformationWindow : public MenuPartsBase {
public:
    enum eType : int32_t {
        kItemShop = 0,
        kMagicShop = 1,
    };
    enum eShopType : int32_t {
        kBuy = 0,
        kSell = 1,
    };

    explicit EquipInformationWindow(MenuWidget* owner);

    void create(int windowID, eType type);
    void setItemID(int item) { shownItem_ = item; }
    void setType(eShopType type) { shopType_ = type; }

    void release() override;
    void drawFront(QelGraphics3D* g) override;

private:
    eType shopKind_ = kItemShop;
    eShopType shopType_ = kBuy;
    int shownItem_ = 0;
    Window* window_ = nullptr;
};

// The stock, one per row with its unit price. (ShopLists.cpp)
class ItemListWindow : public MenuPartsBase {
public:
    enum eType : int32_t {
        kItems = 0,
        kMagic = 1,
    };
    static constexpr int kRows = 64;

    explicit ItemListWindow(MenuWidget* owner);

    // The list item.
    JobsMenuListControl* create(int listID, eType type);
    void createListWindow(int listID);
    void createScrollBar();
    // 0 outside 0-63.
    int getItemID(int row) const;
    // Selects the row, scrolls it into view and updates the bar.
    void setFirstSelect(int row);
    JobsMenuListControl* list() const { return list_; }

    void release() override;

private:
    JobsMenuListControl* list_ = nullptr;     // in the owner widget
    JobsMenuScrollBar* scrollBar_ = nullptr;  // in the owner widget
    int itemIDs_[kRows] = {};
    eType listType_ = kItems;
};

// The bag as the item screen lists it, a row enabled while it sells for something. (ShopLists.cpp)
class SellItemList : public item::ListWindow {
public:
    explicit SellItemList(MenuWidget* owner) : item::ListWindow(owner) {}

    void updateItemInfo() override;
};

// The buy and sell tabs. (ShopParts.cpp)
class BuySellButton : public MenuPartsBase {
public:
    enum eButton : int32_t {
        kBuy = 0,
        kSell = 1,
    };
    static constexpr int kLabels[2] = {200, 201};

    explicit BuySellButton(MenuWidget* owner) : MenuPartsBase(owner) {}

    void create(int buyID, int sellID);
    // Clears both tabs, then sets the given one's toggle to `on`.
    void check(eButton button, bool on);

    void release() override;

private:
    Button* buttons_[2] = {};
};

}  // namespace menu::parts::shop
