// The options screen: every change goes into the game's option words at once.

#include "menu/MenuConfig.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/ConfigListWindow.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuConfigListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

using namespace parts::config;
using parts::DialogWindow;

// Drives the options menu as a two-state machine. An onExecute call goes either to normalState,
// which reads the Back key, then a tap, then the list's own selection, or to dialogState, which
// asks about the return to the title. Option taps end in a setter of the list part, so this class
// keeps no copy of the values. The selected row lives in a static member, which outlives the
// screen object and is handed back to the list at the next opening.
constexpr int kBackKey = static_cast<int>(Key::Back);
constexpr int kListCellID = 0;  // the options list keeps the default item id
constexpr fVector2 kInfoPlace{0, 32};
constexpr fVector2 kInfoSize{640, 40};
constexpr int kInfoTextSize = 12;
constexpr int kQuestionSoftKeys = 2;

// The item ids of the option buttons, by button index.
constexpr ListWindowCreateParam kButtonIDs = {
    {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 106, 107, 116, 117}};

// Searches the id table for the button index that the switch in selectOption works on. Id 84 gives
// 0 and id 106 gives 18, because the table jumps from 101 to 106; an id outside the table gives
// -1.
int ButtonOfID(int id) {
    for (int i = 0; i < kButtonCount; ++i) {
        if (kButtonIDs.ids[i] == id) return i;
    }
    return -1;
}

}  // namespace

int MenuConfig::selectID_ = 0;

void MenuConfig::doInitialize() {
    // normalState saves the row the list reports even when it is negative, so it is brought back
    // to 0 before setFirstSelect gets it.
    if (selectID_ < 0) selectID_ = 0;
    Game().ReserveSoft(0, 1);
    createBackButton(backButton_);
    createTitle(title_, kMessageTitle);
    if (makePart(list_, kPartsConfigList) != nullptr) {
        list_->create(kButtonIDs);
        list_->setFirstSelect(selectID_);
    }
    if (makePart(infoWindow_, kPartsWindow) != nullptr) {
        infoWindow_->setSize(kInfoSize);
        infoWindow_->setPosition(kInfoPlace);
        infoWindow_->create(kInfoWindowID, JobsMenuButton::kTypeFrame, 0);
        infoWindow_->setMessageSize(kInfoTextSize);
        infoWindow_->setMessageType(JobsMenuButton::kMessageMultiLine);
        // The BGM text is just the starting content; normalState replaces it once the list reports
        // a valid row.
        infoWindow_->setMessageID(kRowTexts[kRowBgmVolume].information);
    }
    if (widget_ == nullptr) return;
    const PADMENU grid = backGrid(1, {{kListCellID, kCellListCursor}});
    widget_->SetPadMenu(0, &grid, kListCellID);
    // The volume bars come from the list part, so the widget can get them only after the list has
    // been made.
    if (list_ != nullptr) {
        widget_->volumeBar[0] = list_->bgmBar();
        widget_->volumeBar[1] = list_->seBar();
    }
}

void MenuConfig::doTerminate() {
    dropPart(dialog_);
    dropPart(list_);
    dropPart(infoWindow_);
    dropPart(title_);
    dropPart(backButton_);
}

void MenuConfig::onDraw(QelGraphics3D* /*g*/) {}

void MenuConfig::onExecute() {
    if (state_ == kStateNormal) {
        normalState();
    } else {
        dialogState();
    }
}

void MenuConfig::selectOption(int id) {
    if (list_ == nullptr) return;
    const int button = ButtonOfID(id);
    if (button < 0) return;
    switch (button) {
        case kBattleModeWait: list_->setBattleMode(1); break;
        case kBattleModeActive: list_->setBattleMode(0); break;
        case kReequipOn: list_->setReequip(1); break;
        case kReequipOff: list_->setReequip(0); break;
        case kCursorReset: list_->setCursorPosition(0); break;
        case kCursorMemory: list_->setCursorPosition(1); break;
        case kObliqueOn: list_->setObliqueMove(true); break;
        case kObliqueOff: list_->setObliqueMove(false); break;
        case kPadType0: list_->setGamePadType(0); break;
        case kPadType1: list_->setGamePadType(1); break;
        default:
            // The buttons left over form two runs of speed choices, and the distance from the
            // run's first button is the value: the button right after kBattleSpeed0 sets battle
            // speed 1. This needs each run to stay unbroken in the enum, with the battle speeds
            // below kMessageSpeed0.
            if (button < kMessageSpeed0) {
                list_->setBattleSpeed(button - kBattleSpeed0);
            } else {
                list_->setBattleMessageSpeed(button - kMessageSpeed0);
            }
            break;
    }
}

