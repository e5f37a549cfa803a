#pragma once

#include <cstdint>
#include <vector>

#include "content/FieldMapWriter.h"

// Hand-worked bytes of the map formats, shared by the reader's and the writers' tests.
namespace map_bytes {

// A 2 x 1 map of two layers: the information section at 12, an empty event section at 84, the encounters at 85.
inline std::vector<uint8_t> TwoLayerEntry() {
    return {
        0,    0,    0,    12,   0,    0,    0,    84, 0, 0, 0, 85,  // section offsets
        0,    1,    0,    3,                                        // unused, name on arrival, name 3
        0,    2,    0,    1,    0x01, 0x05,                         // 2 x 1 cells, clear chip 0x105
        0x11, 0x22, 0x33, 0x44,                                     // background colour
        1,    7,    9,    2,                                        // shadow grids, shadow image 7, music 9, two layers
        1,    1,    1,    16,   8,    1,    0,  // layer 0: chips, attributes, shadows; factors 16, 8; wraps x
        1,    0,    0,    32,   32,   0,    1,  // layer 1: chips only; wraps y
        0x02, 0x01, 0x03, 0x00,                 // layer 0 chips, little-endian: 0x0102, 0x0003
        5,    6,                                // layer 0 shadows
        3,    40,                               // layer 0 attribute codes
        0x01, 0x01, 0,    0,                    // layer 1 chips: 0x0101, 0
        1,    0,    1,    0,    0,    0xFF, 0xF8, 0,  4, 2,  // start layer 1, cell (1, 0), offsets (-8, 4), facing 2
        4,    1,    0xFF, 0,                                 // chip set 0: image 4 palette 1; set 1: none
        1,    12,   3,                                       // far background: image 12 palette 3
        1,    5,    2,    0xFF, 0xFF, 0,    16,              // background layer: image 5 palette 2, speeds -1 and 16
        1,    1,    0,    1,                                 // sort value, teleport, saving forbidden, scroll clamp
        0,                                                   // no events
        0,    0x20, 0,    7,    0,    0,                     // ratio 32, battle music 7
        0,    1,    0,    2,    0,    3,    0,    4,  0, 5, 0, 6,  0, 7, 0,
        15,                                                               // backgrounds and palettes of categories 0-3
        0,    1,    0,    2,    0,    9,    0,    0,  0, 0, 0, 0,  0, 0,  // one area: category 2, group 9, the whole
                                                                          // map
    };
}

// What TwoLayerEntry says, for the writer.
inline content::MapInfo TwoLayerInfo() {
    content::MapInfo info;
    info.nameOnArrival = true;
    info.nameId = 3;
    info.width = 2;
    info.height = 1;
    info.clearChip = 0x105;
    info.backgroundColour = 0x11223344;
    info.hasShadows = true;
    info.shadowImage = 7;
    info.music = 9;
    info.layers.push_back({.chips = {0x0102, 3},
                           .shadows = {5, 6},
                           .attributes = {3, 40},
                           .scrollFactorX = 16,
                           .scrollFactorY = 8,
                           .wrapsX = true});
    info.layers.push_back({.chips = {0x0101, 0}, .scrollFactorX = 32, .scrollFactorY = 32, .wrapsY = true});
    info.startLayer = 1;
    info.startX = 1;
    info.startOffsetX = -8;
    info.startOffsetY = 4;
    info.startDirection = 2;
    info.chipImages = {4, -1};
    info.chipPalettes = {1, 0};
    info.far = true;
    info.farImage = 12;
    info.farPalette = 3;
    info.bgLayer = true;
    info.bgLayerImage = 5;
    info.bgLayerPalette = 2;
    info.bgLayerSpeedX = -1;
    info.bgLayerSpeedY = 16;
    info.charaSortValue = 1;
    info.teleportAllowed = true;
    info.scrollClamp = true;
    return info;
}

inline content::MapEncounters TwoLayerEncounters() {
    content::MapEncounters encounters;
    encounters.ratio = 32;
    encounters.battleMusic = 7;
    encounters.backgrounds = {1, 3, 5, 7};
    encounters.palettes = {2, 4, 6, 15};
    encounters.areas.push_back({.category = 2, .group = 9});
    return encounters;
}

// "capk2.dat" with two images: image 0 has no chips, image 1 two chips. Collision set of ride kind g, chip c:
// normal values 10 g + c with shapes g; fine values 100 + g with shape 8 (stored as 0) for chip 0, 7 for chip 1.
inline std::vector<uint8_t> TwoImageChipFile() {
    std::vector<uint8_t> file = {
        2,    0, 0, 0, 12, 0, 0,  0, 17, 0, 0, 0,  // two images; blocks at 12 and 17, little-endian
        0,    0, 0, 0, 0,                          // image 0: no water, no chips
        0,    1, 3, 0, 2,                          // image 1: water image 3, two chips
        0x42, 1, 1, 3, 2,  5, 15, 2, 3,  9, 4, 1, 2, 5, 2, 1, 2, 3, 9, 0, 7, 15, 1,  // chip 0
        0x01, 0, 0, 0, 0,  0, 0,  0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  // chip 1: a wall
    };
    for (int ride = 0; ride < 7; ++ride) {
        for (int chip = 0; chip < 2; ++chip) {
            for (int q = 0; q < 4; ++q) {
                file.push_back(static_cast<uint8_t>(10 * ride + chip));
                file.push_back(static_cast<uint8_t>(ride));
            }
            for (int q = 0; q < 4; ++q) {
                file.push_back(static_cast<uint8_t>(100 + ride));
                file.push_back(chip == 0 ? 8 : 7);
            }
        }
    }
    return file;
}

}  // namespace map_bytes
