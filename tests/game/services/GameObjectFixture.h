#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"

// A game object as the shell makes it (one zero-filled block, value-initialised in place) and published through
// g_myApplet, for the services that reach the game through it. The framework members are not started here.
class GameObjectTest : public ::testing::Test {
private:
    void* block_;  // first, so that it is set before `game` refers into it

protected:
    GameObjectTest();
    ~GameObjectTest() override;

    GameClass& game;

private:
    App app_;
};

// A boot pack of the 24 entries, each given by its bytes (missing ones empty), behind the little-endian entry count
// and offsets.
std::vector<uint8_t> BootPackBytes(const std::vector<std::pair<int, std::vector<uint8_t>>>& entries);
