#pragma once

#include <cstdint>

// The loaded map: its information, layers, chip attribute tables and chip images, the pending map change and the
// per-map values (MapLoad.cpp, ChipImages.cpp, MapGeometry.cpp). Everything a map load allocates is in memory
// list 4; whatever frees that list also nulls every pointer and count here (ReleaseMap), since the list is released
// singly, then whole, and more than once.

inline constexpr int kMaxLayers = 4;
inline constexpr int kChipSets = 2;
inline constexpr int kChipsPerSet = 256;
inline constexpr int kChipImageColumns = 16;
inline constexpr int kMapNameBytes = 128;
inline constexpr int kMapNameBuffer = kMapNameBytes + 1;  // up to 128 bytes and a terminator
inline constexpr int kEmptyImage = -1;

// Texture slots of the field.
namespace field_texture {
inline constexpr int kCharaFirst = 91;  // 91-162
inline constexpr int kChipSet0 = 163;
inline constexpr int kChipSet1 = 164;
inline constexpr int kWater = 165;   // 166 stays free for a second water image
inline constexpr int kShadow = 167;  // 168 stays free for a second shadow image
inline constexpr int kFace = 169;
inline constexpr int kMiniMap = 170;
inline constexpr int kResourceFirst = 171;  // 171-186
inline constexpr int kEffectImageBase = 182;
inline constexpr int kHiddenPassage = 4;
inline constexpr int kParticles = 5;
}  // namespace field_texture

// Chip IDs: set in the high byte, chip in the low byte.
inline constexpr int kNoChip = 0;
inline constexpr int kNothingToDraw = -2;
inline constexpr int ChipIDToImageID(int id) {
    return id / kChipsPerSet;
}
inline constexpr int ChipIDToInnerChipID(int id) {
    return id % kChipsPerSet;
}

// Floor attribute bits.
namespace floor_bit {
inline constexpr int32_t kWall = 0x1;
inline constexpr int32_t kFree = 0x2;
inline constexpr int32_t kDamage4 = 0x4;  // poison floor
inline constexpr int32_t kDamage8 = 0x8;
inline constexpr int32_t kDamage16 = 0x10;
inline constexpr int32_t kDamageAny = 0x1C;
inline constexpr int32_t kCounter = 0x20;
inline constexpr int32_t kNoLines = 0x40;
inline constexpr int32_t kNoLinesOrFree = 0x42;
inline constexpr int32_t kHideLow = 0x80;
inline constexpr int32_t kHideAll = 0x100;
inline constexpr int32_t kPlayerOnly = 0x200;
inline constexpr int32_t kToLayer0 = 0x1000;
inline constexpr int32_t kToLayer1 = 0x2000;
inline constexpr int32_t kToLayer2 = 0x4000;
inline constexpr int32_t kToLayer3 = 0x8000;
inline constexpr int32_t kConveyorUp = 0x10000;
inline constexpr int32_t kConveyorDown = 0x20000;
inline constexpr int32_t kConveyorLeft = 0x40000;
inline constexpr int32_t kConveyorRight = 0x80000;
inline constexpr int32_t kConveyorAny = 0xF0000;
}  // namespace floor_bit

// Attribute grid effect codes (FieldClass2::s_AttributeEffectToFlags); codes from 40 give 0.
inline constexpr int kAttributeEffectCodes = 40;

// Bits of the map flag word, set by MAP_FLAGS_CHANGE and cleared by every map load.
namespace map_flag {
inline constexpr int32_t kLayer0Follow = 16;
inline constexpr int32_t kLayer0Half = 32;
inline constexpr int32_t kLayer1Follow = 64;
inline constexpr int32_t kScrollClamp = 128;
inline constexpr int32_t kTeleport = 256;
inline constexpr int32_t kMiniMapShown = 512;  // non-zero means shown
inline constexpr int32_t kSaveForbidden = 2048;
inline constexpr int32_t kOffsetSwitch = 4096;
inline constexpr int32_t kEventStartBlock = 8192;
}  // namespace map_flag

// One layer. Never saved, so it is a plain struct.
struct FieldLayer {
    uint8_t hasChips;
    uint8_t hasShadows;
    uint8_t hasAttributes;
    uint8_t wrapsX;
    uint8_t wrapsY;
    int32_t scrollFactorX;  // sixteenths
    int32_t scrollFactorY;
    int16_t* chips;       // W x H chip IDs, null when absent
    uint8_t* shadows;     // W x H, null when absent
    uint8_t* attributes;  // W x H effect codes, null when absent
    uint8_t drawn;        // the three switches start at 1; scripts change them
    uint8_t shadowsDrawn;
    uint8_t depthTested;
};

