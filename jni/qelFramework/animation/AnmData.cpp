/*
 * Decodes cell animations from a little-endian blob and draws them. SetData checks the header and
 * keeps the counts and table offsets, while the Get methods decode single records on demand and
 * check each against the blob. To draw, a time is folded through the animation's loops, turned
 * into a frame index, and that frame's parts are drawn, each naming a cell, which in turn names an
 * image and its texture rectangle. The list and single-texture overloads share the same drawing
 * templates and differ only in how an image number finds its texture.
 */
#include "qelFramework/animation/AnmData.h"

#include <limits>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/math/QelMath.h"

namespace {

constexpr float kFloatMax = 3.40282e38f;
constexpr fVector3 kZAxis = {0.0f, 0.0f, 1.0f};

// The offset in the blob of record index of a table, or -1 when the record does not lie wholly inside it.
ByteView::Offset RecordAt(const ByteView& blob, int32_t table, int index, int size) {
    if (index < 0) return -1;
    // With a table at 100 and records of 20 bytes, index 3 lies at 160 and must fit up to 180.
    const ByteView::Offset at = ByteView::Offset{table} + ByteView::Offset{index} * size;
    return blob.Contains(at, size) ? at : -1;
}

// The highest byte becomes the first component: 0x11223344 gives 0x11, 0x22, 0x33, 0x44.
color4b ToBytes(ColorWord word) {
    return {static_cast<uint8_t>(word >> 24), static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
            static_cast<uint8_t>(word)};
}

// A part's colour, multiplied by the caller's tint unless that is kNoTint.
ColorWord TintedColour(ColorWord part, ColorWord tint) {
    if (tint == kNoTint) return part;
    color4b c = ToBytes(part);
    c.Mul(ToBytes(tint));
    return c.ToRGBA();
}

}  // namespace

// Zero counts make GetCell, GetAnimation and GetImageRef refuse every index, so nothing can be
// drawn until SetData succeeds. The single-cell choice is cleared too, which SetData avoids.
void QelAnmData::Initialize() {
    blob = ByteView();
    animationCount = 0;
    cellCount = 0;
    imageCount = 0;
    useSingleCell = false;
    singleCell = -1;
    imageListOffset = 0;
    cellsOffset = animationsOffset = loopsOffset = framesOffset = partsOffset = 0;
}

// All stored offsets are relative to the view that starts at offset, not to source. On failure the
// data is emptied and false returned; the single-cell choice survives both outcomes.
bool QelAnmData::SetData(ByteView source, int offset) {
    const ByteView view = source.From(offset);
    const int32_t header = view.S32Le(kAnmHeader * 4);
    // Only the offset table and the fixed header fields are checked here. The tables' own
    // positions are not, which is why each record is checked again when it is read.
    if (!view.Contains(0, kAnmTableCount * 4) || !view.Contains(header, kAnmImageListOffset)) {
        // Initialize would clear these two, and they are the user's setting rather than part of
        // the blob.
        const bool single = useSingleCell;
        const int32_t cell = singleCell;
        Initialize();
        useSingleCell = single;
        singleCell = cell;
        return false;
    }
    blob = view;
    animationCount = view.S32Le(header);
    // The count is signed; a negative one makes every index from 0 up fail the comparison in
    // GetCell.
    cellCount = view.S16Le(header + 4);
    imageCount = view.S16Le(header + 6);
    // The image list follows the fixed header fields directly, so its place is computed rather
    // than read from the offset table.
    imageListOffset = header + kAnmImageListOffset;
    cellsOffset = view.S32Le(kAnmCells * 4);
    animationsOffset = view.S32Le(kAnmAnimations * 4);
    loopsOffset = view.S32Le(kAnmLoops * 4);
    framesOffset = view.S32Le(kAnmFrames * 4);
    partsOffset = view.S32Le(kAnmParts * 4);
    return true;
}

// Leaves useSingleCell and singleCell of this object as they were.
void QelAnmData::SetData(const QelAnmData& other) {
    blob = other.blob;
    animationCount = other.animationCount;
    cellCount = other.cellCount;
    imageCount = other.imageCount;
    imageListOffset = other.imageListOffset;
    cellsOffset = other.cellsOffset;
    animationsOffset = other.animationsOffset;
    loopsOffset = other.loopsOffset;
    framesOffset = other.framesOffset;
    partsOffset = other.partsOffset;
}

