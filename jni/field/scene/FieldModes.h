#pragma once

#include <cstdint>

class JobsMenuButton;
class JobsMenuListControl;
class JobsMenuSlidePad;
class MenuWidget;

// The field's mode machine and on-screen controls (FieldScene.cpp, FieldControls.cpp, FieldPause.cpp).

// Mode codes: main mode in the upper 16 bits, sub-mode in the lower 16.
enum class FieldMode : int32_t {
    None = 0,
    InitSelect = 0x10000,
    InitLoad = 0x10001,
    InitContinue = 0x10002,
    InitReload = 0x10003,
    Main = 0x20000,
    MainWait = 0x20100,
    MainSelect = 0x20101,
    MainItemSelect = 0x20102,
    MainPause = 0x20103,
    MainEnd = 0x21000,
    MenuPauseSelect = 0x30000,
    MenuPauseEdit = 0x30001,
    MenuPauseShop = 0x30002,
    MenuPauseNameInput = 0x30003,
    MenuPauseHelp = 0x30004,
    MenuPauseSave = 0x30005,
    MenuPauseClear = 0x30006,
    MenuPauseWorldMap = 0x30007,
    MenuPauseMain = 0x30100,
    MenuPauseEnd = 0x31000,
    BattlePauseInit = 0x40000,
    BattlePauseInit2 = 0x40001,
    BattlePauseFade = 0x40002,
    BattlePauseToBattle = 0x40004,
    BattlePauseMain = 0x40100,
    BattlePauseEnd = 0x41000,
    ScenePauseSound = 0x60000,
    ScenePauseMessage = 0x60001,
    ScenePauseMain = 0x60100,
    ScenePauseEnd = 0x61000,
    StatisticsPause = 0x70000,
    EndToTitle = 0x100000,
    EndEnd = 0x101000,
};

// Main modes: the upper 16 bits.
enum class FieldMainMode : int32_t {
    Init = 0x1,
    Main = 0x2,
    MenuPause = 0x3,
    BattlePause = 0x4,
    ScenePause = 0x6,
    StatisticsPause = 0x7,
    End = 0x10,
};

inline constexpr int32_t ToCode(FieldMode mode) {
    return static_cast<int32_t>(mode);
}
inline constexpr int32_t MainModeOf(int32_t code) {
    return code >> 16;
}  // compared as signed shifts
inline constexpr int32_t SubModeOf(int32_t code) {
    return static_cast<int32_t>(static_cast<uint32_t>(code) & 0xFFFF);
}
inline constexpr bool IsMainMode(int32_t code, FieldMainMode main) {
    return MainModeOf(code) == static_cast<int32_t>(main);
}

struct FieldModeState {
    int32_t previous;
    int32_t param;
    int32_t nextParam;
    int32_t framesInMode;
    int32_t framesSinceInit;
    int32_t framesInMain;  // also the chip animation clock
    int32_t phase;
    int32_t phaseFrames;
};

// Key words of the field (the game's key bits).
namespace field_key {
inline constexpr int32_t kUp = 0x20000;
inline constexpr int32_t kLeft = 0x10000;
inline constexpr int32_t kRight = 0x40000;
inline constexpr int32_t kDown = 0x80000;
inline constexpr int32_t kDirections = 0xF0000;
inline constexpr int32_t kConfirm = 0x100020;
inline constexpr int32_t kAction = 0x100000;
inline constexpr int32_t kSave = 0x200000;
inline constexpr int32_t kBack = 0x400000;
inline constexpr int32_t kAdvanced = 0x800000;  // set by a message advance
inline constexpr int32_t kWorldMap = 0x1000000;
inline constexpr int32_t kPause = 0x4000000;  // the pause key, also leaves main_pause
inline constexpr int32_t kQuit = 0x8000000;
inline constexpr int32_t kSentenceAny = 0x1F03FE;
inline constexpr int32_t kMapNameAny = 0xDF0174;
}  // namespace field_key

// Widget item IDs of the on-screen controls.
namespace field_button {
inline constexpr int kSlidePad = 1;
inline constexpr int kMenu = 2;
inline constexpr int kSave = 3;
inline constexpr int kToggle = 100;
inline constexpr int kBoard = 200;
inline constexpr int kLeave = 201;
inline constexpr int kWorldMap = 202;
inline constexpr int kAction = 203;
inline constexpr int kCount = 7;
inline constexpr int kAlphaFull = 216;
inline constexpr int kIconMenu = 286;
inline constexpr int kIconToggle = 255;
inline constexpr int kIconBoard = 257;
inline constexpr int kIconLeave = 259;
inline constexpr int kIconAction = 291;
}  // namespace field_button

enum FieldButtonIndex : int32_t {
    kButtonMenu = 0,
    kButtonSave = 1,
    kButtonToggle = 2,
    kButtonBoard = 3,
    kButtonLeave = 4,
    kButtonAction = 5,
    kButtonWorldMap = 6,
};

struct FieldControls {
    int32_t frames;      // control frame counter
    MenuWidget* system;  // owns the slide pad, the buttons and the script buttons
    JobsMenuSlidePad* slidePad;
    JobsMenuButton* buttons[field_button::kCount];  // FieldButtonIndex
    int32_t alpha[field_button::kCount];
    uint8_t touchHandled;
    uint8_t toggled;
    int32_t selectedEvent;
    MenuWidget* second;  // holds the choice list
    JobsMenuListControl* list;
    int32_t countdown;
    int32_t available;  // bits 1 << FieldButtonIndex of the ride and action buttons that may show
};

// The pauses and the small per-frame bytes of the scene.
struct FieldPauseState {
    uint8_t helpVariant;
    int32_t statisticsPhase;
    int32_t statisticsFrames;
    int32_t scenePauseFrames;
    uint8_t particles;  // the scripts' particle burst
    uint8_t loadClearedByte;
    uint8_t perFrameByte;  // cleared before the characters move
    uint8_t perFrameByteCopy;
    uint8_t initClearedByte;
    uint8_t suspendWritten;  // the suspend record was written on this map
};
