// What every screen shares: its parts through the menu system, the back button, the title, the tap of this update.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MemberSwipe.h"
#include "menu/MenuBase.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/MemberSelect.h"
#include "menu/parts/TitleName.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/Color.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr float kTitleWidth = 640.0f;
constexpr float kTitleHeight = 32.0f;

constexpr int kCommentFrameKind = 25;
constexpr float kCommentWidth = 640.0f;
constexpr int kCommentFontSize = 14;
constexpr int kDefaultFontSize = 16;
constexpr int kCommentWrapWidth = 560;
constexpr int kCommentCentreX = 320;
constexpr int kCommentAnchor = 0x12;  // centred both ways as one block
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);

// Serves both title classes, which offer the same three setters. Null passes straight through, so
// the callers can hand over makePart's result without testing it.
template <class Title>
Title* PlaceTitle(Title* title, int messageID) {
    if (title == nullptr) return nullptr;
    title->setSize(kTitleWidth, kTitleHeight);
    title->setPosition(0.0f, 0.0f);
    title->setMessageID(messageID);
    return title;
}

}  // namespace

// The part is created on widget_, so initialize must have run. makePart casts the result to the
// pointer's type without checking, so the kind has to fit that type.
parts::MenuPartsBase* MenuBase::makePartOfKind(int kind) {
    return MenuSystem::createParts(widget_, static_cast<eMenuPartsType>(kind));
}

void MenuBase::dropPartOfKind(parts::MenuPartsBase* part) {
    MenuSystem::deleteParts(part);
}

parts::Button* MenuBase::createBackButton(parts::Button*& button) {
    // makePart also answers an existing part, so a second call sets the same button up again
    // instead of adding another.
    if (makePart(button, kPartsButton) == nullptr) return nullptr;
    button->create(kBackButtonId, JobsMenuButton::kTypeButton, 0);
    return button;
}

parts::PartySelectButton* MenuBase::createPartyButtons(parts::PartySelectButton*& buttons, int position, bool locked) {
    if (makePart(buttons, kPartsPartySelectButton) == nullptr) return nullptr;
    // The ids go in by party position, which lets positionOfButton find the position by
    // subtraction: 20 - 18 = 2.
    buttons->create({{party::kButtonIDs[0], party::kButtonIDs[1], party::kButtonIDs[2], party::kButtonIDs[3]}}, locked);
    buttons->check(position, true);
    return buttons;
}

parts::TitleName* MenuBase::createTitle(parts::TitleName*& title, int messageID) {
    return PlaceTitle(makePart(title, kPartsTitleName), messageID);
}

parts::TitleNameLong* MenuBase::createTitleLong(parts::TitleNameLong*& title, int messageID) {
    return PlaceTitle(makePart(title, kPartsTitleNameLong), messageID);
}

bool MenuBase::isBackRequested() const {
    const int id = tappedID();
    // A fired item decides alone: when another item fired in this update, the host's back key is
    // not asked.
    if (id >= 0) return id == kBackButtonId;
    return Game().KeyTrigger(static_cast<int>(Key::Back));
}

// A result of another kind than kResultFired also answers -1, so its resultId is never taken for a
// tap.
int MenuBase::tappedID() const {
    if (widget_ == nullptr || widget_->resultKind != kResultFired) return -1;
    return widget_->resultId;
}

void MenuBase::drawCommentBar(QelGraphics3D* g, float y, float height, const char* text, float textY) const {
    if (g == nullptr) return;
    GameClass& game = Game();
    // The frame comes before the text test, so a bar with null or empty text still shows its
    // window.
    game.DrawWindowFrame(g, kCommentFrameKind, 0, static_cast<int>(y), static_cast<int>(kCommentWidth),
                         static_cast<int>(height), 255, kWhiteTint);
    if (text == nullptr || text[0] == '\0') return;
    g->SetFontSize(static_cast<float>(kCommentFontSize));
    game.SetColor(g, kWhite);
    g->DrawStringR(text, kCommentCentreX, static_cast<int>(textY), kCommentAnchor, kCommentWrapWidth);
    // Puts the size back to 16, as the graphics object would otherwise keep 14 for later drawing.
    g->SetFontSize(static_cast<float>(kDefaultFontSize));
}

}  // namespace menu
