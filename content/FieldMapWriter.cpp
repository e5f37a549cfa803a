/*
 * Serialises field maps, chip attributes and field constants into byte blobs. BuildMapEntry places
 * the caller's event bytes between the sections from BuildMapInfoSection and
 * BuildEncounterSection, behind a head of offsets. Apart from the chip IDs, numbers inside
 * sections and chip blocks are big-endian, while the chip file's own count and offsets are
 * little-endian. The free functions keep nothing between calls; FieldConstantWriter gathers bytes
 * by offset and lays them out only in Build.
 */
#include "content/FieldMapWriter.h"

#include <stdexcept>

namespace content {

namespace {

// Three 32-bit offsets: information, events, encounters.
constexpr int kEntryHeadBytes = 12;

// The product is taken in size_t, so a large map cannot overflow int. The file stores no grid
// length, so a grid of another size would shift whatever follows it.
void CheckGrid(size_t size, const MapInfo& info, const char* what) {
    if (size != static_cast<size_t>(info.width) * static_cast<size_t>(info.height)) {
        throw std::invalid_argument(what);
    }
}

// Eight bytes, value before shape: v0 s0 v1 s1 v2 s2 v3 s3.
void Quarters(ByteWriter& out, const ChipQuarters& quarters) {
    for (int q = 0; q < 4; ++q) out.Int8(quarters.values[q]).Int8(quarters.shapes[q]);
}

}  // namespace

Bytes BuildMapInfoSection(const MapInfo& info) {
    ByteWriter out(ByteOrder::Big);
    out.Int8(0).Int8(info.nameOnArrival ? 1 : 0).Int16(info.nameId).Int16(info.width).Int16(info.height);
    out.Int16(info.clearChip).Int32(info.backgroundColour);
    out.Int8(info.hasShadows ? 1 : 0).Int8(info.shadowImage).Int8(info.music);
    out.Int8(static_cast<int64_t>(info.layers.size()));
    // Seven bytes of head per layer, with the heads of all layers before the first grid. The flags
    // run chips, attributes, shadows, but the grids below follow as chips, shadows, attributes.
    for (const MapLayer& layer : info.layers) {
        out.Int8(layer.chips.empty() ? 0 : 1)
            .Int8(layer.attributes.empty() ? 0 : 1)
            .Int8(layer.shadows.empty() ? 0 : 1);
        out.Int8(layer.scrollFactorX).Int8(layer.scrollFactorY).Int8(layer.wrapsX ? 1 : 0).Int8(layer.wrapsY ? 1 : 0);
    }
    for (const MapLayer& layer : info.layers) {
        if (!layer.chips.empty()) {
            CheckGrid(layer.chips.size(), info, "a chip grid is W x H");
            // Two single bytes, because the writer itself is big-endian: chip 0x0123 becomes 23
            // 01. Bits above the low 16 are dropped.
            for (int chip : layer.chips) out.Int8(chip & 0xFF).Int8(chip >> 8 & 0xFF);  // little-endian
        }
        if (!layer.shadows.empty() && info.hasShadows) {
            CheckGrid(layer.shadows.size(), info, "a shadow grid is W x H");
            out.Append(layer.shadows);
        }
        if (!layer.attributes.empty()) {
            CheckGrid(layer.attributes.size(), info, "an attribute grid is W x H");
            out.Append(layer.attributes);
        }
    }
    // The fixed fields before and after the layers come to 46 bytes, so a 20 x 15 map with one
    // chip-only layer takes 46 + 7 + 600 = 653.
    out.Int8(info.startLayer).Int16(info.startX).Int16(info.startY).Int16(info.startOffsetX).Int16(info.startOffsetY);
    out.Int8(info.startDirection);
    for (int set = 0; set < 2; ++set) out.Int8(info.chipImages[set]).Int8(info.chipPalettes[set]);
    out.Int8(info.far ? 1 : 0).Int8(info.farImage).Int8(info.farPalette);
    out.Int8(info.bgLayer ? 1 : 0).Int8(info.bgLayerImage).Int8(info.bgLayerPalette);
    out.Int16(info.bgLayerSpeedX).Int16(info.bgLayerSpeedY);
    out.Int8(info.charaSortValue).Int8(info.teleportAllowed ? 1 : 0).Int8(info.saveForbidden ? 1 : 0);
    out.Int8(info.scrollClamp ? 1 : 0);
    return out.bytes();
}

// The length is 24 bytes plus 12 per area; the area count sits at byte 22, after the four
// background and palette pairs.
Bytes BuildEncounterSection(const MapEncounters& encounters) {
    ByteWriter out(ByteOrder::Big);
    out.Int16(encounters.ratio).Int16(encounters.battleMusic).Int16(0);
    for (int c = 0; c < 4; ++c) out.Int16(encounters.backgrounds[c]).Int16(encounters.palettes[c]);
    out.Int16(static_cast<int64_t>(encounters.areas.size()));
    for (const MapEncounterArea& area : encounters.areas) {
        out.Int16(area.category).Int16(area.group).Int16(area.x).Int16(area.y).Int16(area.width).Int16(area.height);
    }
    return out.bytes();
}

Bytes BuildMapEntry(const MapInfo& info, const Bytes& events, const MapEncounters& encounters) {
    const Bytes infoSection = BuildMapInfoSection(info);
    const Bytes encounterSection = BuildEncounterSection(encounters);
    ByteWriter out(ByteOrder::Big);
    // Offsets count from the start of the entry. A 653-byte information section and 2 event bytes
    // give 12, 665 and 667.
    const size_t eventsAt = kEntryHeadBytes + infoSection.size();
    out.Int32(kEntryHeadBytes).Int32(static_cast<int64_t>(eventsAt));
    out.Int32(static_cast<int64_t>(eventsAt + events.size()));
    out.Append(infoSection).Append(events).Append(encounterSection);
    return out.bytes();
}

Bytes BuildChipAttributeFile(const std::vector<ChipSetAttributes>& byImage) {
    std::vector<Bytes> blocks;
    for (const ChipSetAttributes& set : byImage) {
        ByteWriter block(ByteOrder::Big);
        block.Int8(0).Int8(set.hasWater ? 1 : 0).Int8(set.waterImage).Int16(static_cast<int64_t>(set.chips.size()));
        // Each chip takes 23 bytes here: 15 single-byte fields and the 8 bytes of its walk
        // quarters.
        for (const ChipAttributes& chip : set.chips) {
            block.Int8(chip.floorBits).Int8(chip.animated ? 1 : 0);
            block.Int8(chip.animeType).Int8(chip.animeFrames).Int8(chip.animeSpeed);
            block.Int8(chip.battleBackground).Int8(chip.battlePalette).Int8(chip.category).Int8(chip.drawType);
            block.Int8(chip.headByte).Int8(chip.waveAmplitude).Int8(chip.waterColumn).Int8(chip.waterRow);
            block.Int8(chip.coverLow).Int8(chip.coverHigh);
            Quarters(block, chip.walk);
        }
        // The ride tables go by ride first and chip second, 16 bytes per pair, so they cannot be
        // merged into the loop above. A block of n chips is 5 + 135n bytes.
        for (int ride = 0; ride < 7; ++ride) {
            for (const ChipAttributes& chip : set.chips) {
                Quarters(block, chip.normal[ride]);
                Quarters(block, chip.fine[ride]);
            }
        }
        blocks.push_back(block.bytes());
    }
    ByteWriter file(ByteOrder::Little);
    file.Int32(static_cast<int64_t>(blocks.size()));
    // The first block starts after the count and one offset per block. Two sets of one chip each
    // (140 bytes) lie at 12 and 152.
    size_t offset = 4 + 4 * blocks.size();
    for (const Bytes& block : blocks) {
        file.Int32(static_cast<int64_t>(offset));
        offset += block.size();
    }
    for (const Bytes& block : blocks) file.Append(block);
    return file.bytes();
}

FieldConstantWriter& FieldConstantWriter::Byte(int offset, int value) {
    if (offset < 0) throw std::out_of_range("constants lie at offsets from 0");
    if (value < -128 || value > 255) throw std::out_of_range("a constant byte is -128 .. 255");
    // Negative values keep their two's complement byte, so -1 is stored as 0xFF. Setting an offset
    // again replaces the earlier byte.
    bytes_[offset] = static_cast<uint8_t>(value);
    return *this;
}

FieldConstantWriter& FieldConstantWriter::Word(int offset, int value) {
    if (value < -32768 || value > 65535) throw std::out_of_range("a constant word is 16 bits");
    // High byte first: -2 becomes FF FE. A negative offset throws in the first Byte call, before
    // anything is stored.
    return Byte(offset, value >> 8 & 0xFF).Byte(offset + 1, value & 0xFF);
}

// The 64-bit parameter lets one range cover both signed and unsigned 32-bit values.
FieldConstantWriter& FieldConstantWriter::Long(int offset, int64_t value) {
    if (value < INT32_MIN || value > UINT32_MAX) throw std::out_of_range("a constant long is 32 bits");
    for (int i = 0; i < 4; ++i) Byte(offset + i, static_cast<int>(value >> (24 - 8 * i) & 0xFF));
    return *this;
}

Bytes FieldConstantWriter::Build(size_t size) const {
    // The map is ordered, so its last key is the highest offset. A byte at 310 grows the default
    // 301 to 311; a larger requested size is kept.
    if (!bytes_.empty() && static_cast<size_t>(bytes_.rbegin()->first) >= size) size = bytes_.rbegin()->first + 1;
    Bytes table(size, 0);
    for (const auto& [offset, value] : bytes_) table[static_cast<size_t>(offset)] = value;
    return table;
}

}  // namespace content
