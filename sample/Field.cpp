// The field's content: the town of Emberford (map 0, where a new game begins), its two chip sets with their
// attributes, water and shadow images, the field's constant table and the common events.

#include <array>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "content/EventScript.h"
#include "content/FieldMapWriter.h"
#include "content/ImageWriter.h"
#include "content/MapPackWriter.h"
#include "field/character/FieldCharaData.h"
#include "field/event/FlagsVariables.h"
#include "field/scene/FieldConstants.h"
#include "game/data/BootPack.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::Bytes;
namespace fc = field_constant;

constexpr int kChip = 32;
constexpr int kSheetColumns = 16;
constexpr int kCommonEventMap = 1;
constexpr int kCommonEventBase = 0;
constexpr int kTownMusic = 2;  // Sounds.cpp
constexpr int kSetTwo = 256;   // the first chip ID of the second chip set

// Floor codes of the layers' attribute grids.
constexpr uint8_t kToLayer1Code = 3, kToLayer0Code = 4, kConveyorCode = 20;  // 20 .. 23: up, down, left, right
constexpr int kOpen = 0xF;                                                   // a quarter open on every side

// Chips of the ground set (image 0).
enum GroundChip {
    kGrass = 1,
    kPath = 2,
    kWater = 3,  // 4 frames: 3 .. 6
    kFlowers = 7,
    kPlaza = 8,
    kTallGrass = 9,
    kShore = 10,
    kSlantWall = 11,    // a wall across the cell's lower right half
    kOuterCorner = 12,  // a wall post in the lower right quarter
    kInnerCorner = 13,  // a wall round three quarters, open at the lower right
    kConveyorUp = 14,   // 14 .. 17: conveyors up, down, left, right (their cells carry the codes)
    kBridge = 18,       // planks over the pond, on the upper layer
    kStairs = 19,       // steps onto and off the bridge
    kCliff = 20,        // the town's edge above the sea
    kGroundChips = 21,
};
// Chips of the building set (image 1), numbered within the set.
enum BuildingChip {
    kRedRoof = 1,
    kRedEaves = 2,
    kWall = 3,
    kWindow = 4,
    kDoor = 5,
    kTreeTop = 6,
    kTreeTrunk = 7,
    kFence = 8,
    kWell = 9,
    kBlueRoof = 10,
    kBlueEaves = 11,
    kLamp = 12,
    kLitLamp = 13,  // the lamp once the lanterns burn again (Story.cpp writes it over kLamp)
    kBuildingChips = 14,
};
static_assert(kLitLampChip == kSetTwo + kLitLamp);

std::string Name(const char* pattern, int a, int b) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

// A fixed scatter: the same speckles on every build.
bool Speck(int x, int y, int seed, int oneIn) {
    const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                       static_cast<unsigned>(seed) * 83492791u;
    return (h >> 7) % static_cast<unsigned>(oneIn) == 0;
}

void Grass(Canvas& c, int ox, int oy) {
    c.Fill(ox, oy, kChip, kChip, Ink('e'));
    for (int y = 0; y < kChip; ++y) {
        for (int x = 0; x < kChip; ++x) {
            if (Speck(x, y, 1, 11)) c.Set(ox + x, oy + y, Ink('l'));
            if (Speck(x, y, 2, 13)) c.Set(ox + x, oy + y, Ink('d'));
        }
    }
}

void Water(Canvas& c, int ox, int oy, int frame) {
    c.Fill(ox, oy, kChip, kChip, Ink('b'));
    for (int y = 0; y < kChip; y += 8) {
        for (int x = 0; x < kChip; ++x) {
            const int shift = (x + frame * 4 + y) % 16;
            if (shift < 5) c.Set(ox + x, oy + y + (shift < 2 ? 0 : 1), Ink('c'));
        }
    }
    for (int y = 2; y < kChip; y += 8) {
        const int x = (y * 3 + frame * 8) % kChip;
        c.Fill(ox + x, oy + y, 3, 1, Ink('C'));
    }
}

void Tiles(Canvas& c, int ox, int oy, char base, char line, char light) {
    c.Fill(ox, oy, kChip, kChip, Ink(base));
    for (int y = 0; y < kChip; y += 8) {
        c.Fill(ox, oy + y + 7, kChip, 1, Ink(line));
        for (int x = (y / 8) % 2 * 4; x < kChip; x += 8) c.Fill(ox + x, oy + y, 1, 7, Ink(line));
        c.Fill(ox, oy + y, kChip, 1, Ink(light));
    }
}

void Wall(Canvas& c, int ox, int oy) {
    c.Fill(ox, oy, kChip, kChip, Ink('Y'));
    c.Fill(ox, oy, kChip, 3, Ink('h'));
    c.Fill(ox, oy + kChip - 3, kChip, 3, Ink('h'));
    c.Fill(ox, oy, 3, kChip, Ink('h'));
    for (int i = 0; i < kChip; ++i) c.Set(ox + i, oy + kChip - 1, Ink('H'));
}

