/*
 * Feeds the sound tests from memory and gives them results to compare with. BytesReader stands in
 * for a file under the readers being tested, DecodeOgg and AsMix produce the expected samples, and
 * ReadAll and Pull collect the actual ones. StorageFolder points the global working directory at a
 * folder of its own for as long as it lives, so two of them must not overlap. SoundOutputTest
 * selects the capture output before it starts the manager and undoes both in reverse order.
 */
#include "tests/qelFramework/sound/SoundTestSupport.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "qelFramework/host/HostBridge.h"
#include "qelFramework/sound/PcmReader.h"
#include "vyn/AudioOutput.h"

namespace sound_test {

BytesReader::BytesReader(content::Bytes bytes) : bytes_(std::move(bytes)) {
    Initialize();
    // Measured on bytes_, because the parameter has already been moved from.
    length = static_cast<int32_t>(bytes_.size());
}

// Returns the bytes copied, fewer than asked near the end: with length 10 and position 8, a count
// of 5 gives 2. The first check also covers a position left beyond length by Cut or Seek, which
// would otherwise hand clamp an upper bound below its lower one.
int BytesReader::Read(void* dst, int count) {
    if (dst == nullptr || position >= length) return -1;
    const int n = std::clamp(count, 0, length - position);
    std::memcpy(dst, bytes_.data() + position, static_cast<size_t>(n));
    position += n;
    return n;
}

int BytesReader::Seek(int offset, SeekPosition from) {
    // Counted before the target is checked, so a refused seek counts too.
    ++seeks;
    const int target = CalcPosition(offset, from);
    if (target < 0) return 0;
    position = target;
    return 1;
}

namespace {

struct MemoryStream {
    const content::Bytes* bytes;
    size_t at = 0;
};

// Has the shape of fread, as vorbisfile wants; it returns bytes, which equal items for the item
// size of 1 that vorbisfile passes. 0 means the end of the stream.
size_t MemoryRead(void* dst, size_t size, size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const size_t n = std::min(size * count, stream.bytes->size() - stream.at);
    std::memcpy(dst, stream.bytes->data() + stream.at, n);
    stream.at += n;
    return n;
}

}  // namespace

content::Pcm DecodeOgg(const content::Bytes& file) {
    MemoryStream stream{&file};
    OggVorbis_File vorbis;
    // Not seekable: the reference decodes straight through, as a player that never seeks would.
    const ov_callbacks callbacks = {MemoryRead, nullptr, nullptr, nullptr};
    content::Pcm pcm;
    if (ov_open_callbacks(&stream, &vorbis, nullptr, 0, callbacks) != 0) {
        ADD_FAILURE() << "the reference decoder refuses the file";
        return pcm;
    }
    pcm.channels = ov_info(&vorbis, -1)->channels;
    pcm.rate = static_cast<int>(ov_info(&vorbis, -1)->rate);
    char block[4096];
    // ov_read returns bytes, 0 at the end and a negative value on an error, so either ends the
    // loop. The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples.
    for (long got; (got = ov_read(&vorbis, block, sizeof block, 0, 2, 1, nullptr)) > 0;) {
        for (long i = 0; i + 1 < got; i += 2) {
            // The low byte goes through uint8_t so that its sign does not spill into the high
            // byte: 0x80, 0x12 must give 0x1280.
            pcm.samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(block[i]) | block[i + 1] << 8));
        }
    }
    ov_clear(&vorbis);
    return pcm;
}

content::Bytes WithLastGranule(content::Bytes file, int64_t granule) {
    const size_t last = std::string_view(reinterpret_cast<const char*>(file.data()), file.size()).rfind("OggS");
    uint8_t* header = file.data() + last;
    // The granule position is a little-endian 64-bit field at byte 6 of the page header.
    for (int i = 0; i < 8; ++i) header[6 + i] = static_cast<uint8_t>(granule >> (8 * i));
    const int segments = header[26];
    long bodySize = 0;
    // The body's length is the sum of the segment table: two segments of 255 and 10 make a header
    // of 29 bytes and a body of 265.
    for (int i = 0; i < segments; ++i) bodySize += header[27 + i];
    // The page points into file itself, so the new checksum lands in the bytes returned. With the
    // old one, libogg would drop the page.
    ogg_page page{header, 27 + segments, header + 27 + segments, bodySize};
    ogg_page_checksum_set(&page);
    return file;
}

std::vector<int16_t> ReadAll(QelLinearPCMReader& reader, int step) {
    std::vector<int16_t> samples;
    std::vector<char> block(static_cast<size_t>(step) * reader.frameSize);
    for (int got; (got = reader.Read(block.data(), 0, step)) > 0;) {
        const auto* first = reinterpret_cast<const int16_t*>(block.data());
        // got counts frames and the vector 16-bit samples: 64 frames of 4 bytes are 128 samples.
        samples.insert(samples.end(), first, first + got * reader.frameSize / 2);
    }
    return samples;
}

StorageFolder::StorageFolder() {
    // There is a current test only while one runs, so a StorageFolder cannot be a global object.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("vyn-sound-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    const std::string text = path_.string() + "/";
    std::snprintf(g_WorkingDirectory, sizeof g_WorkingDirectory, "%s", text.c_str());
}

StorageFolder::~StorageFolder() {
    std::filesystem::remove_all(path_);
    g_WorkingDirectory[0] = '\0';
}

void StorageFolder::Write(const std::string& name, const content::Bytes& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<int16_t> Pull(int frames) {
    return vyn::audio::PullFrames(static_cast<size_t>(frames));
}

std::vector<int16_t> AsMix(const content::Pcm& pcm) {
    std::vector<int16_t> mix;
    mix.reserve(static_cast<size_t>(pcm.Frames()) * 2);
    for (int i = 0; i < pcm.Frames(); ++i) {
        // A mono sample goes to both sides: {5, 7} becomes {5, 5, 7, 7}.
        const int16_t left = pcm.samples[static_cast<size_t>(i) * pcm.channels];
        const int16_t right = pcm.channels == 2 ? pcm.samples[static_cast<size_t>(i) * 2 + 1] : left;
        mix.push_back(left);
        mix.push_back(right);
    }
    return mix;
}

void SoundOutputTest::SetUp() {
    ASSERT_EQ(vyn::audio::SelectOutput(vyn::audio::Output::Capture), vyn::audio::Output::Capture);
    ASSERT_EQ(manager_.Initialize(4, 12), 1);
}

void SoundOutputTest::TearDown() {
    manager_.Release();
    vyn::audio::SelectOutput(vyn::audio::Output::None);
}

}  // namespace sound_test
