#include <cstring>

#include "content/FieldMapWriter.h"
#include "content/MapPackWriter.h"
#include "tests/field/EventFixture.h"
#include "tests/field/MapBytes.h"
#include "tests/game/data/DataFixture.h"

namespace {

constexpr int kMap = 5;
constexpr int kMissingMap = 6;
constexpr int kTruncatedMap = 7;
constexpr int kFiveLayerMap = 8;
constexpr int kHugeMap = 9;

// A pack of scenario 0 holding the two-layer map, a cut one, one of five layers and one whose pass-check table could
// not be held (32767 x 32767 cells, no grids); maps 0 to 10 are valid; chip image 4 has one animated chip.
class MapLoadTest : public DataFixture {
protected:
    MapLoadTest() {
        std::vector<uint8_t> truncated = map_bytes::TwoLayerEntry();
        truncated.resize(50);
        content::MapInfo five = map_bytes::TwoLayerInfo();
        five.layers.assign(5, content::MapLayer{});
        content::MapInfo huge;
        huge.width = huge.height = 32767;
        huge.layers.assign(1, content::MapLayer{});
        content::MapPackWriter maps;
        maps.Add(0, kMap, map_bytes::TwoLayerEntry())
            .Add(0, kTruncatedMap, truncated)
            .Add(0, kFiveLayerMap, content::BuildMapEntry(five, {0}, {}))
            .Add(0, kHugeMap, content::BuildMapEntry(huge, {0}, {}));
        Store("mpkh0.dat", maps.BuildDirectory());
        Store("mpk0_0.dat", maps.BuildPack(0));
        std::vector<content::ChipSetAttributes> images(5);
        images[4].hasWater = true;
        images[4].chips.push_back({.floorBits = 0x80, .animated = true, .animeFrames = 2});
        Store("capk2.dat", content::BuildChipAttributeFile(images));
        EXPECT_EQ(game.LoadMapHeader(), 1);
        constants_ = content::FieldConstantWriter().Word(136, 0).Word(138, 10).Build();
        field.constants.Set(ByteView(constants_), ByteView());
        field.InitMapInfo();
    }

    int Load(int map, bool restoring = false, bool reload = false) {
        return field.LoadMap(FieldMapChangeInfo{map, -1, 0, 0, 0, restoring, reload, 0.0f, 0.0f});
    }