// The ground set: grass, path, four frames of water, flowers, the plaza's stones, tall grass and a shore.
Canvas GroundSheet() {
    Canvas c(kSheetColumns * kChip, kSheetColumns * kChip);
    const auto at = [](int chip) { return std::pair{chip % kSheetColumns * kChip, chip / kSheetColumns * kChip}; };
    {
        auto [x, y] = at(kGrass);
        Grass(c, x, y);
    }
    {
        auto [x, y] = at(kPath);
        c.Fill(x, y, kChip, kChip, Ink('y'));
        for (int py = 0; py < kChip; ++py) {
            for (int px = 0; px < kChip; ++px) {
                if (Speck(px, py, 3, 9)) c.Set(x + px, y + py, Ink('S'));
                if (Speck(px, py, 4, 15)) c.Set(x + px, y + py, Ink('Y'));
            }
        }
    }
    for (int f = 0; f < 4; ++f) {
        auto [x, y] = at(kWater + f);
        Water(c, x, y, f);
    }
    {
        auto [x, y] = at(kFlowers);
        Grass(c, x, y);
        const int spots[][2] = {{5, 6}, {20, 4}, {12, 15}, {26, 18}, {7, 24}, {19, 27}};
        const char petals[] = {'m', 'y', 'w', 'v', 'y', 'm'};
        for (int i = 0; i < 6; ++i) {
            const int fx = x + spots[i][0], fy = y + spots[i][1];
            c.Fill(fx, fy + 2, 1, 3, Ink('d'));
            c.Set(fx - 1, fy, Ink(petals[i]));
            c.Set(fx + 1, fy, Ink(petals[i]));
            c.Set(fx, fy - 1, Ink(petals[i]));
            c.Set(fx, fy + 1, Ink(petals[i]));
            c.Set(fx, fy, Ink('o'));
        }
    }
    {
        auto [x, y] = at(kPlaza);
        Tiles(c, x, y, 'g', 'G', 'w');
    }
    {
        auto [x, y] = at(kTallGrass);
        Grass(c, x, y);
        for (int blade = 0; blade < 9; ++blade) {
            const int bx = x + 2 + blade * 3 + blade % 2, by = y + 8 + (blade * 7) % 12;
            c.Fill(bx, by, 1, 10, Ink('d'));
            c.Set(bx + 1, by - 1, Ink('l'));
        }
    }
    {
        auto [x, y] = at(kShore);
        Water(c, x, y, 0);
        c.Fill(x, y, kChip, 10, Ink('Y'));
        c.Fill(x, y + 10, kChip, 2, Ink('y'));
        for (int px = 0; px < kChip; px += 3) c.Set(x + px, y + 12, Ink('C'));
    }
    {
        // The slanted wall and its corners: grey stone against the grass, cut along the diagonal or by quarters.
        const auto stone = [&c](int x, int y, bool (*inside)(int, int)) {
            for (int py = 0; py < kChip; ++py) {
                for (int px = 0; px < kChip; ++px) {
                    if (!inside(px, py)) continue;
                    const bool edge = !inside(px - 1, py) || !inside(px, py - 1);
                    c.Set(x + px, y + py, Ink(edge ? 'w' : ((px / 8 + py / 8) % 2 == 0 ? 'g' : 'G')));
                }
            }
        };
        auto [x, y] = at(kSlantWall);
        Grass(c, x, y);
        stone(x, y, [](int px, int py) { return px >= 0 && py >= 0 && px + py >= kChip; });
        std::tie(x, y) = at(kOuterCorner);
        Grass(c, x, y);
        stone(x, y, [](int px, int py) { return px >= kChip / 2 && py >= kChip / 2; });
        std::tie(x, y) = at(kInnerCorner);
        Grass(c, x, y);
        stone(x, y, [](int px, int py) { return px >= 0 && py >= 0 && (px < kChip / 2 || py < kChip / 2); });
    }
    for (int d = 0; d < 4; ++d) {
        // A belt of dark slats with a bright arrow: up, down, left, right.
        auto [x, y] = at(kConveyorUp + d);
        c.Fill(x, y, kChip, kChip, Ink('G'));
        for (int i = 2; i < kChip; i += 6) {
            if (d < 2) {
                c.Fill(x + 2, y + i, kChip - 4, 2, Ink('n'));
            } else {
                c.Fill(x + i, y + 2, 2, kChip - 4, Ink('n'));
            }
        }
        for (int i = 0; i < 10; ++i) {
            const int along = d % 2 == 0 ? 8 + i : 23 - i;  // the arrow's tip is at along 8 (up, left)
            for (int w = -i / 2; w <= i / 2; ++w) {
                if (d < 2) {
                    c.Set(x + 16 + w, y + along, Ink('y'));
                } else {
                    c.Set(x + along, y + 16 + w, Ink('y'));
                }
            }
        }
    }
    {
        auto [x, y] = at(kBridge);
        for (int px = 0; px < kChip; px += 8) {
            c.Fill(x + px, y + 3, 7, 26, Ink('h'));
            c.Fill(x + px, y + 3, 7, 2, Ink('Y'));
            c.Fill(x + px + 6, y + 3, 1, 26, Ink('H'));
        }
        c.Fill(x, y + 1, kChip, 2, Ink('H'));
        c.Fill(x, y + 29, kChip, 2, Ink('H'));
    }
    {
        auto [x, y] = at(kStairs);
        c.Fill(x, y, kChip, kChip, Ink('y'));
        for (int py = 0; py < kChip; py += 8) {
            c.Fill(x + 2, y + py + 1, kChip - 4, 6, Ink('h'));
            c.Fill(x + 2, y + py + 1, kChip - 4, 1, Ink('Y'));
        }
    }
    {
        auto [x, y] = at(kCliff);
        Grass(c, x, y);
        c.Fill(x, y + 18, kChip, 14, Ink('h'));
        c.Fill(x, y + 16, kChip, 3, Ink('d'));
        for (int px = 1; px < kChip; px += 5) c.Fill(x + px, y + 20 + px % 3, 2, 8, Ink('H'));
    }
    return c;
}

