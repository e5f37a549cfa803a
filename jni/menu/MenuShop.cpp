// The shop: the stock (buy mode) or the bag (sell mode), the money, counts and prices, the party's reactions and
// the comment bar. Confirming a row that can be dealt in opens the quantity screen.

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuShop.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/ShopParts.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Keeps the selected row (touchID_) and the id found there (itemID_) in step with the list, and
// refreshes the comment bar, the equipment window and the party window through selectRow().
// onExecute() first follows the list's selection, then handles a single tap: close, deal, sort or
// change tab. A tab change releases one mode's list before it creates the other's, and
// listControl_ is borrowed from the list in use. Mode, row and id are static and so outlive the
// screen object, which is why doInitialize() checks them before it builds the parts.
constexpr int kBackKey = 0x400000;
constexpr fVector2 kSellListPlace{-4, 72};
constexpr fVector2 kSellListSize{648, 264};
constexpr fVector2 kSortButtonSize{150, 40};
constexpr int kSortButtonFontSize = 12;
constexpr int kBarFrame = 25, kBarX = 120, kBarY = 32, kBarW = 368, kBarH = 40;
constexpr int kBarColour = static_cast<int>(0xFFFFFF00u);
constexpr int kBarTextX = 304, kBarTextY = 52, kBarTextWrap = 356, kBarTextSize = 12, kDefaultFontSize = 16;
constexpr int kBarTextAnchor = static_cast<int>(Anchor::HCenter) | static_cast<int>(Anchor::VCenter);
constexpr int kShieldKind = 16;

// The stored text of a system message, without the parsing GetSystemMessage does; null outside the table.
const char* StoredSystemText(int n) {
    const MyLocalStringArray& table = Game().messages.system;
    if (table.Entries() == nullptr || n < 0 || n >= table.Count()) return nullptr;
    return table.Entries()[n];
}

}  // namespace

int MenuShop::type_ = MenuShop::kModeBuy;
int MenuShop::itemID_ = 0;
int MenuShop::infoItemID_ = 0;
int MenuShop::touchID_ = 0;

// infoItemID_ is left alone here; doInitialize() derives it again from the selected item.
void MenuShop::reset() {
    type_ = kModeBuy;
    itemID_ = 0;
    touchID_ = 0;
}

bool MenuShop::isMagicShop() {
    return Game().state.shop.kind == kKindMagic;
}

// The shop record's own title wins, then the magic title. Otherwise the item in stock row 0
// decides for the whole shop, whatever the other rows hold.
int MenuShop::titleMessage() {
    const ShopRecord& shop = Game().state.shop;
    if (shop.titleMessage != 0) return shop.titleMessage;
    if (isMagicShop()) return kMessageTitleMagic;
    const int first = ItemManager::getShopItemID(0);
    if (!ItemManager::isEquipItem(first)) return kMessageTitleItems;
    const ITEM_DATA* record = Game().GetItemData(first);
    // A hand item of kind 16 gets the general equipment title, and so does one whose record is
    // missing.
    const bool hand = ItemManager::isHandItem(first) && record != nullptr && record->kind != kShieldKind;
    return hand ? kMessageTitleHandEquipment : kMessageTitleEquipment;
}

