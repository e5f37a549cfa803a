/*
 * Builds the party's status rows and lays one list control over them: the control carries the
 * selection and cursor, while the row parts draw the members. create makes the list, hands it to
 * the owner widget and then builds the rows from the stored frame IDs and save slot. Swapping two
 * members drops the rows and builds them again from those same values, which also resets the model
 * cache held by the game object. A dummy cursor, drawn here, can stand in for the list's own.
 */
#include "menu/parts/PlayerStatusList.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu::parts {

namespace {

constexpr float kListW = 368.0f, kListH = 336.0f;
constexpr fVector2 kEntrySize{368, 83};
constexpr fVector2 kEntryTextOffset{184, 41};
constexpr int kEntryTextAnchor = 0x12;  // centred
constexpr int kListPriority = 1;
constexpr int kDummyCursorY = 29;
constexpr int kDummyCursorBright = 136;
constexpr int kBackRow = 1;

}  // namespace

void PlayerStatusList::create(const PlayerStatusListCreateParam& param) {
    // A second create is ignored until release clears list_, so the stored IDs and save slot
    // always belong to the list in place.
    if (owner_ == nullptr || list_ != nullptr) return;
    listID_ = param.listID;
    for (int i = 0; i < kRows; ++i) frameIDs_[i] = param.frameIDs[i];
    saveSlot_ = param.saveSlot;
    list_ = new JobsMenuListControl;
    list_->Create(kRows);
    list_->id = listID_;
    list_->tapMode = kTapConfirm;
    list_->rowCount = kRows;
    list_->columnCount = 1;
    list_->position = {0.0f, 0.0f};
    list_->size = {kListW, kListH};
    list_->cellSize = kEntrySize;
    list_->itemTextOffset = kEntryTextOffset;
    list_->itemTextAnchor = kEntryTextAnchor;
    list_->frameType = JobsMenuListControl::kFrameNoBackground;
    // The list starts disabled; setEnable(true) turns it on.
    list_->isEnable = false;
    list_->setPriority(kListPriority);
    owner_->AddItem(list_);
    createPlayerImage();
}

void PlayerStatusList::createPlayerImage() {
    for (int i = 0; i < kRows; ++i) {
        if (makeSubPart(items_[i], kPartsPlayerStatusItem) == nullptr) continue;
        items_[i]->create(frameIDs_[i], i, saveSlot_);
        // Passing false only places the row; true would also flip the member's formation.
        updateItemPosition(i, false);
    }
}

// The figures are made again on the next create: their cached models are forgotten.
void PlayerStatusList::releasePlayerImage() {
    for (PlayerStatusItem*& item : items_) dropSubPart(item);
    GameClass& game = Game();
    for (int slot = MenuSystem::kFirstTextureSlot; slot <= MenuSystem::kLastTextureSlot; ++slot) {
        game.jobModelCache[slot] = MenuSystem::kNoCachedModel;
    }
}

void PlayerStatusList::updateItemPosition(int i, bool toggleRow) {
    if (i < 0 || i >= kRows) return;
    // Only the running game's members can change row; for a save slot the item is just placed
    // again.
    if (toggleRow && saveSlot_ == kRunningGame) {
        MEMBER_STATUS* member = Game().GetPartyMemberData(i);
        // With no member at this position the call ends here, before the item is placed.
        if (member == nullptr) return;
        member->row = member->row == kBackRow ? 0 : kBackRow;
    }
    if (items_[i] != nullptr) items_[i]->setPosition(0.0f, kRowHeight * static_cast<float>(i));
}

void PlayerStatusList::changeFormation(int i) {
    updateItemPosition(i, true);
}

// The field's swap puts both members in the front row; each keeps the row it had.
void PlayerStatusList::changeFormation(int a, int b) {
    if (a < 0 || a >= kRows || b < 0 || b >= kRows) return;
    GameClass& game = Game();
    MEMBER_STATUS* first = game.GetPartyMemberData(a);
    MEMBER_STATUS* second = game.GetPartyMemberData(b);
    // The rows must be read before the swap, which overwrites them.
    const int firstRow = first != nullptr ? first->row : 0;
    const int secondRow = second != nullptr ? second->row : 0;
    game.field.SwapPartyMember(a, b);
    if (first != nullptr) first->row = firstRow;
    if (second != nullptr) second->row = secondRow;
    // Dropping the items first also forgets the cached models, so the new figures are not matched
    // against the old order.
    releasePlayerImage();
    createPlayerImage();
}

void PlayerStatusList::setEnable(bool enable) {
    if (list_ != nullptr) list_->isEnable = enable;
}

void PlayerStatusList::setCursorDraw(bool draw) {
    if (list_ != nullptr) list_->isCursorEnable = draw;
}

void PlayerStatusList::setFlashEnable(bool flash) {
    if (list_ != nullptr) list_->isFlashSelected = flash;
}

void PlayerStatusList::setDrawDummyCursor(int index, bool draw) {
    dummyIndex_ = index;
    dummyCursor_ = draw;
}

// Hides the list's cursor and marks the given row with the dummy one instead; flashDummyCursorOFF
// reverses both steps.
void PlayerStatusList::flashDummyCursorON(int index) {
    setCursorDraw(false);
    setDrawDummyCursor(index, true);
}

void PlayerStatusList::flashDummyCursorOFF() {
    setCursorDraw(true);
    setDrawDummyCursor(-1, false);
}

void PlayerStatusList::release() {
    releasePlayerImage();
    if (list_ != nullptr && owner_ != nullptr) owner_->RemoveItem(list_);
    // The list is not deleted here: it was handed to the owner by AddItem and leaves through
    // RemoveItem.
    list_ = nullptr;
}

void PlayerStatusList::drawFront(QelGraphics3D* /*g*/) {
    // The count advances even while the dummy cursor is hidden, so showing it does not restart the
    // blink.
    ++blink_;
    if (!dummyCursor_) return;
    // Brightness alternates on every draw: 136 on odd counts, 0 on even ones.
    const int brightness = blink_ % 2 != 0 ? kDummyCursorBright : 0;
    // Row 2, for example, puts the cursor at y = 29 + 83 * 2 = 195.
    Game().DrawCursor(0, kDummyCursorY + static_cast<int>(kRowHeight) * dummyIndex_, 0, brightness, false);
}

}  // namespace menu::parts