    FieldClass2& field = game.field;
    std::vector<uint8_t> constants_;
};

TEST_F(MapLoadTest, ReadsAMapEntryFromLiteralBytes) {
    ASSERT_EQ(Load(kMap), 1);
    const FieldMapInfo& info = field.mapState.info;
    EXPECT_TRUE(field.IsMapLoaded());
    EXPECT_TRUE(field.mapValues.loaded);
    EXPECT_EQ(field.currentMapId, kMap);
    EXPECT_EQ(info.width, 2);
    EXPECT_EQ(info.height, 1);
    EXPECT_EQ(info.backgroundColour, 0x11223344);
    EXPECT_EQ(info.music, 9);
    EXPECT_EQ(info.shadowImage, 7);
    ASSERT_EQ(info.layerCount, 2);
    const FieldLayer& first = info.layers[0];
    const FieldLayer& second = info.layers[1];
    EXPECT_EQ(first.chips[0], 0x0102);
    EXPECT_EQ(first.chips[1], 3);
    ASSERT_NE(first.shadows, nullptr);
    EXPECT_EQ(first.shadows[1], 6);
    EXPECT_EQ(first.attributes[1], 40);
    EXPECT_EQ(first.scrollFactorX, 16);
    EXPECT_EQ(first.scrollFactorY, 8);
    EXPECT_EQ(first.wrapsX, 1);
    EXPECT_EQ(first.wrapsY, 0);
    EXPECT_EQ(second.chips[0], 0x0101);
    EXPECT_EQ(second.shadows, nullptr);
    EXPECT_EQ(second.attributes, nullptr);
    EXPECT_EQ(second.wrapsY, 1);
    EXPECT_EQ(second.drawn + second.shadowsDrawn + second.depthTested, 3);

    EXPECT_EQ(field.mapValues.clearChip, 0x105);
    EXPECT_EQ(field.mapValues.startLayer, 1);
    EXPECT_EQ(field.mapValues.startX, 1);
    EXPECT_EQ(info.startOffsetX, -8);
    EXPECT_EQ(info.startOffsetY, 4);
    EXPECT_EQ(field.mapValues.startDirection, 2);
    EXPECT_EQ(field.mapValues.teleportAllowed, 1);
    EXPECT_EQ(field.mapValues.saveForbidden, 0);
    EXPECT_EQ(field.mapValues.scrollClamp, 1);
    EXPECT_EQ(field.mapState.extras.farImage, 12);
    EXPECT_EQ(field.mapState.extras.bgLayerSpeedX, -1);
    EXPECT_EQ(field.mapState.extras.bgLayerSpeedY, 16);
    EXPECT_EQ(field.mapNameWindow.showOnArrival, 1);
    EXPECT_EQ(field.mapNameWindow.nameId, 3);

    EXPECT_EQ(info.chipImages[0], 4);
    EXPECT_EQ(info.chipImages[1], -1);
    EXPECT_EQ(field.GetUseChipImageCount(), 1);
    ASSERT_NE(info.attributes[0], nullptr);
    EXPECT_EQ(info.attributes[1], nullptr);
    EXPECT_EQ(info.attributes[0][0].floorBits, 0x80);
    EXPECT_EQ(info.hasWater[0], 1);
    EXPECT_EQ(field.mapState.chipSlots.image[0], 4);
    EXPECT_EQ(field.mapState.chipSlots.palette[0], 1);

    EXPECT_EQ(field.encounter.ratio, 32);
    EXPECT_EQ(field.encounter.battleMusic, 7);
    EXPECT_EQ(field.encounter.backgrounds[3], 7);
    EXPECT_EQ(field.encounter.palettes[3], 15);
    ASSERT_EQ(field.encounter.areaCount, 1);
    EXPECT_EQ(field.encounter.areas[0].category, 2);
    EXPECT_EQ(field.encounter.areas[0].group, 9);
    EXPECT_NE(field.passCache.cells[1], nullptr);
    EXPECT_EQ(field.passCache.cells[2], nullptr);

    EXPECT_EQ(field.GetChipIDOfPosition(0, 0, 0), 0x0102);
    EXPECT_EQ(field.GetFieldAttributeOfPosition(0, 0, 0), 0x2000);  // code 3
    EXPECT_EQ(field.GetFieldAttributeOfPosition(0, 1, 0), 0);       // code 40 has no meaning
    EXPECT_EQ(field.GetFloorAttributeOfPosition(1, 1, 0), 0x80);    // chip 0 of set 0
}

// A failed load must not leave the tables of the map before it behind: no chips, no attributes, no areas, no riding
// layout, and the field knows that no map is loaded.
TEST_F(MapLoadTest, AFailedLoadLeavesNoMapBehind) {
    const struct {
        const char* what;
        int map;
    } cases[] = {
        {"above the range", 11},      {"below the range", -1},        {"no entry", kMissingMap},
        {"cut short", kTruncatedMap}, {"five layers", kFiveLayerMap}, {"too many cells", kHugeMap},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Load(kMap), 1) << c.what;
        ASSERT_EQ(field.LoadVehicleChangeMap(kMap), 1) << c.what;
        EXPECT_EQ(Load(c.map), 0) << c.what;
        EXPECT_FALSE(field.IsMapLoaded()) << c.what;
        EXPECT_FALSE(field.mapValues.loaded) << c.what;
        EXPECT_EQ(field.mapState.info.layerCount, 0) << c.what;
        EXPECT_EQ(field.mapState.info.attributes[0], nullptr) << c.what;
        EXPECT_EQ(field.encounter.areas, nullptr) << c.what;
        EXPECT_EQ(field.passCache.cells[0], nullptr) << c.what;
        EXPECT_EQ(field.mapState.rideMapId, -1) << c.what;
        EXPECT_EQ(field.GetChipIDOfPosition(0, 0, 0), 0) << c.what;
        EXPECT_EQ(field.GetFloorAttributeOfPosition(0, 0, 0), 1) << c.what;  // blocked
        EXPECT_EQ(field.GetUpdateChipIDOfPosition(1, 0, 0), kNothingToDraw) << c.what;
    }
}

