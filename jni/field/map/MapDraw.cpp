// The map picture: layers built from chips into per-texture batches (waving chips, cover shapes, water, shadows and
// the marks of hidden passages), interleaved with characters and effects.

#include <GLES/gl.h>

#include <cmath>
#include <cstdint>
#include <new>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Primitive.h"
#include "qelFramework/graphics/Texture.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

// Edge length of one chip in pixels, both on the map and inside the chip, water and shadow images.
constexpr int kChipSize = 32;
constexpr int kChipBufferVertices = 65535;
constexpr int kHiddenPassageVertices = 6 * 2048;
// The same bit as party_ability::kHiddenPassages, kept here under a local name, so both constants
// have to change together.
constexpr int kPartyAbilityHiddenPassage = 0x200;
// The same bit as floor_bit::kNoLines: a floor cell that carries it is the one that gets a mark.
constexpr int kFloorHiddenPassage = 0x40;
// An effect control with this flag is drawn over the layer mask's see-through circle.
constexpr int32_t kEffectOverLayerMask = 0x10;
// A visible range wider than this many cells is cut: nothing sensible lies further out.
constexpr int kMaxRangeCells = 512;
// Bounds each loop that widens the range cell by cell, so a visibility test that keeps saying yes
// cannot make it run on.
constexpr int kMaxExtendCells = 64;

// Indexed by ChipBatch. The covers repeat the slots of the chip sets because a cover shows the
// same image as its chip; it has batches of its own so that it is drawn after the chips.
constexpr int kBatchSlots[kChipBatches] = {
    field_texture::kChipSet0, field_texture::kChipSet1,  field_texture::kChipSet0, field_texture::kChipSet1,
    field_texture::kWater,    field_texture::kWater + 1, field_texture::kShadow,   field_texture::kHiddenPassage};

// The whole part of a float from the camera, held well inside the int range (NaN gives 0).
int WholePart(float v) {
    // Converting a NaN or an infinity to int is undefined, so both give 0 rather than the limits
    // below.
    if (!std::isfinite(v)) return 0;
    if (v > 1e7f) return 10000000;
    if (v < -1e7f) return -10000000;
    // The cast cuts towards zero, so -0.5 becomes 0 and not -1. The spare cell that the visible
    // range adds on each side covers this.
    return static_cast<int>(v);
}

// Brings a cell coordinate into 0 .. size - 1. The remainder of a negative number is negative in
// C++, hence the correction: with size 20, -1 becomes 19 and 20 becomes 0. A size of 0 or less
// returns v as it is, which avoids a division by zero.
int Wrap(int v, int size) {
    if (size <= 0) return v;
    const int r = v % size;
    return r < 0 ? r + size : r;
}

// One point of a cell in the unit square, (0, 0) top left.
struct UnitPoint {
    float x, y;
};

// The cell's corners and edge midpoints by name.
constexpr UnitPoint TL{0, 0}, TR{1, 0}, BL{0, 1}, BR{1, 1}, T{0.5f, 0}, B{0.5f, 1}, L{0, 0.5f}, R{1, 0.5f};

// The corners run around the outline, since AddCoverPiece passes them on in this order; points
// past the corner count are ignored.
struct CoverPiece {
    int corners;  // 3 a triangle, 4 a quadrilateral, 0 nothing
    UnitPoint p[4];
};

// Up to two pieces per cover shape 0-28.
struct CoverShape {
    CoverPiece pieces[2];
};

// a is the top-left and b the bottom-right corner. MakeRect(T, BR) gives (0.5, 0), (1, 0), (1, 1),
// (0.5, 1), the right half of the cell. The second piece has no corners and so adds nothing.
constexpr CoverShape MakeRect(UnitPoint a, UnitPoint b) {
    return {{{4, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}}, {0, {}}}};
}
constexpr CoverShape MakeTri(UnitPoint a, UnitPoint b, UnitPoint c) {
    return {{{3, {a, b, c, {}}}, {0, {}}}};
}
// The first three points are the triangle and the last four the quadrilateral, each in outline
// order.
constexpr CoverShape MakeTriQuad(UnitPoint a, UnitPoint b, UnitPoint c, UnitPoint d, UnitPoint e, UnitPoint f,
                                 UnitPoint g) {
    return {{{3, {a, b, c, {}}}, {4, {d, e, f, g}}}};
}

