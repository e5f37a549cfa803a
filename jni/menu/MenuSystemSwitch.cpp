// Switching screens: a request is only noted, and carried out after the running screen's update; the screen factory.

#include "menu/MenuAbilitySelect.h"
#include "menu/MenuConfig.h"
#include "menu/MenuEquipSelect.h"
#include "menu/MenuFormation.h"
#include "menu/MenuHelp.h"
#include "menu/MenuItem.h"
#include "menu/MenuJobSelect.h"
#include "menu/MenuMagic.h"
#include "menu/MenuMain.h"
#include "menu/MenuMap.h"
#include "menu/MenuMemberSelect.h"
#include "menu/MenuMonsterBook.h"
#include "menu/MenuNameEntry.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuShop.h"
#include "menu/MenuSoundPlayer.h"
#include "menu/MenuStatus.h"
#include "menu/MenuSystem.h"

namespace menu {

namespace {

using ScreenMaker = MenuBase* (*)();

// Screens take no constructor arguments; what they need to know on creation they read from
// MenuSystem's static state.
template <class Screen>
MenuBase* Make() {
    return new Screen;
}

// The maker of each screen number; null where no screen exists (28).
ScreenMaker MakerOf(int type) {
    // MenuSystemParts.cpp has a MakerOf and a Make of its own; the unnamed namespaces keep the two
    // pairs apart at link time.
    switch (type) {
        case kMenuMain: return &Make<MenuMain>;
        case kMenuFormation: return &Make<MenuFormation>;
        case kMenuNameEntry: return &Make<MenuNameEntry>;
        case kMenuHelp: return &Make<MenuHelp>;
        case kMenuHelpPage: return &Make<MenuHelpPage>;
        case kMenuItem: return &Make<MenuItem>;
        case kMenuItemUse: return &Make<MenuItemUse>;
        case kMenuShop: return &Make<MenuShop>;
        case kMenuShopNumSelect: return &Make<MenuShopNumSelect>;
        case kMenuJob: return &Make<MenuJob>;
        case kMenuJobSelect: return &Make<MenuJobSelect>;
        case kMenuEquip: return &Make<MenuEquip>;
        case kMenuEquipSelect: return &Make<MenuEquipSelect>;
        case kMenuAbility: return &Make<MenuAbility>;
        case kMenuAbilitySelect: return &Make<MenuAbilitySelect>;
        case kMenuConfig: return &Make<MenuConfig>;
        case kMenuStatus: return &Make<MenuStatus>;
        case kMenuStatusParameter: return &Make<MenuStatusParameter>;
        case kMenuStatusAbility: return &Make<MenuStatusAbility>;
        case kMenuMagicSkill: return &Make<MenuMagicSkill>;
        case kMenuMagicSkillSelect: return &Make<MenuMagicSkillSelect>;
        case kMenuMagicCategorySelect: return &Make<MenuMagicCategorySelect>;
        case kMenuMagicUse: return &Make<MenuMagicUse>;
        case kMenuBestiary: return &Make<MenuMonsterBook>;
        case kMenuMonsterPicture: return &Make<MenuMonsterPicture>;
        case kMenuSoundTest: return &Make<MenuSoundPlayer>;
        case kMenuSave: return &Make<MenuSave>;
        case kMenuSaveConfirm: return &Make<MenuSaveConfirm>;
        case kMenuLoad: return &Make<MenuLoad>;
        case kMenuLoadConfirm: return &Make<MenuLoadConfirm>;
        case kMenuDeleteConfirm: return &Make<MenuDeleteConfirm>;
        case kMenuMap: return &Make<MenuMap>;
        case kMenuCloud: return &Make<MenuCloud>;
        default: return nullptr;
    }
}

}  // namespace

// Overwrites an earlier request, so the last one before callMenu wins: after call(kMenuItem) and
// call(kMenuJob) in one update the menu switches to 9.
void MenuSystem::call(eMenuType type) {
    instance_.requestType_ = type;
}

void MenuSystem::callMenu() {
    MenuSystem& menu = instance_;
    // With nothing requested, requestType_ is -1, which as unsigned lies above 34. This is how
    // execute can call here after every update.
    if (static_cast<uint32_t>(menu.requestType_) >= static_cast<uint32_t>(kMenuTypeCount)) return;
    const ScreenMaker maker = MakerOf(menu.requestType_);
    if (maker == nullptr) {
        // Nothing ends for a number without a screen: the running one goes on.
        menu.requestType_ = kMenuNone;
        return;
    }
    // Passing false keeps texture slots 11 to 90, so the wallpaper loaded by startup survives the
    // switch. On the first opening no screen exists and the call returns at once.
    shutdown(false);
    // The order matters: going from the main menu (0) to the items (5) must leave previousType_ 0
    // and currentType_ 5. The request is cleared before the new screen is built, so a call made
    // from its constructor or initialize is kept for the next callMenu.
    menu.previousType_ = menu.currentType_;
    menu.currentType_ = menu.requestType_;
    menu.requestType_ = kMenuNone;
    // Constructed only now: a screen's constructor reads the types just set.
    menu.currentScreen_ = maker();
    // Runs after the pointer is stored, so code reached from here already sees the menu as open.
    menu.currentScreen_->initialize();
}

// With currentType_ cleared, the next callMenu copies kMenuNone into previousType_, which marks a
// screen the menu was opened on directly.
void MenuSystem::clearMenuType() {
    instance_.requestType_ = kMenuNone;
    instance_.currentType_ = kMenuNone;
    instance_.previousType_ = kMenuNone;
}

// The caller owns the result and has to initialize it; currentScreen_ and the type fields are not
// touched.
MenuBase* MenuSystem::createScreen(int type) {
    const ScreenMaker maker = MakerOf(type);
    return maker != nullptr ? maker() : nullptr;
}

}  // namespace menu
