// The ability screen: its parts, the notice of a job change, the member change and the comment bar.

#include "menu/MenuAbilitySelect.h"

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/AbilityParts.h"
#include "menu/parts/Button.h"
#include "menu/parts/DialogWindow.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr float kSortButtonW = 150, kSortButtonH = 40;
constexpr int kSortFontSize = 12;
constexpr int kListCellFlags = 0x876, kSlotCellFlags = 0x908;
constexpr int kSortCellFlags = 0x901, kBackCellFlags = 0x801;
constexpr int kSlotGridFlags = 0x2, kButtonGridFlags = 0x6;

constexpr float kCommentY = 276, kCommentHeight = 60;
// A sort label stands at the bar's middle, 276 + 60 / 2 = 306. A description sits 6 lower, as the
// line with job and level is drawn above it at 282.
constexpr float kDescriptionY = 312, kSortLabelY = 306;
constexpr int kLearnFontSize = 12, kDefaultFontSize = 16;
constexpr int kLevelLabel = 80;
constexpr int kLeft = 0x9;
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);

}  // namespace

// Parts are built from this position, so it has to be known before doInitialize runs.
MenuAbilitySelect::MenuAbilitySelect() : position_(party::chosenPosition()) {}

void MenuAbilitySelect::doInitialize() {
    Game().ReserveSoft(0, 1);
    // The member's ability list is made before the window that shows it, the same order
    // memberChange keeps.
    AbilityManager::createAbilityList(position_);
    createBackButton();
    createSortButton();
    createTitle();
    createPartySelectButton();
    createCommandListWindow();
    createEquipCommandListWindow();
    createPlayerInfoWindow();
    // Has to follow createEquipCommandListWindow, because the first comment comes from the
    // selected slot button.
    updateComment(slotWindow_ != nullptr ? slotWindow_->getSelectButtonForAbility() : kCommentNone);
    // In a job change the notice comes first, and the slots take input only after it closes.
    if (MenuSystem::isJobChange()) {
        changeState(kStateDialog);
        changeDialogState(kDialogOpen);
    } else {
        changeState(kStateSlot);
    }

    if (widget_ == nullptr) return;
    // One column of five rows: the ability list on top, then slot ids 110 to 113.
    PADMENU slots = party::padGrid(1,
                                   {{kAbilityListID, kListCellFlags},
                                    {kFixedSlotID, kSlotCellFlags},
                                    {kFixedSlotID + 1, kSlotCellFlags},
                                    {kFixedSlotID + 2, kSlotCellFlags},
                                    {kFixedSlotID + 3, kSlotCellFlags}},
                                   kSlotGridFlags, kTabCursorHome);
    slots.wrap = 0;  // the cursor stops at the list's and the last slot's edges
    widget_->SetPadMenu(0, &slots, kFirstFreeSlotID);
    const PADMENU buttons = party::padGrid(2, {{kSortButtonID, kSortCellFlags}, {kBackButtonId, kBackCellFlags}},
                                           kButtonGridFlags, kTabCursorHome);
    // Index 1 is what control compares with padMenuIndex to hide the slot cursor, so it must match
    // kButtonGrid.
    widget_->SetPadMenu(1, &buttons, kBackButtonId);
}

void MenuAbilitySelect::doTerminate() {
    // The control lives inside abilityList_, so the pointer is only cleared, never deleted here,
    // and no stale pointer outlasts the list.
    listControl_ = nullptr;
    dropPart(dialog_);
    dropPart(backButton_);
    dropPart(sortButton_);
    dropPart(title_);
    dropPart(partyButtons_);
    dropPart(header_);
    dropPart(abilityList_);
    dropPart(slotWindow_);
}

void MenuAbilitySelect::createBackButton() {
    MenuBase::createBackButton(backButton_);
}

void MenuAbilitySelect::createSortButton() {
    // When no part could be made, the screen goes on without this button; the other create methods
    // follow the same rule.
    if (makePart(sortButton_, kPartsButton) == nullptr) return;
    sortButton_->create(kSortButtonID, JobsMenuButton::kTypeButton, 0);
    sortButton_->setSize(kSortButtonW, kSortButtonH);
    sortButton_->setMessage(kMessageSortButton);
    sortButton_->setFontSize(kSortFontSize);
}

void MenuAbilitySelect::createTitle() {
    MenuBase::createTitle(title_, kMessageTitle);
}

void MenuAbilitySelect::createPartySelectButton() {
    // In a job change the member is fixed: the buttons only show who it is.
    createPartyButtons(partyButtons_, position_, MenuSystem::isJobChange());
}

void MenuAbilitySelect::createPlayerInfoWindow() {
    if (makePart(header_, kPartsAbilityPlayerInformation) == nullptr) return;
    // A job change keeps its member, so both arrows get id 0 in place of 23 and 24 and cannot
    // page.
    const bool flow = MenuSystem::isJobChange();
    header_->create(
        {position_, party::kHeaderWindowID, flow ? 0 : party::kPreviousArrowID, flow ? 0 : party::kNextArrowID});
}

void MenuAbilitySelect::createCommandListWindow() {
    if (makePart(abilityList_, kPartsAbilityCommandList) == nullptr) return;
    // listControl_ stays null when the list could not be made, which is why its users test it
    // first.
    listControl_ = abilityList_->create(kAbilityListID, position_);
}

void MenuAbilitySelect::createEquipCommandListWindow() {
    if (makePart(slotWindow_, kPartsAbilityEquipCommand) == nullptr) return;
    // Each rebuild takes the chosen button index from the new window, so a choice made for the
    // previous member does not carry over.
    selectButton_ = slotWindow_->create(
        {kSlotWindowID, position_, {kFirstFreeSlotID, kFirstFreeSlotID + 1, kFirstFreeSlotID + 2}, kFixedSlotID});
}

