// Applying a consumable to one member.

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuItem.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/ItemParts.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

using parts::item::SelectButtons;

// Applies the item chosen on the item screen to one party member. The screen shows the item, a
// list of members to tap and a row of tabs that is display only here: a tapped tab just gets the
// use tab checked again. onExecute handles one tap per call, and the target list supplies the
// member through the widget's resultParam. The screen stays open while the stock lasts and goes
// back to kMenuItem when the last one is used.
constexpr int kFirstTabID = 72, kMiddleTabID = 9, kLastTabID = 73;
constexpr uint32_t kCover = 0x00000080;  // black at alpha 128

// The middle tab's id, 9, lies apart from the ids of the other tabs, so it is tested by itself
// beside the range check.
bool IsTabID(int id) {
    return id == kMiddleTabID || (id >= MenuItem::kUseTabID && id <= MenuItem::kKeyTabID);
}

}  // namespace

void MenuItemUse::doInitialize() {
    Game().ReserveSoft(18, 1);
    createBackButton(backButton_);
    createTitle(title_, MenuItem::kMessageTitle);
    if (makePart(itemWindow_, kPartsItemUseInformation) != nullptr) {
        itemWindow_->create(kItemWindowID);
        itemWindow_->setItemID(MenuItem::selectItemID_);
    }
    if (makePart(targetList_, kPartsItemUsePlayerInformation) != nullptr)
        listControl_ = targetList_->create(kTargetListID);
    if (makePart(tabs_, kPartsItemSelectButtons) != nullptr) {
        tabs_->create({{kFirstTabID, kMiddleTabID, kLastTabID}});
        tabs_->check(SelectButtons::kUse, true);
    }
    if (widget_ == nullptr) return;
    const PADMENU grid = backGrid(1, {{kTargetListID, kCellListCursor}});
    widget_->SetPadMenu(0, &grid, kTargetListID);
}

void MenuItemUse::doTerminate() {
    dropPart(tabs_);
    dropPart(targetList_);
    dropPart(itemWindow_);
    dropPart(title_);
    dropPart(backButton_);
    // The list control was handed out by targetList_, which is gone by now, so the pointer must
    // not outlive it.
    listControl_ = nullptr;
}

void MenuItemUse::onExecute() {
    GameClass& game = Game();
    const int id = tappedID();
    if (id < 0) {
        if (game.KeyTrigger(static_cast<int>(Key::Back))) MenuSystem::call(kMenuItem);
        return;
    }
    const int item = MenuItem::selectItemID_;
    if (IsTabID(id)) {
        if (tabs_ != nullptr) tabs_->check(SelectButtons::kUse, true);
        game.sound.ReserveSE(kSeNone);
    } else if (id == kTargetListID) {
        const int target = widget_->resultParam;
        // The order matters: useItem runs only once isUseItem has accepted the pair, so a refused
        // item is never applied. The tapped member is passed to useItem for both of its member
        // arguments.
        if (ItemManager::isUseItem(item, target) && ItemManager::useItem(item, target, target)) {
            // The stock is read after the use. With two left, one use leaves one and the members
            // are redrawn; with one left, the count reaches 0 and the screen closes.
            if (ItemManager::getItemNum(item) > 0) {
                if (targetList_ != nullptr) targetList_->createPlayerImage();
            } else {
                MenuSystem::call(kMenuItem);
            }
        } else {
            game.sound.ReserveSE(kSeRefuse);
        }
    } else if (id == kBackButtonId) {
        MenuSystem::call(kMenuItem);
    } else {
        return;
    }
    widget_->ResetSelectState();
}

void MenuItemUse::onDraw(QelGraphics3D* g) {
    if (g == nullptr || tabs_ == nullptr) return;
    // Darkens the tabs that are not toggled, which leaves the checked one at full brightness. It
    // paints over the finished buttons, using each button's own position and size.
    for (int k = 0; k < SelectButtons::kButtonCount; ++k) {
        parts::Button* button = tabs_->button(static_cast<SelectButtons::eButton>(k));
        if (button == nullptr || button->item() == nullptr || button->item()->isToggled) continue;
        const fVector2 at = button->getPosition(), size = button->getSize();
        g->materialColor = kCover;
        g->FillRect(static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

}  // namespace menu
