// Positions on the loaded map: layer tests, conversions between pixels, cells and the screen on wrapping and
// non-wrapping layers, the chip and attribute lookups of a cell, and the chip animation. Without a map every layer
// test is false, every cell lies outside and every chip lookup gives chip 0.

#include <cmath>
#include <cstdlib>

#include "field/FieldClass2.h"

namespace {

// With the 32-pixel cells that ScrollToOffsetCellX shows, this is 16, the closest that MoveAlong
// lets a position come to the edge of a layer that does not wrap.
constexpr int kHalfCell = kCellPixels / 2;
// The chip bits that still count when the cell's own attribute overrides its chip.
constexpr int32_t kHideBits = floor_bit::kHideLow | floor_bit::kHideAll;

// The record of a chip whose set is not loaded, or of a negative ID.
constexpr FieldChipAttributeInfo kEmptyChipRecord{};

// The four layer-change bits in the order they are tested, and the layer each leads to.
constexpr int32_t kToLayerBits[] = {floor_bit::kToLayer0, floor_bit::kToLayer1, floor_bit::kToLayer2,
                                    floor_bit::kToLayer3};

// The remainder of a negative value is negative in C++, hence the second addition and modulo:
// Wrap(-1, 4) goes from -1 to 3. A size of 0 or less returns the value unchanged instead of
// dividing by zero.
int Wrap(int value, int size) {
    return size > 0 ? (value % size + size) % size : value;
}

}  // namespace

namespace {

// Returns null without a map or for a layer out of range, so the tests built on it need no checks
// of their own. The pointer leads into the map's layer array and must not outlive ReleaseMap.
const FieldLayer* LayerOf(const FieldMapInfo& info, int layer) {
    if (info.layers == nullptr || layer < 0 || layer >= info.layerCount) return nullptr;
    return &info.layers[layer];
}

}  // namespace

// The flag alone is not enough: the loader reads it before it copies the grid, and a failed
// allocation leaves it set beside a null pointer.
bool FieldClass2::IsLayerEnable(int layer) const {
    const FieldLayer* l = LayerOf(mapState.info, layer);
    return l != nullptr && l->hasChips != 0 && l->chips != nullptr;
}

// LoadMapInfo clears the layer's flag when the map as a whole has no shadows.
bool FieldClass2::IsShadowLayerEnable(int layer) const {
    const FieldLayer* l = LayerOf(mapState.info, layer);
    return l != nullptr && l->hasShadows != 0 && l->shadows != nullptr;
}

bool FieldClass2::IsLayerAttributeEnable(int layer) const {
    const FieldLayer* l = LayerOf(mapState.info, layer);
    return l != nullptr && l->hasAttributes != 0 && l->attributes != nullptr;
}

bool FieldClass2::IsLayerLoopXEnable(int layer) const {
    const FieldLayer* l = LayerOf(mapState.info, layer);
    return l != nullptr && l->wrapsX != 0;
}

bool FieldClass2::IsLayerLoopYEnable(int layer) const {
    const FieldLayer* l = LayerOf(mapState.info, layer);
    return l != nullptr && l->wrapsY != 0;
}

// One matching bit is enough; the bits need not all be set.
bool FieldClass2::IsMapFlags(int bits) const {
    return (mapValues.mapFlags & bits) != 0;
}

// Takes the cell as it stands, so -1 is outside even on a wrapping layer. Wrap it first with
// ToMoveCellX and ToMoveCellY.
bool FieldClass2::IsInsidePosition(int layer, int x, int y) const {
    const FieldMapInfo& info = mapState.info;
    return LayerOf(info, layer) != nullptr && x >= 0 && x < info.width && y >= 0 && y < info.height;
}

// ---- conversions ----------------------------------------------------------------------------------------------------

int FieldClass2::ToScreenPositionX(int pos, int scroll, int offset, int size, int /*view*/, bool wrap) {
    // Size is added once, which keeps the remainder from going negative while pos is less than a
    // full layer behind scroll. With size 640, scroll 630 and offset 0, position 10 lands at 20,
    // just past the seam.
    if (wrap && size > 0) return (pos + size - scroll) % size - offset;
    return pos - scroll - offset;
}

