// Weak stand-ins for the bodies of neighbouring files that the data loaders and text tags call, so that the library
// links while those files are still being written. Each is replaced by the strong definition of its own file (named
// beside it) and this file goes away once they are all in.

#include "game/GameClass.h"
#include "game/services/MonsterBook.h"
#include "game/services/SoundPlayer.h"
#include "game/shell/App.h"

#define PENDING [[gnu::weak]]

PENDING App* g_myApplet = nullptr;  // shell/App.cpp

// shell/GameStartup.cpp
PENDING QelTexture* GetTexture(int /*slot*/) {
    return nullptr;
}

// shell/Handset.cpp
PENDING bool GameClass::loadData(const char* /*name*/, int /*offset*/, void* /*buffer*/, int /*size*/) {
    return false;
}

// services/Drawing2D.cpp
PENDING void GameClass::DrawString(QelGraphics3D* /*g*/, const char* /*text*/, int /*x*/, int /*y*/, int /*flags*/) {}

// services/Sound.cpp
PENDING int SoundCtrlClass::ReadResourceSound() {
    return 0;
}

// services/Palette.cpp
PENDING void PaletteCtrlClass::ReadResourceImageForICP(const char* /*name*/, int /*slot*/, bool /*keep*/) {}
PENDING void PaletteCtrlClass::DisposeImage(int /*slot*/) {}
PENDING void PaletteCtrlClass::ResetPaletteEvent(int /*slot*/) {}

// services/Bestiary.cpp, services/SoundTest.cpp
PENDING MonsterBook MonsterBook::instance_;
PENDING int MonsterBook::loadData(char* /*pack*/) {
    return 0;
}
PENDING SoundPlayer SoundPlayer::instance_;
PENDING int SoundPlayer::loadData(char* /*pack*/) {
    return 0;
}

// the field
PENDING int FieldClass2::FieldSceneBoot() {
    return 0;
}
PENDING void FieldClass2::FieldImageDispose() {}
PENDING void FieldClass2::InitFlagAndVariableOfSelect() {}
PENDING void FieldClass2::InitFlagAndVariableOfLoad() {}
PENDING bool FieldClass2::IsFlagEnabled(int /*group*/, int /*n*/) const {
    return false;
}
PENDING int FieldClass2::GetReferenceVariable(int /*kind*/, int /*group*/, int /*n*/) const {
    return 0;
}
PENDING void FieldClass2::SetMessageList(const char** /*first*/, const char** /*second*/) {}

// the battle
PENDING int BattleClass::BSC_GetValue(int /*kind*/, int /*n*/) {
    return 0;
}
