/*
 * Covers the way from a stored sound file to a loaded buffer. QelSoundDataReader finds the file on
 * disk or in a pack, takes loop start and end frame from an optional header and hands the rest to
 * a WAV or Ogg reader. QelSoundBuffer then either copies all frames to memory and closes the file,
 * or keeps the reader open and plays in chunks. The files are generated at 8000 Hz in a storage
 * folder that each test creates for itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "content/PackWriter.h"
#include "qelFramework/io/FileManager.h"

#include "qelFramework/sound/PcmReader.h"
#include "qelFramework/sound/SoundBuffer.h"
#include "qelFramework/sound/SoundDataReader.h"
#include "tests/qelFramework/sound/SoundTestSupport.h"

namespace {

using content::Bytes;
using content::Pcm;
using content::Wave;
using sound_test::StorageFolder;

// At 8000 Hz the frame counts stay easy to follow: 0.25 s is 2000 frames, in stereo 4000 samples
// or 8000 bytes.
Pcm Seconds(double seconds, int channels = 1, double frequency = 440) {
    return content::Tone(Wave::Square, frequency, seconds, 8000, channels);
}

TEST(SoundDataReader, TakesLoopAndEndFromTheHeaderAndReadsTheFileBehindIt) {
    const StorageFolder storage;
    const Pcm tone = Seconds(0.25, 2);
    storage.Write("plain.dat", content::WavFile(tone));
    // The skipped word may hold anything.
    Bytes headed = content::WithSoundHeader(content::WavFile(tone), 500, 1500);
    headed[4] = 0xEE;
    storage.Write("headed.dat", headed);
    storage.Write("ogg.dat", content::WithSoundHeader(content::OggFile(tone), 7, 0));

    QelSoundDataReader reader;
    reader.Initialize();
    ASSERT_TRUE(reader.Open("plain.dat", 0, nullptr, false));
    EXPECT_EQ(reader.loopStart, 0);
    EXPECT_EQ(reader.endFrame, 0);
    EXPECT_EQ(reader.frames, 2000);
    // Opening again without Release() in between replaces the file before.
    ASSERT_TRUE(reader.Open("headed.dat", 0, nullptr, false));
    EXPECT_EQ(reader.loopStart, 500);
    EXPECT_EQ(reader.endFrame, 1500);
    // The reader only reports the end frame and still counts the whole file; the cut at 1500 is
    // left to QelSoundBuffer.
    EXPECT_EQ(reader.frames, 2000);
    EXPECT_EQ(reader.channels, 2);
    EXPECT_EQ(reader.frameSize, 4);
    std::vector<int16_t> samples(4000);
    EXPECT_EQ(reader.Read(reinterpret_cast<char*>(samples.data()), 0, 2000), 2000);
    // Equality from the first sample on shows that reading starts behind the header and that no
    // header byte is taken for sound.
    EXPECT_EQ(samples, tone.samples);

    // All names end in .dat, so the format has to be found from the content.
    ASSERT_TRUE(reader.Open("ogg.dat", 0, nullptr, false));
    EXPECT_EQ(reader.loopStart, 7);
    EXPECT_EQ(reader.sampleRate, 8000);
    reader.Release();

    // The PCM readers also open a path of their own, without the header.
    storage.Write("plain.ogg", content::OggFile(tone));
    QelWavFileReader wav;
    EXPECT_EQ(wav.Open((storage.path() / "plain.dat").c_str(), 0), 1);
    EXPECT_EQ(wav.frames, 2000);
    QelOggFileReader ogg;
    EXPECT_EQ(ogg.Open((storage.path() / "plain.ogg").c_str(), 0), 1);
    EXPECT_EQ(ogg.channels, 2);
    EXPECT_EQ(QelWavFileReader().Open((storage.path() / "none.dat").c_str(), 0), 0);
}

TEST(SoundDataReader, HidesTrimmedFramesAtBothEnds) {
    const StorageFolder storage;
    const Pcm tone = content::Tone(Wave::Sine, 50, 0.125, 8000);
    storage.Write("tone.dat", content::WavFile(tone));
    QelSoundDataReader reader;
    reader.Initialize();
    ASSERT_TRUE(reader.Open("tone.dat", 0, nullptr, false));
    // The file has 1000 frames. Hiding 100 in front and 200 at the end leaves 700, or 1400 bytes
    // in mono.
    reader.SetAdjustCount(100, 200);
    EXPECT_EQ(reader.frames, 700);
    EXPECT_EQ(reader.dataSize, 1400);
    std::vector<int16_t> samples(1000);
    // Positions count from the first visible frame, so 0 is frame 100 of the file.
    reader.Seek(0);
    // The read stops before the hidden tail although the file itself goes on.
    EXPECT_EQ(reader.Read(reinterpret_cast<char*>(samples.data()), 0, 1000), 700);
    samples.resize(700);
    EXPECT_EQ(samples, tone.Slice(100, 700).samples);
    reader.Release();
}

// The five names fail at different stages: no file, no known format, nothing behind the header, no
// bytes at all, and a RIFF signature with a broken body.
TEST(SoundDataReader, FailsOnMissingUnknownOrEmptyFiles) {
    const StorageFolder storage;
    storage.Write("text.dat", {'h', 'e', 'l', 'l', 'o'});
    storage.Write("header-only.dat", content::WithSoundHeader({}, 0, 0));
    storage.Write("empty.dat", {});
    storage.Write("bad-wav.dat", content::WithSoundHeader({'R', 'I', 'F', 'F', 1, 2}, 0, 0));
    for (const char* name : {"missing.dat", "text.dat", "header-only.dat", "empty.dat", "bad-wav.dat"}) {
        QelSoundDataReader reader;
        reader.Initialize();
        EXPECT_FALSE(reader.Open(name, 0, nullptr, false)) << name;
        EXPECT_FALSE(reader.opened) << name;
        // A failed Open() must leave neither a decoder nor a file behind, whichever stage it had
        // reached.
        EXPECT_EQ(reader.pcm, nullptr) << name;
        EXPECT_EQ(reader.file, nullptr) << name;
    }
}

TEST(SoundBuffer, LoadsShortSoundsWholeAndLongOnesStreamed) {
    const StorageFolder storage;
    storage.Write("3s.dat", content::WavFile(Seconds(3.0)));
    storage.Write("3.5s.dat", content::WavFile(Seconds(3.5, 2)));
    // By length, 3.0 s is still loaded whole and 3.5 s is streamed; the other two types override
    // the length. A chunk is one second, so 3.5 s makes 28,000 / 8000 = 3.5, rounded up to 4
    // chunks, while a whole buffer is a single chunk. Type 3 is none of the known types and is
    // refused.
    const struct {
        const char* name;
        int type;
        int kind;
        int chunks;
    } cases[] = {
        {"3s.dat", QelSoundBuffer::kByLength, QelSoundBuffer::kWhole, 1},
        {"3.5s.dat", QelSoundBuffer::kByLength, QelSoundBuffer::kStreamed, 4},
        {"3.5s.dat", QelSoundBuffer::kLoadWhole, QelSoundBuffer::kWhole, 1},
        {"3s.dat", QelSoundBuffer::kLoadStreamed, QelSoundBuffer::kStreamed, 3},
        {"3s.dat", 3, QelSoundBuffer::kEmpty, 0},
    };
    for (const auto& c : cases) {
        QelSoundBuffer buffer;
        EXPECT_EQ(buffer.LoadData(c.name, c.type, 0, nullptr), c.kind != QelSoundBuffer::kEmpty) << c.name << c.type;
        EXPECT_EQ(buffer.kind, c.kind) << c.name << c.type;
        if (c.kind == QelSoundBuffer::kEmpty) continue;
        EXPECT_EQ(buffer.chunkCount, c.chunks) << c.name << c.type;
        EXPECT_EQ(buffer.chunkFrames, 8000);
        EXPECT_EQ(buffer.pcmData != nullptr, c.kind == QelSoundBuffer::kWhole);
        EXPECT_EQ(buffer.reader.opened, c.kind == QelSoundBuffer::kStreamed) << "a whole buffer closes its file";
    }
}

TEST(SoundBuffer, EndsAtTheEndFrameOfItsHeader) {
    const StorageFolder storage;
    const Pcm tone = Seconds(1.0, 2);
    // Ends at frame 6000 of 8000: 24,000 bytes of stereo, or 0.75 s.
    storage.Write("cut.dat", content::WithSoundHeader(content::WavFile(tone), 100, 6000));
    storage.Write("beyond.dat", content::WithSoundHeader(content::WavFile(tone), 100, 9000));
    QelSoundBuffer cut;
    ASSERT_TRUE(cut.LoadData("cut.dat", QelSoundBuffer::kLoadWhole, 0, nullptr));
    EXPECT_EQ(cut.dataSize, 6000 * 4);
    EXPECT_EQ(cut.FrameCount(), 6000);
    EXPECT_EQ(cut.loopStart, 100);
    EXPECT_EQ(std::memcmp(cut.pcmData, tone.samples.data(), 6000 * 4), 0);
    EXPECT_FLOAT_EQ(cut.GetPlayTime(), 0.75f);
    QelSoundBuffer beyond;
    ASSERT_TRUE(beyond.LoadData("beyond.dat", QelSoundBuffer::kLoadWhole, 0, nullptr));
    // An end frame behind the data is cut back to the 8000 frames there are.
    EXPECT_EQ(beyond.FrameCount(), 8000);
}

TEST(SoundBuffer, FailedLoadLeavesItEmpty) {
    const StorageFolder storage;
    storage.Write("good.dat", content::WavFile(Seconds(0.5)));
    // Decoding gives out long before the frames the stream claims.
    storage.Write("lying.dat", sound_test::WithLastGranule(content::OggFile(Seconds(10.0)), 400000));
    QelSoundBuffer buffer;
    // Filled first, so that the failed load has an earlier sound to drop; the buffer must not keep
    // playing the old one under the new name.
    ASSERT_TRUE(buffer.LoadData("good.dat", QelSoundBuffer::kLoadWhole, 0, nullptr));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(buffer.LoadData("missing.dat", QelSoundBuffer::kLoadWhole, 0, nullptr));
    const std::string log = testing::internal::GetCapturedStderr();
    // The thread id and line number in the message vary, so the checks match the fixed text around
    // them.
    EXPECT_NE(log.find("E/VYN: tid="), std::string::npos) << log;
    EXPECT_NE(log.find(": OpenSL: jni/qelFramework/QelSoundManager_OpenSL("), std::string::npos) << log;
    EXPECT_NE(log.find("): LoadData(): failed: open filename=[missing.dat]"), std::string::npos) << log;
    EXPECT_EQ(buffer.kind, QelSoundBuffer::kEmpty);
    EXPECT_EQ(buffer.pcmData, nullptr);

    ASSERT_TRUE(buffer.LoadData("good.dat", QelSoundBuffer::kLoadWhole, 0, nullptr));
    testing::internal::CaptureStderr();
    // This failure comes late: the file opens, and only decoding shows that the frames are
    // missing, so the memory already taken has to go again.
    EXPECT_FALSE(buffer.LoadData("lying.dat", QelSoundBuffer::kLoadWhole, 0, nullptr));
    EXPECT_NE(
        testing::internal::GetCapturedStderr().find("LoadData_One(): failed: readFrame(400000) != readFrameCount("),
        std::string::npos);
    EXPECT_EQ(buffer.kind, QelSoundBuffer::kEmpty);
    EXPECT_EQ(buffer.pcmData, nullptr);
}

// A pack of at most 4 MiB is read into memory when the sound opens; a larger one is streamed from the disk. Both are
// told apart by overwriting the pack under the open buffer.
TEST(SoundBuffer, StreamsFromThePackOnlyWhenThePackExceedsFourMiB) {
    const Pcm tone = Seconds(4.0, 2);
    for (const bool padded : {false, true}) {
        const StorageFolder storage;
        content::PackWriter pack(0x5A);
        pack.Add("snd0_1.dat", content::WithSoundHeader(content::WavFile(tone), 8000, 0));
        // The tone alone is about 128,000 bytes, far below the limit. A pad of 4096 bytes less
        // than the limit lifts the pack above it.
        if (padded) pack.NextPart().Add("zz_pad.dat", Bytes(kSoundLoadWholeLimit - 4096, 0x11));
        const Bytes stored = pack.Build();
        // Guards the sizes above; if the limit or the tone changes, the test stops here instead of
        // checking the same case twice.
        ASSERT_EQ(stored.size() > static_cast<size_t>(kSoundLoadWholeLimit), padded);
        storage.Write("data0.pak", stored);
        QelFileManager files;
        files.Initialize();
        ASSERT_TRUE(files.SetFileInfo_ModeOnePack("data%d.pak", true, 0x5A));

        QelSoundBuffer buffer;
        ASSERT_TRUE(buffer.LoadData("snd0_1.dat", QelSoundBuffer::kLoadStreamed, 0, &files)) << padded;
        EXPECT_EQ(buffer.loopStart, 8000);
        EXPECT_EQ(buffer.FrameCount(), tone.Frames());
        {
            // Opening for both reading and writing keeps the file and its length, where output
            // alone would truncate it. The enclosing block closes the stream, so the zeros are
            // written out before the next read.
            std::fstream overwrite(storage.path() / "data0.pak", std::ios::binary | std::ios::in | std::ios::out);
            const std::vector<char> zeros(stored.size(), 0);
            overwrite.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        }
        std::vector<int16_t> samples(2 * 1000);
        // A place well inside the tone, which loading the header and the format has no need to
        // read.
        buffer.reader.Seek(20000);
        ASSERT_EQ(buffer.reader.Read(reinterpret_cast<char*>(samples.data()), 0, 1000), 1000);
        // Sound read after the overwrite matches the tone only if it came from memory.
        EXPECT_EQ(samples == tone.Slice(20000, 1000).samples, !padded) << (padded ? "streamed" : "in memory");
        // Released before the file manager, because a streaming buffer still reads from the
        // manager's pack.
        buffer.Release();
        files.Release();
    }
}

}  // namespace
