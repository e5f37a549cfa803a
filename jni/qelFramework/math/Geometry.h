#pragma once

#include "qelFramework/math/Matrix.h"

// Simple shapes with their 2D hit tests (x and y only) and the sprite flip orientations (Geometry.cpp).

// Side of a line on which a point lies (Line3f::CalcPositionType).
enum class LineSide : int { On = 1, Negative = 2, Positive = 3 };

// Result of Line3f::IsHit2D.
enum class SegmentContact : int { None = 0, Cross = 1, ParallelOnLine = 4 };

// Image flip numbers of the renderer; values outside 1 .. 7 draw unflipped.
enum class Flip : int {
    None = 0,
    MirrorX = 1,
    MirrorY = 2,
    HalfTurn = 3,
    QuarterTurn = 4,
    MirrorDiagonal = 5,
    MirrorAntiDiagonal = 6,
    QuarterTurnBack = 7,
};

struct Line3f {
    fVector3 start;
    fVector3 end;

    void Set(const fVector3& from, const fVector3& to);
    void Copy(const Line3f& o);
    // A LineSide as int.
    int CalcPositionType(const fVector3& point) const;
    // Inside the segment's bounding box taken on whole numbers.
    bool IsRangeIn(const fVector3& point) const;
    // A SegmentContact as int.
    int IsHit2D(const Line3f& o) const;
    // 1 with the meeting point of the two infinite lines, 0 when parallel.
    int Intersect(const Line3f& o, fVector3& out) const;
};

struct Rectf {
    float x, y, width, height;

    void Copy(const Rectf& o);
    Rectf& operator=(const Rectf& o) = default;
    Rectf& operator+=(float d);
    Rectf& operator-=(float d);
    Rectf& operator*=(float s);
    Rectf& operator/=(float s);
    // Overlap with positive area; touching rectangles do not hit.
    bool IsHit(const Rectf& o) const;
};

struct Triangle3f {
    fVector3 p0, p1, p2;

    Triangle3f() = default;
    Triangle3f(const fVector3& a, const fVector3& b, const fVector3& c);
    void Copy(const Triangle3f& o);
    void Add(const fVector3& offset);
    void Mul(const fMatrix44& m);
    bool IsPointIn2D(const fVector3& point) const;
    bool IsHit2D(const Triangle3f& o) const;
};

struct Quad3f {
    fVector3 p0, p1, p2, p3;

    Quad3f() = default;
    Quad3f(const fVector3& a, const fVector3& b, const fVector3& c, const fVector3& d);
    Quad3f(float x, float y, float width, float height);
    void Copy(const Quad3f& o);
    void Add(const fVector3& offset);
    void Mul(const fMatrix44& m);
    bool IsPointIn2D(const fVector3& point) const;
    bool IsHit2D(const Line3f& o) const;
    bool IsHit2D(const Triangle3f& o) const;
    bool IsHit2D(const Quad3f& o) const;
};

// The orientation of a flip number; the identity for any other number.
fMatrix44 CalcFlipMatrix(int flip);
// The same, moved so that a w x h area maps onto itself.
fMatrix44 CalcFlipMatrix(int flip, float w, float h);
// The rectangle's corners placed for the flip number.
Quad3f CalcQuad(float x, float y, float w, float h, int flip);
