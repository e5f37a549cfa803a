// The quantity of a purchase or sale, over the shop's comment bar; it always returns to the shop screen (or, in a
// shop that says so, a completed item purchase closes the menu).

#include <cstdint>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuShop.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/ShopParts.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Lets the player set how many of the shop's current item to buy or sell, then carries out the
// deal. Mode and item come from the statics shared with the shop screen, so nothing is passed in;
// only num_ and the three buttons belong to this screen. Each update turns at most one tap or key
// into an item id, which steps num_ within its limit, goes back or reaches decide(). Drawing asks
// the managers whether the purchase is possible, and shows it in grey when it is not.
constexpr int kBackKey = 0x400000;
constexpr int kKeyUp = 0x20000, kKeyDown = 0x80000, kKeyConfirm = 0x1000, kKeyCancel = 0x2000;
constexpr fVector2 kStepButtonSize{143, 24};
constexpr fVector2 kUpPlace{485, 126}, kDownPlace{485, 196}, kDecidePlace{483, 269};
constexpr int kTextSize = 12, kDefaultFontSize = 16;
constexpr int kStepButtonFontSize = 12;
constexpr uint32_t kWhite = 0xFFFFFFFFu, kGrey = 0x808080FFu;
constexpr int kLeftTop = kAnchorLeftTop;
constexpr int kRightTop = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);
constexpr int kIconX = 156, kIconY = 155, kNameX = 174, kNameY = 157;
constexpr int kCountLabelX = 381, kCountX = 405, kCountY = 157;
constexpr int kMoneyLabelX = 393, kAmountX = 381, kMoneyY = 178;

// Gives an empty string for a missing table or an index outside it. With 208 entries the last
// valid index is 207, so message 208 would come out empty.
const char* StoredSystemText(int n) {
    const MyLocalStringArray& table = Game().messages.system;
    if (table.Entries() == nullptr || n < 0 || n >= table.Count()) return "";
    return table.Entries()[n];
}

}  // namespace

void MenuShopNumSelect::doInitialize() {
    GameClass& game = Game();
    // The parts are created one by one instead of through the shop's doInitialize(), and neither
    // list creator is called.
    createTitle();
    createBackButton();
    createMoneyWindow();
    createEquipInfoWindow();
    createSelectButton();
    // Only a purchase shows the party; in a sale this window is not created, although
    // updateCharaWindow() is still called below.
    if (type_ == kModeBuy) createCharacterWindow();
    // A magic purchase gets no step buttons, and num_ starts at 1.
    if (!(type_ == kModeBuy && isMagicShop())) {
        createUpButton();
        createDownButton();
    }
    createDicideButton();
    updateItemInfoMessage();
    updateEquipItemInfoMessage();
    updateCharaWindow();
    if (widget_ != nullptr) {
        // Zero-initialised, so entries beyond these four stay empty. Each entry ties a key to an
        // item id, which lets onExecute() treat keys and taps in one switch; only the two step
        // keys carry the repeat flag.
        PADDIRECT keys{};
        keys.entries[0] = {kKeyUp, kUpButtonID, kDirectRepeat};
        keys.entries[1] = {kKeyDown, kDownButtonID, kDirectRepeat};
        keys.entries[2] = {kKeyConfirm, kDecideButtonID, 0};
        keys.entries[3] = {kKeyCancel, kBackButtonId, 0};
        widget_->SetPadDirect(&keys);
    }
    game.focusIndex = 0;
    game.focusCount = 0;
}

void MenuShopNumSelect::doTerminate() {
    // The base releases only the shop's own parts, so the three buttons of this class have to be
    // dropped here.
    MenuShop::doTerminate();
    releaseDownButton();
    releaseUpButton();
    releaseDicideButton();
}

