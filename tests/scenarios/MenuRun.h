#pragma once

#include <string>

#include "game/GameClass.h"
#include "menu/MenuSystem.h"
#include "tests/support/GameFixture.h"
#include "ui/MenuItem.h"

// The sample game on a 640 x 384 surface (surface pixels are logical units) unless its options give another, played
// through its exports, for the menu scenarios. The field has no map yet, so a test opens the main menu or a save
// point's list itself where the field would, and sets party state where the field's scripts would; everything else goes
// through keys and touches.
class MenuRun {
public:
    // Key-pad bits as the host sends them.
    static constexpr int kConfirm = 0x1, kCancel = 0x2, kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;
    static constexpr int kGridNext = 0x800;

    // An empty save folder gives a fresh one.
    explicit MenuRun(const std::string& saveDirectory = "");
    // A run on other options, such as a pack of its own; a surface of another size should keep the game's aspect,
    // since taps are given in logical units and scaled to it.
    explicit MenuRun(const vyn::test::GameOptions& options);

    vyn::test::GameFixture& run() { return run_; }
    GameClass& game() { return *vyn::test::GameFixture::Game(); }
    menu::MenuSystem& menus() { return menu::MenuSystem::instance_; }
    int screen() { return menus().IsOpen() ? menus().currentType_ : menu::kMenuNone; }
    int mode() { return game().modes.current; }
    // The running screen's first item of the kind (and id, when not negative), or null.
    MenuItem* Find(int kind, int id = -1);

    void Updates(int n) { run_.Step(2 * n); }
    // A pad key pressed for two updates, then a few updates.
    void Key(int bits);
    // A tap of two updates at the logical point, then a few updates.
    void TapAt(float x, float y);
    // Presses the key again until the condition holds; false after `presses` presses.
    bool PressUntil(int bits, const std::function<bool()>& done, int presses = 8);
    // Closes the open message dialog with the key.
    bool Answer(int bits) {
        return PressUntil(bits, [this] { return !DialogOpen(); });
    }
    // Updates until the condition holds after one; false past a bound of updates.
    bool Until(const std::function<bool()>& done, int updates = 120);
    bool AtTitle();
    // From the title's first screen by taps to a new game. New Game (a first tap selects it, a second starts the
    // game) stops the title music and starts the field's first map. The field has no maps yet: the game is put in
    // the field mode and `screen` is opened as the field would open it.
    void NewGameByTouch(menu::eMenuType screen);
    bool DialogOpen() { return game().IsDialogExec(); }
    std::string DialogText();
    std::string Message(int n) { return game().GetSystemMessage(n); }
    // The music's loudness over the next half second: the mean absolute sample.
    double MusicLevel();
    void Screenshot(const char* name) { run_.Gl().SaveScreenshot(name); }

private:
    vyn::test::GameFixture run_;
    float surfacePerUnit_;  // surface pixels per logical unit
};