// The riding layout lives in memory list 4, so whatever releases the list must also forget it.
TEST_F(MapLoadTest, TheRidingLayoutGoesWithTheMapMemory) {
    ASSERT_EQ(Load(kMap), 1);
    ASSERT_EQ(field.LoadVehicleChangeMap(kMap), 1);
    EXPECT_EQ(field.mapState.rideMapId, kMap);
    ASSERT_EQ(field.mapState.ride.layerCount, 2);
    EXPECT_EQ(field.mapState.ride.layers[0].chips[0], 0x0102);
    EXPECT_NE(field.mapState.ride.attributes[0], nullptr);

    field.ReleaseMap();
    EXPECT_EQ(field.mapState.rideMapId, -1);
    EXPECT_EQ(field.mapState.ride.layers, nullptr);
    EXPECT_EQ(field.mapState.ride.layerCount, 0);
    EXPECT_EQ(field.mapState.ride.attributes[0], nullptr);

    ASSERT_EQ(field.LoadVehicleChangeMap(kMap), 1);
    ASSERT_EQ(Load(kMap), 1);  // a map load releases the list as well
    EXPECT_EQ(field.mapState.rideMapId, -1);
    EXPECT_EQ(field.mapState.ride.layers, nullptr);

    EXPECT_EQ(field.LoadVehicleChangeMap(kMissingMap), 0);
    EXPECT_EQ(field.LoadVehicleChangeMap(11), 0);
    EXPECT_EQ(field.mapState.rideMapId, -1);
}

// Special variable 5 counts down every main-mode frame; a new map starts it from 0, so that a lock of the map before
// neither goes on nor leaves a long negative count behind.
TEST_F(MapLoadTest, ALoadRestartsThePerFrameCounter) {
    for (int before : {25, -400}) {
        field.SetVariable(kVariableSpecial, kSpecialPlayerLock, before);
        ASSERT_EQ(Load(kMap, true, true), 1);
        EXPECT_EQ(field.GetVariable(kVariableSpecial, kSpecialPlayerLock), 0) << before;
    }
}

// Palette-change work of a slot is cleared when its image is disposed, so it shows whether a slot was reloaded.
TEST_F(MapLoadTest, AChipSlotIsReloadedOnlyWhenItsImageOrPaletteChanges) {
    ASSERT_EQ(Load(kMap), 1);
    PaletteCtrlClass::PalChgWork& set0 = game.palette.work[field_texture::kChipSet0];
    set0.flags = 1;
    field.LoadChipImage(0, 4, 1);  // as the map has it
    EXPECT_EQ(set0.flags, 1) << "the same image and palette stay";
    field.LoadChipImage(0, 4, 2);
    EXPECT_EQ(set0.flags, 0) << "another palette reloads";
    EXPECT_EQ(field.mapState.chipSlots.palette[0], 2);
    set0.flags = 1;
    field.LoadChipImage(0, -1, 3);
    EXPECT_EQ(set0.flags, 0);
    EXPECT_EQ(field.mapState.chipSlots.image[0], -1);
    EXPECT_EQ(field.mapState.chipSlots.palette[0], -1);

    PaletteCtrlClass::PalChgWork& water = game.palette.work[field_texture::kWater];
    EXPECT_EQ(field.mapState.chipSlots.image[2], 0);  // the water image of chip image 4's block
    water.flags = 1;
    field.LoadWaterChipImage(field_texture::kWater, 0, 0);
    EXPECT_EQ(water.flags, 1);
    field.LoadWaterChipImage(field_texture::kWater, -1, 5);
    EXPECT_EQ(water.flags, 0);
    EXPECT_EQ(field.mapState.chipSlots.palette[2], 0) << "an empty slot keeps the palette it had";
}

