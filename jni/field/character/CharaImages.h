#pragma once

#include <cstdint>

// The shared character image cache and the draw list (CharaImages.cpp, CharaDraw.cpp).

inline constexpr int kCharaImageEntries = 72;
inline constexpr int kCharaTextureFirst = 91;  // entry e owns texture slot 91 + e (91-162)
inline constexpr int kDrawListEntries = 332;
inline constexpr int32_t kDrawListEnd = -1;
inline constexpr int32_t kDrawKeyUnused = 0x0FFFFFFF;
inline constexpr int kSelectedEventIcon = 290;

// Draw list index codes: kind in the high byte, index in the low 24 bits.
namespace draw_code {
inline constexpr int32_t kChara = 0x1000000;
inline constexpr int32_t kLayer = 0x2000000;
inline constexpr int32_t kEffect = 0x4000000;
inline constexpr int32_t kIndexMask = 0xFFFFFF;
}  // namespace draw_code

// One cache entry: empty while imageId is -1.
struct CharaImageEntry {
    int32_t imageId;
    int32_t paletteId;
    int32_t references;
};

struct CharaImageCache {
    CharaImageEntry entries[kCharaImageEntries];
};

struct DrawList {
    int32_t codes[kDrawListEntries];
    int32_t keys[kDrawListEntries];
};
