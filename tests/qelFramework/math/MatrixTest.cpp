/*
 * Exercises the 4x4 matrix, the 3x3 identity and the camera helpers by comparing results with
 * values worked out by hand. Elements are stored column after column, so a translation sits in
 * elements 12 to 14. Tests either push a point through Transform, which shows the effect of an
 * operation, or compare raw storage through ExpectElements. Exact comparison is used where the
 * chosen inputs give results that float holds exactly.
 */
#include "qelFramework/math/Matrix.h"

#include <gtest/gtest.h>

#include <limits>

#include "qelFramework/math/QelMath.h"

namespace {

fMatrix44 Identity() {
    fMatrix44 m;
    m.Identity();
    return m;
}

// The point is taken by value, so the in-place product changes only this copy. That lets calls be
// nested, as in the inverse test, without disturbing the input.
fVector3 Transform(const fMatrix44& m, fVector3 p) {
    p *= m;
    return p;
}

// Expected values are listed in storage order, so each group of four is a column, not a row.
// EXPECT_FLOAT_EQ allows a few units in the last place and takes -0 as equal to 0, which absorbs
// rounding from elimination and division.
void ExpectElements(const fMatrix44& actual, const float (&expected)[16]) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(actual.m[i], expected[i]) << "element " << i;
    }
}

TEST(Matrix, ProductAppliesTheRightOperandFirst) {
    fMatrix44 m;
    m.Translate(1.0f, 2.0f, 3.0f);
    fMatrix44 scale;
    scale.Scale(2.0f, 2.0f, 2.0f, 1.0f);
    // The product replaces m with translation times scale. The point (1, 1, 1) is doubled to (2,
    // 2, 2) and then moved to (3, 4, 5).
    m.Mul(scale);
    EXPECT_EQ(Transform(m, {1.0f, 1.0f, 1.0f}), (fVector3{3.0f, 4.0f, 5.0f}));

    fMatrix44 n;
    n.Scale(2.0f, 2.0f, 2.0f, 1.0f);
    fMatrix44 shift;
    shift.Translate(1.0f, 2.0f, 3.0f);
    // With the operands exchanged the move comes first: (1, 1, 1) becomes (2, 3, 4), then doubles
    // to (4, 6, 8).
    n.Mul(shift);
    EXPECT_EQ(Transform(n, {1.0f, 1.0f, 1.0f}), (fVector3{4.0f, 6.0f, 8.0f}));
}

TEST(Matrix, ProductOfGeneralMatrices) {
    fMatrix44 a;
    fMatrix44 b;
    for (int i = 0; i < 16; ++i) {
        // Neither matrix is symmetric, so exchanged operands or a mix-up of rows and columns would
        // show in the sums. All terms are small whole numbers, which float holds exactly.
        a.m[i] = static_cast<float>(i + 1);
        b.m[i] = static_cast<float>(16 - i);
    }
    a.Mul(b);
    // Element 4c + r is the sum over k of a[4k + r] * b[4c + k]; column 0 of b is 16, 15, 14, 13.
    EXPECT_EQ(a.m[0], 1 * 16.0f + 5 * 15.0f + 9 * 14.0f + 13 * 13.0f);
    // Element 7 is c = 1, r = 3: row 3 of a (4, 8, 12, 16) against column 1 of b (12, 11, 10, 9),
    // which gives 400.
    EXPECT_EQ(a.m[7], 4 * 12.0f + 8 * 11.0f + 12 * 10.0f + 16 * 9.0f);
    EXPECT_EQ(a.m[13], 2 * 4.0f + 6 * 3.0f + 10 * 2.0f + 14 * 1.0f);
}

