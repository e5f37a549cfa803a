// The equipment screen's five slots: a frame, a five-row list with the items worn, the slot labels beside it and a
// blinking stand-in cursor on the slot whose candidates are being chosen.

#include "menu/parts/EquipParts.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuButton.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu::parts::equip {

namespace {

constexpr fVector2 kFramePlace{-4, 104};
constexpr fVector2 kFrameSize{346, 208};
constexpr fVector2 kListPlace{80, 104};
constexpr fVector2 kListSize{260, 208};
constexpr fVector2 kCellSize{260, 40};
constexpr fVector2 kCellTextOffset{36, 20};
constexpr int kCellTextAnchor = 0x11;  // left, centred vertically
constexpr int kTextSize = 12;
constexpr int kLabelFontSize = 10, kDefaultFontSize = 16;
// The labels are drawn apart from the list and must match its geometry: the first row's centre is
// 104 + 20 = 124, and the step equals the cell height of 40. Slot 4's label is thus at 124 + 160 =
// 284.
constexpr int kLabelX = 38, kLabelY = 124, kRowStep = 40;
constexpr int kCursorX = 80, kCursorY = 116;
constexpr int kCursorAlpha = 136;
constexpr uint32_t kWhite = 0xFFFFFFFFu, kGrey = 0x808080FFu;
constexpr int kCentred = static_cast<int>(Anchor::HCenter) | static_cast<int>(Anchor::VCenter);

}  // namespace

// Without an owner or a member at the position it returns null and changes nothing. When called
// again it keeps the frame and sets up the same list anew.
JobsMenuListControl* EquipItemListWindow::create(int frameID, int listID, int position) {
    if (owner_ == nullptr || Game().GetPartyMemberData(position) == nullptr) return nullptr;
    position_ = position;
    listID_ = listID;
    if (frame_ == nullptr) {
        frame_ = new JobsMenuButton(JobsMenuButton::kTypeFrame, frameID, -1, nullptr, static_cast<int>(kFramePlace.x),
                                    static_cast<int>(kFramePlace.y), static_cast<int>(kFrameSize.x),
                                    static_cast<int>(kFrameSize.y));
        frame_->isEnable = false;  // drawn only: the widget neither updates nor touches it
        owner_->AddItem(frame_);
    }
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    list_->Initialize();
    // One row per slot, so a row index of this list is also the index into the member's equipment.
    list_->Create(kSlotCount);
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->rowCount = kSlotCount;
    list_->columnCount = 1;
    list_->position = kListPlace;
    list_->size = kListSize;
    list_->cellSize = kCellSize;
    list_->itemTextOffset = kCellTextOffset;
    list_->itemTextAnchor = kCellTextAnchor;
    list_->fontSize = kTextSize;
    list_->isTouchable = true;
    // Has to follow Create(), which makes the rows it fills, and the setting of position_, which
    // picks the member.
    updateMessage();
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    setPosition(kListPlace);
    setSize(kListSize);
    return list_;
}

// A position that is out of range or empty is ignored, and the list goes on showing the previous
// member.
void EquipItemListWindow::update(int position) {
    if (position < 0 || position >= kPartySize || Game().GetPartyMemberData(position) == nullptr) return;
    position_ = position;
    updateMessage();
}

void EquipItemListWindow::updateMessage() {
    if (list_ == nullptr || list_->items == nullptr) return;
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position_);
    for (int slot = 0; slot < kSlotCount && slot < list_->itemCount; ++slot) {
        JobsMenuListControl::JobsMenuListItem& row = list_->items[slot];
        const int item = member != nullptr ? member->equipment[slot] : 0;
        const ITEM_DATA* record = item > 0 ? game.GetItemData(item) : nullptr;
        // Empty slots stay enabled too; they differ from filled ones just by having no text and
        // the icon -1.
        row.isEnable = true;
        row.SetMessage(record != nullptr ? record->name : nullptr);
        row.iconID = record != nullptr ? game.GetItemIconIndex(*record) : -1;
    }
}

void EquipItemListWindow::dummyCursorOn(int slot) {
    dummyCursorSlot_ = slot;
    dummyCursor_ = true;
    if (list_ != nullptr) list_->isCursorEnable = false;
}

void EquipItemListWindow::dummyCursorOff() {
    dummyCursor_ = false;
    if (list_ != nullptr) list_->isCursorEnable = true;
}

// Takes both items out of the widget and forgets them, so the next create() builds new ones
// instead of using removed ones.
void EquipItemListWindow::release() {
    if (owner_ != nullptr) {
        if (list_ != nullptr) owner_->RemoveItem(list_);
        if (frame_ != nullptr) owner_->RemoveItem(frame_);
    }
    list_ = nullptr;
    frame_ = nullptr;
}

void EquipItemListWindow::drawFront(QelGraphics3D* g) {
    GameClass& game = Game();
    const MEMBER_STATUS* member = game.GetPartyMemberData(position_);
    if (member == nullptr) return;
    const int id = member->id;
    // Asked for each hand, since either can hold the two-handed weapon. If hand 0 does, its label
    // becomes 73 in white, while hand 1 keeps label 75 but turns grey.
    const bool both0 = game.IsBothHand(kSlotHand0, id);
    const bool both1 = game.IsBothHand(kSlotHand1, id);
    if (g != nullptr) g->SetFontSize(kLabelFontSize);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        int label = kSlotLabels[slot];
        uint32_t colour = kWhite;
        if (slot == kSlotHand0) {
            if (both0) label = kLabelBothHands;
            if (both1) colour = kGrey;
        } else if (slot == kSlotHand1) {
            if (both1) label = kLabelBothHands;
            if (both0) colour = kGrey;
        }
        game.SetColor(static_cast<int>(colour));
        game.DrawString(g, game.GetSystemMessage(label), kLabelX, kLabelY + kRowStep * slot, kCentred);
    }
    game.SetColor(static_cast<int>(kWhite));
    if (g != nullptr) g->SetFontSize(kDefaultFontSize);
    if (!dummyCursor_) return;
    // The counter advances once per draw while the cursor is on, and its lowest bit picks the
    // alpha: odd counts draw with 136, even ones with 0. The blink therefore follows the drawing
    // rate.
    ++blinkCounter_;
    const int alpha = (blinkCounter_ & 1) != 0 ? kCursorAlpha : 0;
    // For slot 3 the cursor's y is 116 + 3 * 40 = 236.
    game.DrawCursor(kCursorX, kCursorY + kRowStep * dummyCursorSlot_, 0, alpha, false);
}

}  // namespace menu::parts::equip
