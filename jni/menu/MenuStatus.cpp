// The two status pages and the party switching they share with the other party screens.

#include "menu/MenuStatus.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/StatusParts.h"
#include "menu/parts/TitleName.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

// Shows one party member on either of two pages and switches members by button, arrow or swipe.
// The base class does the shared work: its doInitialize() calls the virtual creators that each
// page fills in, and onExecute() runs either the button handling or a slide in progress. Switches
// end in selectPartyButton(), which updates position_ together with the menu system's chosen
// member. The pages extend it to rebuild their window after a successful switch.
constexpr int kPageCellFlags = 0x901;
constexpr int kBackCellFlags = 0x801;
constexpr int kPageFontSize = 12;

// Holds what differs between the two pages. The constants below fill it by position, so a
// reordered field would silently swap sizes and places of the same type.
struct PageLayout {
    parts::status::Window::eType type;
    int rows;
    fVector2 listSize, listPosition, cellSize, textOffset;
};
constexpr PageLayout kParameterPage{
    parts::status::Window::kParameters, parts::status::Window::kCommandRows, {300, 200}, {315, 132}, {264, 32},
    layout::kStatusTextOffset};
constexpr PageLayout kEquipmentPage{
    parts::status::Window::kEquipment, parts::status::Window::kEquipmentRows, {300, 260}, {88, 122}, {250, 40},
    layout::kStatusRowOffset};

}  // namespace

// Starts from the menu system's choice, which selectPartyButton() keeps current, so moving to the
// other page keeps the member.
MenuStatusBase::MenuStatusBase() : position_(party::chosenPosition()) {}

void MenuStatusBase::doInitialize() {
    Game().ReserveSoft(0, 1);
    createTitle(title_, kMessageTitle);
    createBackButton(backButton_);
    if (makePart(header_, kPartsStatusPlayerInformation) != nullptr) {
        header_->create({position_, party::kHeaderWindowID, party::kPreviousArrowID, party::kNextArrowID});
    }
    createPartyButtons(partyButtons_, position_, false);
    // Virtual, as is createPageButton(): the base versions are empty and the page supplies the
    // real ones. position_ is already set by the constructor.
    createWindow();
    createPageButton();

    if (widget_ == nullptr) return;
    const PADMENU grid = party::padGrid(2, {{kPageButtonID, kPageCellFlags}, {kBackButtonId, kBackCellFlags}});
    widget_->SetPadMenu(0, &grid, kPageButtonID);
}

void MenuStatusBase::doTerminate() {
    dropPart(header_);
    dropPart(partyButtons_);
    dropPart(backButton_);
    dropPart(title_);
    releaseWindow();
    dropPart(pageButton_);
}

void MenuStatusBase::onExecute() {
    if (mode_ == kModeNormal) {
        normalState();
    } else {
        slideState();
    }
}

// Takes one kind of input per update: a tap first, the back key only without a tap, and swipe
// tracking only when neither came.
void MenuStatusBase::normalState() {
    const int id = tappedID();
    if (id < 0 && Game().KeyTrigger(static_cast<int>(Key::Back))) {
        selectBackButton();
        return;
    }
    if (id >= 0) {
        selectButton(id);
        if (widget_ != nullptr) widget_->ResetSelectState();
        return;
    }
    slide();
}

void MenuStatusBase::selectButton(int id) {
    if (id == kBackButtonId) {
        selectBackButton();
    } else if (id == kPageButtonID) {
        selectPageButton();
    } else if (party::positionOfButton(id) >= 0) {
        // A negative position means the id is not a party button, which lets the arrow ids fall
        // through to the tests below.
        selectPartyButton(party::positionOfButton(id));
    } else if (id == party::kPreviousArrowID) {
        changePartyButton(false);
    } else if (id == party::kNextArrowID) {
        changePartyButton(true);
    }
}

void MenuStatusBase::slide() {
    // The header is what the swipe moves. The new mode takes effect on the next update, when
    // onExecute() turns to slideState().
    if (widget_ != nullptr && swipe_.track(*widget_, header_)) mode_ = kModeSliding;
}

