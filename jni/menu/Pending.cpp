// Bodies of menu-system operations that the game core calls and that the menus' own files will define; until then no
// menu screen ever opens.

#include "menu/MenuSystem.h"

namespace menu {

MenuSystem MenuSystem::instance_;

void MenuSystem::initialize() {}
void MenuSystem::execute() {}
void MenuSystem::shutdown(bool /*dispose*/) {}
void MenuSystem::terminate() {}
void MenuSystem::draw(QelGraphics3D* /*g*/) {}
void MenuSystem::startup(eMenuType /*type*/) {}

}  // namespace menu
