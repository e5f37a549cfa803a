/*
 * Builds and tears down the surroundings of a data test: a zeroed game object, the global applet
 * pointer, memory lists and a working directory in the temporary folder. These are process-wide,
 * so the destructor puts the old directory path back and clears the pointer, and two fixtures must
 * not live at once.
 */
#include "tests/game/data/DataFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/memory/MemoryList.h"

namespace {

GameClass& ZeroFilledGame(void*& block) {
    // Zeroed memory from calloc has to go back through free, as the destructor does with block_.
    block = std::calloc(1, sizeof(GameClass));
    return *static_cast<GameClass*>(block);
}

}  // namespace

DataFixture::DataFixture() : game(ZeroFilledGame(block_)), app_{} {
    app_.game = &game;
    g_myApplet = &app_;
    // Zero would be a valid position; -1 stands for no open data.
    game.romPosition = -1;
    initMemoryList();
    startMemoryCtrlUse();
    std::memcpy(savedDirectory_, g_WorkingDirectory, kPathSize);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process ID and test name keep parallel runs out of each other's files.
    directory_ =
        std::filesystem::temp_directory_path() / ("vyn-data-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(directory_);
    std::snprintf(g_WorkingDirectory, kPathSize, "%s", directory_.c_str());
}

DataFixture::~DataFixture() {
    releaseMemoryListALL();
    endMemoryCtrlUse();
    std::memcpy(g_WorkingDirectory, savedDirectory_, kPathSize);
    std::filesystem::remove_all(directory_);
    g_myApplet = nullptr;
    std::free(block_);
}

void DataFixture::Store(const std::string& name, const Bytes& bytes) {
    std::ofstream(directory_ / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void DataFixture::Remove(const std::string& name) {
    std::filesystem::remove(directory_ / name);
}

bytearray DataFixture::Copy(const Bytes& bytes) {
    bytearray copy{};
    copy.new_byte(static_cast<int>(bytes.size()));
    // An empty vector may give a null pointer, which memcpy must not get.
    if (!bytes.empty()) std::memcpy(copy.data, bytes.data(), bytes.size());
    return copy;
}

std::vector<uint8_t> Literal(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (int value : values) bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}