void MenuAbilitySelect::selectEquipCommand(bool enable) {
    if (abilityList_ != nullptr) abilityList_->setEnable(enable);
}

// Only stores the value; the next onDraw reads it: -2 and -1 are sort labels, 0 is an empty bar,
// and 1 or more is an ability id.
void MenuAbilitySelect::updateComment(int comment) {
    comment_ = comment;
}

void MenuAbilitySelect::selectCancel() {
    if (slotWindow_ != nullptr) slotWindow_->showDummyCursor(false);
    selectEquipCommand(false);
    updateComment(slotWindow_ != nullptr ? slotWindow_->getSelectButtonForAbility() : kCommentNone);
}

// Buttons, arrows and swipe all change the member through here. Answers 1 after a change and 0
// when refused: in a job change, for the current member, or for a position without a member. A
// refusal puts the check mark back on the current member's button.
int MenuAbilitySelect::selectPartyButton(int position) {
    if (MenuSystem::isJobChange() || !party::isSelectable(position_, position)) {
        if (partyButtons_ != nullptr) partyButtons_->check(position_, true);
        Game().sound.ReserveSE(kSeNone);
        return 0;
    }
    // Must be set before memberChange, which builds the new lists from position_.
    position_ = position;
    // Keeps the choice in the menu system, so party::chosenPosition starts the next party screen
    // on this member.
    MenuSystem::instance_.selectMember_ = position;
    if (header_ != nullptr) header_->update(position);
    if (partyButtons_ != nullptr) partyButtons_->check(position, true);
    memberChange();
    return 1;
}

int MenuAbilitySelect::changePartyButton(bool next) {
    // With only one member stepPosition answers the current position, which selectPartyButton then
    // refuses, so nothing is rebuilt.
    return selectPartyButton(party::stepPosition(position_, next));
}

void MenuAbilitySelect::memberChange() {
    // Cancels while the old slot window still exists; the state itself changes only after the
    // rebuild below.
    if (state_ == kStateAbility) selectCancel();
    AbilityManager::createAbilityList(position_);
    listControl_ = nullptr;
    // Both windows must be dropped first: makePart creates a part only when its pointer is null,
    // so a kept window would be reused.
    dropPart(abilityList_);
    dropPart(slotWindow_);
    createCommandListWindow();
    createEquipCommandListWindow();
    if (state_ == kStateAbility) changeState(kStateSlot);
    updateComment(slotWindow_ != nullptr ? slotWindow_->getSelectButtonForAbility() : kCommentNone);
}

// Each step takes its own update: open the notice, wait for an answer, then close it and let the
// slots take input.
void MenuAbilitySelect::dialogState() {
    switch (dialogState_) {
        case kDialogOpen:
            if (makePart(dialog_, kPartsDialogWindow) != nullptr) {
                dialog_->create(kMessageJobChangeNotice, parts::DialogWindow::kMessage, 0);
            }
            changeDialogState(kDialogWait);
            break;
        case kDialogWait: {
            const int answer = parts::DialogWindow::result();
            // Yes, no and cancel all just close the notice; none of them turns back the job
            // change.
            if (answer == parts::DialogWindow::kResultYes || answer == parts::DialogWindow::kResultNo ||
                answer == parts::DialogWindow::kResultCancel) {
                changeDialogState(kDialogClose);
            }
            break;
        }
        case kDialogClose:
            dropPart(dialog_);
            changeState(kStateSlot);
            break;
    }
}

void MenuAbilitySelect::changeState(eState state) {
    state_ = state;
}

void MenuAbilitySelect::changeDialogState(eDialogState state) {
    dialogState_ = state;
}

// Draws one of three bars: a sort label, an ability's description with the job and level that
// teach it, or an empty frame when comment_ is 0.
void MenuAbilitySelect::onDraw(QelGraphics3D* g) {
    if (g == nullptr) return;
    GameClass& game = Game();
    if (comment_ == -2 || comment_ == -1) {
        const int message = comment_ == -2 ? kMessageSortOrder0 : kMessageSortOrder1;
        drawCommentBar(g, kCommentY, kCommentHeight, game.GetSystemMessage(message), kSortLabelY);
        return;
    }
    const PASSIVEABILITY_DATA* ability = comment_ >= 1 ? AbilityManager::getPassiveAbility(comment_) : nullptr;
    // A null description still draws the frame, so the bar stays in place when there is nothing to
    // tell.
    drawCommentBar(g, kCommentY, kCommentHeight, ability != nullptr ? ability->description : nullptr, kDescriptionY);
    if (ability == nullptr) return;
    int level = 0;
    const int job = AbilityManager::getLearnJobID(comment_, level);
    // Job 0 and numbers from kJobCount up have no record to show; the description then stands
    // without the job line.
    const JOB_DATA* record = job > 0 && job < kJobCount ? game.GetJobData(job) : nullptr;
    if (record == nullptr) return;
    g->SetFontSize(static_cast<float>(kLearnFontSize));
    game.SetColor(g, kWhite);
    game.DrawString(g, record->name, 40, 282, kLeft);
    // The level counts from 0 inside the game and from 1 on the screen, so a stored 0 is shown as
    // 1.
    game.DrawString(g, game._sprintf("%s %d", game.GetSystemMessage(kLevelLabel), level + 1), 160, 282, kLeft);
    // The font size stays set on the graphics object, so it is put back to 16 for whatever draws
    // next.
    g->SetFontSize(static_cast<float>(kDefaultFontSize));
}

}  // namespace menu
