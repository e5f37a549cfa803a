/*
 * Does colour arithmetic on byte channels, float channels and packed words, and converts to and
 * from HSB and YIQ. A word holds red in its top byte, then green, blue and alpha. Red, Green, Blue
 * and Alpha take it apart and Pack joins it again. Pack does not limit its arguments, so they must
 * already lie in 0 .. 255. HSBColor and YIQColor hold a colour between the two directions, so that
 * its components can be changed before it is turned back.
 */
#include "qelFramework/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A float channel cut toward zero and limited to 0 .. 255; NaN counts as 0. Limiting before the cut keeps the
// conversion defined for any value.
int CutToByte(float value) {
    // NaN fails every comparison, so the negated test sends it to 0 together with the negative
    // values.
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= 255.0f) {
        return 255;
    }
    return static_cast<int>(value);
}

// A float cut toward zero, saturated to the int range; NaN counts as 0.
int64_t CutToInt(float value) {
    if (!(value == value)) {
        return 0;
    }
    // As a float the constant is 2147483648, so every value that the int range cannot hold ends up
    // here or in the next test.
    if (value >= 2147483647.0f) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int64_t>(value);
}

int LimitToByte(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, 255));
}

constexpr int Red(ColorWord word) {
    return static_cast<int>(word >> 24);
}
constexpr int Green(ColorWord word) {
    return static_cast<int>((word >> 16) & 0xFF);
}
constexpr int Blue(ColorWord word) {
    return static_cast<int>((word >> 8) & 0xFF);
}
constexpr int Alpha(ColorWord word) {
    return static_cast<int>(word & 0xFF);
}

constexpr ColorWord Pack(int red, int green, int blue, int alpha) {
    return static_cast<ColorWord>(red) << 24 | static_cast<ColorWord>(green) << 16 | static_cast<ColorWord>(blue) << 8 |
           static_cast<ColorWord>(alpha);
}

uint8_t ToChannel(int value) {
    return static_cast<uint8_t>(value);
}

}  // namespace

// color4b

void color4b::Copy(const color4b& o) {
    *this = o;
}

// The sum is made in int: 200 + 100 is 300 and is held at 255, where a byte would wrap to 44.
void color4b::Add(const color4b& o) {
    r = ToChannel(LimitToByte(r + o.r));
    g = ToChannel(LimitToByte(g + o.g));
    b = ToChannel(LimitToByte(b + o.b));
    a = ToChannel(LimitToByte(a + o.a));
}

void color4b::Sub(const color4b& o) {
    r = ToChannel(LimitToByte(r - o.r));
    g = ToChannel(LimitToByte(g - o.g));
    b = ToChannel(LimitToByte(b - o.b));
    a = ToChannel(LimitToByte(a - o.a));
}

// 255 acts as one and leaves the other factor unchanged; 128 * 128 / 255 gives 64.
void color4b::Mul(const color4b& o) {
    r = ToChannel(LimitToByte(r * o.r / 255));
    g = ToChannel(LimitToByte(g * o.g / 255));
    b = ToChannel(LimitToByte(b * o.b / 255));
    a = ToChannel(LimitToByte(a * o.a / 255));
}

void color4b::Mul(float s) {
    r = ToChannel(CutToByte(r * s));
    g = ToChannel(CutToByte(g * s));
    b = ToChannel(CutToByte(b * s));
    a = ToChannel(CutToByte(a * s));
}

// Dividing by 0 makes a channel above 0 infinite, which is held at 255, and a channel of 0 NaN,
// which stays 0.
void color4b::Div(float s) {
    r = ToChannel(CutToByte(r / s));
    g = ToChannel(CutToByte(g / s));
    b = ToChannel(CutToByte(b / s));
    a = ToChannel(CutToByte(a / s));
}

ColorWord color4b::ToRGBA() const {
    return Pack(r, g, b, a);
}

// color4f

void color4f::Copy(const color4f& o) {
    *this = o;
}

