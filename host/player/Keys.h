#pragma once

// Which keyboard keys and controller buttons stand for which bits of the pad-input class, and the key list that
// --help prints.

#include <SDL.h>

#include <cstdint>
#include <string>

namespace player {

// The key pad's bits as the pad-input class carries them; the comment says what the game makes of each.
enum PadBit : uint32_t {
    kPadConfirm = 0x1,
    kPadCancel = 0x2,
    kPadPause = 0x4,     // pause
    kPadPauseTap = 0x8,  // pause, held for two updates at most per press
    kPadRight = 0x10,
    kPadLeft = 0x20,
    kPadUp = 0x40,
    kPadDown = 0x80,
    kPadNextTab = 0x100,
    kPadPreviousTab = 0x200,
    kPadGridFirst = 0x400,
    kPadGridSecond = 0x800,
    kPadExtra = 0x2000,
    kPadQuit = 0x4000,
};

// Past this deflection (of 32767) a stick counts as a direction key.
inline constexpr int kStickThreshold = 16000;

uint32_t KeyboardBits(SDL_Scancode key);
uint32_t ControllerButtonBits(SDL_GameControllerButton button);
// The direction bits of a stick at (x, y), y growing downwards.
uint32_t StickBits(int x, int y);

// One line per key, for --help.
std::string KeyHelp();

}  // namespace player
