// The option setters of the options list: each writes its option word at once and checks the matching button.

#include "game/GameClass.h"
#include "game/shell/App.h"
#include "menu/parts/ConfigListWindow.h"
#include "qelFramework/host/QelView.h"

namespace menu::parts::config {

namespace {

GameOptions& Options() {
    return Game().state.options;
}

// The button of a two-button row that stands for `value`, or -1 (checks none) for a value outside the row.
int PairButton(int value, int forZero, int forOne) {
    if (value == 0) return forZero;
    if (value == 1) return forOne;
    return -1;
}

int SpeedButton(int first, int speed) {
    return speed >= 0 && speed < kSpeedSteps ? first + speed : -1;
}

}  // namespace

void ListWindow::setBattleMode(int mode) {
    Options().battleMode = mode;
    checkOne(kBattleModeWait, kBattleModeActive, PairButton(mode, kBattleModeActive, kBattleModeWait));
}

void ListWindow::setBattleSpeed(int speed) {
    Options().battleSpeed = speed;
    checkOne(kBattleSpeed0, kBattleSpeed0 + kSpeedSteps - 1, SpeedButton(kBattleSpeed0, speed));
}

void ListWindow::setBattleMessageSpeed(int speed) {
    Options().battleMessageSpeed = speed;
    checkOne(kMessageSpeed0, kMessageSpeed0 + kSpeedSteps - 1, SpeedButton(kMessageSpeed0, speed));
}

void ListWindow::setReequip(int reequip) {
    Options().reEquip = reequip;
    checkOne(kReequipOn, kReequipOff, PairButton(reequip, kReequipOff, kReequipOn));
}

void ListWindow::setCursorPosition(int position) {
    Options().cursorMemory = position;
    checkOne(kCursorReset, kCursorMemory, PairButton(position, kCursorReset, kCursorMemory));
}

// Saved games hold the inverted value: 0 means on.
void ListWindow::setObliqueMove(bool on) {
    Options().obliqueMovement = on ? 0 : 1;
    checkOne(kObliqueOn, kObliqueOff, on ? kObliqueOn : kObliqueOff);
}

void ListWindow::setGamePadType(int type) {
    Options().padType = type;
    SetKeyPadType(type);
    checkOne(kPadType0, kPadType1, PairButton(type, kPadType0, kPadType1));
}

void ListWindow::setScreenFix(bool /*fix*/) {}

}  // namespace menu::parts::config
