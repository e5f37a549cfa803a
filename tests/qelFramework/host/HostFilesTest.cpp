/*
 * Checks the save and storage calls of the host bridge against real files. Each test works in its
 * own temporary folder, to which both g_SaveDirectory and g_WorkingDirectory point, so a file put
 * there by the save calls can be read back through the storage calls under the same name. A test
 * sets the scene with Write, calls the bridge, and compares what Read then finds on disk. New
 * content is expected to pass through a copy with .tmp added to its name, which is gone once a
 * call has succeeded; the failure test attacks exactly that copy.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "qelFramework/host/HostBridge.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Byte i is first + 7 * i, modulo 256, so Pattern(4, 50) is 50, 57, 64, 71. Neighbours differ, and
// a shifted, cut or zeroed stretch therefore shows in a comparison.
Bytes Pattern(size_t size, uint8_t first = 1) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i * 7);
    return bytes;
}

// The save and storage directories in a fresh folder of their own.
class HostFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vyn-files-XXXXXX").string();
        // mkdtemp rewrites the six X in place, so it needs the string's own writable buffer, and
        // folder can be set only after it.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::snprintf(g_SaveDirectory, kPathSize, "%s", folder.c_str());
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", folder.c_str());
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path At(const char* name) const { return folder / name; }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the bridge looks. An existing file is truncated first.
    void Write(const char* name, const Bytes& bytes) const {
        std::ofstream(At(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // A missing file gives an empty vector, just as an empty file does. Tests that need the
    // difference ask fs::exists.
    Bytes Read(const char* name) const {
        std::ifstream in(At(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // The whole-file saveFile takes over the array it is given and deletes it, so the data must
    // come from new[] and every such call needs a fresh copy.
    static char* ArrayCopy(const Bytes& bytes) {
        char* data = new char[bytes.size()];
        std::memcpy(data, bytes.data(), bytes.size());
        return data;
    }

    fs::path folder;
};

TEST_F(HostFiles, MakingTheSaveFileKeepsWhatItHolds) {
    // A byte of Pattern depends only on its index, so Pattern(64) is also the first 64 bytes of
    // Pattern(100): the too long row expects a plain cut.
    const struct {
        const char* what;
        bool exists;
        Bytes before;
        Bytes after;
    } cases[] = {
        {"missing", false, {}, Bytes(64, 0)},
        {"right size", true, Pattern(64), Pattern(64)},
        {"too long", true, Pattern(100), Pattern(64)},
        {"cut short", true, Pattern(10),
         [] {
             Bytes b = Pattern(10);
             // The 10 stored bytes stay and 54 zeros follow.
             b.resize(64, 0);
             return b;
         }()},
        {"empty", true, {}, Bytes(64, 0)},
    };
    for (const auto& c : cases) {
        // Without this a row would inherit the file of the row before, and the missing case would
        // depend on its place in the table.
        fs::remove(At("save.bin"));
        if (c.exists) Write("save.bin", c.before);
        EXPECT_EQ(makeSaveFile("save.bin", 64), 1) << c.what;
        EXPECT_EQ(Read("save.bin"), c.after) << c.what;
        EXPECT_EQ(getSaveFileSize("save.bin"), 64) << c.what;
        EXPECT_FALSE(fs::exists(At("save.bin.tmp"))) << c.what;
    }

    // A file of the right size is not even rewritten.
    struct stat before {};
    // The last row left save.bin at 64 bytes. Replacing it through a copy would give it another
    // inode, so an equal st_ino shows that the file itself stayed.
    stat(At("save.bin").c_str(), &before);
    EXPECT_EQ(makeSaveFile("save.bin", 64), 1);
    struct stat after {};
    stat(At("save.bin").c_str(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(makeSaveFile("save.bin", -1), 0);
}

TEST_F(HostFiles, SavingPatchesInPlaceOrReplacesTheWholeFile) {
    Write("save.bin", Pattern(32));
    const Bytes record = {0xAA, 0xBB, 0xCC};
    // This overload patches: offset 4 and length 3 change bytes 4 to 6, and the file keeps its 32
    // bytes.
    EXPECT_EQ(saveFile("save.bin", reinterpret_cast<const char*>(record.data()), 4, 3, nullptr), 1);
    Bytes expected = Pattern(32);
    std::copy(record.begin(), record.end(), expected.begin() + 4);
    EXPECT_EQ(Read("save.bin"), expected);

    // Beyond the end the file grows, with zeros up to the offset.
    EXPECT_EQ(saveFile("save.bin", reinterpret_cast<const char*>(record.data()), 34, 3, nullptr), 1);
    // Bytes 32 and 33 are the gap, the record lands on 34 to 36, and the file is now 37 bytes
    // long.
    expected.insert(expected.end(), {0, 0, 0xAA, 0xBB, 0xCC});
    EXPECT_EQ(Read("save.bin"), expected);

    EXPECT_EQ(saveFile("other.bin", reinterpret_cast<const char*>(record.data()), 0, 3, nullptr), 0)
        << "patching needs an existing file";
    EXPECT_FALSE(fs::exists(At("other.bin")));
    EXPECT_EQ(saveFile("save.bin", reinterpret_cast<const char*>(record.data()), -1, 3, nullptr), 0);
    EXPECT_EQ(saveFile("save.bin", nullptr, 0, 3, nullptr), 0);

    EXPECT_EQ(saveFile("whole.bin", ArrayCopy(Pattern(9)), 9, nullptr), 1);
    EXPECT_EQ(Read("whole.bin"), Pattern(9));
    // Four bytes replace nine; a tail left from the longer content would fail the comparison.
    EXPECT_EQ(saveFile("whole.bin", ArrayCopy(Pattern(4, 50)), 4, nullptr), 1);
    EXPECT_EQ(Read("whole.bin"), Pattern(4, 50));
    EXPECT_EQ(Read("save.bin"), expected);
}

// A save that fails at any step reports 0 and leaves the file as it was; the sanitizer build also sees that the
// array given to the whole-file save is deleted on failure.
TEST_F(HostFiles, AFailedSaveLeavesTheOldFileWhole) {
    // 48 bytes differ from the 64 of the resize writer on purpose. At 64 makeSaveFile would return
    // 1 without writing, and no failure could reach it.
    const Bytes old = Pattern(48);
    const Bytes patch(8, 0xEE);
    const struct {
        const char* what;
        std::function<int()> save;
    } writers[] = {
        {"patch", [&] { return saveFile("save.bin", reinterpret_cast<const char*>(patch.data()), 8, 8, nullptr); }},
        {"whole", [&] { return saveFile("save.bin", ArrayCopy(patch), 8, nullptr); }},
        {"resize", [] { return makeSaveFile("save.bin", 64); }},
    };
    const struct {
        const char* what;
        std::function<void(const fs::path& copy)> inject;
    } failures[] = {
        // The copy cannot be created.
        {"copy is a folder", [](const fs::path& copy) { fs::create_directory(copy); }},
        // Writing the copy fails: the device is full.
        {"device full", [](const fs::path& copy) { fs::create_symlink("/dev/full", copy); }},
    };
    for (const auto& failure : failures) {
        for (const auto& writer : writers) {
            Write("save.bin", old);
            failure.inject(At("save.bin.tmp"));
            EXPECT_EQ(writer.save(), 0) << failure.what << ", " << writer.what;
            EXPECT_EQ(Read("save.bin"), old) << failure.what << ", " << writer.what;
            // Removes the empty folder, or the link itself and not its target. If the bridge has
            // already cleaned up, this does nothing.
            fs::remove(At("save.bin.tmp"));
        }
    }

    // A save cut off halfway leaves only its copy behind, which the next save overwrites.
    Write("save.bin", old);
    Write("save.bin.tmp", Pattern(20, 99));
    bytearray loaded = loadSaveFile("save.bin");
    EXPECT_EQ(Bytes(loaded.data, loaded.data + loaded.length), old);
    loaded.free();
    EXPECT_EQ(saveFile("save.bin", reinterpret_cast<const char*>(patch.data()), 0, 8, nullptr), 1);
    // The size is 48 again and not 20, so nothing of the stale copy got into the saved file.
    EXPECT_EQ(Read("save.bin").size(), old.size());
    EXPECT_FALSE(fs::exists(At("save.bin.tmp")));

    // A name whose copy would not fit a path is refused before anything is written.
    const std::string longName(kPathSize - folder.string().size() - 3, 'n');
    Write(longName.c_str(), old);
    EXPECT_EQ(makeSaveFile(longName.c_str(), 64), 0);
    EXPECT_EQ(Read(longName.c_str()), old);
}

TEST_F(HostFiles, LoadingGivesWhatIsThereOrNothing) {
    Write("save.bin", Pattern(20));
    EXPECT_TRUE(isSaveFileExist("save.bin"));
    EXPECT_FALSE(isSaveFileExist("none.bin"));
    EXPECT_EQ(getSaveFileSize("none.bin"), 0);

    char buffer[16] = {};
    // The buffer form clips: 16 bytes are asked for at offset 12 of 20, and the 8 that remain are
    // read. The part form of loadFile below refuses such a request instead.
    EXPECT_EQ(loadSaveFile("save.bin", buffer, 12, 16), 8) << "up to the end";
    const Bytes all = Pattern(20);
    EXPECT_EQ(Bytes(buffer, buffer + 8), Bytes(all.begin() + 12, all.end()));
    EXPECT_EQ(loadSaveFile("save.bin", nullptr, 0, 10), -1);
    EXPECT_EQ(loadSaveFile("none.bin", buffer, 0, 10), -1);
    EXPECT_EQ(loadFile("save.bin", buffer, 0, 4), 4);

    bytearray none = loadSaveFile("none.bin");
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(none.length, 0);
    fs::create_directory(At("folder"));
    EXPECT_FALSE(isFileExist("folder")) << "a folder is no file";

    // A part of a storage file: exactly the bytes asked for, or nothing.
    const struct {
        int offset, size;
        bool loads;
    } parts[] = {{0, 20, true}, {5, 10, true}, {20, 0, true}, {15, 6, false}, {-1, 4, false}, {0, -1, false}};
    // The row 15+6 would end at 21, one past the file. The row 20+0 asks for nothing at the very
    // end and still gets a non-null array, so null data means refusal.
    for (const auto& part : parts) {
        bytearray got = loadFile("save.bin", part.offset, part.size);
        if (part.loads) {
            ASSERT_NE(got.data, nullptr) << part.offset << "+" << part.size;
            EXPECT_EQ(Bytes(got.data, got.data + got.length),
                      Bytes(all.begin() + part.offset, all.begin() + part.offset + part.size));
        } else {
            EXPECT_EQ(got.data, nullptr) << part.offset << "+" << part.size;
            EXPECT_EQ(got.length, 0);
        }
        // Called for refused parts as well, so free has to accept null data.
        got.free();
    }
    bytearray whole = loadFile("save.bin");
    EXPECT_EQ(whole.length, 20);
    whole.free();
}

}  // namespace