// Clears out first, so a failed call leaves zeros rather than the previous record. The other
// record getters do the same.
bool QelAnmData::GetCell(int index, QelAnmCell& out) const {
    out = {};
    const auto at = index < cellCount ? RecordAt(blob, cellsOffset, index, kAnmCellSize) : -1;
    if (at < 0) return false;
    out = {blob.S16Le(at), blob.S16Le(at + 2), blob.S16Le(at + 4), blob.S16Le(at + 6), blob.S16Le(at + 8)};
    return true;
}

bool QelAnmData::GetAnimation(int index, QelAnmAnimation& out) const {
    out = {};
    const auto at = index < animationCount ? RecordAt(blob, animationsOffset, index, kAnmAnimationSize) : -1;
    if (at < 0) return false;
    out = {blob.S32Le(at), blob.S32Le(at + 4), blob.S32Le(at + 8), blob.S32Le(at + 12)};
    return true;
}

// The blob stores no total for loops that could be checked here, only the bounds of the blob.
// Callers keep the index within the animation's firstLoop and loopCount; frames and parts work
// alike.
bool QelAnmData::GetLoop(int index, QelAnmLoop& out) const {
    out = {};
    const auto at = RecordAt(blob, loopsOffset, index, kAnmLoopSize);
    if (at < 0) return false;
    out = {blob.S16Le(at), blob.S16Le(at + 2), blob.S16Le(at + 4)};
    return true;
}

bool QelAnmData::GetFrame(int index, QelAnmFrame& out) const {
    out = {};
    const auto at = RecordAt(blob, framesOffset, index, kAnmFrameSize);
    if (at < 0) return false;
    out = {blob.S16Le(at), blob.S16Le(at + 2), blob.S32Le(at + 4)};
    return true;
}

bool QelAnmData::GetPart(int index, QelAnmPart& out) const {
    out = {};
    const auto at = RecordAt(blob, partsOffset, index, kAnmPartSize);
    if (at < 0) return false;
    out.cell = blob.S16Le(at);
    out.x = blob.S16Le(at + 2);
    out.y = blob.S16Le(at + 4);
    // Bytes 6 to 9 of the record are skipped.
    out.flip = blob.S16Le(at + 10);
    out.colour = blob.U32Le(at + 12);
    out.rotationDegrees = blob.F32Le(at + 16);
    return true;
}

// Entries are four bytes each, so image 2 is at imageListOffset + 8. A bad number or an entry
// outside the blob gives -1 in both fields.
QelAnmImageRef QelAnmData::GetImageRef(int image) const {
    if (image < 0 || image >= imageCount) return {-1, -1};
    const ByteView::Offset at = ByteView::Offset{imageListOffset} + ByteView::Offset{image} * 4;
    if (!blob.Contains(at, 4)) return {-1, -1};
    return {blob.S16Le(at), blob.S16Le(at + 2)};
}

// Returns 1 when the cell was read. On 0 the four outputs are not written, so the caller must test
// the result before using them.
int QelAnmData::GetUVDataSize(int cell, int& u, int& v, int& w, int& h) const {
    QelAnmCell c;
    if (cell < 0 || !GetCell(cell, c)) return 0;
    u = c.u;
    v = c.v;
    w = c.w;
    h = c.h;
    return 1;
}

// The box around the parts of all frames, in the animation's own coordinates, from part positions
// and cell sizes alone; rotation and flip are not taken into account. Parts of 16 x 16 at (-8, -8)
// and (0, 4) give x -8, y -8, width 24, height 28.
Rectf QelAnmData::GetAnimeRect(int animation) const {
    QelAnmAnimation anim;
    if (animation < 0 || !GetAnimation(animation, anim)) return {0.0f, 0.0f, 0.0f, 0.0f};
    // The bounds start inside out, so the first part that counts replaces all four.
    float minX = kFloatMax, minY = kFloatMax, maxX = -kFloatMax, maxY = -kFloatMax;
    bool found = false;
    QelAnmFrame frame;
    for (int f = 0; f < anim.frameCount && GetFrame(anim.firstFrame + f, frame); ++f) {
        QelAnmPart part;
        for (int p = 0; p < frame.partCount && GetPart(frame.firstPart + p, part); ++p) {
            QelAnmCell cell;
            // Unlike drawing, an image index equal to the image count still counts here.
            if (!GetCell(part.cell, cell) || cell.image < 0 || cell.image > imageCount) continue;
            found = true;
            minX = MATH_MINF(minX, part.x);
            minY = MATH_MINF(minY, part.y);
            maxX = MATH_MAXF(maxX, static_cast<float>(part.x + cell.w));
            maxY = MATH_MAXF(maxY, static_cast<float>(part.y + cell.h));
        }
    }
    // Without this the inside-out starting bounds would be returned as a huge negative size.
    if (!found) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {minX, minY, maxX - minX, maxY - minY};
}

