#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/GameClass.h"
#include "menu/MenuSystem.h"
#include "tests/support/GameFixture.h"

// The sample game on a 640 x 384 surface (surface pixels are logical units), brought to its title; the tests open
// menu screens from there as the field would, and play them with taps and pad keys.
class MenuScreenFixture : public ::testing::Test {
protected:
    // Key-pad bits as the host sends them.
    static constexpr int kPadConfirm = 0x1;
    static constexpr int kPadLeft = 0x20;

    MenuScreenFixture();

    GameClass& game() { return *vyn::test::GameFixture::Game(); }
    menu::MenuSystem& menus() { return menu::MenuSystem::instance_; }
    int screen() { return menus().IsOpen() ? menus().currentType_ : menu::kMenuNone; }

    void Open(menu::eMenuType type);
    // A touch down for two updates at the logical point, then up, then a few updates.
    void TapAt(float x, float y);
    void Updates(int n) { run_.Step(2 * n); }
    // Updates until the game's dialog is open; false past a bound.
    bool WaitForDialog();
    // The open dialog's text, or empty.
    std::string DialogText();
    std::string SystemMessage(int n) { return game().GetSystemMessage(n); }
    // Closes an open message dialog with the confirm key and lets the screen go on.
    void Acknowledge();
    // Writes of "save.bin" fail as on a full device, until HealWrites.
    void BreakWrites();
    void HealWrites();

    vyn::test::GameFixture run_;
};
