/*
 * Builds a game object in zero-filled memory, with the memory lists running and g_myApplet set to
 * its app, and takes everything down again at the end of each test. A separate helper lays out
 * boot packs byte by byte.
 */
#include "tests/game/services/GameObjectFixture.h"

#include <cstdlib>
#include <new>

#include "qelFramework/memory/MemoryList.h"

namespace {

GameClass& NewGame(void*& block) {
    block = std::calloc(1, sizeof(GameClass));
    return *new (block) GameClass();
}

void PutLittle32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

GameObjectTest::GameObjectTest() : game(NewGame(block_)), app_{} {
    app_.game = &game;
    g_myApplet = &app_;
    // Memory lists as the shell keeps them, so that scratch texts are freed with the lists.
    initMemoryList();
    startMemoryCtrlUse();
}

GameObjectTest::~GameObjectTest() {
    releaseMemoryListALL();
    endMemoryCtrlUse();
    g_myApplet = nullptr;
    // Placement new has no matching delete, so the destructor is called by hand before the block
    // is freed.
    game.~GameClass();
    std::free(block_);
}

std::vector<uint8_t> BootPackBytes(const std::vector<std::pair<int, std::vector<uint8_t>>>& entries) {
    constexpr int kEntries = 24;
    std::vector<std::vector<uint8_t>> bodies(kEntries);
    for (const auto& [k, bytes] : entries) bodies[k] = bytes;
    std::vector<uint8_t> pack(4 + 4 * (kEntries + 1));
    PutLittle32(pack, 0, kEntries);
    for (int k = 0; k <= kEntries; ++k) {
        // The size before the body is added is the entry's offset: the first is 4 + 4 * 25 = 104.
        // The 25th offset marks the end, and an empty entry shares its offset with the next one.
        PutLittle32(pack, 4 + 4 * k, static_cast<uint32_t>(pack.size()));
        if (k < kEntries) pack.insert(pack.end(), bodies[k].begin(), bodies[k].end());
    }
    return pack;
}
