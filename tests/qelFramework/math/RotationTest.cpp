/*
 * Checks the rotation types against each other and against known directions: heading, pitch and
 * bank angles, quaternions, the combined scale, rotation and translation, and polar coordinates.
 * Results are turned into vectors or matrices, since different angles can describe the same
 * direction. Values that pass through sine and cosine are mostly compared with a tolerance.
 */
#include "qelFramework/math/Rotation.h"

#include <gtest/gtest.h>

#include "qelFramework/math/QelMath.h"

namespace {

// The tolerance is absolute and applies to each component on its own, so it has to grow with the
// length of the vector. A tolerance of 0 asks for equality.
void ExpectNear(const fVector3& actual, const fVector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(HeadingPitchBank, ComponentWiseArithmetic) {
    RotateHPB r{10, 20, 30};
    r += RotateHPB{1, 2, 3};
    r -= RotateHPB{2, 4, 6};
    EXPECT_EQ(r.heading, 9.0f);
    EXPECT_EQ(r.pitch, 18.0f);
    EXPECT_EQ(r.bank, 27.0f);
    r *= 2.0f;
    r /= 3.0f;
    r *= RotateHPB{1, 2, 3};
    r /= RotateHPB{2, 2, 2};
    // Heading runs 9, 18, 6, 6, 3, while bank runs 27, 54, 18, 54, 27.
    EXPECT_EQ(r.heading, 3.0f);
    EXPECT_EQ(r.pitch, 12.0f);
    EXPECT_EQ(r.bank, 27.0f);
    // The named methods change r itself and also return the result, so the lines below build on
    // one another and cannot be reordered. Bank goes 28, 27, 54, 27, 9.
    const RotateHPB sum = r.Add(RotateHPB{1, 1, 1});
    EXPECT_EQ(sum.heading, 4.0f);
    EXPECT_EQ(r.heading, 4.0f);
    EXPECT_EQ(r.Sub(RotateHPB{1, 1, 1}).pitch, 12.0f);
    EXPECT_EQ(r.Mul(RotateHPB{2, 2, 2}).bank, 54.0f);
    EXPECT_EQ(r.Mul(0.5f).bank, 27.0f);
    EXPECT_EQ(r.Div(3.0f).bank, 9.0f);
}

TEST(HeadingPitchBank, ForwardVectorTurnsWithHeadingAndPitch) {
    const RotateHPB none{0, 0, 0};
    ExpectNear(none.ToVector(), fVector3{0, 0, 1}, 0.0f);
    ExpectNear(none.ToVector(3.0f), fVector3{0, 0, 3}, 0.0f);

    // (sin h cos p, sin p, cos h cos p); the bank turns about the forward axis and leaves it.
    const struct {
        float heading, pitch, bank;
        fVector3 expected;
    } cases[] = {
        {90, 0, 0, {1, 0, 0}},
        {180, 0, 0, {0, 0, -1}},
        {-90, 0, 0, {-1, 0, 0}},
        {0, 90, 0, {0, 1, 0}},
        {0, -30, 0, {0, -0.5f, 0.8660254f}},
        {30, 0, 45, {0.5f, 0, 0.8660254f}},
        {90, 45, 0, {0.70710678f, 0.70710678f, 0}},
    };
    for (const auto& c : cases) {
        const RotateHPB degrees{c.heading, c.pitch, c.bank};
        ExpectNear(degrees.ToVector_Deg(1.0f), c.expected, 1e-6f);
        // The static form takes the length first and then the angles. Its tolerance doubles along
        // with the length.
        ExpectNear(RotateHPB::CalcVector_Deg(2.0f, c.heading, c.pitch, c.bank), c.expected * 2.0f, 2e-6f);
        // ToVector reads the fields as radians and ToVector_Deg as degrees; the type does not
        // record which unit it holds, so the caller must pick the matching method.
        const RotateHPB radians{c.heading * kDegreesToRadians, c.pitch * kDegreesToRadians, c.bank * kDegreesToRadians};
        ExpectNear(radians.ToVector(), c.expected, 1e-6f);
    }
}

TEST(HeadingPitchBank, SetVectorAimsAlongTheVector) {
    const struct {
        fVector3 v;
        float heading, pitch;
    } cases[] = {
        {{0, 0, -1}, 180, 0}, {{1, 0, 0}, 90, 0}, {{0, 0, 1}, 0, 0},  {{-3, 0, 0}, -90, 0},
        {{0, 5, 0}, 0, 90},   {{1, 0, 1}, 45, 0}, {{0, 2, 2}, 0, 45}, {{0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from 7 shows that all three angles are overwritten, even for the zero vector,
        // which gives zeros. For a vector straight up the heading is 0 and only the pitch is 90.
        RotateHPB r{7, 7, 7};
        r.SetVector(c.v);
        EXPECT_FLOAT_EQ(r.heading, c.heading) << c.v.x << ", " << c.v.y << ", " << c.v.z;
        EXPECT_FLOAT_EQ(r.pitch, c.pitch) << c.v.x << ", " << c.v.y << ", " << c.v.z;
        EXPECT_EQ(r.bank, 0.0f);
    }

    // Angles count in eighths of a degree, so the way back is close but not exact.
    for (const fVector3 v : {fVector3{1, 2, 3}, fVector3{-4, 1, -2}, fVector3{0.5f, -3, 1}}) {
        RotateHPB r{};
        r.SetVector(v);
        fVector3 unit = v;
        unit.Normalize();
        // Cutting to eighths loses up to 0.125 degrees, about 0.0022 radians, per angle. Two
        // angles together stay near 0.0031, within this tolerance.
        ExpectNear(r.ToVector_Deg(1.0f), unit, 5e-3f);
    }
}

TEST(Quaternion, BankFirstThenPitchThenHeading) {
    Quaternion none{};
    // The arguments are pitch, heading, bank, whereas RotateHPB lists heading first.
    none.FromPitchHeadBank(0, 0, 0);
    EXPECT_EQ(none.w, 1.0f);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(none.z, 0.0f);
    const fMatrix44 identity = none.ToMatrix();
    for (int i = 0; i < 16; ++i) {
        // Indices 0, 5, 10 and 15 form the diagonal.
        EXPECT_EQ(identity.m[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
    }

    const float pitch = 0.6f;
    const float heading = -1.1f;
    const float bank = 0.3f;
    Quaternion combined{};
    combined.FromPitchHeadBank(pitch, heading, bank);
    Quaternion product{};
    product.FromPitchHeadBank(0, heading, 0);
    Quaternion aboutX{};
    aboutX.FromPitchHeadBank(pitch, 0, 0);
    Quaternion aboutZ{};
    aboutZ.FromPitchHeadBank(0, 0, bank);
    // The right operand acts on a vector first, so heading times pitch times bank applies the bank
    // first. All three angles are nonzero, because with a single turn any order would pass.
    product.Mul(aboutX);
    product.Mul(aboutZ);
    EXPECT_FLOAT_EQ(product.w, combined.w);
    EXPECT_FLOAT_EQ(product.x, combined.x);
    EXPECT_FLOAT_EQ(product.y, combined.y);
    EXPECT_FLOAT_EQ(product.z, combined.z);
}

TEST(Quaternion, HamiltonProductAndMatrix) {
    // The initializer order is w, x, y, z, so this is the unit i.
    Quaternion i{0, 1, 0, 0};
    i.Mul(Quaternion{0, 0, 1, 0});
    EXPECT_EQ(i.z, 1.0f);  // i j = k
    Quaternion j{0, 0, 1, 0};
    j.Mul(Quaternion{0, 1, 0, 0});
    EXPECT_EQ(j.z, -1.0f);  // j i = -k
    EXPECT_EQ(j.w, 0.0f);

    // Half a turn about y: w = cos 90, y = sin 90.
    const Quaternion halfTurn{0, 0, 1, 0};
    fVector3 p{1, 2, 3};
    p *= halfTurn.ToMatrix();
    // A half turn about y negates x and z and keeps y.
    EXPECT_EQ(p, (fVector3{-1, 2, -3}));
    EXPECT_EQ(halfTurn.ToMatrix().m[15], 1.0f);
}

TEST(ScaleRotateTranslate, RotatesThenScalesThenMoves) {
    ScaleRotateTranslate srt{{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    srt.Initialize();
    fVector3 p{5, 6, 7};
    p *= srt.ToMatrix();
    // Initialize sets the scale to zero, not one, so the point collapses to the origin. A caller
    // has to assign a scale before the matrix is of use.
    EXPECT_EQ(p, (fVector3{0, 0, 0}));

    srt.scale = fVector3{2, 2, 2};
    srt.translate = fVector3{1, 2, 3};
    // The rotation is in radians here. A heading of a quarter turn takes (0, 0, 1) to (1, 0, 0),
    // the scale makes it (2, 0, 0) and the move gives (3, 2, 3).
    srt.rotate = RotateHPB{1.5707963f, 0, 0};
    fVector3 forward{0, 0, 1};
    forward *= srt.ToMatrix();
    ExpectNear(forward, fVector3{3, 2, 3}, 1e-6f);
}

TEST(SpherePolar, PolarAngleFromTheZAxis) {
    const struct {
        spherePolar polar;
        fVector3 expected;
    } cases[] = {
        {{2, 0, 0}, {0, 0, 2}},
        {{2, 90, 0}, {2, 0, 0}},
        {{2, 90, 90}, {0, 2, 0}},
        {{4, 30, 180}, {-2, 0, 4 * 0.8660254f}},
    };
    for (const auto& c : cases) {
        // The fields are radius, angle from z and angle about z, in degrees. For {4, 30, 180} x is
        // 4 * sin 30 * cos 180 = -2 and z is 4 * cos 30.
        ExpectNear(c.polar.GetVector(), c.expected, 1e-6f);
    }
}

}  // namespace
