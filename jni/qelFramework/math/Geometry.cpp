#include "qelFramework/math/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOnLine = static_cast<int>(LineSide::On);

Line3f Edge(const fVector3& from, const fVector3& to) {
    return Line3f{from, to};
}

// A point inside a convex outline: a point on the line of the first edge counts as inside, otherwise every edge must
// see it on the same side. Landing spots on maps rely on the first-edge rule.
template <int N>
bool IsInsideOutline(const Line3f (&edges)[N], const fVector3& point) {
    const int side = edges[0].CalcPositionType(point);
    if (side == kOnLine) {
        return true;
    }
    for (int i = 1; i < N; ++i) {
        if (edges[i].CalcPositionType(point) != side) {
            return false;
        }
    }
    return true;
}

// A hit when a corner of the other shape is inside this one, or when two edges meet. A shape wholly inside the
// other one without an edge crossing is not a hit.
template <int N, int M, typename Inside>
bool OutlinesHit(const Line3f (&edges)[N], const Line3f (&otherEdges)[M], const fVector3* otherCorners,
                 int otherCornerCount, Inside inside) {
    for (int i = 0; i < otherCornerCount; ++i) {
        if (inside(otherCorners[i])) {
            return true;
        }
    }
    for (const Line3f& edge : edges) {
        for (const Line3f& otherEdge : otherEdges) {
            if (edge.IsHit2D(otherEdge) != static_cast<int>(SegmentContact::None)) {
                return true;
            }
        }
    }
    return false;
}

struct TriangleOutline {
    Line3f edges[3];
    fVector3 corners[3];

    explicit TriangleOutline(const Triangle3f& t)
        : edges{Edge(t.p0, t.p1), Edge(t.p1, t.p2), Edge(t.p2, t.p0)}, corners{t.p0, t.p1, t.p2} {}
};

struct QuadOutline {
    Line3f edges[4];
    fVector3 corners[4];

    explicit QuadOutline(const Quad3f& q)
        : edges{Edge(q.p0, q.p1), Edge(q.p1, q.p2), Edge(q.p2, q.p3), Edge(q.p3, q.p0)},
          corners{q.p0, q.p1, q.p2, q.p3} {}
};

struct FlipRow {
    float m0, m1, m4, m5;
    // Translation that keeps a w x h area in place: each is 0, w or h.
    enum Extent { Zero, Width, Height } m12, m13;
};

constexpr FlipRow kFlipRows[8] = {
    {1, 0, 0, 1, FlipRow::Zero, FlipRow::Zero},       // none
    {-1, 0, 0, 1, FlipRow::Width, FlipRow::Zero},     // mirror left to right
    {1, 0, 0, -1, FlipRow::Zero, FlipRow::Height},    // mirror top to bottom
    {-1, 0, 0, -1, FlipRow::Width, FlipRow::Height},  // half turn
    {0, -1, 1, 0, FlipRow::Zero, FlipRow::Width},     // quarter turn
    {0, 1, 1, 0, FlipRow::Zero, FlipRow::Zero},       // mirror on the diagonal
    {0, -1, -1, 0, FlipRow::Height, FlipRow::Width},  // mirror on the other diagonal
    {0, 1, -1, 0, FlipRow::Height, FlipRow::Zero},    // quarter turn the other way
};

int FlipIndex(int flip) {
    return (flip >= static_cast<int>(Flip::MirrorX) && flip <= static_cast<int>(Flip::QuarterTurnBack)) ? flip : 0;
}

float ExtentOf(FlipRow::Extent extent, float w, float h) {
    switch (extent) {
        case FlipRow::Width: return w;
        case FlipRow::Height: return h;
        case FlipRow::Zero: break;
    }
    return 0.0f;
}

// Where CalcQuad puts a flipped w x h rectangle: its first corner (the corner offset is 0, w or h along each axis),
// the edge that runs across the image (a multiple of w) and the edge that runs down it (a multiple of h).
struct QuadPlacement {
    FlipRow::Extent originX, originY;
    float acrossX, acrossY;
    float downX, downY;
};

