/*
 * Pins down the scalar helpers, the table-based sine and cosine, the library-based tangent and arc
 * tangent, and the texture size rounding. Most cases sit in tables of input and expected result.
 * The sine table has one entry per eighth of a degree, 2880 to a turn, and the radian forms
 * convert to degrees before reading it.
 */
#include "qelFramework/math/QelMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Scalars, MinMaxAndAbsolute) {
    EXPECT_EQ(MATH_MIN(3, 3), 3);
    EXPECT_EQ(MATH_MIN(-4, 3), -4);
    EXPECT_EQ(MATH_MAX(3, 3), 3);
    EXPECT_EQ(MATH_MAX(-4, 3), 3);
    EXPECT_EQ(MATH_ABS(-5), 5);
    EXPECT_EQ(MATH_ABS(7), 7);
    // The smallest int has no positive counterpart, so the result stays negative; callers cannot
    // rely on a result of at least 0 for this input.
    EXPECT_EQ(MATH_ABS(INT_MIN), INT_MIN);
    EXPECT_EQ(MATH_MINF(1.5f, 2.0f), 1.5f);
    EXPECT_EQ(MATH_MAXF(1.5f, 2.0f), 2.0f);
    EXPECT_EQ(MATH_ABSF(-0.5f), 0.5f);
    EXPECT_EQ(MATH_ABSD(-0.25), 0.25);
}

TEST(Scalars, FloatFormsFollowTheirComparison) {
    // Any comparison with NaN is false, so the second operand wins.
    EXPECT_EQ(MATH_MINF(kNaN, 2.0f), 2.0f);
    // The operand order matters: with NaN second, the failed comparison returns NaN instead of the
    // number.
    EXPECT_TRUE(std::isnan(MATH_MINF(2.0f, kNaN)));
    EXPECT_EQ(MATH_MAXF(kNaN, 2.0f), 2.0f);
    // Not above 0, so the sign is flipped: 0 becomes -0.
    EXPECT_TRUE(std::signbit(MATH_ABSF(0.0f)));
    EXPECT_TRUE(std::signbit(MATH_ABSD(0.0)));
}

TEST(Scalars, AbsoluteValueMovesAwayFromAndTowardZero) {
    const struct {
        float v, d, added, subtracted;
    } cases[] = {
        {-2.0f, 3.0f, -5.0f, 0.0f},   {5.0f, 2.0f, 7.0f, 3.0f}, {5.0f, -2.0f, 7.0f, 3.0f},
        {-5.0f, -2.0f, -7.0f, -3.0f}, {0.0f, 4.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 4.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // Only the size of d counts, and the sign of v sets the direction. Zero has no direction
        // and stays 0, and the subtraction stops at zero: -2 reduced by 3 gives 0, not 1.
        EXPECT_EQ(AddAbsoluteValue(c.v, c.d), c.added) << c.v << ", " << c.d;
        EXPECT_EQ(SubAbsoluteValue(c.v, c.d), c.subtracted) << c.v << ", " << c.d;
    }
}

TEST(MoveValue, StepsAtConstantSpeedAndLandsOnTheTarget) {
    const struct {
        float current, target, step, expected;
    } cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {9.0f, 10.0f, 3.0f, 10.0f}, {10.0f, 10.0f, 3.0f, 10.0f},
        {5.0f, 0.0f, -2.0f, 3.0f}, {1.0f, 0.0f, 1.0f, 0.0f},   {-1.0f, -8.0f, 0.5f, -1.5f},
    };
    for (const auto& c : cases) {
        // The sign of the step is ignored, as the target sets the direction: 5 toward 0 with step
        // -2 gives 3. A step that would pass the target lands on it, so 9 toward 10 by 3 gives 10.
        EXPECT_EQ(MoveValue(c.current, c.target, c.step), c.expected) << c.current << " -> " << c.target;
    }
    float value = 0.0f;
    for (int frame = 0; frame < 4; ++frame) {
        // The value runs 3, 6, 9 and then stops at 10 rather than 12.
        value = MoveValue(value, 10.0f, 3.0f);
    }
    EXPECT_EQ(value, 10.0f);
}

