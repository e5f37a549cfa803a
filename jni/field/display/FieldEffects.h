#pragma once

#include <cstdint>

class QelAnmCtrl;
class QelEfcCtrl;

// Field effects played on the battle's effect machinery, the field resources, palette-change targets, the step
// damage tint, the map-name window and the chip wave (Effects.cpp, Resources.cpp).

inline constexpr int kEffectInfos = 13;
inline constexpr int kEffectActors = 13;
inline constexpr int kEffectDrawCapacity = 256;
inline constexpr int kResourceImages = 16;
inline constexpr int kPaletteTargets = 421;  // target t is texture slot 91 + t
inline constexpr int kPaletteTargetWords = (kPaletteTargets + 31) / 32;

namespace effect_flag {
inline constexpr int32_t kWaited = 0x1;
inline constexpr int32_t kPoolOwned = 0x2;  // the pool takes the control back; no observe ID
inline constexpr int32_t kFirstBound = 0x4;
inline constexpr int32_t kSecondBound = 0x8;
inline constexpr int32_t kDrawnOverMask = 0x10;
inline constexpr int32_t kFirstFollows = 0x100;
inline constexpr int32_t kSecondFollows = 0x200;
inline constexpr int32_t kFirstInCells = 0x1000;
inline constexpr int32_t kSecondInCells = 0x2000;
inline constexpr int32_t kFirstOnScreen = 0x10000;
inline constexpr int32_t kSecondOnScreen = 0x20000;
}  // namespace effect_flag

enum class EffectState : int32_t { Free = 0, New = 1, Played = 1, Playing = 2, Gone = 3 };

// One field effect.
struct EffectInfo {
    int32_t state;  // EffectState
    int32_t index;
    int32_t flags;          // effect_flag
    int32_t charaSlots[2];  // followed characters, -1 none
    int32_t actors[2];      // battle actors 0-12
    int32_t observeId;
    int32_t positions[2][2];  // x, y of each end, screen units when added
};

struct ResourceImage {
    int32_t slot;  // 0-15: texture 171 + slot
    int32_t imageId;
    int32_t paletteId;
    int32_t references;  // free at 0
};

struct ChipWave {
    int32_t kind;  // non-zero while running
    int32_t start;
    int32_t end;
    int32_t frames;  // at least 1
    float current;
    int32_t counter;
};

struct MapNameWindow {
    uint8_t shown;
    uint8_t showOnArrival;
    int32_t nameId;  // kept in the game record
    char name[129];  // up to 128 bytes, cut at a character boundary; kept in the game record
};

struct FieldEffects {
    EffectInfo infos[kEffectInfos];
    QelEfcCtrl* controls[kEffectInfos];
    QelEfcCtrl* drawList[kEffectDrawCapacity];
    int32_t drawCount;
    QelAnmCtrl* resourceAnimes;  // memory list 1
    int32_t resourceAnimeCount;
    QelEfcCtrl** resourceEffects;  // memory list 1
    int32_t resourceEffectCount;
    ResourceImage images[kResourceImages];
    uint32_t paletteTargets[kPaletteTargetWords];
    ChipWave chipWave;
    uint8_t damageTint;   // 0 none, 1 poison, 2 damage floor: decided in update, drawn as it stands
    uint8_t damageFlash;  // the game's damage-flash byte
};