constexpr CoverShape kNoCover{};

// The index is 16 x coverHigh + coverLow, so the order is fixed by the chip data. 1-4 are halves,
// 5-8 are triangles cut along a diagonal, and 25-28 are single corners. 21-24 are the whole cell
// without one corner: 21 leaves out the corner that 27 covers, 22 that of 28, 23 that of 25 and 24
// that of 26.
const CoverShape kCoverShapes[29] = {
    kNoCover,
    MakeRect(T, BR),
    MakeRect(TL, B),
    MakeRect(L, BR),
    MakeRect(TL, R),
    MakeTri(TR, BR, BL),
    MakeTri(TL, BR, BL),
    MakeTri(TL, TR, BL),
    MakeTri(TL, TR, BR),
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    kNoCover,
    MakeTriQuad(TR, BR, BL, T, TR, BL, L),
    MakeTriQuad(TL, BR, BL, TL, T, R, BR),
    MakeTriQuad(TL, TR, BL, TR, R, B, BL),
    MakeTriQuad(TL, TR, BR, TL, BR, B, L),
    MakeTri(R, BR, B),
    MakeTri(L, B, BL),
    MakeTri(TL, T, L),
    MakeTri(T, TR, R),
};

// Texture size of a slot, for turning pixels into coordinates; 512 while the slot is empty.
void TextureSize(int slot, float& w, float& h) {
    const QelTexture* t = GetTexture(slot);
    // The fallback also covers a texture whose size is still 0, because the callers divide by
    // these values.
    w = t != nullptr && t->texWidth > 0 ? static_cast<float>(t->texWidth) : 512.0f;
    h = t != nullptr && t->texHeight > 0 ? static_cast<float>(t->texHeight) : 512.0f;
}

// Where one cell lies in camera space and which image cell it shows.
struct CellQuad {
    float x, y, size;  // top-left corner and edge length in camera space
    float u0, v0, u1, v1;
};

// The coordinates are drawn in by half a texel on each side, so that filtering does not pick up
// the neighbouring image cell. Column 3, row 1 of a 512 x 512 texture gives u from 96.5 / 512 to
// 127.5 / 512 and v from 32.5 / 512 to 63.5 / 512.
CellQuad ImageCell(float x, float y, float size, int slot, int column, int row) {
    float tw = 0, th = 0;
    TextureSize(slot, tw, th);
    const float u = static_cast<float>(column * kChipSize), v = static_cast<float>(row * kChipSize);
    return {x, y, size, (u + 0.5f) / tw, (v + 0.5f) / th, (u + kChipSize - 0.5f) / tw, (v + kChipSize - 0.5f) / th};
}

// A quadrilateral of the cell: each corner is a point of the unit square moved by (dx, dy) in camera space.
void AddQuad(QelElementPrimitive& p, int part, const CellQuad& c, const UnitPoint (&q)[4], const float (&dx)[4],
             const float (&dy)[4]) {
    float xy[8], uv[8];
    for (int i = 0; i < 4; ++i) {
        xy[2 * i] = c.x + q[i].x * c.size + dx[i];
        xy[2 * i + 1] = c.y + q[i].y * c.size + dy[i];
        // The texture coordinates come from the unmoved point. A shifted corner therefore
        // stretches the image with it instead of uncovering another part of the texture.
        uv[2 * i] = c.u0 + q[i].x * (c.u1 - c.u0);
        uv[2 * i + 1] = c.v0 + q[i].y * (c.v1 - c.v0);
    }
    p.VertexQuad2f(part, xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7], 0.0f);
    p.TexCoordQuad2f(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5], uv[6], uv[7]);
}

void AddPlain(QelElementPrimitive& p, int part, const CellQuad& c) {
    constexpr UnitPoint q[4] = {TL, TR, BR, BL};
    constexpr float zero[4] = {};
    AddQuad(p, part, c, q, zero, zero);
}