// The boot data's anime-type table is read as far as its entry goes, whatever block holds it.
TEST_F(MapLoadTest, TheAnimeTypeTableEndsWithItsBootEntry) {
    const std::vector<uint8_t> animeTypes = {0, 1, 10, 11, 12, 13, 14, 20, 21, 22, 23};  // one type
    game.master.fieldConstants = const_cast<uint8_t*>(animeTypes.data());
    game.master.fieldConstantsBytes = static_cast<int32_t>(animeTypes.size());
    field.LoadConstant();
    EXPECT_EQ(field.constants.AnimeTop(0, 2), 12);
    EXPECT_EQ(field.constants.AnimeOffset(0, 3), 23);
    EXPECT_EQ(field.constants.AnimeTop(1, 0), 0);
    game.master.fieldConstants = nullptr;
    game.master.fieldConstantsBytes = 0;
    field.LoadConstant();
    EXPECT_EQ(field.constants.AnimeTop(0, 2), 0);
}

TEST_F(MapLoadTest, AReloadKeepsTheMeterAndTheNameThatASelectRenews) {
    const struct {
        bool restoring, reload;
        float meter;
        int ratio, nameId;
    } cases[] = {
        {false, false, 10.0f, 32, 3},  // select: the meter halves to the floor's level, the name is the map's
        {true, false, 10.0f, 32, 99},  // load: the name comes from the saved game
        {true, true, 20.0f, 1, 99},    // reload: nothing of the player's state changes
    };
    for (const auto& c : cases) {
        field.encounter.meter = 20.0f;
        field.encounter.meterFloor = 4.0f;
        field.encounter.ratio = 1;
        field.mapNameWindow.nameId = 99;
        ASSERT_EQ(Load(kMap, c.restoring, c.reload), 1);
        EXPECT_EQ(field.encounter.meter, c.meter) << c.restoring << c.reload;
        EXPECT_EQ(field.encounter.meterAtLoad, c.meter) << c.restoring << c.reload;
        EXPECT_EQ(field.encounter.ratio, c.ratio) << c.restoring << c.reload;
        EXPECT_EQ(field.mapNameWindow.nameId, c.nameId) << c.restoring << c.reload;
    }
}

TEST_F(MapLoadTest, AMapNameIsCutAtACharacterBoundary) {
    const std::string a127(127, 'a');
    const struct {
        std::string text;
        size_t length;
    } cases[] = {
        {"Harbour", 7},
        {a127, 127},
        {a127 + "b", 127},
        {std::string(125, 'a') + "\xE3\x81\x82", 125},  // a three-byte character over byte 127 goes whole
        {std::string(124, 'a') + "\xE3\x81\x82" + "z", 127},
        {"", 0},
    };
    for (const auto& c : cases) {
        char name[kMapNameBuffer];
        std::memset(name, 'x', sizeof name);
        FieldClass2::CopyMapName(name, c.text.c_str());
        EXPECT_EQ(std::strlen(name), c.length) << c.text;
        EXPECT_EQ(std::string(name), c.text.substr(0, c.length));
    }
    char name[kMapNameBuffer] = "old";
    FieldClass2::CopyMapName(name, nullptr);
    EXPECT_STREQ(name, "");
}

TEST_F(MapLoadTest, AStringIsReadFromItsLengthByte) {
    const std::vector<uint8_t> data = {9, 3, 'i', 'n', 'n', 0, 5, 'a', 'b'};
    const ByteView view(data);
    EXPECT_STREQ(field.ReadString(view, 1), "inn");
    EXPECT_STREQ(field.ReadString(view, 5), "");
    EXPECT_STREQ(field.ReadString(view, 6), "ab");  // the data ends first
}

