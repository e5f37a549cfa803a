/*
 * Reads a key-frame effect blob and evaluates it at a frame. SetData checks the tables that are
 * used as a whole and keeps a view; the record getters check their own range on each read.
 * SetViewParam then goes through the layers: for each track it folds the frame through the loops,
 * finds the key in force, stores that key's value and blends it toward what follows. The results
 * land in one parameter entry per layer, which also move attached objects, and layer 0 may report
 * events. Anchor calculation reads the objects and view size that SetViewParam copies into the
 * members first.
 */
#include "qelFramework/animation/EfcData.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "qelFramework/animation/AnmCtrl.h"
#include "qelFramework/animation/EfcCtrl.h"
#include "qelFramework/animation/ObjCtrl.h"
#include "qelFramework/host/HostBridge.h"
#include "qelFramework/io/FileManager.h"
#include "qelFramework/math/QelMath.h"
#include "qelFramework/memory/MemoryList.h"

using Offset = ByteView::Offset;

namespace {

// Value records of tracks 1 to 7: table and size. Tracks 4 to 6 read the tables in another order than they are
// listed in the offset table.
struct ValueTable {
    // Index into the offset table, not a byte offset.
    int table;
    // Bytes per record; a key's value times this is the record's distance from the start of its
    // table.
    int size;
    int components;  // floats that interpolate
};
// Indexed by track number. Row 0 is empty because the content table depends on the layer type.
// Anchors have no components here since they are blended as resolved positions, and blend modes
// are held from key to key.
constexpr ValueTable kValueTables[kEfcTracksPerLayer] = {
    {0, 0, 0},
    {kEfcAnchorValues, 4, 0},
    {kEfcPositionValues, 12, 3},
    {kEfcPolarValues, 12, 3},
    {kEfcColorValues, 16, 4},
    {kEfcScaleValues, 12, 3},
    {kEfcRotationValues, 8, 2},
    {kEfcBlendValues, 4, 0},
};

// The content table and record size of a layer type; size 0 for types without content.
ValueTable ContentTable(int layerType) {
    // kEfcAnimationHidden has no case, so a hidden animation layer gets no content. The component
    // counts have to match the lengths of kRectFloats and kCircleFields, which are indexed up to
    // them.
    switch (layerType) {
        case kEfcImage: return {kEfcImageContents, EfcImageContent::kSize, 0};
        case kEfcAnimation: return {kEfcAnimationContents, EfcAnimationContent::kSize, 0};
        case kEfcNestedEffect: return {kEfcEffectContents, EfcEffectContent::kSize, 0};
        case kEfcRect: return {kEfcRectContents, EfcRectContent::kSize, 3};
        case kEfcCircle: return {kEfcCircleContents, EfcCircleContent::kSize, 4};
        default: return {0, 0, 0};
    }
}

// Byte offsets of the interpolated content fields of rectangles and circles.
constexpr int kRectFloats[3] = {EfcRectContent::kW, EfcRectContent::kH, EfcRectContent::kDepth};
constexpr int kCircleFields[4] = {EfcCircleContent::kRadius, EfcCircleContent::kSegments,
                                  EfcCircleContent::kCentreAlpha, EfcCircleContent::kRimAlpha};

// The interpolated floats of tracks 2 to 6, in record order.
void StoreTrackFloats(QelEfcData::KeyFrameParam& p, int track, const float* v) {
    // Callers pass four floats whatever the track uses; the unused ones are zero and are not read
    // here.
    switch (track) {
        case kTrackPosition: p.position = fVector3{v[0], v[1], v[2]}; break;
        case kTrackPolar:
            p.polarAngle = v[0];
            p.polarRadius = {v[1], v[2]};
            break;
        case kTrackColor: p.colour = {v[0], v[1], v[2], v[3]}; break;
        case kTrackScale: p.scale = fVector3{v[0], v[1], v[2]}; break;
        case kTrackRotation:
            p.rotation = v[0];
            p.rotation2 = v[1];
            break;
        default: break;
    }
}

// The content block keeps the byte order of the blob, so that the same little-endian reads work on
// copied and on blended fields. The word 0x3F800000 is stored as 00 00 80 3F.
void StoreContentWord(QelEfcData::KeyFrameParam& p, int at, uint32_t word) {
    uint8_t bytes[4] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word >> 16),
                        static_cast<uint8_t>(word >> 24)};
    std::memcpy(reinterpret_cast<uint8_t*>(p.content) + at, bytes, 4);
}