void MenuShop::doInitialize() {
    // The statics outlive the menu: bring them back into range first.
    if (type_ != kModeSell) type_ = kModeBuy;
    if (touchID_ < 0 || touchID_ >= parts::item::ListWindow::kRows) touchID_ = 0;
    // Only buying is checked against the stock's size. With a count of 3, rows 0 to 2 are kept and
    // row 3 falls back to 0; with a count of 0, only row 0 is left.
    if (type_ == kModeBuy && touchID_ >= std::max(Game().state.shop.count, 1)) touchID_ = 0;
    GameClass& game = Game();
    game.ReserveSoft(0, 1);
    createBackButton();
    if (type_ == kModeSell) {
        createSellItemListWindow();
        createSortButton();
    } else {
        createCharacterWindow();
        createBuyItemListWindow();
    }
    createSelectButton();
    createTitle();
    createMoneyWindow();
    createEquipInfoWindow();
    // The row is kept across screens but its item is looked up again, so this has to follow the
    // creation of the list. The three updates below read itemID_ and the windows made above.
    itemID_ = getButtonItemID(touchID_);
    updateItemInfoMessage();
    updateEquipItemInfoMessage();
    updateCharaWindow();
    if (widget_ != nullptr) {
        // Grid 0 starts on the list and grid 1 on the sort button. Both kinds of list are created
        // with kListID, so a tab change leaves the grids as they are.
        PADMENU list = backGrid(1, {{kListID, 0x822}}, 3);
        list.tabCount = 2;
        list.tabs[0] = {kBuyTabID, 0};
        list.tabs[1] = {kSellTabID, 0};
        widget_->SetPadMenu(0, &list, kListID);
        PADMENU buttons = backGrid(3, {{kSortButtonID, 0x901}, {kBackButtonId, 0x801}, {kListID, 0x882}}, 3);
        buttons.tabCount = 2;
        buttons.tabs[0] = {kBuyTabID, 0};
        buttons.tabs[1] = {kSellTabID, 0};
        widget_->SetPadMenu(1, &buttons, kSortButtonID);
    }
    game.focusIndex = 0;
    game.focusCount = 0;
}

// Parts of both modes are released whichever one is open, so type_ plays no role here.
void MenuShop::doTerminate() {
    releaseSortButton();
    releaseSellItemListWindow();
    releaseTitle();
    releaseSelectButton();
    releaseBuyItemListWindow();
    releaseEquipInfoWindow();
    releaseCharacterWindow();
    releaseMoneyWindow();
    releaseBackButton();
}

void MenuShop::onDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    game.DrawWindowFrame(g, kBarFrame, kBarX, kBarY, kBarW, kBarH, 255, kBarColour);
    const char* text = nullptr;
    // The sign of infoItemID_ selects the source: positive shows the description of itemID_,
    // negative a sort order's label, and 0 leaves the bar empty.
    if (infoItemID_ > 0) {
        // Ids belong to the magic table only while buying in a magic shop; its sell tab lists
        // items from the bag.
        if (isMagicShop() && type_ == kModeBuy) {
            const MGC_DATA* magic = game.GetMgcData(itemID_);
            text = magic != nullptr ? magic->description : nullptr;
        } else {
            const ITEM_DATA* item = game.GetItemData(itemID_);
            text = item != nullptr ? item->description : nullptr;
        }
    } else if (infoItemID_ < 0) {
        // The value is negative, so the label lies below the base: -2 reads message
        // kMessageSortLabelBase - 2.
        text = StoredSystemText(kMessageSortLabelBase + infoItemID_);
    }
    if (text == nullptr || g == nullptr) return;
    const int size = g->GetFontSize();
    g->SetFontSize(kBarTextSize);
    game.SetColor(static_cast<int>(0xFFFFFFFFu));
    g->DrawStringR(text, kBarTextX, kBarTextY, kBarTextAnchor, kBarTextWrap);
    // Puts the caller's font size back, or 16 when the size read before was not positive.
    g->SetFontSize(size > 0 ? static_cast<float>(size) : static_cast<float>(kDefaultFontSize));
}