// The building set: roofs, walls, windows, a door, trees, a fence, a well and a lamp.
Canvas BuildingSheet() {
    Canvas c(kSheetColumns * kChip, kSheetColumns * kChip);
    const auto at = [](int chip) { return std::pair{chip % kSheetColumns * kChip, chip / kSheetColumns * kChip}; };
    {
        auto [x, y] = at(kRedRoof);
        Tiles(c, x, y, 'r', 'p', 'o');
    }
    {
        auto [x, y] = at(kRedEaves);
        Tiles(c, x, y, 'r', 'p', 'o');
        c.Fill(x, y + 24, kChip, 8, Ink('H'));
        c.Fill(x, y + 24, kChip, 2, Ink('h'));
    }
    {
        auto [x, y] = at(kBlueRoof);
        Tiles(c, x, y, 'i', 'n', 'b');
    }
    {
        auto [x, y] = at(kBlueEaves);
        Tiles(c, x, y, 'i', 'n', 'b');
        c.Fill(x, y + 24, kChip, 8, Ink('H'));
        c.Fill(x, y + 24, kChip, 2, Ink('h'));
    }
    {
        auto [x, y] = at(kWall);
        Wall(c, x, y);
    }
    {
        auto [x, y] = at(kWindow);
        Wall(c, x, y);
        c.Fill(x + 8, y + 7, 17, 16, Ink('h'));
        c.Fill(x + 10, y + 9, 13, 12, Ink('c'));
        c.Fill(x + 16, y + 9, 1, 12, Ink('h'));
        c.Fill(x + 10, y + 14, 13, 1, Ink('h'));
        c.Fill(x + 11, y + 10, 3, 2, Ink('C'));
        c.Fill(x + 7, y + 23, 19, 2, Ink('S'));
    }
    {
        auto [x, y] = at(kDoor);
        Wall(c, x, y);
        c.Fill(x + 8, y + 6, 16, 26, Ink('H'));
        c.Fill(x + 10, y + 8, 12, 24, Ink('h'));
        c.Fill(x + 15, y + 8, 1, 24, Ink('H'));
        c.Fill(x + 19, y + 19, 2, 2, Ink('y'));
    }
    {
        auto [x, y] = at(kTreeTop);
        const Canvas canopy = Canvas::FromGrid(R"(
          dddddddddddd
       dddeeeeeeeeeeeeddd
     ddeeeeeelllleeeeeeeedd
    deeeeeelllllllleeeeeeeed
   deeeellllllleeeeeeleeeeeed
  deeellllllleeeeeeellleeeeedd
  deeeelllleeeeeeelllleeeeeedd
 deeeeeeeeeeeeeeellleeeeeeeddd
 deeeeeeeeleeeeeeeeeeeeeeeeddd
 deeeeeellleeeeeeeeeeeeeeedddd
deeeeeelllleeeeeeeeeeeeeeeedddd
deeeeeeelleeeeeeeeeleeeeeedddd
deeeeeeeeeeeeeeeeelllleeeddddd
deeeeeeeeeeeeeeeeeellleeedddd
deeeeeeeeeeeeeeeeeeeeeeeddddd
deeeellleeeeeeeeeeeeeeeedddd
 deellllleeeeeeeeeeeeeedddddd
 deeeelleeeeeeeeeeeeeedddddd
 ddeeeeeeeeeeeeeeeeedddddddd
  ddeeeeeeeeeeeeeeedddddddd
  dddeeeeeeeeeeeedddddddddd
   dddddeeeeeeeeddddddddd
    ddddddddddddddddddd
      ddddddddddddddd
        dddd   dddd
)");
        c.Blit(canopy.Outlined(Ink('k')), x, y + 3);
    }
    {
        auto [x, y] = at(kTreeTrunk);
        c.Fill(x + 12, y, 8, 22, Ink('h'));
        c.Fill(x + 12, y, 2, 22, Ink('H'));
        c.Fill(x + 10, y + 20, 12, 4, Ink('h'));
        c.Fill(x + 8, y + 24, 16, 3, Ink('q'));
    }
    {
        auto [x, y] = at(kFence);
        c.Fill(x, y + 10, kChip, 3, Ink('h'));
        c.Fill(x, y + 19, kChip, 3, Ink('h'));
        for (int px : {3, 19}) {
            c.Fill(x + px, y + 4, 5, 24, Ink('h'));
            c.Fill(x + px, y + 4, 5, 1, Ink('S'));
            c.Fill(x + px + 4, y + 4, 1, 24, Ink('H'));
        }
    }
    {
        auto [x, y] = at(kWell);
        const Canvas well = Canvas::FromGrid(R"(
  hhhhhhhhhhhhhhhhhhhhhhhhhhh
  hHHHHHHHHHHHHHHHHHHHHHHHHHh
   h                      h
   h                      h
   h          H           h
   h          H           h
   h          y           h
    gggggggggggggggggggggg
  ggGGGGGGGGGGGGGGGGGGGGGGgg
  gGbbbbbbbbbbbbbbbbbbbbbbGg
  gGbbbcbbbbbbbbbbbbcbbbbbGg
  gGGGGGGGGGGGGGGGGGGGGGGGGg
  gggGggggGggggGggggGggggGgg
  ggggGggggGggggGggggGggggGg
  gGggggGggggGggggGggggGgggg
  gggGggggGggggGggggGggggGgg
  GGGGGGGGGGGGGGGGGGGGGGGGGG
)");
        c.Blit(well.Outlined(Ink('k')), x + 2, y + 8);
    }
    {
        auto [x, y] = at(kLamp);
        c.Fill(x + 14, y + 10, 4, 20, Ink('k'));
        c.Fill(x + 10, y + 28, 12, 3, Ink('k'));
        c.Fill(x + 10, y + 1, 12, 10, Ink('k'));
        c.Fill(x + 12, y + 3, 8, 6, Ink('Y'));
        c.Fill(x + 13, y + 4, 3, 2, Ink('w'));
    }
    {
        auto [x, y] = at(kLitLamp);
        c.Fill(x + 14, y + 10, 4, 20, Ink('k'));
        c.Fill(x + 10, y + 28, 12, 3, Ink('k'));
        c.Fill(x + 10, y + 1, 12, 10, Ink('k'));
        c.Fill(x + 12, y + 3, 8, 6, Ink('o'));
        c.Fill(x + 13, y + 4, 6, 4, Ink('y'));
        c.Fill(x + 15, y + 5, 2, 2, Ink('w'));
        for (int side : {7, 23}) c.Fill(x + side, y + 5, 2, 2, Ink('y'));
        c.Fill(x + 15, y, 2, 1, Ink('y'));
    }
    return c;
}

// The water's glints, drawn over the water chips: cell (1, 0).
Canvas WaterSheet() {
    Canvas c(kSheetColumns * kChip, kChip);
    for (int y = 0; y < kChip; ++y) {
        for (int x = 0; x < kChip; ++x) {
            if (Speck(x, y, 5, 61)) c.Set(kChip + x, y, Ink('C'));
        }
    }
    return c;
}

// Shadow cells by shade number: 1 whole, 2 the left half, 3 the top half.
Canvas ShadowSheet() {
    Canvas c(kSheetColumns * kChip, kChip);
    c.Fill(kChip, 0, kChip, kChip, Ink('q'));
    c.Fill(2 * kChip, 0, kChip / 2, kChip, Ink('q'));
    c.Fill(3 * kChip, 0, kChip, kChip / 2, Ink('q'));
    return c;
}

// Quarter values: 0xF lets a walker through every side of the quarter, 0 closes it.
void SetQuarters(content::ChipQuarters& q, std::array<int, 4> values, std::array<int, 4> shapes = {0, 0, 0, 0}) {
    q.values = values;
    q.shapes = shapes;
}

