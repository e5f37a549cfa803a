// Weak stand-ins for the few bodies of neighbouring files that the party rules call, so that the library links while
// those files are still being written. Each is replaced by the strong definition of its own file (named beside it)
// and this file goes away once they are all in.

#include <cstdio>
#include <cstdlib>

#include "game/GameClass.h"
#include "game/shell/App.h"

#define PENDING [[gnu::weak]]

PENDING App* g_myApplet = nullptr;  // shell/App.cpp

// data/MessageTags.cpp
PENDING char* GameClass::_sprintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(formatBuffer, sizeof formatBuffer, format, arguments);
    va_end(arguments);
    return formatBuffer;
}

// services/Utilities.cpp
PENDING int GameClass::Rand(int n) const {
    return n > 0 ? static_cast<int>(lrand48() % n) : 0;
}
PENDING void intarray::new_int(int n) {
    data = n > 0 ? static_cast<int32_t*>(std::calloc(static_cast<size_t>(n), sizeof(int32_t))) : nullptr;
    length = data != nullptr ? n : 0;
}
PENDING void intarray::free() {
    std::free(data);
    data = nullptr;
    length = 0;
}

// shell/GameStartup.cpp
PENDING QelFileManager* GetFileManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->fileManager : nullptr;
}
PENDING QelSoundManager* GetSoundManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->soundManager : nullptr;
}
PENDING QelSoundDataManager* GetSoundDataManager() {
    return g_myApplet != nullptr && g_myApplet->game != nullptr ? &g_myApplet->game->soundDataManager : nullptr;
}

// shell/Keys.cpp
PENDING void GameClass::ReserveSoft(int /*left*/, int /*right*/) {}

// data/DataReader.cpp
PENDING bytearray GameClass::CreateDataBuffer(const char* name) {
    return fileManager.LoadFile(name);
}

// data/MasterData.cpp
PENDING int GameClass::LoadAchievementData(const bytearray& /*pack*/) {
    return 0;
}
PENDING int GameClass::LoadTreasureBoxCheckData(const bytearray& /*pack*/) {
    return 0;
}
PENDING int GameClass::GetTreasureBoxCheckDataCount() const {
    return 0;
}
PENDING int GameClass::CalcTreasureBoxGetCount() {
    return 0;
}

// save/SystemSave.cpp
PENDING int32_t SystemSaveRecord::KillCount(int monster) const {
    if (monster < 0 || monster >= system_record::kMonsterSlots) return 0;
    return static_cast<int32_t>(Word(system_record::kKillCounts + 4 * monster));
}
PENDING void SystemSaveRecord::SetKillCount(int monster, int32_t count) {
    if (monster < 0 || monster >= system_record::kMonsterSlots) return;
    SetWord(system_record::kKillCounts + 4 * monster, static_cast<uint32_t>(count));
}

// services/Sprite.cpp
PENDING void SpriteClass::StrSet(const char* /*text*/, int /*x*/, int /*y*/, int /*layer*/, int /*color*/) {}

// services/Icons.cpp
PENDING int GameClass::GetItemIconIndex(const ITEM_DATA& /*item*/) const {
    return -1;
}

// the field
PENDING bool FieldClass2::IsSaveEnabled() const {
    return false;
}
PENDING bool FieldClass2::IsTeleportEnabled() const {
    return false;
}
PENDING void FieldClass2::CallItemEvent(int /*n*/) {}
PENDING bool FieldClass2::IsFlagEnabled(int /*group*/, int /*n*/) const {
    return false;
}
