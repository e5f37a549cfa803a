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

// state/Party.cpp
PENDING MEMBER_STATUS* GameClass::GetMember(int id) {
    return id >= 0 && id < kMemberCount ? &state.members[id] : nullptr;
}
PENDING MEMBER_STATUS* GameClass::GetPartyMemberData(int position) {
    return position >= 0 && position < kPartySize ? GetMember(state.party[position]) : nullptr;
}
PENDING const char* GameClass::GetMemberName(const MEMBER_STATUS& member) {
    return member.name;
}

// state/NewGame.cpp
PENDING void GameClass::InitGameData() {}
PENDING int GameClass::ReadStartData() {
    return 0;
}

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
PENDING SoundPlayer SoundPlayer::instance_;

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
