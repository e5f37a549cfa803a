// Map changes and the loading of a map entry: its information section with the layer grids, its encounter section,
// the chip images and attribute tables, the events and the vehicles; the riding layout; the map name; the field
// constants. Everything a load allocates is in memory list 4, and ReleaseMap nulls every pointer into it.

#include <cstring>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/memory/MemoryList.h"
#include "qelFramework/text/Utf8.h"

namespace {

constexpr int kLayerHeaderBytes = 7;
constexpr const char* kChipAttributeFile = "capk2.dat";
// Offsets of the three section offsets at the head of a map entry.
constexpr int kInfoSectionOffset = 0;
constexpr int kEventSectionOffset = 4;
constexpr int kEncounterSectionOffset = 8;
// A map's pass-check table keeps 4 bytes a cell in one block, whose size must fit an int.
constexpr int64_t kMostCells = INT32_MAX / 4;

// Reads a section front to back; any read past the end marks the whole read as failed.
class SectionReader {
public:
    SectionReader(ByteView bytes, int64_t at) : bytes_(bytes), at_(at), ok_(at >= 0) {}

    int U8() { return static_cast<int>(Take(1) ? bytes_.U8(at_ - 1) : 0); }
    int S8() { return Take(1) ? bytes_.S8(at_ - 1) : 0; }
    int S16() { return Take(2) ? bytes_.S16Be(at_ - 2) : 0; }
    int S32() { return Take(4) ? bytes_.S32Be(at_ - 4) : 0; }
    // The next count bytes, or null when they are not all there.
    const uint8_t* Bytes(int64_t count) { return Take(count) ? bytes_.data() + at_ - count : nullptr; }
    void Skip(int64_t count) { Take(count); }
    bool ok() const { return ok_; }

private:
    bool Take(int64_t count) {
        ok_ = ok_ && bytes_.Contains(at_, count);
        if (ok_) at_ += count;
        return ok_;
    }