// Folds a running time into the animation's loops, each one working on the result of the one
// before. A loop from 4 to 10 has a span of 6, so t = 17 becomes 4 + 13 % 6 = 5. A limit of 1 or
// more applies the loop only up to that time: with limit 12, 11 becomes 5 but 17 stays 17.
int QelAnmData::CalcLoopFrame(int animation, int t) const {
    QelAnmAnimation anim;
    if (animation < 0 || !GetAnimation(animation, anim)) return t;
    QelAnmLoop loop;
    for (int i = 0; i < anim.loopCount && GetLoop(anim.firstLoop + i, loop); ++i) {
        // Ends the walk at the first loop that starts after t, so the loops of an animation are
        // expected in order of start.
        if (t < loop.start) return t;
        const int span = loop.end - loop.start;
        // The span test also keeps the remainder from dividing by zero.
        if (span > 0 && (loop.limit < 1 || t <= loop.limit)) t = loop.start + (t - loop.start) % span;
    }
    return t;
}

// Subtracts durations until the time left goes below zero. Durations 3, 5, 2 give index 0 for t 0
// to 2, index 1 for 3 to 7 and index 2 from 8 on. The index counts from the animation's own first
// frame, so callers add firstFrame.
int QelAnmData::CalcFrameIndex(int animation, int t) const {
    QelAnmAnimation anim;
    if (animation < 0 || !GetAnimation(animation, anim)) return 0;
    // 64 bits, so that subtracting many long durations cannot overflow.
    int64_t rest = t;
    QelAnmFrame frame;
    int last = 0;
    for (int f = 0; f < anim.frameCount && GetFrame(anim.firstFrame + f, frame); ++f) {
        last = f;
        rest -= frame.duration;
        if (rest < 0) return f;
    }
    // A time past the end holds the last readable frame; an animation without frames gives 0.
    return last;
}

// The length of one pass without loops: durations 3, 5, 2 give 10. Summing stops at the first
// frame that cannot be read.
int QelAnmData::GetAllFrameCount(int animation) const {
    QelAnmAnimation anim;
    if (animation < 0 || !GetAnimation(animation, anim)) return 0;
    int64_t total = 0;
    QelAnmFrame frame;
    for (int f = 0; f < anim.frameCount && GetFrame(anim.firstFrame + f, frame); ++f) total += frame.duration;
    return static_cast<int>(total);
}

