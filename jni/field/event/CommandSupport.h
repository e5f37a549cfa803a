#pragma once

#include <cstdint>

#include "field/FieldClass2.h"

// Small pieces shared by the script command handlers (Commands*.cpp).
namespace script_command {

// A wait that also holds the field in its main-wait mode (the player stands still while a synchronous event waits).
inline void WaitInMain(Registry& registry, int type, int param = 0, bool compulsory = false) {
    FieldClass2::SetRegistryWait(registry, type, param);
    FieldClass2::SetRegistryModeChange(registry, ToCode(FieldMode::MainWait), compulsory);
}

// A wait whose field mode change applies to an asynchronous event as well.
inline void WaitInMode(Registry& registry, int type, FieldMode mode) {
    FieldClass2::SetRegistryWait(registry, type, 0);
    FieldClass2::SetRegistryModeChangeCompulsion(registry, ToCode(mode));
}

inline bool Bit(int value, int bit) {
    return (static_cast<uint32_t>(value) >> bit & 1u) != 0;
}

// Colour bytes r, g, b, a at the offset as 0xRRGGBBAA.
inline int32_t ReadColour(const ScriptLine& line, int offset) {
    return static_cast<int32_t>(static_cast<uint32_t>(line.B(offset)) << 24 |
                                static_cast<uint32_t>(line.B(offset + 1)) << 16 |
                                static_cast<uint32_t>(line.B(offset + 2)) << 8 | line.B(offset + 3));
}

}  // namespace script_command
