#pragma once

#include <cstdint>

#include "qelFramework/io/ByteView.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/Matrix.h"

class QelAnmCtrl;
class QelEfcCtrl;
class QelFileManager;
class QelGraphics3D;
class QelObjCtrl;
class QelTexture;
struct QelEfcEventCtrl;

// A view over a key-frame effect blob: layers with up to eight property tracks of keys, linear interpolation and
// loops. It evaluates every layer at a frame into one KeyFrameParam and draws them. Little-endian; every index is
// checked against the blob (EfcData.cpp: evaluation; EfcDataDraw.cpp: drawing).

// Entries of the offset table that are read.
enum EfcTable : int {
    kEfcHeader = 0,
    kEfcLayers = 1,
    kEfcTracks = 2,
    kEfcKeys = 3,
    kEfcLoops = 4,
    kEfcImageContents = 6,
    kEfcAnimationContents = 8,
    kEfcEffectContents = 9,
    kEfcRectContents = 10,
    kEfcCircleContents = 12,
    kEfcAnchorValues = 13,
    kEfcPositionValues = 14,
    kEfcPolarValues = 15,
    kEfcRotationValues = 16,
    kEfcScaleValues = 17,
    kEfcColorValues = 18,
    kEfcBlendValues = 19,
    kEfcEventColors = 20,
    kEfcEventValues = 22,
    kEfcEnvColors = 23,
};
inline constexpr int kEfcTableCount = 24;

enum EfcLayerKind : int16_t { kEfcLayerDrawn = 0, kEfcLayerEvent = 1 };
enum EfcLayerType : int16_t {
    kEfcImage = 1,
    kEfcAnimationHidden = 2,  // an animation control the effect does not draw
    kEfcAnimation = 3,
    kEfcNestedEffect = 4,
    kEfcRect = 5,
    kEfcNothing = 6,
    kEfcCircle = 7,
};
// The property a layer's k-th track animates.
enum EfcTrack : int {
    kTrackContent = 0,
    kTrackAnchor = 1,
    kTrackPosition = 2,
    kTrackPolar = 3,
    kTrackColor = 4,
    kTrackScale = 5,
    kTrackRotation = 6,
    kTrackBlend = 7,
};
inline constexpr int kEfcTracksPerLayer = 8;
// The tracks an event layer reports through; the others are not read.
inline constexpr int kTrackEventValue = 1;
inline constexpr int kTrackEventColor = 3;
// The only event colour kind in use.
inline constexpr int32_t kEventColorScreen = 0;
// Anchor modes of x and y.
enum EfcAnchorMode : int8_t {
    kAnchorView = 0,
    kAnchorBaseObject = 1,
    kAnchorTargetObject = 2,
    kAnchorBasePosition = 3,
    kAnchorTargetPosition = 4,
    kAnchorBaseObjectToo = 5,
    kAnchorTargetObjectToo = 6,
    kAnchorExtraObject = 7,
};
// Key interpolation: only exactly 1 interpolates.
enum EfcInterpolation : int16_t { kEfcHold = 0, kEfcLinear = 1 };

// Record sizes in bytes.
inline constexpr int kEfcLayerSize = 16;
inline constexpr int kEfcTrackSize = 10;
inline constexpr int kEfcKeySize = 6;
inline constexpr int kEfcLoopSize = 6;
inline constexpr int kEfcEventColorSize = 8;
inline constexpr int kEfcEventValueSize = 2;
inline constexpr int kEfcEnvColorSize = 36;

// Content records (track 0) by layer type: byte offsets of their fields. Every record begins with the int32 visible
// word (1 shows the layer).
inline constexpr int kContentVisible = 0;
struct EfcImageContent {
    static constexpr int kSize = 24, kU = 4, kV = 8, kW = 12, kH = 16, kFlip = 20;  // floats; int32 flip
};
struct EfcAnimationContent {
    static constexpr int kSize = 16, kTiming = 4, kAnimation = 6, kStartFrame = 8, kFlip = 10, kSpeed = 12;  // int16s
};
struct EfcEffectContent {
    static constexpr int kSize = 16, kTiming = 4, kFlip = 6, kStartFrame = 8, kSpeed = 12;  // int16, int16, int32
};
struct EfcRectContent {
    static constexpr int kSize = 20, kFilled = 4, kW = 8, kH = 12, kDepth = 16;  // int32 filled, floats
};
struct EfcCircleContent {
    static constexpr int kSize = 24, kFilled = 4, kRadius = 8, kSegments = 12, kCentreAlpha = 16, kRimAlpha = 20;
};
// Content timing 0: the content's frame runs with the effect.
inline constexpr int kContentTimingWithEffect = 0;