// Open on foot and in every vehicle.
content::ChipAttributes Plain(int category, int drawType = 0) {
    content::ChipAttributes chip;
    chip.category = category;
    chip.drawType = drawType;
    SetQuarters(chip.walk, {kOpen, kOpen, kOpen, kOpen});
    for (auto& ride : chip.normal) SetQuarters(ride, {kOpen, kOpen, kOpen, kOpen});
    for (auto& ride : chip.fine) SetQuarters(ride, {kOpen, kOpen, kOpen, kOpen});
    return chip;
}

// Closed to everything; the floor byte's wall bit says so to the cell steps as well.
content::ChipAttributes Blocking(int drawType = 0) {
    content::ChipAttributes chip;
    chip.drawType = drawType;
    chip.floorBits = 0x1;
    return chip;
}

// A wall of some quarters: `closed` lists them (0 top left, 1 top right, 2 bottom left, 3 bottom right), `shapes`
// cuts the others along a diagonal; the same on foot and in every vehicle.
content::ChipAttributes PartWall(std::array<int, 4> values, std::array<int, 4> shapes) {
    content::ChipAttributes chip = Plain(0);
    SetQuarters(chip.walk, values, shapes);
    for (auto& ride : chip.normal) SetQuarters(ride, values, shapes);
    for (auto& ride : chip.fine) SetQuarters(ride, values, shapes);
    return chip;
}

std::vector<content::ChipSetAttributes> ChipAttributes() {
    content::ChipSetAttributes ground;
    ground.hasWater = true;
    ground.waterImage = 0;
    ground.chips.resize(kGroundChips);
    ground.chips[kGrass] = Plain(0);
    ground.chips[kPath] = Plain(1);
    ground.chips[kPlaza] = Plain(1);
    for (int f = 0; f < 4; ++f) {
        // Water: closed on foot, open to the boats' normal sets.
        content::ChipAttributes water = Plain(2);
        SetQuarters(water.walk, {0, 0, 0, 0});
        for (auto& ride : water.fine) SetQuarters(ride, {0, 0, 0, 0});
        water.animated = true;
        water.animeType = 0;
        water.animeFrames = 4;
        water.animeSpeed = 1;
        water.waterColumn = 1;
        ground.chips[kWater + f] = water;
    }
    ground.chips[kFlowers] = Plain(0, 1);
    ground.chips[kFlowers].waveAmplitude = 2;
    ground.chips[kTallGrass] = Plain(3, 4);
    ground.chips[kTallGrass].waveAmplitude = 3;
    ground.chips[kTallGrass].floorBits = 0x80;  // the grass hides a walker's feet
    ground.chips[kShore] = Plain(2);
    // The slant: the upper-left quarter open, the lower-right closed, the other two cut so that their upper-left
    // halves stay open.
    ground.chips[kSlantWall] = PartWall({kOpen, kOpen, kOpen, 0}, {0, 2, 2, 0});
    ground.chips[kOuterCorner] = PartWall({kOpen, kOpen, kOpen, 0}, {0, 0, 0, 0});
    ground.chips[kInnerCorner] = PartWall({0, 0, 0, kOpen}, {0, 0, 0, 0});
    for (int d = 0; d < 4; ++d) ground.chips[kConveyorUp + d] = Plain(1);
    ground.chips[kBridge] = Plain(1);
    ground.chips[kStairs] = Plain(1);
    ground.chips[kCliff] = Blocking();

    content::ChipSetAttributes buildings;
    buildings.chips.resize(kBuildingChips);
    for (int chip : {kRedRoof, kRedEaves, kBlueRoof, kBlueEaves, kWall, kWindow, kFence, kWell, kLamp, kLitLamp}) {
        buildings.chips[chip] = Blocking();
    }
    buildings.chips[kDoor] = Plain(1);
    // The canopy covers what walks beneath it and sways in the wind; the trunk blocks.
    buildings.chips[kTreeTop] = Plain(0, 1);
    buildings.chips[kTreeTop].waveAmplitude = 1;
    buildings.chips[kTreeTop].coverLow = 1;
    buildings.chips[kTreeTrunk] = Blocking();
    buildings.chips[kTreeTrunk].coverLow = 5;
    buildings.chips[kTreeTrunk].drawType = 2;
    return {ground, buildings};
}

// Emberford (map name 1): a path crossing at a stone plaza with its well, two houses, a pond behind a fence with a
// footbridge over it, trees about, a walled garden and four conveyors; in the south the town ends at a cliff over
// the sea.
constexpr int kCliffRow = 13;
constexpr int kBridgeRow = 11, kBridgeWest = 11, kBridgeEast = 20;
constexpr int kConveyorsX = 14;