void MenuStatusBase::slideState() {
    switch (swipe_.slideStep(widget_, header_, partyButtons_, position_, tappedID())) {
        // Changing the member does not end the slide; the mode stays kModeSliding until kStepDone,
        // so buttons are not handled by normalState() before that.
        case MemberSwipe::kStepNext: changePartyButton(true); break;
        case MemberSwipe::kStepPrevious: changePartyButton(false); break;
        case MemberSwipe::kStepDone: mode_ = kModeNormal; break;
        case MemberSwipe::kStepMoving: break;
    }
}

void MenuStatusBase::selectBackButton() {
    MenuSystem::call(kMenuMain);
}

int MenuStatusBase::selectPartyButton(int position) {
    if (!party::isSelectable(position_, position)) {
        // Puts the check back on the member still shown, since the tapped button does not become
        // the current one.
        if (partyButtons_ != nullptr) partyButtons_->check(position_, true);
        Game().sound.ReserveSE(kSeNone);
        return 0;
    }
    position_ = position;
    // Stored outside this screen as well, because position_ is lost with it.
    MenuSystem::instance_.selectMember_ = position;
    if (window_ != nullptr) window_->update(position);
    if (header_ != nullptr) header_->update(position);
    if (partyButtons_ != nullptr) partyButtons_->check(position, true);
    return 1;
}

int MenuStatusBase::changePartyButton(bool next) {
    // The qualified call bypasses virtual dispatch, so it would not rebuild a page's window. That
    // is why both pages override this method too.
    return MenuStatusBase::selectPartyButton(party::stepPosition(position_, next));
}

void MenuStatusBase::releaseWindow() {
    dropPart(window_);
}

void MenuStatusBase::makePageButton() {
    // No position is set here; both pages use the button just as it is made.
    if (makePart(pageButton_, kPartsButton) == nullptr) return;
    pageButton_->create(kPageButtonID, JobsMenuButton::kTypeButton, 0);
    pageButton_->setMessage(kMessagePageButton);
    pageButton_->setFontSize(kPageFontSize);
}

namespace {

void makeStatusWindow(parts::status::Window* window, int position, const PageLayout& page) {
    // Accepts the null that makePart() can return, so callers pass its result straight in.
    if (window == nullptr) return;
    parts::status::WindowCreateParam param;
    param.windowID = MenuStatusBase::kStatusWindowID;
    param.listID = MenuStatusBase::kStatusListID;
    param.position = position;
    param.rows = page.rows;
    param.listSize = page.listSize;
    param.listPosition = page.listPosition;
    param.cellSize = page.cellSize;
    param.textOffset = page.textOffset;
    window->create(page.type, param);
}

}  // namespace

void MenuStatusParameter::createWindow() {
    makeStatusWindow(makePart(window_, kPartsStatusWindow), position_, kParameterPage);
}
void MenuStatusParameter::createPageButton() {
    makePageButton();
}
void MenuStatusParameter::selectPageButton() {
    MenuSystem::call(kMenuStatusAbility);
}
int MenuStatusParameter::selectPartyButton(int position) {
    const int changed = MenuStatusBase::selectPartyButton(position);
    // The base has already moved position_, so createWindow() builds for the new member. On 0 the
    // old window stays untouched.
    if (changed == 1) {
        releaseWindow();
        createWindow();
    }
    return changed;
}
int MenuStatusParameter::changePartyButton(bool next) {
    // Here the call is virtual and reaches this page's own version, so arrows and swipes rebuild
    // the window just as a party button does.
    return selectPartyButton(party::stepPosition(position_, next));
}

void MenuStatusAbility::createWindow() {
    // Same steps as the parameter page, but with the equipment layout; the window and list ids are
    // shared by both pages.
    makeStatusWindow(makePart(window_, kPartsStatusWindow), position_, kEquipmentPage);
}
void MenuStatusAbility::createPageButton() {
    makePageButton();
}
void MenuStatusAbility::selectPageButton() {
    // Each page's button calls the other page, so pressing it repeatedly alternates between the
    // two.
    MenuSystem::call(kMenuStatusParameter);
}
int MenuStatusAbility::selectPartyButton(int position) {
    const int changed = MenuStatusBase::selectPartyButton(position);
    if (changed == 1) {
        // The old window must go before createWindow() fills window_ again, or its pointer would
        // be overwritten.
        releaseWindow();
        createWindow();
    }
    return changed;
}
int MenuStatusAbility::changePartyButton(bool next) {
    return selectPartyButton(party::stepPosition(position_, next));
}

}  // namespace menu
