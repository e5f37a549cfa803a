#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameClass.h"
#include "game/shell/App.h"

// A game object as the shell makes it (one zero-filled block) with memory lists on, and a storage directory of the
// test's own from which the file manager reads plain files.
class DataFixture : public ::testing::Test {
private:
    void* block_;  // first, so that it is set before `game` refers into it

protected:
    using Bytes = std::vector<uint8_t>;

    DataFixture();
    ~DataFixture() override;

    // A file of the storage directory.
    void Store(const std::string& name, const Bytes& bytes);
    void Remove(const std::string& name);
    bytearray Copy(const Bytes& bytes);

    GameClass& game;

private:
    App app_;
    std::filesystem::path directory_;
    char savedDirectory_[256];
};

// Bytes from a list of values: each value one byte.
std::vector<uint8_t> Literal(std::initializer_list<int> values);
