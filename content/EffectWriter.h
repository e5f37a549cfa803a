#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/ByteWriter.h"

namespace content {

// Values of effect keys, one type per property. Contents are the track-0 values of their layer type.
struct ImageContent {
    int visible = 1;
    float u = 0, v = 0, w = 0, h = 0;
    int flip = 0;
};
struct AnimeContent {
    int visible = 1;
    int timing = 0;  // 0: the animation runs with the effect
    int animation = 0;
    int startFrame = 0;
    int flip = 0;
    float speed = 1.0f;
};
struct EffectContent {
    int visible = 1;
    int timing = 0;
    int flip = 0;
    int startFrame = 0;
    float speed = 1.0f;
};
struct RectContent {
    int visible = 1;
    int filled = 1;
    float w = 0, h = 0, depth = 0;
};
struct CircleContent {
    int visible = 1;
    int filled = 1;
    float radius = 0;
    int segments = 16;
    float centreAlpha = 1.0f, rimAlpha = 1.0f;
};
// Modes 0 view, 1/5 base object, 2/6 target object, 3 base position, 4 target position, 7 extra object; alignment
// 0 left or top, 1 centre, 2 right or bottom.
struct Anchor {
    int xMode = 0, xAlign = 1, yMode = 0, yAlign = 1;
};
struct Position {
    float x = 0, y = 0, z = 0;
};
struct Polar {
    float angleDegrees = 0, radiusX = 0, radiusY = 0;
};
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};
struct Scale {
    float x = 1, y = 1, z = 1;
};
struct Rotation {
    float degrees = 0, second = 0;
};
struct Blend {
    int mode = 1;
};
// Event layer values: track 1 reports a value, track 3 a screen colour (kind 0).
struct EventValue {
    int value = 0;
};
struct EventColour {
    uint32_t colour = 0xFFFFFFFFu;  // 0xRRGGBBAA
    int kind = 0;
};
// The renderer's tint block: mode 1 blends toward the colour by the factor, 2 adds it.
struct EnvColour {
    int mode = 0;
    float r = 1, g = 1, b = 1, factor = 1;
    float addR = 0, addG = 0, addB = 0, addA = 1;
};

// Builds a key-frame effect blob. The builder keeps a current layer and track, so an effect reads as one chain:
//
//     EffectWriter effect(30);
//     effect.Layer(kEfcRect)
//         .Track(kTrackContent).Key(0, RectContent{.w = 20, .h = 10})
//         .Track(kTrackPosition).Key(0, Position{0, 0}, kEfcLinear).Key(10, Position{100, 0});
//     const Bytes blob = effect.Build();
//
// Keys of one track take consecutive value records, so a linear key interpolates toward its successor's value.
// Value types must match the track (and, for track 0, the layer type); a mismatch throws std::invalid_argument.
class EffectWriter {
public:
    explicit EffectWriter(int lengthInFrames) : length_(lengthInFrames) {}

    // A drawn layer of a type (1 image ... 7 circle); a child follows the latest layer that is not one. set and index
    // name the layer's resource for the game.
    EffectWriter& Layer(int type, bool child = false, int set = 0, int index = 0);
    // The event layer; only layer 0 reports events.
    EffectWriter& EventLayer();
    // Makes track k (0 .. 7) current; skipped tracks get no keys.
    EffectWriter& Track(int k);
    EffectWriter& Loop(int start, int end, int limit = 0);

    EffectWriter& Key(int frame, const ImageContent& v, int interpolation = 0);
    EffectWriter& Key(int frame, const AnimeContent& v, int interpolation = 0);
    EffectWriter& Key(int frame, const EffectContent& v, int interpolation = 0);
    EffectWriter& Key(int frame, const RectContent& v, int interpolation = 0);
    EffectWriter& Key(int frame, const CircleContent& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Anchor& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Position& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Polar& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Colour& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Scale& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Rotation& v, int interpolation = 0);
    EffectWriter& Key(int frame, const Blend& v, int interpolation = 0);
    EffectWriter& Key(int frame, const EventValue& v, int interpolation = 0);
    EffectWriter& Key(int frame, const EventColour& v, int interpolation = 0);

    EffectWriter& Environment(const EnvColour& colour);

    // Overrides the layer count written into the header, to build blobs that lie about their contents.
    EffectWriter& ClaimLayerCount(int layers);

    Bytes Build() const;

private:
    struct KeyRecord {
        int frame, interpolation, value;
    };
    struct LoopRecord {
        int start, end, limit;
    };
    struct TrackRecord {
        std::vector<KeyRecord> keys;
        std::vector<LoopRecord> loops;
    };
    struct LayerRecord {
        int kind, type, set, index, child;
        std::vector<TrackRecord> tracks;
    };

    // Appends a value record to the table and a key pointing at it to the current track.
    EffectWriter& AddKey(int frame, int interpolation, int table, int track, const ByteWriter& record);
    TrackRecord& CurrentTrack();

    int length_;
    std::optional<int> claimedLayers_;
    std::vector<LayerRecord> layers_;
    int track_ = -1;
    // Value tables by offset-table entry, with their record counts.
    std::vector<Bytes> tables_ = std::vector<Bytes>(24);
    std::vector<int> records_ = std::vector<int>(24);
    std::vector<EnvColour> environment_;
};

}  // namespace content
