// What the sound tests share: a byte reader that counts its seeks, a reference decoder, a storage folder for sound
// files, and an output whose mix the test pulls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/SoundWriter.h"
#include "qelFramework/QelSoundManage.h"
#include "qelFramework/io/BinaryReader.h"

namespace sound_test {

// A reader over bytes in memory that counts the seeks made on it.
class BytesReader : public QelBinaryReader {
public:
    explicit BytesReader(content::Bytes bytes);
    int Read(void* dst, int count) override;
    int Seek(int offset, SeekPosition from) override;
    void Close() override {}
    // The bytes from `size` on are gone, as if the file had been cut short under the reader.
    void Cut(int size) { length = std::min(length, size); }

    int seeks = 0;

private:
    content::Bytes bytes_;
};

// The whole stream decoded straight through libvorbisfile, for comparison.
content::Pcm DecodeOgg(const content::Bytes& file);

// The stream with its last page claiming `granule` frames in all, the page's checksum made to match.
content::Bytes WithLastGranule(content::Bytes file, int64_t granule);

// Reads the PCM of a reader in pieces of `step` frames from its current position to its end.
std::vector<int16_t> ReadAll(QelLinearPCMReader& reader, int step);

// Points the storage directory at a fresh folder for the test's sound files.
class StorageFolder {
public:
    StorageFolder();
    ~StorageFolder();
    void Write(const std::string& name, const content::Bytes& bytes) const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The interleaved stereo mix of `frames` output frames.
std::vector<int16_t> Pull(int frames);
// A mono or stereo sound as the stereo mix plays it at unity volume.
std::vector<int16_t> AsMix(const content::Pcm& pcm);

// A sound manager of 4 channels and 12 buffer slots on the capture output, with its files in a storage folder.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    StorageFolder storage_;
    QelSoundManager manager_;
};

}  // namespace sound_test