// Content component i of a rectangle or circle as a float (the circle's segment count is an int32).
float ContentComponent(ByteView content, int layerType, int i) {
    if (layerType == kEfcRect) return content.F32Le(kRectFloats[i]);
    if (kCircleFields[i] == EfcCircleContent::kSegments) return static_cast<float>(content.S32Le(kCircleFields[i]));
    return content.F32Le(kCircleFields[i]);
}

void StoreContentComponent(QelEfcData::KeyFrameParam& p, int layerType, int i, float value) {
    if (layerType == kEfcRect) {
        StoreContentWord(p, kRectFloats[i], std::bit_cast<uint32_t>(value));
    } else if (kCircleFields[i] == EfcCircleContent::kSegments) {
        // The segment count goes back as an integer, since readers expect an int32 there: blending
        // 8 toward 16 at ratio 0.3 gives 10.4, stored as 10.
        StoreContentWord(p, kCircleFields[i], static_cast<uint32_t>(TruncateToInt(value)));
    } else {
        StoreContentWord(p, kCircleFields[i], std::bit_cast<uint32_t>(value));
    }
}

float Lerp(float from, float to, float ratio) {
    return from + (to - from) * ratio;
}

QelEfcData::AnchorData ReadAnchor(ByteView record) {
    // Four signed bytes, in the member order of AnchorData.
    return {record.S8(0), record.S8(1), record.S8(2), record.S8(3)};
}

// One axis of an anchor: the offset from the view centre and the size it aligns to.
struct AnchorAxis {
    float at;
    float size;
};

}  // namespace

void QelEfcData::KeyFrameParam::Initialize() {
    // These are the values a layer shows for a track without a key in force: centred on the view,
    // no offset, unscaled and untinted. They also serve as the neutral parent in SetViewParam.
    std::fill(std::begin(content), std::end(content), 0);
    anchor = {kAnchorView, 1, kAnchorView, 1};
    position = fVector3{0.0f, 0.0f, 0.0f};
    polarAngle = 0.0f;
    polarRadius = {0.0f, 0.0f};
    rotation = rotation2 = 0.0f;
    scale = fVector3{1.0f, 1.0f, 1.0f};
    colour = {1.0f, 1.0f, 1.0f, 1.0f};
    blendMode = 1;
    foldedFrame = contentKeyFrame = 0.0f;
    anchorPosition = fVector3{0.0f, 0.0f, 0.0f};
    finalPosition = fVector3{0.0f, 0.0f, 0.0f};
    anchored = false;
}

void QelEfcData::KeyFrameParam::Copy(const KeyFrameParam& other) {
    *this = other;
}

void QelEfcData::Initialize() {
    // Forgets an owned blob without freeing it; Release frees first and then comes here.
    owned = false;
    blob = ByteView();
    length = 0;
    layerCount = 0;
    std::fill(std::begin(tables), std::end(tables), 0);
    envColorCount = 0;
    driveObjects = false;
    baseObject = targetObject = extraObject = nullptr;
    basePosition = targetPosition = fVector3{0.0f, 0.0f, 0.0f};
    viewWidth = viewHeight = 0;
}

bool QelEfcData::SetData(ByteView source, int offset) {
    // Nothing is stored until the checks have passed, so a false return leaves empty data. An
    // object that owns its blob has to be released before this call, because the pointer is
    // dropped here.
    Initialize();
    // Table offsets count from this point on, not from the start of the source.
    const ByteView view = source.From(offset);
    if (!view.Contains(0, kEfcTableCount * 4)) return false;
    int32_t table[kEfcTableCount];
    for (int i = 0; i < kEfcTableCount; ++i) table[i] = view.S32Le(i * 4);
    // The header, every layer record and the environment colour count must lie in the blob; the other tables are
    // checked record by record where they are read.
    const int32_t layers = view.S32Le(table[kEfcHeader] + 4);
    if (!view.Contains(table[kEfcHeader], 8) || layers < 0 ||
        !view.Contains(table[kEfcLayers], Offset{layers} * kEfcLayerSize) || !view.Contains(table[kEfcEnvColors], 4)) {
        return false;
    }
    // A negative count is read as no colours.
    const int32_t envCount = std::max(0, view.S32Le(table[kEfcEnvColors]));
    // The colour records start right behind their 4-byte count.
    if (!view.Contains(Offset{table[kEfcEnvColors]} + 4, Offset{envCount} * kEfcEnvColorSize)) return false;
    blob = view;
    std::copy(std::begin(table), std::end(table), tables);
    length = view.S32Le(table[kEfcHeader]);
    layerCount = layers;
    envColorCount = envCount;
    return true;
}