TEST_F(MapLoadTest, AChangeRequestNamesTheMapAndAsksTheGameForTheField) {
    game.modes.current = static_cast<int>(MainMode::Title);
    field.FieldMapStart(0, true);
    EXPECT_EQ(field.mapState.pending.mapId, 0);
    EXPECT_EQ(field.mapState.pending.layer, -1);
    EXPECT_FALSE(field.mapState.pending.restoring);
    EXPECT_TRUE(game.IsWipeActive());

    FieldCharaData& player = *field.GetChara(kPlayerSlot);
    player.layer = 1;
    player.cellX = 3;
    player.cellY = 2;
    player.posX = 3 * 32 + 16 + 5.5f;
    player.posY = 2 * 32 + 16 - 3.5f;
    player.moveDir = 3;
    field.currentMapId = kMap;
    field.FieldMapContinue();
    const FieldMapChangeInfo& pending = field.mapState.pending;
    EXPECT_EQ(pending.mapId, kMap);
    EXPECT_EQ(pending.layer, 1);
    EXPECT_EQ(pending.cellX, 3);
    EXPECT_EQ(pending.cellY, 2);
    EXPECT_EQ(pending.direction, 3);
    EXPECT_EQ(pending.offsetX, 5.0f);
    EXPECT_EQ(pending.offsetY, -3.0f);
    EXPECT_TRUE(pending.restoring);
    EXPECT_TRUE(pending.reload);
}

// The characters of vehicle events on a map, with what the field remembers of each vehicle kind.
class MapVehiclesTest : public EventFixture {
protected:
    static content::Event Vehicle(int id, int kind) {
        content::Event event;
        event.header.id = id;
        event.header.kind = 0;
        event.header.vehicleKind = kind;
        event.script = Idle(1);
        return event;
    }
};

TEST_F(MapVehiclesTest, AVehicleIsRememberedOnTheMapAndInTheScenarioWhereItWasLeft) {
    ASSERT_TRUE(Load({Vehicle(3, 4), Vehicle(300, 5), Vehicle(4, 0), Vehicle(5, 6)}));
    FieldCharaData& ship = PlaceChara(5, 3, 100.0f, 60.0f);
    FieldCharaData& airship = PlaceChara(6, 300, 40.0f, 40.0f);
    PlaceChara(7, 4, 20.0f, 20.0f);
    field.scenario = 0;
    field.currentMapId = kMap;
    field.LoadMapVehicles();
    VehicleMemory& memory = field.vehicleMemory;
    EXPECT_EQ(memory.vehicles[4], &ship);
    EXPECT_EQ(memory.vehicles[5], &airship);
    EXPECT_EQ(memory.vehicles[6], nullptr) << "an event without a character binds nothing";
    EXPECT_EQ(memory.vehicles[0], nullptr);
    EXPECT_EQ(field.GetVariable(kVariableSystem, fixed_slot::kSystemVariableVehicle5Event), 300 & 0xFF);
    EXPECT_EQ(memory.records[4].posX, 100.0f) << "first seen here: remembered as it stands";
    EXPECT_EQ(memory.mapIds[4], kMap);
    EXPECT_EQ(memory.scenarios[4], 0);

    // Left elsewhere on this map: what is remembered stays and places the character.
    memory.records[4].posX = 164.0f;
    field.LoadMapVehicles();
    EXPECT_EQ(memory.records[4].posX, 164.0f);
    EXPECT_EQ(ship.posX, 164.0f);

    // Remembered on another map or in another scenario: the map's own placement is remembered anew.
    ship.posX = 100.0f;
    memory.mapIds[4] = kMap + 1;
    memory.scenarios[5] = 1;
    field.LoadMapVehicles();
    EXPECT_EQ(memory.records[4].posX, 100.0f);
    EXPECT_EQ(memory.mapIds[4], kMap);
    EXPECT_EQ(memory.records[5].posX, 40.0f);
    EXPECT_EQ(memory.scenarios[5], 0);
}

}  // namespace
