/*
 * Compares the streaming Ogg reader with a reference decoder that decodes the same bytes in one
 * go. BytesReader stands in for the file and counts seeks, so the tests can also see whether the
 * decoder was moved. Positions and lengths are in frames, while the sample vectors hold one value
 * per channel, interleaved. The remaining tests cover damaged input and the callbacks through
 * which the decoder reaches its bytes.
 */
#include <gtest/gtest.h>

#include "qelFramework/sound/PcmReader.h"
#include "tests/qelFramework/sound/SoundTestSupport.h"

namespace {

using content::Bytes;
using content::Pcm;
using content::Wave;
using sound_test::BytesReader;

std::vector<int16_t> ReadAt(QelOggFileReader& ogg, int first, int count) {
    std::vector<int16_t> samples(static_cast<size_t>(count) * ogg.channels);
    ogg.Seek(first);
    const int got = ogg.Read(reinterpret_cast<char*>(samples.data()), 0, count);
    // Read() may deliver fewer frames than asked for or a negative result; the clamp turns the
    // latter into an empty vector instead of a huge size.
    samples.resize(static_cast<size_t>(std::max(got, 0)) * ogg.channels);
    return samples;
}

TEST(OggFileReader, DecodesWhatTheReferenceDecoderDecodes) {
    for (int channels : {1, 2}) {
        const Bytes file = content::OggFile(content::Tone(Wave::Sine, 523.25, 1.5, 22050, channels));
        const Pcm reference = sound_test::DecodeOgg(file);
        BytesReader bytes(file);
        QelOggFileReader ogg;
        ASSERT_EQ(ogg.Open(&bytes, 0), 1) << channels;
        EXPECT_EQ(ogg.channels, channels);
        EXPECT_EQ(ogg.sampleRate, 22050);
        EXPECT_EQ(ogg.bytesPerSample, 2);
        EXPECT_EQ(ogg.frameSize, 2 * channels);
        EXPECT_EQ(ogg.frames, reference.Frames());
        EXPECT_EQ(ogg.dataSize, reference.Frames() * 2 * channels);
        // Blocks of 1000 frames do not divide the stream evenly, so the short block at the end is
        // covered too.
        EXPECT_EQ(sound_test::ReadAll(ogg, 1000), reference.samples) << channels;
    }
}

TEST(OggFileReader, ReadsAnyFrameOrderAndSeeksOnlyWhenMoved) {
    const Bytes file = content::OggFile(content::Tone(Wave::Square, 200, 2.0, 44100, 2));
    const Pcm reference = sound_test::DecodeOgg(file);
    BytesReader bytes(file);
    QelOggFileReader ogg;
    ASSERT_EQ(ogg.Open(&bytes, 0), 1);
    // Jumps both ways. The tone has 88,200 frames, so from 88,000 only 200 of the 500 remain and
    // the vector shrinks to 400 samples.
    for (int first : {60000, 0, 88000, 12345, 44100}) {
        EXPECT_EQ(ReadAt(ogg, first, 500), reference.Slice(first, 500).samples) << first;
    }
    ogg.Seek(1000);
    // Room for 1000 stereo frames of 4 bytes.
    char block[4000];
    ASSERT_EQ(ogg.Read(block, 0, 1000), 1000);
    // Counting starts after the first read, because Seek(1000) had to move the decoder.
    bytes.seeks = 0;
    for (int i = 0; i < 20; ++i) ASSERT_EQ(ogg.Read(block, 0, 1000), 1000);
    EXPECT_EQ(bytes.seeks, 0) << "a decoder that stands at the frame is not moved";
    // The 21 reads from frame 1000 end at 22,000, so this continues exactly where the decoder
    // stands.
    EXPECT_EQ(ReadAt(ogg, 22000, 100), reference.Slice(22000, 100).samples);
}

TEST(OggFileReader, RefusesDamagedStreamsAndDeliversOnlyRealFrames) {
    // A square wave fills several pages, so that only the last one lies.
    const Bytes file = content::OggFile(content::Tone(Wave::Square, 440, 2.0, 22050, 1));
    const Pcm reference = sound_test::DecodeOgg(file);
    // The signature is right and the rest is filler, so a check of the first four bytes alone
    // would let it through.
    Bytes junk = {'O', 'g', 'g', 'S'};
    junk.resize(4000, 0x5A);
    const Bytes headersOnly(file.begin(), file.begin() + 60);
    for (const Bytes& damaged : {junk, headersOnly, Bytes{}}) {
        BytesReader bytes(damaged);
        QelOggFileReader ogg;
        EXPECT_EQ(ogg.Open(&bytes, 0), 0) << damaged.size();
    }

    BytesReader lying(sound_test::WithLastGranule(file, 100'000'000));
    QelOggFileReader ogg;
    ASSERT_EQ(ogg.Open(&lying, 0), 1);
    // Open() takes the length from the last page without decoding, so frames is a claim and only
    // Read() shows where the data ends.
    EXPECT_EQ(ogg.frames, 100'000'000);
    const std::vector<int16_t> delivered = sound_test::ReadAll(ogg, 4096);
    // Without its true end the last block is not cut, so a little more than the reference may come.
    ASSERT_GE(delivered.size(), reference.samples.size());
    // The stream is mono, so samples and frames are the same number here.
    EXPECT_LT(delivered.size(), reference.samples.size() + 4096);
    EXPECT_TRUE(std::equal(reference.samples.begin(), reference.samples.end(), delivered.begin()));
    EXPECT_EQ(ogg.GetFramePosition(), static_cast<int>(delivered.size())) << "the position counts real frames";

    BytesReader absurd(sound_test::WithLastGranule(file, int64_t{1} << 40));
    EXPECT_EQ(QelOggFileReader().Open(&absurd, 0), 0) << "a size beyond the buffers' 32 bits";
}

TEST(OggFileReader, ReadCallbackCountsBytesAndEndsAtZero) {
    BytesReader bytes({1, 2, 3});
    uint8_t out[8] = {};
    // The arguments are ordered as in fread: element size, then count. Eight bytes are asked for
    // and three are there.
    EXPECT_EQ(QelOggFileReader::ReadCallback(out, 1, 8, &bytes), 3u);
    EXPECT_EQ(QelOggFileReader::ReadCallback(out, 1, 8, &bytes), 0u) << "the reader's -1 at the end is 0 bytes";
    EXPECT_EQ(QelOggFileReader::ReadCallback(out, 1, 8, nullptr), 0u);
    // Success returns the new position, unlike fseek, which returns 0.
    EXPECT_EQ(QelOggFileReader::SeekCallback(&bytes, 1, SEEK_SET), 1);
    EXPECT_EQ(QelOggFileReader::TellCallback(&bytes), 1);
    EXPECT_EQ(QelOggFileReader::SeekCallback(&bytes, -5, SEEK_SET), -1);
}

}  // namespace
