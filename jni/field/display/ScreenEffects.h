#pragma once

#include <cstdint>

class JobsMenuButton;

// Shake, fade and flash, the timer, the money window and the script buttons (ScreenEffects.cpp,
// ScriptButtons.cpp).

enum class ShakeEnvelope : int32_t { Off = -1, Rising = 0, Steady = 1, Falling = 2 };
enum class ShakeWave : int32_t { Triangle = 0, Sine = 1, Bounce = 2, Random = 3 };

struct ShakeState {
    int32_t envelope = -1;  // ShakeEnvelope
    int32_t wave;           // ShakeWave
    uint8_t everything;     // line byte +12: the shake moves every character
    int32_t time;           // free-running frame count
    int32_t envelopeFrames;
    int32_t envelopeLength;  // 0 endless
    int32_t offsetX;
    int32_t offsetY;
    int32_t amplitudeX;
    int32_t amplitudeY;
    int32_t periodX;  // 0 or less: that axis stays still
    int32_t periodY;
    uint8_t waited;
    uint32_t targets[3];  // bit per character slot 0-71
};

enum class FadeState : int32_t { None = 0, Starting = 1, Running = 2, Held = 3 };
enum class FadeKind : int32_t { Out = 0, In = 1 };

// The nine words of a fade; a copy of the last drawn one is kept for the init mode's draw.
struct FadeInfo {
    int32_t state;  // FadeState
    int32_t nextState;
    int32_t kind;    // FadeKind
    int32_t wipe;    // 0 a colour fade, n the game's wipe n - 1
    int32_t colour;  // 0xRRGGBBAA
    int32_t counter;
    int32_t frames;  // 0 or less: the end state at the first running step
    int32_t flashColour;
    int32_t flashCounter;
};

// What a fade draws: the alpha of a colour fade, and the step handed to the game's wipe (which counts towards
// covered when closing and towards clear when opening). A fade of no frames gives its end state.
int FadeAlpha(const FadeInfo& fade);
int FadeWipeStep(const FadeInfo& fade);

namespace timer_flag {
inline constexpr uint8_t kExists = 0x1;
inline constexpr uint8_t kRunning = 0x2;
inline constexpr uint8_t kShown = 0x4;
inline constexpr uint8_t kCountsUp = 0x8;
inline constexpr uint8_t kOpening = 0x10;
}  // namespace timer_flag
inline constexpr int kTimerOpeningFrames = 15;
inline constexpr int kFramesPerSecond = 30;

// Flag byte and count are kept in the game record.
struct TimerState {
    uint8_t scriptByte;
    uint8_t flags;  // timer_flag
    int32_t count;  // frames
    int32_t opening;
};

inline constexpr int kScriptButtonSlots = 8;
inline constexpr int kScriptButtonIdBit = 0x10000;
inline constexpr int kScriptButtonLifetime = 5;  // frames without being set again

struct ScriptButtonSlot {
    JobsMenuButton* button;  // in the system widget container, which owns it
    int32_t id = -1;         // -1 free
    uint8_t confirm;
    uint8_t followMenu;
    int32_t age;
};

struct ScreenEffects {
    ShakeState shake;
    FadeInfo fade;
    FadeInfo lastDrawnFade;  // survives frames with no draw and frames with several
    TimerState timer;
    uint8_t moneyShown;
    ScriptButtonSlot buttons[kScriptButtonSlots];
};
