#pragma once

#include <cstdint>

// The game object's main modes and the mode numbers around them (shell/GameTick.cpp).
enum class MainMode : int32_t {
    None = -1,  // before start-up's first change
    Boot = 0,
    Title = 1,
    Field = 2,
    Battle = 3,
    Error = 4,
};

// Mode numbers: current, previous and next, and the request applied at the end of a tick.
struct ModeState {
    int32_t current;
    int32_t previous;
    int32_t next;
    bool forced;
    int32_t returnMode;  // the mode a battle returns to
    const char* errorMessage;
};

inline constexpr int kTickStep = 30;  // the tick accumulator gains this per update and a tick costs it
inline constexpr int kTickCounterModulo = 0x7FFFFFFF;
