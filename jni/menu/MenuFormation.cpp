// The formation: two taps on the party's rows swap two positions, or move one member between the rows.

#include "menu/MenuFormation.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/PlayerStatusList.h"
#include "menu/parts/Window.h"
#include "qelFramework/host/HostBridge.h"
#include "ui/FocusRing.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Builds the party list, a disabled column of main menu commands and a help window, then turns
// taps on the list into formation changes. onExecute reads the tapped id and hands a row within
// range to pickRow, which keeps the first pick in firstPick_ until a second tap completes the
// change. list_ points into playerList_, so it must not outlive that part. Leaving with one pick
// pending changes nothing in the formation.
constexpr fVector2 kInfoPlace{368, 272};
constexpr fVector2 kInfoSize{272, 64};
constexpr int kInfoTextSize = 12;
constexpr int kInfoColor = static_cast<int>(0xFFF000FFu);
constexpr fVector2 kFadeExtra{0, -64};
constexpr int kListCellFlags = kCellSound | kCellListCursor;  // 0x802

}  // namespace

void MenuFormation::doInitialize() {
    GameClass& game = Game();
    // -1 means no row is picked; 0 is a real row, so it can't serve as the empty value.
    firstPick_ = -1;
    game.ReserveSoft(0, 1);
    createBackButton(backButton_);
    if (makePart(playerList_, kPartsPlayerStatusList) != nullptr) {
        parts::PlayerStatusListCreateParam param{};
        param.listID = kListID;
        for (int i = 0; i < parts::PlayerStatusList::kRows; ++i) param.frameIDs[i] = kFirstFrameID + i;
        param.saveSlot = parts::kRunningGame;
        playerList_->create(param);
        playerList_->setEnable(true);
        playerList_->setCursorDraw(true);
        list_ = playerList_->list();
        if (list_ != nullptr) {
            // Every position takes a pick, an empty one too: a member may move there.
            for (int i = 0; i < list_->itemCount; ++i) list_->items[i].isEnable = true;
        }
    }
    createSelectList();
    if (makePart(infoWindow_, kPartsWindow) != nullptr) {
        infoWindow_->setSize(kInfoSize);
        infoWindow_->setPosition(kInfoPlace);
        infoWindow_->create(kInfoWindowID, JobsMenuButton::kTypeFrame, 0);
        infoWindow_->setMessageSize(kInfoTextSize);
        infoWindow_->setMessageID(IsDeviceAndroidTV() ? kMessageHelpTv : kMessageHelp);
        infoWindow_->setMessageColor(kInfoColor);
        infoWindow_->setMessageType(JobsMenuButton::kMessageMultiLine);
    }
    if (widget_ != nullptr) {
        const PADMENU grid = backGrid(1, {{kListID, kListCellFlags}});
        widget_->SetPadMenu(0, &grid, kListID);
    }
}

// Commands get consecutive ids from kFirstCommandID, so command 0 is 54 and command 9 is 63. They
// must stay clear of the list's and frames' ids, since onExecute tells items apart by id alone.
void MenuFormation::createSelectList() {
    if (makePart(select_, kPartsMainSelect) == nullptr) return;
    int ids[parts::MainSelect::kCommands];
    for (int i = 0; i < parts::MainSelect::kCommands; ++i) ids[i] = kFirstCommandID + i;
    select_->create(kSelectID, ids);
    select_->setEnable(false);
    select_->setShowCursor(false);
    select_->showFade(true, kFadeExtra);
}

void MenuFormation::doTerminate() {
    dropPart(infoWindow_);
    dropPart(playerList_);
    // The control belongs to the part just dropped, so the pointer is cleared with it.
    list_ = nullptr;
    dropPart(select_);
    dropPart(backButton_);
}

void MenuFormation::onExecute() {
    const int id = tappedID();
    if (id == kBackButtonId) {
        MenuSystem::call(kMenuMain);
        return;
    }
    if (id == kListID && widget_ != nullptr) {
        const int row = widget_->resultParam;
        if (list_ != nullptr) list_->ResetTouch();
        if (row >= 0 && row < parts::PlayerStatusList::kRows) pickRow(row);
        return;
    }
    // The host's back key counts only when nothing was tapped, so one update never handles both a
    // tap and the key.
    if (id < 0 && Game().KeyTrigger(static_cast<int>(Key::Back))) MenuSystem::call(kMenuMain);
}

// Tapping row 2 stores it and starts its flashing cursor; tapping row 0 next calls
// changeFormation(0, 2). Tapping row 2 again calls the one-row form instead, which moves that
// member between the rows. Either way the flashing stops and firstPick_ returns to -1, ready for a
// new pair.
void MenuFormation::pickRow(int row) {
    if (playerList_ == nullptr) return;
    if (firstPick_ < 0) {
        firstPick_ = row;
        playerList_->setFlashEnable(true);
        playerList_->flashDummyCursorON(row);
        return;
    }
    if (row == firstPick_) {
        playerList_->changeFormation(row);
    } else {
        playerList_->changeFormation(row, firstPick_);
    }
    playerList_->setFlashEnable(false);
    playerList_->flashDummyCursorOFF();
    firstPick_ = -1;
}

}  // namespace menu
