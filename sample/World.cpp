// The wide world (map 2): a continent in a sea that wraps round both ways, seen through the tilted view, with a
// mini map, wild encounters in its meadows and woods, three vehicles, and the road back to Emberford.

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "content/EventScript.h"
#include "content/FieldMapWriter.h"
#include "content/ImageWriter.h"
#include "field/character/FieldCharaData.h"
#include "sample/PixelArt.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::Bytes;

constexpr int kChip = 32;
constexpr int kColumns = 16;
constexpr int kWorldMusic = 2;  // Sounds.cpp: the field's tune
constexpr int kWorldName = 3;   // map name 3 of sample/text
// The names of the world's places on the world map screen: map names of sample/text.
constexpr int kTownName = 1, kRaftName = 4, kWatchtowerName = 5, kDunesName = 6;
constexpr int kFirstSightEvent = 60;
constexpr int kOpen = 0xF;

// Chips of the world's set (image 2).
enum WorldChip {
    kPlains = 1,
    kSea = 2,  // 4 frames: 2 .. 5
    kWoods = 6,
    kHills = 7,
    kPeaks = 8,
    kSand = 9,
    kTownMark = 10,
    kShallows = 11,
    kMineMark = 12,
    kWorldChips = 13,
};

bool Speck(int x, int y, int seed, int oneIn) {
    const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                       static_cast<unsigned>(seed) * 83492791u;
    return (h >> 7) % static_cast<unsigned>(oneIn) == 0;
}

std::pair<int, int> At(int chip) {
    return {chip % kColumns * kChip, chip / kColumns * kChip};
}

void Speckled(Canvas& c, int x, int y, char base, char a, char b) {
    c.Fill(x, y, kChip, kChip, Ink(base));
    for (int py = 0; py < kChip; ++py) {
        for (int px = 0; px < kChip; ++px) {
            if (Speck(px, py, base, 9)) c.Set(x + px, y + py, Ink(a));
            if (Speck(px, py, base + 1, 13)) c.Set(x + px, y + py, Ink(b));
        }
    }
}

// A triangle of `ink` with its apex at (x + w / 2, y) and base w wide at y + h.
void Peak(Canvas& c, int x, int y, int w, int h, char ink, char snow) {
    for (int row = 0; row < h; ++row) {
        const int half = w * row / (2 * h);
        c.Fill(x + w / 2 - half, y + row, 2 * half + 1, 1, Ink(row < h / 3 ? snow : ink));
    }
}

Canvas WorldSheet() {
    Canvas c(kColumns * kChip, kColumns * kChip);
    auto [x, y] = At(kPlains);
    Speckled(c, x, y, 'e', 'l', 'd');
    for (int f = 0; f < 4; ++f) {
        std::tie(x, y) = At(kSea + f);
        c.Fill(x, y, kChip, kChip, Ink('i'));
        for (int py = 4; py < kChip; py += 8) {
            for (int px = 0; px < kChip; ++px) {
                if ((px + f * 4 + py) % 16 < 4) c.Set(x + px, y + py, Ink('b'));
            }
        }
    }
    std::tie(x, y) = At(kWoods);
    Speckled(c, x, y, 'e', 'l', 'd');
    for (const auto& [tx, ty] : {std::pair{2, 4}, std::pair{16, 2}, std::pair{8, 16}, std::pair{20, 15}}) {
        for (int r = 0; r < 7; ++r) c.Fill(x + tx + 5 - r * 5 / 7, y + ty + r, 1 + 2 * (r * 5 / 7), 1, Ink('d'));
        c.Fill(x + tx + 4, y + ty + 7, 2, 4, Ink('H'));
    }
    std::tie(x, y) = At(kHills);
    Speckled(c, x, y, 'e', 'l', 'd');
    for (int i = 0; i < 2; ++i) {
        for (int py = 0; py < 10; ++py) {
            const int half = 12 - (9 - py) * (9 - py) / 8;
            c.Fill(x + 4 + 14 * i + 6 - half / 2, y + 10 + 8 * i + py, half, 1, Ink(py < 3 ? 'l' : 'd'));
        }
    }
    std::tie(x, y) = At(kPeaks);
    Speckled(c, x, y, 'e', 'l', 'd');
    Peak(c, x + 1, y + 4, 20, 26, 'G', 'w');
    Peak(c, x + 12, y + 10, 18, 20, 'g', 'w');
    std::tie(x, y) = At(kSand);
    Speckled(c, x, y, 'Y', 'y', 'S');
    std::tie(x, y) = At(kTownMark);
    Speckled(c, x, y, 'e', 'l', 'd');
    c.Fill(x + 4, y + 14, 10, 10, Ink('Y'));
    Peak(c, x + 3, y + 6, 12, 8, 'r', 'r');
    c.Fill(x + 17, y + 12, 11, 12, Ink('Y'));
    Peak(c, x + 16, y + 4, 13, 8, 'i', 'i');
    c.Fill(x + 8, y + 19, 3, 5, Ink('H'));
    c.Fill(x + 21, y + 18, 3, 6, Ink('H'));
    std::tie(x, y) = At(kMineMark);
    DrawMineMark(c, x, y);
    std::tie(x, y) = At(kShallows);
    c.Fill(x, y, kChip, kChip, Ink('c'));
    for (int py = 2; py < kChip; py += 6) c.Fill(x + (py * 5) % 11, y + py, 6, 1, Ink('C'));
    return c;
}

