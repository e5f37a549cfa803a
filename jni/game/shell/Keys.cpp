/*
 * Turns the app's collected key words into the held, trigger and repeat words that one tick reads.
 * SetKeyData must run once at the start of each tick; the Add and Del methods then adjust the
 * result until the next call overwrites it.
 */
#include "game/GameClass.h"
#include "game/shell/App.h"
#include "game/shell/KeyWords.h"

uint32_t MapKeyPadBits(uint32_t padBits) {
    uint32_t keys = 0;
    for (const KeyPadMapping& mapping : kKeyPadMap) {
        if ((padBits & static_cast<uint32_t>(mapping.padBit)) != 0) keys |= mapping.keys.ToWord();
    }
    return keys;
}

void GameClass::SetKeyData() {
    const uint32_t pressed = app->pendingNewKeys | app->newKeys;
    const uint32_t held = app->pendingHeldKeys | app->heldKeys;
    app->heldKeys = held;
    keys.held = held;
    keys.trigger = pressed;
    app->newKeys = 0;
    keys.repeat = 0;
    // Any new press restarts the repeat. A key pressed at tick 0 and held repeats at ticks 0, 12,
    // 16, 20 and so on; if the held word differs from repeatKey, nothing repeats.
    if (pressed != 0) {
        keys.repeat = pressed;
        keys.repeatKey = pressed;
        keys.repeatCountdown = kRepeatDelay;
    } else if (held != 0 && held == keys.repeatKey) {
        keys.repeatCountdown = keys.repeatCountdown > 0 ? keys.repeatCountdown - 1 : 0;
        if (keys.repeatCountdown == 0) {
            keys.repeat = held;
            keys.repeatCountdown = kRepeatInterval;
        }
    }
    app->pendingNewKeys = 0;
    app->pendingHeldKeys = 0;
}

void GameClass::AddTrigger(int bits) {
    keys.trigger |= static_cast<uint32_t>(bits);
}

void GameClass::AddKeyState(int bits) {
    keys.held |= static_cast<uint32_t>(bits);
}

void GameClass::DelTrigger(int bits) {
    keys.trigger &= ~static_cast<uint32_t>(bits);
}

void GameClass::ClearKeyData() {
    keys.held = 0;
    keys.trigger = 0;
    keys.repeat = 0;
    // With repeatKey at 0, a key still held cannot repeat until there is a new press.
    keys.repeatKey = 0;
}

// The lowest digit wins: with 2 and 5 held it returns 2.
int GameClass::GetInputKey() const {
    for (int digit = 0; digit <= 9; ++digit) {
        if ((keys.held & (static_cast<uint32_t>(Key::Digit0) << digit)) != 0) return digit;
    }
    return -1;
}

void GameClass::ReserveSoft(int left, int right) {
    softKeys[0] = left;
    softKeys[1] = right;
}

int GameClass::GetSoft(int index) const {
    return index == 0 || index == 1 ? softKeys[index] : 0;
}

void GameClass::SyncSoftKey() {}