void MenuShopNumSelect::onExecute() {
    if (widget_ == nullptr) return;
    GameClass& game = Game();
    const int id = tappedID();
    if (id < 0) {
        // The back key counts only when no item was tapped in this update.
        if (game.KeyTrigger(kBackKey)) MenuSystem::call(kMenuShop);
        return;
    }
    switch (id) {
        case kBackButtonId: MenuSystem::call(kMenuShop); break;
        case kBuyTabID:
        case kSellTabID:
            if (selectButton_ != nullptr) {
                // The mode cannot change on this screen, so a tapped tab is undone by checking the
                // tab of the current mode again.
                selectButton_->check(
                    type_ == kModeSell ? parts::shop::BuySellButton::kSell : parts::shop::BuySellButton::kBuy, true);
            }
            game.sound.ReserveSE(kSeNone);
            break;
        case kUpButtonID: {
            // With 95 held, a purchase has a limit of 4: num_ climbs from 1 to 4 and the next
            // press is refused. Price plays no part here; isBuy() judges the count in onDraw() and
            // decide().
            const int limit =
                type_ == kModeSell ? ItemManager::getItemNum(itemID_) : kMaxHeld - game.GetItemHaveCount(itemID_);
            if (num_ < limit) {
                ++num_;
            } else {
                game.sound.ReserveSE(kSeRefuse);
            }
            break;
        }
        case kDownButtonID:
            // Stepping down needs at least 2, so num_ never falls below 1.
            if (num_ >= 2) {
                --num_;
            } else {
                game.sound.ReserveSE(kSeRefuse);
            }
            break;
        case kDecideButtonID: decide(); break;
        default: break;
    }
    // Also reached after an id that called for another screen, so widget_ must still be alive when
    // MenuSystem::call() returns.
    widget_->ResetSelectState();
}

void MenuShopNumSelect::decide() {
    GameClass& game = Game();
    if (type_ == kModeSell) {
        // A sale has no check of its own here; the limit on the up button is what bounds num_.
        ItemManager::sellItem(itemID_, num_);
        game.sound.ReserveSE(kSeShop);
        MenuSystem::call(kMenuShop);
        return;
    }
    if (!isMagicShop()) {
        if (!ItemManager::isBuy(itemID_, num_, game.state.shop.priceRate)) {
            // A refusal leaves the screen open with num_ unchanged, so the player can lower the
            // count and try again.
            game.sound.ReserveSE(kSeRefuse);
            return;
        }
        ItemManager::buyItem(itemID_, num_);
        game.sound.ReserveSE(kSeShop);
        // Only an item purchase looks at this flag; sales and magic purchases go back to the shop
        // whatever it holds.
        if ((game.state.shop.flags & kFlagPurchaseCloses) != 0) {
            MenuSystem::requestClose();
        } else {
            MenuSystem::call(kMenuShop);
        }
        return;
    }
    if (!MagicManager::isBuy(itemID_, 1)) {
        game.sound.ReserveSE(kSeRefuse);
        return;
    }
    MagicManager::buyMagic(itemID_, num_);
    game.sound.ReserveSE(kSeShop);
    MenuSystem::call(kMenuShop);
}

void MenuShopNumSelect::onDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    bool possible = true;
    if (type_ == kModeBuy) {
        // Recomputed only when buying, so a sale is never greyed.
        possible = isMagicShop() ? MagicManager::isBuy(itemID_, num_)
                                 : ItemManager::isBuy(itemID_, num_, game.state.shop.priceRate);
    }
    game.SetColor(static_cast<int>(possible ? kWhite : kGrey));
    if (g != nullptr) g->SetFontSize(kTextSize);
    if (type_ == kModeSell || !isMagicShop()) {
        drawItem(g);
    } else {
        drawMagic(g);
    }
    // Font size and colour go back to their defaults before the shop draws its comment bar, which
    // would otherwise start with the small font and perhaps grey.
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
    game.SetColor(static_cast<int>(kWhite));
    MenuShop::onDraw(g);
}