namespace {

// Draws frame parts with textures found by image number; textureOf gives null for images it does not serve.
template <typename TextureOf>
void DrawAnimation(const QelAnmData& data, QelGraphics3D& g, TextureOf textureOf, int animation, int t,
                   const fVector3& position, int flip, ColorWord colour) {
    QelAnmAnimation anim;
    if (animation < 0 || !data.GetAnimation(animation, anim) || anim.frameCount <= 0) return;
    // Folding has to come before the frame lookup, since an unfolded time past the end would stay
    // on the last frame.
    const int folded = data.CalcLoopFrame(animation, t);
    QelAnmFrame frame;
    if (!data.GetFrame(anim.firstFrame + data.CalcFrameIndex(animation, folded), frame)) return;
    g.PushMatrix();
    g.Translate(position);
    g.Flip(flip);
    QelAnmPart part;
    for (int p = 0; p < frame.partCount && data.GetPart(frame.firstPart + p, part); ++p) {
        // The single cell replaces the picture of every part, while each part keeps its own
        // position, rotation, flip and colour.
        const int cellIndex = data.useSingleCell && data.singleCell >= 0 ? data.singleCell : part.cell;
        QelAnmCell cell;
        if (cellIndex < 0 || !data.GetCell(cellIndex, cell) || cell.image < 0 || cell.image >= data.imageCount) {
            continue;
        }
        QelTexture* texture = textureOf(cell.image);
        if (texture == nullptr) continue;
        // Each part gets its own matrix level, so its move and rotation do not carry over to the
        // next part.
        g.PushMatrix();
        g.Translate(part.x, part.y, 0.0f);
        g.RotateRad(kZAxis, part.rotationDegrees * kDegreesToRadians);
        // Source and target have the same size, so any scaling comes from the matrix. The part's
        // flip acts on the image, while the caller's flip is already in the matrix.
        g.DrawImageEx(*texture, 0.0f, 0.0f, cell.w, cell.h, cell.u, cell.v, cell.w, cell.h, part.flip,
                      TintedColour(part.colour, colour), kAnchorLeftTop);
        g.PopMatrix();
    }
    g.PopMatrix();
}

// Draws one cell outside any animation, with the caller's colour used as it is. A null size means
// the cell's own size; otherwise size holds width and height, and a 16 x 16 cell with {32, 8} is
// stretched to 32 x 8.
template <typename TextureOf>
void DrawCell(const QelAnmData& data, QelGraphics3D& g, TextureOf textureOf, int cellIndex, const fVector3& at,
              const float* size, int flags, int flip, ColorWord colour) {
    QelAnmCell cell;
    if (cellIndex < 0 || !data.GetCell(cellIndex, cell)) return;
    // The image number is not checked here; textureOf has to give null for one out of range.
    QelTexture* texture = textureOf(cell.image);
    if (texture == nullptr) return;
    const float w = size != nullptr ? size[0] : cell.w;
    const float h = size != nullptr ? size[1] : cell.h;
    g.PushMatrix();
    g.Translate(at);
    g.DrawImageEx(*texture, 0.0f, 0.0f, w, h, cell.u, cell.v, cell.w, cell.h, flip, colour, flags);
    g.PopMatrix();
}

// The result refers to data and the list without owning them, so it must not outlive the draw call
// that made it.
auto ListOf(const QelAnmData& data, QelTexture* const* textures) {
    return [&data, textures](int image) -> QelTexture* {
        return textures != nullptr && image >= 0 && image < data.imageCount ? textures[image] : nullptr;
    };
}

// One texture stands for image 0 only; cells of other images are skipped.
auto SingleOf(QelTexture* texture) {
    return [texture](int image) -> QelTexture* { return image == 0 ? texture : nullptr; };
}

}  // namespace

// A non-null list must hold at least imageCount entries, because lookups are checked against that
// count and not against the list's real length. A null list draws no images.
void QelAnmData::Draw(QelGraphics3D& g, QelTexture* const* textures, int animation, int t, const fVector3& position,
                      int flip, ColorWord colour) const {
    DrawAnimation(*this, g, ListOf(*this, textures), animation, t, position, flip, colour);
}

void QelAnmData::Draw(QelGraphics3D& g, QelTexture* texture, int animation, int t, const fVector3& position, int flip,
                      ColorWord colour) const {
    DrawAnimation(*this, g, SingleOf(texture), animation, t, position, flip, colour);
}

void QelAnmData::DrawUVData(QelGraphics3D& g, QelTexture* const* textures, int cell, const fVector3& position,
                            int flags, int flip, ColorWord colour) const {
    DrawCell(*this, g, ListOf(*this, textures), cell, position, nullptr, flags, flip, colour);
}

void QelAnmData::DrawUVData(QelGraphics3D& g, QelTexture* texture, int cell, const fVector3& position, int flags,
                            int flip, ColorWord colour) const {
    DrawCell(*this, g, SingleOf(texture), cell, position, nullptr, flags, flip, colour);
}

void QelAnmData::DrawUVDataEx(QelGraphics3D& g, QelTexture* const* textures, int cell, float x, float y, float w,
                              float h, int flags, int flip, ColorWord colour) const {
    const float size[2] = {w, h};
    DrawCell(*this, g, ListOf(*this, textures), cell, {x, y, 0.0f}, size, flags, flip, colour);
}

void QelAnmData::DrawUVDataEx(QelGraphics3D& g, QelTexture* texture, int cell, float x, float y, float w, float h,
                              int flags, int flip, ColorWord colour) const {
    const float size[2] = {w, h};
    DrawCell(*this, g, SingleOf(texture), cell, {x, y, 0.0f}, size, flags, flip, colour);
}

// Rounds toward zero, 2.9 to 2 and -2.9 to -2, and clamps first because converting a float outside
// the int range is undefined in C++.
int TruncateToInt(float value) {
    // NaN is the one value not equal to itself.
    if (!(value == value)) return 0;
    // 2147483520 is the largest float below 2 to the 31st, so it and everything above it become
    // the maximum int.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
