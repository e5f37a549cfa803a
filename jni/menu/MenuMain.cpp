// The main menu: the party's status, the commands with the map, time and money window, and the way to the title
// after a quick save.

#include "menu/MenuMain.h"

#include "menu/MenuItem.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/MainSelect.h"
#include "menu/parts/PlayerStatusList.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Drives the main menu as a small state machine: state_ selects the input handler that onExecute
// runs, for the commands, the quick-save dialog or the way to the title. A tapped command is
// looked up in kCommandScreens and opens its screen, while the quick save stays here and hands
// over to the dialog state. The static selectID_ carries the cursor across screens, so the command
// list and the pad grid are both built from it.
constexpr int kBackKey = static_cast<int>(Key::Back);
constexpr int kTitleMusic = 0;

struct CommandScreen {
    int command;
    eMenuType screen;
};
// The quick save has no row here, so screenOfCommand returns kMenuNone for it. A new command that
// opens a screen needs its row, or its tap does nothing.
constexpr CommandScreen kCommandScreens[] = {
    {MenuMain::kCommandJob, kMenuJob},
    {MenuMain::kCommandAbility, kMenuAbility},
    {MenuMain::kCommandItem, kMenuItem},
    {MenuMain::kCommandMagic, kMenuMagicSkill},
    {MenuMain::kCommandEquip, kMenuEquip},
    {MenuMain::kCommandStatus, kMenuStatus},
    {MenuMain::kCommandFormation, kMenuFormation},
    {MenuMain::kCommandConfig, kMenuConfig},
    {MenuMain::kCommandSave, kMenuSave},
};

}  // namespace

int MenuMain::selectID_ = MenuMain::kCommandJob;

void leaveToTitleAfterQuickSave() {
    GameClass& game = Game();
    game.sound.ReserveBGM(kTitleMusic, false);
    // The title's continue reads the record that was just written.
    game.LoadSuspendData();
    game.SetWipe(static_cast<int>(MainMode::Title), static_cast<int>(WipeKind::BandSweep),
                 static_cast<int>(WipeKind::BandSweep));
}

// The saved flag is copied now because a successful quick save sets that byte to 1 before the next
// dialog step is chosen. Read at that point, it could no longer tell a first save from a later
// one.
MenuMain::MenuMain() : cloudShown_(Game().systemSave.bytes[system_record::kSavedFlag] != 0) {
    // With a previous screen the remembered selectID_ stands. Otherwise the cursor starts on the
    // first usable choice: jobs, then abilities, then items, which need no check.
    if (MenuSystem::instance_.previousType_ != kMenuNone) return;
    if (MenuSystem::isSelectJob()) {
        selectID_ = kCommandJob;
    } else if (MenuSystem::isSelectAbility()) {
        selectID_ = kCommandAbility;
    } else {
        selectID_ = kCommandItem;
    }
}

int MenuMain::screenOfCommand(int id) {
    for (const CommandScreen& entry : kCommandScreens) {
        if (entry.command == id) return entry.screen;
    }
    return kMenuNone;
}

void MenuMain::doInitialize() {
    GameClass& game = Game();
    MenuItem::selectItemID_ = 0;
    game.ReserveSoft(kSoftKeys, 1);
    createPlayerList();
    createBackButton(backButton_);
    createSelectList();
    createOptionWindow();
    setPadMenu();
    FocusRingClear(game);
}

void MenuMain::createPlayerList() {
    if (makePart(playerList_, kPartsPlayerStatusList) == nullptr) return;
    playerList_->create(
        {kPlayerListID, {kFirstFrameID, kFirstFrameID + 1, kFirstFrameID + 2, kFirstFrameID + 3}, parts::kRunningGame});
}

