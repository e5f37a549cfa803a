// The magic category and spell screens on their shared base: party switching, categories, spells and comments.

#include "menu/MenuMagic.h"

#include <algorithm>

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MagicParts.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/PlayerInformationWindow.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "ui/JobsMenuListControl.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Runs the two magic screens: one picks a category, the other a spell of that category for the
// chosen member. A shared base holds the title, header, party buttons and swipe handling, and each
// screen adds its own list. The screens pass their choices on in static members, selectMagicType_
// from categories to spells and selectMagicID_ from spells to the use screen. A change of member
// goes through the base's selectPartyButton, whose result tells the screen whether to refresh its
// list.
constexpr int kCommentY = 276, kCommentHeight = 60, kCommentTextY = 306;
constexpr int kCostFont = 12;
constexpr int kCostAnchor = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Bottom);
constexpr int kFieldMode = 2;

eMagicType TypeOf(int magicType) {
    return static_cast<eMagicType>(magicType);
}

// Falls back to position 0 when the value is out of range or the place in the party is empty; -1,
// for example, gives 0. Position 0 itself is returned without a check.
int ValidPosition(int position) {
    return position >= 0 && position < kPartySize && Game().GetPartyMemberID(position) >= 0 ? position : 0;
}

}  // namespace

// Static so that the choice survives the change of screen: the category screen writes it and the
// spell screen builds its list from it.
int MenuMagicSelectBase::selectMagicType_ = 2;
int MenuMagicCategorySelect::selectID_ = 0;
int MenuMagicSkillSelect::selectMagicID_ = 0;

// ---- the shared base ----------------------------------------------------------------------------------------------

MenuMagicSelectBase::MenuMagicSelectBase() : position_(ValidPosition(MenuSystem::instance_.selectMember_)) {}

void MenuMagicSelectBase::doInitialize() {
    createTitle(title_, kMessageTitle);
    createPartyButtons(partyButtons_, position_, false);
    if (makePart(header_, kPartsPlayerInformationWindow) != nullptr) {
        header_->create({position_, party::kHeaderWindowID, party::kPreviousArrowID, party::kNextArrowID});
    }
    createBackButton(backButton_);
    if (widget_ == nullptr) return;
    const PADMENU grid =
        party::padGrid(2, {{kCategoryListID, kCellNeedsCursorEnable}, {kSpellListID, kCellNeedsCursorEnable}});
    widget_->SetPadMenu(0, &grid, kCategoryListID);
}

// The derived screens drop their own parts first and call this last.
void MenuMagicSelectBase::doTerminate() {
    dropPart(backButton_);
    dropPart(title_);
    dropPart(partyButtons_);
    dropPart(header_);
}

void MenuMagicSelectBase::onExecute() {
    if (mode_ == kModeNormal) {
        normalState();
    } else {
        slideState();
    }
}

// Returns 1 only when the member really changed; the same member, an out-of-range position and an
// empty place all give 0. The derived screens rely on this to refresh their lists only when
// needed.
int MenuMagicSelectBase::selectPartyButton(int position) {
    if (position != position_ && position >= 0 && position < kPartySize && Game().GetPartyMemberID(position) >= 0) {
        position_ = position;
        MenuSystem::instance_.selectMember_ = position;
        if (header_ != nullptr) header_->update(position);
        if (partyButtons_ != nullptr) partyButtons_->check(position, true);
        return 1;
    }
    // Checks the button of the member still shown, so a refused tap does not leave another one
    // marked.
    if (partyButtons_ != nullptr) partyButtons_->check(position_, true);
    Game().sound.ReserveSE(kSeNone);
    return 0;
}

int MenuMagicSelectBase::changePartyButton(bool next) {
    return selectPartyButton(party::stepPosition(position_, next));
}

// Handles the controls both screens share and returns false for any other id. The normalState
// methods do not use the result; they compare the id with their own list afterwards.
bool MenuMagicSelectBase::selectButton(int id) {
    if (id == kBackButtonId) {
        selectBackButton();
    } else if (const int position = party::positionOfButton(id); position >= 0) {
        selectPartyButton(position);
    } else if (id == party::kPreviousArrowID || id == party::kNextArrowID) {
        changePartyButton(id == party::kNextArrowID);
    } else {
        return false;
    }
    return true;
}

void MenuMagicSelectBase::slide() {
    if (widget_ != nullptr && swipe_.track(*widget_, header_)) mode_ = kModeSliding;
}

// Stays in sliding mode until kStepDone, even when a step has already switched the member.
void MenuMagicSelectBase::slideState() {
    switch (swipe_.slideStep(widget_, header_, partyButtons_, position_, tappedID())) {
        case MemberSwipe::kStepNext: changePartyButton(true); break;
        case MemberSwipe::kStepPrevious: changePartyButton(false); break;
        case MemberSwipe::kStepDone: mode_ = kModeNormal; break;
        case MemberSwipe::kStepMoving: break;
    }
}

