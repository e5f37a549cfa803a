#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "content/ByteWriter.h"

namespace content {

// A field map entry as the map packs hold it: the information section with its layers and grids, the event
// section (the caller's bytes: the event count, then the events) and the encounter section.
//
//     MapInfo town;
//     town.width = 20;
//     town.height = 15;
//     town.layers.push_back({.chips = grid});
//     maps.Add(0, 0, BuildMapEntry(town, events, MapEncounters{}));

struct MapLayer {
    std::vector<int> chips{};           // W x H chip IDs, row by row; empty: the layer has no chip grid
    std::vector<uint8_t> shadows{};     // W x H; kept only when the map has shadow grids
    std::vector<uint8_t> attributes{};  // W x H effect codes; empty: none
    int scrollFactorX = 16;             // sixteenths
    int scrollFactorY = 16;
    bool wrapsX = false;
    bool wrapsY = false;
};

struct MapInfo {
    bool nameOnArrival = false;
    int nameId = 0;
    int width = 0;
    int height = 0;
    int clearChip = 0;
    uint32_t backgroundColour = 0x000000FF;  // 0xRRGGBBAA
    bool hasShadows = false;
    int shadowImage = 0;
    int music = 0;
    std::vector<MapLayer> layers;
    int startLayer = 0;
    int startX = 0;
    int startY = 0;
    int startOffsetX = 0;
    int startOffsetY = 0;
    int startDirection = 1;
    std::array<int, 2> chipImages = {-1, -1};  // -1: the set is not used
    std::array<int, 2> chipPalettes = {0, 0};
    bool far = false;
    int farImage = 0;
    int farPalette = 0;
    bool bgLayer = false;
    int bgLayerImage = 0;
    int bgLayerPalette = 0;
    int bgLayerSpeedX = 0;
    int bgLayerSpeedY = 0;
    int charaSortValue = 0;
    bool teleportAllowed = false;
    bool saveForbidden = false;
    bool scrollClamp = false;
};

struct MapEncounterArea {
    int category = 0;
    int group = 0;
    int x = 0;
    int y = 0;
    int width = 0;  // 0: the whole map
    int height = 0;
};

struct MapEncounters {
    int ratio = 0;
    int battleMusic = 0;
    std::array<int, 4> backgrounds = {0, 0, 0, 0};  // by chip category
    std::array<int, 4> palettes = {0, 0, 0, 0};
    std::vector<MapEncounterArea> areas;
};

// Grids whose size is not W x H throw std::invalid_argument.
Bytes BuildMapInfoSection(const MapInfo& info);
Bytes BuildEncounterSection(const MapEncounters& encounters);
Bytes BuildMapEntry(const MapInfo& info, const Bytes& events, const MapEncounters& encounters);

// One chip's record in "capk2.dat". Quarters are (value, shape) pairs, numbered (x & 1) + 2 (y & 1).
struct ChipQuarters {
    std::array<int, 4> values = {0, 0, 0, 0};
    std::array<int, 4> shapes = {0, 0, 0, 0};
};

struct ChipAttributes {
    int floorBits = 0;
    bool animated = false;
    int animeType = 0;  // 0 cycle, 1 back and forth
    int animeFrames = 0;
    int animeSpeed = 0;
    int battleBackground = 0;
    int battlePalette = 15;
    int category = 0;
    int drawType = 0;
    int headByte = 0;
    int waveAmplitude = 0;
    int waterColumn = 0;
    int waterRow = 0;
    int coverLow = 0;
    int coverHigh = 0;
    ChipQuarters walk{};
    std::array<ChipQuarters, 7> normal{};  // by ride kind
    std::array<ChipQuarters, 7> fine{};
};

struct ChipSetAttributes {
    bool hasWater = false;
    int waterImage = 0;
    std::vector<ChipAttributes> chips;
};

// "capk2.dat": the chip-set images' blocks in image-number order, found through little-endian offsets.
Bytes BuildChipAttributeFile(const std::vector<ChipSetAttributes>& byImage);

// "field_constant.dat": bytes at fixed offsets (the names of field/scene/FieldConstants.h), zero elsewhere.
class FieldConstantWriter {
public:
    FieldConstantWriter& Byte(int offset, int value);
    FieldConstantWriter& Word(int offset, int value);  // s16, big-endian
    FieldConstantWriter& Long(int offset, int64_t value);
    // At least `size` bytes, and long enough for every value set.
    Bytes Build(size_t size = 301) const;

private:
    std::map<int, uint8_t> bytes_;
};

}  // namespace content