TEST(TableSine, CutsAnglesToWholeEighthsOfADegree) {
    const struct {
        float degrees, expected;
    } cases[] = {
        {30.0f, 0.5f},   {30.1f, 0.5f},  {-30.0f, -0.5f}, {390.0f, 0.5f},  {270.0f, -1.0f},
        {90.0f, 1.0f},   {180.0f, 0.0f}, {-0.1f, 0.0f},   {0.124f, 0.0f},  {-90.0f, -1.0f},
        {-720.0f, 0.0f}, {150.0f, 0.5f}, {210.0f, -0.5f}, {330.0f, -0.5f},
    };
    for (const auto& c : cases) {
        // The cut goes toward zero: -0.1 degrees is -0.8 eighths and becomes 0. Whole turns drop
        // out, as 390 degrees is 3120 eighths and 3120 - 2880 = 240, which is 30 degrees.
        EXPECT_EQ(SinToDeg(c.degrees), c.expected) << c.degrees;
    }
    EXPECT_EQ(CosToDeg(0.0f), 1.0f);
    EXPECT_EQ(CosToDeg(60.0f), 0.5f);
    EXPECT_EQ(SinToDeg(30.9f), SinToDeg(30.875f));
}

TEST(TableSine, MatchesTheSineAtEveryEighthOfTheTurn) {
    for (int eighths = -2880; eighths < 2 * 2880; ++eighths) {
        // Dividing by 8 is exact in float, so no angle is cut here. The range covers one negative
        // turn and two positive ones, which checks the wrap on both sides.
        const float degrees = eighths / 8.0f;
        const double expected = std::sin(degrees * 3.14159265358979323846 / 180.0);
        ASSERT_NEAR(SinToDeg(degrees), expected, 1e-7) << degrees;
    }
}

TEST(TableSine, ReducesHugeAnglesAndIgnoresOnesThatAreNotNumbers) {
    // 1e10 degrees are 8e10 eighths, exactly representable; 8e10 mod 2880 = 2240 eighths = 280 degrees.
    EXPECT_EQ(SinToDeg(1e10f), SinToDeg(280.0f));
    EXPECT_EQ(SinToDeg(-1e10f), SinToDeg(-280.0f));
    EXPECT_EQ(SinToDeg(kNaN), 0.0f);
    EXPECT_EQ(SinToDeg(kInfinity), 0.0f);
    EXPECT_EQ(SinToDeg(-kInfinity), 0.0f);
}

TEST(TableSine, RadianFormsConvertWithTheFloatFactor) {
    // 3.1415925 rad times 57.29578 is exactly 180 degrees in float.
    EXPECT_EQ(Sin(3.1415925f), 0.0f);
    // A product just below 180 would be cut to 179.875 degrees and miss -1, so this depends on the
    // exact conversion factor.
    EXPECT_EQ(Cos(3.1415925f), -1.0f);
    EXPECT_EQ(Sin(1.5707963f), 1.0f);
    EXPECT_EQ(Cos(0.0f), 1.0f);
    EXPECT_EQ(Sin(0.5f), SinToDeg(0.5f * 57.29578f));
}

TEST(LibcTrigonometry, TangentAndArcTangentInDegrees) {
    EXPECT_EQ(Atan2ToDeg(1.0f, 0.0f), 90.0f);
    EXPECT_EQ(Atan2ToDeg(0.0f, -1.0f), 180.0f);
    EXPECT_EQ(Atan2ToDeg(-1.0f, 0.0f), -90.0f);
    EXPECT_FLOAT_EQ(Atan2ToDeg(1.0f, 1.0f), 45.0f);
    EXPECT_FLOAT_EQ(TanToDeg(45.0f), 1.0f);
    EXPECT_EQ(Tan(0.0f), 0.0f);
    // A quarter turn in radians is not exact in floating point, so the tangent is huge but finite,
    // and its sign is left open.
    EXPECT_GT(std::fabs(TanToDeg(90.0f)), 1e6f);
}

TEST(TextureSize, SmallestPowerOfTwoOfAtLeastTwo) {
    const struct {
        int n, expected;
    } cases[] = {
        {0, 2},
        {1, 2},
        {2, 2},
        {3, 4},
        {640, 1024},
        {1024, 1024},
        {1025, 2048},
        {-5, 2},
        {1 << 30, 1 << 30},
        {INT_MAX, 1 << 30},
    };
    for (const auto& c : cases) {
        // Zero and negative sizes also give 2. The result is capped at 1 << 30, the largest power
        // of two an int holds, so INT_MAX gets a value smaller than itself.
        EXPECT_EQ(calcUpper2Pow(c.n), c.expected) << c.n;
    }
}

}  // namespace