void MenuShopNumSelect::drawItem(QelGraphics3D* g) {
    GameClass& game = Game();
    const ITEM_DATA* record = game.GetItemData(itemID_);
    if (record == nullptr) return;
    game.DrawIcon(g, ItemManager::getItemIcon(itemID_), kIconX, kIconY, kLeftTop, 0, 255,
                  static_cast<int>(0xFFFFFF00u));
    game.DrawString(g, record->name != nullptr ? record->name : "", kNameX, kNameY, kLeftTop);
    game.DrawString(g, StoredSystemText(kMessageCount), kCountLabelX, kCountY, kLeftTop);
    game.DrawString(g, game._sprintf("%d", num_), kCountX, kCountY, kRightTop);
    game.DrawString(g, StoredSystemText(kMessageMoney), kMoneyLabelX, kMoneyY, kLeftTop);
    // num_ is widened before the multiplication: 99 pieces at 30,000,000 make 2,970,000,000, more
    // than a 32-bit int can hold.
    const int64_t amount = type_ == kModeSell ? ItemManager::calcSellMoney(itemID_, num_)
                                              : int64_t{num_} * parts::shop::unitPrice(itemID_);
    game.DrawString(g, game._sprintf("%lld", static_cast<long long>(amount)), kAmountX, kMoneyY, kRightTop);
}

void MenuShopNumSelect::drawMagic(QelGraphics3D* g) {
    GameClass& game = Game();
    const MGC_DATA* record = game.GetMgcData(itemID_);
    // An id without a record draws nothing at all, neither labels nor amount.
    if (record == nullptr) return;
    game.DrawString(g, record->name != nullptr ? record->name : "", kNameX, kNameY, kLeftTop);
    game.DrawString(g, StoredSystemText(kMessageCount), kCountLabelX, kCountY, kLeftTop);
    game.DrawString(g, game._sprintf("%d", num_), kCountX, kCountY, kRightTop);
    game.DrawString(g, StoredSystemText(kMessageMoney), kMoneyLabelX, kMoneyY, kLeftTop);
    game.DrawString(g, game._sprintf("%d", MagicManager::calcMoney(itemID_, num_)), kAmountX, kMoneyY, kRightTop);
}

void MenuShopNumSelect::createDicideButton() {
    // makePart() fills the member it is given; when it returns null the button is left out and the
    // screen goes on without it.
    if (makePart(decideButton_, kPartsButton) == nullptr) return;
    decideButton_->create(kDecideButtonID, JobsMenuButton::kTypeButton, 0);
    decideButton_->setPosition(kDecidePlace);
    decideButton_->setMessage(kMessageDecide);
}

void MenuShopNumSelect::createUpButton() {
    if (makePart(upButton_, kPartsButton) == nullptr) return;
    upButton_->create(kUpButtonID, JobsMenuButton::kTypeWindow, 0);
    upButton_->setSize(kStepButtonSize);
    upButton_->setPosition(kUpPlace);
    upButton_->setMessage(kMessageUp);
    upButton_->setFontSize(kStepButtonFontSize);
    upButton_->setQuickTrigger(true);
}

void MenuShopNumSelect::createDownButton() {
    if (makePart(downButton_, kPartsButton) == nullptr) return;
    downButton_->create(kDownButtonID, JobsMenuButton::kTypeWindow, 0);
    downButton_->setSize(kStepButtonSize);
    downButton_->setPosition(kDownPlace);
    downButton_->setMessage(kMessageDown);
    downButton_->setFontSize(kStepButtonFontSize);
    downButton_->setQuickTrigger(true);
}

void MenuShopNumSelect::releaseDicideButton() {
    dropPart(decideButton_);
}

void MenuShopNumSelect::releaseUpButton() {
    dropPart(upButton_);
}

void MenuShopNumSelect::releaseDownButton() {
    dropPart(downButton_);
}

}  // namespace menu
