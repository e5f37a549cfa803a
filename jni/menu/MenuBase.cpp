/*
 * Runs a screen's life and its frame calls around the hooks each screen supplies. The widget is
 * made before doInitialize, so parts can be created on it, and updated before onExecute, which
 * then reads fresh results.
 */
#include "menu/MenuBase.h"

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/MenuSystem.h"
#include "ui/MenuWidget.h"

namespace menu {

MenuBase::~MenuBase() {
    delete widget_;
    widget_ = nullptr;
}

void MenuBase::initialize() {
    if (widget_ == nullptr) widget_ = new MenuWidget;
    doInitialize();
}

void MenuBase::terminate() {
    doTerminate();
}

void MenuBase::draw(QelGraphics3D* g) {
    if (widget_ != nullptr && g != nullptr) widget_->Draw(*g);
    onDraw(g);
}

void MenuBase::execute() {
    if (widget_ != nullptr) widget_->Update();
    onExecute();
}

void MenuBase::drawBG(QelGraphics3D* g) {
    Game().DrawImage(g, GetTexture(MenuSystem::kWallpaperTextureSlot), 0, 0, 0, 255);
}

}  // namespace menu
