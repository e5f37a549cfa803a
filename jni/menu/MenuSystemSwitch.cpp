// Switching screens: a request is only noted, and carried out after the running screen's update; the screen factory.

#include "menu/MenuConfig.h"
#include "menu/MenuMain.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuSystem.h"

namespace menu {

namespace {

using ScreenMaker = MenuBase* (*)();

template <class Screen>
MenuBase* Make() {
    return new Screen;
}

// The maker of each screen number; null where no screen exists (28, and the screens not built yet).
ScreenMaker MakerOf(int type) {
    switch (type) {
        case kMenuMain: return &Make<MenuMain>;
        case kMenuConfig: return &Make<MenuConfig>;
        case kMenuSave: return &Make<MenuSave>;
        case kMenuSaveConfirm: return &Make<MenuSaveConfirm>;
        case kMenuLoad: return &Make<MenuLoad>;
        case kMenuLoadConfirm: return &Make<MenuLoadConfirm>;
        case kMenuDeleteConfirm: return &Make<MenuDeleteConfirm>;
        case kMenuCloud: return &Make<MenuCloud>;
        default: return nullptr;
    }
}

}  // namespace

void MenuSystem::call(eMenuType type) {
    instance_.requestType_ = type;
}

void MenuSystem::callMenu() {
    MenuSystem& menu = instance_;
    if (static_cast<uint32_t>(menu.requestType_) >= static_cast<uint32_t>(kMenuTypeCount)) return;
    const ScreenMaker maker = MakerOf(menu.requestType_);
    if (maker == nullptr) {
        // Nothing ends for a number without a screen: the running one goes on.
        menu.requestType_ = kMenuNone;
        return;
    }
    shutdown(false);
    menu.previousType_ = menu.currentType_;
    menu.currentType_ = menu.requestType_;
    menu.requestType_ = kMenuNone;
    // Constructed only now: a screen's constructor reads the types just set.
    menu.currentScreen_ = maker();
    menu.currentScreen_->initialize();
}

void MenuSystem::clearMenuType() {
    instance_.requestType_ = kMenuNone;
    instance_.currentType_ = kMenuNone;
    instance_.previousType_ = kMenuNone;
}

MenuBase* MenuSystem::createScreen(int type) {
    const ScreenMaker maker = MakerOf(type);
    return maker != nullptr ? maker() : nullptr;
}

}  // namespace menu