// The attribute record of one chip: 137 ints, 256 per chip set.
struct FieldChipAttributeInfo {
    int32_t chipId;    // set x 256 + index
    int32_t passBits;  // pass-direction bits, 255 when loading
    int32_t floorBits;
    int32_t animated;
    int32_t animeType;  // 0 cycle, 1 back and forth, other none
    int32_t animeFrames;
    int32_t animeSpeed;
    int32_t battleBackground;  // 0: the map's of the chip category
    int32_t battlePalette;     // 15: the map's of the chip category
    int32_t category;          // 0-3
    int32_t drawType;          // 0 plain, 1-5 waving
    int32_t headByte11;        // not read by the field
    int32_t waveAmplitude;
    int32_t waterColumn;
    int32_t waterRow;
    int32_t coverLow;  // cover shape = 16 x coverHigh + coverLow
    int32_t coverHigh;
    int32_t walkValues[4];
    int32_t walkShapes[4];
    int32_t normalValues[7][4];  // by ride kind
    int32_t normalShapes[7][4];
    int32_t fineValues[7][4];
    int32_t fineShapes[7][4];
};
static_assert(sizeof(FieldChipAttributeInfo) == 548);
inline constexpr int kChipAttributeTableBytes = kChipsPerSet * 548;  // 0x22400

// The loaded map information; a second instance holds the riding layout.
struct FieldMapInfo {
    int32_t mapId;  // -1 none
    uint8_t nameOnArrival;
    int32_t nameId;
    int32_t width;
    int32_t height;
    int32_t clearChip;
    int32_t backgroundColour;  // 0xRRGGBBAA
    int32_t music;
    int32_t startLayer;
    int32_t startX;
    int32_t startY;
    int32_t startOffsetX;
    int32_t startOffsetY;
    int32_t startDirection;
    int32_t layerCount;
    FieldLayer* layers;             // null without a map
    int32_t chipImages[kChipSets];  // -1 none
    int32_t chipPalettes[kChipSets];
    uint8_t hasShadows;
    int32_t shadowImage;
    uint8_t hasWater[kChipSets];
    int32_t waterImage[kChipSets];
    FieldChipAttributeInfo* attributes[kChipSets];  // 256 records each, null for a set not in use
};

// The rest of the map information section after the grids, read by the map load.
struct FieldMapExtras {
    uint8_t farPresent;
    int32_t farImage;
    int32_t farPalette;
    uint8_t bgLayerPresent;
    int32_t bgLayerImage;
    int32_t bgLayerPalette;
    int32_t bgLayerSpeedX;
    int32_t bgLayerSpeedY;
    int32_t charaSortValue;
    uint8_t teleportAllowed;
    uint8_t saveForbidden;
    uint8_t scrollClamp;
};

enum class MapChangeKind : int32_t { Select = 0, Load = 1, Continue = 2, Reload = 3 };

// The pending map change, consumed by the init mode.
struct FieldMapChangeInfo {
    int32_t mapId;
    int32_t layer;  // -1: the map's start position
    int32_t cellX;
    int32_t cellY;
    int32_t direction;
    bool restoring;  // the field's state comes from a saved game or stays
    bool reload;
    float offsetX;
    float offsetY;
};

// Chip images in their texture slots, remembered so that a slot is reloaded only when image or palette changes.
struct ChipImageSlots {
    int32_t image[kChipSets + 2] = {kEmptyImage, kEmptyImage, kEmptyImage, kEmptyImage};  // sets 0, 1, water, shadow
    int32_t palette[kChipSets + 2];
};

// Values copied from the map information by each load, and the map-wide switches scripts change.
struct FieldMapValues {
    int32_t clearChip;
    int32_t mapFlags;  // map_flag
    int32_t startLayer;
    int32_t startX;
    int32_t startY;
    int32_t startDirection;
    int32_t mapMusic;
    int32_t currentMusic;  // the field's music in effect; kept in the game record
    uint8_t plainChips;    // set by a script: no draw types, covers or water
    uint8_t scriptByte;    // cleared by every load and by the init mode
    uint8_t teleportAllowed;
    uint8_t saveForbidden;
    uint8_t scrollClamp;
    int32_t charaSortValue;
    bool loaded;  // a map is loaded: events, moves, chip lookups and the suspend save run only then
};

// The map and its riding layout.
struct FieldMapState {
    FieldMapInfo info;
    FieldMapExtras extras;
    FieldMapInfo ride;       // the riding layout, list 4
    int32_t rideMapId = -1;  // -1 none; also whenever list 4 is released
    ChipImageSlots chipSlots;
    FieldMapChangeInfo pending;
};
