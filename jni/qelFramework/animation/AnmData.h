#pragma once

#include <cstdint>

#include "qelFramework/io/ByteView.h"
#include "qelFramework/math/Color.h"
#include "qelFramework/math/Geometry.h"

class QelGraphics3D;
class QelTexture;

// A view over a cell-animation blob held by its owner: cells (texture rectangles), animations of timed frames, frames
// of placed parts, and loop ranges. Little-endian; every table index is checked against the blob (AnmData.cpp).

// Offsets of the blob's tables, in the offset table at its start.
enum AnmTable : int { kAnmHeader = 0, kAnmCells = 1, kAnmAnimations = 2, kAnmLoops = 3, kAnmFrames = 4, kAnmParts = 5 };
inline constexpr int kAnmTableCount = 6;

// Record sizes in bytes.
inline constexpr int kAnmCellSize = 10;
inline constexpr int kAnmAnimationSize = 16;
inline constexpr int kAnmLoopSize = 6;
inline constexpr int kAnmFrameSize = 8;
inline constexpr int kAnmPartSize = 20;
// Behind the header's counts: two int16 per image (its set and index).
inline constexpr int kAnmImageListOffset = 8;

// A frame counter or other float from data, truncated toward zero and held inside the int range (NaN gives 0).
int TruncateToInt(float value);

// Records as read from the blob.
struct QelAnmCell {
    int16_t image, u, v, w, h;
};
struct QelAnmAnimation {
    int32_t frameCount, firstFrame, loopCount, firstLoop;
};
// While t >= start, t is folded into start .. end - 1; a limit above 0 applies only while t <= limit.
struct QelAnmLoop {
    int16_t start, end, limit;
};
struct QelAnmFrame {
    int16_t duration, partCount;
    int32_t firstPart;
};
struct QelAnmPart {
    int16_t cell, x, y;
    int16_t flip;
    ColorWord colour;
    float rotationDegrees;
};
// An entry of the image list behind the header.
struct QelAnmImageRef {
    int16_t set, index;
};

class QelAnmData {
public:
    void Initialize();
    // The view is blob from offset on; false when the offset table or header lies outside it.
    bool SetData(ByteView blob, int offset);
    void SetData(const QelAnmData& other);

    // Records; false (or a zero record) for an index outside its table or the blob.
    bool GetCell(int index, QelAnmCell& out) const;
    bool GetAnimation(int index, QelAnmAnimation& out) const;
    bool GetLoop(int index, QelAnmLoop& out) const;
    bool GetFrame(int index, QelAnmFrame& out) const;
    bool GetPart(int index, QelAnmPart& out) const;
    QelAnmImageRef GetImageRef(int image) const;

    int GetUVDataSize(int cell, int& u, int& v, int& w, int& h) const;
    // Bounds of all parts of all frames; (0, 0, 0, 0) without drawable parts or for a bad index.
    Rectf GetAnimeRect(int animation) const;
    int CalcLoopFrame(int animation, int t) const;
    int CalcFrameIndex(int animation, int t) const;
    int GetAllFrameCount(int animation) const;

    // textures is indexed by image number and holds imageCount entries.
    void Draw(QelGraphics3D& g, QelTexture* const* textures, int animation, int t, const fVector3& position, int flip,
              ColorWord colour) const;
    // One texture serving as image 0.
    void Draw(QelGraphics3D& g, QelTexture* texture, int animation, int t, const fVector3& position, int flip,
              ColorWord colour) const;
    void DrawUVData(QelGraphics3D& g, QelTexture* const* textures, int cell, const fVector3& position, int flags,
                    int flip, ColorWord colour) const;
    void DrawUVData(QelGraphics3D& g, QelTexture* texture, int cell, const fVector3& position, int flags, int flip,
                    ColorWord colour) const;
    void DrawUVDataEx(QelGraphics3D& g, QelTexture* const* textures, int cell, float x, float y, float w, float h,
                      int flags, int flip, ColorWord colour) const;
    void DrawUVDataEx(QelGraphics3D& g, QelTexture* texture, int cell, float x, float y, float w, float h, int flags,
                      int flip, ColorWord colour) const;

    bool HasBlob() const { return !blob.empty(); }

    ByteView blob;
    int32_t animationCount;
    int32_t cellCount;
    int32_t imageCount;
    // When set and singleCell >= 0, every part is drawn with that cell.
    bool useSingleCell;
    int32_t singleCell;
    // Offsets in blob of the header's further data and of the tables.
    int32_t imageListOffset;
    int32_t cellsOffset;
    int32_t animationsOffset;
    int32_t loopsOffset;
    int32_t framesOffset;
    int32_t partsOffset;
};