// The world-map image: 2 x 2 pixels per chip, 32 pixels a row, 32 rows per chip set.
Canvas WorldMiniSheet() {
    Canvas c(32, 64);
    const char colours[kWorldChips] = {'.', 'e', 'i', 'i', 'i', 'i', 'd', 'l', 'G', 'Y', 'r', 'c', 'k'};
    for (int chip = 1; chip < kWorldChips; ++chip) c.Fill(2 * (chip % 16), 2 * (chip / 16), 2, 2, Ink(colours[chip]));
    return c;
}

// The vehicles' pictures, one row facing each way like a walker (down, up, left, right), 32 x 24 frames.
Canvas Vehicle(char hull, char trim, bool sail) {
    Canvas frame(32, 24);
    if (sail) {
        frame.Fill(6, 14, 20, 6, Ink(hull));
        frame.Fill(8, 20, 16, 2, Ink(trim));
        frame.Fill(15, 2, 2, 12, Ink('H'));
        Peak(frame, 8, 3, 14, 10, 'w', 'w');
    } else {
        for (int y = 0; y < 14; ++y) {
            const int half = 12 - (y - 7) * (y - 7) / 5;
            frame.Fill(16 - half, 1 + y, 2 * half, 1, Ink(y < 4 ? trim : hull));
        }
        frame.Fill(12, 16, 8, 5, Ink('h'));
        frame.Fill(13, 15, 1, 2, Ink('k'));
        frame.Fill(18, 15, 1, 2, Ink('k'));
    }
    const Canvas outlined = frame.Outlined(Ink('k'));
    Canvas sheet(3 * 32, 4 * 24);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) sheet.Blit(outlined, col * 32, row * 24 + (col == 1 ? 1 : 0));
    }
    return sheet;
}

// The continent: land inside a wobbling oval, peaks along a ridge, woods in the west, sand in the east.
int WorldChipAt(int x, int y) {
    const float dx = (static_cast<float>(x) - 24.0f) / 17.0f, dy = (static_cast<float>(y) - 16.0f) / 11.0f;
    const float wobble = Speck(x / 3, y / 3, 7, 3) ? 0.15f : 0.0f;
    const float d = dx * dx + dy * dy - wobble;
    if (d > 1.08f) return kSea;
    if (d > 0.92f) return kShallows;
    if (y == 10 && x >= 18 && x <= 30) return kPeaks;
    if (y == 11 && (x == 22 || x == 26)) return kHills;
    if (x < 20 && y > 14 && Speck(x, y, 9, 2)) return kWoods;
    if (x > 31) return kSand;
    if (Speck(x, y, 11, 9)) return kHills;
    return kPlains;
}

constexpr int kWorldW = 48, kWorldH = 32;

content::ChipAttributes Open(int category) {
    content::ChipAttributes chip;
    chip.category = category;
    chip.walk.values = {kOpen, kOpen, kOpen, kOpen};
    for (auto& ride : chip.normal) ride.values = {kOpen, kOpen, kOpen, kOpen};
    for (auto& ride : chip.fine) ride.values = {kOpen, kOpen, kOpen, kOpen};
    return chip;
}

}  // namespace

