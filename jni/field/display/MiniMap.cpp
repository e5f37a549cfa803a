// The mini map: a window of up to 120 x 120 cells of layer 0 around the character the camera follows, drawn from a
// one-texel-per-cell texture as at most four quads (the window cut at the map's edges), with marks for events,
// vehicles and the player. Also the map screen's world-map texture, 2 x 2 pixels per cell from a small chip image.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/ImageDecode.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/graphics/TextureManager.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Each update places a window over layer 0 around the followed character, and each draw cuts that
// window at the map's edges into four faces, stored in the shared miniMap state. The faces sample
// a texture built once from the chip attributes, and marks are placed by their distance from the
// window's start. MoveMiniMap therefore has to run before DrawMiniMap, and LoadMiniMap before any
// floor can appear. World-map creation stands apart: it decodes a chip image and fills a texture
// slot chosen by the caller. Both texture builders use the wrap flags of layer 0, which also
// decide how the window follows and is cut.
constexpr const char* kWorldChipPattern = "minc%d_0.dat";  // image number of chip set 0
constexpr int kWorldHeadBytes = 12;
constexpr int kWorldImageWidth = 32;
constexpr int kWorldSetBytes = kWorldImageWidth * 32;
constexpr uint8_t kFloorLight = 200;
constexpr uint8_t kFloorDark = 80;
constexpr int kDarkCategory = 3;

// The remainder in C++ takes the sign of a, so negative cells are lifted into 0 to n - 1: -5 with
// n = 200 gives 195. n must be positive.
int PositiveMod(int a, int n) {
    const int r = a % n;
    return r < 0 ? r + n : r;
}

// A non-null result also guarantees a positive width and height, so callers may take remainders by
// them.
const FieldLayer* Layer0(const FieldMapInfo& info) {
    if (info.layers == nullptr || info.layerCount <= 0 || info.width <= 0 || info.height <= 0) return nullptr;
    return &info.layers[0];
}

// The window's position along one axis: x - x0 without wrap, else the offset from the window's start the short way.
int DistanceInWindow(int pos, int start, int end, int size, bool wraps) {
    // While end is not negative the max yields start, so this is the plain difference and may lie
    // outside the window.
    if (!wraps || size <= 0) return pos - std::max(start, start - end);
    const int s = PositiveMod(start, size);
    const int d = PositiveMod(pos - s, size);
    // With size 200 and a window from 190 to 310, cell 5 gives 15, inside. Cell 185 gives 195,
    // which is past the 120 cells of the window and so becomes -5, just before its start. That
    // small negative value lets an event that begins left of the window still overlap it.
    return d > end - start ? d - size : d;
}

// The first piece of the window along one axis, cut at the map's edge, and the texture position it starts at.
int FirstPieceSize(int start, int end, int size) {
    // A window from -10 to 110 is cut at cell 0, which leaves a first piece of 10 cells.
    if (start < 0) return -start;
    if (end < size || size <= 0) return end - start;
    // With size 200, a window from 150 to 270 runs 70 cells past the edge, so the first piece is
    // 120 - 70 = 50. A window that ends exactly at the edge keeps its whole length, since the
    // remainder is 0.
    return (end - start) - end % size;
}

// A negative start is read from the far end of the map: -10 on a 200-cell map starts at texel 190.
int FirstPieceTexture(int start, int size) {
    return start < 0 ? start + size : start;
}

QelTexture::WRAP_MODE WrapMode(bool wraps) {
    return wraps ? QelTexture::kWrapRepeat : QelTexture::kWrapClamp;
}

// Releases and recreates texture `slot` at w x h with the map's wrap modes; null when it cannot be had.
QelTexture* RecreateTexture(int slot, int w, int h, const FieldLayer& layer) {
    // The old texture is released before the new one is tried, so after a failed creation the slot
    // does not get its former image back.
    QelTexture* tex = GetTexture(slot);
    if (tex == nullptr) return nullptr;
    tex->Release();
    tex->Initialize();
    if (tex->CreateTexture(w, h) == 0) return nullptr;
    tex->Bind();
    tex->SetWrapMode(WrapMode(layer.wrapsX != 0), WrapMode(layer.wrapsY != 0));
    return tex;
}

}  // namespace

// Resetting the whole state also sets texture to 0, so no floor is drawn until LoadMiniMap has
// run.
void FieldClass2::InitMiniMap() {
    miniMap = MiniMapState{};
    miniMap.alpha = kMiniMapAlphaStart;
}