    ByteView bytes_;
    int64_t at_;
    bool ok_;
};

// A copy of a grid in a block of its own.
template <typename T>
T* CopyGrid(const uint8_t* bytes, int64_t size) {
    auto* grid = static_cast<T*>(_MALLOC(static_cast<int>(size)));
    if (grid != nullptr) std::memcpy(grid, bytes, static_cast<size_t>(size));
    return grid;
}

// Chip grids are little-endian among big-endian data.
int16_t* CopyChipGrid(const uint8_t* bytes, int64_t cells) {
    auto* grid = static_cast<int16_t*>(_MALLOC(static_cast<int>(cells * 2)));
    for (int64_t i = 0; grid != nullptr && i < cells; ++i) {
        grid[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return grid;
}

void FreeLayers(FieldMapInfo& info) {
    for (int l = 0; info.layers != nullptr && l < info.layerCount; ++l) {
        _FREE(info.layers[l].chips);
        _FREE(info.layers[l].shadows);
        _FREE(info.layers[l].attributes);
    }
    _FREE(info.layers);
    for (FieldChipAttributeInfo*& table : info.attributes) {
        _FREE(table);
        table = nullptr;
    }
}

// A map information with no map: no layers, no grids, no chip sets.
FieldMapInfo EmptyMapInfo() {
    FieldMapInfo info{};
    info.mapId = -1;
    info.chipImages[0] = info.chipImages[1] = kEmptyImage;
    return info;
}

void FreeMapInfo(FieldMapInfo& info) {
    FreeLayers(info);
    info = EmptyMapInfo();
}

// A zero-filled attribute table of each chip set with an image, filled from "capk2.dat".
void LoadChipAttributes(FieldClass2& field, FieldMapInfo& info) {
    bytearray file = Game().CreateDataBuffer(kChipAttributeFile);
    for (int set = 0; set < kChipSets; ++set) {
        if (info.chipImages[set] < 0) continue;
        info.attributes[set] = static_cast<FieldChipAttributeInfo*>(_MALLOC(kChipAttributeTableBytes));
        field.LoadChipAttribute(file.View(), info, info.attributes[set], set, info.chipImages[set]);
    }
    file.free();
}

// A zero-filled table of pass-check words per layer, marked for rebuilding; false when one cannot be had.
bool AllocatePassCache(PassCache& cache, const FieldMapInfo& info) {
    const int64_t cells = int64_t{info.width} * info.height;
    for (int l = 0; l < info.layerCount; ++l) {
        cache.cells[l] = static_cast<uint32_t*>(_MALLOC(static_cast<int>(cells * 4)));
        if (cache.cells[l] == nullptr) return false;
        cache.lines[l] = static_cast<uint64_t*>(_MALLOC(static_cast<int>(cells * 8)));
        if (cache.lines[l] == nullptr) return false;
    }
    cache.dirty = true;
    return true;
}

}  // namespace

// ---- map change requests ------------------------------------------------------------------------------------------

void FieldClass2::SetMapChange(int kind, int map, int layer, int x, int y, int direction, bool restoring, bool reload,
                               bool wipe, float offsetX, float offsetY) {
    mapState.pending = {map, layer, x, y, direction, restoring, reload, offsetX, offsetY};
    GameClass& game = Game();
    if (game.modes.current != static_cast<int>(MainMode::Field)) {
        if (wipe) {
            game.SetWipe(static_cast<int>(MainMode::Field), 0, 3);
        } else {
            game.ModeChange(static_cast<int>(MainMode::Field));
        }
    }
    SetNextMode(ToCode(FieldMode::InitSelect) + kind);
}

void FieldClass2::SetMapChangeSelect(int map, bool wipe) {
    SetMapChange(static_cast<int>(MapChangeKind::Select), map, -1, 0, 0, 0, false, false, wipe, 0.0f, 0.0f);
}

void FieldClass2::FieldMapStart(int map, bool wipe) {
    SetMapChangeSelect(map, wipe);
}

void FieldClass2::SetMapChangeSelect(int map, int layer, int x, int y, int direction, int offsetX, int offsetY) {
    SetMapChange(static_cast<int>(MapChangeKind::Select), map, layer, x, y, direction, false, false, false,
                 static_cast<float>(offsetX), static_cast<float>(offsetY));
}

void FieldClass2::SetMapChangeLoad(int map, int layer, int x, int y, int direction, int offsetX, int offsetY) {
    SetMapChange(static_cast<int>(MapChangeKind::Load), map, layer, x, y, direction, true, false, false,
                 static_cast<float>(offsetX), static_cast<float>(offsetY));
}

void FieldClass2::SetMapChangeReload(int map) {
    SetMapChange(static_cast<int>(MapChangeKind::Reload), map, -1, 0, 0, 0, true, true, false, 0.0f, 0.0f);
}

namespace {

// The player's saved place as a restoring map change: cell, direction and the whole pixels off the cell's centre.
void RestoreAtPlayer(FieldClass2& field, MapChangeKind kind, bool reload) {
    const FieldCharaData& player = *field.GetChara(kPlayerSlot);
    const int offsetX = static_cast<int>(player.posX - static_cast<float>(player.cellX * kCellPixels + 16));
    const int offsetY = static_cast<int>(player.posY - static_cast<float>(player.cellY * kCellPixels + 16));
    field.SetMapChange(static_cast<int>(kind), field.currentMapId, player.layer, player.cellX, player.cellY,
                       player.moveDir, true, reload, true, static_cast<float>(offsetX), static_cast<float>(offsetY));
}

}  // namespace

void FieldClass2::FieldMapLoad() {
    RestoreAtPlayer(*this, MapChangeKind::Load, false);
}

void FieldClass2::FieldMapContinue() {
    RestoreAtPlayer(*this, MapChangeKind::Continue, true);
}

// ---- loading --------------------------------------------------------------------------------------------------------

int FieldClass2::LoadMap(const FieldMapChangeInfo& change) {
    ReleaseMap();
    ReleaseEvent();
    releaseMemoryList(kMemoryMapData);
    const int result = LoadMap(change.mapId, change.layer, change.cellX, change.cellY, change.direction,
                               change.restoring, change.reload, change.offsetX, change.offsetY);
    encounter.walked = 0.0f;
    encounter.walkedCells = 0;
    return result;
}

// A load that fails leaves the field with no map: no layers, no chip tables, no events, and mapValues.loaded clear,
// so that events, moves and the suspend save wait for the next map.
int FieldClass2::LoadMap(int map, int layer, int x, int y, int direction, bool restoring, bool reload, float offsetX,
                         float offsetY) {
    const ScopedMemoryList list(kMemoryMapData);
    mapValues.loaded = false;
    if (map < constants.S16(field_constant::kLowestMapId) || map > constants.S16(field_constant::kHighestMapId)) {
        return 0;
    }
    GameClass& game = Game();
    if (scenario != game.story.loadedScenario) {
        game.state.scenario = scenario;
        game.LoadStoryGameData();
    }
    int highest = game.state.highestScenario;
    if (game.state.scenario > highest) highest = game.state.scenario;
    if (game.story.loadedScenario > highest) highest = game.story.loadedScenario;
    game.state.highestScenario = highest;

    currentMapId = map;
    mapValues.plainChips = 0;
    mapValues.scriptByte = 0;
    mapValues.mapFlags = 0;
    pause.loadClearedByte = 0;
    SetVariable(kVariableSpecial, kSpecialSaveRestriction, 1);
    const MAP_DATA_INFO* directory = game.GetMapDataInfo(map);
    const uint8_t* bytes = game.ReadBuffPackAndHeaderMap(map);
    if (directory == nullptr || bytes == nullptr) return 0;
    const ByteView entry(bytes, directory->size);

    FieldMapInfo& info = mapState.info;
    if (!LoadMapInfo(entry, entry.S32Be(kInfoSectionOffset), info, false) ||
        !LoadEncountData(entry, entry.S32Be(kEncounterSectionOffset))) {
        ReleaseMap();
        return 0;
    }
    info.mapId = map;
    mapValues.clearChip = info.clearChip;
    mapValues.startLayer = info.startLayer;
    mapValues.startX = info.startX;
    mapValues.startY = info.startY;
    mapValues.startDirection = info.startDirection;
    mapValues.mapMusic = info.music;
    mapValues.teleportAllowed = mapState.extras.teleportAllowed;
    mapValues.saveForbidden = mapState.extras.saveForbidden;
    mapValues.scrollClamp = mapState.extras.scrollClamp;
    mapValues.charaSortValue = mapState.extras.charaSortValue;
    mapNameWindow.showOnArrival = info.nameOnArrival;

    if (!reload) {
        if (!restoring) {
            mapNameWindow.nameId = info.nameId;
            GetMapName(info.nameId);
        }
        mapNameWindow.shown = mapNameWindow.showOnArrival;
        mapValues.currentMusic = info.music;
        encounter.battleMusic = encounter.mapBattleMusic;
        encounter.ratio = encounter.mapRatio;
        const float halfMeter = encounter.meter / 2.0f;
        encounter.meter = encounter.meterFloor = halfMeter > encounter.meterFloor ? halfMeter : encounter.meterFloor;
        encounter.spare = 0;
        InitChara();
        if (layer == -1) {
            layer = info.startLayer;
            x = info.startX;
            y = info.startY;
            direction = info.startDirection;
            offsetX = static_cast<float>(info.startOffsetX);
            offsetY = static_cast<float>(info.startOffsetY);
        }
        InitPlayer(layer, x, y, direction, static_cast<int>(offsetX), static_cast<int>(offsetY));
        SetLookChara(GetChara(kPlayerSlot));
        if (!restoring) {
            screen.timer.scriptByte = 0;
            screen.timer.flags = 0;
        }
    }
    encounter.meterAtLoad = encounter.meter;
    InitScroll();

    for (int set = 0; set < kChipSets; ++set) LoadChipImage(set, info.chipImages[set], info.chipPalettes[set]);
    LoadChipAttributes(*this, info);
    // A map without water or shadows gives back the images an earlier map left in their slots.
    int waterImage = kEmptyImage;
    for (int set = 0; set < kChipSets; ++set) {
        if (info.chipImages[set] < 0 || info.hasWater[set] == 0) continue;
        waterImage = info.waterImage[set];
        break;
    }
    LoadWaterChipImage(field_texture::kWater, waterImage, 0);
    LoadShadowChipImage(field_texture::kShadow, info.hasShadows != 0 ? info.shadowImage : kEmptyImage, 0);
    if (mapState.extras.farPresent != 0) LoadFar(mapState.extras.farImage, mapState.extras.farPalette);
    if (mapState.extras.bgLayerPresent != 0) {
        LoadBGLayerAnime(mapState.extras.bgLayerImage, mapState.extras.bgLayerPalette);
    }

    if (!AllocatePassCache(passCache, info) || !BuildEventTable(entry, entry.S32Be(kEventSectionOffset), reload)) {
        ReleaseEvent();
        ReleaseMap();
        return 0;
    }

    InitControlMember();
    for (FieldCharaData& chara : charas) {
        if (chara.eventId >= 0 && chara.eventIndex >= 0) SetCharaAnimeControl(&chara);
    }
    InitPaletteChange();
    InitWaitInfo();
    InitTriggerInfo();
    InitEventInfo();
    InitEventObserveTarget();
    pause.suspendWritten = 0;
    controls.frames = 0;
    flagsVariables.playerLock = 0;  // the per-frame counter
    InitAdjCamera();
    LoadMapVehicles();
    mapValues.loaded = true;
    return 1;
}

// The information section into `info`. The riding layout reads the same section; only the map's own load keeps the
// rest of the head (far background, background layer, switches). False when the section is cut short, the map has
// no cells, more cells or more layers than the field keeps; what was allocated stays in `info` for ReleaseMap.
bool FieldClass2::LoadMapInfo(ByteView entry, int offset, FieldMapInfo& info, bool ride) {
    FreeMapInfo(info);
    SectionReader in(entry, offset);
    in.Skip(1);
    info.nameOnArrival = static_cast<uint8_t>(in.U8());
    info.nameId = in.S16();
    info.width = in.S16();
    info.height = in.S16();
    info.clearChip = in.S16();
    info.backgroundColour = in.S32();
    info.hasShadows = static_cast<uint8_t>(in.U8());
    info.shadowImage = in.U8();
    info.music = in.U8();
    const int layers = in.U8();
    const int64_t cells = int64_t{info.width} * info.height;
    if (!in.ok() || info.width <= 0 || info.height <= 0 || cells > kMostCells || layers > kMaxLayers) return false;

    info.layers = static_cast<FieldLayer*>(_MALLOC(layers * static_cast<int>(sizeof(FieldLayer))));
    if (info.layers == nullptr) return false;
    info.layerCount = layers;
    for (int l = 0; l < layers; ++l) {
        FieldLayer& layer = info.layers[l];
        layer.hasChips = static_cast<uint8_t>(in.U8());
        layer.hasAttributes = static_cast<uint8_t>(in.U8());
        layer.hasShadows = static_cast<uint8_t>(in.U8());
        layer.scrollFactorX = in.U8();
        layer.scrollFactorY = in.U8();
        layer.wrapsX = static_cast<uint8_t>(in.U8());
        layer.wrapsY = static_cast<uint8_t>(in.U8());
        layer.drawn = layer.shadowsDrawn = layer.depthTested = 1;
    }
    for (int l = 0; l < layers && in.ok(); ++l) {
        FieldLayer& layer = info.layers[l];
        if (layer.hasChips != 0) {
            const uint8_t* grid = in.Bytes(cells * 2);
            if (grid != nullptr) layer.chips = CopyChipGrid(grid, cells);
        }
        layer.hasShadows = layer.hasShadows != 0 && info.hasShadows != 0 ? 1 : 0;
        if (layer.hasShadows != 0) {
            const uint8_t* grid = in.Bytes(cells);
            if (grid != nullptr) layer.shadows = CopyGrid<uint8_t>(grid, cells);
        }
        if (layer.hasAttributes != 0) {
            const uint8_t* grid = in.Bytes(cells);
            if (grid != nullptr) layer.attributes = CopyGrid<uint8_t>(grid, cells);
        }
    }

    info.startLayer = in.U8();
    info.startX = in.S16();
    info.startY = in.S16();
    info.startOffsetX = in.S16();
    info.startOffsetY = in.S16();
    info.startDirection = in.U8();
    for (int set = 0; set < kChipSets; ++set) {
        info.chipImages[set] = in.S8();
        info.chipPalettes[set] = in.U8();
    }
    FieldMapExtras extras{};
    extras.farPresent = static_cast<uint8_t>(in.U8());
    extras.farImage = in.U8();
    extras.farPalette = in.U8();
    extras.bgLayerPresent = static_cast<uint8_t>(in.U8());
    extras.bgLayerImage = in.U8();
    extras.bgLayerPalette = in.U8();
    extras.bgLayerSpeedX = in.S16();
    extras.bgLayerSpeedY = in.S16();
    extras.charaSortValue = in.U8();
    extras.teleportAllowed = static_cast<uint8_t>(in.U8());
    extras.saveForbidden = static_cast<uint8_t>(in.U8());
    extras.scrollClamp = static_cast<uint8_t>(in.U8());
    if (!in.ok()) return false;
    if (!ride) mapState.extras = extras;
    return true;
}

// False when the section is cut short; areas of a width or height of 0 cover the whole map.
bool FieldClass2::LoadEncountData(ByteView entry, int offset) {
    _FREE(encounter.areas);
    encounter.areas = nullptr;
    encounter.areaCount = 0;
    SectionReader in(entry, offset);
    encounter.mapRatio = in.S16();
    encounter.mapBattleMusic = in.S16();
    in.Skip(2);
    for (int c = 0; c < kChipCategories; ++c) {
        encounter.backgrounds[c] = in.S16();
        encounter.palettes[c] = in.S16();
    }
    const int count = in.S16();
    if (!in.ok() || count < 0) return false;
    auto* areas = static_cast<EncountArea*>(_MALLOC(count * static_cast<int>(sizeof(EncountArea))));
    if (areas == nullptr) return false;
    for (int i = 0; i < count; ++i) {
        EncountArea& area = areas[i];
        area.category = in.S16();
        area.group = in.S16();
        area.x = in.S16();
        area.y = in.S16();
        area.width = in.S16();
        area.height = in.S16();
    }
    encounter.areas = areas;
    encounter.areaCount = in.ok() ? count : 0;
    return in.ok();
}

// Binds the vehicles of the map's character events and puts each where it was last left on this map in this
// scenario; a vehicle seen for the first time here is remembered as it stands.
void FieldClass2::LoadMapVehicles() {
    for (FieldCharaData*& vehicle : vehicleMemory.vehicles) vehicle = nullptr;
    for (int i = 0; i < GetEventCount(); ++i) {
        const FieldEventHeader header = GetEventData(i);
        if (header.IsNull() || !header.IsCharacter()) continue;
        const int kind = header.SignedByte(event_header::kVehicleKind);
        if (kind <= 0 || kind >= kVehicleKinds) continue;
        FieldCharaData* chara = GetEventChara(i);
        if (chara == nullptr) continue;
        vehicleMemory.vehicles[kind] = chara;
        if (kind == 5) SetVariable(kVariableSystem, fixed_slot::kSystemVariableVehicle5Event, header.Id() & 0xFF);
        if (kind == 6) SetVariable(kVariableSystem, fixed_slot::kSystemVariableVehicle6Event, header.Id() & 0xFF);
    }
    for (int kind = 1; kind < kVehicleKinds; ++kind) {
        FieldCharaData* chara = vehicleMemory.vehicles[kind];
        if (chara == nullptr) continue;
        if (vehicleMemory.scenarios[kind] == scenario && vehicleMemory.mapIds[kind] == currentMapId) {
            const FieldCharaData& kept = vehicleMemory.records[kind];
            SetCharaFixPosition(chara, kept.layer, kept.posX, kept.posY, kept.height, kept.moveDir);
        } else {
            vehicleMemory.records[kind] = *chara;
        }
        vehicleMemory.scenarios[kind] = scenario;
        vehicleMemory.mapIds[kind] = currentMapId;
    }
}

// The layout used while riding, in memory list 4 beside the map; 0 (and no riding map) when the map is out of range,
// has no entry or a damaged information section.
int FieldClass2::LoadVehicleChangeMap(int map) {
    const ScopedMemoryList list(kMemoryMapData);
    FreeMapInfo(mapState.ride);
    mapState.rideMapId = -1;
    if (map < constants.S16(field_constant::kLowestMapId) || map > constants.S16(field_constant::kHighestMapId)) {
        return 0;
    }
    GameClass& game = Game();
    const MAP_DATA_INFO* directory = game.GetMapDataInfo(map);
    const uint8_t* bytes = game.ReadBuffPackAndHeaderMap(map);
    if (directory == nullptr || bytes == nullptr) return 0;
    const ByteView entry(bytes, directory->size);
    const bool read = LoadMapInfo(entry, entry.S32Be(kInfoSectionOffset), mapState.ride, true);
    _FREE(const_cast<uint8_t*>(bytes));
    if (!read) {
        FreeMapInfo(mapState.ride);
        return 0;
    }
    mapState.ride.mapId = map;
    LoadChipAttributes(*this, mapState.ride);
    mapState.rideMapId = map;
    return 1;
}

void FieldClass2::GetMapName(int nameId) {
    const ScopedMemoryList list(kMemoryScratch);
    GameClass& game = Game();
    mapNameWindow.name[0] = '\0';
    CopyMapName(mapNameWindow.name, game.StrParseMessageOneLine(game.GetMapName(nameId)));
}

// At most 127 bytes, never half a character.
void FieldClass2::CopyMapName(char* out, const char* text) {
    constexpr size_t kMost = kMapNameBytes - 1;
    size_t length = text != nullptr ? strnlen(text, kMost + 1) : 0;
    if (length > kMost) {
        length = kMost;
        length = BackToCharacterStart(text, length);
    }
    if (length > 0) std::memcpy(out, text, length);
    out[length] = '\0';
}

// The bytes that the data holds of the string; a string cut short by the end of the data is copied as far as it goes.
char* FieldClass2::ReadString(ByteView data, int position) {
    const int length = data.U8(position);
    const ByteView bytes = data.From(int64_t{position} + 1);
    const int64_t available = bytes.size() < length ? bytes.size() : length;
    auto* text = static_cast<char*>(_MALLOC(static_cast<int>(available) + 1));
    if (text == nullptr) return nullptr;
    if (available > 0) std::memcpy(text, bytes.data(), static_cast<size_t>(available));
    text[available] = '\0';
    return text;
}

void FieldClass2::LoadConstant() {
    const GameClass& game = Game();
    const ByteView animeTypes(game.master.fieldConstants, game.master.fieldConstantsBytes);
    constants.Set(game.sharedFiles.fieldConstant.View(), animeTypes);
}

void FieldClass2::ReleaseConstant() {
    constants.Set(ByteView(), ByteView());
}

void FieldClass2::InitMapInfo() {
    mapNameWindow = MapNameWindow{};
    encounter = EncounterState{};
    encounter.battleReturnMap = -1;
    InitViewMode();
    mapState.info = EmptyMapInfo();
    mapState.ride = EmptyMapInfo();
    mapState.rideMapId = -1;
    InitChipImageInfo();
    mapValues.clearChip = 0;
    mapValues.mapFlags = 0;
    mapValues.mapMusic = 0;
    mapValues.currentMusic = 0;
    mapValues.loaded = false;
}

// Frees every block of the map in memory list 4, the riding layout included, and nulls the pointers, so that the list
// can be released whole afterwards and lookups see no map.
void FieldClass2::ReleaseMap() {
    InitViewMode();
    FreeMapInfo(mapState.info);
    FreeMapInfo(mapState.ride);
    mapState.rideMapId = -1;
    _FREE(encounter.areas);
    encounter.areas = nullptr;
    encounter.areaCount = 0;
    for (uint32_t*& cells : passCache.cells) {
        _FREE(cells);
        cells = nullptr;
    }
    for (uint64_t*& lines : passCache.lines) {
        _FREE(lines);
        lines = nullptr;
    }
    _FREE(view.scroll);
    view.scroll = nullptr;
    mapValues.loaded = false;
}