// Takes no offsets: a cover stays still while the chip below it waves, and shows the matching part
// of the same image cell.
void AddCoverPiece(QelElementPrimitive& p, int part, const CellQuad& c, const CoverPiece& piece) {
    float xy[8], uv[8];
    for (int i = 0; i < piece.corners; ++i) {
        xy[2 * i] = c.x + piece.p[i].x * c.size;
        xy[2 * i + 1] = c.y + piece.p[i].y * c.size;
        uv[2 * i] = c.u0 + piece.p[i].x * (c.u1 - c.u0);
        uv[2 * i + 1] = c.v0 + piece.p[i].y * (c.v1 - c.v0);
    }
    // An empty piece has 0 corners and matches neither branch, so callers can pass both pieces of
    // a shape without a test.
    if (piece.corners == 3) {
        p.VertexTriangle2f(part, xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], 0.0f);
        p.TexCoordTriangle2f(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5]);
    } else if (piece.corners == 4) {
        p.VertexQuad2f(part, xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7], 0.0f);
        p.TexCoordQuad2f(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5], uv[6], uv[7]);
    }
}

}  // namespace

// ---- buffers -------------------------------------------------------------------------------------------------------

void FieldClass2::CreateMapDrawBuffers() {
    // A repeated call first gives back the old buffers; otherwise their pointers would be
    // overwritten and the memory lost.
    ReleaseMapDrawBuffers();
    const ScopedMemoryList list(kMemoryVertices);
    void* chips = _MALLOC(static_cast<int>(sizeof(QelElementPrimitive)));
    void* marks = _MALLOC(static_cast<int>(sizeof(QelElementPrimitive)));
    // Either both buffers exist or neither does. After a failure both pointers stay null, which
    // the drawing methods check before they use them.
    if (chips == nullptr || marks == nullptr) {
        _FREE(chips);
        _FREE(marks);
        return;
    }
    // The objects are built in memory from _MALLOC, so ReleaseMapDrawBuffers has to run the
    // destructor by hand before it frees them.
    view.buffers.chips = new (chips) QelElementPrimitive();
    view.buffers.hiddenPassages = new (marks) QelElementPrimitive();
    // One part per ChipBatch value, so a batch number serves directly as the part number.
    view.buffers.chips->Init(kChipBatches, GL_TRIANGLES, static_cast<int>(VertexAttr::TexCoord), kChipBufferVertices);
    view.buffers.hiddenPassages->Init(1, GL_TRIANGLES, static_cast<int>(VertexAttr::TexCoord), kHiddenPassageVertices);
}

// Works through the addresses of the two pointers so that it can null them too. Null entries are
// skipped, which makes a second call harmless.
void FieldClass2::ReleaseMapDrawBuffers() {
    for (QelElementPrimitive** p : {&view.buffers.chips, &view.buffers.hiddenPassages}) {
        if (*p == nullptr) continue;
        (*p)->Release();
        (*p)->~QelElementPrimitive();
        _FREE(*p);
        *p = nullptr;
    }
}

// Empties the chip buffer without freeing it. DrawMapChips does this for each layer, so one buffer
// serves them all.
void FieldClass2::InitMapChipPrimitiveCount() {
    if (view.buffers.chips != nullptr) view.buffers.chips->InitPrimitiveCount();
}

// ---- the map picture ------------------------------------------------------------------------------------------

void FieldClass2::DrawMapField(QelGraphics3D* g, float scale, float angle) {
    if (g == nullptr || mapState.info.layers == nullptr) return;
    g->PushMatrix();
    Set2DMode(g);
    g->SetDepthTest(false);
    // The far background is drawn before the switch to the 3D view and before the field's scale
    // and rotation, so neither affects it.
    DrawFar(g);
    if (IsViewMode3D()) {
        Set3DMode(g);
        Set3DFog(*g, true);
    } else {
        g->SetFogEnable(false);
    }
    g->SetDepthTest(false);
    // The frame's scale moves into the matrix for the length of this picture. SetMapChipsPrimitive
    // multiplies its positions by view.frame.scale, so leaving the old value there would scale the
    // chips twice. It is put back before the method ends.
    const fVector3 kept = view.frame.scale;
    view.frame.scale = fVector3{1.0f, 1.0f, 1.0f};
    g->Scale(kept.x, kept.y, kept.z, 1.0f);
    if (scale != 1.0f) g->Scale(scale, scale, scale, 1.0f);
    // The angle is in degrees; the factor is pi / 180.
    if (angle != 0.0f) g->RotateRad(fVector3{0.0f, 0.0f, 1.0f}, angle * 0.017453292f);
    SetFieldInvertMatrix(g);
    DrawBGLayerAnime(g);
    DrawMapAll(g, &view.frame.viewMatrix);
    g->SetFogEnable(false);
    g->SetDepthTest(false);
    DrawEffect(g);
    view.frame.scale = kept;
    g->PopMatrix();
    // Comes after PopMatrix so that the filter is not scaled or turned with the field.
    DrawScreenFilter(g);
}

