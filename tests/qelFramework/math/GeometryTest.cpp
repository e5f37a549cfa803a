/*
 * Checks lines, rectangles, triangles, quads and the matrices that flip or turn an area. The shape
 * tests build on the line tests: whether a point is on one side of an edge, and whether two
 * segments touch, decide what counts as inside or as a hit. Several expectations record edge cases
 * that callers must know, such as points on an edge's extended line and the one-sided result when
 * one shape contains another. The last tests tie CalcQuad to CalcFlipMatrix, which must agree for
 * all orientations.
 */
#include "qelFramework/math/Geometry.h"

#include <gtest/gtest.h>

namespace {

Line3f Segment(float x0, float y0, float x1, float y1) {
    return Line3f{{x0, y0, 0.0f}, {x1, y1, 0.0f}};
}

fVector3 Point(float x, float y) {
    return {x, y, 0.0f};
}

TEST(Line, SideOfTheLine) {
    const Line3f line = Segment(0, 0, 10, 0);
    EXPECT_EQ(line.CalcPositionType(Point(5, 5)), static_cast<int>(LineSide::Negative));
    EXPECT_EQ(line.CalcPositionType(Point(5, -5)), static_cast<int>(LineSide::Positive));
    // The side is that of the endless line, so a point beyond the segment's end is still on it.
    EXPECT_EQ(line.CalcPositionType(Point(20, 0)), static_cast<int>(LineSide::On));
}

TEST(Line, SegmentContact) {
    // For a crossing, each segment must reach the line of the other; one of the two alone is not
    // enough. Parallel segments are judged by their line, without regard to overlap.
    const Line3f line = Segment(0, 0, 10, 0);
    const struct {
        Line3f other;
        SegmentContact expected;
    } cases[] = {
        {Segment(5, -5, 5, 5), SegmentContact::Cross},
        {Segment(10, 0, 10, 5), SegmentContact::Cross},           // touching at an end point
        {Segment(15, -5, 15, 5), SegmentContact::None},           // the other crosses the line beyond this end
        {Segment(5, 1, 5, 5), SegmentContact::None},              // this crosses the other's line beyond its end
        {Segment(0, 1, 10, 1), SegmentContact::None},             // parallel, off the line
        {Segment(20, 0, 30, 0), SegmentContact::ParallelOnLine},  // on the same line, disjoint, still counts
        {Segment(-5, 0, 5, 0), SegmentContact::ParallelOnLine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(line.IsHit2D(c.other), static_cast<int>(c.expected))
            << c.other.start.x << ", " << c.other.start.y << " - " << c.other.end.x << ", " << c.other.end.y;
    }
}

TEST(Line, IntersectionOfTheInfiniteLines) {
    const Line3f line = Segment(0, 0, 10, 0);
    // The preset -1 values show whether Intersect wrote a result; for parallel lines it returns 0
    // and leaves them alone.
    fVector3 out{-1, -1, -1};
    EXPECT_EQ(line.Intersect(Segment(5, -5, 5, 5), out), 1);
    EXPECT_EQ(out, Point(5, 0));

    // Beyond the segments' ends the lines still meet.
    EXPECT_EQ(line.Intersect(Segment(20, 3, 20, 9), out), 1);
    EXPECT_EQ(out, Point(20, 0));

    out = fVector3{-1, -1, -1};
    EXPECT_EQ(line.Intersect(Segment(0, 1, 10, 1), out), 0);
    EXPECT_EQ(out, (fVector3{-1, -1, -1}));

    // A line through this start, collinear lines included, gives the start.
    EXPECT_EQ(line.Intersect(Segment(20, 0, 30, 0), out), 1);
    EXPECT_EQ(out, Point(0, 0));
    EXPECT_EQ(line.Intersect(Segment(0, -5, 0, 5), out), 1);
    EXPECT_EQ(out, Point(0, 0));

    // z follows the parameter along this line.
    const Line3f rising{{0, 0, 0}, {10, 0, 4}};
    // The meeting point is halfway along the rising line, so z is 4 * 0.5 = 2. The other line's z
    // does not count.
    EXPECT_EQ(rising.Intersect(Segment(5, -5, 5, 5), out), 1);
    EXPECT_EQ(out, (fVector3{5, 0, 2}));
}

TEST(Line, RangeUsesWholeNumberBounds) {
    const Line3f line = Segment(10.7f, 5.5f, 0.9f, 0.9f);  // box 0 .. 10 by 0 .. 5
    // Cutting the bounds to whole numbers lets this point in, although it is below 0.9, and keeps
    // 10.5 out, although it is below 10.7. The ends may be given in either order.
    EXPECT_TRUE(line.IsRangeIn(Point(0.2f, 0.2f)));
    EXPECT_TRUE(line.IsRangeIn(Point(10, 5)));
    EXPECT_FALSE(line.IsRangeIn(Point(10.5f, 3)));
    EXPECT_FALSE(line.IsRangeIn(Point(5, 5.2f)));
    const Line3f negative = Segment(-1.7f, 0, 3, 2);  // cut toward zero: -1
    EXPECT_TRUE(negative.IsRangeIn(Point(-1, 1)));
    EXPECT_FALSE(negative.IsRangeIn(Point(-1.5f, 1)));

    Line3f copy{};
    copy.Set(Point(1, 2), Point(3, 4));
    Line3f other{};
    other.Copy(copy);
    EXPECT_EQ(other.end, Point(3, 4));
}

TEST(Rect, OverlapNeedsPositiveArea) {
    const Rectf rect{0, 0, 10, 10};
    const struct {
        Rectf other;
        bool hit;
    } cases[] = {
        {{10, 0, 5, 5}, false},       {{9.5f, 0, 5, 5}, true}, {{0, 10, 5, 5}, false}, {{2, 2, 1, 1}, true},
        {{-5, -5, 5.5f, 5.5f}, true}, {{-5, -5, 5, 5}, false}, {{0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.IsHit(c.other), c.hit) << c.other.x << ", " << c.other.y;
        EXPECT_EQ(c.other.IsHit(rect), c.hit) << c.other.x << ", " << c.other.y;
    }
}

TEST(Rect, MovesAndScales) {
    Rectf rect{1, 2, 4, 6};
    // Adding and subtracting move the position, multiplying and dividing change the size: x goes
    // 1, 4, 4, 0 and then stays, while the width goes 4, 2, 1.
    rect += 3.0f;
    rect *= 0.5f;
    EXPECT_EQ(rect.x, 4.0f);
    EXPECT_EQ(rect.y, 5.0f);
    EXPECT_EQ(rect.width, 2.0f);
    EXPECT_EQ(rect.height, 3.0f);
    rect -= 4.0f;
    rect /= 2.0f;
    Rectf copy{};
    copy.Copy(rect);
    EXPECT_EQ(copy.x, 0.0f);
    EXPECT_EQ(copy.y, 1.0f);
    EXPECT_EQ(copy.width, 1.0f);
    EXPECT_EQ(copy.height, 1.5f);
}

TEST(Shapes, PointInsideAndTheFirstEdgeLine) {
    // Corners run from the origin along the height first, then across, so p0 to p1 is the left
    // edge. That order decides which edge has the special case below.
    const Quad3f quad(0, 0, 10, 5);
    EXPECT_EQ(quad.p0, Point(0, 0));
    EXPECT_EQ(quad.p1, Point(0, 5));
    EXPECT_EQ(quad.p2, Point(10, 5));
    EXPECT_EQ(quad.p3, Point(10, 0));
    EXPECT_TRUE(quad.IsPointIn2D(Point(5, 2)));
    EXPECT_FALSE(quad.IsPointIn2D(Point(11, 2)));
    EXPECT_FALSE(quad.IsPointIn2D(Point(-5, 2)));
    // Anywhere on the line through the first two corners counts as inside, but not on the other edges' lines.
    EXPECT_TRUE(quad.IsPointIn2D(Point(0, 20)));
    EXPECT_FALSE(quad.IsPointIn2D(Point(20, 5)));

    const Triangle3f triangle(Point(0, 0), Point(10, 0), Point(0, 10));
    EXPECT_TRUE(triangle.IsPointIn2D(Point(2, 2)));
    EXPECT_FALSE(triangle.IsPointIn2D(Point(8, 8)));
    EXPECT_FALSE(triangle.IsPointIn2D(Point(-1, 5)));
    // The first two corners lie on y = 0, so a point far outside on that line counts as inside
    // here too.
    EXPECT_TRUE(triangle.IsPointIn2D(Point(20, 0)));
}

TEST(Shapes, HitsByCornersOrEdgesButNotByContainment) {
    const Quad3f quad(0, 0, 10, 5);
    const Quad3f inner(2, 1, 2, 2);
    // A hit is found when a corner of the argument lies inside this shape or when edges meet. The
    // corners of this shape are not looked up in the argument, so a caller that wants containment
    // either way must ask both.
    EXPECT_TRUE(quad.IsHit2D(inner));
    EXPECT_FALSE(inner.IsHit2D(quad));  // wholly inside the other, no edge crossing
    EXPECT_TRUE(quad.IsHit2D(Quad3f(8, 3, 5, 5)));
    EXPECT_TRUE(quad.IsHit2D(Quad3f(3, -2, 2, 10)));  // crossing, no corner inside
    EXPECT_FALSE(quad.IsHit2D(Quad3f(12, 1, 3, 3)));
    EXPECT_TRUE(quad.IsHit2D(Quad3f(12, 0, 3, 3)));  // an edge on the line of the bottom edge

    const struct {
        Line3f segment;
        bool hit;
    } segments[] = {
        {Segment(2, 2, 3, 3), true},   // inside
        {Segment(5, -3, 5, 9), true},  // through, both ends outside
        {Segment(20, 6, 30, 6), false},
        {Segment(20, 5, 30, 5), true},  // on the line of an edge, far away
    };
    // Lying on an edge's extended line counts as contact, so the last segment hits although it
    // starts ten units to the right of the quad.
    for (const auto& c : segments) {
        EXPECT_EQ(quad.IsHit2D(c.segment), c.hit) << c.segment.start.x << ", " << c.segment.start.y;
    }

    const Triangle3f big(Point(0, 0), Point(10, 0), Point(0, 10));
    const Triangle3f small(Point(1, 1), Point(3, 1), Point(1, 3));
    EXPECT_TRUE(big.IsHit2D(small));
    EXPECT_FALSE(small.IsHit2D(big));
    EXPECT_TRUE(quad.IsHit2D(Triangle3f(Point(9, 4), Point(20, 4), Point(20, 20))));
    EXPECT_FALSE(quad.IsHit2D(Triangle3f(Point(12, 6), Point(20, 6), Point(20, 20))));
}

TEST(Shapes, MoveAndTransformEveryCorner) {
    Quad3f quad(0, 0, 2, 1);
    // The move comes before the scaling, so the offset is scaled too: p0 goes to (1, 1, 1) and
    // then to (2, 3, 1).
    quad.Add(fVector3{1, 1, 1});
    EXPECT_EQ(quad.p2, (fVector3{3, 2, 1}));
    fMatrix44 scale;
    scale.Scale(2, 3, 1, 1);
    quad.Mul(scale);
    EXPECT_EQ(quad.p0, (fVector3{2, 3, 1}));
    EXPECT_EQ(quad.p3, (fVector3{6, 3, 1}));

    Triangle3f triangle(Point(0, 0), Point(1, 0), Point(0, 1));
    triangle.Add(fVector3{1, 0, 0});
    triangle.Mul(scale);
    Triangle3f copy{};
    copy.Copy(triangle);
    EXPECT_EQ(copy.p1, Point(4, 0));
    EXPECT_EQ(copy.p2, Point(2, 3));
    Quad3f quadCopy{};
    quadCopy.Copy(quad);
    EXPECT_EQ(quadCopy.p1, quad.p1);
}

TEST(Flip, MatrixMovesTheAreaOntoItself) {
    // For the 64 by 32 area, 1 mirrors x to 64 - 10 = 54, 2 mirrors y to 32 - 5 = 27, and 3 does
    // both. From 4 to 7 the axes are swapped as well, so 4 sends (10, 5) to (5, 64 - 10). Values
    // outside 0 to 7, here 8 and -1, leave the point as it is.
    const struct {
        int flip;
        fVector3 mapped;
    } cases[] = {
        {0, {10, 5, 0}}, {1, {54, 5, 0}},  {2, {10, 27, 0}}, {3, {54, 27, 0}}, {4, {5, 54, 0}},
        {5, {5, 10, 0}}, {6, {27, 54, 0}}, {7, {27, 10, 0}}, {8, {10, 5, 0}},  {-1, {10, 5, 0}},
    };
    for (const auto& c : cases) {
        fVector3 point{10, 5, 0};
        point *= CalcFlipMatrix(c.flip, 64, 32);
        EXPECT_EQ(point, c.mapped) << c.flip;
    }
    fMatrix44 identity;
    identity.Identity();
    for (const int flip : {0, 8}) {
        const fMatrix44 m = CalcFlipMatrix(flip);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(m.m[i], identity.m[i]) << flip << " element " << i;
        }
    }
    // Without an area the orientation is about the origin.
    fVector3 point{10, 5, 0};
    point *= CalcFlipMatrix(4);
    // The same turn as 4 above without the shift by the width: y becomes x, and x becomes -10.
    EXPECT_EQ(point, Point(5, -10));
}

TEST(Flip, QuadCornersAreTheFlippedRectangle) {
    const Quad3f mirrored = CalcQuad(0, 0, 64, 32, 1);
    EXPECT_EQ(mirrored.p0, Point(64, 0));
    EXPECT_EQ(mirrored.p1, Point(64, 32));
    EXPECT_EQ(mirrored.p2, Point(0, 32));
    EXPECT_EQ(mirrored.p3, Point(0, 0));
    const Quad3f turned = CalcQuad(10, 20, 64, 32, 4);
    // The first corner goes to (0, 64) and is then placed at (10, 20). The result is 32 wide and
    // 64 high, since the turn swaps the sides.
    EXPECT_EQ(turned.p0, Point(10, 84));
    EXPECT_EQ(turned.p1, Point(42, 84));
    EXPECT_EQ(turned.p2, Point(42, 20));
    EXPECT_EQ(turned.p3, Point(10, 20));

    // Every placed corner is where the flip matrix sends the unflipped corner.
    for (int flip = 0; flip <= 8; ++flip) {
        // Placed at the origin, so the matrix result can be compared without adding a position.
        // The corner list must follow the order in which Quad3f sets p0 to p3.
        const Quad3f quad = CalcQuad(0, 0, 64, 32, flip);
        const fMatrix44 m = CalcFlipMatrix(flip, 64, 32);
        const fVector3 placed[] = {quad.p0, quad.p1, quad.p2, quad.p3};
        const fVector3 corners[] = {Point(0, 0), Point(0, 32), Point(64, 32), Point(64, 0)};
        for (int i = 0; i < 4; ++i) {
            fVector3 corner = corners[i];
            corner *= m;
            EXPECT_EQ(placed[i], corner) << "flip " << flip << " corner " << i;
        }
    }
}

}  // namespace
