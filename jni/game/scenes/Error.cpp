// The error mode: the dead end for a failure the game cannot recover from. It shows its message on black until the
// application ends, drawing only through the deferred 2D list. Game thread only.

#include "game/GameClass.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 384;
constexpr int kBackgroundLayer = 0;
constexpr int kMessageLayer = 1;
constexpr int kOpaqueBlack = 0x000000FF;
constexpr int kWhiteText = -1;
constexpr int kMessageX = 228;
constexpr int kMessageY = 288;

}  // namespace

void GameClass::ErrorSceneInit() {
    sound.ReserveBGM(0, false);
}

// The list keeps its items until the next tick begins, so every frame shows the message.
void GameClass::ErrorScene() {
    ReserveSoft(0, 3);
    if (KeyTrigger(static_cast<int>(Key::Back))) Terminate();
    sprites.BoxFSet(0, 0, kScreenWidth, kScreenHeight, kBackgroundLayer, kOpaqueBlack);
    if (modes.errorMessage != nullptr) {
        sprites.StrBreakSet(modes.errorMessage, kMessageX, kMessageY, kMessageLayer, kWhiteText);
    }
}

int GameClass::Terminate() {
    WriteSystemSaveDate();
    FlushSystemSave();
    terminate();
    return 1;
}