// Keeps the slot number, or 0 when no texture could be made; DrawMiniMapOfFloor tests for that 0.
void FieldClass2::LoadMiniMap() {
    miniMap.texture = CreateMiniMapImage();
}

// Nothing is freed here: the texture in the mini-map slot is disposed of by FieldImageDispose.
void FieldClass2::ReleaseMiniMap() {}

// Never more than the map's own size, so the window crosses at most one edge per axis and two
// pieces per axis are enough. The lower bound of 0 keeps the clamps in DrawMiniMapOfPoint valid.
int FieldClass2::GetMiniMapRangeX() const {
    return std::min(kMiniMapRange, std::max(mapState.info.width, 0));
}

int FieldClass2::GetMiniMapRangeY() const {
    return std::min(kMiniMapRange, std::max(mapState.info.height, 0));
}

// Centres a small map in the 120-pixel square: a width of 100 gives 6 + 20 / 2 = 16. From 120
// cells upward it is just the origin.
int FieldClass2::GetMiniMapStartX() const {
    return kMiniMapOrigin + std::max(kMiniMapRange - mapState.info.width, 0) / 2;
}

int FieldClass2::GetMiniMapStartY() const {
    return kMiniMapOrigin + std::max(kMiniMapRange - mapState.info.height, 0) / 2;
}

void FieldClass2::MoveMiniMap() {
    const FieldLayer* layer = Layer0(mapState.info);
    // Without a layer or a valid followed slot the window of the last update stays in place.
    if (layer == nullptr || player.lookSlot < 0 || player.lookSlot >= kFieldCharaSlots) return;
    const FieldCharaData& look = charas[player.lookSlot];
    const int rx = GetMiniMapRangeX(), ry = GetMiniMapRangeY();
    // The window follows the character when the layer wraps or the map is at least 120 cells wide.
    // It is not held inside the map: at cell 20 it runs from -40 to 80, and the face code deals
    // with the part off the map. A narrower map without wrap is shown whole from cell 0.
    if (layer->wrapsX != 0 || rx == kMiniMapRange) {
        miniMap.x0 = look.cellX - rx / 2;
        miniMap.x1 = look.cellX + rx / 2;
    } else {
        miniMap.x0 = 0;
        miniMap.x1 = rx;
    }
    if (layer->wrapsY != 0 || ry == kMiniMapRange) {
        miniMap.y0 = look.cellY - ry / 2;
        miniMap.y1 = look.cellY + ry / 2;
    } else {
        miniMap.y0 = 0;
        miniMap.y1 = ry;
    }
}

int FieldClass2::GetMiniMapDistanceX(int cellX) const {
    const FieldLayer* layer = Layer0(mapState.info);
    const bool wraps = layer != nullptr && layer->wrapsX != 0;
    return DistanceInWindow(cellX, miniMap.x0, miniMap.x1, mapState.info.width, wraps);
}

int FieldClass2::GetMiniMapDistanceY(int cellY) const {
    const FieldLayer* layer = Layer0(mapState.info);
    const bool wraps = layer != nullptr && layer->wrapsY != 0;
    return DistanceInWindow(cellY, miniMap.y0, miniMap.y1, mapState.info.height, wraps);
}

// An overlap test of half-open ranges on both axes. At a distance of -2, an event 3 cells wide
// still shows one cell, while one 2 cells wide ends right at the border and is rejected.
bool FieldClass2::IsValidMiniMapRange(int cellX, int cellY, int width, int height) const {
    const int dx = GetMiniMapDistanceX(cellX), dy = GetMiniMapDistanceY(cellY);
    return width + dx > 0 && dx < miniMap.x1 - miniMap.x0 && height + dy > 0 && dy < miniMap.y1 - miniMap.y0;
}

// Both the map's own flag and the player's option have to allow it.
bool FieldClass2::IsMiniMapVisible() const {
    return (mapValues.mapFlags & map_flag::kMiniMapShown) != 0 && Game().state.options.miniMap != 0;
}

bool FieldClass2::IsWorldMapEnable() const {
    return IsMinimapEnabled() && IsMiniMapVisible();
}

// ---- Faces ----------------------------------------------------------------------------------------------------

int FieldClass2::GetMiniMapFloorX1() const {
    return 0;
}

int FieldClass2::GetMiniMapFloorY1() const {
    return 0;
}

int FieldClass2::CulcMiniMapFloorW1() const {
    return FirstPieceSize(miniMap.x0, miniMap.x1, mapState.info.width);
}

