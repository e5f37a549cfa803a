/*
 * Chooses which widget of a small group owns the pad cursor: widgets mark their slots during a
 * tick, and the next step moves the focus by those marks and then wipes them.
 */
#include "ui/FocusRing.h"

#include "game/GameClass.h"

void FocusRingMark(GameClass& game, const MenuWidget* widget) {
    for (int i = 0; i < game.focusCount && i < kFocusSlots; ++i) {
        if (game.focusWidget[i] == widget) game.focusUpdated[i] = 1;
    }
}

bool FocusRingAllows(const GameClass& game, const MenuWidget* widget) {
    if (game.focusCount <= 0) return true;
    const int i = game.focusIndex;
    return i >= 0 && i < kFocusSlots && game.focusWidget[i] == widget;
}

namespace {

bool Updated(const GameClass& game, int slot) {
    return slot >= 0 && slot < kFocusSlots && game.focusUpdated[slot] == 1;
}

}  // namespace

void FocusRingStep(GameClass& game) {
    const int count = game.focusCount < kFocusSlots ? game.focusCount : kFocusSlots;
    if (count > 0) {
        const int old = game.focusIndex;
        // The last updated slot from the focus onward wins: marks 1, 0, 1 with focus 0 give 2.
        for (int i = game.focusIndex < 0 ? 0 : game.focusIndex; i < count; ++i) {
            if (Updated(game, i)) game.focusIndex = i;
        }
        if (!Updated(game, game.focusIndex)) {
            if (++game.focusIdle > kFocusIdleSteps) {
                game.focusStep = kFocusPrevious;
                // One past the end, so the backward search starts at the last slot.
                game.focusIndex = count;
                game.focusIdle = 0;
            }
        }
        const int dir = game.focusStep == kFocusPrevious ? -1 : game.focusStep == kFocusNext ? 1 : 0;
        if (dir != 0) {
            int tried = 0;
            do {
                // Adding count keeps the remainder from going negative: with three slots, 0 - 1
                // becomes 2.
                game.focusIndex = ((game.focusIndex + dir) % count + count) % count;
                ++tried;
            } while (!Updated(game, game.focusIndex) && tried < count + 1);
            // No slot was updated, so the focus returns to where it stood before this step.
            if (!Updated(game, game.focusIndex)) game.focusIndex = old;
        }
    }
    game.focusStep = kFocusStay;
    for (int32_t& updated : game.focusUpdated) updated = 0;
}

void FocusRingClear(GameClass& game) {
    game.focusIndex = 0;
    game.focusCount = 0;
}