content::MapInfo Town() {
    constexpr int w = 26, h = 16;
    content::MapInfo town;
    town.width = w;
    town.height = h;
    town.nameId = 1;
    town.nameOnArrival = true;
    town.clearChip = kGrass;
    town.backgroundColour = 0x4FA64AFF;
    town.hasShadows = true;
    town.shadowImage = 0;
    town.music = kTownMusic;
    town.chipImages = {0, 1};
    town.startLayer = 0;
    town.startX = 10;
    town.startY = 7;
    town.scrollClamp = true;
    town.startDirection = 1;
    town.far = true;
    town.farImage = kSeaResource;
    town.bgLayer = true;
    town.bgLayerImage = kFoamResource;
    town.bgLayerSpeedX = 1;
    town.bgLayerSpeedY = 0;

    std::vector<int> ground(w * h, kGrass);
    std::vector<int> above(w * h, 0);
    std::vector<uint8_t> shade(w * h, 0);
    const auto put = [w](std::vector<int>& grid, int x, int y, int chip) { grid[y * w + x] = chip; };
    for (int x = 0; x < w; ++x) {
        put(ground, x, 6, kPath);
        put(ground, x, 7, kPath);
    }
    for (int y = 0; y < kCliffRow; ++y) {
        put(ground, 9, y, kPath);
        put(ground, 10, y, kPath);
    }
    for (int y = 5; y <= 8; ++y) {
        for (int x = 8; x <= 11; ++x) put(ground, x, y, kPlaza);
    }
    for (int y = 9; y <= 12; ++y) {
        for (int x = 13; x <= 18; ++x) put(ground, x, y, y == 9 ? kShore : kWater);
    }
    // Below the cliff's edge the map is open: the sea (the far background) shows, and the foam drifts over it.
    for (int x = 0; x < w; ++x) {
        put(ground, x, kCliffRow, kCliff);
        for (int y = kCliffRow + 1; y < h; ++y) put(ground, x, y, 0);
    }
    const int flowers[][2] = {{1, 8}, {3, 9}, {6, 8}, {12, 5}, {22, 5}, {21, 8}, {7, 12}, {11, 12}, {20, 12}};
    for (const auto& f : flowers) put(ground, f[0], f[1], kFlowers);
    for (int x = 0; x < 7; ++x) put(ground, x, 11, kTallGrass);
    for (int x = 1; x < 5; ++x) put(ground, x, 10, kTallGrass);

    const auto house = [&](int x0, int y0, int width, int roof, int eaves) {
        for (int x = x0; x < x0 + width; ++x) {
            put(above, x, y0, kSetTwo + roof);
            put(above, x, y0 + 1, kSetTwo + roof);
            put(above, x, y0 + 2, kSetTwo + eaves);
            put(above, x, y0 + 3, (x - x0) % 2 == 1 ? kSetTwo + kWindow : kSetTwo + kWall);
            put(above, x, y0 + 4, kSetTwo + kWall);
            shade[(y0 + 5) * w + x] = 3;
        }
        for (int y = y0; y < y0 + 5; ++y) shade[y * w + x0 + width] = 2;
        put(above, x0 + width / 2, y0 + 4, kSetTwo + kDoor);
        put(above, x0 + 1, y0 + 4, kSetTwo + kWindow);
        put(above, x0 + width - 2, y0 + 4, kSetTwo + kWindow);
    };
    house(1, 0, 6, kRedRoof, kRedEaves);
    house(12, 0, 6, kBlueRoof, kBlueEaves);

    const auto tree = [&](int x, int y) {
        put(above, x, y, kSetTwo + kTreeTop);
        put(above, x, y + 1, kSetTwo + kTreeTrunk);
        shade[(y + 1) * w + x] = 1;
    };
    const int trees[][2] = {{19, 0}, {21, 1}, {19, 3}, {0, 8}, {7, 9}, {11, 9}, {21, 9}, {23, 4}, {24, 11}, {3, 11}};
    for (const auto& t : trees) tree(t[0], t[1]);
    for (int x = 13; x <= 18; ++x) put(above, x, 8, kSetTwo + kFence);
    put(above, 11, 5, kSetTwo + kWell);
    for (const auto& lamp : kTownLamps) put(above, lamp[0], lamp[1], kSetTwo + kLamp);

    // The footbridge: stairs lift a walker onto the upper layer at its ends, and the planks beyond them set it down.
    std::vector<uint8_t> groundCodes(w * h, 0), aboveCodes(w * h, 0);
    for (int x = kBridgeWest; x <= kBridgeEast; ++x) put(above, x, kBridgeRow, kBridge);
    for (int x : {kBridgeWest + 1, kBridgeEast - 1}) {
        put(ground, x, kBridgeRow, kStairs);
        groundCodes[kBridgeRow * w + x] = kToLayer1Code;
        put(above, x, kBridgeRow, kStairs);
    }
    for (int x : {kBridgeWest, kBridgeEast}) aboveCodes[kBridgeRow * w + x] = kToLayer0Code;
    // Four conveyors on the eastern road, one for each direction.
    for (int d = 0; d < 4; ++d) {
        const int x = kConveyorsX + d + (d >= 2 ? 1 : 0);
        put(ground, x, 6, kConveyorUp + d);
        groundCodes[6 * w + x] = static_cast<uint8_t>(kConveyorCode + d);
    }
    // A walled garden in the north-east: a slanted wall with a post at its end and an inner corner.
    put(ground, 23, 1, kSlantWall);
    put(ground, 24, 1, kSlantWall);
    put(ground, 25, 1, kOuterCorner);
    put(ground, 23, 2, kInnerCorner);
    put(ground, 24, 2, kFlowers);
    put(ground, 25, 2, kFlowers);

    town.layers.push_back({.chips = ground, .shadows = shade, .attributes = groundCodes});
    town.layers.push_back({.chips = above, .attributes = aboveCodes});
    return town;
}

// Story rows of the townsfolk's lines (sample/text), and MESSAGE's options for a story row the event waits for.
constexpr int kElderLine = 2, kChildLine = 3, kBakerLine = 4, kGuardLine = 5, kElderGiftLine = 6;
constexpr int kStoryWaitOptions = 0x10 | 0x40;
constexpr int kStoryOptions = 0x10;  // a story row the event does not wait for: it stays open for what follows
constexpr int kBakerOfferLine = 7, kBakerYesLine = 8, kBakerNoLine = 9;
constexpr int kGuardAskLine = 10, kGuardWorldChoice = 11, kGuardTownChoice = 12, kGuardTaleChoice = 13;
constexpr int kGuardWorldLine = 14, kGuardTownLine = 15, kTaleLine = 16;

