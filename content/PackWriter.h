#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/ByteWriter.h"

namespace content {

// Builds the game's pack file: a header with the part offsets, part 0 holding the name-sorted file table, and the
// files' bytes in one or more data parts, every byte XORed with the scramble value.
//
//     PackWriter pack(0x5A);
//     pack.Add("title.png", png).Add("snd0_1.dat", music);
//     pack.Write(directory / "data0.pak");
//
// Names are unique and sorted as unsigned bytes; a repeated or empty name, or one holding a NUL, throws
// std::invalid_argument.
class PackWriter {
public:
    explicit PackWriter(uint8_t scramble = 0, bool leadingWord = true)
        : scramble_(scramble), leadingWord_(leadingWord) {}

    // Adds a file to the current data part.
    PackWriter& Add(std::string_view name, std::vector<uint8_t> bytes);
    PackWriter& Add(std::string_view name, std::string_view text);
    // Files added from now on go to a new data part.
    PackWriter& NextPart();

    // The pack as stored, scrambled.
    Bytes Build() const;
    // Writes the pack; throws std::runtime_error when the file cannot be written.
    void Write(const std::filesystem::path& path) const;

private:
    struct File {
        std::string name;
        std::vector<uint8_t> bytes;
        int part;
    };

    Bytes BuildTable(const std::vector<const File*>& sorted, const std::vector<size_t>& offsets) const;

    uint8_t scramble_;
    bool leadingWord_;
    int currentPart_ = 1;
    std::vector<File> files_;
};

}  // namespace content