void MenuShop::onExecute() {
    if (widget_ == nullptr) return;
    GameClass& game = Game();
    if (listControl_ != nullptr && listControl_->selectIndex >= 0) {
        const int row = listControl_->selectIndex;
        // The second test catches a row whose item has changed although the row has not. When both
        // agree nothing is refreshed, and a sort label stays in the bar.
        if (row != touchID_ || getButtonItemID(touchID_) != itemID_) selectRow(row);
    }
    const int id = tappedID();
    if (id < 0) {
        // The back key is looked at only in an update without a tap, so a tap takes precedence.
        if (game.KeyTrigger(kBackKey)) MenuSystem::requestClose();
        return;
    }
    switch (id) {
        case kBackButtonId: MenuSystem::requestClose(); break;
        case kListID: {
            // Selects even an unchanged row again, which replaces a sort label with the item's
            // description before the deal is checked.
            if (listControl_ != nullptr && listControl_->selectIndex >= 0) selectRow(listControl_->selectIndex);
            bool dealable = false;
            // The mode is tested before the shop's kind, because a magic shop buys back items too.
            // Each check asks for a quantity of 1: one unit that can be dealt in is enough to open
            // the quantity screen.
            if (type_ == kModeSell) {
                dealable = ItemManager::isSell(itemID_, 1);
            } else if (!isMagicShop()) {
                dealable = ItemManager::isBuy(itemID_, 1, game.state.shop.priceRate);
            } else {
                dealable = MagicManager::isBuy(itemID_, 1);
            }
            if (dealable) {
                MenuSystem::call(kMenuShopNumSelect);
            } else {
                game.sound.ReserveSE(kSeRefuse);
            }
            break;
        }
        case kSortButtonID: selectSortButton(); break;
        case kBuyTabID:
            // Tapping the tab that is already open rebuilds nothing and keeps the row; only the
            // button's mark is set again.
            if (type_ != kModeBuy) {
                type_ = kModeBuy;
                // Cleared before the new list is made, since its creation passes touchID_ on as
                // the first selection.
                touchID_ = 0;
                releaseSellItemListWindow();
                releaseSortButton();
                releaseEquipInfoWindow();
                releaseMoneyWindow();
                createBuyItemListWindow();
                createCharacterWindow();
                createEquipInfoWindow();
                createMoneyWindow();
                // Comes last, as it reads the id from the new list and passes it to the new
                // windows.
                selectRow(0);
            }
            if (selectButton_ != nullptr) selectButton_->check(parts::shop::BuySellButton::kBuy, true);
            break;
        case kSellTabID:
            if (type_ != kModeSell) {
                type_ = kModeSell;
                touchID_ = 0;
                releaseCharacterWindow();
                // The buy list has to go before row 0 is selected: getButtonItemID() asks it first
                // and would otherwise answer with stock instead of the bag.
                releaseBuyItemListWindow();
                releaseEquipInfoWindow();
                releaseMoneyWindow();
                createSellItemListWindow();
                createSortButton();
                createEquipInfoWindow();
                createMoneyWindow();
                selectRow(0);
            }
            if (selectButton_ != nullptr) selectButton_->check(parts::shop::BuySellButton::kSell, true);
            break;
        default: break;
    }
    widget_->ResetSelectState();
}

// Row 0 goes first: the selection tracking then finds nothing to change, and the order's label stays.
void MenuShop::selectSortButton() {
    ItemManager::sortItem(sortType_);
    touchID_ = 0;
    if (sellList_ != nullptr) {
        // The list takes in the new order before selectRow() reads the id in row 0.
        sellList_->updateItemInfo();
        sellList_->setFirstSelect(0);
    }
    selectRow(0);
    // Must follow selectRow(), which overwrites infoItemID_ with the item's id. It names the order
    // just applied, because sortType_ advances only afterwards.
    infoItemID_ = sortType_ - kSortLabelOffset;
    // The next tap applies the next order; after kSortOrders - 1 it starts again at 0.
    sortType_ = (sortType_ + 1) % kSortOrders;
}

// itemID_ is set before the three updates because each of them reads it.
void MenuShop::selectRow(int row) {
    touchID_ = row;
    itemID_ = getButtonItemID(row);
    updateItemInfoMessage();
    updateEquipItemInfoMessage();
    updateCharaWindow();
}

// Answers 0 when neither list exists, which leaves the comment bar empty.
int MenuShop::getButtonItemID(int row) const {
    if (buyList_ != nullptr) return buyList_->getItemID(row);
    if (sellList_ != nullptr) return sellList_->getItemID(row);
    return 0;
}

void MenuShop::updateItemInfoMessage() {
    // Ids of 0 or below become 0, since a negative value would be drawn as a sort label.
    infoItemID_ = itemID_ > 0 ? itemID_ : 0;
}

void MenuShop::updateEquipItemInfoMessage() {
    if (equipInfoWindow_ == nullptr) return;
    equipInfoWindow_->setItemID(itemID_);
    equipInfoWindow_->setType(type_ == kModeSell ? parts::shop::EquipInformationWindow::kSell
                                                 : parts::shop::EquipInformationWindow::kBuy);
}

void MenuShop::updateCharaWindow() {
    // The party window exists only in buy mode, so selling skips this.
    if (characterWindow_ != nullptr) characterWindow_->setSelectItem(itemID_);
}