// In the 3D view a wrapping layer stays unwrapped near the camera, so that rows in front of it do not jump away.
int FieldClass2::ToScreenPositionY(int pos, int scroll, int offset, int size, int /*view*/, bool wrap) const {
    const int d = pos - scroll;
    if (!wrap || size <= 0) return d - offset;
    // With size 640 and offset 100, d = -50 gives -150 here, where the wrapped formula would give
    // 490, at the far end. At d = -250 the row is out of this range and wraps to 290.
    if (IsViewMode3D() && -2 * offset <= d && d <= offset) return d - offset;
    return (d + size) % size - offset;
}

int FieldClass2::ToScreenX(int layer, int pos, float offset) const {
    // The scroll array is indexed only for a layer the map has; otherwise the scroll counts as 0.
    // ReleaseMap leaves the array null.
    const int scroll =
        view.scroll != nullptr && LayerOf(mapState.info, layer) != nullptr ? view.scroll[layer].currentX : 0;
    return ToScreenPositionX(pos, scroll, static_cast<int>(offset), mapState.info.width * kCellPixels,
                             static_cast<int>(view.frame.width), IsLayerLoopXEnable(layer));
}

int FieldClass2::ToScreenY(int layer, int pos, float offset) const {
    const int scroll =
        view.scroll != nullptr && LayerOf(mapState.info, layer) != nullptr ? view.scroll[layer].currentY : 0;
    return ToScreenPositionY(pos, scroll, static_cast<int>(offset), mapState.info.height * kCellPixels,
                             static_cast<int>(view.frame.height), IsLayerLoopYEnable(layer));
}

namespace {

// A move along one axis: round the layer when it wraps, else kept half a cell inside the map.
float MoveAlong(float pos, float delta, int cells, bool wrap) {
    const float size = static_cast<float>(cells * kCellPixels);
    // fmod keeps the sign of its first argument, so size is added first: at size 640, moving from
    // 5 by -10 gives 635. A step back of more than a layer could still come out negative.
    if (wrap && size > 0.0f) return std::fmod(pos + size + delta, size);
    const float moved = pos + delta;
    const float highest = size - kHalfCell;
    // A map of 20 cells keeps positions within 16 to 624. With no cells the upper limit falls
    // below the lower one, and half a cell is returned.
    if (moved > highest) return highest < kHalfCell ? static_cast<float>(kHalfCell) : highest;
    return moved < kHalfCell ? static_cast<float>(kHalfCell) : moved;
}

// The lower limit is applied last and wins when the limits cross: without a map the range is 0 to
// -1 and the result is 0.
int Clamp(int value, int lowest, int highest) {
    if (value > highest) value = highest;
    return value < lowest ? lowest : value;
}

}  // namespace

float FieldClass2::ToMoveX(int layer, float x, float dx) const {
    return MoveAlong(x, dx, mapState.info.width, IsLayerLoopXEnable(layer));
}

float FieldClass2::ToMoveY(int layer, float y, float dy) const {
    return MoveAlong(y, dy, mapState.info.height, IsLayerLoopYEnable(layer));
}

int FieldClass2::ToMoveCellX(int layer, int cx, int dcx) const {
    const int width = mapState.info.width;
    // At width 20, one step left of cell 0 is cell 19. A layer that does not wrap returns the
    // plain sum, which may lie outside the map.
    return IsLayerLoopXEnable(layer) && width > 0 ? (cx + dcx + width) % width : cx + dcx;
}

int FieldClass2::ToMoveCellY(int layer, int cy, int dcy) const {
    const int height = mapState.info.height;
    return IsLayerLoopYEnable(layer) && height > 0 ? (cy + dcy + height) % height : cy + dcy;
}

int FieldClass2::ToMoveCellXOfRound(int layer, int cx, int dcx) const {
    // The clamp matters where the layer does not wrap: at width 20, a step right from cell 19
    // gives 20 and is held at 19.
    return Clamp(ToMoveCellX(layer, cx, dcx), 0, mapState.info.width - 1);
}

