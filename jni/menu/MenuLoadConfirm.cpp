// Confirms and loads a slot or the suspend record, and hands the loaded game to the field.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/DialogWindow.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/host/QelView.h"

namespace menu {

namespace {

// Asks whether to load a slot or continue from the suspend record, loads it and switches the game
// to the field. The caller picks the source with setLoadType before the screen is built. After a
// yes, dialogControl goes through loading, waiting on the result message and finishing, one step
// per call. A failed load leads back to where the player came from.
constexpr int kQuestionWidth = 240;
constexpr int kMusicTrack = 0;

}  // namespace

// Static because the choice is made before the screen object exists; the constructor already needs
// it to pick shownSlot_.
MenuLoadConfirm::eType MenuLoadConfirm::loadType_ = MenuLoadConfirm::kSaveSlot;

void MenuLoadConfirm::setLoadType(eType type) {
    loadType_ = type;
}

MenuLoadConfirm::MenuLoadConfirm() {
    shownSlot_ = loadType_ == kSaveSlot ? g_SelectSaveSlot : kSuspendSlotEntry;
}

void MenuLoadConfirm::doInitialize() {
    const int question = loadType_ == kSaveSlot ? kMessageLoadQuestion : kMessageContinueQuestion;
    createLayout(shownSlot_, question, kQuestionWidth, true);
}

void MenuLoadConfirm::doTerminate() {
    releaseLayout();
}

void MenuLoadConfirm::onExecute() {
    if (state_ == kStateSelect) {
        selectControl();
    } else {
        dialogControl();
    }
}

void MenuLoadConfirm::selectControl() {
    switch (readAnswer(true)) {
        case kYesButtonID:
            state_ = kStateDialog;
            dialogState_ = kDialogLoad;
            break;
        case kNoButtonID: goBack(); break;
        default: break;
    }
}

void MenuLoadConfirm::dialogControl() {
    GameClass& game = Game();
    switch (dialogState_) {
        case kDialogLoad:
            // Both loaders report failure as 0. The result is kept in loaded_, since it is acted
            // on only after the message has been answered.
            loaded_ = (loadType_ == kSaveSlot ? game.LoadGameData(g_SelectSaveSlot) : game.LoadSuspendData()) != 0;
            game.sound.ReserveSE(loaded_ ? kSeDone : kSeRefuse);
            showMessage(loaded_ ? kMessageLoaded : kMessageLoadFailed);
            dialogState_ = kDialogWaitResult;
            break;
        case kDialogWaitResult:
            // If no dialog exists there is nothing to answer, so the step moves on instead of
            // waiting for ever.
            if (dialog_ == nullptr || parts::DialogWindow::answered()) dialogState_ = kDialogFinish;
            break;
        case kDialogFinish:
            dropPart(dialog_);
            // A failed load leaves before applyLoadedGame, so the music, volumes and key pad
            // settings stay as they were.
            if (!loaded_) {
                goBack();
                break;
            }
            applyLoadedGame();
            if (loadType_ == kSaveSlot) {
                game.field.FieldMapLoad();
            } else {
                game.field.FieldMapContinue();
            }
            game.SetWipe(static_cast<int>(MainMode::Field), static_cast<int>(WipeKind::BandSweep),
                         static_cast<int>(WipeKind::None));
            break;
    }
}

// Brings the running game in line with the options now in game.state, so it must come after a
// successful load.
void MenuLoadConfirm::applyLoadedGame() {
    GameClass& game = Game();
    const GameOptions& options = game.state.options;
    MenuSystem::instance_.lastSlot_ = g_SelectSaveSlot;
    game.sound.Stop(kMusicTrack, false);
    game.sound.SetBGMVolume(options.musicVolume);
    game.sound.SetSEVolume(options.effectVolume);
    SetKeyPadType(options.padType);
    SetFixScreen(options.screenFix != 0);
}

// A slot was picked from the list, so the list is shown again; the suspend record has no list to
// return to, and the menu closes.
void MenuLoadConfirm::goBack() {
    if (loadType_ == kSaveSlot) {
        MenuSystem::call(kMenuLoad);
    } else {
        MenuSystem::requestClose();
    }
}

}  // namespace menu
