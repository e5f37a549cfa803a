// The help: the topic list and one topic's page, with the back button, title and information line they share.

#include "menu/MenuHelp.h"

#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/KeyWords.h"
#include "menu/MenuSystem.h"
#include "menu/MenuUtil.h"
#include "menu/parts/Button.h"
#include "menu/parts/HelpListWindow.h"
#include "menu/parts/TitleName.h"
#include "menu/parts/Window.h"
#include "ui/FocusRing.h"
#include "ui/MenuWidget.h"

namespace menu {

namespace {

constexpr fVector2 kInfoPlace{0, 32};
constexpr fVector2 kInfoSize{640, 40};
constexpr fVector2 kTextPlace{-4, 68};
constexpr fVector2 kTextSize{648, 268};
constexpr int kPageCellID = -1;  // the page's one cell holds no item

// A grid of one cell, wrapping, cancelled by the back button.
void SetSingleCellGrid(MenuWidget& widget, int id, int flags) {
    const PADMENU grid = backGrid(1, {{id, flags}});
    widget.SetPadMenu(0, &grid, id);
}

}  // namespace

// ---- MenuHelpBase ----

void MenuHelpBase::doInitialize() {
    createBackButton(backButton_);
    createTitle(title_, kMessageTitle);
    if (makePart(infoWindow_, kPartsWindow) != nullptr) {
        infoWindow_->setSize(kInfoSize);
        infoWindow_->setPosition(kInfoPlace);
        infoWindow_->create(kInfoWindowID, JobsMenuButton::kTypeFrame, 0);
        infoWindow_->setMessageSize(kInfoTextSize);
    }
}

void MenuHelpBase::doTerminate() {
    dropPart(infoWindow_);
    dropPart(title_);
    dropPart(backButton_);
}

void MenuHelpBase::onDraw(QelGraphics3D* /*g*/) {}

void MenuHelpBase::onExecute() {
    if (isBackRequested()) callBackButton();
}

void MenuHelpBase::callBackButton() {}

void MenuHelpBase::setInfoWindowMessage(const char* text) {
    if (infoWindow_ != nullptr) infoWindow_->setMessage(text);
}

// ---- MenuHelp ----

void MenuHelp::doInitialize() {
    GameClass& game = Game();
    const int topics = game.GetHelpColumnCount();
    int32_t& topic = game.state.helpTopic;
    if (topic < 0 || topic >= topics || MenuSystem::instance_.previousType_ == kMenuConfig) topic = 0;
    game.ReserveSoft(0, 1);
    if (makePart(list_, kPartsHelpList) != nullptr) {
        list_->create(kListID);
        list_->setFirstSelect(topic);
    }
    MenuHelpBase::doInitialize();
    setInfoWindowMessage(game.GetSystemMessage(kMessageListInformation));
    if (widget_ != nullptr) SetSingleCellGrid(*widget_, kListID, kCellListCursor);
    FocusRingClear(game);
}

void MenuHelp::doTerminate() {
    dropPart(list_);
    MenuHelpBase::doTerminate();
}

void MenuHelp::onExecute() {
    if (tappedID() == kListID && widget_ != nullptr) {
        const int entry = widget_->resultParam;
        if (entry >= 0 && entry < Game().GetHelpColumnCount()) {
            Game().state.helpTopic = entry;
            MenuSystem::call(kMenuHelpPage);
            return;
        }
    }
    // May end the whole menu: nothing of this screen is touched afterwards.
    MenuHelpBase::onExecute();
}

void MenuHelp::callBackButton() {
    if (MenuSystem::instance_.startupType_ == kMenuHelp) {
        MenuSystem::terminate();
        return;
    }
    MenuSystem::call(kMenuConfig);
}

// ---- MenuHelpPage ----

void MenuHelpPage::doInitialize() {
    GameClass& game = Game();
    game.ReserveSoft(0, 1);
    const int topic = game.state.helpTopic;
    // A topic outside the table (a script's help command) shows an empty page.
    const int count = game.GetHelpTotalLineCount(topic);
    if (makePart(text_, kPartsScrollWindow) != nullptr) {
        std::vector<const char*> lines(static_cast<size_t>(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i) {
            const char* line = game.GetHelpMessageLine(topic, 0, i);
            lines[static_cast<size_t>(i)] = line != nullptr ? line : "";
        }
        text_->setSize(kTextSize);
        text_->setPosition(kTextPlace);
        text_->create(lines.data(), count > 0 ? count : 0, fVector2{kTextOffsetX, kTextOffsetY});
    }
    MenuHelpBase::doInitialize();
    const char* title = game.GetHelpMessageColumn(topic);
    setInfoWindowMessage(title != nullptr ? title : "");
    if (widget_ != nullptr) {
        SetSingleCellGrid(*widget_, kPageCellID, 0);
        // A grid with no item leaves the pad idle, its cancel too: the cancel key presses the back button directly.
        PADDIRECT keys{};
        keys.entries[0] = {static_cast<int32_t>(Key::Cancel), kBackButtonId, 0};
        widget_->SetPadDirect(&keys);
    }
    FocusRingClear(game);
}

void MenuHelpPage::doTerminate() {
    dropPart(text_);
    MenuHelpBase::doTerminate();
}

void MenuHelpPage::callBackButton() {
    if (MenuSystem::instance_.startupType_ == kMenuHelpPage) {
        MenuSystem::terminate();
        return;
    }
    MenuSystem::call(kMenuHelp);
}

}  // namespace menu