// The town's own events: on arrival its music starts (the temporary variable keeps it from starting again until the
// next arrival); the eastern gate; the townsfolk.
Bytes TownEvents() {
    content::Event arrival;
    arrival.header.id = 0;
    arrival.header.boot = 4;  // auto
    arrival.header.variable = {.enabled = true, .kind = 2, .index = kArrivalVariable, .value = 0};
    arrival.script.Command(ScriptCode::BgmPlay, {content::Byte(0), content::Word(kTownMusic)})
        .Variable(2, kArrivalVariable, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 1})
        .Exit();
    std::vector<content::Event> events;
    events.push_back(std::move(arrival));

    // The eastern gate: walking into it leads out into the world, beside the town's mark.
    content::Event gate;
    gate.header.id = 1;
    gate.header.kind = 1;
    gate.header.boot = 6;  // range in trigger: an area has no character to bump into
    gate.header.cellX = kTownGateX;
    gate.header.cellY = kTownGateY;
    gate.header.height = 2;
    gate.script
        .Command(ScriptCode::MapChange,
                 {content::Byte(0), content::Word(kWorldMapId), content::Word(0), content::Word(kWorldTownX + 1),
                  content::Word(kWorldTownY), content::Word(3), content::Word(0), content::Word(0)})
        .Exit();
    events.push_back(std::move(gate));

    // The townsfolk: each stands or wanders, and answers the player with a line of their own (story rows, spoken
    // with the speaker's face).
    struct Person {
        int id, image, x, y, pattern, facing, line;
    };
    const Person people[] = {
        {kFirstTownsfolkEvent, kElderImage, 7, 7, 0, 1, kElderLine},       // by the plaza
        {kFirstTownsfolkEvent + 1, kChildImage, 4, 9, 3, 3, kChildLine},   // runs about the grass
        {kFirstTownsfolkEvent + 2, kBakerImage, 15, 5, 0, 1, kBakerLine},  // at the blue house's door
        {kFirstTownsfolkEvent + 3, kGuardImage, 24, 7, 2, 2, kGuardLine},  // keeps the eastern road
    };
    for (const Person& p : people) {
        content::Event person;
        content::EventHeader& h = person.header;
        h.id = p.id;
        h.kind = 0;
        h.boot = 1;  // select
        h.cellX = p.x;
        h.cellY = p.y;
        h.width = h.height = p.pattern == 2 ? 3 : 1;
        h.options = 1;  // solid
        h.image = p.image;
        h.animeData = 1;
        h.standType = 1;
        h.vanishAnime = 18;
        h.animeType = 0;
        h.autoPattern = p.pattern;
        h.moveDir = p.facing;
        h.charaFlags = chara_flag::kAnimated | chara_flag::kShadow;
        h.speed = 3;
        h.frequency = 3;
        h.animeSpeed = 2;
        h.rideStateMask = 1;
        person.script.Message({.number = p.line, .options = kStoryWaitOptions});
        if (p.line == kElderLine) {
            // The first time, the elder gives the party her map.
            person.script
                .If({ReferenceType::Flag, 0, 4, kMapGivenFlag}, CompareOperator::Equal,
                    {ReferenceType::Constant, 0, 0, 0}, "given")
                .Command(ScriptCode::ItemAdd, {content::Byte(0), content::Word(kWayfarersMap), content::Word(1)})
                .Message({.number = kElderGiftLine, .options = kStoryWaitOptions})
                .Flag(4, kMapGivenFlag, 1)
                .Label("given")
                .Call(kElderStoryEvent);
        }
        if (p.line == kBakerLine) {
            // The baker offers a loaf: yes or no.
            person.script.YesNo(kBakerOfferLine, 0, "declined")
                .Message({.number = kBakerYesLine, .options = kStoryWaitOptions})
                .Exit()
                .Label("declined")
                .Message({.number = kBakerNoLine, .options = kStoryWaitOptions});
        }
        if (p.line == kGuardLine) {
            // The guard asks where the party is bound, with the question kept open over the list; the old tale is
            // told as a sentence over the map.
            person.script.Message({.number = kGuardAskLine, .options = kStoryOptions})
                .Diverge(0, {content::Choice{kGuardWorldChoice, "world"}, content::Choice{kGuardTownChoice, "town"},
                             content::Choice{kGuardTaleChoice, "tale"}})
                .Exit()
                .Label("world")
                .Message({.number = kGuardWorldLine, .options = kStoryWaitOptions})
                .Exit()
                .Label("town")
                .Message({.number = kGuardTownLine, .options = kStoryWaitOptions})
                .Exit()
                .Label("tale")
                .Command(
                    ScriptCode::Sentence,
                    {content::Word(kTaleLine), content::Word(20), content::Word(240), content::Byte(0),
                     content::Byte(1), content::Byte(4), content::Word(120), content::Word(120), content::Word(400),
                     content::Word(120), content::Byte(1), content::Byte(0xE0), content::Byte(0xA0),
                     content::Byte(0xFF), content::Byte(0x30), content::Byte(0x10), content::Byte(0x40)});
        }
        person.script.Exit();
        events.push_back(std::move(person));
    }
    AddTownShop(events);
    AddTownStory(events);
    return content::WriteEventSection(events);
}

// The fairground (map 3): a pen in the north where a crowd of 69 townsfolk mill about, fenced off by a hedge from
// the square in the south, where a tumbler jumps and floats for whoever talks to him and a showman under the trees
// puts on the field's screen shows. With the player the map's characters fill every character slot.
constexpr int kFairMapId = 3;
constexpr int kFairW = 20, kFairH = 16, kFairHedgeRow = 7;
constexpr int kCrowd = 69;
constexpr int kTumblerEvent = 100, kTumblerX = 10, kTumblerY = 12;
constexpr int kTumblerDoneFlag = 12;  // set once the tumbler's act is over
constexpr int kShowmanEvent = 101, kShowmanX = 5, kShowmanY = 10;
constexpr int kCanopyRow = 11, kCanopyWest = 3, kCanopyEast = 7;
constexpr int kShowStageVariable = 8;
constexpr int kGlowBearer =
    65;  // one of the crowd's last row, in sight from the square  // the showman's key waits store the key here

content::MapInfo Fairground() {
    content::MapInfo fair;
    fair.width = kFairW;
    fair.height = kFairH;
    fair.nameId = 1;
    fair.clearChip = kGrass;
    fair.backgroundColour = 0x4FA64AFF;
    fair.music = kTownMusic;
    fair.chipImages = {0, 1};
    fair.startX = kTumblerX;
    fair.startY = kTumblerY + 1;
    fair.scrollClamp = true;
    std::vector<int> ground(kFairW * kFairH, kGrass);
    for (int x = 0; x < kFairW; ++x) {
        ground[kFairHedgeRow * kFairW + x] = kCliff;
        for (int y = kFairHedgeRow + 1; y < kFairH; ++y) ground[y * kFairW + x] = kPlaza;
    }
    // A row of tree tops over the square, on the upper layer, for a walker to pass beneath.
    std::vector<int> above(kFairW * kFairH, 0);
    for (int x = kCanopyWest; x <= kCanopyEast; ++x) above[kCanopyRow * kFairW + x] = kSetTwo + kTreeTop;
    fair.layers.push_back({.chips = ground});
    fair.layers.push_back({.chips = above});
    return fair;
}

