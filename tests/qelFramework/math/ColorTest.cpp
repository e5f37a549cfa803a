/*
 * Checks colour arithmetic and conversion between packed words, byte and float channels,
 * hue/saturation/brightness and a fixed-point YIQ form. Packed words hold red in the top byte and
 * alpha in the lowest. The expected values pin down where fractions are cut and where channels are
 * limited, so a change from cutting to rounding would show up as differences of one. The last
 * tests blend two colours by a parameter, in word and in float form.
 */
#include "qelFramework/math/Color.h"

#include <gtest/gtest.h>

namespace {

void ExpectChannels(const color4b& c, int r, int g, int b, int a) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

TEST(ByteColor, ChannelArithmeticStaysInAByte) {
    color4b sum{200, 100, 50, 255};
    sum.Add(color4b{100, 200, 10, 10});
    ExpectChannels(sum, 255, 255, 60, 255);

    color4b difference{10, 200, 50, 0};
    // 10 - 20 and 0 - 1 stop at 0 rather than wrapping around to high byte values.
    difference.Sub(color4b{20, 100, 50, 1});
    ExpectChannels(difference, 0, 100, 0, 0);

    color4b product{200, 100, 50, 255};
    // Bytes are multiplied as fractions of 255: 200 * 128 / 255 = 100.4, cut to 100. Division by
    // 256 would turn the alpha of 128 into 127.
    product.Mul(color4b{128, 128, 128, 128});
    ExpectChannels(product, 100, 50, 25, 128);

    color4b scaled{200, 100, 1, 255};
    // 200 * 1.5 = 300 is limited to 255, and 1 * 1.5 is cut to 1.
    scaled.Mul(1.5f);
    ExpectChannels(scaled, 255, 150, 1, 255);
    scaled.Mul(-1.0f);
    ExpectChannels(scaled, 0, 0, 0, 0);

    color4b divided{201, 3, 0, 255};
    divided.Div(2.0f);
    ExpectChannels(divided, 100, 1, 0, 127);

    EXPECT_EQ((color4b{0x12, 0x34, 0x56, 0x78}).ToRGBA(), 0x12345678u);
}

TEST(FloatColor, WordConversions) {
    color4f c{};
    c.FromRGBA(0xFF800000u);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 128.0f / 255.0f);  // 0.50196
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 0.0f);

    EXPECT_EQ((color4f{1, 1, 1, 1}).ToRGBA(), 0xFFFFFFFFu);
    // 0.5 * 255 = 127.5 is cut to 127 = 0x7F, not rounded to 0x80.
    EXPECT_EQ((color4f{0.5f, 0.5f, 0.5f, 0.5f}).ToRGBA(), 0x7F7F7F7Fu);
    // A channel outside 0 .. 1 keeps to its own byte.
    EXPECT_EQ((color4f{1.2f, -0.1f, 0.5f, 1.0f}).ToRGBA(), 0xFF007FFFu);

    // Since ToRGBA cuts fractions, a channel such as 0x34 must not come back from 52 / 255 * 255
    // even slightly below 52, or the word would lose one.
    for (const ColorWord word : {0x00000000u, 0x12345678u, 0xFF00FF80u, 0xFFFFFFFFu}) {
        color4f roundTrip{};
        roundTrip.FromRGBA(word);
        EXPECT_EQ(roundTrip.ToRGBA(), word) << std::hex << word;
    }
}

TEST(FloatColor, SumIsLimitedAboveAndDifferenceBelow) {
    // Add limits above but not below, so alpha reaches -2; Sub is the reverse, so 2 - (-1) stays
    // 3.
    color4f sum{0.5f, 0.8f, 0.0f, -1.0f};
    sum.Add(color4f{0.25f, 0.5f, 0.0f, -1.0f});
    EXPECT_EQ(sum.r, 0.75f);
    EXPECT_EQ(sum.g, 1.0f);
    EXPECT_EQ(sum.a, -2.0f);

    color4f difference{0.5f, 0.2f, 2.0f, 0.0f};
    difference.Sub(color4f{0.25f, 0.5f, -1.0f, 0.0f});
    EXPECT_EQ(difference.r, 0.25f);
    EXPECT_EQ(difference.g, 0.0f);
    EXPECT_EQ(difference.b, 3.0f);

    color4f copy{};
    copy.Copy(difference);
    EXPECT_EQ(copy.b, 3.0f);
}