// ---- categories ---------------------------------------------------------------------------------------------------

void MenuMagicCategorySelect::doInitialize() {
    if (MenuSystem::instance_.previousType_ == kMenuMagicSkill) selectID_ = 0;
    // The row is kept from an earlier visit, so it is checked before it is used as the first
    // selection and as an index into kMagicCategories.
    if (selectID_ < 0 || selectID_ >= parts::magic::MagicCategorySelectWindow::rowCount()) selectID_ = 0;
    Game().ReserveSoft(0, 1);
    MenuMagicSelectBase::doInitialize();
    if (makePart(viewWindow_, kPartsMagicView) != nullptr) {
        viewWindow_->create(kSpellListID);
        // The first category only fills the window for now; the last line of this method replaces
        // it once the list has settled its selection.
        viewWindow_->setMessage(position_, TypeOf(kMagicCategories[0].magicType));
    }
    if (makePart(categoryList_, kPartsMagicCategorySelect) != nullptr) {
        listControl_ = categoryList_->create(kCategoryListID, position_);
        categoryList_->setFirstSelect(selectID_);
    }
    // The list has the final say on the starting row, so its index replaces the requested one
    // before the magic type is looked up.
    if (listControl_ != nullptr && listControl_->selectIndex >= 0) selectID_ = listControl_->selectIndex;
    selectMagicType_ = kMagicCategories[selectID_].magicType;
    if (viewWindow_ != nullptr) viewWindow_->setMessage(position_, TypeOf(selectMagicType_));
}

void MenuMagicCategorySelect::doTerminate() {
    dropPart(viewWindow_);
    dropPart(categoryList_);
    listControl_ = nullptr;
    MenuMagicSelectBase::doTerminate();
}

// Follows the list's cursor on each call, so the spell preview changes before anything is tapped.
// The window is refilled only when the row or its type differs from the stored one.
void MenuMagicCategorySelect::normalState() {
    if (listControl_ != nullptr && listControl_->selectIndex >= 0 &&
        listControl_->selectIndex < parts::magic::MagicCategorySelectWindow::rowCount()) {
        const int row = listControl_->selectIndex;
        if (row != selectID_ || kMagicCategories[row].magicType != selectMagicType_) {
            selectID_ = row;
            selectMagicType_ = kMagicCategories[row].magicType;
            if (viewWindow_ != nullptr) viewWindow_->setMessage(position_, TypeOf(selectMagicType_));
        }
    }
    const int id = tappedID();
    if (id >= 0) {
        selectButton(id);
        if (id == kCategoryListID) {
            if (listControl_ != nullptr && listControl_->selectIndex >= 0) selectID_ = listControl_->selectIndex;
            MenuSystem::call(kMenuMagicSkillSelect);
        }
        widget_->ResetSelectState();
    } else if (Game().KeyTrigger(static_cast<int>(Key::Back))) {
        selectBackButton();
        // Leaving by the Back key skips the swipe check, so no slide begins on a screen that is
        // about to go.
        return;
    }
    slide();
}

int MenuMagicCategorySelect::selectPartyButton(int position) {
    const int changed = MenuMagicSelectBase::selectPartyButton(position);
    if (changed == 1) {
        // Both the preview and the category rows depend on the member, so both are rebuilt for the
        // new position_.
        if (viewWindow_ != nullptr) viewWindow_->setMessage(position_, TypeOf(selectMagicType_));
        if (categoryList_ != nullptr) categoryList_->setListItem(position_);
    }
    return changed;
}

void MenuMagicCategorySelect::selectBackButton() {
    MenuSystem::call(kMenuMain);
}

void MenuMagicCategorySelect::onDraw(QelGraphics3D* g) {
    const bool selected = listControl_ != nullptr && listControl_->selectIndex >= 0 &&
                          listControl_->selectIndex < parts::magic::MagicCategorySelectWindow::rowCount();
    // Without a valid row the text is null, and the bar is still drawn.
    const char* text =
        selected ? Game().GetSystemMessage(kMagicCategories[listControl_->selectIndex].comment) : nullptr;
    drawCommentBar(g, kCommentY, kCommentHeight, text, kCommentTextY);
}

// ---- spells -------------------------------------------------------------------------------------------------------

void MenuMagicSkillSelect::doInitialize() {
    // A type that matches no category falls back to the first one. This has to come before
    // recreateSpellList, which builds the list from it.
    if (std::none_of(std::begin(kMagicCategories), std::end(kMagicCategories),
                     [](const MagicCategory& c) { return c.magicType == selectMagicType_; })) {
        selectMagicType_ = kMagicCategories[0].magicType;
    }
    Game().ReserveSoft(0, 1);
    MenuMagicSelectBase::doInitialize();
    recreateSpellList();
}