int FieldClass2::CulcMiniMapFloorH1() const {
    return FirstPieceSize(miniMap.y0, miniMap.y1, mapState.info.height);
}

int FieldClass2::GetMiniMapFloorW1() const {
    return CulcMiniMapFloorW1();
}

int FieldClass2::GetMiniMapFloorH1() const {
    return CulcMiniMapFloorH1();
}

int FieldClass2::GetMiniMapFloorU1() const {
    return FirstPieceTexture(miniMap.x0, mapState.info.width);
}

int FieldClass2::GetMiniMapFloorV1() const {
    return FirstPieceTexture(miniMap.y0, mapState.info.height);
}

// The second piece begins where the first ends, so the two always join without a gap.
int FieldClass2::CulcMiniMapFloorX2() const {
    return GetMiniMapFloorW1();
}

int FieldClass2::CulcMiniMapFloorY2() const {
    return GetMiniMapFloorH1();
}

int FieldClass2::GetMiniMapFloorX2() const {
    return CulcMiniMapFloorX2();
}

int FieldClass2::GetMiniMapFloorY2() const {
    return CulcMiniMapFloorY2();
}

// Whatever the first piece leaves over; 0 when the window crosses no edge, and the face is then
// skipped in drawing.
int FieldClass2::CulcMiniMapFloorW2() const {
    return (miniMap.x1 - miniMap.x0) - GetMiniMapFloorW1();
}

int FieldClass2::CulcMiniMapFloorH2() const {
    return (miniMap.y1 - miniMap.y0) - GetMiniMapFloorH1();
}

int FieldClass2::GetMiniMapFloorW2() const {
    return CulcMiniMapFloorW2();
}

int FieldClass2::GetMiniMapFloorH2() const {
    return CulcMiniMapFloorH2();
}

// The cut lies at the map's edge, so the second piece always starts at the map's first texel.
int FieldClass2::GetMiniMapFloorU2() const {
    return 0;
}

int FieldClass2::GetMiniMapFloorV2() const {
    return 0;
}

// A zero size is the sign for DrawMiniMapOfFloor to skip the face.
void FieldClass2::SetMiniMapFloorPositionOutRange(MiniMapFace& face) {
    face.width = 0;
    face.height = 0;
}

// A face is empty when its texture region lies off the map in a direction in which layer 0 does not wrap.
void FieldClass2::SetMiniMapFloorPositionOutRangeFaceLT(MiniMapFace& face) const {
    const FieldLayer* layer = Layer0(mapState.info);
    const bool wx = layer != nullptr && layer->wrapsX != 0, wy = layer != nullptr && layer->wrapsY != 0;
    // With x0 = -10 on a layer that does not wrap, the first piece is the 10 columns before the
    // map, so the left faces go empty and the right ones, starting at cell 0, remain.
    if ((!wx && miniMap.x0 < 0) || (!wy && miniMap.y0 < 0)) SetMiniMapFloorPositionOutRange(face);
}

// The right side is off the map when x1 passes the width. If x1 equals the width, the second piece
// has no width anyway, so emptying it changes nothing.
void FieldClass2::SetMiniMapFloorPositionOutRangeFaceRT(MiniMapFace& face) const {
    const FieldLayer* layer = Layer0(mapState.info);
    const bool wx = layer != nullptr && layer->wrapsX != 0, wy = layer != nullptr && layer->wrapsY != 0;
    if ((!wx && miniMap.x1 >= mapState.info.width) || (!wy && miniMap.y0 < 0)) SetMiniMapFloorPositionOutRange(face);
}

void FieldClass2::SetMiniMapFloorPositionOutRangeFaceLB(MiniMapFace& face) const {
    const FieldLayer* layer = Layer0(mapState.info);
    const bool wx = layer != nullptr && layer->wrapsX != 0, wy = layer != nullptr && layer->wrapsY != 0;
    if ((!wx && miniMap.x0 < 0) || (!wy && miniMap.y1 >= mapState.info.height)) SetMiniMapFloorPositionOutRange(face);
}

void FieldClass2::SetMiniMapFloorPositionOutRangeFaceRB(MiniMapFace& face) const {
    const FieldLayer* layer = Layer0(mapState.info);
    const bool wx = layer != nullptr && layer->wrapsX != 0, wy = layer != nullptr && layer->wrapsY != 0;
    if ((!wx && miniMap.x1 >= mapState.info.width) || (!wy && miniMap.y1 >= mapState.info.height)) {
        SetMiniMapFloorPositionOutRange(face);
    }
}