void FieldClass2::DrawMapAll(QelGraphics3D* g, fMatrix44* matrix) {
    if (g == nullptr || mapState.info.layers == nullptr) return;
    // The marks gather over all layers and are drawn once at the end, so they are emptied once per
    // picture, unlike the chip buffer.
    if (view.buffers.hiddenPassages != nullptr) view.buffers.hiddenPassages->InitPrimitiveCount();
    // Has to run before the loop, which walks the draw list in order. Each code holds a kind bit
    // and an index into the layers, the characters or the effects.
    SortIndexOfChara(g);
    bool maskDrawn = false;
    const LayerMask& mask = view.filter.mask;
    for (int i = 0; i < kDrawListEntries; ++i) {
        const int32_t code = drawList.codes[i];
        if (code == kDrawListEnd) break;
        const int index = code & draw_code::kIndexMask;
        if ((code & draw_code::kLayer) != 0) {
            if (index < 0 || index >= mapState.info.layerCount) continue;
            // The mask is laid once, just before the first layer above firstLayer. With firstLayer
            // 1, layers 0 and 1 and whatever is sorted between them are drawn in full, and the
            // circle is cut from layer 2 on.
            if (mask.on != 0 && !maskDrawn && index > mask.firstLayer) {
                SetLayerMask(g);
                maskDrawn = true;
            }
            const FieldLayer& layer = mapState.info.layers[index];
            const bool chips = layer.hasChips != 0 && layer.drawn != 0;
            const bool shadows = layer.hasShadows != 0 && layer.shadowsDrawn != 0;
            // This test follows the mask on purpose: a layer with nothing to show still starts the
            // mask for the entries after it.
            if (!chips && !shadows) continue;
            // Under the mask a layer without its depth switch covers the see-through circle too; the layers after
            // it keep the mask.
            const bool overMask = maskDrawn && layer.depthTested == 0;
            if (overMask) g->SetDepthTest(false);
            DrawMapChips(g, index, GetCurrentScrollX(index), GetCurrentScrollY(index));
            // The mask acts through the depth test, so the test must be on again for the next
            // entry. Without a mask it is not touched here.
            if (overMask) g->SetDepthTest(true);
        } else if ((code & draw_code::kChara) != 0) {
            if (index >= 0 && index < kFieldCharaSlots) DrawChara(g, &charas[index], matrix);
        } else if ((code & draw_code::kEffect) != 0) {
            // The index must lie within both the entries in use and the array itself.
            if (index < 0 || index >= effects.drawCount || index >= kEffectDrawCapacity) continue;
            QelEfcCtrl* effect = effects.drawList[index];
            if (effect == nullptr) continue;
            const bool overMask = maskDrawn && (effect->flags & kEffectOverLayerMask) != 0;
            if (overMask) g->SetDepthTest(false);
            effect->Draw(*g, matrix);
            if (overMask) g->SetDepthTest(true);
        }
    }
    // Puts the depth state back to fixed values, whatever the mask and the entries of the list
    // have set.
    g->SetDepthMask(true);
    g->SetDepthFunc(GL_LEQUAL);
    g->SetDepthTest(false);
    QelElementPrimitive* marks = view.buffers.hiddenPassages;
    QelTexture* texture = GetTexture(field_texture::kHiddenPassage);
    // Drawn after the whole list, so the marks lie over every layer and character. They are left
    // out when no cell added one or the image is not loaded.
    if (marks != nullptr && marks->IndexCount(0) > 0 && texture != nullptr && texture->HasName()) {
        g->SetTextureEnable(true);
        g->SetBlendMode(kBlendAlpha);
        SetTextureFileter(g, texture);
        g->BindTexture(*texture, color4f{1.0f, 1.0f, 1.0f, 1.0f});
        g->BeginElementsPrimitive(*marks);
        g->DrawElementsPrimitive(*marks, 0);
        g->EndElementsPrimitive(*marks);
        g->SetTextureEnable(false);
    }
    DrawSelectedEventIcon(g, matrix);
    g->SetDepthTest(false);
}

