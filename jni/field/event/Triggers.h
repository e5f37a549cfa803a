#pragma once

#include <cstdint>

// Triggers: small (type, parameter) records queued during a frame and emptied at a fixed point of the next; waits:
// what a waiting event's stack waits for (Triggers.cpp).

inline constexpr int kTriggerQueueCapacity = 32;  // a 33rd trigger of a frame is dropped

enum TriggerType : int32_t {
    kTriggerNone = 0,
    kTriggerWaitEnd = 1,
    kTriggerKeyPush = 2,
    kTriggerKeyTrigger = 3,
    kTriggerFadeEnd = 4,
    kTriggerFadeOutEnd = 5,
    kTriggerFadeInEnd = 6,
    kTriggerSelectEnd = 7,
    kTriggerBattleEnd = 8,
    kTriggerMessageEnd = 9,
    kTriggerSentenceEnd = 10,
    kTriggerBgmFadeEnd = 12,
    kTriggerFlashEnd = 13,
    kTriggerPaletteEnd = 14,
    kTriggerShakeEnd = 15,
    kTriggerEffectEnd = 16,
    kTriggerOverEffectEnd = 17,
    kTriggerPlayerMoveEnd = 19,
    kTriggerActorMoveEnd = 20,
    kTriggerActorActionAllEnd = 21,
    kTriggerAutoMoveEnd = 22,
    kTriggerControlMoveEnd = 23,
    kTriggerOblique = 24,
    kTriggerActiveHit = 25,
    kTriggerPassiveHit = 26,
    kTriggerRangeInTrigger = 27,
    kTriggerRangeInAlways = 28,
    kTriggerRangeInSelect = 29,
    kTriggerEventSelect = 30,
    kTriggerResume = 31,
    kTriggerMenuPauseEnd = 32,
    kTriggerMapZoomEnd = 33,
    kTriggerScenePauseEnd = 34,
    kTriggerSoundEnd = 35,
    kTriggerStatisticsEnd = 36,
    kTriggerNotWaiting = 37,  // the trigger of wait type 0; never raised
};

enum WaitType : int32_t {
    kWaitNone = 0,
    kWaitFrame = 1,
    kWaitKey = 2,
    kWaitFade = 3,
    kWaitYesNo = 4,
    kWaitSelect = 5,
    kWaitItemSelect = 6,
    kWaitBattle = 7,
    kWaitMessage = 8,
    kWaitSentence = 9,
    kWaitBgmFade = 11,
    kWaitFlash = 12,
    kWaitPalette = 13,
    kWaitShake = 14,
    kWaitEffect = 15,
    kWaitOverEffect = 16,
    kWaitCharaMove = 17,
    kWaitCharaActionAll = 18,
    kWaitOblique = 19,
    kWaitMenuPause = 20,
    kWaitMapZoom = 21,
    kWaitSound = 22,
    kWaitScenePause = 23,
    kWaitStatistics = 24,
};
inline constexpr int kWaitTypeCount = 25;

struct TriggerRecord {
    int32_t type;  // TriggerType
    int32_t param;
};

struct TriggerQueue {
    TriggerRecord records[kTriggerQueueCapacity];
    int32_t count;
};

// One per event of the table; the wait of the event's stack as a whole.
struct WaitRecord {
    int32_t ownIndex;
    int32_t type;  // WaitType, 0 not waiting
    int32_t param;
    int32_t rangeState;  // used by the range-event check
};

// The key wait's parameter: key bits 0-7, variable index 8-23, variable kind 24-31 (read unsigned).
inline constexpr uint32_t KeyWaitParamToKeyFlags(uint32_t param) {
    return param & 0xFF;
}
inline constexpr uint32_t KeyWaitParamToVariableIndex(uint32_t param) {
    return (param >> 8) & 0xFFFF;
}
inline constexpr uint32_t KeyWaitParamToVariableType(uint32_t param) {
    return param / 0x1000000u;
}
