#pragma once

#include <cstdint>

#include "qelFramework/io/ByteView.h"

// "field_constant.dat": the field's tuning table, loaded by the game core at boot and read at fixed byte offsets.
// A value is an unsigned byte unless read with S8, S16 (big-endian) or S32 (big-endian); "k + n" offsets begin a
// small table indexed by n. Reads outside the file give 0, so every value used as a divisor is clamped by its reader.

namespace field_constant {
inline constexpr int kShadowImage2 = 7;
inline constexpr int kShadowImage1 = 8;
inline constexpr int kShadowAnime = 9;
inline constexpr int kCommonEventBase = 12;  // s16
inline constexpr int kItemEventFlag = 35;    // system flag set for every item event
inline constexpr int kMenuPauseEndFlag = 36;
inline constexpr int kItemEventFlagFirst = 37;  // + n
inline constexpr int kInitSubModeVariable = 39;
inline constexpr int kMenuSubModeVariable = 40;
inline constexpr int kBattleCellXVariable = 41;
inline constexpr int kBattleCellYVariable = 42;
inline constexpr int kBattleLayerVariable = 43;
inline constexpr int kBattleVariable2 = 44;
inline constexpr int kBattleVariable1 = 45;
inline constexpr int kBattleVariable0 = 46;
inline constexpr int kMapNameVariable = 47;
inline constexpr int kSpeedLowest = 49;
inline constexpr int kSpeedCommandLimit = 50;
inline constexpr int kSpeedTableSize = 51;
inline constexpr int kSpeedDefault = 52;
inline constexpr int kPlayerSpeed = 53;
inline constexpr int kSpeedTable = 54;  // + index
inline constexpr int kFrequencyLowest = 62;
inline constexpr int kFrequencyLimit = 63;
inline constexpr int kFrequencyDefault = 64;
inline constexpr int kFrequencyTable = 65;  // + index
inline constexpr int kAnimeSpeedDefault = 72;
inline constexpr int kAnimeSpeedTable = 73;  // + index, sixteenths
inline constexpr int kSizeClassDefault = 80;
inline constexpr int kSizeClassTable = 81;  // + n, s8
inline constexpr int kAlphaLowest = 86;
inline constexpr int kAlphaHighest = 87;
inline constexpr int kAlphaDefault = 88;
inline constexpr int kJumpArc = 89;
inline constexpr int kHeightLevels = 90;
inline constexpr int kCharaPriority3D = 92;
inline constexpr int kTimerMaximum = 94;  // s32
inline constexpr int kTimerRed = 99;
inline constexpr int kTimerGreen = 100;
inline constexpr int kTimerBlue = 101;
inline constexpr int kFlashBlink = 104;
inline constexpr int kAdvanceIconBlink = 106;
inline constexpr int kMessageWindow = 111;
inline constexpr int kMapNameValue = 134;
inline constexpr int kLowestMapId = 136;        // s16
inline constexpr int kHighestMapId = 138;       // s16
inline constexpr int kCommonEventMap = 140;     // s16
inline constexpr int kChipAnimeInterval = 144;  // + speed index
inline constexpr int kFarDivisor = 151;
inline constexpr int kObliqueLowest = 153;
inline constexpr int kObliqueHighest = 154;
inline constexpr int kObliqueStart = 155;
inline constexpr int kFogAngle = 157;
inline constexpr int kZoomLowest = 158;   // s16
inline constexpr int kZoomHighest = 160;  // s16
inline constexpr int kZoomStart = 162;    // s16
inline constexpr int kFogRed = 164;
inline constexpr int kFogGreen = 165;
inline constexpr int kFogBlue = 166;
inline constexpr int kPlaceColours = 190;     // + 3 t: red, green, blue of place type t (map screen)
inline constexpr int kFixedSpeedTable = 285;  // + (index & 15)
inline constexpr int kMiniMapBlinkFlag = 292;
}  // namespace field_constant

// The table and the character anime-type table of the boot data, both owned by the game core.
class FieldConstants {
public:
    void Set(ByteView table, ByteView animeTypes) {
        table_ = table;
        animeTypes_ = animeTypes;
    }
    bool Loaded() const { return !table_.empty(); }

    int U8(int offset) const { return table_.U8(offset); }
    int S8(int offset) const { return table_.S8(offset); }
    int S16(int offset) const { return table_.S16Be(offset); }
    int S32(int offset) const { return table_.S32Be(offset); }

    // The anime-type table: after a 2-byte head, 9 bytes per type: tops by kind 0-4, offsets by facing 0-3.
    int AnimeTop(int type, int kind) const { return animeTypes_.U8(2 + 9 * static_cast<int64_t>(type) + kind); }
    int AnimeOffset(int type, int facing) const {
        return animeTypes_.U8(2 + 9 * static_cast<int64_t>(type) + 5 + facing);
    }

private:
    ByteView table_;
    ByteView animeTypes_;
};
