/*
 * Gives each test a fresh temporary save folder and runs the game's save start-up in it. It can
 * also start a second game object on the same file, read and replace the file's bytes directly,
 * and make reads or writes fail. The save directory is a global that the game's file functions
 * use, so it is set before start-up, and Heal points it back after BreakReads.
 */
#include "tests/game/save/SaveFixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "qelFramework/host/HostBridge.h"

namespace fs = std::filesystem;

SaveFixture::SaveFixture() {
    std::string pattern = (fs::temp_directory_path() / "vyn-save-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern has to be writable.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    path_ = folder / "save.bin";
    std::snprintf(g_SaveDirectory, kPathSize, "%s", folder.c_str());
    std::snprintf(g_WorkingDirectory, kPathSize, "%s", folder.c_str());
    game.master.loaded = true;
    // With four scenarios the highest number that can be shown is 3.
    game.story.scenarioCount = 4;
    EXPECT_TRUE(StartUp(game));
}

SaveFixture::~SaveFixture() {
    Heal();
    fs::remove_all(folder);
    std::free(restarted_);
}

bool SaveFixture::StartUp(GameClass& g) {
    // The file has to exist at full size before the system record is read from it, and that record
    // has to be valid before the slot table is read and the result flushed.
    if (makeSaveFile(kSaveFileName, kSaveFileSize) != 1) return false;
    if (!g.InitSystemSaveBuffer()) return false;
    if (g.systemSave.Magic() != kSystemRecordMagic) g.ResetSystemSave();
    g.LoadSaveInfo(true);
    g.FlushSystemSave();
    return true;
}

GameClass& SaveFixture::Restart() {
    // Frees the object of an earlier Restart, so references to that one must not be used any more.
    std::free(restarted_);
    // The game object is plain zeroed memory with no constructor run, which is why it is released
    // with free and no destructor.
    restarted_ = std::calloc(1, sizeof(GameClass));
    auto& next = *static_cast<GameClass*>(restarted_);
    // Tables are taken over but no game state, so whatever the new object knows of a game comes
    // from the file.
    next.master = game.master;
    next.story = game.story;
    for (int id = 0; id < kMemberCount; ++id) next.state.members[id].id = id;
    next.SetUseItemBagNo(0);
    EXPECT_TRUE(StartUp(next));
    return next;
}

SaveFixture::Bytes SaveFixture::FileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void SaveFixture::WriteFileBytes(const Bytes& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when the function returns.
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SaveFixture::BreakWrites() const {
    // Saving goes through this temporary name. /dev/full can be opened but refuses written data
    // for lack of space. A link that is still there makes create_symlink throw, so remove it
    // before breaking writes again.
    fs::create_symlink("/dev/full", folder / "save.bin.tmp");
}

void SaveFixture::BreakReads() {
    std::snprintf(g_SaveDirectory, kPathSize, "%s", (folder / "missing").c_str());
}

void SaveFixture::Heal() const {
    // With an error code, removing a link that is not there does not throw.
    std::error_code ignored;
    fs::remove(folder / "save.bin.tmp", ignored);
    std::snprintf(g_SaveDirectory, kPathSize, "%s", folder.c_str());
}

int32_t SignedSum(const uint8_t* bytes, int count) {
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += bytes[i] >= 128 ? bytes[i] - 256 : bytes[i];
    return static_cast<int32_t>(sum);
}
