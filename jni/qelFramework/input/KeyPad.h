#pragma once

#include <cstdint>

#include "qelFramework/Flags.h"

// Hardware key events from the host's pad-input class collected into per-update key words. The view holds the one
// key pad; render thread only (KeyPad.cpp).

// Key bits as the host sends them.
enum class PadKey : uint32_t {
    Confirm = 0x1,
    Cancel = 0x2,
    Start = 0x4,  // both Start and Pause pause the game
    Pause = 0x8,  // lasts at most two updates per press
    Right = 0x10,
    Left = 0x20,
    Up = 0x40,
    Down = 0x80,
    TabNext = 0x100,
    TabPrevious = 0x200,
    GridPrevious = 0x400,
    GridNext = 0x800,
    KeepConfirm = 0x1000,  // keeps Confirm from being swapped; maps to no game key
    Function = 0x2000,
    Quit = 0x4000,
};
DECLARE_FLAGS(PadKeys, PadKey);

inline constexpr PadKeys kPadDirections = PadKey::Right | PadKey::Left | PadKey::Up | PadKey::Down;

class QelKeyPad {
public:
    // Pad type 0 as sent; 1 swaps Confirm and Cancel.
    enum PadType : int32_t { kPadNormal = 0, kPadSwapped = 1 };

    QelKeyPad();
    void Initialize();
    void Clear();
    void SetKeyPadType(int type);
    int GetKeyPadType() const { return padType; }
    void OnPressKey(int bits);
    void OnReleaseKey(int bits);
    void Update();

    // Held according to the events since the last update.
    PadKeys raw;
    PadKeys held;
    PadKeys pressed;
    PadKeys released;
    // Directions to treat as pressed again this update.
    PadKeys repeat;
    int32_t repeatCount;
    int32_t repeatDelay;
    int32_t repeatInterval;
    int32_t padType;
};
