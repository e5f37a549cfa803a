/*
 * Checks the reading interface shared by QelMemoryReader, which reads a window of a byte array,
 * and QelFileReader, which reads a window of a file either loaded whole or streamed. Positions
 * count from the start of the window, not of the array or file. The file tests count calls of
 * fseek, which shows from outside whether a reader streams and whether it seeks more than it must.
 */
#include "qelFramework/io/BinaryReader.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "qelFramework/memory/MemoryList.h"

// Counts the seeks of the library's readers; the test binary links with fseek wrapped. Other tests' sound threads seek
// too, so the count is atomic.
extern "C" int __real_fseek(FILE* file, long offset, int whence);
namespace {
std::atomic<int> g_seekCount = 0;
}
// When the binary is linked with fseek wrapped, calls to fseek arrive here and __real_fseek leads
// to the C library. The linker matches both by name, so the prefixes and the C linkage have to
// stay.
extern "C" int __wrap_fseek(FILE* file, long offset, int whence) {
    ++g_seekCount;
    return __real_fseek(file, offset, whence);
}

namespace {

TEST(BinaryReader, TypedReadsSignExtendAndGiveZeroAtTheEnd) {
    const std::array<uint8_t, 9> bytes = {0x80, 0xFF, 0xFE, 0xFE, 0xFF, 0x01, 0x02, 0x03, 0x04};
    QelMemoryReader reader;
    ASSERT_EQ(reader.SetBuffer(bytes, 0, 9, false), 1);
    EXPECT_EQ(reader.ReadByte(), -128);
    EXPECT_EQ(reader.ReadShortBig(), -2);
    EXPECT_EQ(reader.ReadShortLittle(), -2);
    EXPECT_EQ(reader.ReadIntBig(), 0x01020304);
    // 1 + 2 + 2 + 4 bytes have used up all nine. A typed read gives 0 here, which could also be a
    // stored byte; only Read, with -1, tells the end apart.
    EXPECT_EQ(reader.ReadByte(), 0);
    uint8_t byte = 0;
    EXPECT_EQ(reader.Read(&byte, 1), -1);
    EXPECT_EQ(reader.Read(nullptr, 1), -1);
    ASSERT_EQ(reader.Seek(-4, QelBinaryReader::kSeekEnd), 1);
    // Four back from the end is position 5, so these are the bytes 01 02 03 04 again, now read
    // with the lowest first.
    EXPECT_EQ(reader.ReadIntLittle(), 0x04030201);
    EXPECT_EQ(reader.Seek(-1, QelBinaryReader::kSeekStart), 0);
    EXPECT_EQ(reader.GetPosition(), 9);
    // A seek past the end is allowed; the read there finds nothing.
    EXPECT_EQ(reader.Skip(5), 1);
    EXPECT_EQ(reader.Read(&byte, 1), -1);
}

TEST(BinaryReader, StringsConsumeTheirTerminator) {
    const std::array<uint8_t, 13> bytes = {0, 2, 'o', 'k', 0, 0, 0, 0, 0xFF, 0xFF, 0, 'z', 0};
    QelMemoryReader reader;
    ASSERT_EQ(reader.SetBuffer(bytes, 0, 13, true), 1);
    // A string is a two-byte length, the text and a zero byte. The first is 00 02 o k 00 and ends
    // at 5, the second 00 00 00 ends at 8. The third has the length FF FF, which is -1: it reads
    // as empty, and its zero byte is still consumed, so it ends at 11.
    const struct {
        bool big;
        const char* expected;
        int positionAfter;
    } cases[] = {{true, "ok", 5}, {true, "", 8}, {false, "", 11}};
    for (const auto& c : cases) {
        char* text = c.big ? reader.ReadStringBig2() : reader.ReadStringLittle2();
        EXPECT_STREQ(text, c.expected);
        EXPECT_EQ(reader.GetPosition(), c.positionAfter);
        // The caller owns the returned string, even an empty one.
        _FREE(text);
    }
    EXPECT_EQ(reader.ReadByte(), 'z');
}

TEST(BinaryReader, PositionsAndTrims) {
    std::array<uint8_t, 40> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    QelMemoryReader reader;
    ASSERT_EQ(reader.SetBuffer(bytes, 4, 32, false), 1);
    // 30 + 20 = 50 goes past the 40 bytes, so the window is refused.
    EXPECT_EQ(reader.SetBuffer(bytes, 30, 20, false), 0);
    ASSERT_EQ(reader.SetBuffer(bytes, 4, 32, false), 1);
    // Counted from the end of the 32-byte window and not clipped to it: 32 + 3 = 35. An unknown
    // origin gives -1.
    EXPECT_EQ(reader.CalcPosition(3, QelBinaryReader::kSeekEnd), 35);
    EXPECT_EQ(reader.CalcPosition(3, 7), -1);
    EXPECT_EQ(QelBinaryReader::GetSeekPosition(SEEK_CUR), QelBinaryReader::kSeekCurrent);
    EXPECT_EQ(QelBinaryReader::GetSeekPosition(SEEK_END), QelBinaryReader::kSeekEnd);
    EXPECT_EQ(QelBinaryReader::GetSeekPosition(SEEK_SET), QelBinaryReader::kSeekStart);
    reader.Seek(16, QelBinaryReader::kSeekStart);
    reader.SetAdjustPosition(16, 4);
    EXPECT_EQ(reader.GetPosition(), 0);
    // 16 bytes are trimmed from the front and 4 from the back: 32 - 16 - 4 = 12. Position 0 now
    // stands for byte 16 of the old window, which is byte 20 of the array.
    EXPECT_EQ(reader.GetLength(), 12);
    EXPECT_EQ(reader.ReadByte(), 4 + 16);
    // Trims longer than the window leave nothing to read.
    reader.SetAdjustPosition(40, 40);
    uint8_t byte = 0;
    EXPECT_EQ(reader.Read(&byte, 1), -1);
}

class FileReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from sharing a file.
        path = std::filesystem::temp_directory_path() / ("vyn-reader-" + std::to_string(::getpid()) + ".bin");
        for (int i = 0; i < 120; ++i) stored.push_back(static_cast<uint8_t>(i * 7));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(stored.data()), 120);
    }
    void TearDown() override { std::filesystem::remove(path); }

    std::filesystem::path path;
    std::vector<uint8_t> stored;
};

