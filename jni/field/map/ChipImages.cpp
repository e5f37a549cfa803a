// The chip-set, water and shadow images in their texture slots, and the chip attribute records read from
// "capk2.dat". A slot is reloaded only when its image or palette changes.

#include <cstdio>

#include "field/FieldClass2.h"
#include "game/GameClass.h"
#include "game/shell/App.h"

namespace {

// Entries of ChipImageSlots after the two chip sets.
constexpr int kWaterEntry = kChipSets;
constexpr int kShadowEntry = kChipSets + 1;
constexpr int kNameBytes = 64;

constexpr const char* kWaterChipPattern = "mcw%d_%d.dat";   // image, palette
constexpr const char* kShadowChipPattern = "mcs%d_%d.dat";  // image, palette

// "capk2.dat": a chip head is 2 bytes, 13 bytes and four (value, shape) quarters; a collision set four quarters.
constexpr int kBlockHeadBytes = 5;  // unused byte, has water, water image, s16 chip count
constexpr int kChipHeadBytes = 2 + 13 + 8;
constexpr int kCollisionSetBytes = 8;
constexpr int kQuarters = 4;
constexpr int kHighestShape = 7;

// Chip cells lie side by side in one image: nearest filtering keeps a cell from taking colour from its neighbours.
void UseNearestFilter(int slot) {
    QelTexture* texture = GetTexture(slot);
    if (texture == nullptr || !texture->HasName()) return;
    texture->Bind();
    texture->SetInterpolateFilter(QelTexture::kFilterNearest, QelTexture::kFilterNearest);
}

int Shape(int byte) {
    return byte > kHighestShape ? 0 : byte;
}

void ReadQuarters(ByteView bytes, int64_t at, int32_t (&values)[kQuarters], int32_t (&shapes)[kQuarters]) {
    for (int q = 0; q < kQuarters; ++q) {
        values[q] = bytes.U8(at + 2 * q);
        shapes[q] = Shape(bytes.U8(at + 2 * q + 1));
    }
}

void ReadChipHead(ByteView bytes, int64_t at, FieldChipAttributeInfo& chip) {
    chip.floorBits = bytes.U8(at);
    chip.animated = bytes.U8(at + 1);
    chip.animeType = bytes.U8(at + 2);
    chip.animeFrames = bytes.U8(at + 3);
    chip.animeSpeed = bytes.U8(at + 4);
    chip.battleBackground = bytes.U8(at + 5);
    chip.battlePalette = bytes.U8(at + 6);
    chip.category = bytes.U8(at + 7);
    chip.drawType = bytes.U8(at + 8);
    chip.headByte11 = bytes.U8(at + 9);
    chip.waveAmplitude = bytes.U8(at + 10);
    chip.waterColumn = bytes.U8(at + 11);
    chip.waterRow = bytes.U8(at + 12);
    chip.coverLow = bytes.U8(at + 13);
    chip.coverHigh = bytes.U8(at + 14);
    ReadQuarters(bytes, at + 15, chip.walkValues, chip.walkShapes);
}

}  // namespace

void FieldClass2::InitChipImageInfo() {
    for (int i = 0; i < kChipSets + 2; ++i) {
        mapState.chipSlots.image[i] = kEmptyImage;
        mapState.chipSlots.palette[i] = kEmptyImage;
    }
}

void FieldClass2::LoadChipImage(int set, int image, int palette) {
    if (set < 0 || set >= kChipSets) return;
    ChipImageSlots& slots = mapState.chipSlots;
    if (slots.image[set] == image && slots.palette[set] == palette) return;
    const int texture = field_texture::kChipSet0 + set;
    Game().palette.DisposeImage(texture);
    slots.image[set] = image;
    slots.palette[set] = image == kEmptyImage ? kEmptyImage : palette;
    if (image == kEmptyImage) return;
    Game().LoadMapChipImage(texture, image, palette);
    UseNearestFilter(texture);
}

namespace {

void LoadOverlayImage(ChipImageSlots& slots, int entry, int texture, const char* pattern, int image, int palette) {
    if (slots.image[entry] == image && slots.palette[entry] == palette) return;
    GameClass& game = Game();
    game.palette.DisposeImage(texture);
    slots.image[entry] = image;
    if (image == kEmptyImage) return;
    slots.palette[entry] = palette;
    char name[kNameBytes];
    std::snprintf(name, sizeof name, pattern, image, palette);
    game.palette.ReadResourceImageForICP(name, texture, false);
    UseNearestFilter(texture);
}

}  // namespace

void FieldClass2::LoadWaterChipImage(int slot, int image, int palette) {
    LoadOverlayImage(mapState.chipSlots, kWaterEntry, slot, kWaterChipPattern, image, palette);
}

void FieldClass2::LoadShadowChipImage(int slot, int image, int palette) {
    LoadOverlayImage(mapState.chipSlots, kShadowEntry, slot, kShadowChipPattern, image, palette);
}

// Fills the records of one chip set from the block of its image. False when the block's head lies outside the file;
// the table is then left as it was. Chips beyond 256 are not kept, though their collision sets are stepped over.
bool FieldClass2::LoadChipAttribute(ByteView file, FieldMapInfo& info, FieldChipAttributeInfo* table, int set,
                                    int image) {
    if (table == nullptr || set < 0 || set >= kChipSets || image < 0) return false;
    const int64_t at = file.U32Le(4 * (int64_t{image} + 1));
    if (!file.Contains(4 * (int64_t{image} + 1), 4) || !file.Contains(at, kBlockHeadBytes)) return false;
    info.hasWater[set] = file.U8(at + 1);
    info.waterImage[set] = file.U8(at + 2);
    const int count = file.S16Be(at + 3);
    const int64_t heads = at + kBlockHeadBytes;
    const int64_t groups = heads + int64_t{kChipHeadBytes} * (count > 0 ? count : 0);
    for (int c = 0; c < count && c < kChipsPerSet; ++c) {
        FieldChipAttributeInfo& chip = table[c];
        chip.chipId = set * kChipsPerSet + c;
        chip.passBits = 255;
        ReadChipHead(file, heads + int64_t{kChipHeadBytes} * c, chip);
        for (int ride = 0; ride < kRideKinds; ++ride) {
            const int64_t sets = groups + (int64_t{ride} * count + c) * 2 * kCollisionSetBytes;
            ReadQuarters(file, sets, chip.normalValues[ride], chip.normalShapes[ride]);
            ReadQuarters(file, sets + kCollisionSetBytes, chip.fineValues[ride], chip.fineShapes[ride]);
        }
    }
    return true;
}

int FieldClass2::GetUseChipImageCount() const {
    int count = 0;
    for (int set = 0; set < kChipSets; ++set) count += mapState.info.chipImages[set] != kEmptyImage ? 1 : 0;
    return count;
}

const FieldChipAttributeInfo* FieldClass2::GetChipAttributeInfo(const FieldMapInfo& info, int set, int chip) const {
    if (set < 0 || set >= kChipSets || chip < 0 || chip >= kChipsPerSet || info.attributes[set] == nullptr) {
        return GetChipAttributeInfoOfChipID(-1);
    }
    return &info.attributes[set][chip];
}
