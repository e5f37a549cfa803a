// The life of the menu: start-up on a screen, the update and draw the game core hands over, and the close.

#include "menu/MenuSystem.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuBase.h"
#include "menu/MenuConfig.h"
#include "menu/MenuMain.h"
#include "menu/MenuSaveLoad.h"
#include "menu/MenuShop.h"
#include "menu/MenuUtil.h"
#include "menu/parts/MenuPartsBase.h"

namespace menu {

namespace {

constexpr const char* kWallpaper = "UI_wallpaper.png";
constexpr const char* kSoundTestWallpaper = "UI_music_wallpaper.png";
// With fewer learned jobs there is nothing to change, so Job and Ability stay grey.
constexpr int kJobsForJobChange = 2;

int CountLearnedJobs() {
    const GameClass& game = Game();
    int count = 0;
    for (int job = 0; job < game.master.jobCount; ++job) count += game.IsLearnJob(job) ? 1 : 0;
    return count;
}

}  // namespace

MenuSystem MenuSystem::instance_;

// The static object and the screens' statics outlive a quit of the host, so a new start puts all of them back to
// their program-start values (a close request or a job change left over would otherwise carry into the new game).
void MenuSystem::initialize() {
    instance_ = MenuSystem{};
    instance_.flags_ = kInitialized;
    MenuMain::selectID_ = MenuMain::kCommandJob;
    MenuConfig::reset();
    g_slot = 0;
    g_SelectSaveSlot = 0;
    MenuLoadConfirm::setLoadType(MenuLoadConfirm::kSaveSlot);
    MenuDeleteConfirm::setup(MenuDeleteConfirm::kFromLoadList, 0);
}

void MenuSystem::startup(eMenuType type) {
    GameClass& game = Game();
    clearMenuType();
    MenuConfig::reset();
    MenuShop::reset();
    const uint8_t jobFlags = SelectAbility | SelectJob;
    if (CountLearnedJobs() >= kJobsForJobChange) {
        instance_.flags_ = static_cast<uint8_t>(instance_.flags_ | jobFlags);
    } else {
        instance_.flags_ = static_cast<uint8_t>(instance_.flags_ & ~jobFlags);
    }
    instance_.startupType_ = type;
    for (int slot = kFirstTextureSlot; slot <= kLastTextureSlot; ++slot) game.jobModelCache[slot] = kNoCachedModel;
    game.palette.ReadResourceImageForPNG(type == kMenuSoundTest ? kSoundTestWallpaper : kWallpaper,
                                         kWallpaperTextureSlot);
    call(type);
    callMenu();
}

void MenuSystem::execute() {
    MenuBase* screen = instance_.currentScreen_;
    if (screen == nullptr) return;
    screen->execute();
    // A screen that ended the whole menu from its onExecute is gone; whatever it asked for before goes with it.
    if (instance_.currentScreen_ == nullptr) {
        instance_.requestType_ = kMenuNone;
        return;
    }
    callMenu();
}

void MenuSystem::draw(QelGraphics3D* g) {
    MenuSystem& menu = instance_;
    if (menu.currentScreen_ == nullptr) return;
    menu.currentScreen_->drawBG(g);
    for (parts::MenuPartsBase* part : menu.parts_) {
        if (part != nullptr) part->draw(g, parts::kDrawBack);
    }
    menu.currentScreen_->draw(g);
    for (parts::MenuPartsBase* part : menu.parts_) {
        if (part != nullptr) part->draw(g, parts::kDrawFront);
    }
}

// The widget goes last: parts left behind by the screen remove their items from it when they are released.
void MenuSystem::shutdown(bool dispose) {
    MenuBase* screen = instance_.currentScreen_;
    if (screen == nullptr) return;
    if (dispose) {
        PaletteCtrlClass& palette = Game().palette;
        for (int slot = kFirstTextureSlot; slot <= kLastTextureSlot; ++slot) palette.DisposeImage(slot);
    }
    screen->terminate();
    deletePartsAll();
    instance_.currentScreen_ = nullptr;
    delete screen;
}

void MenuSystem::terminate() {
    shutdown(true);
}

void MenuSystem::setDefaultCharaName(const char* name) {
    util::copyText(instance_.defaultCharaName_, kDefaultCharaNameSize, name);
}

void MenuSystem::setJobChange(bool on) {
    if (on) {
        instance_.flags_ = static_cast<uint8_t>(instance_.flags_ | kJobChange);
    } else {
        instance_.flags_ = static_cast<uint8_t>(instance_.flags_ & ~kJobChange);
    }
}

}  // namespace menu
