#include "qelFramework/input/KeyPad.h"

namespace {

constexpr int32_t kRepeatDelay = 20;
constexpr int32_t kRepeatInterval = 3;

}  // namespace

QelKeyPad::QelKeyPad() : repeatDelay(kRepeatDelay), repeatInterval(kRepeatInterval), padType(kPadNormal) {
    Clear();
}

void QelKeyPad::Initialize() {
    Clear();
}

void QelKeyPad::Clear() {
    raw = {};
    held = {};
    pressed = {};
    released = {};
    repeat = {};
    repeatCount = 0;
}

void QelKeyPad::SetKeyPadType(int type) {
    padType = type;
    Clear();
}

namespace {

// With the swapped layout, Confirm arrives as Cancel and Cancel as Confirm; KeepConfirm keeps a Confirm as it is.
// The swapped keys are set or cleared in raw at once; the rest of the bits are returned for the caller to apply.
PadKeys SwapFaceKeys(int32_t padType, PadKeys incoming, PadKeys& raw, bool down) {
    if (padType != QelKeyPad::kPadSwapped) return incoming;
    PadKeys rest = incoming;
    if (incoming.Has(PadKey::Confirm) && !incoming.Has(PadKey::KeepConfirm)) {
        rest.Clear(PadKey::Confirm);
        raw.Set(PadKey::Cancel, down);
    }
    if (incoming.Has(PadKey::Cancel)) {
        rest.Clear(PadKey::Cancel);
        raw.Set(PadKey::Confirm, down);
    }
    return rest;
}

}  // namespace

void QelKeyPad::OnPressKey(int bits) {
    raw |= SwapFaceKeys(padType, PadKeys::FromWord(bits), raw, true);
}

void QelKeyPad::OnReleaseKey(int bits) {
    raw.Clear(SwapFaceKeys(padType, PadKeys::FromWord(bits), raw, false));
}

void QelKeyPad::Update() {
    const PadKeys old = held;
    PadKeys cur = raw;
    // Pause counts for two updates per press, even while the key stays down.
    if (old.Has(PadKey::Pause)) raw.Clear(PadKey::Pause);
    if (cur.HasAll(PadKey::Left | PadKey::Right)) cur.Clear(PadKey::Right);
    if (cur.HasAll(PadKey::Up | PadKey::Down)) cur.Clear(PadKey::Up);
    held = cur;
    repeat = {};

    const PadKeys directions = cur & kPadDirections;
    if (directions.None() || directions != (old & kPadDirections)) {
        repeatCount = 0;
    } else {
        ++repeatCount;
        if (repeatCount >= repeatDelay + repeatInterval) repeatCount = repeatDelay;
        if (repeatCount == 1 || repeatCount == repeatDelay) repeat = directions;
    }
    pressed = cur.Without(old);
    released = old.Without(cur);
}