// Combines the two pieces of each axis into four faces in the order the out-of-range checks
// expect: left-top, right-top, left-bottom, right-bottom. Those checks must come last, since they
// overwrite sizes set here.
void FieldClass2::GetMiniMapFloorPositions(MiniMapFace (&faces)[4]) const {
    const int x1 = GetMiniMapFloorX1(), y1 = GetMiniMapFloorY1(), w1 = GetMiniMapFloorW1(), h1 = GetMiniMapFloorH1();
    const int u1 = GetMiniMapFloorU1(), v1 = GetMiniMapFloorV1();
    const int x2 = GetMiniMapFloorX2(), y2 = GetMiniMapFloorY2(), w2 = GetMiniMapFloorW2(), h2 = GetMiniMapFloorH2();
    const int u2 = GetMiniMapFloorU2(), v2 = GetMiniMapFloorV2();
    faces[0] = MiniMapFace{x1, y1, w1, h1, u1, v1};
    faces[1] = MiniMapFace{x2, y1, w2, h1, u2, v1};
    faces[2] = MiniMapFace{x1, y2, w1, h2, u1, v2};
    faces[3] = MiniMapFace{x2, y2, w2, h2, u2, v2};
    SetMiniMapFloorPositionOutRangeFaceLT(faces[0]);
    SetMiniMapFloorPositionOutRangeFaceRT(faces[1]);
    SetMiniMapFloorPositionOutRangeFaceLB(faces[2]);
    SetMiniMapFloorPositionOutRangeFaceRB(faces[3]);
}

// ---- Drawing --------------------------------------------------------------------------------------------------

void FieldClass2::DrawMiniMap(QelGraphics3D* g) {
    const bool skip = IsFlagEnabled(kFlagLocal, fixed_slot::kLocalFlagMiniMapSkip) && miniMap.hideThisFrame != 0;
    // Cleared after being read but before the early return, so a hide request is used up by the
    // next call even if the map would not have been drawn then.
    miniMap.hideThisFrame = 0;
    if (g == nullptr || !IsMinimapEnabled() || !IsMiniMapVisible() || skip) return;
    GetMiniMapFloorPositions(miniMap.faces);
    // Later calls paint over earlier ones, which leaves the player's mark on top of event and
    // vehicle marks.
    DrawMiniMapOfFloor(g);
    DrawMiniMapOfEvent(g);
    DrawMiniMapOfPlayer(g);
}

void FieldClass2::DrawMiniMapOfFloor(QelGraphics3D* g) {
    QelTexture* tex = miniMap.texture != 0 ? GetTexture(miniMap.texture) : nullptr;
    if (tex == nullptr || !tex->HasName()) return;
    // Percent to 0-255: the starting 62 gives 158, and the backdrop then gets 79. The backdrop
    // always covers the full 120 x 120 square, even around a smaller map.
    const int alpha = miniMap.alpha * 255 / 100;
    g->materialColor = WithAlpha(0u, static_cast<int>(alpha * 0.5f));  // black, half as opaque as the map
    g->FillRect(kMiniMapOrigin, kMiniMapOrigin, kMiniMapRange, kMiniMapRange);
    const int sx = GetMiniMapStartX(), sy = GetMiniMapStartY();
    for (const MiniMapFace& f : miniMap.faces) {
        if (f.width == 0 || f.height == 0) continue;
        // The source is inset by one texel on each side while the drawn size stays the same, so a
        // 120-cell face stretches 118 texels. The lower bound of 1 keeps faces of one or two cells
        // from getting an empty source.
        g->DrawImage(*tex, static_cast<float>(sx + f.x), static_cast<float>(sy + f.y), static_cast<float>(f.width),
                     static_cast<float>(f.height), static_cast<float>(f.u + 1), static_cast<float>(f.v + 1),
                     static_cast<float>(std::max(1, f.width - 2)), static_cast<float>(std::max(1, f.height - 2)), 0,
                     alpha);
    }
}