void FieldClass2::DrawMapChips(QelGraphics3D* g, int layer, int scrollX, int scrollY) {
    QelElementPrimitive* chips = view.buffers.chips;
    if (g == nullptr || chips == nullptr) return;
    InitMapChipPrimitiveCount();
    SetMapChipsPrimitive(g, layer, scrollX, scrollY);
    if (chips->vertexCount == 0) return;
    g->SetTextureEnable(true);
    g->BeginElementsPrimitive(*chips);
    // The batch order is the stacking order within a layer: chips, covers, water, shadows. The
    // loop stops before kBatchHiddenPassage, whose marks live in a buffer of their own.
    for (int batch = 0; batch < kBatchHiddenPassage; ++batch) {
        if (chips->IndexCount(batch) <= 0) continue;
        QelTexture* texture = GetTexture(kBatchSlots[batch]);
        if (texture == nullptr || !texture->HasName()) continue;
        SetTextureFileter(g, texture);
        g->SetBlendMode(kBlendAlpha);
        // Chips and covers keep their full alpha; water and shadows are drawn at half.
        g->BindTexture(*texture, color4f{1.0f, 1.0f, 1.0f, batch < kBatchWater0 ? 1.0f : 0.5f});
        g->DrawElementsPrimitive(*chips, batch);
    }
    g->EndElementsPrimitive(*chips);
    g->SetTextureEnable(false);
}

