/*
 * Checks the curve functions and the Fourier transform of the math library. Bezier evaluates a
 * cubic curve, and Bezier2_time searches for the parameter at which that curve reaches a value.
 * BitScrollArray gives the bit-reversed order of sample indices, and FFT is compared first with
 * small results worked out by hand and then with a direct sum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "qelFramework/math/QelMath.h"

namespace {

TEST(Curves, HermiteSplineWeighsEndsAndTangents) {
    const struct {
        // At t = 0.5 the start tangent weighs 0.125 - 0.5 + 0.5 = 0.125 and the end tangent 0.125
        // - 0.25 = -0.125.
        float t, p0, p1, m0, m1, expected;
    } cases[] = {
        {0.0f, 3.0f, 7.0f, 5.0f, -2.0f, 3.0f},   {1.0f, 3.0f, 7.0f, 5.0f, -2.0f, 7.0f},
        {0.5f, 0.0f, 1.0f, 0.0f, 0.0f, 0.5f},    {0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.125f},
        {0.5f, 0.0f, 0.0f, 0.0f, 1.0f, -0.125f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HermiteSpline(c.t, c.p0, c.p1, c.m0, c.m1), c.expected) << c.t;
    }
}

TEST(Curves, BezierRunsFromTheFirstToTheLastPoint) {
    EXPECT_EQ(Bezier(2.0f, 9.0f, -4.0f, 6.0f, 0.0f), 2.0f);
    EXPECT_EQ(Bezier(2.0f, 9.0f, -4.0f, 6.0f, 1.0f), 6.0f);
    EXPECT_EQ(Bezier(0.0f, 0.0f, 1.0f, 1.0f, 0.5f), 0.5f);
    // 3 * 0.25^2 * 0.75 + 0.25^3 = 0.140625 + 0.015625.
    EXPECT_EQ(Bezier(0.0f, 0.0f, 1.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(Bezier(0.0f, 1.0f, 2.0f, 3.0f, 0.75f), 2.25f);
}

TEST(Curves, BezierTimeHalvesTheRangeTowardTheTarget) {
    // Both bounds are read and written by the search, so they must be set again before the next
    // one.
    float low = 0.0f;
    float high = 1.0f;
    // Evenly spaced points give the straight line 3t: 0.5 overshoots, 0.25 hits.
    EXPECT_EQ(Bezier2_time(0.0f, 1.0f, 2.0f, 3.0f, 0.75f, low, high), 0.25f);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 0.5f);

    low = 0.0f;
    high = 1.0f;
    const float t = Bezier2_time(0.0f, 0.0f, 1.0f, 1.0f, 0.3f, low, high);
    EXPECT_NEAR(Bezier(0.0f, 0.0f, 1.0f, 1.0f, t), 0.3f, 1e-4f);
    EXPECT_LE(low, t);
    EXPECT_GE(high, t);

    // A target the curve never reaches still ends, at the nearer end of the range.
    low = 0.0f;
    high = 1.0f;
    // Each midpoint falls short of 5, so the lower bound keeps moving up towards 1.
    EXPECT_NEAR(Bezier2_time(0.0f, 0.0f, 1.0f, 1.0f, 5.0f, low, high), 1.0f, 1e-6f);
}

TEST(Fourier, BitReversalPermutation) {
    const struct {
        int n;
        std::vector<int> expected;
    } cases[] = {
        {1, {0}},
        {2, {0, 1}},
        {4, {0, 2, 1, 3}},
        {8, {0, 4, 2, 6, 1, 5, 3, 7}},
    };
    // An index is reversed in as many bits as the size needs: for 8, index 3 = 011 becomes 110 =
    // 6. The array belongs to the caller and is released with std::free.
    for (const auto& c : cases) {
        int* order = BitScrollArray(c.n);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(std::vector<int>(order, order + c.n), c.expected) << c.n;
        std::free(order);
    }
    EXPECT_EQ(BitScrollArray(0), nullptr);
    // A size that is no power of two stays inside its array.
    int* odd = BitScrollArray(6);
    ASSERT_NE(odd, nullptr);
    // Halving 6 gives steps of 3 and then 1, hence 0, 3 and 1, 4; the last two entries are not
    // compared.
    EXPECT_EQ(std::vector<int>(odd, odd + 4), (std::vector<int>{0, 3, 1, 4}));
    std::free(odd);
}

TEST(Fourier, SmallTransformsAreExactOnTheTable) {
    const float one[] = {5.0f};
    const float none[] = {-2.0f};
    float re[8];
    float im[8];
    // The last argument is the base-2 logarithm of the sample count, so 0 means one sample, which
    // passes through unchanged.
    FFT(one, none, re, im, 0);
    EXPECT_EQ(re[0], 5.0f);
    EXPECT_EQ(im[0], -2.0f);

    const float pairRe[] = {1.0f, 2.0f};
    const float pairIm[] = {0.0f, 1.0f};
    FFT(pairRe, pairIm, re, im, 1);
    // The two results are sum and difference: 1 + (2 + i) = 3 + i and 1 - (2 + i) = -1 - i.
    EXPECT_EQ(re[0], 3.0f);
    EXPECT_EQ(im[0], 1.0f);
    EXPECT_EQ(re[1], -1.0f);
    EXPECT_EQ(im[1], -1.0f);

    // An impulse at sample 1 gives e^(-2 pi i k / 4): 1, -i, -1, i.
    const float impulseRe[] = {0.0f, 1.0f, 0.0f, 0.0f};
    const float zeros[] = {0.0f, 0.0f, 0.0f, 0.0f};
    FFT(impulseRe, zeros, re, im, 2);
    // Exact comparison needs quarter-turn factors of exactly 0 and 1; a cosine computed from a
    // rounded pi / 2 would leave a small remainder.
    const float expectedRe[] = {1.0f, 0.0f, -1.0f, 0.0f};
    const float expectedIm[] = {0.0f, -1.0f, 0.0f, 1.0f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(re[k], expectedRe[k]) << k;
        EXPECT_EQ(im[k], expectedIm[k]) << k;
    }
}

TEST(Fourier, MatchesTheDiscreteTransform) {
    constexpr int kLog2 = 4;
    constexpr int kCount = 1 << kLog2;
    float inRe[kCount];
    float inIm[kCount];
    for (int i = 0; i < kCount; ++i) {
        // Both parts are non-zero in places, so a mix-up of real and imaginary terms would change
        // the result.
        inRe[i] = static_cast<float>((i * 7) % 5) - 2.0f;
        inIm[i] = static_cast<float>((i * 3) % 4) * 0.5f;
    }
    float re[kCount];
    float im[kCount];
    FFT(inRe, inIm, re, im, kLog2);
    for (int k = 0; k < kCount; ++k) {
        double sumRe = 0.0;
        double sumIm = 0.0;
        for (int n = 0; n < kCount; ++n) {
            // The sum uses a negative exponent and no division by the count, so it fixes both sign
            // and scale of FFT.
            const double angle = -2.0 * 3.14159265358979323846 * k * n / kCount;
            sumRe += inRe[n] * std::cos(angle) - inIm[n] * std::sin(angle);
            sumIm += inRe[n] * std::sin(angle) + inIm[n] * std::cos(angle);
        }
        EXPECT_NEAR(re[k], sumRe, 1e-4) << k;
        EXPECT_NEAR(im[k], sumIm, 1e-4) << k;
    }
}

}  // namespace