void MenuConfig::normalState() {
    if (Game().KeyTrigger(kBackKey)) {
        MenuSystem::call(kMenuMain);
        return;
    }
    const int id = tappedID();
    if (id == kBackButtonId) {
        MenuSystem::call(kMenuMain);
        return;
    }
    if (id >= 0) {
        if (list_ == nullptr) return;
        // Ids 104 and 105 are not in kButtonIDs, so selectOption would ignore them; they have to
        // be caught before it.
        if (id == kScreenFixOnID || id == kScreenFixOffID) {
            list_->setScreenFix(id == kScreenFixOnID);
        } else if (id == kBgmBarID) {
            list_->updateBGM();
        } else if (id == kSeBarID) {
            list_->updateSE();
        } else {
            selectOption(id);
        }
        // A tap uses up this call: the list's own selection is not run until the next one.
        return;
    }
    if (list_ == nullptr) return;
    bool confirmed = false;
    const int row = list_->execute(confirmed);
    // Saved before the range check, so a negative row can be stored here; doInitialize corrects it
    // at the next opening.
    selectID_ = row;
    if (row < 0 || row >= kRowCount) return;
    if (infoWindow_ != nullptr) infoWindow_->setMessageID(kRowTexts[row].information);
    // Moving to a row has already changed the information text. Confirming does more only from
    // kRowBestiary on; the rows before it are options, changed through their buttons.
    if (!confirmed || row < kRowBestiary) return;
    if (row == kRowBestiary) {
        MenuSystem::call(kMenuBestiary);
    } else if (row == kRowHelp) {
        MenuSystem::call(kMenuHelp);
    } else {
        // Only the state changes here; the question itself is made by dialogState on the next
        // onExecute.
        state_ = kStateReturnToTitle;
    }
    if (widget_ != nullptr) {
        widget_->ResetActiveItem();
        widget_->ResetResultParam();
    }
    if (JobsMenuConfigListControl* control = list_->list()) {
        control->resetTouch();
        control->resetActiveItem();
        control->isSecondTap = false;
    }
}

void MenuConfig::dialogState() {
    switch (dialogState_) {
        case kDialogAsk:
            if (makePart(dialog_, kPartsDialogWindow) == nullptr) {
                // dialogState_ is still kDialogAsk at this point, so confirming the row again
                // makes a new attempt.
                state_ = kStateNormal;
                break;
            }
            dialog_->create(kMessageReturnToTitle, DialogWindow::kYesNo, kQuestionSoftKeys);
            dialogState_ = kDialogAnswer;
            break;
        case kDialogAnswer: {
            const int answer = DialogWindow::result();
            if (answer == DialogWindow::kResultYes) {
                Game().SetWipe(static_cast<int>(MainMode::Title), static_cast<int>(WipeKind::BandSweep),
                               static_cast<int>(WipeKind::BandSweep));
                dialogState_ = kDialogClose;
            } else if (answer == DialogWindow::kResultNo || answer == DialogWindow::kResultCancel) {
                // Yes, No and Cancel share the closing step; any other result leaves the question
                // open for another call.
                dialogState_ = kDialogClose;
            }
            break;
        }
        case kDialogClose:
            dropPart(dialog_);
            state_ = kStateNormal;
            // Without going back to kDialogAsk, the next confirm would land in the closing step
            // and no question would appear.
            dialogState_ = kDialogAsk;
            break;
    }
}

}  // namespace menu