// Only the upper end is limited, since channels within 0 .. 1 cannot add up to less than 0. Sub
// limits only the lower end for the same reason.
void color4f::Add(const color4f& o) {
    r = std::min(r + o.r, 1.0f);
    g = std::min(g + o.g, 1.0f);
    b = std::min(b + o.b, 1.0f);
    a = std::min(a + o.a, 1.0f);
}

void color4f::Sub(const color4f& o) {
    r = std::max(r - o.r, 0.0f);
    g = std::max(g - o.g, 0.0f);
    b = std::max(b - o.b, 0.0f);
    a = std::max(a - o.a, 0.0f);
}

void color4f::FromRGBA(ColorWord word) {
    r = static_cast<float>(Red(word)) / 255.0f;
    g = static_cast<float>(Green(word)) / 255.0f;
    b = static_cast<float>(Blue(word)) / 255.0f;
    a = static_cast<float>(Alpha(word)) / 255.0f;
}

// A channel outside 0 .. 1 is held at the nearest end, so that it cannot spill into its neighbours' bytes.
ColorWord color4f::ToRGBA() const {
    return Pack(CutToByte(r * 255.0f), CutToByte(g * 255.0f), CutToByte(b * 255.0f), CutToByte(a * 255.0f));
}

// HSBColor

void HSBColor::SetRGBColor(int r, int g, int b) {
    red = r;
    green = g;
    blue = b;
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const float range = static_cast<float>(high - low);

    // When two channels share the maximum, green wins over blue and blue over red.
    if (high == low) {
        hue = 0.0f;
    } else if (g == high) {
        hue = (b == low) ? static_cast<float>(high - r) / range * 60.0f + 60.0f
                         : static_cast<float>(b - low) / range * 60.0f + 120.0f;
    } else if (b == high) {
        hue = (r == low) ? static_cast<float>(high - g) / range * 60.0f + 180.0f
                         : static_cast<float>(r - low) / range * 60.0f + 240.0f;
    } else {
        // Red alone is the largest here. 255 128 0 gives 128 / 255 * 60, about 30 degrees, and 255
        // 0 128 gives 127 / 255 * 60 + 300, about 330.
        hue = (b != low) ? static_cast<float>(high - b) / range * 60.0f + 300.0f
                         : static_cast<float>(g - low) / range * 60.0f;
    }
    // Saturation runs from 0 to 255: 200 100 100 gives 100 * 255 / 200 = 127.5. Black would divide
    // by zero and gets 0 instead.
    saturation = (high != 0) ? range * 255.0f / static_cast<float>(high) : 0.0f;
    brightness = static_cast<float>(high);
}

// The components are cut to whole numbers first, so a round trip can lose a step: 255 128 0 has a
// hue of about 30.1 and comes back as 255 127 0.
void HSBColor::BuildRGBColor() {
    if (saturation == 0.0f) {
        red = green = blue = CutToByte(brightness);
        return;
    }
    const int64_t value = CutToInt(brightness);
    const int64_t chroma = value * CutToInt(saturation) / 255;
    // The hue is not wrapped and should lie in 0 .. 360, where 360 gives the same colour as 0.
    const int64_t h = CutToInt(hue);
    const int64_t base = value - chroma;
    int64_t r, g, b;
    // In each sixth of the circle one channel holds the brightness, one the base, and the third
    // slides between them.
    if (h < 60) {
        r = value, g = base + chroma * h / 60, b = base;
    } else if (h < 120) {
        r = value - chroma * (h - 60) / 60, g = value, b = base;
    } else if (h < 180) {
        r = base, g = value, b = base + chroma * (h - 120) / 60;
    } else if (h < 240) {
        r = base, g = value - chroma * (h - 180) / 60, b = value;
    } else if (h < 300) {
        r = base + chroma * (h - 240) / 60, g = base, b = value;
    } else {
        r = value, g = base, b = value - chroma * (h - 300) / 60;
    }
    red = LimitToByte(r);
    green = LimitToByte(g);
    blue = LimitToByte(b);
}

