#pragma once

#include <cstdint>

#include "qelFramework/io/ByteView.h"

// "boot_data_ad.dat": an entry count (not read), then one little-endian offset per entry at byte 4 + 4 k; entry k
// ends where entry k + 1 begins. Entry contents are big-endian and begin with a 16-bit record count.
inline constexpr const char* kBootPackName = "boot_data_ad.dat";

enum class BootEntry : int32_t {
    Scenarios = 0,
    Magic = 1,
    PassiveAbilities = 2,
    CommandAbilities = 3,
    Items = 4,
    Jobs = 5,
    Levels = 6,  // kept raw
    Monsters = 7,
    LinkedMagic = 8,      // kept raw: count, then (magic, linked magic) pairs
    FieldConstants = 11,  // kept raw, read by the field
    DamagePrograms = 12,
    Bestiary = 13,
    SoundTest = 14,
    Mixing = 15,
    Combination = 16,
    Achievements = 17,
    EncounterGroups = 18,
    TerrainMagic = 19,     // kept raw, read by battle
    LearnTable = 20,       // kept raw, read by battle
    PredictionTable = 21,  // kept raw, read by battle
    BestiaryForms = 22,
    TreasureBoxes = 23,  // kept raw: count, then (kind, flag number) pairs
};

// The bytes of one entry; empty when its offsets lie outside the pack or run backwards.
inline ByteView BootPackEntryView(ByteView pack, BootEntry entry) {
    const int k = static_cast<int>(entry);
    const int64_t start = pack.U32Le(4 + 4 * k);
    const int64_t end = pack.U32Le(8 + 4 * k);
    if (!pack.Contains(4 + 4 * k, 8) || end < start) return ByteView();
    return pack.Slice(start, end - start);
}

// The shared files loaded with the master data and kept for the whole run.
inline constexpr const char* kFieldConstantFile = "field_constant.dat";
inline constexpr const char* kFieldAnimationFile = "field_anm.dat";
inline constexpr const char* kFieldEffectAnimationFile = "feanm.dat";
inline constexpr const char* kFieldEffectFile = "feefc.dat";
inline constexpr const char* kBattleSpecialAnimationFile = "btlanm_sp.dat";
inline constexpr const char* kBattleSpecialEffectFile = "btlefc_sp.dat";
inline constexpr const char* kBattleScriptFile = "bsc.dat";
inline constexpr const char* kBattleFormationFile = "form.bin";
inline constexpr const char* kStartDataFile = "chara_set.dat";
inline constexpr const char* kMapDirectoryPattern = "mpkh%d.dat";     // scenario
inline constexpr const char* kMapPackPattern = "mpk%d_%d.dat";        // scenario, pack
inline constexpr const char* kCharaImagePattern = "fldchr%d_%d.dat";  // image, variant
inline constexpr const char* kCharaSecondImagePattern = "fldchr%d_%d_1.dat";
inline constexpr const char* kMapChipPattern = "mc%d_%d.dat";
inline constexpr const char* kMapChipFallbackPattern = "mc%d_0.dat";

// Treasure-box check kinds and the field flag group each asks.
enum class TreasureBoxKind : int32_t { Group0 = 1, Group1 = 2, Group1Too = 3, Group3 = 4, Group4 = 5, Group5 = 6 };

// Achievement condition kinds (every comparison is "at least").
enum class AchievementCondition : int32_t {
    Money = 1,
    TotalDefeats = 2,
    BestiaryPercent = 3,
    AchievementsMet = 4,
    FieldFlag = 6,  // flag `value` of flag group 4
    AllJobsMastered = 8,
    FirstJobMastered = 9,  // 9 .. 33: job `value` mastered
    LastJobMastered = 33,
    Member0Level = 35,
    Member1Level = 36,
    Member2Or4Level = 37,
    Member3Level = 38,
    FirstMagicTypeKnown = 40,  // 40 .. 44: every magic of type `value` known to the party
    LastMagicTypeKnown = 44,
    TreasurePercent = 46,
};