int FieldClass2::ToMoveCellYOfRound(int layer, int cy, int dcy) const {
    return Clamp(ToMoveCellY(layer, cy, dcy), 0, mapState.info.height - 1);
}

// Rounds down: -1 and -32 are cell -1, -33 cell -2.
int FieldClass2::ScrollToOffsetCellX(int px) {
    // Plain division would round -1 up to cell 0. Adding 1 before negating puts the boundary
    // right: -32 becomes 31 / 32 = 0 and then -1, while -33 becomes 32 / 32 = 1 and then -2.
    return px >= 0 ? px / kCellPixels : -((-(px + 1)) / kCellPixels) - 1;
}

int FieldClass2::ScrollToOffsetCellY(int px) {
    return ScrollToOffsetCellX(px);
}

int FieldClass2::GetScrollCellX(int layer, int px, int cx) const {
    return ToMoveCellX(layer, cx, ScrollToOffsetCellX(px));
}

int FieldClass2::GetScrollCellY(int layer, int px, int cy) const {
    return ToMoveCellY(layer, cy, ScrollToOffsetCellY(px));
}

// ---- chips and attributes -------------------------------------------------------------------------------------------

int FieldClass2::GetChipIDOfPosition(int layer, int x, int y) const {
    // Both tests must pass before the grid is indexed: the first vouches for the pointer, the
    // second for the index. Rows follow one another, so at width 20 cell (3, 2) is entry 43.
    if (!IsLayerEnable(layer) || !IsInsidePosition(layer, x, y)) return kNoChip;
    return mapState.info.layers[layer].chips[static_cast<int64_t>(y) * mapState.info.width + x];
}

// Never returns null, so callers read the record without a test.
const FieldChipAttributeInfo* FieldClass2::GetChipAttributeInfoOfChipID(int id) const {
    const int set = ChipIDToImageID(id);
    // A negative ID is rejected before its set number is used as an index.
    if (id < 0 || set >= kChipSets || mapState.info.attributes[set] == nullptr) return &kEmptyChipRecord;
    return &mapState.info.attributes[set][ChipIDToInnerChipID(id)];
}

const FieldChipAttributeInfo* FieldClass2::GetChipAttributeInfoOfPosition(int layer, int x, int y) const {
    return GetChipAttributeInfoOfChipID(GetChipIDOfPosition(layer, x, y));
}

// Codes from 40 up have no meaning and give no bits.
int FieldClass2::GetFieldAttributeOfPosition(int layer, int x, int y) const {
    // Must come before the grid test, so that cells outside are wall even on a layer with no
    // attribute grid.
    if (!IsInsidePosition(layer, x, y)) return floor_bit::kWall;
    if (!IsLayerAttributeEnable(layer)) return 0;
    const int code = mapState.info.layers[layer].attributes[static_cast<int64_t>(y) * mapState.info.width + x];
    return code < kAttributeEffectCodes ? s_AttributeEffectToFlags[code] : 0;
}

int FieldClass2::GetFloorAttributeOfPosition(int layer, int x, int y) const {
    const int field = GetFieldAttributeOfPosition(layer, x, y);
    const int chip = GetChipAttributeInfoOfPosition(layer, x, y)->floorBits;
    // A non-zero cell attribute replaces the chip's floor bits except the hide bits; a zero one
    // leaves the chip's bits in force.
    return field != 0 ? field | (chip & kHideBits) : chip;
}

int FieldClass2::GetFloorAttributeOfChara(const FieldCharaData* chara) const {
    if (chara == nullptr) return 0;
    return GetFloorAttributeOfPosition(chara->layer, chara->cellX, chara->cellY);
}

int FieldClass2::GetLayerOfPosition(int layer, int x, int y) const {
    const int floor = GetFloorAttributeOfPosition(layer, x, y);
    // When several layer-change bits are set, the lowest layer wins; with none, the cell keeps its
    // own layer.
    for (int target = 0; target < 4; ++target) {
        if ((floor & kToLayerBits[target]) != 0) return target;
    }
    return layer;
}