constexpr QuadPlacement kQuadPlacements[8] = {
    {FlipRow::Zero, FlipRow::Zero, 1, 0, 0, 1},       // none
    {FlipRow::Width, FlipRow::Zero, -1, 0, 0, 1},     // mirror left to right
    {FlipRow::Zero, FlipRow::Height, 1, 0, 0, -1},    // mirror top to bottom
    {FlipRow::Width, FlipRow::Height, -1, 0, 0, -1},  // half turn
    {FlipRow::Zero, FlipRow::Width, 0, -1, 1, 0},     // quarter turn
    {FlipRow::Zero, FlipRow::Zero, 0, 1, 1, 0},       // mirror on the diagonal
    {FlipRow::Height, FlipRow::Width, 0, -1, -1, 0},  // mirror on the other diagonal
    {FlipRow::Height, FlipRow::Zero, 0, 1, -1, 0},    // quarter turn the other way
};

}  // namespace

// Line3f

void Line3f::Set(const fVector3& from, const fVector3& to) {
    start = from;
    end = to;
}

void Line3f::Copy(const Line3f& o) {
    *this = o;
}

int Line3f::CalcPositionType(const fVector3& point) const {
    const float side = (end.y - start.y) * (point.x - start.x) - (end.x - start.x) * (point.y - start.y);
    if (side > 0.0f) {
        return static_cast<int>(LineSide::Positive);
    }
    if (side < 0.0f) {
        return static_cast<int>(LineSide::Negative);
    }
    return kOnLine;
}

bool Line3f::IsRangeIn(const fVector3& point) const {
    const float x0 = std::trunc(start.x);
    const float x1 = std::trunc(end.x);
    const float y0 = std::trunc(start.y);
    const float y1 = std::trunc(end.y);
    return std::min(x0, x1) <= point.x && point.x <= std::max(x0, x1) && std::min(y0, y1) <= point.y &&
           point.y <= std::max(y0, y1);
}

// Parallel segments count as touching when either end of the other lies on this line, overlapping or not; areas on
// maps were laid out with that rule.
int Line3f::IsHit2D(const Line3f& o) const {
    const float d1x = end.x - start.x;
    const float d1y = end.y - start.y;
    const float d2x = o.end.x - o.start.x;
    const float d2y = o.end.y - o.start.y;
    const float wx = start.x - o.start.x;
    const float wy = start.y - o.start.y;

    const float denominator = d1x * d2y - d1y * d2x;
    if (denominator == 0.0f) {
        if (CalcPositionType(o.start) == kOnLine || CalcPositionType(o.end) == kOnLine) {
            return static_cast<int>(SegmentContact::ParallelOnLine);
        }
        return static_cast<int>(SegmentContact::None);
    }
    const float t = (wy * d2x - wx * d2y) / denominator;
    if (t < 0.0f || t > 1.0f) {
        return static_cast<int>(SegmentContact::None);
    }
    const float u = (wy * d1x - wx * d1y) / denominator;
    if (u < 0.0f || u > 1.0f) {
        return static_cast<int>(SegmentContact::None);
    }
    return static_cast<int>(SegmentContact::Cross);
}

int Line3f::Intersect(const Line3f& o, fVector3& out) const {
    const fVector3 d1 = end - start;
    const float d2x = o.end.x - o.start.x;
    const float d2y = o.end.y - o.start.y;
    const float wx = start.x - o.start.x;
    const float wy = start.y - o.start.y;

    const float numerator = d2x * wy - d2y * wx;
    const float denominator = d2y * d1.x - d2x * d1.y;
    if (numerator == 0.0f) {
        // The other line passes through this line's start (collinear lines included).
        out = start;
        return 1;
    }
    if (denominator == 0.0f) {
        return 0;
    }
    out = start + d1 * (numerator / denominator);
    return 1;
}

// Rectf

void Rectf::Copy(const Rectf& o) {
    *this = o;
}

Rectf& Rectf::operator+=(float d) {
    x += d;
    y += d;
    return *this;
}

Rectf& Rectf::operator-=(float d) {
    x -= d;
    y -= d;
    return *this;
}

Rectf& Rectf::operator*=(float s) {
    width *= s;
    height *= s;
    return *this;
}

Rectf& Rectf::operator/=(float s) {
    width /= s;
    height /= s;
    return *this;
}