int QelEfcData::SetDataForFile(const char* name, QelFileManager* fileManager) {
    Release();
    bytearray bytes = fileManager != nullptr ? fileManager->LoadFile(name) : loadFile(name);
    if (bytes.empty()) {
        bytes.free();
        return 0;
    }
    // The view has to start at the beginning of the loaded block, as Release passes the view's own
    // pointer to _FREE.
    if (!SetData(bytes.View(), 0)) {
        bytes.free();
        return 0;
    }
    // Set only after SetData, which clears it. From here on the block belongs to this object and
    // must not be freed through bytes.
    owned = true;
    return 1;
}

void QelEfcData::Release() {
    // A borrowed blob is left alone. Initialize clears the ownership flag, so a second call frees
    // nothing.
    if (owned) _FREE(const_cast<uint8_t*>(blob.data()));
    Initialize();
}

bool QelEfcData::GetLayer(int index, QelEfcLayer& out) const {
    // Cleared first, so that a caller that ignores the result sees a zero record.
    out = {};
    if (index < 0 || index >= layerCount) return false;
    const Offset at = tables[kEfcLayers] + Offset{index} * kEfcLayerSize;
    if (!blob.Contains(at, kEfcLayerSize)) return false;
    out = {blob.S16Le(at),     blob.S16Le(at + 2),  blob.S16Le(at + 4),  blob.S16Le(at + 6),
           blob.S16Le(at + 8), blob.S16Le(at + 10), blob.S16Le(at + 12), blob.S16Le(at + 14)};
    return true;
}

bool QelEfcData::GetTrack(int index, QelEfcTrack& out) const {
    out = {};
    const Offset at = tables[kEfcTracks] + Offset{index} * kEfcTrackSize;
    // The blob holds no track count that is checked here: an index is good when its record lies
    // inside the blob. Keys and loops are handled the same way.
    if (index < 0 || !blob.Contains(at, kEfcTrackSize)) return false;
    out = {blob.S16Le(at), blob.S16Le(at + 2), blob.S16Le(at + 4), blob.S16Le(at + 6), blob.S16Le(at + 8)};
    return true;
}

bool QelEfcData::GetKey(int index, QelEfcKey& out) const {
    out = {};
    const Offset at = tables[kEfcKeys] + Offset{index} * kEfcKeySize;
    if (index < 0 || !blob.Contains(at, kEfcKeySize)) return false;
    out = {blob.S16Le(at), blob.S16Le(at + 2), blob.S16Le(at + 4)};
    return true;
}

bool QelEfcData::GetLoop(int index, QelEfcLoop& out) const {
    out = {};
    const Offset at = tables[kEfcLoops] + Offset{index} * kEfcLoopSize;
    if (index < 0 || !blob.Contains(at, kEfcLoopSize)) return false;
    out = {blob.S16Le(at), blob.S16Le(at + 2), blob.S16Le(at + 4)};
    return true;
}

int QelEfcData::CalcLoopFrame(const QelEfcTrack& track, int t) const {
    QelEfcLoop loop;
    for (int i = 0; i < track.loopCount && GetLoop(track.firstLoop + i, loop); ++i) {
        // A time before a loop's start ends the search, so later loops are not looked at; loops
        // are expected in order of their start.
        if (t < loop.start) return t;
        const int span = loop.end - loop.start;
        // For a loop of 10 to 20 without limit, t = 37 gives 10 + 27 % 10 = 17, and t = 20 gives
        // 10. With a limit of 30, t = 37 stays as it is. The next loop works on the folded result.
        // An empty or reversed range is skipped, which also keeps the divisor above zero.
        if (span > 0 && (loop.limit < 1 || t <= loop.limit)) t = loop.start + (t - loop.start) % span;
    }
    return t;
}