// Lists the spells of the current member and category. The old list goes first and its control is
// cleared, so a failed makePart leaves null and not a pointer into the dropped part.
void MenuMagicSkillSelect::recreateSpellList() {
    dropPart(spellList_);
    listControl_ = nullptr;
    if (makePart(spellList_, kPartsMagicSelect) != nullptr) {
        listControl_ = spellList_->create(kSpellListID, position_, TypeOf(selectMagicType_));
    }
}

void MenuMagicSkillSelect::doTerminate() {
    dropPart(spellList_);
    listControl_ = nullptr;
    MenuMagicSelectBase::doTerminate();
}

int MenuMagicSkillSelect::getButtonMagicID(int row) const {
    return spellList_ != nullptr ? spellList_->getTouchMagicID(row) : 0;
}

// Checks that the member can use the spell, then splits two ways. A spell with a field event is
// cast right here and closes the menu; any other goes to kMenuMagicUse, which is called with
// selectMagicID_ already set.
void MenuMagicSkillSelect::confirmSpell(int row) {
    GameClass& game = Game();
    const int magic = getButtonMagicID(row);
    if (magic < 0 || !MagicManager::isUseMagic(position_, magic)) {
        game.sound.ReserveSE(kSeRefuse);
        return;
    }
    selectMagicID_ = magic;
    const MGC_DATA* record = game.GetMgcData(magic);
    if (record != nullptr && record->fieldEvent > 0) {
        // Both conditions are tested before any MP is taken, so a refused spell costs nothing.
        if (!game.ModeCheck(kFieldMode) || !game.field.IsTeleportEnabled()) {
            game.sound.ReserveSE(kSeRefuse);
            return;
        }
        if (MEMBER_STATUS* caster = game.GetPartyMemberData(position_)) {
            // The floor keeps MP from going negative: 20 MP less a cost of 8 leaves 12, while 3
            // less 5 gives 0.
            caster->mp = std::max(0, caster->mp - record->mpCost);
        }
        // The record counts events from 1, since 0 or less means none; a fieldEvent of 1 therefore
        // calls event 0.
        game.field.CallItemEvent(record->fieldEvent - 1);
        MenuSystem::requestClose();
        return;
    }
    MenuSystem::call(kMenuMagicUse);
}

void MenuMagicSkillSelect::normalState() {
    const int id = tappedID();
    if (id >= 0) {
        selectButton(id);
        if (id == kSpellListID) confirmSpell(widget_->resultParam);
        widget_->ResetSelectState();
    } else if (Game().KeyTrigger(static_cast<int>(Key::Back))) {
        selectBackButton();
        return;
    }
    slide();
}

int MenuMagicSkillSelect::selectPartyButton(int position) {
    const int changed = MenuMagicSelectBase::selectPartyButton(position);
    // The list was built for the previous caster, so it is rebuilt as soon as the member changes.
    if (changed == 1) recreateSpellList();
    return changed;
}

int MenuMagicSkillSelect::changePartyButton(bool next) {
    return selectPartyButton(party::stepPosition(position_, next));
}

void MenuMagicSkillSelect::selectBackButton() {
    MenuSystem::call(kMenuMagicCategorySelect);
}

void MenuMagicSkillSelect::onDraw(QelGraphics3D* g) {
    GameClass& game = Game();
    // The comment follows the cursor, not the last tap. -1 stands for no selection and skips the
    // record lookup.
    const int magic =
        listControl_ != nullptr && listControl_->selectIndex >= 0 ? getButtonMagicID(listControl_->selectIndex) : -1;
    const MGC_DATA* record = magic >= 0 ? game.GetMgcData(magic) : nullptr;
    // The bar covers y 276 to 336, and the text's y of 306 is its middle.
    drawCommentBar(g, kCommentY, kCommentHeight, record != nullptr ? record->description : nullptr, kCommentTextY);
    // A spell without a cost shows its description only.
    if (g == nullptr || record == nullptr || record->mpCost <= 0) return;
    g->SetFontSize(static_cast<float>(kCostFont));
    game.SetColor(static_cast<int>(0xFFFFFFFFu));
    game.DrawString(g, game.GetSystemMessage(kMessageCost), 576, 328, kCostAnchor);
    // The right anchor makes the number end at x 624, so costs of 8 and 12 line up on their last
    // digit. The label ends at 576, which leaves 48 units for the number.
    game.DrawString(g, game._sprintf("%d", record->mpCost), 624, 328, kCostAnchor);
}

}  // namespace menu
