// The shop's small parts: the money window, the counts and prices of the current row, and the buy and sell tabs.

#include "menu/parts/ShopParts.h"
#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/Button.h"
#include "menu/parts/Window.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts::shop {

namespace {

constexpr int kFontSize = 12, kDefaultFontSize = 16;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
constexpr int kLeftTop = kAnchorLeftTop;
constexpr int kRightTop = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);

constexpr fVector2 kMoneySize{120, 40}, kMoneyPlace{0, 32};
// These are screen coordinates, not offsets from the part. The frame covers x 0 to 120 and y 32 to
// 72, and the label at 6, 38 and the amount ending at 102, 54 lie inside it. Moving kMoneyPlace
// alone would leave the text behind.
constexpr int kMoneyLabelX = 6, kMoneyLabelY = 38, kMoneyX = 102, kMoneyY = 54;

constexpr fVector2 kInfoSize{152, 40}, kInfoPlace{488, 32};
// Screen coordinates again, chosen to fit the frame, which covers x 488 to 640 and y 32 to 72.
// Labels start at 496 and values end at 620.
constexpr int kInfoLabelX = 496, kInfoValueX = 620, kInfoFirstY = 38, kInfoSecondY = 54;
constexpr int kMessageHeld = 204, kMessageSellPrice = 207, kMessageEquipped = 209;
constexpr int kMessageLevel = 80, kMessageMpCost = 139;

constexpr fVector2 kTabSize{96, 32};
constexpr float kTabX = 451.0f, kTabY = 2.0f;

// The command ability that names a magic type on the information window; 0 for none.
int CommandOfMagicType(int type) {
    // The numbers need a table because they don't follow one offset: types 1 to 3 are the type
    // plus 42, type 4 jumps to 50, and types 5 and 6 are the type plus 41.
    switch (type) {
        case 1: return 43;
        case 2: return 44;
        case 3: return 45;
        case 4: return 50;
        case 5: return 46;
        case 6: return 47;
        default: return 0;
    }
}

// A framed Window sub-part on the part's own rectangle.
void MakeFrame(Window* window, int windowID, const fVector2& size, const fVector2& position) {
    if (window == nullptr) return;
    // Size and position go in before create, because Window::create builds its button from the
    // stored rectangle.
    window->setSize(size);
    window->setPosition(position);
    window->create(windowID, JobsMenuButton::kTypeFrame, 0);
    // This must follow create: Window::setEnable does nothing until the button exists.
    window->setEnable(false);
}

}  // namespace

MoneyWindow::MoneyWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kMoneySize;
    position_ = kMoneyPlace;
    basePosition_ = kMoneyPlace;
}

void MoneyWindow::create(int windowID) {
    MakeFrame(makeSubPart(window_, kPartsWindow), windowID, size_, position_);
}

void MoneyWindow::release() {
    dropSubPart(window_);
}

void MoneyWindow::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.SetColor(kWhite);
    game.DrawString(g, game.GetSystemMessage(kMessageMoney), kMoneyLabelX, kMoneyLabelY, kLeftTop);
    // The anchor makes kMoneyX the right edge of the number, so more digits grow to the left.
    game.DrawString(g, game._sprintf("%d", game.GetMoney()), kMoneyX, kMoneyY, kRightTop);
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

EquipInformationWindow::EquipInformationWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    size_ = kInfoSize;
    position_ = kInfoPlace;
    basePosition_ = kInfoPlace;
}

void EquipInformationWindow::create(int windowID, eType type) {
    // The shop kind is fixed here, while setType switches between buying and selling afterwards
    // without touching the frame.
    shopKind_ = type;
    MakeFrame(makeSubPart(window_, kPartsWindow), windowID, size_, position_);
}

void EquipInformationWindow::release() {
    dropSubPart(window_);
}

void EquipInformationWindow::drawFront(QelGraphics3D* g) {
    // The id starts at 0, so the frame stays empty until setItemID passes a positive one.
    if (shownItem_ <= 0) return;
    GameClass& game = Game();
    if (g != nullptr) g->SetFontSize(kFontSize);
    game.SetColor(kWhite);
    // Draws one row: the label from the left edge and its number ending at the right edge, both at
    // the same y.
    const auto line = [&](int label, int value, int y) {
        game.DrawString(g, game.GetSystemMessage(label), kInfoLabelX, y, kLeftTop);
        game.DrawString(g, game._sprintf("%d", value), kInfoValueX, y, kRightTop);
    };
    // Selling is tested before the shop kind, so a magic shop in sell mode also shows the held
    // count and the sell price of one piece.
    if (shopType_ == kSell) {
        line(kMessageHeld, ItemManager::getItemNum(shownItem_), kInfoFirstY);
        line(kMessageSellPrice, ItemManager::calcSellMoney(shownItem_, 1), kInfoSecondY);
    } else if (shopKind_ == kItemShop) {
        line(kMessageEquipped, ItemManager::getEquipNumAll(shownItem_), kInfoFirstY);
        line(kMessageHeld, ItemManager::getItemNum(shownItem_), kInfoSecondY);
    } else if (const MGC_DATA* magic = game.GetMgcData(shownItem_)) {
        // In a magic shop shownItem_ is used as a magic id. When it has no record, no row is
        // drawn, but the font size is still put back below.
        const int command = CommandOfMagicType(magic->type);
        // Command 0 skips the lookup. Without an ability record the upper row is left out, and the
        // MP cost is still drawn in the lower one.
        const COMMANDABILITY_DATA* ability = command > 0 ? game.GetCommandAbilityData(command) : nullptr;
        if (ability != nullptr) {
            const char* level = game.GetSystemMessage(kMessageLevel);
            // Joins the ability name, the level word and the number with spaces, so a level 3
            // spell ends in 3. A missing name becomes an empty string, since %s needs a valid
            // pointer.
            game.DrawString(
                g, game._sprintf("%s %s %d", ability->name != nullptr ? ability->name : "", level, magic->level),
                kInfoLabelX, kInfoFirstY, kLeftTop);
        }
        line(kMessageMpCost, magic->mpCost, kInfoSecondY);
    }
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
}

void BuySellButton::create(int buyID, int sellID) {
    const int ids[2] = {buyID, sellID};
    // The index matches eButton, buy 0 and sell 1, which lets check use the enum value directly as
    // an index into buttons_.
    for (int k = 0; k < 2; ++k) {
        Button* button = makeSubPart(buttons_[k], kPartsButton);
        if (button == nullptr) continue;
        button->create(ids[k], JobsMenuButton::kTypePartyTab, 0);
        button->setSize(kTabSize);
        // The tabs stand edge to edge: buy at x 451, sell at 451 + 96 = 547.
        button->setPosition(kTabX + kTabSize.x * static_cast<float>(k), kTabY);
        button->setMessage(kLabels[k]);
        button->enableCheck(true);
    }
}

void BuySellButton::check(eButton button, bool on) {
    // Clearing both first keeps at most one tab checked. Passing false for `on` therefore leaves
    // neither checked.
    for (Button* tab : buttons_) {
        if (tab != nullptr) tab->check(false);
    }
    // The range test comes before the array access, so a value outside the enum only clears the
    // tabs.
    if (button >= kBuy && button <= kSell && buttons_[button] != nullptr) buttons_[button]->check(on);
}

void BuySellButton::release() {
    dropSubPart(buttons_[0]);
    dropSubPart(buttons_[1]);
}

}  // namespace menu::parts::shop