// Records as read from the blob.
struct QelEfcLayer {
    int16_t kind, type;
    // Set and index of the layer's resource, filled in by the game.
    int16_t set, index;
    int16_t trackCount, firstTrack;
    int16_t child;
    int16_t spare;
};
struct QelEfcTrack {
    int16_t spare, keyCount, firstKey, loopCount, firstLoop;
};
struct QelEfcKey {
    int16_t frame, interpolation, value;
};
struct QelEfcLoop {
    int16_t start, end, limit;
};

class QelEfcData {
public:
    // Alignment 0 left or top, 1 centre, 2 right or bottom.
    struct AnchorData {
        int8_t xMode, xAlign, yMode, yAlign;
    };

    // The evaluated state of one layer.
    struct KeyFrameParam {
        void Initialize();
        void Copy(const KeyFrameParam& other);
        // The content record, read as the blob's little-endian bytes.
        ByteView Content() const { return ByteView(content, sizeof content); }

        // The layer type's content record (up to 24 bytes) as stored in the blob.
        int32_t content[6];
        AnchorData anchor;
        fVector3 position;
        float polarAngle;
        fVector2 polarRadius;
        float rotation;
        float rotation2;
        fVector3 scale;
        color4f colour;
        int32_t blendMode;
        // Written when the content track has a key.
        float foldedFrame;
        float contentKeyFrame;
        fVector3 anchorPosition;
        // Position plus polar offset.
        fVector3 finalPosition;
        // The anchor track had a key.
        bool anchored;
    };

    // Per layer, owned by the effect control.
    struct EfcRefObj {
        QelTexture* texture;
        QelAnmCtrl* anime;
        QelEfcCtrl* effect;
        QelObjCtrl* object;
    };

    void Initialize();
    // false when the offset table or header lies outside the blob.
    bool SetData(ByteView blob, int offset);
    // Loads the file into the selected memory list and owns it.
    int SetDataForFile(const char* name, QelFileManager* fileManager);
    void Release();

    // Records; false for an index outside its table or the blob.
    bool GetLayer(int index, QelEfcLayer& out) const;
    bool GetTrack(int index, QelEfcTrack& out) const;
    bool GetKey(int index, QelEfcKey& out) const;
    bool GetLoop(int index, QelEfcLoop& out) const;

    int CalcLoopFrame(const QelEfcTrack& track, int t) const;
    int CalcKeyIndex(const QelEfcTrack& track, int t) const;
    fVector3 CalcAnchorPosition(const AnchorData& anchor, int flip) const;
    void SetKeyViewParam(KeyFrameParam& param, int layerType, int track, const QelEfcKey& key, int flip) const;
    void SetKeyViewInterpolateParam(KeyFrameParam& param, const QelEfcLayer& layer, int track, const QelEfcTrack& tr,
                                    int key, int t, int flip) const;
    // params has layerCount entries.
    void SetViewParam(KeyFrameParam* params, int frame, QelEfcCtrl* effectControl, QelEfcEventCtrl* eventRecord,
                      bool nested);
    void Draw(QelGraphics3D& g, const EfcRefObj* refs, const KeyFrameParam* params, const fVector3& position,
              const fMatrix44* matrix, int flip, ColorWord colour, bool nested, int envIndex) const;

    bool HasBlob() const { return !blob.empty(); }

    bool owned;
    ByteView blob;
    int32_t length;
    int32_t layerCount;
    // Offsets in blob of the tables, by EfcTable.
    int32_t tables[kEfcTableCount];
    int32_t envColorCount;
    // Drive a layer's object also in frames where its content track has no key.
    bool driveObjects;
    // Copied from the effect control at every evaluation.
    QelObjCtrl* baseObject;
    QelObjCtrl* targetObject;
    QelObjCtrl* extraObject;
    fVector3 basePosition;
    fVector3 targetPosition;
    int32_t viewWidth, viewHeight;
};
