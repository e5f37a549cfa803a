#pragma once

#include <cstdint>

// A screen wipe: the out-half covers the screen, the main mode changes while it is covered, the in-half uncovers it
// (Wipe.cpp). While a wipe runs it owns the tick.
enum class WipeKind : int32_t { BandSweep = 0, White = 1, Black = 2, None = 3 };
inline constexpr int32_t kWipeTicks[] = {16, 12, 12, 1};  // by WipeKind
// Ticks of a half of that kind; a kind outside the table lasts as long as none.
inline constexpr int32_t WipeDuration(int32_t kind) {
    return kind >= 0 && kind < 4 ? kWipeTicks[kind] : kWipeTicks[static_cast<int>(WipeKind::None)];
}
enum class WipeHalf : int32_t { Out = 0, In = 1 };
enum class WipeStep : int32_t { Running = 0, Done = 1 };

struct WipeState {
    bool active;
    int32_t half;      // WipeHalf
    int32_t step;      // WipeStep
    int32_t kinds[2];  // WipeKind by WipeHalf
    int32_t count;     // ticks of the current half
    int32_t targetMode;
};
