#pragma once

#include <cmath>
#include <cstdint>

// Conversion toward zero as the widgets use it for offsets and rectangles; NaN gives 0 and values beyond the int
// range saturate, so that a zero cell size or an empty animation cannot make it undefined.
inline int TruncToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(v);
}

inline float TruncToFloat(float v) {
    return static_cast<float>(TruncToInt(v));
}

// The non-negative remainder.
inline int WrapIndex(int v, int n) {
    if (n <= 0) return 0;
    const int r = v % n;
    return r < 0 ? r + n : r;
}
