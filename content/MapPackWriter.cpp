/*
 * Collects maps by pack number and writes a directory of ids and sizes plus the packs themselves.
 * The directory holds no offsets, so BuildDirectory and BuildPack must walk the maps in the same
 * order, that of the Add calls. BuildSpecialAnimations is independent and nests two levels of
 * offset tables.
 */
#include "content/MapPackWriter.h"

#include <stdexcept>

namespace content {

namespace {

bool IsFieldSize(int size) {
    return size == 1 || size == 2 || size == 4;
}

// Another width would write nothing; the constructor rules that out.
void Field(ByteWriter& out, int64_t value, int size) {
    if (size == 1) out.Int8(value);
    if (size == 2) out.Int16(value);
    if (size == 4) out.Int32(value);
}

}  // namespace

MapPackWriter::MapPackWriter(int countFieldSize, int mapIdFieldSize, int sizeFieldSize)
    : countFieldSize_(countFieldSize), mapIdFieldSize_(mapIdFieldSize), sizeFieldSize_(sizeFieldSize) {
    if (!IsFieldSize(countFieldSize) || !IsFieldSize(mapIdFieldSize) || !IsFieldSize(sizeFieldSize)) {
        throw std::invalid_argument("directory fields are 1, 2 or 4 bytes wide");
    }
}

MapPackWriter& MapPackWriter::Add(int pack, int mapId, Bytes bytes) {
    // At most 128 packs, so the count fits the directory's single byte.
    if (pack < 0 || pack > 127) throw std::out_of_range("packs are numbered 0 to 127");
    // Skipped pack numbers become empty packs, which the directory lists with a count of 0.
    if (static_cast<size_t>(pack) >= packs_.size()) packs_.resize(static_cast<size_t>(pack) + 1);
    packs_[static_cast<size_t>(pack)].push_back({mapId, std::move(bytes)});
    return *this;
}

// With default widths, a pack of two maps and a pack of one take 8 + 14 + 8 = 30 bytes.
Bytes MapPackWriter::BuildDirectory() const {
    ByteWriter out(ByteOrder::Big);
    out.Zeros(4).Int8(countFieldSize_).Int8(mapIdFieldSize_).Int8(sizeFieldSize_).Int8(PackCount());
    for (const std::vector<Map>& maps : packs_) {
        Field(out, static_cast<int64_t>(maps.size()), countFieldSize_);
        for (const Map& map : maps) {
            Field(out, map.id, mapIdFieldSize_);
            Field(out, static_cast<int64_t>(map.bytes.size()), sizeFieldSize_);
        }
    }
    return out.bytes();
}

// An unused pack number, negative ones included, makes at() throw.
Bytes MapPackWriter::BuildPack(int pack) const {
    ByteWriter out(ByteOrder::Big);
    for (const Map& map : packs_.at(static_cast<size_t>(pack))) out.Append(map.bytes);
    return out.bytes();
}

Bytes BuildSpecialAnimations(const std::vector<std::vector<Bytes>>& subPacks) {
    std::vector<Bytes> built;
    for (const std::vector<Bytes>& animations : subPacks) {
        ByteWriter sub(ByteOrder::Little);
        sub.Int32(static_cast<int64_t>(animations.size()));
        // Offsets count from the start of the sub-pack: animations of 10 and 20 bytes lie at 12
        // and 22. The outer table below does the same from the start of the file.
        size_t offset = 4 + 4 * animations.size();
        for (const Bytes& animation : animations) {
            sub.Int32(static_cast<int64_t>(offset));
            offset += animation.size();
        }
        for (const Bytes& animation : animations) sub.Append(animation);
        built.push_back(sub.bytes());
    }
    ByteWriter file(ByteOrder::Little);
    file.Int32(static_cast<int64_t>(built.size()));
    size_t offset = 4 + 4 * built.size();
    for (const Bytes& sub : built) {
        file.Int32(static_cast<int64_t>(offset));
        offset += sub.size();
    }
    for (const Bytes& sub : built) file.Append(sub);
    return file.bytes();
}

}  // namespace content