// ---- chip animation -------------------------------------------------------------------------------------------------

bool FieldClass2::IsCurrentChipAnime(const FieldChipAttributeInfo* info) {
    return info != nullptr && info->animated == 1;
}

bool FieldClass2::IsCurrentChipAnimeOfPosition(int layer, int x, int y) const {
    return IsCurrentChipAnime(GetChipAttributeInfoOfPosition(layer, x, y));
}

bool FieldClass2::IsCurrentChipAnimeOfChipID(int id) const {
    return IsCurrentChipAnime(GetChipAttributeInfoOfChipID(id));
}

// The clock is the frames spent in main mode, so chips stand still in every pause. An interval of 0, no frames, or a
// back-and-forth of one frame show frame 0.
int FieldClass2::GetCurrentChipAnime(const FieldChipAttributeInfo* info) const {
    if (info == nullptr) return kNoChip;
    const int frames = info->animeFrames;
    const int interval =
        info->animeSpeed >= 0 ? constants.U8(field_constant::kChipAnimeInterval + info->animeSpeed) : 0;
    int frame = 0;
    if (interval > 0 && frames > 0) {
        // Whole intervals elapsed: with an interval of 8, frame 20 of main mode gives 2.
        const int t = modes.framesInMain / interval;
        if (info->animeType == 0) {
            frame = Wrap(t, frames);
        } else if (info->animeType == 1 && frames > 1) {
            // Four frames give last = 3 and a cycle of six steps: 0, 1, 2, 3, 2, 1. With a single
            // frame last would be 0, Wrap would return t unchanged and the frame would be -t,
            // hence the test for more than one.
            const int last = frames - 1;
            frame = last - std::abs(Wrap(t, 2 * last) - last);
        }
    }
    // The frames of an animation are consecutive chip IDs, counted from the record's own.
    return info->chipId + frame;
}

int FieldClass2::GetCurrentChipAnimeOfChipID(int id) const {
    const FieldChipAttributeInfo* info = GetChipAttributeInfoOfChipID(id);
    // A chip that is not animated keeps the ID passed in, not the record's, because the shared
    // empty record stands for many IDs.
    return IsCurrentChipAnime(info) ? GetCurrentChipAnime(info) : id;
}

int FieldClass2::GetCurrentChipAnimeOfPosition(int layer, int x, int y) const {
    return GetCurrentChipAnimeOfChipID(GetChipIDOfPosition(layer, x, y));
}

int FieldClass2::GetClearChipID() const {
    if (mapValues.clearChip == kNoChip) return kNothingToDraw;
    return GetCurrentChipAnimeOfChipID(mapValues.clearChip);
}

int FieldClass2::GetUpdateChipIDOfPosition(int layer, int x, int y) const {
    const FieldMapInfo& info = mapState.info;
    // Beyond the map's edge only layer 0 is filled, with the clear chip; other layers draw nothing
    // there. Without a map the size is 0 by 0 and every cell comes this way.
    if (x < 0 || x >= info.width || y < 0 || y >= info.height) return layer == 0 ? GetClearChipID() : kNothingToDraw;
    return GetCurrentChipAnimeOfPosition(layer, x, y);
}

const FieldChipAttributeInfo* FieldClass2::GetUpdateChipAttributeInfoOfPosition(int layer, int x, int y) const {
    const int id = GetUpdateChipIDOfPosition(layer, x, y);
    // The marker for nothing to draw is turned into kNoChip before the lookup. For an animated
    // chip the record is that of the frame now showing.
    return GetChipAttributeInfoOfChipID(id == kNothingToDraw ? kNoChip : id);
}

// Scroll pixels become whole cells and wrap by layer before the lookup, so the edge fill appears
// where the layer does not wrap.
int FieldClass2::GetUpdateChipID(int layer, int x, int y, int scrollX, int scrollY) const {
    return GetUpdateChipIDOfPosition(layer, GetScrollCellX(layer, scrollX, x), GetScrollCellY(layer, scrollY, y));
}
