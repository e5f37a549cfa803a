// The bestiary's list of defeated monsters, and the parts both bestiary screens share.

#include "menu/MenuMonsterBook.h"

#include "game/GameClass.h"
#include "game/services/MonsterBook.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MonsterBookParts.h"
#include "menu/parts/TitleName.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

using parts::monbook::InfoWindow;
using parts::monbook::MonsterList;

// The bestiary's selections survive leaving it; each screen range-checks them when it opens.
int MenuMonsterBookBase::selectID_ = 0;
int MenuMonsterBookBase::selectDataID_ = 0;
int MenuMonsterBookBase::selectMonsterID_ = 0;

// ---- MenuMonsterBookBase ----

const char* MenuMonsterBookBase::enemyName(int enemy) {
    // Only the name is swapped: enemy 400 is looked up as 382, every other enemy as itself.
    // Missing data or a missing name gives an empty string, so the result is never null.
    const MONSTER_DATA* data = Game().GetEnemyData(enemy == kRenamedEnemy ? kRenamedEnemyNameSource : enemy);
    return data != nullptr && data->name != nullptr ? data->name : "";
}

void MenuMonsterBookBase::createBackButton() {
    MenuBase::createBackButton(backButton_);
}

void MenuMonsterBookBase::createTitle() {
    MenuBase::createTitle(title_, kMessageTitle);
}

void MenuMonsterBookBase::createInfoWindow() {
    if (makePart(infoWindow_, kPartsMonbookInfo) != nullptr) infoWindow_->create(kInfoWindowID);
}

void MenuMonsterBookBase::setInformationWindowMessage(const char* text) {
    if (infoWindow_ != nullptr) infoWindow_->setMessage(text);
}

void MenuMonsterBookBase::createListWindow() {
    if (makePart(list_, kPartsMonbookMonsterList) == nullptr) return;
    // Creating the list rebuilds the shown-entry table, so listCount is read only after this.
    list_->create(kListID);
    // The remembered entry may come from another game or an earlier bestiary.
    const int shown = MonsterBook::getInstance()->listCount;
    // With 5 entries shown, a remembered 7 becomes 0. With none shown the result is also 0, which
    // is then no valid index, so users of selectID_ must still check listCount.
    if (selectID_ < 0 || selectID_ >= shown) selectID_ = 0;
    list_->setFirstSelect(selectID_);
    listControl_ = list_->list();
}

void MenuMonsterBookBase::doTerminate() {
    dropPart(list_);
    listControl_ = nullptr;
    dropPart(infoWindow_);
    dropPart(title_);
    dropPart(backButton_);
}

// ---- MenuMonsterBook ----

void MenuMonsterBook::doInitialize() {
    GameClass& game = Game();
    // Coming from the configuration screen starts at the first entry, while a return from the
    // picture keeps the last one. This must precede createListWindow, which hands selectID_ to the
    // list.
    if (MenuSystem::instance_.previousType_ == kMenuConfig) selectID_ = 0;
    game.ReserveSoft(0, 1);
    createBackButton();
    createTitle();
    createInfoWindow();
    createListWindow();
    // The text needs the window made by createInfoWindow; without one the message is dropped. A
    // kill percentage of 40 gives the completion label followed by "40%".
    setInformationWindowMessage(game._sprintf("%s %d%%", game.GetSystemMessage(kMessageCompletion),
                                              MonsterBook::getInstance()->getKillMonsterPersent()));
    if (widget_ != nullptr) {
        const PADMENU grid = backGrid(1, {{kListID, kCellListCursor}});
        widget_->SetPadMenu(0, &grid, kListID);
    }
    FocusRingClear(game);
}

void MenuMonsterBook::onExecute() {
    MonsterBook& book = *MonsterBook::getInstance();
    // A tap on the list uses up the update, whether the entry is opened, refused or out of range;
    // the back request is not looked at then.
    if (tappedID() == kListID && widget_ != nullptr) {
        const int entry = widget_->resultParam;
        if (entry >= 0 && entry < book.listCount) {
            // An entry can be listed with no kill. It is refused and the remembered selection
            // stays as it was.
            if (book.listKill[entry] < 1) {
                Game().sound.ReserveSE(kSeRefuse);
            } else {
                selectID_ = entry;
                selectDataID_ = book.list[entry];
                MenuSystem::call(kMenuMonsterPicture);
            }
        }
        return;
    }
    if (!isBackRequested()) return;
    // The way out depends on how the menu was started: opened directly as the bestiary it closes,
    // otherwise it goes back to the configuration screen.
    if (MenuSystem::instance_.startupType_ == kMenuBestiary) {
        // Ends the whole menu: this screen no longer exists.
        MenuSystem::terminate();
        return;
    }
    MenuSystem::call(kMenuConfig);
}

}  // namespace menu