TEST(HsbColor, HueSaturationAndBrightnessFromRgb) {
    const struct {
        int r, g, b;
        // Hue is in degrees, the other two run to 255. For 200, 100, 50 the spread is 150:
        // saturation 150 / 200 * 255 = 191.25 and hue 60 * (100 - 50) / 150 = 20. Greys have no
        // spread and black no brightness, so their hue is given as 0 instead of a division by
        // zero.
        float hue, saturation, brightness;
    } cases[] = {
        {255, 0, 0, 0.0f, 255.0f, 255.0f},      {0, 255, 0, 120.0f, 255.0f, 255.0f},
        {128, 128, 128, 0.0f, 0.0f, 128.0f},    {0, 0, 255, 240.0f, 255.0f, 255.0f},
        {255, 255, 0, 60.0f, 255.0f, 255.0f},   {0, 255, 255, 180.0f, 255.0f, 255.0f},
        {255, 0, 255, 300.0f, 255.0f, 255.0f},  {0, 0, 0, 0.0f, 0.0f, 0.0f},
        {200, 100, 50, 20.0f, 191.25f, 200.0f}, {255, 0, 128, 127.0f / 255.0f * 60.0f + 300.0f, 255.0f, 255.0f},
    };
    for (const auto& c : cases) {
        HSBColor hsb{};
        hsb.SetRGBColor(c.r, c.g, c.b);
        EXPECT_FLOAT_EQ(hsb.hue, c.hue) << c.r << ", " << c.g << ", " << c.b;
        EXPECT_FLOAT_EQ(hsb.saturation, c.saturation) << c.r << ", " << c.g << ", " << c.b;
        EXPECT_EQ(hsb.brightness, c.brightness) << c.r << ", " << c.g << ", " << c.b;
        EXPECT_EQ(hsb.red, c.r);
    }
}

