/*
 * Collects layers, their tracks, and each track's keys and loops in nested vectors, while key
 * values go straight into flat byte tables shared by all layers. A key holds only the index of its
 * record in such a table. Layer or EventLayer must come first, then Track, then Key or Loop,
 * because each call works on the latest layer and its current track. Build flattens the nesting
 * into consecutive tables behind a list of offsets, and parents find their children by a count and
 * a first index.
 */
#include "content/EffectWriter.h"

#include <stdexcept>
#include <string>

#include "qelFramework/animation/EfcData.h"

namespace content {

namespace {

ByteWriter Record() {
    return ByteWriter(ByteOrder::Little);
}

}  // namespace

EffectWriter& EffectWriter::Layer(int type, bool child, int set, int index) {
    layers_.push_back({kEfcLayerDrawn, type, set, index, child ? 1 : 0, {}});
    // No track is current on a new layer, so a Key or Loop before the next Track call throws
    // instead of landing on an index left over from the previous layer.
    track_ = -1;
    return *this;
}

EffectWriter& EffectWriter::EventLayer() {
    layers_.push_back({kEfcLayerEvent, 0, 0, 0, 0, {}});
    track_ = -1;
    return *this;
}

EffectWriter& EffectWriter::Track(int k) {
    if (layers_.empty()) throw std::logic_error("a track needs a layer first");
    if (k < 0 || k >= kEfcTracksPerLayer) throw std::invalid_argument("track " + std::to_string(k));
    auto& tracks = layers_.back().tracks;
    // Tracks are stored by number, so Track(4) on a new layer creates five and leaves 0 to 3
    // empty. Returning to a lower track shrinks nothing and appends to its existing keys.
    if (static_cast<int>(tracks.size()) <= k) tracks.resize(k + 1);
    track_ = k;
    return *this;
}

EffectWriter::TrackRecord& EffectWriter::CurrentTrack() {
    if (layers_.empty() || track_ < 0) throw std::logic_error("a key or loop needs a track first");
    return layers_.back().tracks[track_];
}

EffectWriter& EffectWriter::Loop(int start, int end, int limit) {
    CurrentTrack().loops.push_back({start, end, limit});
    return *this;
}

// Callers finish the record before this call, so a field that does not fit its width throws before
// any key or table changes.
EffectWriter& EffectWriter::AddKey(int frame, int interpolation, int table, int track, const ByteWriter& record) {
    // This must stay ahead of layers_.back(): it throws when there is no layer or no current
    // track.
    TrackRecord& current = CurrentTrack();
    const LayerRecord& layer = layers_.back();
    const bool eventTrack = track == kTrackEventValue || track == kTrackEventColor;
    const bool eventTable = table == kEfcEventValues || table == kEfcEventColors;
    // The value's own track must be the current one, and event tables go with event layers only. A
    // Position key on an event layer fails here, as does one on a drawn layer while another track
    // is current.
    if (track != track_ || (layer.kind == kEfcLayerEvent) != eventTable || (eventTable && !eventTrack)) {
        throw std::invalid_argument("a value of table " + std::to_string(table) + " does not belong on track " +
                                    std::to_string(track_));
    }
    // The count before the increment is the new record's index: the third record of a table gets
    // 2. Count and bytes must grow together, since the index and not a byte offset is what the key
    // stores.
    current.keys.push_back({frame, interpolation, records_[table]});
    tables_[table].insert(tables_[table].end(), record.bytes().begin(), record.bytes().end());
    ++records_[table];
    return *this;
}

namespace {

// The layer type a content value belongs to must be the current layer's.
void CheckType(int layerType, int wanted) {
    // Image, animation, effect, rectangle and circle values all use the content track, so AddKey's
    // track check cannot tell them apart; the layer type has to.
    if (layerType != wanted) {
        throw std::invalid_argument("content for layer type " + std::to_string(wanted) + " on a layer of type " +
                                    std::to_string(layerType));
    }
}

}  // namespace

EffectWriter& EffectWriter::Key(int frame, const ImageContent& v, int interpolation) {
    // Without a layer, 0 is passed so that back() is not called on an empty vector. Event layers
    // also carry type 0.
    CheckType(layers_.empty() ? 0 : layers_.back().type, kEfcImage);
    ByteWriter r = Record();
    r.Int32(v.visible).Float(v.u).Float(v.v).Float(v.w).Float(v.h).Int32(v.flip);
    return AddKey(frame, interpolation, kEfcImageContents, kTrackContent, r);
}

EffectWriter& EffectWriter::Key(int frame, const AnimeContent& v, int interpolation) {
    CheckType(layers_.empty() ? 0 : layers_.back().type, kEfcAnimation);
    ByteWriter r = Record();
    // The order and widths of these writes are the record layout: 4 bytes, four 2-byte fields and
    // a float, 16 bytes in all. Every record of a table must have the same size for the key's
    // index to locate it.
    r.Int32(v.visible).Int16(v.timing).Int16(v.animation).Int16(v.startFrame).Int16(v.flip).Float(v.speed);
    return AddKey(frame, interpolation, kEfcAnimationContents, kTrackContent, r);
}

EffectWriter& EffectWriter::Key(int frame, const EffectContent& v, int interpolation) {
    CheckType(layers_.empty() ? 0 : layers_.back().type, kEfcNestedEffect);
    ByteWriter r = Record();
    r.Int32(v.visible).Int16(v.timing).Int16(v.flip).Int32(v.startFrame).Float(v.speed);
    return AddKey(frame, interpolation, kEfcEffectContents, kTrackContent, r);
}

EffectWriter& EffectWriter::Key(int frame, const RectContent& v, int interpolation) {
    CheckType(layers_.empty() ? 0 : layers_.back().type, kEfcRect);
    ByteWriter r = Record();
    r.Int32(v.visible).Int32(v.filled).Float(v.w).Float(v.h).Float(v.depth);
    return AddKey(frame, interpolation, kEfcRectContents, kTrackContent, r);
}

EffectWriter& EffectWriter::Key(int frame, const CircleContent& v, int interpolation) {
    CheckType(layers_.empty() ? 0 : layers_.back().type, kEfcCircle);
    ByteWriter r = Record();
    r.Int32(v.visible).Int32(v.filled).Float(v.radius).Int32(v.segments).Float(v.centreAlpha).Float(v.rimAlpha);
    return AddKey(frame, interpolation, kEfcCircleContents, kTrackContent, r);
}

EffectWriter& EffectWriter::Key(int frame, const Anchor& v, int interpolation) {
    ByteWriter r = Record();
    r.Int8(v.xMode).Int8(v.xAlign).Int8(v.yMode).Int8(v.yAlign);
    return AddKey(frame, interpolation, kEfcAnchorValues, kTrackAnchor, r);
}

EffectWriter& EffectWriter::Key(int frame, const Position& v, int interpolation) {
    ByteWriter r = Record();
    r.Float(v.x).Float(v.y).Float(v.z);
    return AddKey(frame, interpolation, kEfcPositionValues, kTrackPosition, r);
}

EffectWriter& EffectWriter::Key(int frame, const Polar& v, int interpolation) {
    ByteWriter r = Record();
    r.Float(v.angleDegrees).Float(v.radiusX).Float(v.radiusY);
    return AddKey(frame, interpolation, kEfcPolarValues, kTrackPolar, r);
}

EffectWriter& EffectWriter::Key(int frame, const Colour& v, int interpolation) {
    ByteWriter r = Record();
    r.Float(v.r).Float(v.g).Float(v.b).Float(v.a);
    return AddKey(frame, interpolation, kEfcColorValues, kTrackColor, r);
}

EffectWriter& EffectWriter::Key(int frame, const Scale& v, int interpolation) {
    ByteWriter r = Record();
    r.Float(v.x).Float(v.y).Float(v.z);
    return AddKey(frame, interpolation, kEfcScaleValues, kTrackScale, r);
}

EffectWriter& EffectWriter::Key(int frame, const Rotation& v, int interpolation) {
    ByteWriter r = Record();
    r.Float(v.degrees).Float(v.second);
    return AddKey(frame, interpolation, kEfcRotationValues, kTrackRotation, r);
}

EffectWriter& EffectWriter::Key(int frame, const Blend& v, int interpolation) {
    ByteWriter r = Record();
    r.Int32(v.mode);
    return AddKey(frame, interpolation, kEfcBlendValues, kTrackBlend, r);
}

EffectWriter& EffectWriter::Key(int frame, const EventValue& v, int interpolation) {
    ByteWriter r = Record();
    // A record is only 2 bytes, so an odd number of them leaves the blob off a 4-byte boundary
    // until the next startTable pads it.
    r.Int16(v.value);
    return AddKey(frame, interpolation, kEfcEventValues, kTrackEventValue, r);
}

EffectWriter& EffectWriter::Key(int frame, const EventColour& v, int interpolation) {
    ByteWriter r = Record();
    // The kind is written before the colour, the reverse of the struct's member order. The
    // unsigned colour widens to 64 bits, so 0xFFFFFFFF passes the range check.
    r.Int32(v.kind).Int32(v.colour);
    return AddKey(frame, interpolation, kEfcEventColors, kTrackEventColor, r);
}

EffectWriter& EffectWriter::Environment(const EnvColour& c) {
    environment_.push_back(c);
    return *this;
}

EffectWriter& EffectWriter::ClaimLayerCount(int layers) {
    claimedLayers_ = layers;
    return *this;
}

Bytes EffectWriter::Build() const {
    ByteWriter out(ByteOrder::Little);
    // Reserves one 4-byte offset per table, filled in as each table starts. An entry whose table
    // is never started stays 0.
    out.Zeros(kEfcTableCount * 4);
    const auto startTable = [&out](int table) {
        // Padding comes first so that the patched offset is the table's aligned start, counted
        // from the beginning of the blob.
        out.Align(4);
        out.PatchInt32(table * 4, static_cast<int64_t>(out.size()));
    };

    startTable(kEfcHeader);
    out.Int32(length_).Int32(claimedLayers_.value_or(static_cast<int>(layers_.size())));

    startTable(kEfcLayers);
    int tracks = 0;
    for (const LayerRecord& l : layers_) {
        out.Int16(l.kind).Int16(l.type).Int16(l.set).Int16(l.index);
        // The running total is the index of the layer's first track: layers with 2 and 3 tracks
        // get 0 and 2. It is raised only after the layer is written.
        out.Int16(static_cast<int>(l.tracks.size())).Int16(tracks).Int16(l.child).Int16(0);
        tracks += static_cast<int>(l.tracks.size());
    }

    startTable(kEfcTracks);
    int keys = 0, loops = 0;
    for (const LayerRecord& l : layers_) {
        for (const TrackRecord& t : l.tracks) {
            // Key and loop indices run on across all layers. The two tables below must therefore
            // be filled in this same layer and track order, or tracks would point at the keys and
            // loops of others.
            out.Int16(0).Int16(static_cast<int>(t.keys.size())).Int16(keys);
            out.Int16(static_cast<int>(t.loops.size())).Int16(loops);
            keys += static_cast<int>(t.keys.size());
            loops += static_cast<int>(t.loops.size());
        }
    }

    startTable(kEfcKeys);
    for (const LayerRecord& l : layers_) {
        for (const TrackRecord& t : l.tracks) {
            // Frames and record indices are range-checked only here, so one above 65535 is
            // accepted by Key and throws std::out_of_range from Build.
            for (const KeyRecord& k : t.keys) out.Int16(k.frame).Int16(k.interpolation).Int16(k.value);
        }
    }

    startTable(kEfcLoops);
    for (const LayerRecord& l : layers_) {
        for (const TrackRecord& t : l.tracks) {
            for (const LoopRecord& p : t.loops) out.Int16(p.start).Int16(p.end).Int16(p.limit);
        }
    }

    // Value tables are copied as they were collected, relying on their numbers lying between the
    // image contents and the environment colours. A table without records keeps offset 0.
    for (int table = kEfcImageContents; table < kEfcEnvColors; ++table) {
        if (tables_[table].empty()) continue;
        startTable(table);
        out.Append(tables_[table]);
    }

    startTable(kEfcEnvColors);
    // Unlike the value tables, this one is always present and begins with its own count, 0 when no
    // environment colour was added.
    out.Int32(static_cast<int>(environment_.size()));
    for (const EnvColour& e : environment_) {
        out.Int32(e.mode).Float(e.r).Float(e.g).Float(e.b).Float(e.factor);
        out.Float(e.addR).Float(e.addG).Float(e.addB).Float(e.addA);
    }
    out.Align(4);
    return out.bytes();
}

}  // namespace content
