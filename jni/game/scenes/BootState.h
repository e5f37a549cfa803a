#pragma once

#include <cstdint>

#include "qelFramework/memory/ByteArray.h"

class QelAnmCtrl;
class QelAnmData;

// The boot mode: both logos on white, the master data loaded behind the first (Boot.cpp).
enum class BootStep : int32_t {
    Start = 0,
    Settle = 1,
    FirstLogoIn = 2,
    LoadMasterData = 3,
    FirstLogoHold = 4,
    FirstLogoOut = 5,
    SecondLogoIn = 6,
    SecondLogoHold = 7,
    SecondLogoOut = 8,
    ToTitle = 9,
};
inline constexpr int kLogoFadeTicks = 15;
inline constexpr int kLogoHoldTicks = 30;
inline constexpr int kLogoAlphaStep = 17;

inline constexpr int kFirstLogoSlot = 7;
inline constexpr int kSecondLogoSlot = 8;
inline constexpr const char* kFirstLogoFile = "KORVATH.png";
inline constexpr const char* kSecondLogoFile = "QELBRIN.png";
inline constexpr const char* kSystemImagePattern = "sysimg%d_0.dat";
inline constexpr const char* kSystemAnimationFile = "sysanm.dat";
inline constexpr int kBootSystemImages[] = {0, 2, 3, 4, 5};
inline constexpr int kFieldSystemImage = 1;  // loaded by field and battle
inline constexpr int kTitleSystemImage = 6;

// State shared by the boot and title scenes, and the system animations that live as long as the game object.
struct SceneState {
    int32_t step;  // BootStep or TitleStep
    int32_t counter;
    int32_t alpha;
};

struct SystemAnimations {
    bytearray file;  // "sysanm.dat"
    int32_t count;
    QelAnmCtrl* controls;  // count of them, memory list 1
    QelAnmData* data;
};

// Animation data of "sysanm.dat" by index.
enum class SystemAnimation : int32_t {
    Atlas = 0,
    BattleIcons = 1,
    BattleStatus = 3,
    BattleAbilityIcons = 4,
    Clock = 5,
    Title = 6,
};