Bytes FairgroundEvents() {
    std::vector<content::Event> events;
    const int images[] = {kElderImage, kChildImage, kBakerImage, kGuardImage};
    for (int n = 0; n < kCrowd; ++n) {
        content::Event person;
        content::EventHeader& h = person.header;
        h.id = 1 + n;
        h.kind = 0;
        h.boot = 1;  // select
        h.cellX = n % kFairW;
        h.cellY = n / kFairW * 2;
        h.options = 1;  // solid
        h.image = images[n % 4];
        h.animeData = 1;
        h.standType = 1;
        h.autoPattern = 3;  // wanders
        h.moveDir = 1;
        h.charaFlags = chara_flag::kAnimated;
        h.speed = 3;
        h.frequency = 6;  // hardly pauses
        h.animeSpeed = 2;
        person.script.Exit();
        events.push_back(std::move(person));
    }
    // The tumbler: a jump two cells north, a rise and a fall of one level, two steps back south; the act's end is
    // waited for, then marked.
    content::Event tumbler;
    content::EventHeader& h = tumbler.header;
    h.id = kTumblerEvent;
    h.kind = 0;
    h.boot = 1;
    h.cellX = kTumblerX;
    h.cellY = kTumblerY;
    h.options = 1;
    h.image = kChildImage;
    h.animeData = 1;
    h.standType = 1;
    h.moveDir = 1;
    h.charaFlags = chara_flag::kAnimated | chara_flag::kShadow;
    h.speed = 3;
    h.frequency = 3;
    h.animeSpeed = 2;
    const int act[] = {48, 0, 0, 49, 12, 13, 1, 1};
    tumbler.script
        .Command(ScriptCode::CharaAction,
                 {content::Byte(kTumblerEvent), content::Byte(5), content::Byte(0), content::Byte(8),
                  content::Byte(act[0]), content::Byte(act[1]), content::Byte(act[2]), content::Byte(act[3]),
                  content::Byte(act[4]), content::Byte(act[5]), content::Byte(act[6]), content::Byte(act[7])})
        .Command(ScriptCode::CharaActionWait)
        .Flag(4, kTumblerDoneFlag, 1)
        .Exit();
    events.push_back(std::move(tumbler));

    // The showman, north of the trees: each show waits for a key. The see-through circle round the one who talks
    // to him; the money window and the timer; a shake from side to side; a flash; a fade to red,
    // opened again at once; a glow that rides on one of the crowd.
    content::Event showman;
    content::EventHeader& s = showman.header;
    s.id = kShowmanEvent;
    s.kind = 0;
    s.boot = 1;
    s.cellX = kShowmanX;
    s.cellY = kShowmanY;
    s.options = 1;
    s.image = kBakerImage;
    s.animeData = 1;
    s.standType = 1;
    s.moveDir = 1;
    s.charaFlags = chara_flag::kAnimated | chara_flag::kShadow;
    s.speed = 3;
    s.frequency = 3;
    s.animeSpeed = 2;
    using content::Byte, content::SignedByte, content::Word;
    const auto next = [&showman] { showman.script.KeyInput(0xFF, 2, kShowStageVariable); };
    showman.script.Command(ScriptCode::LayerMask, {SignedByte(1), Byte(0), Word(0), Word(176), Word(232), Word(40)});
    next();
    showman.script.Command(ScriptCode::LayerMask, {SignedByte(0), Byte(0), Word(0), Word(0), Word(0), Word(0)})
        .Command(ScriptCode::ExtraObj, {Byte(1)})
        .Command(ScriptCode::Timer, {Byte(0), Byte(1), Byte(0), Byte(0), Word(1), Word(30)});
    next();
    showman.script.Command(ScriptCode::WindowClose)
        .Command(ScriptCode::Shake, {SignedByte(1), Byte(1), Word(60), Byte(8), Word(12), Byte(0), Word(0),
                                     SignedByte(1), Byte(0), Byte(0)})
        .Command(ScriptCode::Flash, {Byte(255), Byte(255), Byte(255), Byte(4)})
        .Command(ScriptCode::Fade,
                 {Byte(0), Byte(0), Byte(200), Byte(40), Byte(40), Byte(255), Word(20), SignedByte(1)});
    next();
    showman.script
        .Command(ScriptCode::Fade, {Byte(1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(255), Word(0), SignedByte(1)})
        .Command(ScriptCode::Effect, {Byte(7), Byte(3), Byte(0), Byte(0), Byte(0), Byte(0), Word(kGlowBearer), Word(0),
                                      SignedByte(0), Word(kGlowBearer), Word(0), SignedByte(0x4 | 0x8)});
    next();
    showman.script.Command(ScriptCode::Timer, {Byte(1), Byte(0), Byte(0), Byte(0), Word(0), Word(0)}).Exit();
    events.push_back(std::move(showman));
    return content::WriteEventSection(events);
}

// The common events, each at the base ID plus its number: item use (9, 10) does nothing yet; saving (15) is allowed
// everywhere; stepping (19) hurts only in the mine; the vehicle (21) sets the ride. No map's event takes one of these
// IDs.
Bytes CommonEvents() {
    std::vector<content::Event> events;
    const auto add = [&](int n, int answer) {
        content::Event event;
        event.header.id = kCommonEventBase + n;
        event.header.boot = 0;
        if (answer >= 0) {
            event.script.Variable(2, 0, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, answer});
        }
        event.script.Exit();
        events.push_back(std::move(event));
    };
    add(common_event::kItemUse, -1);
    add(common_event::kItemUseNow, -1);
    add(common_event::kMaySave, 1);
    events.push_back(CaveStepDamageEvent(kCommonEventBase + common_event::kStepDamage));
    // Boarding (after a vehicle's event has named itself in system variable 49): the party rides as that vehicle
    // carries it, the raft (event 20) as kind 4, the ship (21) as kind 5, the airship (22) as kind 6.
    content::Event vehicle;
    vehicle.header.id = kCommonEventBase + common_event::kVehicle;
    for (int kind = 4; kind <= 6; ++kind) {
        const std::string next = "not" + std::to_string(kind);
        vehicle.script
            .If({ReferenceType::Variable, 0, 0, fixed_slot::kSystemVariableVehicleEvent}, CompareOperator::Equal,
                {ReferenceType::Constant, 0, 0, kFirstVehicleEvent + kind - 4}, next)
            .Command(ScriptCode::ScriptRideSet, {content::Byte(kind)})
            .Label(next);
    }
    vehicle.script.Exit();
    events.push_back(std::move(vehicle));

    // A wild battle: the formation, background and music of the place where the party stands, escape allowed.
    content::Event wild;
    wild.header.id = kCommonEventBase + kWildBattleEvent;
    const int mapCodes[] = {6, 2, 3, 0, 5, 4};  // formation, background set and number, -, battle and field music
    for (int i = 0; i < 6; ++i) {
        const content::Reference value = i == 3 ? content::Reference{ReferenceType::Constant, 0, 0, 0}
                                                : content::Reference{ReferenceType::Map, 0, 0, mapCodes[i]};
        wild.script.Variable(2, 1 + i, CalcOperator::Assign, value);
    }
    // Each operand from temporary variable 1 + i; the options (escape allowed) as they stand.
    using content::Byte;
    using content::Word;
    wild.script
        .Command(ScriptCode::Encount, {Byte(1), Word(1), Byte(1), Word(2), Byte(1), Word(3), Byte(1), Word(4), Byte(1),
                                       Word(5), Byte(1), Word(6), Byte(0), Word(1)})
        .Exit();
    events.push_back(std::move(wild));
    return content::WriteEventSection(events);
}

