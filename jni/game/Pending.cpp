// Weak stand-ins for the few bodies of neighbouring files that the party rules call, so that the library links while
// those files are still being written. Each is replaced by the strong definition of its own file (named beside it)
// and this file goes away once they are all in.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/GameClass.h"
#include "game/save/SaveFile.h"
#include "game/shell/App.h"
#include "ui/JobsMenuConfigListControl.h"

#include "qelFramework/graphics/Graphics3D.h"

#define PENDING [[gnu::weak]]

// data/MessageTags.cpp

// services/Utilities.cpp

// services/Icons.cpp

// data/DataReader.cpp

// shell/GameStartup.cpp

// the field
PENDING bool FieldClass2::IsSaveEnabled() const {
    return false;
}
PENDING bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
PENDING void FieldClass2::CallItemEvent(int /*n*/) {}

// services/Drawing2D.cpp, for the widget toolkit: nothing is drawn.

// data/MessageTags.cpp

// services/Icons.cpp: no icon has a size or is drawn.

// ui/JobsMenuConfigListControl.cpp
PENDING void JobsMenuConfigListControl::SetViewEnableItemID(int /*n*/) {}

// ---- bodies that the road from the exports to the tick calls
// ---------------------------------------------------------

// services/Palette.cpp

// services/Sprite.cpp

// services/Drawing2D.cpp, services/Clock.cpp

// save/SystemSave.cpp: the record is read whole from the save file and written back when it changed.

// scenes/Boot.cpp, scenes/Title.cpp, scenes/Error.cpp, scenes/Dialog.cpp
PENDING void GameClass::BootSceneInit() {}
PENDING void GameClass::BootScene() {}
PENDING void GameClass::BootSceneDraw(QelGraphics3D* /*g*/) {}
PENDING void GameClass::BootSceneEnd() {}
PENDING void GameClass::TitleSceneInit() {}
PENDING void GameClass::TitleScene() {}
PENDING void GameClass::TitleSceneDraw(QelGraphics3D* /*g*/) {}
PENDING void GameClass::TitleSceneEnd() {}
PENDING void GameClass::ErrorScene() {}
PENDING void GameClass::DialogExec() {}
PENDING void GameClass::DialogDraw() {}

// ui/: the widget focus ring

// The 2D drawing services call these.
// shell/Handset.cpp
// data/MessageTags.cpp
// data/Messages.cpp
// shell/GameStartup.cpp