TEST(Matrix, MultFormsSkipTheIdentityExactly) {
    // An infinite element would turn into NaN if multiplied by the identity.
    fMatrix44 m = Identity();
    // Infinity times a zero of the identity is NaN, which would spread to elements 7, 11 and 15.
    // NaN is unequal even to itself, so the comparison below fails if any of these calls really
    // multiplies.
    m.m[3] = std::numeric_limits<float>::infinity();
    const fMatrix44 before = m;
    m.MultScale(1.0f, 1.0f, 1.0f, 1.0f);
    m.MultScale(fVector3{1.0f, 1.0f, 1.0f});
    m.MultTranslate(0.0f, 0.0f, 0.0f);
    m.MultTranslate(fVector3{0.0f, 0.0f, 0.0f});
    m.MultRotateRad(fVector3{0.0f, 0.0f, 1.0f}, 0.0f);
    m.MultRotateDeg(fVector3{0.0f, 0.0f, 1.0f}, 0.0f);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m.m[i], before.m[i]) << i;
    }

    fMatrix44 moved = Identity();
    moved.MultTranslate(1.0f, 0.0f, 0.0f);
    // The later call acts on the point first: (1, 1, 1) scales to (2, 3, 4), then x moves by 1 to
    // give (3, 3, 4). The other order would give x = 4.
    moved.MultScale(fVector3{2.0f, 3.0f, 4.0f});
    EXPECT_EQ(Transform(moved, {1.0f, 1.0f, 1.0f}), (fVector3{3.0f, 3.0f, 4.0f}));
}

TEST(Matrix, InvertUndoesTheMatrix) {
    fMatrix44 shift;
    shift.Translate(1.0f, 2.0f, 3.0f);
    shift.Invert();
    fMatrix44 back;
    back.Translate(-1.0f, -2.0f, -3.0f);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(shift.m[i], back.m[i]) << i;
    }

    // A zero first diagonal element needs a row exchange.
    const float general[16] = {0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1};
    // The matrix sends (x, y, z) to (y + 5, 2x + 6, 4z + 7), so it mixes an axis swap, a scale and
    // a translation.
    fMatrix44 m;
    for (int i = 0; i < 16; ++i) {
        m.m[i] = general[i];
    }
    // Invert works in place, so the inverse and the product are each built on a copy and m stays
    // available for both checks.
    fMatrix44 inverse = m;
    inverse.Invert();
    fMatrix44 product = m;
    product.Mul(inverse);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ExpectElements(product, identity);
    // The point goes to (3, 12, 11) and back: (12 - 6) / 2 = 3, 3 - 5 = -2 and (11 - 7) / 4 = 1.
    EXPECT_EQ(Transform(inverse, Transform(m, {3.0f, -2.0f, 1.0f})), (fVector3{3.0f, -2.0f, 1.0f}));
}

TEST(Matrix, SingularMatrixInvertsToTheIdentity) {
    fMatrix44 m;
    for (int i = 0; i < 16; ++i) {
        m.m[i] = static_cast<float>(i + 1);
    }
    for (int r = 0; r < 4; ++r) {
        // With elements 8 to 11 at zero, no row exchange can supply a pivot for this column.
        // Invert then yields the identity, so callers get finite elements but no signal that the
        // inversion failed.
        m.m[4 * 2 + r] = 0.0f;  // column 2
    }
    m.Invert();
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ExpectElements(m, identity);
}

