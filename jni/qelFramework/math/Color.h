#pragma once

#include <cstdint>

// Colours travel as one word 0xRRGGBBAA (red in the top byte, alpha in the low byte) and are split into byte or
// float channels where a computation needs them (Color.cpp). A colour of all bits (-1, kNoTint) means "no tint": it
// equals opaque white.

using ColorWord = uint32_t;

inline constexpr ColorWord kOpaqueWhite = 0xFFFFFFFFu;
inline constexpr ColorWord kNoTint = 0xFFFFFFFFu;
inline constexpr ColorWord kAlphaBits = 0xFFu;
// White with the alpha byte clear: the tint of the drawing calls that take their alpha as an argument of its own.
inline constexpr int kWhiteTint = static_cast<int>(0xFFFFFF00u);

inline constexpr int AlphaOf(ColorWord colour) {
    return static_cast<int>(colour & kAlphaBits);
}
// The colour with its alpha replaced by the low byte of alpha.
inline constexpr ColorWord WithAlpha(ColorWord colour, int alpha) {
    return (colour & ~kAlphaBits) | (static_cast<ColorWord>(alpha) & kAlphaBits);
}

// Channels 0 .. 255.
struct color4b {
    uint8_t r, g, b, a;

    void Copy(const color4b& o);
    // Per channel, limited to 0 .. 255.
    void Add(const color4b& o);
    void Sub(const color4b& o);
    // Per channel (this · other) / 255.
    void Mul(const color4b& o);
    void Mul(float s);
    void Div(float s);
    ColorWord ToRGBA() const;
};

// Channels 0 .. 1.
struct color4f {
    float r, g, b, a;

    void Copy(const color4f& o);
    // Limited above to 1.
    void Add(const color4f& o);
    // Limited below to 0.
    void Sub(const color4f& o);
    void FromRGBA(ColorWord word);
    // Channels must lie in 0 .. 1; the conversion guards against values outside.
    ColorWord ToRGBA() const;
};

// Hue in degrees 0 .. 360, saturation and brightness 0 .. 255, and the RGB form 0 .. 255.
struct HSBColor {
    float hue, saturation, brightness;
    int32_t red, green, blue;

    void SetRGBColor(int r, int g, int b);
    void BuildRGBColor();
    // 0xRRGGBB00.
    ColorWord ToRGB() const;
};

// Luma and two chroma values, scaled by 256.
struct YIQColor {
    int32_t y, i, q;

    void FromRGBA(int r, int g, int b);
    // Alpha is ignored.
    void FromRGBA(ColorWord word);
    // Alpha 0xFF.
    ColorWord ToRGBA() const;
};

ColorWord CalcGradationColorRGBA(ColorWord a, ColorWord b, float t);
ColorWord CalcGradationColor(ColorWord a, ColorWord b, float t);
color4f CalcGradationColor4f(const color4f& a, const color4f& b, float t);
ColorWord CalcCrossFadeColor(ColorWord a, ColorWord b, float t, float k);
// Brightness multiplied by scale; alpha kept.
ColorWord CalcBRIChangeColor(ColorWord c, float scale);