bool Rectf::IsHit(const Rectf& o) const {
    return x < o.x + o.width && x + width > o.x && y < o.y + o.height && y + height > o.y;
}

// Triangle3f

Triangle3f::Triangle3f(const fVector3& a, const fVector3& b, const fVector3& c) : p0(a), p1(b), p2(c) {}

void Triangle3f::Copy(const Triangle3f& o) {
    *this = o;
}

void Triangle3f::Add(const fVector3& offset) {
    p0 += offset;
    p1 += offset;
    p2 += offset;
}

void Triangle3f::Mul(const fMatrix44& m) {
    p0 *= m;
    p1 *= m;
    p2 *= m;
}

bool Triangle3f::IsPointIn2D(const fVector3& point) const {
    return IsInsideOutline(TriangleOutline(*this).edges, point);
}

bool Triangle3f::IsHit2D(const Triangle3f& o) const {
    const TriangleOutline mine(*this);
    const TriangleOutline other(o);
    return OutlinesHit(mine.edges, other.edges, other.corners, 3, [this](const fVector3& p) { return IsPointIn2D(p); });
}

// Quad3f

Quad3f::Quad3f(const fVector3& a, const fVector3& b, const fVector3& c, const fVector3& d)
    : p0(a), p1(b), p2(c), p3(d) {}

Quad3f::Quad3f(float x, float y, float width, float height)
    : p0{x, y, 0.0f}, p1{x, y + height, 0.0f}, p2{x + width, y + height, 0.0f}, p3{x + width, y, 0.0f} {}

void Quad3f::Copy(const Quad3f& o) {
    *this = o;
}

void Quad3f::Add(const fVector3& offset) {
    p0 += offset;
    p1 += offset;
    p2 += offset;
    p3 += offset;
}

void Quad3f::Mul(const fMatrix44& m) {
    p0 *= m;
    p1 *= m;
    p2 *= m;
    p3 *= m;
}

bool Quad3f::IsPointIn2D(const fVector3& point) const {
    return IsInsideOutline(QuadOutline(*this).edges, point);
}

bool Quad3f::IsHit2D(const Line3f& o) const {
    const Line3f otherEdges[1] = {o};
    const fVector3 ends[2] = {o.start, o.end};
    return OutlinesHit(QuadOutline(*this).edges, otherEdges, ends, 2,
                       [this](const fVector3& p) { return IsPointIn2D(p); });
}

bool Quad3f::IsHit2D(const Triangle3f& o) const {
    const TriangleOutline other(o);
    return OutlinesHit(QuadOutline(*this).edges, other.edges, other.corners, 3,
                       [this](const fVector3& p) { return IsPointIn2D(p); });
}

bool Quad3f::IsHit2D(const Quad3f& o) const {
    const QuadOutline other(o);
    return OutlinesHit(QuadOutline(*this).edges, other.edges, other.corners, 4,
                       [this](const fVector3& p) { return IsPointIn2D(p); });
}

// Flip orientations

fMatrix44 CalcFlipMatrix(int flip) {
    const FlipRow& row = kFlipRows[FlipIndex(flip)];
    fMatrix44 m;
    m.Identity();
    m.m[0] = row.m0;
    m.m[1] = row.m1;
    m.m[4] = row.m4;
    m.m[5] = row.m5;
    return m;
}

fMatrix44 CalcFlipMatrix(int flip, float w, float h) {
    const FlipRow& row = kFlipRows[FlipIndex(flip)];
    fMatrix44 m = CalcFlipMatrix(flip);
    m.m[12] = ExtentOf(row.m12, w, h);
    m.m[13] = ExtentOf(row.m13, w, h);
    return m;
}

Quad3f CalcQuad(float x, float y, float w, float h, int flip) {
    const QuadPlacement& place = kQuadPlacements[FlipIndex(flip)];
    const fVector3 origin{x + ExtentOf(place.originX, w, h), y + ExtentOf(place.originY, w, h), 0.0f};
    const fVector3 across{place.acrossX * w, place.acrossY * w, 0.0f};
    const fVector3 down{place.downX * h, place.downY * h, 0.0f};
    return Quad3f(origin, origin + down, origin + across + down, origin + across);
}