TEST(Matrix, TransposeAndElementWiseArithmetic) {
    fMatrix44 m;
    for (int i = 0; i < 16; ++i) {
        m.m[i] = static_cast<float>(i);
    }
    // Element 4c + r trades places with element 4r + c, so the value 1 moves from index 1 to index
    // 4.
    m.Transpose();
    const float transposed[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
    ExpectElements(m, transposed);

    fMatrix44 ones;
    for (float& e : ones.m) {
        e = 1.0f;
    }
    fMatrix44 n = ones;
    // Each element runs 1, 6, 2, 3, 2, 1. Every step is exact in float, which allows the strict
    // comparison.
    n.Mul(6.0f);
    n.Div(3.0f);
    n.Add(ones);
    n.Sub(ones);
    n.Sub(ones);
    for (float e : n.m) {
        EXPECT_EQ(e, 1.0f);
    }
}

TEST(Matrix, ViewPortTurnsYDownward) {
    fMatrix44 m;
    m.ViewPort(0.0f, 0.0f, 640.0f, 384.0f);
    EXPECT_EQ(Transform(m, {-1.0f, -1.0f, 0.0f}), (fVector3{0.0f, 384.0f, 0.0f}));
    EXPECT_EQ(Transform(m, {1.0f, 1.0f, 0.0f}), (fVector3{640.0f, 0.0f, 0.0f}));
    m.ViewPort(10.0f, 20.0f, 100.0f, 50.0f);
    // The arguments are an origin and a size, not two corners: the centre lands at 10 + 100 / 2 =
    // 60 and 20 + 50 / 2 = 45. Depth passes through unchanged.
    EXPECT_EQ(Transform(m, {0.0f, 0.0f, 0.5f}), (fVector3{60.0f, 45.0f, 0.5f}));
}

TEST(Matrix, OrthoMapsTheBoxOntoTheUnitCube) {
    fMatrix44 m;
    m.Translate(5.0f, 5.0f, 5.0f);  // every element is overwritten
    // Bottom is 384 and top is 0, so y = 0 maps to 1 and y = 384 to -1. Depth changes sign too: z
    // = 1 maps to -1.
    m.Ortho(0.0f, 640.0f, 384.0f, 0.0f, -1.0f, 1.0f);
    EXPECT_EQ(Transform(m, {0.0f, 0.0f, 0.0f}), (fVector3{-1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Transform(m, {640.0f, 384.0f, 1.0f}), (fVector3{1.0f, -1.0f, -1.0f}));
    EXPECT_EQ(m.m[15], 1.0f);
    EXPECT_EQ(m.m[3], 0.0f);
}

TEST(Matrix, FrustumAndPerspectiveElements) {
    fMatrix44 m;
    // The box is off centre in x, so element 8 is (3 - 1) / (3 + 1) = 0.5. With near 1 and far 3,
    // element 10 is -(3 + 1) / (3 - 1) = -2 and element 14 is -2 * 3 * 1 / (3 - 1) = -3.
    m.Frustum(-1.0f, 3.0f, -2.0f, 2.0f, 1.0f, 3.0f);
    const float frustum[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0.5f, 0, -2.0f, -1.0f, 0, 0, -3.0f, 0};
    ExpectElements(m, frustum);

    // Half of 90 degrees: the tabled sine and cosine of 45 are one entry, so the cotangent is exactly 1.
    m.Perspective(90.0f, 2.0f, 1.0f, 3.0f);
    const float perspective[16] = {0.5f, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, -2.0f, -1.0f, 0, 0, -3.0f, 0};
    ExpectElements(m, perspective);

    m.Perspective(45.0f, 1.0f, 1.0f, 2048.0f);
    // Strict equality holds only while Perspective takes its cotangent from the same sine table; a
    // library tangent could differ in the last bits.
    EXPECT_EQ(m.m[5], CosToDeg(22.5f) / SinToDeg(22.5f));
}

TEST(Matrix, LookAtPutsTheTargetInFrontOfTheEye) {
    fMatrix44 m;
    m.LookAt(fVector3{0.0f, 0.0f, 5.0f}, fVector3{0.0f, 0.0f, 0.0f}, fVector3{0.0f, 1.0f, 0.0f});
    const float straight[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5.0f, 1};
    ExpectElements(m, straight);

    // The up vector has length 2 on purpose, yet the view keeps unit scale: a point one unit to
    // the right of the eye, at z = -1, lands at x = 1. The target, five units ahead, lands at z =
    // -5.
    m.LookAt(5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f);
    EXPECT_EQ(Transform(m, {0.0f, 0.0f, 0.0f}), (fVector3{0.0f, 0.0f, -5.0f}));
    EXPECT_EQ(Transform(m, {5.0f, 0.0f, 0.0f}), (fVector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Transform(m, {5.0f, 0.0f, -1.0f}), (fVector3{1.0f, 0.0f, 0.0f}));

    const camera3D camera{{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, 0, 0};
    fMatrix44 fromCamera;
    fromCamera.LookAt(camera);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(fromCamera.m[i], m.m[i]) << i;
    }
}

TEST(Matrix, RotationFollowsTheTable) {
    fMatrix44 m;
    // The axis has length 2, so the expected unit results need it normalized first.
    m.RotateRad(fVector3{0.0f, 0.0f, 2.0f}, 1.5707963f);
    EXPECT_EQ(Transform(m, {1.0f, 0.0f, 0.0f}), (fVector3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Transform(m, {0.0f, 1.0f, 7.0f}), (fVector3{-1.0f, 0.0f, 7.0f}));

    fMatrix44 degrees = Identity();
    degrees.MultRotateDeg(fVector3{1.0f, 0.0f, 0.0f}, 90.0f);
    EXPECT_EQ(Transform(degrees, {0.0f, 1.0f, 0.0f}), (fVector3{0.0f, 0.0f, 1.0f}));

    // 30.1 degrees counts as 30.
    fMatrix44 coarse;
    // In eighths of a degree 30.1 is 240.8, which is cut to 240. Element 1 holds the sine of the
    // angle for a turn about z.
    coarse.RotateRad(fVector3{0.0f, 0.0f, 1.0f}, 30.1f * kDegreesToRadians);
    EXPECT_EQ(coarse.m[1], 0.5f);
}

TEST(Matrix, IdentitiesOfBothSizes) {
    fMatrix44 m;
    m.Identity();
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ExpectElements(m, identity);
    matrix33 small;
    small.Identity();
    const float expected[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(small.m[i], expected[i]) << i;
    }
}

TEST(Camera, UpVectorIsPerpendicularToTheViewAndTurnsWithTheRoll) {
    const struct {
        fVector3 eye, target;
        float roll;
        fVector3 up;
    } cases[] = {
        {{0, 0, 0}, {0, 0, -1}, 0.0f, {0, 1, 0}}, {{0, 0, 0}, {0, 0, -4}, 90.0f, {1, 0, 0}},
        {{0, 10, 0}, {0, 0, 0}, 0.0f, {0, 0, 1}},  // straight down the y axis
        {{0, -3, 0}, {0, 0, 0}, 0.0f, {0, 0, 1}}, {{0, 0, 0}, {3, 0, 0}, 0.0f, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        // The up vector starts with junk that BuildUpVector has to overwrite. When the view runs
        // along y, up or down, the expected result is +z; a roll of 90 degrees while looking along
        // -z turns up to +x.
        camera3D camera{c.eye, c.target, {9, 9, 9}, 0, 0};
        camera.BuildUpVector(c.roll);
        EXPECT_NEAR(camera.up.x, c.up.x, 1e-6f) << c.target.x << ", " << c.target.z << ", " << c.roll;
        EXPECT_NEAR(camera.up.y, c.up.y, 1e-6f) << c.target.x << ", " << c.target.z << ", " << c.roll;
        EXPECT_NEAR(camera.up.z, c.up.z, 1e-6f) << c.target.x << ", " << c.target.z << ", " << c.roll;
    }
}

TEST(Camera, CopyCarriesEveryField) {
    // Fields hold distinct values so that a swapped or forgotten one shows, and the negative last
    // value checks that the sign survives.
    const camera3D source{{1, 2, 3}, {4, 5, 6}, {0, 1, 0}, 7, -8};
    camera3D copy{};
    copy.Copy(source);
    EXPECT_EQ(copy.eye, source.eye);
    EXPECT_EQ(copy.target, source.target);
    EXPECT_EQ(copy.up, source.up);
    EXPECT_EQ(copy.userByte, 7);
    EXPECT_EQ(copy.userWord, -8);
}

}  // namespace
