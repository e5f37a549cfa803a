#pragma once

#include <cstdint>

// The mini map in the top-left corner and the world-map texture of the map screen (MiniMap.cpp).

inline constexpr int kMiniMapRange = 120;
inline constexpr int kMiniMapOrigin = 6;
inline constexpr int kMiniMapAlphaStart = 62;
inline constexpr int kMiniMapMarks = 6;
inline constexpr int kMiniMapPlayerMark = 1;
inline constexpr int kMiniMapVehicleMark = 5;
inline constexpr uint32_t kMiniMapMarkColours[kMiniMapMarks] = {0xFFFFFFFF, 0x00FF80FF, 0xFFFF00FF,
                                                                0xFF00FFFF, 0xFF0000FF, 0x00FFFFFF};

// One face of the window cut at the map's edges.
struct MiniMapFace {
    int32_t x, y, width, height, u, v;
};

struct MiniMapState {
    int32_t alpha;           // percent
    int32_t x0, y0, x1, y1;  // the window in cells of layer 0; the end is exclusive
    MiniMapFace faces[4];    // left-top, right-top, left-bottom, right-bottom
    int32_t texture;         // 170 once made, 0 before
    uint8_t hideThisFrame;   // a script's one-frame hide; survives frames with no draw
};