Bytes FieldConstants() {
    content::FieldConstantWriter c;
    c.Word(fc::kCommonEventBase, kCommonEventBase);
    c.Byte(fc::kShadowImage1, kShadowResource).Byte(fc::kShadowImage2, kShadowResource);
    c.Byte(fc::kShadowAnime, kShadowResource);
    // System flags and variables the field keeps for itself, each its own.
    for (int offset = fc::kItemEventFlag; offset <= fc::kMapNameVariable; ++offset) c.Byte(offset, 80 + offset);
    c.Byte(fc::kSpeedLowest, 0).Byte(fc::kSpeedCommandLimit, 7).Byte(fc::kSpeedTableSize, 8);
    c.Byte(fc::kSpeedDefault, 3).Byte(fc::kPlayerSpeed, 4);
    const int speeds[] = {32, 24, 16, 12, 8, 6, 4, 2};  // frames per cell
    for (int i = 0; i < 8; ++i) c.Byte(fc::kSpeedTable + i, speeds[i]);
    c.Byte(fc::kFrequencyLowest, 0).Byte(fc::kFrequencyLimit, 6).Byte(fc::kFrequencyDefault, 3);
    const int frequencies[] = {240, 120, 60, 30, 15, 8, 1};
    for (int i = 0; i < 7; ++i) c.Byte(fc::kFrequencyTable + i, frequencies[i]);
    c.Byte(fc::kAnimeSpeedDefault, 2);
    const int animeSpeeds[] = {4, 8, 16, 24, 32, 48, 64};
    for (int i = 0; i < 7; ++i) c.Byte(fc::kAnimeSpeedTable + i, animeSpeeds[i]);
    c.Byte(fc::kSizeClassDefault, 0);
    c.Byte(fc::kAlphaLowest, 0).Byte(fc::kAlphaHighest, 255).Byte(fc::kAlphaDefault, 255);
    c.Byte(fc::kJumpArc, 16).Byte(fc::kHeightLevels, 4);
    c.Long(fc::kTimerMaximum, 5999);
    c.Byte(fc::kTimerRed, 255).Byte(fc::kTimerGreen, 255).Byte(fc::kTimerBlue, 255);
    c.Byte(fc::kFlashBlink, 2).Byte(fc::kAdvanceIconBlink, 16);  // a flash of n blinks counts 2n frames
    c.Word(fc::kLowestMapId, 0).Word(fc::kHighestMapId, kCaveMapId).Word(fc::kCommonEventMap, kCommonEventMap);
    const int intervals[] = {6, 12, 20, 30, 45, 60, 90};
    for (int i = 0; i < 7; ++i) c.Byte(fc::kChipAnimeInterval + i, intervals[i]);
    c.Byte(fc::kFarDivisor, 4);
    c.Byte(fc::kObliqueLowest, 20).Byte(fc::kObliqueHighest, 80).Byte(fc::kObliqueStart, 45);
    c.Byte(fc::kFogAngle, 60);
    c.Word(fc::kZoomLowest, 2048).Word(fc::kZoomHighest, 8192).Word(fc::kZoomStart, 4096);
    c.Byte(fc::kFogRed, 200).Byte(fc::kFogGreen, 220).Byte(fc::kFogBlue, 255);
    // The world map screen's places: towns gold, sights rose.
    const int placeColours[2][3] = {{255, 208, 40}, {255, 80, 200}};
    for (int type = 2; type <= 3; ++type) {
        for (int i = 0; i < 3; ++i) c.Byte(fc::kPlaceColours + 3 * type + i, placeColours[type - 2][i]);
    }
    for (int i = 0; i < 16; ++i) c.Byte(fc::kFixedSpeedTable + i, speeds[i % 8]);
    c.Byte(fc::kMiniMapBlinkFlag, 95);
    return c.Build(320);
}

}  // namespace

void AddField(content::PackWriter& pack) {
    pack.Add(kFieldConstantFile, FieldConstants());

    content::MapInfo commonEntry;  // the common events' entry: a one-cell map no one visits
    commonEntry.width = commonEntry.height = 1;
    commonEntry.layers.push_back({.chips = {0}});
    content::MapPackWriter maps;
    maps.Add(0, kTownMapId, content::BuildMapEntry(Town(), TownEvents(), content::MapEncounters{}));
    maps.Add(0, kCommonEventMap, content::BuildMapEntry(commonEntry, CommonEvents(), content::MapEncounters{}));
    maps.Add(0, kWorldMapId, content::BuildMapEntry(WorldMap(), WorldEvents(), WorldEncounters()));
    maps.Add(0, kFairMapId, content::BuildMapEntry(Fairground(), FairgroundEvents(), content::MapEncounters{}));
    maps.Add(0, kCaveMapId, CaveMapEntry());
    pack.Add(Name(kMapDirectoryPattern, 0, 0), maps.BuildDirectory());
    pack.Add(Name(kMapPackPattern, 0, 0), maps.BuildPack(0));

    pack.Add(Name("mc%d_%d.dat", 0, 0), content::WriteIcp(ToPaletted(GroundSheet())));
    pack.Add(Name("mc%d_%d.dat", 1, 0), content::WriteIcp(ToPaletted(BuildingSheet())));
    pack.Add(Name("mcw%d_%d.dat", 0, 0), content::WriteIcp(ToPaletted(WaterSheet())));
    pack.Add(Name("mcs%d_%d.dat", 0, 0), content::WriteIcp(ToPaletted(ShadowSheet())));
    std::vector<content::ChipSetAttributes> chipSets = ChipAttributes();
    chipSets.push_back(WorldChipAttributes());
    chipSets.push_back(CaveChipAttributes());
    pack.Add("capk2.dat", content::BuildChipAttributeFile(chipSets));
    AddWorldImages(pack);
}

}  // namespace sample
