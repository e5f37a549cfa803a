#pragma once

// PNG decoding for the activity's loadTexture: exact stored values, no gamma, no premultiplied alpha.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace host {

struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows from the top; opaque where the file has no alpha
};

// Nothing for bytes that are not a whole, valid PNG, or an image of more than kMaxPngPixels.
std::optional<ArgbImage> DecodePng(std::span<const uint8_t> file);

inline constexpr uint32_t kMaxPngSide = 16384;
inline constexpr uint64_t kMaxPngPixels = 4096ull * 4096;

}  // namespace host
