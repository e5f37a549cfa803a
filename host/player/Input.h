#pragma once

// Turns held keys and buttons into the press and release calls of the pad-input class, and fingers into the touch
// panel's two pointer indices.

#include <cstdint>
#include <map>

namespace player {

// What holds a pad bit down: a key, a controller button or a stick.
enum class InputSource : uint8_t { Keyboard, ControllerButton, ControllerStick };

class PadState {
public:
    // Source `code` of that kind now holds `bits` (0 lets go of it).
    void Hold(InputSource source, uint32_t code, uint32_t bits);
    void Release(InputSource source, uint32_t code) { Hold(source, code, 0); }
    // Everything a controller holds (its instance id is the upper 24 bits of each code).
    void ReleaseController(uint32_t instance);
    void ReleaseAll() { held_.clear(); }

    // What changed since the last call: a bit that two keys hold goes up only when both are let go.
    struct Change {
        uint32_t pressed = 0;
        uint32_t released = 0;
    };
    Change TakeChange();

    // A controller's button or stick as one code.
    static uint32_t ControllerCode(uint32_t instance, uint32_t part) { return (instance << 8) | (part & 0xFF); }

private:
    static uint64_t Key(InputSource source, uint32_t code) { return (static_cast<uint64_t>(source) << 32) | code; }

    std::map<uint64_t, uint32_t> held_;
    uint32_t reported_ = 0;
};

// Gives each finger (and the mouse) one of the touch panel's pointer indices 0 and 1 while it is down.
class TouchPointers {
public:
    static constexpr int kPointers = 2;

    // The index for a finger that went down, or -1 when both are taken.
    int Acquire(int64_t finger);
    // The index of a finger that is down, or -1.
    int Find(int64_t finger) const;
    void Free(int64_t finger);
    void Clear();

private:
    int64_t fingers_[kPointers] = {};
    bool used_[kPointers] = {};
};

}  // namespace player