TEST(HsbColor, RgbFromHueSectorsInWholeNumbers) {
    const struct {
        float hue, saturation, brightness;
        // The first case reverses 200, 100, 50 from the test above, yet blue returns as 51 because
        // fractions are lost on the way. Brightness outside 0 to 255 is limited.
        int r, g, b;
    } cases[] = {
        {20.0f, 191.25f, 200.0f, 200, 100, 51}, {240.0f, 255.0f, 255.0f, 0, 0, 255},
        {300.0f, 255.0f, 255.0f, 255, 0, 255},  {359.0f, 255.0f, 255.0f, 255, 0, 5},
        {90.0f, 255.0f, 120.0f, 60, 120, 0},    {150.0f, 255.0f, 120.0f, 0, 120, 60},
        {210.0f, 255.0f, 120.0f, 0, 60, 120},   {270.0f, 255.0f, 120.0f, 60, 0, 120},
        {0.0f, 0.0f, 300.0f, 255, 255, 255},    {0.0f, 255.0f, 510.0f, 255, 0, 0},
        {0.0f, 0.0f, -3.0f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The channels start at -1, so one that BuildRGBColor left unwritten would be noticed.
        HSBColor hsb{c.hue, c.saturation, c.brightness, -1, -1, -1};
        hsb.BuildRGBColor();
        EXPECT_EQ(hsb.red, c.r) << c.hue << ", " << c.brightness;
        EXPECT_EQ(hsb.green, c.g) << c.hue << ", " << c.brightness;
        EXPECT_EQ(hsb.blue, c.b) << c.hue << ", " << c.brightness;
    }
    const HSBColor word{0, 0, 0, 0x12, 0x34, 0x156};
    // Channels are cut to their low byte, 0x156 to 0x56, and the alpha byte stays 0.
    EXPECT_EQ(word.ToRGB(), 0x12345600u);
}

TEST(HsbColor, BrightnessChangeKeepsAlpha) {
    EXPECT_EQ(CalcBRIChangeColor(0x80808040u, 2.0f), 0xFFFFFF40u);
    // Even a factor of 1 goes through hue, saturation and brightness, which turns 0x32 into 0x33.
    EXPECT_EQ(CalcBRIChangeColor(0xC8643210u, 1.0f), 0xC8643310u);
    EXPECT_EQ(CalcBRIChangeColor(0xC8643210u, 0.5f), 0x64321A10u);
    EXPECT_EQ(CalcBRIChangeColor(0xFFFFFFFFu, 0.0f), 0x000000FFu);
}

TEST(YiqColor, FixedPointRoundTripIsNotExact) {
    YIQColor white{};
    white.FromRGBA(0xFFFFFFFFu);
    // The weights 77, 150 and 29 add up to 256, so white gives 255 * 256 = 65280. For the second
    // value 153 - 70 - 82 leaves 1, hence 255 rather than 0.
    EXPECT_EQ(white.y, 65280);
    EXPECT_EQ(white.i, 255);
    EXPECT_EQ(white.q, 0);
    EXPECT_EQ(white.ToRGBA(), 0xFFFEFDFFu);

    // Blue comes out as -1 and is limited to 0.
    YIQColor red{};
    red.FromRGBA(0xFF000000u);
    EXPECT_EQ(red.y, 19635);
    EXPECT_EQ(red.ToRGBA(), 0xFF0000FFu);

    YIQColor noAlpha{};
    noAlpha.FromRGBA(0xFFFFFF00u);
    // Alpha plays no part in the conversion, and ToRGBA gives back full alpha.
    EXPECT_EQ(noAlpha.y, white.y);
    YIQColor fromChannels{};
    fromChannels.FromRGBA(1, 2, 3);
    EXPECT_EQ(fromChannels.y, 77 + 300 + 87);
    EXPECT_EQ(fromChannels.i, 153 - 140 - 246);
    EXPECT_EQ(fromChannels.q, 54 - 268 + 240);
}

TEST(Gradation, BothWordFormsBlendPerChannelAndStopAtTheEnds) {
    const struct {
        ColorWord a, b;
        float t;
        // At 0.25 the channels go a quarter of the way, up or down: 0x10 to 0x14, and alpha from
        // 0x80 down to 0x60. A parameter outside 0 to 1 gives the nearer end colour.
        ColorWord expected;
    } cases[] = {
        {0x000000FFu, 0xFFFFFFFFu, 0.5f, 0x7F7F7FFFu},  {0x000000FFu, 0xFFFFFFFFu, 2.0f, 0xFFFFFFFFu},
        {0x000000FFu, 0xFFFFFFFFu, -1.0f, 0x000000FFu}, {0x10204080u, 0x20406000u, 0.25f, 0x14284860u},
        {0x10204080u, 0x20406000u, 0.0f, 0x10204080u},  {0x10204080u, 0x20406000u, 1.0f, 0x20406000u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcGradationColorRGBA(c.a, c.b, c.t), c.expected) << std::hex << c.a << " " << c.t;
        EXPECT_EQ(CalcGradationColor(c.a, c.b, c.t), c.expected) << std::hex << c.a << " " << c.t;
    }
}

TEST(Gradation, FloatFormStaysInZeroToOne) {
    const color4f a{0.0f, 1.0f, 0.5f, 0.0f};
    const color4f b{1.0f, 0.0f, 0.5f, 1.0f};
    const color4f half = CalcGradationColor4f(a, b, 0.5f);
    EXPECT_EQ(half.r, 0.5f);
    EXPECT_EQ(half.g, 0.5f);
    EXPECT_EQ(half.b, 0.5f);
    EXPECT_EQ(half.a, 0.5f);
    const color4f beyond = CalcGradationColor4f(a, b, 2.0f);
    EXPECT_EQ(beyond.r, 1.0f);
    EXPECT_EQ(beyond.g, 0.0f);
    EXPECT_EQ(beyond.b, 0.5f);
    EXPECT_EQ(beyond.a, 1.0f);
}

TEST(CrossFade, FirstColourFadesOutWithinOneMinusK) {
    const struct {
        ColorWord a, b;
        float t, k;
        // With t = 0.25 and k = 0.5 the first colour keeps 1 - 0.25 / 0.5 = 0.5 and the second has
        // weight 0.25, so red is 0x7F, green 0x3F and alpha 127.5 + 63.75, cut to 0xBF. In the
        // last case the weights add up to 1.5 and the sum is limited to 0xFF.
        ColorWord expected;
    } cases[] = {
        {0x12345678u, 0x9ABCDEF0u, 0.0f, 0.0f, 0x12345678u},  {0x12345678u, 0x9ABCDEF0u, 1.0f, 0.0f, 0x9ABCDEF0u},
        {0xFF0000FFu, 0x00FF00FFu, 0.5f, 0.5f, 0x007F007Fu},  {0xFF0000FFu, 0x00FF00FFu, 0.25f, 0.5f, 0x7F3F00BFu},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 1.0f, -1.0f, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcCrossFadeColor(c.a, c.b, c.t, c.k), c.expected) << c.t << ", " << c.k;
    }
}

}  // namespace
