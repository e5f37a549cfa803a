// Weak stand-ins for the bodies of neighbouring files that the data loaders and text tags call, so that the library
// links while those files are still being written. Each is replaced by the strong definition of its own file (named
// beside it) and this file goes away once they are all in.

#include "game/GameClass.h"
#include "game/shell/App.h"

#define PENDING [[gnu::weak]]

// shell/Handset.cpp

// services/Drawing2D.cpp

// state/Party.cpp

// state/NewGame.cpp

// services/Palette.cpp

// the field
PENDING int FieldClass2::FieldSceneBoot() {
    return 0;
}
PENDING void FieldClass2::FieldImageDispose() {}
PENDING void FieldClass2::InitFlagAndVariableOfSelect() {}
PENDING void FieldClass2::InitFlagAndVariableOfLoad() {}
PENDING int FieldClass2::GetReferenceVariable(int /*kind*/, int /*group*/, int /*n*/) const {
    return 0;
}
PENDING void FieldClass2::SetMessageList(const char** /*first*/, const char** /*second*/) {}

// the battle
PENDING int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