void FieldClass2::DrawMiniMapOfEvent(QelGraphics3D* g) {
    if (events.events == nullptr) return;
    for (int i = 0; i < events.mapCount; ++i) {
        const FieldEventHeader header(events.events[i].header);
        if (header.IsNull() || header.Byte(event_header::kMiniMapMark) == 0 || !CheckEventAppear(i)) continue;
        const CompressedPosition at = GetEventPosition(header);
        const int x = CompressToCellX(at), y = CompressToCellY(at);
        // Characters count as one cell, whatever size their header holds.
        const int w = header.IsCharacter() ? 1 : header.Byte(event_header::kWidth);
        const int h = header.IsCharacter() ? 1 : header.Byte(event_header::kHeight);
        if (IsValidMiniMapRange(x, y, w, h)) DrawMiniMapOfPoint(g, header.Byte(event_header::kMiniMapMark), x, y, w, h);
    }
    // Vehicle marks show for 24 frames and vanish for 8 in a 32-frame cycle; the system flag turns
    // them off altogether.
    const bool blinkOn = !IsFlagEnabled(kFlagSystem, constants.U8(field_constant::kMiniMapBlinkFlag)) &&
                         (modes.framesInMode / 8) % 4 != 3;
    if (!blinkOn || !charas[kPlayerSlot].Has(chara_flag::kPresent)) return;
    for (int i = 0; i < events.mapCount; ++i) {
        const FieldEventHeader header(events.events[i].header);
        if (header.IsNull() || header.SignedByte(event_header::kVehicleKind) == 0 || !CheckEventAppear(i)) continue;
        const FieldCharaData* chara = GetCharaOfEventID(header.Id());
        if (chara == nullptr || !chara->Has(chara_flag::kVisible)) continue;
        // Uses the character's current cell instead of the event's position, and makes no range
        // test: a vehicle outside the window is clamped to its border and so shows the direction
        // to it.
        DrawMiniMapOfPoint(g, kMiniMapVehicleMark, chara->cellX, chara->cellY, 1, 1);
    }
}

void FieldClass2::DrawMiniMapOfPlayer(QelGraphics3D* g) {
    const FieldCharaData& p = charas[kPlayerSlot];
    // The window follows lookSlot, which may be another character, so the player can lie outside
    // it.
    if (!p.Has(chara_flag::kPresent) || !IsValidMiniMapRange(p.cellX, p.cellY, 1, 1)) return;
    DrawMiniMapOfPoint(g, kMiniMapPlayerMark, p.cellX, p.cellY, 1, 1);
}

void FieldClass2::DrawMiniMapOfPoint(QelGraphics3D* g, int mark, int cellX, int cellY, int width, int height) {
    // The mark indexes the colour table, so values outside 0 to 5 are dropped.
    if (g == nullptr || mark < 0 || mark >= kMiniMapMarks) return;
    const int rx = GetMiniMapRangeX(), ry = GetMiniMapRangeY();
    const int dx = GetMiniMapDistanceX(cellX), dy = GetMiniMapDistanceY(cellY);
    // The rectangle starts one cell early and is clamped to the window. An event 10 wide at
    // distance 20 spans 19 to 30, or 11 pixels; a single cell at 60 spans 59 to 61 and is widened
    // to the minimum of 4.
    const int left = std::clamp(dx - 1, 0, rx), top = std::clamp(dy - 1, 0, ry);
    const int right = std::clamp(width + dx, 0, rx), bottom = std::clamp(height + dy, 0, ry);
    g->materialColor = WithAlpha(static_cast<ColorWord>(kMiniMapMarkColours[mark]), miniMap.alpha * 255 / 100);
    g->DrawObliqueRect(GetMiniMapStartX() + left - 2, GetMiniMapStartY() + top - 2, std::max(4, right - left),
                       std::max(4, bottom - top));
}

// ---- Textures -------------------------------------------------------------------------------------------------

int FieldClass2::CreateMiniMapImage() {
    const FieldMapInfo& info = mapState.info;
    const FieldLayer* layer = Layer0(info);
    if (layer == nullptr) return 0;
    const int w = info.width, h = info.height;
    QelTexture* tex = RecreateTexture(field_texture::kMiniMap, w, h, *layer);
    if (tex == nullptr) return 0;
    // The texture may be larger than the map, so the buffer covers the larger of both sizes.
    const int bw = std::max(w, static_cast<int>(tex->texWidth)), bh = std::max(h, static_cast<int>(tex->texHeight));
    auto* buffer = static_cast<uint8_t*>(_MALLOC(static_cast<int>(int64_t{bw} * bh * 4)));
    if (buffer == nullptr) return field_texture::kMiniMap;
    for (int j = 0; j < bh; ++j) {
        for (int i = 0; i < bw; ++i) {
            int category = 0;
            if (layer->chips != nullptr) {
                // The remainders repeat the map in the texels beyond its size. The unsigned cast
                // keeps chip ids from 0x8000 up from turning negative.
                const int id = static_cast<uint16_t>(layer->chips[int64_t{j % h} * w + i % w]);
                const FieldChipAttributeInfo* attr = GetChipAttributeInfoOfChipID(id);
                if (attr != nullptr) category = attr->category;
            }
            const uint8_t c = category == kDarkCategory ? kFloorDark : kFloorLight;
            uint8_t* px = buffer + (int64_t{j} * bw + i) * 4;
            px[0] = px[1] = px[2] = c;
            // Stored opaque; the transparency comes from miniMap.alpha at draw time, so changing
            // it needs no new texture.
            px[3] = 255;
        }
    }
    tex->SetImage2D(reinterpret_cast<const char*>(buffer), 0, 0, bw, bh, 0, 0, bw, bh);
    _FREE(buffer);
    return field_texture::kMiniMap;
}

