/*
 * Checks QelWavFileReader on WAV files built in memory, from a literal file laid out byte by byte
 * to headers damaged in one place each. Each test wraps the bytes in a BytesReader, opens the
 * reader at offset 0 and then looks at the parsed fields or the PCM it delivers. The later tests
 * also use the seek count and Cut of BytesReader to see how the reader moves and what it reports
 * when data runs out.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "qelFramework/sound/PcmReader.h"
#include "tests/qelFramework/sound/SoundTestSupport.h"

namespace {

using content::Bytes;
using sound_test::BytesReader;

TEST(WavFileReader, ReadsLiteralFileWithDataFirstAndOddChunkWithoutPad) {
    const Bytes file = {'R', 'I', 'F', 'F', 0x37, 0, 0, 0, 'W', 'A', 'V', 'E',
                        // Two stereo frames: (1, -1) and (0x1234, 0x7FFF).
                        'd', 'a', 't', 'a', 8, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF, 0x34, 0x12, 0xFF, 0x7F,
                        // Three bytes and no pad byte: "fmt " starts right behind.
                        'n', 'o', 't', 'e', 3, 0, 0, 0, 'a', 'b', 'c',
                        // PCM, 2 channels, 44100 Hz, 176400 bytes a second, block align 4, 16 bits.
                        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 2, 0, 0x44, 0xAC, 0, 0, 0x10, 0xB1, 2, 0, 4, 0, 16, 0};
    // The RIFF size leaves out its own 8-byte header: 12 bytes of RIFF header, 16 of data, 11 of
    // note and 24 of fmt make 63, which is 0x37 + 8.
    ASSERT_EQ(file.size(), 0x37u + 8);
    BytesReader bytes(file);
    QelWavFileReader wav;
    ASSERT_EQ(wav.Open(&bytes, 0), 1);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bytesPerSample, 2);
    EXPECT_EQ(wav.frameSize, 4);
    EXPECT_EQ(wav.dataSize, 8);
    EXPECT_EQ(wav.frames, 2);

    char frames[8] = {};
    // Asks for 10 frames with room for 2, so the reader must stop at the data's end and not run on
    // into the note chunk.
    EXPECT_EQ(wav.Read(frames, 0, 10), 2);
    // The samples start at byte 20, after the 12-byte RIFF header and the 8-byte data chunk
    // header.
    EXPECT_EQ(std::memcmp(frames, file.data() + 20, 8), 0);
    EXPECT_EQ(wav.Read(frames, 0, 1), 0) << "the data has ended";
}

TEST(WavFileReader, KeepsSampleLoopsAndExtraFormatBytes) {
    content::ByteWriter smpl(content::ByteOrder::Little);
    // Nine header words: the fourth is the unity note, 60, and the eighth the loop count, 2.
    for (int value : {1, 2, 3, 60, 0, 0, 0, 2, 0}) smpl.Int32(value);
    // Six words to a loop, with the start third and the play count last, so the second loop starts
    // at 300 and plays 3 times.
    for (int value : {7, 0, 100, 200, 0, 0, 8, 0, 300, 400, 0, 3}) smpl.Int32(value);
    content::RiffChunk fmt = content::FmtChunk(1, 22050);
    fmt.body[0] = 0xFE;  // not plain PCM: two bytes of extra size and the extra bytes follow
    fmt.body[1] = 0xFF;
    for (uint8_t byte : {2, 0, 0xAA, 0xBB}) fmt.body.push_back(byte);
    BytesReader bytes(content::RiffWave(
        {fmt, {"smpl", smpl.bytes()}, content::DataChunk(content::Tone(content::Wave::Square, 441, 0.01, 22050))}));

    QelWavFileReader wav;
    ASSERT_EQ(wav.Open(&bytes, 0), 1);
    ASSERT_TRUE(wav.hasSmpl);
    EXPECT_EQ(wav.midiUnityNote, 60);
    ASSERT_EQ(wav.sampleLoopCount, 2);
    EXPECT_EQ(wav.sampleLoops[1].start, 300);
    EXPECT_EQ(wav.sampleLoops[1].playCount, 3);
    ASSERT_EQ(wav.extraFormatSize, 2);
    EXPECT_EQ(wav.extraFormat[1], 0xBB);
    // 0.01 seconds at 22050 Hz is 220.5 frames, which the tone rounds up.
    EXPECT_EQ(wav.frames, 221);
}

// A header that cannot be used fails the open: nothing divides by zero, seeks backwards or reads past the file.
TEST(WavFileReader, RefusesUnusableHeaders) {
    const content::Pcm tone = content::Tone(content::Wave::Sine, 440, 0.05, 8000, 2);
    // Overwrites one little-endian field of a good fmt body: 2 is the channel count, 4 the sample
    // rate, 12 the block align. The value has to fit in one byte.
    const auto withFmt = [&](int offset, int value) {
        content::RiffChunk fmt = content::FmtChunk(2, 8000);
        fmt.body[offset] = static_cast<uint8_t>(value);
        fmt.body[offset + 1] = 0;
        if (offset == 4) fmt.body[6] = fmt.body[7] = 0;  // the rate is a 32-bit word
        return content::RiffWave({fmt, content::DataChunk(tone)});
    };
    Bytes negativeData = content::WavFile(tone);
    // Byte 40 holds the data size in the plain 44-byte header; these bytes read as -8 in a signed
    // 32-bit word.
    std::memcpy(negativeData.data() + 40, "\xF8\xFF\xFF\xFF", 4);
    Bytes truncated = content::WavFile(tone);
    // The data chunk still claims its full size, 10 bytes more than are left.
    truncated.resize(truncated.size() - 10);
    Bytes notWave = content::WavFile(tone);
    notWave[8] = 'X';
    Bytes lyingLoops =
        content::RiffWave({content::FmtChunk(2, 8000), {"smpl", Bytes(36, 0)}, content::DataChunk(tone)});
    // The smpl chunk starts at 36, its body 8 further on, and the loop count at 28 in the body; +
    // 3 is the count's top byte.
    lyingLoops[36 + 8 + 28 + 3] = 0x7F;  // a loop count of about two billion in a chunk of 36 bytes
    Bytes fmtCutShort = content::WavFile(tone);
    // The fmt body starts at byte 20, so 10 of its 16 bytes remain.
    fmtCutShort.resize(30);

    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"zero channels", withFmt(2, 0)},
        {"zero sample rate", withFmt(4, 0)},
        {"zero block align", withFmt(12, 0)},
        {"block align below the channels", withFmt(12, 1)},
        {"negative data size", negativeData},
        {"data beyond the end of the file", truncated},
        {"no fmt chunk", content::RiffWave({content::DataChunk(tone)})},
        {"no data chunk", content::RiffWave({content::FmtChunk(2, 8000)})},
        {"not WAVE", notWave},
        {"lying loop count", lyingLoops},
        {"fmt chunk cut short", fmtCutShort},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        BytesReader bytes(c.file);
        QelWavFileReader wav;
        EXPECT_EQ(wav.Open(&bytes, 0), 0) << c.what;
    }
}

TEST(WavFileReader, TrimsFramesAtTheEnd) {
    BytesReader bytes(content::WavFile(content::Tone(content::Wave::Square, 100, 0.5, 10000)));
    QelWavFileReader wav;
    ASSERT_EQ(wav.Open(&bytes, 0), 1);
    ASSERT_EQ(wav.frames, 5000);
    // Takes 4000 of the 5000 frames off the end; the 1000 left are mono 16-bit, hence 2000 bytes.
    wav.SetAdjustCount(0, 4000);
    EXPECT_EQ(wav.frames, 1000);
    EXPECT_EQ(wav.dataSize, 2000);
    char block[200];
    // 50 frames before the trimmed end, although the file itself goes on, so the read must stop at
    // the new frame count.
    wav.Seek(950);
    EXPECT_EQ(wav.Read(block, 0, 100), 50);
    EXPECT_EQ(wav.Read(block, 0, 100), 0);
}

TEST(WavFileReader, ReportsTheFramesReallyDeliveredAndSeeksOnlyWhenMoved) {
    const content::Pcm tone = content::Tone(content::Wave::Sine, 300, 0.1, 8000, 2);
    BytesReader bytes(content::WavFile(tone));
    QelWavFileReader wav;
    ASSERT_EQ(wav.Open(&bytes, 0), 1);
    // Drops the seeks made by Open, leaving only those of the reads.
    bytes.seeks = 0;
    // 800 frames in steps of 64 take 12 full reads and one of 32; each must carry on where the
    // last one stopped.
    EXPECT_EQ(sound_test::ReadAll(wav, 64), tone.samples);
    EXPECT_EQ(bytes.seeks, 1) << "only the first read moves the reader to the data";

    wav.Seek(700);
    // The file now ends at byte 3046 and frame 750 starts at 3044. From frame 700 there are 202
    // bytes, of which only 50 whole frames count, and the position must follow the frames
    // delivered, not the 100 asked for.
    bytes.Cut(44 + 750 * 4 + 2);  // half a frame past frame 750
    char block[400];
    EXPECT_EQ(wav.Read(block, 0, 100), 50);
    EXPECT_EQ(wav.GetFramePosition(), 750);
    EXPECT_EQ(wav.Read(block, 0, 100), 0);
}

}  // namespace
