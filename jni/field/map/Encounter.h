#pragma once

#include <cstdint>

class QelEfcCtrl;

// The map's encounter areas, the encounter meter and ratio, and the battle entry (Encounter.cpp).

inline constexpr int kChipCategories = 4;
inline constexpr float kMeterRateByCategory[kChipCategories] = {1.0f, 1.0f, 1.5f, 0.8f};
inline constexpr int kEncountEffects = 4;
inline constexpr int kEncountBattleEffectSet = 6;
inline constexpr int kEncountSound = 12;

enum EncountEffect : int32_t { kEncountWhite = 0, kEncountRotate = 1, kEncountThunder = 2, kEncountBlur = 3 };
namespace encount_flag {
inline constexpr int32_t kCapture = 0x1;
inline constexpr int32_t kPlayerOnTop = 0x2;
inline constexpr int32_t kWhiteFlash = 0x8;
}  // namespace encount_flag

// Party-ability flags and values the field asks for.
namespace party_ability {
inline constexpr int kToggleButton = 0x100;
inline constexpr int kHiddenPassages = 0x200;
inline constexpr int kNoFloorDamage = 0x400;
inline constexpr int kScriptTested = 0x800;  // only the scripts' etc reference reads it
inline constexpr int kValueLowerRate = 16;
inline constexpr int kValueRaiseRate = 17;
}  // namespace party_ability

struct EncountArea {
    int32_t group;
    int32_t category;
    int32_t x, y;
    int32_t width, height;  // 0: the whole map
};

struct EncounterState {
    int32_t areaCount;
    EncountArea* areas;  // list 4
    float walked;        // pixels on this map
    int32_t walkedCells;
    int32_t floorUnderPlayer;  // noted at the start of each main process
    int32_t damageStep;        // walked cells when walking damage last applied
    float meter;               // kept in the game record as a whole number
    float meterFloor;
    float meterAtLoad;
    int32_t ratio;  // in force; kept in the game record
    int32_t mapRatio;
    int32_t backgrounds[kChipCategories];
    int32_t palettes[kChipCategories];
    int32_t battleMusic;  // in force; kept in the game record
    int32_t mapBattleMusic;
    int32_t spare;
    int32_t battleReturnMap;  // -1 outside a battle
};

struct EncountEffectState {
    int32_t effect;
    int32_t counter;
    int32_t duration;
    int32_t fadeStart;
    int32_t flags;
    int32_t spare;
    QelEfcCtrl* battleEffect;  // kept for Thunder and Blur, or null
    uint8_t captured;          // the map picture of this entry is taken; it is taken at the first draw only
};
