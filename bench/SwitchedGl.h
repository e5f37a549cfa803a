#pragma once

#include <cstdint>

namespace vyn::bench {

// Where the library's GL calls go. The program defines every GL function that the library calls, so that its
// references bind here rather than to the driver: Real forwards each call to the driver, Null returns at once (with
// fresh names from glGenTextures and no error), so that a benchmark measures the game's own work alone.
enum class GlMode { Real, Null };

void SetGlMode(GlMode mode);
GlMode CurrentGlMode();

// glDrawArrays and glDrawElements calls since the program started, in either mode.
uint64_t DrawCalls();

}  // namespace vyn::bench