ColorWord HSBColor::ToRGB() const {
    // Alpha comes out as 0, and the channels keep their low 8 bits without being limited.
    return Pack(red & 0xFF, green & 0xFF, blue & 0xFF, 0);
}

// YIQColor

void YIQColor::FromRGBA(int r, int g, int b) {
    // Fixed point with 8 fraction bits. The weights of y add up to 256, so white gives y = 65280,
    // which is 255 * 256, with i = 255 and q = 0.
    y = 77 * r + 150 * g + 29 * b;
    i = 153 * r - 70 * g - 82 * b;
    q = 54 * r - 134 * g + 80 * b;
}

void YIQColor::FromRGBA(ColorWord word) {
    FromRGBA(Red(word), Green(word), Blue(word));
}

ColorWord YIQColor::ToRGBA() const {
    // With 8 more fraction bits the sums are scaled by 65536, hence the shifts by 16. The rounded
    // weights make the way back inexact: white returns as 255 254 253.
    const int64_t luma = 256 * int64_t{y};
    // Arithmetic shifts: negative sums round toward minus infinity.
    const int64_t r = (luma + 245 * int64_t{i} + 159 * int64_t{q}) >> 16;
    const int64_t g = (luma - 70 * int64_t{i} - 166 * int64_t{q}) >> 16;
    const int64_t b = (luma - 284 * int64_t{i} + 436 * int64_t{q}) >> 16;
    return Pack(LimitToByte(r), LimitToByte(g), LimitToByte(b), 0xFF);
}

// Blends of colour words

ColorWord CalcGradationColorRGBA(ColorWord a, ColorWord b, float t) {
    // From 100 to 200 a t of 0.25 gives 125. A t outside 0 .. 1 runs past the end colours and is
    // then held at 0 or 255.
    const auto channel = [t](int from, int to) { return CutToByte(static_cast<float>(from) + (to - from) * t); };
    return Pack(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)),
                channel(Alpha(a), Alpha(b)));
}

ColorWord CalcGradationColor(ColorWord a, ColorWord b, float t) {
    const auto channel = [t](int from, int to) {
        return LimitToByte(CutToInt(static_cast<float>(from) + static_cast<float>(to - from) * t));
    };
    return Pack(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)),
                channel(Alpha(a), Alpha(b)));
}

color4f CalcGradationColor4f(const color4f& a, const color4f& b, float t) {
    const auto channel = [t](float from, float to) { return std::clamp(from + (to - from) * t, 0.0f, 1.0f); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

ColorWord CalcCrossFadeColor(ColorWord a, ColorWord b, float t, float k) {
    // a fades out early and is gone once t reaches 1 - k. With k = 0.2 and t = 0.4 its weight is
    // 0.4 / 0.8 = 0.5, while b has 0.4, so the weights need not add up to 1. k must stay below 1,
    // as 1 - k is the divisor.
    const float fade = std::max(0.0f, 1.0f - t - k) / (1.0f - k);
    const auto channel = [fade, t](int from, int to) {
        return LimitToByte(CutToInt(static_cast<float>(from) * fade + static_cast<float>(to) * t));
    };
    return Pack(channel(Red(a), Red(b)), channel(Green(a), Green(b)), channel(Blue(a), Blue(b)),
                channel(Alpha(a), Alpha(b)));
}

ColorWord CalcBRIChangeColor(ColorWord c, float scale) {
    HSBColor hsb;
    hsb.SetRGBColor(Red(c), Green(c), Blue(c));
    // Hue and saturation stay as they are. A brightness pushed above 255 is limited channel by
    // channel in BuildRGBColor, which can shift the tint.
    hsb.brightness *= scale;
    hsb.BuildRGBColor();
    return Pack(LimitToByte(hsb.red), LimitToByte(hsb.green), LimitToByte(hsb.blue), Alpha(c));
}
