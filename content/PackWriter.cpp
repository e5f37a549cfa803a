/*
 * Collects named files in memory and lays them out as one pack when Build is called. Add stamps
 * each file with the current part number, and NextPart raises that number for the files that
 * follow. Build works out where each file lands, has BuildTable describe the result, then joins
 * header, table and data and scrambles the whole. Two orders are in play: the table is sorted by
 * name, while the data is grouped by part.
 */
#include "content/PackWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace content {

namespace {

// Fillers for the words and bytes the game never reads; not zero, so that a reader that reads them shows it.
constexpr int32_t kUnreadWord = 0x7E7E7E7E;
constexpr uint8_t kSpareNameByte = '#';

// memcmp compares bytes as unsigned, so names with bytes above 0x7F sort last whether or not char
// is signed. When one name is a prefix of the other, the shorter comes first: "a" before "a.png".
bool NameBefore(const std::string& a, const std::string& b) {
    const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return order != 0 ? order < 0 : a.size() < b.size();
}

}  // namespace

PackWriter& PackWriter::Add(std::string_view name, std::vector<uint8_t> bytes) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("pack file name is empty or holds a NUL");
    }
    for (const File& file : files_) {
        if (file.name == name) throw std::invalid_argument("pack file name repeated: " + std::string(name));
    }
    files_.push_back({std::string(name), std::move(bytes), currentPart_});
    return *this;
}

PackWriter& PackWriter::Add(std::string_view name, std::string_view text) {
    return Add(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Parts start at 1 because part 0 is the table. A part that receives no file still gets its
// offset, equal to the next one.
PackWriter& PackWriter::NextPart() {
    ++currentPart_;
    return *this;
}

// The table blob: [leading word] table offset, names offset; at the table the count and the 24-byte entries; then
// the names, each behind one spare byte and with its terminator.
Bytes PackWriter::BuildTable(const std::vector<const File*>& sorted, const std::vector<size_t>& offsets) const {
    const size_t head = leadingWord_ ? 12 : 8;
    const size_t table = head;
    // Both offsets count from the start of the blob. With the leading word and two files, the
    // table is at 12 and the names at 12 + 4 + 48 = 64.
    const size_t names = table + 4 + 24 * sorted.size();
    ByteWriter blob(ByteOrder::Little);
    if (leadingWord_) blob.Int32(kUnreadWord);
    blob.Int32(static_cast<int64_t>(table)).Int32(static_cast<int64_t>(names));
    blob.Int32(static_cast<int64_t>(sorted.size()));
    size_t nameOffset = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        blob.Int32(static_cast<int64_t>(nameOffset)).Int32(kUnreadWord);
        blob.Int32(static_cast<int64_t>(sorted[i]->bytes.size())).Int32(sorted[i]->part);
        blob.Int32(static_cast<int64_t>(offsets[i])).Int32(kUnreadWord);
        // Must match the name loop below: spare byte, name, terminator. After "ab" the next
        // entry's name offset is 4, and each offset points at the spare byte, not at the first
        // letter.
        nameOffset += 1 + sorted[i]->name.size() + 1;
    }
    for (const File* file : sorted) blob.Int8(kSpareNameByte).Text(file->name).Int8(0);
    return blob.bytes();
}

Bytes PackWriter::Build() const {
    std::vector<const File*> sorted;
    for (const File& file : files_) sorted.push_back(&file);
    std::sort(sorted.begin(), sorted.end(), [](const File* a, const File* b) { return NameBefore(a->name, b->name); });

    // Offsets of each file from the start of its part, parts laid out in number order.
    const int partCount = currentPart_ + 1;
    std::vector<size_t> partSizes(static_cast<size_t>(partCount), 0);
    std::vector<size_t> offsets;
    std::vector<const File*> order(sorted);
    // Starting from the name order, the stable sort keeps files sorted by name inside each part.
    std::stable_sort(order.begin(), order.end(), [](const File* a, const File* b) { return a->part < b->part; });
    std::vector<size_t> offsetOf(files_.size());
    for (const File* file : order) {
        // The pointers point into files_, so the subtraction gives the file's index in insertion
        // order, a key that both orders share.
        offsetOf[static_cast<size_t>(file - files_.data())] = partSizes[static_cast<size_t>(file->part)];
        // Sizes are rounded up to a multiple of 4, so 5 bytes take 8; the table still stores the
        // true size, 5.
        partSizes[static_cast<size_t>(file->part)] += (file->bytes.size() + 3) / 4 * 4;
    }
    for (const File* file : sorted) offsets.push_back(offsetOf[static_cast<size_t>(file - files_.data())]);

    const Bytes table = BuildTable(sorted, offsets);
    // The table can only be built once the file offsets are known, and its size is needed before
    // the header's part offsets. It is counted without padding.
    partSizes[0] = table.size();

    ByteWriter pack(ByteOrder::Little);
    if (leadingWord_) pack.Int32(kUnreadWord);
    pack.Int32(kUnreadWord).Int32(partCount);
    // Part offsets count from the start of the pack. With the leading word and one data part, the
    // header is 12 + 4 * 3 = 24 bytes, so the table starts at 24.
    size_t partStart = pack.size() + 4 * static_cast<size_t>(partCount + 1);
    // One offset more than there are parts: the last one is the end of the pack.
    for (int k = 0; k <= partCount; ++k) {
        pack.Int32(static_cast<int64_t>(partStart));
        if (k < partCount) partStart += partSizes[static_cast<size_t>(k)];
    }
    pack.Append(table);
    for (int part = 1; part < partCount; ++part) {
        for (const File* file : order) {
            if (file->part != part) continue;
            // The zeros must add up to the rounding used for partSizes, or later offsets would
            // drift: 5 bytes get 3 zeros, 8 bytes get none.
            pack.Append(file->bytes).Zeros((4 - file->bytes.size() % 4) % 4);
        }
    }
    Bytes bytes = pack.bytes();
    for (uint8_t& byte : bytes) byte ^= scramble_;
    return bytes;
}

void PackWriter::Write(const std::filesystem::path& path) const {
    // The pack is built before the file is opened, so an exception from Build leaves an existing
    // file untouched.
    const Bytes bytes = Build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write pack file " + path.string());
}

}  // namespace content
