/*
 * Covers the two, three and four component vectors: arithmetic, length, products, conversions
 * between sizes and transformation by a matrix. Compound operators and named methods such as Mul,
 * Cross and Normalize work in place, so many checks continue from the value left by the one
 * before. The three component transform adds the translation, while the four component one weights
 * it by w.
 */
#include "qelFramework/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qelFramework/math/Matrix.h"

namespace {

TEST(Vector2, LengthAndNormalize) {
    fVector2 v{3.0f, 4.0f};
    EXPECT_EQ(v.Length(), 5.0f);
    EXPECT_EQ(v.LengthSq(), 25.0f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);

    fVector2 zero{0.0f, 0.0f};
    // Dividing by a length of 0 would give NaN, so the zero vector has to stay as it is.
    zero.Normalize();
    EXPECT_EQ(zero, (fVector2{0.0f, 0.0f}));
}

TEST(Vector2, PointInRectangleIncludesItsEdges) {
    const struct {
        fVector2 point;
        bool inside;
    } cases[] = {
        {{0.0f, 0.0f}, true},     {{10.0f, 10.0f}, true},   {{10.0f, 0.0f}, true},  {{5.0f, 5.0f}, true},
        {{10.001f, 5.0f}, false}, {{5.0f, -0.001f}, false}, {{-1.0f, 5.0f}, false}, {{5.0f, 10.5f}, false},
    };
    for (const auto& c : cases) {
        // All four edges count as inside, corners included; 10.001 is already outside.
        EXPECT_EQ(c.point.IsPointIn(0.0f, 0.0f, 10.0f, 10.0f), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(Vector2, ArithmeticIsComponentWise) {
    fVector2 v{1.0f, 2.0f};
    v += fVector2{3.0f, 5.0f};
    EXPECT_EQ(v, (fVector2{4.0f, 7.0f}));
    v -= fVector2{1.0f, 1.0f};
    EXPECT_EQ(v, (fVector2{3.0f, 6.0f}));
    v.Mul(2.0f);
    v.Div(3.0f);
    EXPECT_EQ(v, (fVector2{2.0f, 4.0f}));
    // The binary operators leave v alone, so each check from here on starts from (2, 4).
    EXPECT_EQ((v + fVector2{1.0f, 1.0f}), (fVector2{3.0f, 5.0f}));
    EXPECT_EQ((v - fVector2{1.0f, 1.0f}), (fVector2{1.0f, 3.0f}));
    EXPECT_EQ(v * 0.5f, (fVector2{1.0f, 2.0f}));
    EXPECT_EQ(0.5f * v, (fVector2{1.0f, 2.0f}));
    EXPECT_EQ(v / 2.0f, (fVector2{1.0f, 2.0f}));
    EXPECT_EQ(v.Dot(fVector2{3.0f, -1.0f}), 2.0f);
}

TEST(Vector2, EqualityIsExactAndNegationFlipsTheSign) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const fVector2 withNaN{nan, 0.0f};
    // Comparison follows the float rules, so a vector holding NaN differs even from itself.
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
    // 2.0000002 rounds to the float just above 2, so a comparison with a tolerance would fail
    // here.
    EXPECT_NE((fVector2{1.0f, 2.0f}), (fVector2{1.0f, 2.0000002f}));

    const fVector2 negated = -fVector2{0.0f, 2.0f};
    // Negating 0 gives -0; computing 0 - x instead would give +0.
    EXPECT_TRUE(std::signbit(negated.x));
    EXPECT_EQ(negated.y, -2.0f);
}

TEST(Vector3, AssignmentsFromOtherSizes) {
    fVector3 v{7.0f, 8.0f, 9.0f};
    // A two component source clears z instead of keeping the old 9.
    v = fVector2{1.0f, 2.0f};
    EXPECT_EQ(v, (fVector3{1.0f, 2.0f, 0.0f}));
    // The w of 7 is dropped, not divided by.
    v = fVector4{4.0f, 5.0f, 6.0f, 7.0f};
    EXPECT_EQ(v, (fVector3{4.0f, 5.0f, 6.0f}));

    fVector4 w{0.0f, 0.0f, 0.0f, 9.0f};
    w = fVector3{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(w.x, 1.0f);
    EXPECT_EQ(w.z, 3.0f);
    // A three component source has no w, so the old value is kept.
    EXPECT_EQ(w.w, 9.0f);
}

TEST(Vector3, TransformUsesTheComponentsHeldBefore) {
    // Swaps x and y and shifts x by 10.
    fMatrix44 swap{};
    swap.m[1] = 1.0f;
    swap.m[4] = 1.0f;
    swap.m[10] = 1.0f;
    swap.m[12] = 10.0f;
    fVector3 v{1.0f, 2.0f, 3.0f};
    // New x is 2 + 10 = 12 and new y is the old x, 1. If x were overwritten before y was computed,
    // y would come out as 12.
    v *= swap;
    EXPECT_EQ(v, (fVector3{12.0f, 1.0f, 3.0f}));

    fVector3 u{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(u.Mul(swap), (fVector3{12.0f, 1.0f, 3.0f}));
    EXPECT_EQ(u, (fVector3{12.0f, 1.0f, 3.0f}));
}

TEST(Vector3, ProductsAndPartialUpdates) {
    fVector3 x{1.0f, 0.0f, 0.0f};
    x.Cross(fVector3{0.0f, 1.0f, 0.0f});
    EXPECT_EQ(x, (fVector3{0.0f, 0.0f, 1.0f}));
    fVector3 a{2.0f, 3.0f, 4.0f};
    a.Cross(fVector3{5.0f, 6.0f, 7.0f});
    // The components are 3 * 7 - 4 * 6, 4 * 5 - 2 * 7 and 2 * 6 - 3 * 5. Each needs old values of
    // the others, so the in-place product cannot store as it goes.
    EXPECT_EQ(a, (fVector3{-3.0f, 6.0f, -3.0f}));
    // Only x and y take part: 2 * 7 - 3 * 5 = -1.
    EXPECT_EQ((fVector3{2.0f, 3.0f, 9.0f}).Cross2D(fVector3{5.0f, 7.0f, 1.0f}), -1.0f);
    EXPECT_EQ((fVector3{1.0f, 2.0f, 3.0f}).Dot(fVector3{4.0f, -5.0f, 6.0f}), 12.0f);

    fVector3 v{1.0f, 2.0f, 3.0f};
    v += fVector2{1.0f, 1.0f};
    EXPECT_EQ(v, (fVector3{2.0f, 3.0f, 3.0f}));
    v *= fVector3{2.0f, 3.0f, 4.0f};
    EXPECT_EQ(v, (fVector3{4.0f, 9.0f, 12.0f}));
    // This form of Mul also updates v, so the division below starts from (2, 9, 3).
    EXPECT_EQ(v.Mul(0.5f, 1.0f, 0.25f), (fVector3{2.0f, 9.0f, 3.0f}));
    v.Div(2.0f);
    EXPECT_EQ(v, (fVector3{1.0f, 4.5f, 1.5f}));

    fVector3 p{2.0f, 3.0f, 6.0f};
    EXPECT_EQ(p.Length(), 7.0f);
    p.Normalize();
    EXPECT_FLOAT_EQ(p.z, 6.0f / 7.0f);
    fVector3 zero{0.0f, 0.0f, 0.0f};
    zero.Normalize();
    EXPECT_EQ(zero, (fVector3{0.0f, 0.0f, 0.0f}));
}

TEST(Vector4, FullProductIncludesW) {
    fMatrix44 shift;
    shift.Translate(10.0f, 20.0f, 30.0f);
    fVector4 point{1.0f, 2.0f, 3.0f, 1.0f};
    // With w = 1 the translation is added in full: 1 + 10 = 11.
    point.Mul(shift);
    EXPECT_EQ(point.x, 11.0f);
    EXPECT_EQ(point.y, 22.0f);
    EXPECT_EQ(point.z, 33.0f);
    EXPECT_EQ(point.w, 1.0f);

    // A direction (w = 0) is not moved.
    fVector4 direction{1.0f, 2.0f, 3.0f, 0.0f};
    direction.Mul(shift);
    EXPECT_EQ(direction.x, 1.0f);
    EXPECT_EQ(direction.w, 0.0f);

    // Row 3 of a projection produces w from z.
    fMatrix44 projection{};
    projection.m[11] = -1.0f;
    fVector4 depth{0.0f, 0.0f, -4.0f, 1.0f};
    // Element 11 is column 2, row 3, so w becomes -1 * -4 = 4. The old w does not contribute,
    // because element 15 is 0.
    depth.Mul(projection);
    EXPECT_EQ(depth.w, 4.0f);
}

}  // namespace
