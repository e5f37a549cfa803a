#pragma once

#include <cstdint>

// The one modal dialog of the game core and the numeric input dialog (Dialog.cpp).
enum class DialogType : int32_t { Message = 0, TwoChoices = 1, ThreeChoices = 2 };
enum class DialogStep : int32_t { Opening = 0, Running = 1, Closing = 2 };
enum class DialogKeyMode : int32_t { NoSoftKeys = 0, BackConfirms = 1, BackCancels = 2, Custom = 10 };

// Results and choices. A custom answer of 3 ends the application.
inline constexpr int32_t kDialogYes = 100;  // also the first choice and an acknowledged message
inline constexpr int32_t kDialogNo = 101;
inline constexpr int32_t kDialogThird = 102;
inline constexpr int32_t kDialogCancel = 103;
inline constexpr int32_t kDialogTerminateAnswer = 3;
inline constexpr int kTextWrapWidth = 640;

struct DialogState {
    bool open;
    bool remain;    // keep drawing after it closed; cleared by StartDialog and every scene end
    int32_t type;   // DialogType
    int32_t step;   // DialogStep
    char* title;    // owned copy, memory list 1
    char* message;  // owned copy, memory list 1
    int32_t result;
    int32_t choice;
    int32_t keyMode;  // DialogKeyMode
    bool dim;
    int32_t selectSound;  // -1 none
    int32_t customAnswers[2];
};

inline constexpr int kInputDigitsMax = 8;
struct InputDialogState {
    bool open;
    bool done;
    int32_t value;
    int32_t minimum;
    int32_t spare;
    int32_t digitCount;
    int32_t cursor;
    int32_t digits[kInputDigitsMax];  // least significant first
};