// The result is the texture left in the slot; the return value is 0 on every path.
int FieldClass2::CreateWorldMapImage(int slot) {
    const FieldMapInfo& info = mapState.info;
    const FieldLayer* layer = Layer0(info);
    if (layer == nullptr || layer->chips == nullptr || info.chipImages[0] < 0) return 0;
    char name[32];
    std::snprintf(name, sizeof name, kWorldChipPattern, info.chipImages[0]);
    bytearray file = Game().CreateDataBuffer(name);
    if (file.empty() || file.length <= kWorldHeadBytes) {
        file.free();
        return 0;
    }
    // This view points into the file's memory behind the 12-byte head, so the file may be freed
    // only after decoding.
    const bytearray body{file.data + kWorldHeadBytes, file.length - kWorldHeadBytes, 0};
    int length = 0;
    uint8_t* image = LoadICPDataBuffer(body, length);
    file.free();
    if (image == nullptr) return 0;
    const int64_t stream = int64_t{length} / 4 * 3;  // the decoded bytes: three of every carrier pixel's four
    const int w = 2 * info.width, h = 2 * info.height;
    QelTexture* tex = RecreateTexture(slot, w, h, *layer);
    if (tex == nullptr) {
        _FREE(image);
        return 0;
    }
    const int bw = std::max(w, static_cast<int>(tex->texWidth)), bh = std::max(h, static_cast<int>(tex->texHeight));
    auto* buffer = static_cast<uint8_t*>(_MALLOC(static_cast<int>(int64_t{bw} * bh * 4)));
    if (buffer != nullptr) {
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x) {
                const int id = static_cast<uint16_t>(layer->chips[int64_t{y} * info.width + x]);
                if (id == kNoChip) continue;
                // The high byte selects the chip set and the low byte the chip in it: 0x0205 is
                // chip 5 of set 2.
                const int set = id >> 8, chip = id & 0xFF;
                // Each set takes 32 x 32 = 1024 index bytes, so set 2 begins 2048 bytes after the
                // first.
                const int64_t block = kIcpStreamIndexOffset + int64_t{kWorldSetBytes} * set;
                // k runs over the chip's 2 x 2 pixels: k % 2 is the column and k / 2 the row.
                for (int k = 0; k < 4; ++k) {
                    const int px = 2 * (chip % kChipImageColumns) + k % 2, py = 2 * (chip / kChipImageColumns) + k / 2;
                    const int64_t at = block + int64_t{py} * kWorldImageWidth + px;
                    if (at >= stream) continue;  // a short image leaves the pixel clear
                    const int64_t entry = kIcpStreamPaletteOffset + int64_t{image[at]} * 4;
                    // The whole four-byte colour must lie inside the decoded data, not just its
                    // first byte.
                    if (entry + 4 > stream) continue;
                    // Cell (3, 2) with k = 1 lands in row 4, column 7 of the buffer.
                    std::memcpy(buffer + (int64_t{2 * y + k / 2} * bw + 2 * x + k % 2) * 4, image + entry, 4);
                }
            }
        }
        tex->SetImage2D(reinterpret_cast<const char*>(buffer), 0, 0, bw, bh, 0, 0, bw, bh);
        _FREE(buffer);
    }
    _FREE(image);
    return 0;
}

void FieldClass2::ReleaseFieldImage() {
    for (int slot : {field_texture::kChipSet0, field_texture::kChipSet1}) {
        if (QelTexture* tex = GetTexture(slot)) tex->Release();
    }
}

void FieldClass2::ReleaseField3DData() {
    ReleaseFieldImage();
    ReleaseMiniMap();
}
