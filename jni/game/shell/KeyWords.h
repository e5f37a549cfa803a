#pragma once

#include <cstdint>

#include "qelFramework/Flags.h"
#include "qelFramework/input/KeyPad.h"

// The game's key words: one bit per logical key, read as held, pressed this tick and pressed with auto-repeat
// (Keys.cpp). The key pad's bits are mapped onto them by the main scene; the field adds bits for its on-screen
// buttons through the shell's pending words.
enum class Key : uint32_t {
    Digit0 = 0x1,  // the numeric-pad digits 0 .. 9 are bits 0 .. 9
    Digit2 = 0x4,
    Digit4 = 0x10,
    Digit5 = 0x20,
    Digit6 = 0x40,
    Digit8 = 0x100,
    Digit9 = 0x200,
    PreviousTab = 0x400,
    NextTab = 0x800,
    Confirm = 0x1000,  // widgets and battle menus
    Cancel = 0x2000,   // widgets and battle menus
    GridPrevious = 0x4000,
    GridNext = 0x8000,
    Left = 0x10000,
    Up = 0x20000,
    Right = 0x40000,
    Down = 0x80000,
    Decide = 0x100000,   // the field, dialogs, title and boot
    SoftKey = 0x200000,  // the field's save button
    Back = 0x400000,     // the host's back key, the field's menu button
    MessageWindow = 0x800000,
    WorldMap = 0x1000000,
    Pause = 0x4000000,
    Quit = 0x8000000,
    PadExtra = 0x40000000,
};
DECLARE_FLAGS(Keys, Key);

inline constexpr uint32_t kDigitKeys = 0x3FF;
inline constexpr uint32_t kKeyDecide = 0x100020;  // decide or digit 5
inline constexpr uint32_t kKeyUp = 0x20004;       // as the field tests them: direction or digit 2, 8, 4, 6
inline constexpr uint32_t kKeyDown = 0x80100;
inline constexpr uint32_t kKeyLeft = 0x10010;
inline constexpr uint32_t kKeyRight = 0x40040;
inline constexpr uint32_t kKeyLeftRight = 0x50050;
inline constexpr uint32_t kKeyAnyButSoftAndBack = 0xFF9FFFFF;

inline constexpr int kRepeatDelay = 12;  // ticks of holding before the first repeat
inline constexpr int kRepeatInterval = 4;

// The key pad's raw bits and the game keys each gives (held and pressed alike). Bits not listed give nothing.
struct KeyPadMapping {
    PadKey padBit;
    Keys keys;
};
inline constexpr KeyPadMapping kKeyPadMap[] = {
    {PadKey::Confirm, Key::Confirm | Key::Decide},
    {PadKey::Cancel, Key::Cancel},
    {PadKey::Start, Key::Pause},
    {PadKey::Pause, Key::Pause},
    {PadKey::Right, Key::Right},
    {PadKey::Left, Key::Left},
    {PadKey::Up, Key::Up},
    {PadKey::Down, Key::Down},
    {PadKey::TabNext, Key::NextTab},
    {PadKey::TabPrevious, Key::PreviousTab},
    {PadKey::GridPrevious, Key::GridPrevious},
    {PadKey::GridNext, Key::GridNext},
    {PadKey::Function, Key::PadExtra},
    {PadKey::Quit, Key::Quit},
};
uint32_t MapKeyPadBits(uint32_t padBits);

// The game object's key state.
struct KeyState {
    uint32_t held;
    uint32_t trigger;
    uint32_t repeat;
    uint32_t repeatKey;  // the word last newly pressed
    uint32_t repeatCountdown;
};
