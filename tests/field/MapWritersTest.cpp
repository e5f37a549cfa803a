/*
 * Builds map entries, chip attribute files and the constant table with the content writers and
 * compares them with bytes worked out by hand. The reading side is then fed the same hand-worked
 * chip file and must give back the numbers set in ChipSetOfTheFile. That function, the bytes in
 * map_bytes and the loader test therefore have to change together.
 */
#include <gtest/gtest.h>

#include "content/FieldMapWriter.h"
#include "field/FieldClass2.h"
#include "tests/field/MapBytes.h"

namespace {

TEST(MapWriters, AMapEntryIsWrittenAsTheHandWorkedBytes) {
    EXPECT_EQ(content::BuildMapEntry(map_bytes::TwoLayerInfo(), {0}, map_bytes::TwoLayerEncounters()),
              map_bytes::TwoLayerEntry());
    content::MapInfo wrong = map_bytes::TwoLayerInfo();
    // Three attributes in the second layer are a count the section builder refuses with an
    // exception, so no bytes are produced for them.
    wrong.layers[1].attributes = {1, 2, 3};
    EXPECT_THROW(content::BuildMapInfoSection(wrong), std::invalid_argument);
}

// Gives nearly every field its own number, so that two fields swapped in the file show up as a
// wrong value rather than passing by chance.
content::ChipSetAttributes ChipSetOfTheFile() {
    content::ChipSetAttributes set;
    set.hasWater = true;
    set.waterImage = 3;
    content::ChipAttributes first{.floorBits = 0x42,
                                  .animated = true,
                                  .animeType = 1,
                                  .animeFrames = 3,
                                  .animeSpeed = 2,
                                  .battleBackground = 5,
                                  .battlePalette = 15,
                                  .category = 2,
                                  .drawType = 3,
                                  .headByte = 9,
                                  .waveAmplitude = 4,
                                  .waterColumn = 1,
                                  .waterRow = 2,
                                  .coverLow = 5,
                                  .coverHigh = 2,
                                  .walk = {{1, 3, 0, 15}, {2, 9, 7, 1}}};
    content::ChipAttributes second{.floorBits = 0x01, .battlePalette = 0};
    set.chips = {first, second};
    // The fill encodes where a value belongs: normal values are 10 * ride + chip, so ride 6 of
    // chip 1 holds 61, and fine values are 100 + ride for both chips.
    for (int ride = 0; ride < 7; ++ride) {
        for (int chip = 0; chip < 2; ++chip) {
            set.chips[chip].normal[ride].values.fill(10 * ride + chip);
            set.chips[chip].normal[ride].shapes.fill(ride);
            set.chips[chip].fine[ride].values.fill(100 + ride);
            // The first chip gets 8, which the loader turns into 0, and the second gets 7, which
            // it keeps, so both sides of the limit are in the file.
            set.chips[chip].fine[ride].shapes.fill(chip == 0 ? 8 : 7);
        }
    }
    return set;
}

TEST(MapWriters, AChipAttributeFileIsWrittenAsTheHandWorkedBytes) {
    // The default set comes first and has no chips, which puts the filled one at image 1 and makes
    // image 0 the empty case for the loader test.
    EXPECT_EQ(content::BuildChipAttributeFile({content::ChipSetAttributes{}, ChipSetOfTheFile()}),
              map_bytes::TwoImageChipFile());
}

TEST(MapWriters, FieldConstantsLieAtTheirOffsets) {
    // Values are stored high byte first. 0x01020304 puts 1 at offset 94 and 4 at 97, -2 becomes FF
    // FE at 138 and 139, and the single byte 4 lies at 144. The 8 given to Build does not cut the
    // table short.
    const std::vector<uint8_t> table = content::FieldConstantWriter()
                                           .Byte(field_constant::kChipAnimeInterval, 4)
                                           .Word(field_constant::kHighestMapId, -2)
                                           .Long(field_constant::kTimerMaximum, 0x01020304)
                                           .Build(8);
    ASSERT_EQ(table.size(), 145U);  // long enough for the last value
    EXPECT_EQ(table[94], 1);
    EXPECT_EQ(table[97], 4);
    EXPECT_EQ(table[138], 0xFF);
    EXPECT_EQ(table[139], 0xFE);
    EXPECT_EQ(table[144], 4);
    FieldConstants constants;
    constants.Set(ByteView(table), ByteView());
    EXPECT_EQ(constants.S16(field_constant::kHighestMapId), -2);
    EXPECT_EQ(constants.S32(field_constant::kTimerMaximum), 0x01020304);
    EXPECT_EQ(content::FieldConstantWriter().Build().size(), 301U);
    // A byte holds at most 255, so 256 must throw instead of being stored as 0.
    EXPECT_THROW(content::FieldConstantWriter().Byte(3, 256), std::out_of_range);
}

// Chip records of image 1 loaded as chip set 1, from literal bytes.
TEST(MapChips, ChipRecordsAreReadFromLiteralBytes) {
    FieldClass2* field = new FieldClass2();  // no game needed: the attribute file is read from the bytes given
    std::vector<FieldChipAttributeInfo> table(kChipsPerSet);
    const std::vector<uint8_t> file = map_bytes::TwoImageChipFile();
    FieldMapInfo info{};
    // The last two arguments are the chip set to fill and the image to read. Chip ids follow the
    // set: set 1 starts at 1 * 256, so its two chips are 256 and 257.
    ASSERT_TRUE(field->LoadChipAttribute(ByteView(file), info, table.data(), 1, 1));
    const FieldChipAttributeInfo& first = table[0];
    EXPECT_EQ(first.chipId, 256);
    EXPECT_EQ(first.passBits, 255);
    EXPECT_EQ(first.floorBits, 0x42);
    EXPECT_EQ(first.animated, 1);
    EXPECT_EQ(first.animeType, 1);
    EXPECT_EQ(first.animeFrames, 3);
    EXPECT_EQ(first.animeSpeed, 2);
    EXPECT_EQ(first.battleBackground, 5);
    EXPECT_EQ(first.battlePalette, 15);
    EXPECT_EQ(first.category, 2);
    EXPECT_EQ(first.drawType, 3);
    EXPECT_EQ(first.headByte11, 9);
    EXPECT_EQ(first.waveAmplitude, 4);
    EXPECT_EQ(first.waterColumn, 1);
    EXPECT_EQ(first.waterRow, 2);
    EXPECT_EQ(first.coverLow, 5);
    EXPECT_EQ(first.coverHigh, 2);
    EXPECT_EQ(first.walkValues[3], 15);
    EXPECT_EQ(first.walkShapes[0], 2);
    EXPECT_EQ(first.walkShapes[1], 0);  // 9 is no shape
    EXPECT_EQ(first.walkShapes[2], 7);
    // Ride 3 of chip 0 was filled with 10 * 3 + 0.
    EXPECT_EQ(first.normalValues[3][0], 30);
    EXPECT_EQ(first.normalShapes[6][3], 6);
    EXPECT_EQ(first.fineValues[4][1], 104);
    EXPECT_EQ(first.fineShapes[4][1], 0);  // 8 is no shape
    const FieldChipAttributeInfo& second = table[1];
    EXPECT_EQ(second.chipId, 257);
    EXPECT_EQ(second.floorBits, 1);
    EXPECT_EQ(second.normalValues[6][2], 61);
    EXPECT_EQ(second.fineShapes[0][0], 7);
    EXPECT_EQ(table[2].chipId, 0);  // beyond the chip count: left zeroed
    EXPECT_EQ(info.hasWater[1], 1);
    EXPECT_EQ(info.waterImage[1], 3);

    // An image without chips still loads successfully; false is kept for an image or a set that
    // does not exist.
    EXPECT_TRUE(field->LoadChipAttribute(ByteView(file), info, table.data(), 0, 0));   // no chips
    EXPECT_FALSE(field->LoadChipAttribute(ByteView(file), info, table.data(), 0, 5));  // no such image
    EXPECT_FALSE(field->LoadChipAttribute(ByteView(file), info, table.data(), 2, 1));  // no such set
    delete field;
}

}  // namespace
