/*
 * Keeps what each source holds and reports only the difference in the combined bits, and lends
 * fingers a small set of reusable pointer slots.
 */
#include "host/player/Input.h"

namespace player {

void PadState::Hold(InputSource source, uint32_t code, uint32_t bits) {
    if (bits == 0) {
        held_.erase(Key(source, code));
    } else {
        held_[Key(source, code)] = bits;
    }
}

void PadState::ReleaseController(uint32_t instance) {
    std::erase_if(held_, [instance](const auto& entry) {
        const auto source = static_cast<InputSource>(entry.first >> 32);
        const auto code = static_cast<uint32_t>(entry.first);
        // Keyboard entries are left out because their codes carry no instance: key code 4 shifted
        // by 8 is 0 and would match controller 0.
        return source != InputSource::Keyboard && (code >> 8) == instance;
    });
}

PadState::Change PadState::TakeChange() {
    uint32_t now = 0;
    for (const auto& [source, bits] : held_) now |= bits;
    // With 0011 reported and 0110 held now, pressed is 0100 and released is 0001.
    const Change change{now & ~reported_, reported_ & ~now};
    reported_ = now;
    return change;
}

int TouchPointers::Acquire(int64_t finger) {
    for (int i = 0; i < kPointers; ++i) {
        if (used_[i]) continue;
        used_[i] = true;
        fingers_[i] = finger;
        return i;
    }
    return -1;
}

int TouchPointers::Find(int64_t finger) const {
    for (int i = 0; i < kPointers; ++i) {
        if (used_[i] && fingers_[i] == finger) return i;
    }
    return -1;
}

void TouchPointers::Free(int64_t finger) {
    const int index = Find(finger);
    if (index >= 0) used_[index] = false;
}

void TouchPointers::Clear() {
    for (bool& used : used_) used = false;
}

}  // namespace player