// ---- Parts ----

void MenuShop::createBackButton() {
    MenuBase::createBackButton(backButton_);
}

void MenuShop::createSortButton() {
    if (makePart(sortButton_, kPartsButton) == nullptr) return;
    sortButton_->create(kSortButtonID, JobsMenuButton::kTypeButton, 0);
    sortButton_->setSize(kSortButtonSize);
    sortButton_->setMessage(kMessageSortButton);
    sortButton_->setFontSize(kSortButtonFontSize);
}

void MenuShop::createTitle() {
    if (makePart(title_, kPartsTitleName) == nullptr) return;
    title_->setSize(640, 32);
    title_->setPosition(0, 0);
    title_->setMessage(Game().GetSystemMessage(titleMessage()));
}

void MenuShop::createMoneyWindow() {
    if (makePart(moneyWindow_, kPartsShopMoney) != nullptr) moneyWindow_->create(kMoneyWindowID);
}

void MenuShop::createCharacterWindow() {
    if (makePart(characterWindow_, kPartsShopCharacter) == nullptr) return;
    characterWindow_->create(kCharacterWindowID, isMagicShop() ? parts::shop::CharacterWindow::kMagic
                                                               : parts::shop::CharacterWindow::kItems);
}

void MenuShop::createEquipInfoWindow() {
    if (makePart(equipInfoWindow_, kPartsShopEquipInformation) == nullptr) return;
    equipInfoWindow_->create(kInfoWindowID, isMagicShop() ? parts::shop::EquipInformationWindow::kMagicShop
                                                          : parts::shop::EquipInformationWindow::kItemShop);
    equipInfoWindow_->setType(type_ == kModeSell ? parts::shop::EquipInformationWindow::kSell
                                                 : parts::shop::EquipInformationWindow::kBuy);
}

void MenuShop::createBuyItemListWindow() {
    if (makePart(buyList_, kPartsShopItemList) == nullptr) return;
    listControl_ = buyList_->create(
        kListID, isMagicShop() ? parts::shop::ItemListWindow::kMagic : parts::shop::ItemListWindow::kItems);
    // Brings the list to the remembered row, so that it agrees with touchID_ from the first update
    // on.
    buyList_->setFirstSelect(touchID_);
}

void MenuShop::createSellItemListWindow() {
    if (makePart(sellList_, kPartsShopSellItemList) == nullptr) return;
    listControl_ = sellList_->create(kListID);
    sellList_->setPosition(kSellListPlace);
    sellList_->setSize(kSellListSize);
    sellList_->setFirstSelect(touchID_);
}

void MenuShop::createSelectButton() {
    if (makePart(selectButton_, kPartsShopBuySellButton) == nullptr) return;
    selectButton_->create(kBuyTabID, kSellTabID);
    selectButton_->check(type_ == kModeSell ? parts::shop::BuySellButton::kSell : parts::shop::BuySellButton::kBuy,
                         true);
}

void MenuShop::releaseBackButton() {
    dropPart(backButton_);
}

void MenuShop::releaseSortButton() {
    dropPart(sortButton_);
}

void MenuShop::releaseTitle() {
    dropPart(title_);
}

void MenuShop::releaseMoneyWindow() {
    dropPart(moneyWindow_);
}

void MenuShop::releaseCharacterWindow() {
    dropPart(characterWindow_);
}

void MenuShop::releaseEquipInfoWindow() {
    dropPart(equipInfoWindow_);
}

// The list item goes with its part: a borrowed pointer to it must not outlive it.
void MenuShop::releaseBuyItemListWindow() {
    // The comparison needs the part alive, so it precedes dropPart. onExecute() then finds null
    // and skips the row tracking until another list is created.
    if (buyList_ != nullptr && listControl_ == buyList_->list()) listControl_ = nullptr;
    dropPart(buyList_);
}

void MenuShop::releaseSellItemListWindow() {
    // Clears the pointer only if it came from this list; one borrowed from the buy list is kept.
    if (sellList_ != nullptr && listControl_ == sellList_->list()) listControl_ = nullptr;
    dropPart(sellList_);
}

void MenuShop::releaseSelectButton() {
    dropPart(selectButton_);
}

}  // namespace menu
