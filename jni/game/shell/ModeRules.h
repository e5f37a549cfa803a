#pragma once

// What a main-mode change at the end of a tick does (GameTick.cpp). Modes are compared as signed numbers, so the
// start-up's -1 counts as below battle.
struct ModeChangeSteps {
    bool applies;         // false: the next mode is the current one and the change is not forced; nothing happens
    bool silenceEffects;  // effect tracks 1 and 2 get silence
    bool endOld;          // the old mode's end hook
    bool initNew;         // the new mode's init hook
};

// A change to the title silences the effects and runs both hooks; one to battle keeps the effects; one to boot or the
// field silences them. Leaving a mode above battle without force skips the init hook of boot, field and battle, and
// an unforced change to a mode above battle changes the numbers alone.
ModeChangeSteps PlanModeChange(int current, int next, bool forced);
