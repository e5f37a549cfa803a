// What every screen shares: its parts through the menu system, the back button, the title, the tap of this update.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuBase.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/TitleName.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr float kTitleWidth = 640.0f;
constexpr float kTitleHeight = 32.0f;

template <class Title>
Title* PlaceTitle(Title* title, int messageID) {
    if (title == nullptr) return nullptr;
    title->setSize(kTitleWidth, kTitleHeight);
    title->setPosition(0.0f, 0.0f);
    title->setMessageID(messageID);
    return title;
}

}  // namespace

parts::MenuPartsBase* MenuBase::makePartOfKind(int kind) {
    return MenuSystem::createParts(widget_, static_cast<eMenuPartsType>(kind));
}

void MenuBase::dropPartOfKind(parts::MenuPartsBase* part) {
    MenuSystem::deleteParts(part);
}

parts::Button* MenuBase::createBackButton(parts::Button*& button) {
    if (makePart(button, kPartsButton) == nullptr) return nullptr;
    button->create(kBackButtonId, JobsMenuButton::kTypeButton, 0);
    return button;
}

parts::TitleName* MenuBase::createTitle(parts::TitleName*& title, int messageID) {
    return PlaceTitle(makePart(title, kPartsTitleName), messageID);
}

parts::TitleNameLong* MenuBase::createTitleLong(parts::TitleNameLong*& title, int messageID) {
    return PlaceTitle(makePart(title, kPartsTitleNameLong), messageID);
}

bool MenuBase::isBackRequested() const {
    const int id = tappedID();
    if (id >= 0) return id == kBackButtonId;
    return Game().KeyTrigger(static_cast<int>(Key::Back));
}

int MenuBase::tappedID() const {
    if (widget_ == nullptr || widget_->resultKind != kResultFired) return -1;
    return widget_->resultId;
}

}  // namespace menu
