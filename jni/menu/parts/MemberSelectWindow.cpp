/*
 * Shows the party as a one-column list inside a frame, one row per party position. The frame is a
 * sub-part held through the menu system, while the list is a plain widget item handed to the
 * owner, so release treats the two differently.
 */
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu::parts {

namespace {

constexpr fVector2 kPlace{368, 32};
constexpr fVector2 kFrameSize{272, 304};
// Holds four full rows of 58, with 4 to spare.
constexpr fVector2 kListSize{272, 236};
constexpr fVector2 kEntrySize{272, 58};
constexpr fVector2 kEntryTextOffset{136, 29};
constexpr int kEntryTextAnchor = 0x12;  // centred
constexpr int kFontSize = 12;

}  // namespace

void MemberSelectWindow::create(int listID, int windowID) {
    createFrameWindow(windowID);
    createSelectWindow(listID);
}

void MemberSelectWindow::createFrameWindow(int windowID) {
    if (makeSubPart(frame_, kPartsWindow) == nullptr) return;
    frame_->setSize(kFrameSize);
    frame_->setPosition(kPlace);
    frame_->create(windowID, JobsMenuButton::kTypeFrame, 0);
}

void MemberSelectWindow::createSelectWindow(int listID) {
    if (owner_ == nullptr) return;
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    // Must come before the loop below, which writes into items.
    list_->Create(kPartySize);
    list_->id = listID;
    list_->tapMode = kTapConfirm;
    list_->rowCount = kPartySize;
    list_->columnCount = 1;
    list_->position = kPlace;
    list_->size = kListSize;
    list_->cellSize = kEntrySize;
    list_->itemTextOffset = kEntryTextOffset;
    list_->itemTextAnchor = kEntryTextAnchor;
    list_->frameType = JobsMenuListControl::kFrameDecorated;
    list_->fontSize = kFontSize;
    GameClass& game = Game();
    for (int position = 0; position < kPartySize; ++position) {
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[position];
        const MEMBER_STATUS* member = game.GetPartyMemberData(position);
        entry.isEnable = true;
        // A position without a member keeps its row, enabled and with empty text, so the row
        // number always equals the party position.
        entry.SetMessage(member != nullptr ? game.GetMemberName(*member) : "");
    }
    // An item added twice would be deleted twice.
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
}

void MemberSelectWindow::release() {
    dropSubPart(frame_);
    // The list is taken out through the widget and not deleted here. Nulling the pointer makes a
    // later createSelectWindow build a new one.
    if (list_ != nullptr && owner_ != nullptr) owner_->RemoveItem(list_);
    list_ = nullptr;
}

}  // namespace menu::parts