content::ChipSetAttributes WorldChipAttributes() {
    content::ChipSetAttributes set;
    set.chips.resize(kWorldChips);
    set.chips[kPlains] = Open(0);
    set.chips[kWoods] = Open(3);
    set.chips[kHills] = Open(0);
    set.chips[kSand] = Open(1);
    set.chips[kTownMark] = Open(1);
    set.chips[kMineMark] = Open(1);
    // The sea: closed on foot, open to the boats (ride kinds 4 and 5) and the airship (6); the shallows only to the
    // raft of kind 4; the peaks only to the airship.
    for (int f = 0; f < 4; ++f) {
        content::ChipAttributes sea = Open(2);
        sea.walk.values = {0, 0, 0, 0};
        sea.normal[0].values = sea.fine[0].values = {0, 0, 0, 0};
        sea.animated = true;
        sea.animeFrames = 4;
        sea.animeSpeed = 2;
        set.chips[kSea + f] = sea;
    }
    content::ChipAttributes shallows = Open(2);
    shallows.walk.values = {0, 0, 0, 0};
    shallows.normal[0].values = shallows.fine[0].values = {0, 0, 0, 0};
    set.chips[kShallows] = shallows;
    content::ChipAttributes peaks;
    peaks.category = 3;
    peaks.normal[6].values = peaks.fine[6].values = {kOpen, kOpen, kOpen, kOpen};
    set.chips[kPeaks] = peaks;
    return set;
}

content::MapInfo WorldMap() {
    content::MapInfo world;
    world.width = kWorldW;
    world.height = kWorldH;
    world.nameId = kWorldName;
    world.nameOnArrival = true;
    world.clearChip = kSea;
    world.backgroundColour = 0x2E2B5CFF;
    world.music = kWorldMusic;
    world.chipImages = {kWorldChipImage, -1};
    world.startX = kWorldTownX;
    world.startY = kWorldTownY + 1;
    world.startDirection = 1;
    world.far = true;
    world.farImage = kSeaResource;
    content::MapLayer ground;
    ground.wrapsX = ground.wrapsY = true;
    for (int y = 0; y < kWorldH; ++y) {
        for (int x = 0; x < kWorldW; ++x) ground.chips.push_back(WorldChipAt(x, y));
    }
    ground.chips[kWorldTownY * kWorldW + kWorldTownX] = kTownMark;
    ground.chips[kWorldMineY * kWorldW + kWorldMineX] = kMineMark;
    world.layers.push_back(ground);
    return world;
}

content::MapEncounters WorldEncounters() {
    content::MapEncounters encounters;
    encounters.ratio = 24;
    encounters.battleMusic = 1;
    encounters.areas.push_back({.category = 0, .group = 0});  // the meadows: the whole map
    encounters.areas.push_back({.category = 3, .group = 1, .x = 4, .y = 14, .width = 16, .height = 12});  // woods
    return encounters;
}

