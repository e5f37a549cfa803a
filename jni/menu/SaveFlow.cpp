// What the save, load and delete screens share: the chosen slots, slot use, a save with its report and the way out of
// a finished save.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/DialogWindow.h"

namespace menu {

int g_slot = 0;
int g_SelectSaveSlot = 0;

bool isSlotUsed(int slot) {
    if (slot < 0 || slot >= kSlotTableSize) return false;
    return Game().slotTable.slots[slot].exists;
}

bool saveAndReport(MenuWidget* widget, parts::DialogWindow*& dialog, int slot) {
    GameClass& game = Game();
    const bool saved = game.SaveGameData(slot) != 0;
    if (saved) {
        game.systemSave.bytes[system_record::kSavedFlag] = 1;
        game.WriteSystemSaveDate();
        game.FlushSystemSave();
        game.sound.ReserveSE(kSeDone);
    } else {
        game.sound.ReserveSE(kSeRefuse);
    }
    if (dialog == nullptr)
        dialog = static_cast<parts::DialogWindow*>(MenuSystem::createParts(widget, kPartsDialogWindow));
    if (dialog != nullptr) dialog->create(saved ? kMessageSaved : kMessageSaveFailed, parts::DialogWindow::kMessage, 0);
    return saved;
}

void leaveSaveScreen() {
    if (MenuSystem::instance_.saveFromMain_ == 1) {
        MenuSystem::call(kMenuMain);
        return;
    }
    Game().field.SetNextMode(kFieldModeMenuPauseEnd);
    MenuSystem::requestClose();
}

}  // namespace menu