void MenuMain::createSelectList() {
    if (makePart(select_, kPartsMainSelect) == nullptr) return;
    int ids[parts::MainSelect::kCommands];
    // Relies on the command ids being consecutive in column order: index 0 gives 54 (jobs), index
    // 2 gives 56 (items). setPadMenu counts the same way, so a change to the enum's order affects
    // both.
    for (int i = 0; i < parts::MainSelect::kCommands; ++i) ids[i] = kCommandJob + i;
    select_->create(kSelectWindowID, ids);
    // The call without an id takes the mark off the commands, and the next one puts it on a single
    // command. showCursor uses the same pair.
    select_->setShowCursor(false);
    select_->setShowCursor(selectID_, true);
    select_->setEnable(kCommandJob, MenuSystem::isSelectJob());
    select_->setEnable(kCommandAbility, MenuSystem::isSelectAbility());
    select_->setEnable(kCommandSave, Game().field.IsSaveEnabled());
}

void MenuMain::createOptionWindow() {
    if (makePart(option_, kPartsMainOptionWindow) == nullptr) return;
    option_->create(kOptionWindowID);
    option_->useSaveInfo(parts::kRunningGame);
}

void MenuMain::setPadMenu() {
    if (widget_ == nullptr) return;
    PADMENU grid{};
    grid.wrap = 1;
    grid.cols = 2;
    grid.rows = 5;
    for (int i = 0; i < parts::MainSelect::kCommands; ++i) grid.cells[i] = {kCommandJob + i, kCellSound};
    grid.cancelId = kBackButtonId;
    // selectID_ can hold the back button's id, since showCursor stores whatever item the cursor
    // moved to. That button isn't a cell of this grid, so the focus then starts on the job
    // command.
    widget_->SetPadMenu(0, &grid, selectID_ == kBackButtonId ? kCommandJob : selectID_);
    PADDIRECT keys{};
    keys.entries[0] = {static_cast<int32_t>(Key::GridNext), kBackButtonId, 0};
    widget_->SetPadDirect(&keys);
}

void MenuMain::doTerminate() {
    dropPart(option_);
    dropPart(select_);
    dropPart(backButton_);
    dropPart(playerList_);
    dropPart(dialog_);
}

void MenuMain::onDraw(QelGraphics3D* /*g*/) {}

void MenuMain::showCursor(int id) {
    // Stored before the null test, so the choice is remembered even without a command list.
    selectID_ = id;
    if (select_ == nullptr) return;
    select_->setShowCursor(false);
    select_->setShowCursor(id, true);
}

void MenuMain::onExecute() {
    switch (state_) {
        case kStateCommand: stateStandardCheckInput(); break;
        case kStateQuickSave: stateDialogCheckInput(); break;
        case kStateToTitle: stateSuspendCheckInput(); break;
    }
}

void MenuMain::stateStandardCheckInput() {
    if (widget_ != nullptr && widget_->isCursorMoved && widget_->activeItem != nullptr)
        showCursor(widget_->activeItem->id);
    const int id = tappedID();
    // The back key counts only when nothing was tapped, so a tapped command wins over a key
    // pressed in the same call.
    if (id == kBackButtonId || (id < 0 && Game().KeyTrigger(kBackKey))) {
        MenuSystem::requestClose();
        return;
    }
    // Must come before the table lookup, which would drop this id as having no screen. The dialog
    // itself opens on the next onExecute, when state_ selects its handler.
    if (id == kCommandQuickSave) {
        showCursor(id);
        state_ = kStateQuickSave;
        dialogState_ = kDialogAsk;
        return;
    }
    const int screen = screenOfCommand(id);
    // Also ends the calls without a tap, where id is negative, and taps on items that aren't
    // commands.
    if (screen == kMenuNone) return;
    showCursor(id);
    // Set before the call, so the mark is in place by the time the save screen is opened.
    if (id == kCommandSave) MenuSystem::instance_.saveFromMain_ = 1;
    MenuSystem::call(static_cast<eMenuType>(screen));
}

void MenuMain::stateSuspendCheckInput() {
    leaveToTitleAfterQuickSave();
}

}  // namespace menu