Bytes WorldEvents() {
    std::vector<content::Event> events;
    // On every arrival (the temporary variable starts at 0): the tilted view, the mini map (map flag 512) and the
    // world's tune.
    content::Event arrival;
    arrival.header.id = 0;
    arrival.header.boot = 4;  // auto
    arrival.header.variable = {.enabled = true, .kind = 2, .index = kArrivalVariable, .value = 0};
    arrival.script.Command(ScriptCode::ViewModeChange)
        .Command(ScriptCode::MapFlagsChange, {content::Word(1 << 6), content::Word(512)})
        .Command(ScriptCode::BgmPlay, {content::Byte(0), content::Word(kWorldMusic)})
        .Variable(2, kArrivalVariable, CalcOperator::Assign, {ReferenceType::Constant, 0, 0, 1})
        .Exit();
    events.push_back(std::move(arrival));

    // The town's gate: walking onto it leads into Emberford at its eastern road.
    content::Event gate;
    gate.header.id = 1;
    gate.header.kind = 1;
    gate.header.boot = 6;  // range in trigger: an area has no character to bump into
    gate.header.cellX = kWorldTownX;
    gate.header.cellY = kWorldTownY;
    gate.header.miniMapMark = 2;
    gate.header.nameId = kTownName;
    gate.header.sortKey = 1;
    gate.script
        .Command(ScriptCode::MapChange,
                 {content::Byte(0), content::Word(kTownMapId), content::Word(0), content::Word(kTownGateX - 1),
                  content::Word(kTownGateY), content::Word(2), content::Word(0), content::Word(0)})
        .Exit();
    events.push_back(std::move(gate));
    AddMineGate(events);

    // Landing: when the confirm key asks to leave a vehicle where the player may stand (system flag 40), the party
    // steps off and goes on foot.
    content::Event landing;
    landing.header.id = 2;
    landing.header.kind = 1;
    landing.header.boot = 5;  // parallel
    landing.header.cellX = landing.header.cellY = 0;
    landing.header.flags[0] = {.enabled = true, .kind = 0, .number = 40, .set = true};
    landing.script.Command(ScriptCode::ScriptRideSet, {content::Byte(0)}).Flag(0, 40, 0).Exit();
    events.push_back(std::move(landing));

    // The vehicles of kinds 4, 5 and 6 near the coast, each marked on the mini map.
    // The raft's mark lists it among the sights of the world map screen, last of them.
    struct VehicleAt {
        int id, kind, image, x, y, mark, name;
    };
    const VehicleAt vehicles[] = {
        {kFirstVehicleEvent, 4, kRaftImage, 12, 17, 3, kRaftName},
        {kFirstVehicleEvent + 1, 5, kShipImage, 40, 20, 4, 0},
        {kFirstVehicleEvent + 2, 6, kAirshipImage, 27, 19, 5, 0},
    };
    for (const VehicleAt& v : vehicles) {
        content::Event vehicle;
        content::EventHeader& h = vehicle.header;
        h.id = v.id;
        h.kind = 0;
        h.boot = 9;
        h.vehicleKind = v.kind;
        h.cellX = v.x;
        h.cellY = v.y;
        h.image = v.image;
        h.animeData = kVehicleAnimation;
        h.standType = 1;
        h.animeType = 1;
        h.charaFlags = chara_flag::kAnimated;
        h.miniMapMark = v.mark;
        h.nameId = v.name;
        h.rideStateMask = 1;
        // Boarding: the common vehicle event carries the party aboard.
        vehicle.script
            .Command(ScriptCode::VehicleBoard,
                     {content::Byte(v.kind), content::Byte(1), content::Byte(0), content::Byte(0)})
            .Exit();
        events.push_back(std::move(vehicle));
    }

    // Wild battles: once the party has walked far enough since arriving, the encounter ratio of the moment (out of
    // 256) is the chance that the common battle event starts the battle of the place. The ratio does not ask where
    // the party stands, so ground that no encounter area holds (the sands, the town's mark) is left out by its
    // encounter of -1.
    content::Event wild;
    wild.header.id = kWildBattleWatchEvent;
    wild.header.boot = 5;  // parallel
    wild.script.If({ReferenceType::Map, 0, 0, 14}, CompareOperator::Greater, {ReferenceType::Constant, 0, 0, 0}, "calm")
        .If({ReferenceType::Map, 0, 0, 14}, CompareOperator::Greater, {ReferenceType::Random, 0, 0, 255}, "calm")
        .If({ReferenceType::Map, 0, 0, 6}, CompareOperator::GreaterEqual, {ReferenceType::Constant, 0, 0, 0}, "calm")
        .Call(kWildBattleEvent)
        .Label("calm")
        .Exit();
    events.push_back(std::move(wild));

    // Two sights that only the maps mark: the watchtower above the ridge and the dunes of the eastern sands, listed
    // in that order on the world map screen.
    struct SightAt {
        int x, y, name, key;
    };
    const SightAt sights[] = {{24, 8, kWatchtowerName, 3}, {36, 14, kDunesName, 2}};
    for (int i = 0; i < 2; ++i) {
        content::Event sight;
        sight.header.id = kFirstSightEvent + i;
        sight.header.kind = 1;
        sight.header.cellX = sights[i].x;
        sight.header.cellY = sights[i].y;
        sight.header.miniMapMark = 3;
        sight.header.nameId = sights[i].name;
        sight.header.sortKey = sights[i].key;
        sight.script.Exit();
        events.push_back(std::move(sight));
    }
    return content::WriteEventSection(events);
}

void AddWorldImages(content::PackWriter& pack) {
    char name[32];
    std::snprintf(name, sizeof name, "mc%d_0.dat", kWorldChipImage);
    pack.Add(name, content::WriteIcp(ToPaletted(WorldSheet())));
    std::snprintf(name, sizeof name, "minc%d_0.dat", kWorldChipImage);
    pack.Add(name, content::WriteIcp(ToPaletted(WorldMiniSheet())));
    const struct {
        int image;
        char hull, trim;
        bool sail;
    } vehicles[] = {{kRaftImage, 'h', 'Y', true}, {kShipImage, 'r', 'w', true}, {kAirshipImage, 'v', 'y', false}};
    for (const auto& v : vehicles) {
        std::snprintf(name, sizeof name, "fldchr%d_0.dat", v.image);
        pack.Add(name, content::WriteIcp(ToPaletted(Vehicle(v.hull, v.trim, v.sail))));
    }
}

}  // namespace sample
