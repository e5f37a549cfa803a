#pragma once

#include <cstdint>

#include "qelFramework/math/Vector.h"

// Scratch state of the continuous movement (Collision.cpp, PassCheck.cpp): the collision lines built for one move
// and the per-frame quarter pass cache. Both are shared by every resolution in turn; nothing is allocated per move.

inline constexpr int kCollisionLineCapacity = 256;
inline constexpr int kCollisionHitCapacity = 32;

// Radii in the 2D view; the 3D view divides each by kField3DRadiusDivisor. The divisor is a constant here: the
// drawing sets the same value, but update and collision must not depend on a draw having run.
inline constexpr float kLineRadius = 14.0f;
inline constexpr float kCharaRadius = 10.0f;
inline constexpr float kLandingHalfSize = 15.5f;
inline constexpr float kField3DRadiusDivisor = 1.25f;
inline constexpr float kFieldFirstScale = 1.125f;  // the draw's first scale factor, also used by the 3D camera

struct CollisionLine {
    fVector3 start;
    fVector3 end;
};

struct CollisionHit {
    fVector3 position;
    float radius;
    fVector3 vector;
};

struct CollisionState {
    CollisionLine lines[kCollisionLineCapacity];
    int32_t lineCount;
    CollisionHit hits[kCollisionHitCapacity];  // cleared by every line sweep, never filled
    int32_t hitCount;
};

// Quarter pass cache, one word per cell of each layer, in memory list 4 with the map. Bit 4q + e: quarter q cannot be
// left through edge e; bit 16 + 4q + e: it can. Beside it, for the same frame, the walking line bits of each cell
// that a move has built walls from: quarter q's bits (line_bit) at bit 8q, and kCellLinesKnown once they are there.
struct PassCache {
    uint32_t* cells[4];  // per layer, W x H words, null when the layer has none
    uint64_t* lines[4];  // per layer, W x H words, null when the layer has none
    bool dirty;          // cleared at the start of every field frame
};
inline constexpr uint64_t kCellLinesKnown = uint64_t{1} << 32;

// Quarter and edge numbering of the collision: quarter q = (x & 1) + 2 (y & 1) in half cells; edges 0 up, 1 right,
// 2 down, 3 left.
inline constexpr int kEdgeStepX[4] = {0, 1, 0, -1};
inline constexpr int kEdgeStepY[4] = {-1, 0, 1, 0};
inline constexpr int kEdgeExitBit[4] = {1, 8, 2, 4};
inline constexpr int kEdgeEntryBit[4] = {2, 4, 1, 8};
// Quarter shape 0-7 -> open sides as quarter-value bits (1 top, 2 bottom, 4 left, 8 right). The line builder reads
// the same table as edges to examine (1 top, 2 right, 4 bottom, 8 left).
inline constexpr int kQuarterShapeOpenSides[8] = {0xF, 0, 0x5, 0xA, 0x9, 0x6, 0xF, 0xF};
// The line builder's bits of one quarter (corners A top-left, B top-right, C bottom-right, D bottom-left): the edge e
// as bit 1 << e, and the diagonals with their direction.
namespace line_bit {
inline constexpr int kTop = 0x1;
inline constexpr int kRight = 0x2;
inline constexpr int kBottom = 0x4;
inline constexpr int kLeft = 0x8;
inline constexpr int kBToD = 0x10;
inline constexpr int kDToB = 0x20;
inline constexpr int kCToA = 0x40;
inline constexpr int kAToC = 0x80;
}  // namespace line_bit
// Quarter shape 0-7 -> diagonal bits of the line builder.
inline constexpr int kQuarterShapeDiagonals[8] = {0,
                                                  0,
                                                  line_bit::kBToD,
                                                  line_bit::kDToB,
                                                  line_bit::kCToA,
                                                  line_bit::kAToC,
                                                  line_bit::kCToA | line_bit::kAToC,
                                                  line_bit::kBToD | line_bit::kDToB};

// Time of first contact in 0 .. 1 of two moving circles (x and y only), 0 when they touch at the start, -1 for no
// contact; also -1 when there is no relative movement, where the plain formula gives no number.
float CalcHitTimeCircleToCircle(const fVector3& posA, const fVector3& moveA, float radiusA, const fVector3& posB,
                                const fVector3& moveB, float radiusB);
