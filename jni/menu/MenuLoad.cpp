// The slot list for loading, from the title.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/SaveListWindow.h"
#include "ui/JobsMenuSaveListControl.h"

namespace menu {

// Shows the save slots with the last used one passed in as the starting slot, and passes a chosen
// slot on through g_SelectSaveSlot, which the confirm screen reads. An empty slot is refused with
// a sound; deleting and going back are handled as separate requests.
void MenuLoad::doInitialize() {
    createLayout(kMessageLoadTitle, kMessageLoadInfo, kLoadListID, Game().systemSave.LastSlot());
}

void MenuLoad::doTerminate() {
    releaseLayout();
}

void MenuLoad::onDraw(QelGraphics3D* /*g*/) {}

void MenuLoad::onExecute() {
    const int id = tappedID();
    if (id == kLoadListID) {
        GameClass& game = Game();
        g_SelectSaveSlot = selectedSlot();
        if (isSlotUsed(g_SelectSaveSlot)) {
            // The slot is recorded on choosing it, before the confirm question, so a no there does
            // not undo it.
            game.systemSave.SetWord(system_record::kLastSlot, static_cast<uint32_t>(g_SelectSaveSlot));
            // The type must be set before the screen is called, because MenuLoadConfirm reads it
            // in its constructor.
            MenuLoadConfirm::setLoadType(MenuLoadConfirm::kSaveSlot);
            MenuSystem::call(kMenuLoadConfirm);
        } else {
            game.sound.ReserveSE(kSeRefuse);
        }
        if (list_ != nullptr && list_->list() != nullptr) list_->list()->ResetTouch();
    } else if (id == kDeleteButtonID) {
        requestDelete(MenuDeleteConfirm::kFromLoadList);
    } else if (isBackRequested()) {
        MenuSystem::requestClose();
    }
}

}  // namespace menu