TEST_F(FileReaderTest, WindowsMustLieInTheFile) {
    QelFileReader reader;
    // 50 + 100 = 150 is past the 120 bytes stored. A length of -1, as below, means up to the end:
    // 120 - 50 = 70.
    EXPECT_EQ(reader.Open(path.c_str(), 50, 100, false, -1, 0), 0);
    EXPECT_FALSE(reader.IsOpen());
    ASSERT_EQ(reader.Open(path.c_str(), 50, -1, false, -1, 0), 1);
    EXPECT_EQ(reader.GetLength(), 70);
    EXPECT_EQ(reader.Open((path.string() + ".missing").c_str(), 0, -1, false, -1, 0), 0);
    // The reader had a file open from the call before, so a failed Open also lets go of the old
    // one.
    EXPECT_FALSE(reader.IsOpen());
}

TEST_F(FileReaderTest, DescramblesInBothModes) {
    for (const uint8_t scramble : {uint8_t{0}, uint8_t{0x5A}}) {
        for (const bool loadWhole : {false, true}) {
            QelFileReader reader;
            // The limit of 1000 is well above the 120 bytes of the file, so loadWhole alone
            // decides between loading and streaming.
            ASSERT_EQ(reader.Open(path.c_str(), 10, 100, loadWhole, 1000, scramble), 1);
            std::vector<uint8_t> got(100);
            // Pieces of odd sizes, across the unrolled blocks of the descrambler.
            int done = 0;
            for (const int piece : {1, 70, 29}) {
                ASSERT_EQ(reader.Read(got.data() + done, piece), piece);
                done += piece;
            }
            EXPECT_EQ(reader.Read(got.data(), 1), -1);
            for (int i = 0; i < 100; ++i) {
                ASSERT_EQ(got[i], stored[10 + i] ^ scramble) << i << " scramble " << int{scramble} << loadWhole;
            }
        }
    }
}

TEST_F(FileReaderTest, LoadsWholeOnlyWhenWindowAndFileFit) {
    QelFileReader reader;
    ASSERT_EQ(reader.Open(path.c_str(), 0, 10, true, 100, 0), 1);
    // Reset after Open, so only the seeks made by the read are counted.
    g_seekCount = 0;
    uint8_t byte = 0;
    reader.Read(&byte, 1);
    // The file (120 bytes) is larger than the limit, so the reader streams and had to place the file.
    EXPECT_EQ(g_seekCount, 1);
    // A file exactly as long as the limit is still loaded, and the read is then served from
    // memory.
    ASSERT_EQ(reader.Open(path.c_str(), 0, 10, true, 120, 0), 1);
    g_seekCount = 0;
    reader.Read(&byte, 1);
    EXPECT_EQ(g_seekCount, 0);
}

TEST_F(FileReaderTest, StreamingSeeksOnlyWhenTheFileStandsElsewhere) {
    QelFileReader reader;
    ASSERT_EQ(reader.Open(path.c_str(), 20, -1, false, -1, 0), 1);
    uint8_t bytes[8];
    g_seekCount = 0;
    ASSERT_EQ(reader.Read(bytes, 8), 8);
    ASSERT_EQ(reader.Read(bytes, 8), 8);
    // The first read took file bytes 20 to 27 and the second went on at 28, so only the first had
    // to seek.
    EXPECT_EQ(bytes[0], stored[28]);
    EXPECT_EQ(g_seekCount, 1);
    // Seeking to where the file already stands costs nothing; elsewhere costs one seek at the next read.
    reader.Seek(16, QelBinaryReader::kSeekStart);
    ASSERT_EQ(reader.Read(bytes, 8), 8);
    EXPECT_EQ(g_seekCount, 1);
    reader.Seek(-24, QelBinaryReader::kSeekCurrent);
    // Position 24 minus 24 is 0, so one further back is refused and the position stays at 0. The
    // read below therefore starts at file byte 20.
    EXPECT_EQ(reader.Seek(-1, QelBinaryReader::kSeekCurrent), 0);
    ASSERT_EQ(reader.Read(bytes, 4), 4);
    EXPECT_EQ(bytes[0], stored[20]);
    EXPECT_EQ(g_seekCount, 2);
}

TEST(BinaryReader, XorRunsOverEveryByteOfLongBuffers) {
    std::vector<uint8_t> bytes(1000);
    std::iota(bytes.begin(), bytes.end(), 0);
    // Covers bytes 3 to 992. The start is off any word boundary of the buffer, and the untouched
    // bytes on both sides would show a run that goes too far.
    XorBytes(bytes.data() + 3, 990, 0xA5);
    for (int i = 0; i < 1000; ++i) {
        const uint8_t expected = static_cast<uint8_t>(i) ^ (i >= 3 && i < 993 ? 0xA5 : 0);
        ASSERT_EQ(bytes[i], expected) << i;
    }
}

}  // namespace
