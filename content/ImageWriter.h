#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/ByteWriter.h"

namespace content {

// Pixels as 0xRRGGBBAA words, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    static RgbaImage Filled(int width, int height, uint32_t colour);
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A paletted image: indices into 256 colours (0xRRGGBBAA). The texture is at least the image, in powers of two;
// texels outside the image are index 0.
struct PalettedImage {
    int width = 0;
    int height = 0;
    int texWidth = 0;   // 0: the power of two of width
    int texHeight = 0;  // 0: the power of two of height
    std::array<uint32_t, 256> palette{};
    std::vector<uint8_t> indices;  // width x height, rows from the top

    uint8_t& At(int x, int y) { return indices[static_cast<size_t>(y) * width + x]; }
};

// Which colour channel of the carrier carries stream byte 0, 1 and 2: {0, 1, 2} is red, green, blue.
using CarrierOrder = std::array<int, 3>;
inline constexpr CarrierOrder kCarrierRgb = {0, 1, 2};

// A PNG file of 8-bit RGBA.
Bytes WritePng(const RgbaImage& image);
// "IN", a spare byte, the flag byte, then the PNG file.
Bytes WriteIcn(const RgbaImage& image, uint8_t flags = 0);
// The 12-byte head and an opaque PNG carrier of the byte stream: the key pixel, the palette and the texture's indices.
Bytes WriteIcp(const PalettedImage& image, uint8_t flags = 0, CarrierOrder order = kCarrierRgb);

}  // namespace content
