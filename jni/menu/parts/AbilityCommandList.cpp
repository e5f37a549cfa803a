// The abilities a member may set, two to a row, after the empty choice that clears a slot.

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/Window.h"
#include "ui/JobsMenuListControl.h"
#include "ui/JobsMenuScrollBar.h"
#include "ui/MenuWidget.h"
#include "ui/WidgetMath.h"

namespace menu::parts::ability {

namespace {

constexpr fVector2 kPlace{212, 104}, kSize{398, 176}, kCellSize{199, 44};
constexpr fVector2 kTextOffset{54, 22};
constexpr float kIconOffsetX = 24;
constexpr int kColumns = 2;
constexpr int kTextAnchor = 0x11;
constexpr int kTextSize = 12;
constexpr int kBarX = 608, kBarY = 108, kBarW = 32, kBarH = 168;

}  // namespace

// The battle icon of an ability: that of the command it grants, none for a purely passive one.
int abilityIcon(int ability) {
    // Ids of 0 or less mean no ability and are never looked up.
    const PASSIVEABILITY_DATA* passive = ability > 0 ? AbilityManager::getPassiveAbility(ability) : nullptr;
    if (passive == nullptr || passive->command <= 0) return -1;
    const COMMANDABILITY_DATA* command = AbilityManager::getCommandAbility(passive->command);
    return command != nullptr ? command->icon : -1;
}

// Returns the name pointer held by the ability's record, not a copy. An id without a record gives
// null, just as 0 does.
const char* abilityName(int ability) {
    const PASSIVEABILITY_DATA* passive = ability > 0 ? AbilityManager::getPassiveAbility(ability) : nullptr;
    return passive != nullptr ? passive->name : nullptr;
}

CommandListWindow::CommandListWindow(MenuWidget* owner) : MenuPartsBase(owner) {
    // The base class must be named here: this class has its own position_, the member's place in
    // the party, which hides the screen position of the base.
    MenuPartsBase::position_ = kPlace;
    basePosition_ = kPlace;
    size_ = kSize;
}

// The order matters: the scroll bar is built on the list and measures its scroll range, so the
// list must be filled first. The window starts disabled under its fade, and the caller has to call
// setEnable(true) before the list takes input.
JobsMenuListControl* CommandListWindow::create(int listID, int position) {
    position_ = position;
    createListWindow(listID);
    createScrollBar();
    createFade();
    setEnable(false);
    return list_;
}

void CommandListWindow::createListWindow(int listID) {
    if (owner_ == nullptr) return;
    // Row 0 is the empty choice; the selectable list may hold one entry more than the rows left.
    const int rows = std::min(Game().abilityList.count + 1, kMaxRows);
    // A second create reuses the control and sets it up again from the start, so the item already
    // in the widget stays the same object.
    if (list_ == nullptr) list_ = new JobsMenuListControl;
    list_->Initialize();
    list_->Create(rows);
    list_->id = listID;
    list_->tapMode = kTapSelectThenConfirm;
    list_->columnCount = kColumns;
    // Rounds up so that an odd last entry still gets a line: 5 entries give (5 + 1) / 2 = 3 lines.
    // With no abilities the empty choice alone gives (1 + 1) / 2 = 1.
    list_->rowCount = std::max(1, (rows + kColumns - 1) / kColumns);
    list_->position = MenuPartsBase::position_;
    list_->size = size_;
    list_->cellSize = kCellSize;
    list_->itemTextOffset = kTextOffset;
    list_->itemTextAnchor = kTextAnchor;
    list_->fontSize = kTextSize;
    // Only a list that is not in the widget yet is added, as create may run more than once.
    if (!owner_->items.Contains(list_)) owner_->AddItem(list_);
    // Comes after Create, because it writes into the items that Create has set up.
    updateItemInfo();
}

void CommandListWindow::createScrollBar() {
    if (owner_ == nullptr || list_ == nullptr) return;
    if (scrollBar_ == nullptr) {
        // The view is cut down to whole lines: 176 / 44 = 4 lines, so 176.
        const int view = TruncToInt(TruncToFloat(size_.y / kCellSize.y) * kCellSize.y);
        // The scroll limit is subtracted, so a limit of -88 would give a content height of 176 +
        // 88 = 264.
        const int content = view - TruncToInt(list_->CalcScrollMax().y);
        scrollBar_ = new JobsMenuScrollBar(list_, content, view, kBarX, kBarY, kBarW, kBarH);
    }
    if (!owner_->items.Contains(scrollBar_)) owner_->AddItem(scrollBar_);
    scrollBar_->Update();
}

void CommandListWindow::createFade() {
    if (makeSubPart(fade_, kPartsFade) == nullptr) return;
    fade_->setColor(0, 0, 0, 128);
    // The fade is a little smaller than the window and shifted by 2, so it covers 394 by 171 from
    // (214, 106) and leaves the window's rim clear.
    fade_->setSize(size_.x - 4, size_.y - 5);
    fade_->setPosition(MenuPartsBase::position_.x + 2, MenuPartsBase::position_.y + 2);
}

// The fade is the opposite of the enabled state. Touch, pad and cursor are switched together so
// that a disabled list cannot still be reached by one of them.
void CommandListWindow::setEnable(bool enable) {
    if (fade_ != nullptr) fade_->setShow(!enable);
    if (list_ == nullptr) return;
    list_->isTouchable = enable;
    list_->isPadEnable = enable;
    list_->isCursorEnable = enable;
}

// Row 0, unfilled rows and rows out of range all give 0, so a caller cannot tell them apart by the
// result.
int CommandListWindow::getAbilityID(int row) const {
    return row >= 0 && row < kMaxRows ? abilityIDs_[row] : 0;
}

void CommandListWindow::updateItemInfo() {
    // All 256 ids are cleared first; otherwise ids from an earlier, longer list would remain
    // behind rows that are now blank.
    std::fill(std::begin(abilityIDs_), std::end(abilityIDs_), 0);
    if (list_ == nullptr) return;
    const AbilityList& abilities = Game().abilityList;
    for (int row = 0; row < list_->itemCount; ++row) {
        JobsMenuListControl::JobsMenuListItem& entry = list_->items[row];
        // Each entry is reset before it is filled, so a row that gets no ability stays blank and
        // disabled.
        entry.isEnable = false;
        entry.SetMessage(nullptr);
        entry.iconID = -1;
        entry.subIconID = -1;
        if (row == 0) {
            entry.isEnable = true;
            entry.SetMessage(Game().GetSystemMessage(kEmptyChoiceMessage));
            continue;
        }
        // Entries are shifted by one against the rows because of the empty choice: row 1 shows
        // entries[0], row 2 entries[1].
        if (row - 1 >= abilities.count) continue;
        const int ability = abilities.entries[row - 1];
        abilityIDs_[row] = ability;
        entry.isEnable = true;
        entry.SetMessage(abilityName(ability));
        entry.subIconID = abilityIcon(ability);
        entry.subIconOffsetX = kIconOffsetX;
    }
}

void CommandListWindow::release() {
    if (owner_ != nullptr) {
        // The scroll bar was built with a pointer to the list, so it leaves the widget before the
        // list does.
        if (scrollBar_ != nullptr) owner_->RemoveItem(scrollBar_);
        if (list_ != nullptr) owner_->RemoveItem(list_);
    }
    scrollBar_ = nullptr;
    list_ = nullptr;
    dropSubPart(fade_);
}

}  // namespace menu::parts::ability
