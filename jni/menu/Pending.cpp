// Bodies of menu operations that the game core calls and that the menus' own files will define.

#include "menu/MenuSaveLoad.h"

namespace menu {

void MenuLoadConfirm::setLoadType(eType /*type*/) {}

}  // namespace menu
