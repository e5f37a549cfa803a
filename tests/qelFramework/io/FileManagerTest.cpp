/*
 * Runs the file manager against pack files written to a temporary directory that stands in for the
 * host's working directory. A test builds pack bytes by hand or with PackWriter, stores them,
 * opens them by a name pattern and a scramble value, and then loads files by name. The fixture's
 * manager is shared by the steps of a test, so a later open replaces the state of an earlier one.
 * Besides good packs, the tests cover truncated packs, altered counts and offsets, odd name
 * patterns, and the fallback to plain files for names that the pack does not hold.
 */
#include "qelFramework/io/FileManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/PackWriter.h"
#include "qelFramework/host/HostBridge.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Stores the low byte first, whatever the byte order of the machine; WordAt and PatchWord use the
// same order.
void PutWord(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& bytes, const char* text, size_t count) {
    bytes.insert(bytes.end(), text, text + count);
}

uint32_t WordAt(const Bytes& bytes, size_t at) {
    // The top byte is widened to unsigned before the shift, since a value of 0x80 or more shifted
    // by 24 as an int would reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

void PatchWord(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// XOR with one value undoes itself, so bytes treated here come back when the manager applies the
// same value.
Bytes Scrambled(Bytes bytes, uint8_t value) {
    for (uint8_t& byte : bytes) byte ^= value;
    return bytes;
}

std::string Text(const bytearray& bytes) {
    return bytes.empty() ? std::string() : std::string(reinterpret_cast<const char*>(bytes.data), bytes.length);
}

// A storage directory of the test's own, made the host's for the test.
class FileManagerTest : public ::testing::Test {
protected:
    // The whole path buffer is saved so that TearDown can put it back for other tests in the
    // process. The process id in the directory name keeps test programs that run at the same time
    // apart.
    void SetUp() override {
        std::memcpy(savedDirectory, g_WorkingDirectory, kPathSize);
        directory = std::filesystem::temp_directory_path() / ("vyn-pack-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        std::snprintf(g_WorkingDirectory, kPathSize, "%s", directory.c_str());
        manager.Initialize();
    }
    void TearDown() override {
        manager.Release();
        std::memcpy(g_WorkingDirectory, savedDirectory, kPathSize);
        std::filesystem::remove_all(directory);
    }

    // An existing file of that name is replaced, which lets a test store one variant after
    // another. The stream is a temporary, so the file is flushed and closed when the statement
    // ends and the manager can read it at once.
    void Store(const std::string& name, const Bytes& bytes) {
        std::ofstream(directory / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Copies the content before freeing it. A missing file and an empty one both give an empty
    // text, so tests that must tell them apart also ask IsFileExist or open a reader.
    std::string Load(const char* name) {
        bytearray bytes = manager.LoadFile(name);
        std::string text = Text(bytes);
        bytes.free();
        return text;
    }

    // A pack of three files over two data parts, the second padded with a file of padding bytes.
    Bytes SamplePack(uint8_t scramble, size_t padding = 0) {
        content::PackWriter pack(scramble);
        // Names are added out of order on purpose: the finished table has b.dat first.
        pack.Add("m.dat", std::string_view("middle")).Add("b.dat", std::string_view("from the pack"));
        pack.NextPart().Add("y.dat", std::string_view("why"));
        if (padding > 0) pack.Add("pad", Bytes(padding, 0xCC));
        return pack.Build();
    }

    char savedDirectory[kPathSize];
    std::filesystem::path directory;
    QelFileManager manager;
};

// Written out byte by byte: two files whose names sort differently as signed and as unsigned bytes.
TEST_F(FileManagerTest, ReadsAPackGivenAsLiteralBytes) {
    // The header takes six words, 24 bytes, so the table starts at 24. Its entry count lies 12
    // bytes in, and two entries of six words follow from 16 to 64, where the names begin. The
    // names take 7 + 8 bytes, which ends the table at 24 + 79 = 103; seven bytes of data end the
    // pack at 110.
    Bytes pack;
    PutWord(pack, 0xDEADBEEF);  // leading word
    PutWord(pack, 0xDEADBEEF);  // not read
    PutWord(pack, 2);           // parts
    PutWord(pack, 24);          // part 0, the table
    PutWord(pack, 103);         // part 1
    PutWord(pack, 110);         // end
    PutWord(pack, 0xDEADBEEF);  // the table: leading word
    PutWord(pack, 12);          // entries
    PutWord(pack, 64);          // names
    PutWord(pack, 2);
    // Words 0, 2, 3 and 4 of an entry are name offset, size, part and offset within the part. The
    // second entry thus has its name 7 bytes into the names, and 5 bytes of data at offset 2 of
    // part 1.
    for (const uint32_t word : {0u, 0xAAu, 2u, 1u, 0u, 0xBBu, 7u, 0xCCu, 5u, 1u, 2u, 0xDDu}) PutWord(pack, word);
    PutText(pack, "\x01z.dat", 7);
    // As an unsigned byte 0xC3 comes after 'z', as a signed one before it, so a signed comparison
    // would disagree with the order of the table. The byte in front of the name is not part of
    // what a search matches.
    PutText(pack, "\x02\xC3\xA9.dat", 8);
    PutText(pack, "ZZhello", 7);
    ASSERT_EQ(pack.size(), 110u);
    Store("pk0.bin", Scrambled(pack, 0x21));

    // Only the low 8 bits of the host's value count.
    ASSERT_NE(manager.SetFileInfo_ModeOnePack("pk%d.bin", true, 0x121), 0);
    EXPECT_EQ(manager.mode, QelFileManager::kOnePack);
    EXPECT_EQ(manager.entryCount, 2);
    EXPECT_EQ(Load("z.dat"), "ZZ");
    EXPECT_EQ(Load("\xC3\xA9.dat"), "hello");
    QelFileEntry entry{};
    ASSERT_TRUE(manager.SearchFileInfo("\xC3\xA9.dat", entry));
    EXPECT_EQ(entry.size, 5);
    EXPECT_EQ(entry.part, 1);
    EXPECT_EQ(entry.offset, 2);
    // Tried are a name before the first entry, prefixes of both names, a name one character too
    // long, and one after the last entry.
    for (const char* missing : {"a", "z.da", "z.dat0", "\xC3", "\xFF"}) EXPECT_FALSE(manager.IsFileExist(missing));
}

TEST_F(FileManagerTest, FindsEveryNameAndMissesAroundThem) {
    Store("data0.pak", SamplePack(0x5A));
    ASSERT_NE(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
    // With b, m and y in the pack, the absent names fall before the first, between two, and after
    // the last. y.dat also shows that offsets count from the start of the file's own part.
    const struct {
        const char* name;
        bool found;
        const char* text;
    } cases[] = {{"b.dat", true, "from the pack"},
                 {"m.dat", true, "middle"},
                 {"y.dat", true, "why"},
                 {"a.dat", false, ""},
                 {"c.dat", false, ""},
                 {"z.dat", false, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager.IsFileExist(c.name), c.found) << c.name;
        EXPECT_EQ(Load(c.name), c.text) << c.name;
    }
}

TEST_F(FileManagerTest, NamesOutsideThePackAreReadAsPlainFiles) {
    Store("data0.pak", SamplePack(0x5A));
    // This b.dat has the same name as a file in the pack, so the text that is loaded tells which
    // of the two wins.
    Store("b.dat", Bytes{'p', 'l', 'a', 'i', 'n'});
    Store("loose.txt", Bytes{'l', 'o', 'o', 's', 'e'});
    EXPECT_EQ(Load("loose.txt"), "loose");
    ASSERT_NE(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
    EXPECT_EQ(Load("b.dat"), "from the pack");
    EXPECT_EQ(Load("loose.txt"), "loose");
    // With a pack open, existence refers to the pack's table, although LoadFile still finds the
    // plain file.
    EXPECT_FALSE(manager.IsFileExist("loose.txt"));
    EXPECT_EQ(Load("nowhere.txt"), "");

    QelFileReader* reader = manager.OpenFileForResource("loose.txt", true, 1 << 20);
    ASSERT_NE(reader, nullptr);
    char bytes[8] = {};
    // Eight bytes are asked for and five exist, so the count is 5 and the zeros behind them end
    // the string.
    EXPECT_EQ(reader->Read(bytes, 8), 5);
    EXPECT_STREQ(bytes, "loose");
    delete reader;
    EXPECT_EQ(manager.OpenFileForResource("nowhere.txt", false, 0), nullptr);
}

TEST_F(FileManagerTest, ReadersOfPackFilesDescrambleAndLoadWholeOnlyWhenThePackFits) {
    // Padded so that the file's first bytes are not in the block the platform buffers when the size is taken.
    const Bytes pack = SamplePack(0x5A, 1 << 16);
    Store("data0.pak", pack);
    ASSERT_NE(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
    const int packSize = static_cast<int>(pack.size());
    // The limit is compared with the size of the whole pack, not of m.dat: a limit equal to the
    // pack size loads it into memory, one byte less leaves the reader on the file.
    QelFileReader* loaded = manager.OpenFileForResource("m.dat", true, packSize);
    QelFileReader* streamed = manager.OpenFileForResource("m.dat", true, packSize - 1);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(streamed, nullptr);
    // Overwritten in place: only the streaming reader still reads the file.
    Store("data0.pak", Bytes(pack.size(), 0x5A));
    char fromLoaded[7] = {}, fromStreamed[7] = {};
    EXPECT_EQ(loaded->Read(fromLoaded, 6), 6);
    EXPECT_EQ(streamed->Read(fromStreamed, 6), 6);
    EXPECT_STREQ(fromLoaded, "middle");
    // The file now holds 0x5A throughout, and 0x5A ^ 0x5A = 0, so zeros prove that these bytes
    // came from the file and were descrambled on reading.
    EXPECT_EQ(std::string(fromStreamed, 6), std::string(6, '\0'));
    // At the end of the file a read gives -1, not 0.
    EXPECT_EQ(loaded->Read(fromLoaded, 1), -1);
    delete loaded;
    delete streamed;
}

TEST_F(FileManagerTest, MissingTruncatedOrUnscrambledPacksDoNotOpen) {
    EXPECT_EQ(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
    EXPECT_EQ(manager.mode, QelFileManager::kNoPack);
    const Bytes pack = SamplePack(0x5A);
    // Tries each proper prefix, the empty file included. The same manager is used throughout, so
    // the open at the end also shows that failed attempts leave nothing behind that blocks a good
    // one.
    for (size_t length = 0; length < pack.size(); ++length) {
        Store("data0.pak", Bytes(pack.begin(), pack.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0) << length;
        EXPECT_FALSE(manager.valid);
    }
    Store("data0.pak", pack);
    // With the wrong value each byte comes out changed by 0x5A ^ 0x33 = 0x69, so counts and
    // offsets no longer fit the file.
    EXPECT_EQ(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x33), 0);
    EXPECT_NE(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A), 0);
}

// Each case changes one stored value of an unscrambled pack; offsets are those of the writer's layout.
TEST_F(FileManagerTest, LyingCountsAndOffsetsFailWhereTheyAreUsed) {
    // Scramble value 0 leaves the bytes as they are, so a plain word can be patched in.
    const Bytes good = SamplePack(0);
    const size_t parts = 8;
    const size_t partOffsets = 12;
    const size_t table = WordAt(good, partOffsets);
    const size_t tableOffset = table + 4;
    // The offsets stored in the table count from the table's start, not from the start of the
    // pack.
    const size_t entries = table + WordAt(good, tableOffset);
    const size_t firstEntry = entries + 4;
    const struct {
        const char* what;
        size_t at;
        uint32_t value;
        // Bad header or table values make the open fail, while a bad entry lets the pack open and
        // shows when that entry is used. The huge entry count is chosen for its product:
        // 0x0AAAAAAA * 24 = 0xFFFFFFF0, which is -16 in a signed 32-bit number and would slip
        // under a plain upper limit.
        bool opens;
    } cases[] = {
        {"no parts", parts, 0, false},
        {"huge part count", parts, 0x7FFFFFFF, false},
        {"negative part count", parts, 0x80000000, false},
        {"empty table part", partOffsets + 4, WordAt(good, partOffsets), false},
        {"part beyond the file", partOffsets + 12, 1 << 30, false},
        {"table offset beyond the blob", tableOffset, 1 << 20, false},
        {"negative table offset", tableOffset, 0xFFFFFFF0, false},
        {"names beyond the blob", tableOffset + 4, 1 << 20, false},
        {"huge entry count", entries, 0x0AAAAAAA, false},
        {"negative entry count", entries, 0xFFFFFFFF, false},
        {"name beyond the blob", firstEntry, 1 << 20, true},
        {"file beyond its part", firstEntry + 8, 1 << 16, true},
        {"negative size", firstEntry + 8, 0xFFFFFFFF, true},
        {"part beyond the list", firstEntry + 12, 9, true},
        {"negative offset", firstEntry + 16, 0x80000000, true},
    };
    for (const auto& c : cases) {
        Bytes pack = good;
        PatchWord(pack, c.at, c.value);
        Store("data0.pak", pack);
        // No plain b.dat is stored in this test, so the fallback to plain files cannot supply a
        // text either.
        EXPECT_EQ(manager.SetFileInfo_ModeOnePack("data%d.pak", true, 0) != 0, c.opens) << c.what;
        // The first entry is b.dat: it must give nothing rather than wrong bytes.
        EXPECT_EQ(Load("b.dat"), "") << c.what;
        EXPECT_EQ(manager.OpenFileForResource("b.dat", false, 0), nullptr) << c.what;
    }
}

TEST_F(FileManagerTest, NamePatternsHoldOnlyOneIntegerConversion) {
    content::PackWriter pack;
    pack.Add("x", std::string_view("x"));
    // These are the names that the accepted patterns give for number 0: %% becomes a single
    // percent sign, %03d pads with zeros and %4i with blanks.
    for (const char* name : {"p0.pak", "p%0.pak", "p000.pak", "p   0.pak"}) Store(name, pack.Build());
    const struct {
        const char* pattern;
        bool opens;
    } cases[] = {{"p%d.pak", true},  {"p%%%d.pak", true},  {"p%03d.pak", true},  {"p%4i.pak", true},  {"p0.pak", true},
                 {"p%s.pak", false}, {"p%d%d.pak", false}, {"p%n.pak", false},   {"p%ld.pak", false}, {"p%999d", false},
                 {"p%", false},      {"p%*d.pak", false},  {"p%------d", false}, {"p%.3f.pak", false}};
    // A pattern without a conversion is accepted as a fixed name. Of the refused ones, %s and %n
    // would take the number for a pointer, and %*d would need a second argument.
    for (const auto& c : cases) {
        EXPECT_EQ(manager.SetFileInfo_ModeOnePack(c.pattern, true, 0) != 0, c.opens) << c.pattern;
    }
    // A name that does not fit its buffer is no name.
    const std::string longPattern(300, 'a');
    EXPECT_EQ(manager.SetFileInfo_ModeOnePack(longPattern.c_str(), true, 0), 0);
    EXPECT_EQ(manager.SetFileInfo_ModeOnePack(nullptr, true, 0), 0);
}

TEST_F(FileManagerTest, SeveralPacksTakeTheirFilesFromNumberedPackFiles) {
    Bytes tableFile;
    // Here the table is a file of its own without the pack header. Ten words make 40 bytes, where
    // the names begin; the entry says 3 bytes at offset 2 of file number 1, so the two dots in
    // multi1.bin are passed over.
    for (const uint32_t word : {0xFFu, 12u, 40u, 1u, 0u, 0u, 3u, 1u, 2u, 0u}) PutWord(tableFile, word);
    PutText(tableFile, "-x", 3);
    Store("multi0.bin", Scrambled(tableFile, 7));
    Store("multi1.bin", Scrambled(Bytes{'.', '.', 'a', 'b', 'c'}, 7));
    ASSERT_NE(manager.SetFileInfo("multi%d.bin", true, 7), 0);
    EXPECT_EQ(manager.mode, QelFileManager::kSeveralPacks);
    EXPECT_EQ(Load("x"), "abc");
    std::filesystem::remove(directory / "multi1.bin");
    // The table is still in memory, but the data file is read at load time, so removing it leaves
    // nothing to give.
    EXPECT_EQ(Load("x"), "");
}

TEST_F(FileManagerTest, WithoutLeadingWordEverythingMovesUp) {
    // The writer's second argument and the manager's second argument must agree, or each offset
    // would be looked up one word away.
    content::PackWriter pack(0x11, false);
    pack.Add("only", std::string_view("one"));
    Store("bare0.pak", pack.Build());
    ASSERT_NE(manager.SetFileInfo_ModeOnePack("bare%d.pak", false, 0x11), 0);
    EXPECT_EQ(Load("only"), "one");
}

}  // namespace
