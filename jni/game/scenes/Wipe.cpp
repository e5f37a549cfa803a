// Screen wipes: the out-half covers the screen, the main mode changes at its end while the screen is covered, and
// the in-half uncovers it. Game thread only.

#include "game/GameClass.h"

void GameClass::SetWipe(int mode, int outKind, int inKind) {
    constexpr int none = static_cast<int>(WipeKind::None);
    if (outKind == none && inKind == none) {
        ModeChange(mode, true);
        return;
    }
    wipe.active = true;
    wipe.half = static_cast<int32_t>(WipeHalf::Out);
    wipe.step = static_cast<int32_t>(WipeStep::Running);
    wipe.kinds[0] = outKind;
    wipe.kinds[1] = inKind;
    wipe.count = 0;
    wipe.targetMode = mode;
}

void GameClass::WipeExec() {
    if (!wipe.active) return;
    const bool outHalf = wipe.half == static_cast<int32_t>(WipeHalf::Out);
    if (wipe.step == static_cast<int32_t>(WipeStep::Running)) {
        ++wipe.count;
        if (wipe.count >= WipeDuration(wipe.kinds[outHalf ? 0 : 1])) {
            wipe.step = static_cast<int32_t>(WipeStep::Done);
            ModeChange(wipe.targetMode);
        }
        return;
    }
    if (outHalf && wipe.kinds[1] != static_cast<int32_t>(WipeKind::None)) {
        wipe.half = static_cast<int32_t>(WipeHalf::In);
        wipe.count = 0;
        wipe.step = static_cast<int32_t>(WipeStep::Running);
        return;
    }
    wipe.active = false;
}
