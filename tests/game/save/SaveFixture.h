#pragma once

#include <filesystem>
#include <vector>

#include "tests/game/state/RulesFixture.h"

// The rules' game object with "save.bin" in a fresh save folder of its own. Restart() brings up a second game object
// on the same master tables and file, as the next run of the game would find them.
class SaveFixture : public RulesFixture {
protected:
    using Bytes = std::vector<uint8_t>;

    SaveFixture();
    ~SaveFixture() override;

    // The start-up's save steps: the file made to size, the system record read (reset when its magic is wrong) and
    // the slot table read. False when the record could not be read.
    static bool StartUp(GameClass& game);
    // A new game object that has run StartUp.
    GameClass& Restart();

    Bytes FileBytes() const;
    void WriteFileBytes(const Bytes& bytes) const;
    // The next write of "save.bin" fails as on a full device, until Heal().
    void BreakWrites() const;
    void Heal() const;
    // Reads fail: the save folder is gone, until Heal().
    void BreakReads();

    std::filesystem::path folder;

private:
    std::filesystem::path path_;
    void* restarted_ = nullptr;
};

// The signed-byte sum of a range, reckoned apart from the code under test.
int32_t SignedSum(const uint8_t* bytes, int count);