int QelEfcData::CalcKeyIndex(const QelEfcTrack& track, int t) const {
    QelEfcKey key;
    // Binary search for the last key at or before t, so keys have to be sorted by frame. With keys
    // at 0, 10 and 20, t = 14 gives index 1; a time before the first key, or a track without keys,
    // gives -1.
    int low = 0, high = track.keyCount - 1, found = -1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (!GetKey(track.firstKey + mid, key)) {
            // Keys beyond the blob do not exist.
            high = mid - 1;
            continue;
        }
        if (key.frame == t) return mid;
        if (key.frame < t) {
            found = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return found;
}

fVector3 QelEfcData::CalcAnchorPosition(const AnchorData& anchor, int flip) const {
    const auto axis = [this](int mode, int half, float QelObjCtrl::*size, int component) -> AnchorAxis {
        const auto point = [component](const fVector3& v) { return component == 0 ? v.x : v.y; };
        // Object positions count from the view's corner, results from its centre. DriveObject adds
        // the same integer half back, so an odd view size loses nothing on the way.
        const float origin = static_cast<float>(-half);
        switch (mode) {
            // The view itself is centred on 0 and aligns to its full size: at width 480,
            // alignments 0, 1 and 2 give -240, 0 and 240.
            case kAnchorView: return {0.0f, static_cast<float>(component == 0 ? viewWidth : viewHeight)};
            case kAnchorBaseObject:
            case kAnchorBaseObjectToo:
                if (baseObject == nullptr) break;
                return {origin + point(baseObject->referencePoint), baseObject->*size};
            case kAnchorTargetObject:
            case kAnchorTargetObjectToo:
                if (targetObject == nullptr) break;
                return {origin + point(targetObject->referencePoint), targetObject->*size};
            // The position noted when the object was set, but with the object's current size.
            // Without the object the position is not used either.
            case kAnchorBasePosition:
                if (baseObject == nullptr) break;
                return {origin + point(basePosition), baseObject->*size};
            case kAnchorTargetPosition:
                if (targetObject == nullptr) break;
                return {origin + point(targetPosition), targetObject->*size};
            case kAnchorExtraObject:
                if (extraObject == nullptr) break;
                // The extra object's animation offset counts as part of its position, unlike for
                // the base and target objects.
                return {origin + point(extraObject->referencePoint) + point(extraObject->anime.offset),
                        extraObject->*size};
            default: break;
        }
        // An unknown mode or a missing object gives the view's corner; with size 0 the alignment
        // has no effect.
        return {origin, 0.0f};
    };
    const AnchorAxis x = axis(anchor.xMode, viewWidth / 2, &QelObjCtrl::width, 0);
    const AnchorAxis y = axis(anchor.yMode, viewHeight / 2, &QelObjCtrl::height, 1);
    // Alignment 0 is the near edge, 1 the middle and 2 the far edge. For a 480 wide view and an
    // object at 100 that is 40 wide, alignment 2 gives -240 + 100 + 20 = -120.
    float alignX = x.size * static_cast<float>(anchor.xAlign - 1) * 0.5f;
    // Flipping swaps the edges of the anchor but does not mirror the anchor point.
    if ((flip & 1) != 0) alignX = -alignX;
    return {x.at + alignX, y.at + y.size * static_cast<float>(anchor.yAlign - 1) * 0.5f, 0.0f};
}

void QelEfcData::SetKeyViewParam(KeyFrameParam& param, int layerType, int track, const QelEfcKey& key, int flip) const {
    if (track == kTrackContent) {
        const ValueTable content = ContentTable(layerType);
        // The whole record is copied unconverted; its fields are read later by byte offset. The
        // content block therefore has to be as large as the biggest content record.
        const ByteView record = blob.Slice(tables[content.table] + Offset{key.value} * content.size, content.size);
        if (content.size > 0 && !record.empty()) std::memcpy(param.content, record.data(), content.size);
        return;
    }
    if (track < 0 || track >= kEfcTracksPerLayer) return;
    const ValueTable values = kValueTables[track];
    const ByteView record = blob.Slice(tables[values.table] + Offset{key.value} * values.size, values.size);
    // A key whose record lies outside the blob leaves the parameter at its earlier value.
    if (record.empty()) return;
    if (track == kTrackAnchor) {
        param.anchor = ReadAnchor(record);
        // Resolved on each evaluation, so an anchor on an object follows it between keys.
        param.anchorPosition = CalcAnchorPosition(param.anchor, flip);
        param.anchored = true;
    } else if (track == kTrackBlend) {
        param.blendMode = record.S32Le(0);
    } else {
        float fields[4] = {};
        for (int i = 0; i < values.components; ++i) fields[i] = record.F32Le(i * 4);
        StoreTrackFloats(param, track, fields);
    }
}

void QelEfcData::SetKeyViewInterpolateParam(KeyFrameParam& param, const QelEfcLayer& layer, int track,
                                            const QelEfcTrack& tr, int key, int t, int flip) const {
    QelEfcKey current, next;
    // Content and anchors are blended from what SetKeyViewParam stored for this same key, so it
    // has to run first. Each early return keeps that stored value.
    if (!GetKey(tr.firstKey + key, current) || key + 1 >= tr.keyCount || !GetKey(tr.firstKey + key + 1, next)) return;
    // The frame test also keeps the ratio's divisor above zero.
    if (current.interpolation != kEfcLinear || next.frame <= current.frame) return;
    // With keys at 10 and 20, t = 15 gives 0.5.
    const float ratio = static_cast<float>(t - current.frame) / static_cast<float>(next.frame - current.frame);
    if (track == kTrackContent) {
        const ValueTable content = ContentTable(layer.type);
        if (content.components == 0) return;
        const ByteView end = blob.Slice(tables[content.table] + Offset{next.value} * content.size, content.size);
        if (end.empty()) return;
        const ByteView start = param.Content();
        // The start values are read from the block that is being overwritten. This works because
        // each component is read before it is stored and no two share bytes.
        for (int i = 0; i < content.components; ++i) {
            StoreContentComponent(
                param, layer.type, i,
                Lerp(ContentComponent(start, layer.type, i), ContentComponent(end, layer.type, i), ratio));
        }
    } else if (track == kTrackAnchor) {
        const ByteView end = blob.Slice(tables[kEfcAnchorValues] + Offset{next.value} * 4, 4);
        if (end.empty()) return;
        // The two ends may use different modes, such as the view and an object, so the positions
        // are blended rather than the anchor records.
        const fVector3 to = CalcAnchorPosition(ReadAnchor(end), flip);
        const fVector3 from = param.anchorPosition;
        param.anchorPosition =
            fVector3{Lerp(from.x, to.x, ratio), Lerp(from.y, to.y, ratio), Lerp(from.z, to.z, ratio)};
    } else if (track >= kTrackPosition && track <= kTrackRotation) {
        // Toward the value record after the key's own, not toward the next key's record; held when there is none.
        const ValueTable values = kValueTables[track];
        // Two neighbouring records in one slice: value 4 in a table of 12-byte records reads bytes
        // 48 to 71. The next key supplies only the time span.
        const ByteView both = blob.Slice(tables[values.table] + Offset{current.value} * values.size, values.size * 2);
        if (both.empty()) return;
        float fields[4] = {};
        for (int i = 0; i < values.components; ++i) {
            fields[i] = Lerp(both.F32Le(i * 4), both.F32Le(values.size + i * 4), ratio);
        }
        StoreTrackFloats(param, track, fields);
    }
}

namespace {

// A layer's content frame: the start frame, advanced with the effect's time when the timing says so.
float ContentFrame(float start, int timing, float speed, const QelEfcData::KeyFrameParam& p) {
    if (timing != kContentTimingWithEffect) return start;
    // Time is counted from the content key within the folded track: start frame 2, key at 10,
    // folded frame 16 and speed 0.5 give 2 + 6 * 0.5 = 5. When the track loops back, the animation
    // goes back with it.
    return start + (p.foldedFrame - p.contentKeyFrame) * speed;
}

// Moves and shows a layer's object as the evaluated layer says.
void DriveObject(QelObjCtrl& object, const QelEfcData::KeyFrameParam& p, const QelEfcData::KeyFrameParam& parent,
                 const QelEfcLayer& layer, int flip, const fVector3& viewCentre, bool hasContent, bool nested) {
    fVector3 at = p.finalPosition;
    // Only the layer's own x is mirrored, not its anchor's or its parent's.
    if ((flip & 1) != 0) at.x = -at.x;
    if (!nested) at += p.anchorPosition;
    // A child layer is placed relative to its parent's anchor and final position, on top of its
    // own.
    if (layer.child != 0) {
        at += parent.anchorPosition;
        at += parent.finalPosition;
    }
    // From centre-relative to view coordinates; depth is dropped.
    object.position = fVector3{at.x + viewCentre.x, at.y + viewCentre.y, 0.0f};
    object.colour = p.colour;
    object.rotationDegrees = p.rotation;
    object.scale = p.scale;
    // Placement, colour, rotation and scale apply to an object on a layer of any type, while the
    // rest needs the content of an animation layer.
    if (!hasContent || layer.type != kEfcAnimation) return;
    const ByteView content = p.Content();
    const bool visible = content.S32Le(kContentVisible) == 1;
    QelAnmCtrl& anime = object.anime;
    anime.visible = visible;
    anime.animationID = content.S16Le(EfcAnimationContent::kAnimation);
    anime.frameCounter =
        ContentFrame(content.S16Le(EfcAnimationContent::kStartFrame), content.S16Le(EfcAnimationContent::kTiming),
                     content.F32Le(EfcAnimationContent::kSpeed), p);
    int animeFlip = content.S16Le(EfcAnimationContent::kFlip);
    // Toggles the horizontal bit only, so an object that is already inverted turns back.
    if (object.flipInversion) animeFlip ^= 1;
    object.flip = animeFlip;
    anime.flip = animeFlip;
    if (visible) object.UpdateParam();
}

// The event layer (layer 0 only) reports a value on the frame of its key and a colour from its key on.
void ReportEvents(const QelEfcData& data, QelEfcEventCtrl& record, int frame) {
    QelEfcLayer layer;
    // Layer 0 of another kind means that the effect reports nothing.
    if (!data.GetLayer(0, layer) || layer.kind != kEfcLayerEvent) return;
    const int tracks = std::min<int>(layer.trackCount, kEfcTracksPerLayer);
    for (int k = 0; k < tracks; ++k) {
        if (k != kTrackEventValue && k != kTrackEventColor) continue;
        QelEfcTrack track;
        if (!data.GetTrack(layer.firstTrack + k, track)) break;
        // The key is chosen with the folded time, the comparisons use the frame itself.
        const int index = data.CalcKeyIndex(track, data.CalcLoopFrame(track, frame));
        QelEfcKey key;
        if (index < 0 || !data.GetKey(track.firstKey + index, key)) continue;
        if (k == kTrackEventValue) {
            const ByteView value = data.blob.Slice(data.tables[kEfcEventValues] + Offset{key.value} * 2, 2);
            // An exact match with the unfolded frame keeps a loop from repeating the event: with a
            // loop of 0 to 10 and a key at 5, frame 15 folds to 5 and finds the key, but 5 is not
            // 15.
            if (key.frame != frame || value.empty()) continue;
            record.hasValueEvent = true;
            record.eventValue = value.S16Le(0);
            continue;
        }
        const ByteView colour =
            data.blob.Slice(data.tables[kEfcEventColors] + Offset{key.value} * kEfcEventColorSize, kEfcEventColorSize);
        if (key.frame > frame || colour.empty() || colour.S32Le(0) != kEventColorScreen) continue;
        color4f c;
        c.FromRGBA(colour.U32Le(4));
        QelEfcKey next;
        if (key.interpolation == kEfcLinear && key.frame < frame && index + 1 < track.keyCount &&
            data.GetKey(track.firstKey + index + 1, next) && next.frame > key.frame) {
            const ByteView to = data.blob.Slice(data.tables[kEfcEventColors] + Offset{next.value} * kEfcEventColorSize,
                                                kEfcEventColorSize);
            if (!to.empty()) {
                color4f end;
                end.FromRGBA(to.U32Le(4));
                const float ratio = static_cast<float>(frame - key.frame) / static_cast<float>(next.frame - key.frame);
                c = {Lerp(c.r, end.r, ratio), Lerp(c.g, end.g, ratio), Lerp(c.b, end.b, ratio),
                     Lerp(c.a, end.a, ratio)};
            }
        }
        // The flags are only raised here. Effects run with the same record overwrite each other's
        // colour and value, so the last one to report wins.
        record.hasColorEvent = true;
        record.eventColor = c;
    }
}

}  // namespace

void QelEfcData::SetViewParam(KeyFrameParam* params, int frame, QelEfcCtrl* effect, QelEfcEventCtrl* eventRecord,
                              bool nested) {
    // CalcAnchorPosition reads these members, so they are refreshed before any track is evaluated.
    // Without an effect there are no objects and the view size is 0.
    baseObject = effect != nullptr ? effect->baseObject : nullptr;
    targetObject = effect != nullptr ? effect->targetObject : nullptr;
    extraObject = effect != nullptr ? effect->extraObject : nullptr;
    basePosition = effect != nullptr ? effect->basePosition : fVector3{0.0f, 0.0f, 0.0f};
    targetPosition = effect != nullptr ? effect->targetPosition : fVector3{0.0f, 0.0f, 0.0f};
    viewWidth = effect != nullptr ? effect->viewWidth : 0;
    viewHeight = effect != nullptr ? effect->viewHeight : 0;
    const int flip = effect != nullptr ? effect->flip : 0;
    const fVector3 viewCentre = {static_cast<float>(viewWidth / 2), static_cast<float>(viewHeight / 2), 0.0f};
    if (params == nullptr) return;

    // Neutral until a layer that is not a child has been evaluated, so a child layer ahead of it
    // gets no offset.
    KeyFrameParam parent;
    parent.Initialize();
    for (int i = 0; i < layerCount; ++i) {
        QelEfcLayer layer;
        if (!GetLayer(i, layer)) break;
        if (layer.kind != kEfcLayerDrawn) continue;
        KeyFrameParam& p = params[i];
        // Starting afresh each time lets a track fall back to its neutral value when its key is no
        // longer in force, as after a jump back in time.
        p.Initialize();
        bool hasContent = false;
        const int tracks = std::min<int>(layer.trackCount, kEfcTracksPerLayer);
        for (int k = 0; k < tracks; ++k) {
            QelEfcTrack track;
            // A layer's tracks are stored in a row, so once one lies outside the blob the
            // following ones do too.
            if (!GetTrack(layer.firstTrack + k, track)) break;
            const int t = CalcLoopFrame(track, frame);
            const int index = CalcKeyIndex(track, t);
            QelEfcKey key;
            // Before its first key a track leaves the neutral value. Nested effects skip the
            // anchor track, so their anchor position stays zero.
            if (index < 0 || (k == kTrackAnchor && nested) || !GetKey(track.firstKey + index, key)) continue;
            SetKeyViewParam(p, layer.type, k, key, flip);
            // Exactly on a key, or behind the last one, the stored value is final.
            if (key.interpolation != kEfcHold && key.frame < t && index + 1 < track.keyCount) {
                SetKeyViewInterpolateParam(p, layer, k, track, index, t, flip);
            }
            if (k == kTrackContent) {
                hasContent = true;
                // Kept for ContentFrame, which needs the time since the content key after the
                // loops of the content track, not those of other tracks.
                p.foldedFrame = static_cast<float>(t);
                p.contentKeyFrame = static_cast<float>(key.frame);
            }
        }
        p.finalPosition = p.position;
        // The polar offset comes on top of the position track. Its two radii are separate, so
        // unequal ones trace an ellipse, and y is subtracted, so a positive sine moves toward
        // smaller y.
        if (p.polarRadius.x != 0.0f) p.finalPosition.x += CosToDeg(p.polarAngle) * p.polarRadius.x;
        if (p.polarRadius.y != 0.0f) p.finalPosition.y -= SinToDeg(p.polarAngle) * p.polarRadius.y;
        // Without content an object is left alone unless driveObjects is set.
        if ((hasContent || driveObjects) && effect != nullptr && effect->refs != nullptr &&
            effect->refs[i].object != nullptr) {
            DriveObject(*effect->refs[i].object, p, parent, layer, flip, viewCentre, hasContent, nested);
        }
        // Later child layers refer to this copy, so a parent has to come before its children; a
        // child does not become a parent itself.
        if (layer.child == 0) parent = p;
    }
    // Events get the unfolded frame, because each event track applies its own loops.
    if (eventRecord != nullptr) ReportEvents(*this, *eventRecord, frame);
}