void FieldClass2::SetMapChipsPrimitive(QelGraphics3D* g, int layerIndex, int scrollX, int scrollY) {
    QelElementPrimitive* chips = view.buffers.chips;
    const FieldMapInfo& map = mapState.info;
    if (g == nullptr || chips == nullptr || map.layers == nullptr || layerIndex < 0 || layerIndex >= map.layerCount) {
        return;
    }
    const FieldLayer& layer = map.layers[layerIndex];
    const fVector3 s = view.frame.scale;
    // px and py are the map pixel that lands on the camera space origin, the middle of the visible
    // range. With px 1000, column 31 starts at 992 and so lies at x = -8.
    const float px = static_cast<float>(scrollX) + view.frame.centreOffset.x;
    const float py = static_cast<float>(scrollY) + view.frame.centreOffset.y;
    const float size = kChipSize * s.x;

    // The visible range grows with the length of the view direction and with the tilt.
    const fVector3 v = view.view3D.viewDirection;
    const fVector3 c = view.view3D.camera.target - view.view3D.camera.eye;
    // Never below 1. A view direction of (0, 0, 1) gives 1, so a 640 wide view counts as 672
    // pixels; a length of 1.2 gives 1.2 and 806.4 pixels.
    const float e = 1.0f + MATH_MAXF(0.0f, MATH_MAXF(v.z - 1.0f, v.Length() - 1.0f));
    const float w = (view.frame.width + kChipSize) * e;
    // A rolled camera turns the wide side of the view towards the vertical, so the rows must then
    // reach as far as the columns.
    const float h = view.adjust.roll != 0.0f ? w : (view.frame.height + kChipSize) * e;
    const float cy = static_cast<float>(WholePart(c.y));
    // The range goes half the view plus one cell to each side. With e = 1, c = 0, height 384 and
    // py 1000, h is 416 and the rows run from 760 / 32 = 23 to 1240 / 32 = 38.
    int firstRow = WholePart((py - (h / 2 + kChipSize) + MATH_MINF(0.0f, cy) - c.z / 2) / kChipSize);
    int lastRow = WholePart((py + (h / 2 + kChipSize) - MATH_MAXF(0.0f, cy) + c.z / 2) / kChipSize);
    const int firstColumn =
        WholePart((px - (w / 2 + kChipSize) + MATH_MINF(0.0f, c.x) + MATH_MINF(0.0f, -c.z / 2)) / kChipSize);
    const int lastColumn =
        WholePart((px + (w / 2 + kChipSize) + MATH_MAXF(0.0f, c.x) + MATH_MAXF(0.0f, c.z / 2)) / kChipSize) + 1;

    const ChipWave& wave = effects.chipWave;
    const auto counter = static_cast<float>(Game().tickCounter);
    const int width = map.width, height = map.height;
    // Settled once per layer, so the ability is not asked for again at each cell.
    const bool hiddenMarks = view.buffers.hiddenPassages != nullptr && layer.hasAttributes != 0 &&
                             layer.attributes != nullptr && AbilityFlagEnable(kPartyAbilityHiddenPassage);

    auto cellX = [&](int column) { return (static_cast<float>(column * kChipSize) - px) * s.x; };
    auto cellY = [&](int row) { return (static_cast<float>(row * kChipSize) - py) * s.y; };
    // A cell counts as seen by its middle, 16 pixels in from its corner.
    auto seen = [&](int column, int row) {
        return IsMapChipView(g, fVector3{cellX(column) + 16 * s.x, cellY(row) + 16 * s.y, 0.0f});
    };
    // Only the lookup wraps, not the position. On a wrapping map 20 cells wide, column -1 is drawn
    // left of column 0 but shows the chip of column 19.
    auto lookupX = [&](int column) { return layer.wrapsX != 0 ? Wrap(column, width) : column; };
    auto lookupY = [&](int row) { return layer.wrapsY != 0 ? Wrap(row, height) : row; };
    // Neighbours are looked up with the same wrapping, so waves also join across the map's seam. A
    // cell without a record counts as plain.
    auto drawTypeAt = [&](int column, int row) {
        const FieldChipAttributeInfo* info =
            GetUpdateChipAttributeInfoOfPosition(layerIndex, lookupX(column), lookupY(row));
        return info != nullptr ? info->drawType : 0;
    };

    // A steep tilt sees further than the range above: rows go on while the middle of the next row is seen too.
    const int middle = WholePart(px / kChipSize);
    for (int n = 0; n < kMaxExtendCells && seen(middle, firstRow) && seen(middle, firstRow - 1); ++n) --firstRow;
    for (int n = 0; n < kMaxExtendCells && seen(middle, lastRow) && seen(middle, lastRow + 1); ++n) ++lastRow;
    // Applied after the widening, and it cuts at the far end, so at most 513 rows are left.
    if (lastRow - firstRow > kMaxRangeCells) lastRow = firstRow + kMaxRangeCells;

    for (int row = firstRow; row <= lastRow; ++row) {
        // Each row starts again from the common range, because a tilted view can show more columns
        // in one row than in another.
        int first = firstColumn, last = lastColumn;
        for (int n = 0; n < kMaxExtendCells && seen(first, row) && seen(first - 1, row); ++n) --first;
        for (int n = 0; n < kMaxExtendCells && seen(last, row) && seen(last + 1, row); ++n) ++last;
        if (last - first > kMaxRangeCells) last = first + kMaxRangeCells;
        const int ly = lookupY(row);
        for (int column = first; column <= last; ++column) {
            const int lx = lookupX(column);
            const float x = cellX(column), y = cellY(row);
            // Guards the shadow array, which is indexed directly below, and the marks. On an axis
            // that does not wrap, lx or ly may lie outside the map.
            const bool inside = lx >= 0 && lx < width && ly >= 0 && ly < height;

            // a. the chip
            const int id = layer.hasChips != 0 && layer.drawn != 0 ? GetUpdateChipIDOfPosition(layerIndex, lx, ly)
                                                                   : kNothingToDraw;
            // Negative IDs need this test, since -2 / 256 is 0 and would pass as set 0. ID 300
            // gives set 1 and inner chip 44, which is column 12, row 2 of the image.
            const int set = id >= 0 ? ChipIDToImageID(id) : -1;
            if (id != kNothingToDraw && id != kNoChip && set >= 0 && set < kChipSets &&
                IsMapChipView(g, fVector3{x + 16 * s.x, y + 16 * s.y, 0.0f})) {
                const int inner = ChipIDToInnerChipID(id);
                const CellQuad cell =
                    ImageCell(x, y, size, kBatchSlots[set], inner % kChipImageColumns, inner / kChipImageColumns);
                const FieldChipAttributeInfo* info = GetUpdateChipAttributeInfoOfPosition(layerIndex, lx, ly);
                const int drawType = info != nullptr ? info->drawType : 0;
                if (mapValues.plainChips != 0 || drawType == 0) {
                    if (wave.kind == 1) {
                        // The bottom phase of a row, 90 x row + 90, is the top phase of the next
                        // row, so the chips of a column stay joined while they sway.
                        const float top = wave.current * std::sin(counter / 8 + 90.0f * row) * s.x;
                        const float bottom = wave.current * std::sin(counter / 8 + 90.0f * row + 90) * s.x;
                        constexpr UnitPoint q[4] = {TL, TR, BR, BL};
                        const float dx[4] = {top, top, bottom, bottom};
                        constexpr float dy[4] = {};
                        AddQuad(*chips, set, cell, q, dx, dy);
                    } else if (wave.kind == 0) {
                        AddPlain(*chips, set, cell);
                    }
                } else {
                    // info cannot be null here, as a draw type other than 0 comes only from a
                    // record.
                    const float a = static_cast<float>(info->waveAmplitude) * s.x;
                    constexpr float zero[4] = {};
                    if (drawType == 1) {
                        // Draw type 1 cuts the chip into four flat strips that slide sideways. A
                        // side moves only if the neighbour there has the same type; otherwise it
                        // stays put, so no gap opens against a still chip. The phase does not
                        // depend on the column, so both chips move a shared side in step when
                        // their amplitudes agree.
                        const bool left = drawTypeAt(column - 1, row) == drawType;
                        const bool right = drawTypeAt(column + 1, row) == drawType;
                        for (int i = 0; i < 4; ++i) {
                            const float top = a * std::sin(counter / 5 + 90.0f * i + 2.0f * row);
                            const float bottom = a * std::sin(counter / 5 + 90.0f * (i + 1) + 2.0f * row);
                            const UnitPoint q[4] = {
                                {0, i / 4.0f}, {1, i / 4.0f}, {1, (i + 1) / 4.0f}, {0, (i + 1) / 4.0f}};
                            const float dx[4] = {left ? top : 0, right ? top : 0, right ? bottom : 0,
                                                 left ? bottom : 0};
                            AddQuad(*chips, set, cell, q, dx, zero);
                        }
                    } else if (drawType == 2 || drawType == 3) {
                        // Types 2 and 3 cut the chip into three strips, upright or flat, and move
                        // only the two inner seams. The outer edges stay at 0, so the chip meets
                        // any neighbour without a test.
                        float seam[4] = {0, 0, 0, 0};
                        for (int k = 1; k <= 2; ++k) seam[k] = a * std::sin(counter / 6 + 180.0f * k);
                        for (int i = 0; i < 3; ++i) {
                            const float f0 = i / 3.0f, f1 = (i + 1) / 3.0f;
                            const float d0 = seam[i], d1 = i + 1 < 3 ? seam[i + 1] : 0.0f;
                            if (drawType == 2) {
                                const UnitPoint q[4] = {{f0, 0}, {f1, 0}, {f1, 1}, {f0, 1}};
                                const float dx[4] = {d0, d1, d1, d0};
                                AddQuad(*chips, set, cell, q, dx, zero);
                            } else {
                                const UnitPoint q[4] = {{0, f0}, {1, f0}, {1, f1}, {0, f1}};
                                const float dy[4] = {d0, d0, d1, d1};
                                AddQuad(*chips, set, cell, q, zero, dy);
                            }
                        }
                    } else if (drawType == 4 || drawType == 5) {
                        const bool vertical = drawType == 4;
                        const int along = vertical ? column : row;
                        // Types 4 and 5 move the chip's own edges, sideways or up and down. The
                        // far phase of column 3 is the near phase of column 4, so the shared edge
                        // moves as one, and the 0.01 on each side makes the chips overlap slightly
                        // instead of showing a hairline.
                        const float near = a * std::sin(counter / 10 + 90.0f * along) - 0.01f;
                        const float far = a * std::sin(counter / 10 + 90.0f * along + 90) + 0.01f;
                        const bool before = vertical ? drawTypeAt(column - 1, row) == drawType
                                                     : drawTypeAt(column, row - 1) == drawType;
                        const bool after = vertical ? drawTypeAt(column + 1, row) == drawType
                                                    : drawTypeAt(column, row + 1) == drawType;
                        // An edge without a neighbour of the same type is held at 0, while the
                        // middle still follows near. With near 4, far -2 and only a following
                        // neighbour, the edges are 0, 2 and -2.
                        const float edges[3] = {before ? near : 0.0f, near / 2, after ? far : 0.0f};
                        for (int i = 0; i < 2; ++i) {
                            const float f0 = i / 2.0f, f1 = (i + 1) / 2.0f;
                            if (vertical) {
                                const UnitPoint q[4] = {{f0, 0}, {f1, 0}, {f1, 1}, {f0, 1}};
                                const float dx[4] = {edges[i], edges[i + 1], edges[i + 1], edges[i]};
                                AddQuad(*chips, set, cell, q, dx, zero);
                            } else {
                                const UnitPoint q[4] = {{0, f0}, {1, f0}, {1, f1}, {0, f1}};
                                const float dy[4] = {edges[i], edges[i], edges[i + 1], edges[i + 1]};
                                AddQuad(*chips, set, cell, q, zero, dy);
                            }
                        }
                    }
                }
                if (mapValues.plainChips == 0 && info != nullptr) {
                    // Column 0, row 0 means no water, so that cell of the water image cannot be
                    // chosen.
                    if (info->waterColumn != 0 || info->waterRow != 0) {
                        AddPlain(*chips, kBatchWater0,
                                 ImageCell(x, y, size, field_texture::kWater, info->waterColumn, info->waterRow));
                    }
                    const int cover = 16 * info->coverHigh + info->coverLow;
                    // Covers apply only to waving chips, where they lay a still part of the image
                    // over the moving one. The range check also keeps the index inside the table:
                    // coverHigh 1 and coverLow 9 give 25, the bottom-right corner.
                    if (drawType != 0 && cover >= 1 && cover <= 28) {
                        for (const CoverPiece& piece : kCoverShapes[cover].pieces) {
                            // Adding the set number picks the cover batch that binds the same
                            // texture as the chip.
                            AddCoverPiece(*chips, kBatchCoverSet0 + set, cell, piece);
                        }
                    }
                }
            }

            // b. the shadow
            if (map.hasShadows != 0 && layer.hasShadows != 0 && layer.shadows != nullptr && layer.shadowsDrawn != 0 &&
                inside) {
                // Shadows are stored row by row. 0 means none; 35 is column 3, row 2 of the shadow
                // image.
                const int shade = layer.shadows[ly * width + lx];
                if (shade != 0) {
                    AddPlain(*chips, kBatchShadow,
                             ImageCell(x, y, size, field_texture::kShadow, shade % 16, shade / 16));
                }
            }

            // c. the marks of hidden passages
            if (hiddenMarks && inside && (GetFloorAttributeOfPosition(layerIndex, lx, ly) & kFloorHiddenPassage) != 0) {
                float tw = 0, th = 0;
                TextureSize(field_texture::kHiddenPassage, tw, th);
                // The mark takes 32 pixels of its image, starting one pixel in from the left and
                // top edges.
                const CellQuad mark{x, y, size, 1.0f / tw, 1.0f / th, 33.0f / tw, 33.0f / th};
                AddPlain(*view.buffers.hiddenPassages, 0, mark);
            }
        }
    }
}

// Fills one chip-sized square whose top-left corner is at x, y in pixels. The material colour
// stays set afterwards.
void FieldClass2::DrawMapChipBgColor(QelGraphics3D* g, int x, int y, int colour) {
    if (g == nullptr) return;
    g->materialColor = static_cast<ColorWord>(colour);
    g->FillRect(x, y, kChipSize, kChipSize);
}
