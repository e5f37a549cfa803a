/*
 * Checks the field's position arithmetic and its lookups of chips, floor bits, layers and
 * animation frames against grids that the test owns. The map info holds pointers into the
 * fixture's vectors, so a cell or record changed by a test is what the next lookup reads. Lookups
 * build on one another: a cell gives a chip id, the id selects a record, and the record supplies
 * floor bits or an animation. Animated results also depend on the main-mode frame count and on the
 * interval bytes in the constants.
 */
#include <vector>

#include "content/FieldMapWriter.h"
#include "tests/game/data/DataFixture.h"

namespace {

// A 4 x 3 map of two layers built in place: layer 0 wraps in x and y and has chips and attributes, layer 1 neither
// wraps nor has any grid. Chip set 0's records belong to the test.
class MapGeometryTest : public DataFixture {
protected:
    MapGeometryTest() : chips(12, 0), attributes(12, 0), records(kChipsPerSet) {
        layers[0].hasChips = layers[0].hasAttributes = 1;
        layers[0].chips = chips.data();
        layers[0].attributes = attributes.data();
        layers[0].wrapsX = layers[0].wrapsY = 1;
        FieldMapInfo& info = field.mapState.info;
        info.width = 4;
        info.height = 3;
        info.layerCount = 2;
        info.layers = layers;
        info.attributes[0] = records.data();
        // Each record carries its own index, so a lookup's result tells which record was reached.
        // The fallback record reads 0 as well, so use a non-zero chip to prove that a lookup hit.
        for (int i = 0; i < kChipsPerSet; ++i) records[i].chipId = i;
        // These two bytes are the animation intervals of speeds 0 and 1. The buffer is a member so
        // that it outlives the constructor.
        constants_ = content::FieldConstantWriter().Byte(144, 2).Byte(145, 0).Build();
        field.constants.Set(ByteView(constants_), ByteView());
    }
    // The vectors are destroyed before the base fixture that owns the game, so the map info must
    // let go of its pointers into them first.
    ~MapGeometryTest() override { field.mapState.info = FieldMapInfo{}; }

    // Cells are stored row by row, four to a row: (1, 2) is index 9. Leaving out the code resets
    // the cell's code to 0. Nothing checks the range, so x must be 0 to 3 and y 0 to 2.
    void Set(int x, int y, int chip, uint8_t code = 0) {
        chips[y * 4 + x] = static_cast<int16_t>(chip);
        attributes[y * 4 + x] = code;
    }

    FieldClass2& field = game.field;
    FieldLayer layers[2] = {};
    std::vector<int16_t> chips;
    std::vector<uint8_t> attributes;
    std::vector<FieldChipAttributeInfo> records;
    std::vector<uint8_t> constants_;
};

TEST_F(MapGeometryTest, MovesWrapOnWrappingLayersAndStayHalfACellInsideOthers) {
    // With cells of 32 pixels the map is 128 wide. Layer 0 wraps, so 127 + 2 = 129 becomes 1;
    // layer 1 clamps to 16 .. 112, so 20 - 10 becomes 16.
    const struct {
        int layer;
        float x, dx, expected;
    } moves[] = {
        {0, 127.0f, 2.0f, 1.0f},   {0, 1.0f, -2.0f, 127.0f},   {0, 60.0f, 10.0f, 70.0f},
        {1, 20.0f, -10.0f, 16.0f}, {1, 100.0f, 50.0f, 112.0f}, {1, 60.0f, 10.0f, 70.0f},
    };
    for (const auto& m : moves) EXPECT_EQ(field.ToMoveX(m.layer, m.x, m.dx), m.expected) << m.layer << " " << m.x;
    EXPECT_EQ(field.ToMoveY(1, 90.0f, 10.0f), 80.0f);  // 3 cells: at most 96 - 16

    // On a layer that does not wrap, the plain move may leave the map (3 + 1 = 4, 0 - 2 = -2),
    // while the rounded one stops at the edge cell. Layer -1 counts as not wrapping.
    const struct {
        int layer, cell, step, moved, rounded;
    } cells[] = {{0, 3, 1, 0, 0}, {0, 0, -1, 3, 3}, {1, 3, 1, 4, 3}, {1, 0, -2, -2, 0}, {-1, 3, 1, 4, 3}};
    for (const auto& c : cells) {
        EXPECT_EQ(field.ToMoveCellX(c.layer, c.cell, c.step), c.moved) << c.layer << " " << c.cell;
        EXPECT_EQ(field.ToMoveCellXOfRound(c.layer, c.cell, c.step), c.rounded) << c.layer << " " << c.cell;
    }
    EXPECT_EQ(field.ToMoveCellY(0, 2, 1), 0);

    // Division must round down, not towards zero: -1 belongs to cell -1 and -33 to cell -2.
    // Truncation would fold the pixels on both sides of 0 into one cell.
    const struct { int px, cell; } offsets[] = {{0, 0}, {31, 0}, {32, 1}, {-1, -1}, {-32, -1}, {-33, -2}};
    for (const auto& o : offsets) EXPECT_EQ(FieldClass2::ScrollToOffsetCellX(o.px), o.cell) << o.px;
    // Pixel -33 is cell -2, and one step on is -1, which wraps to 3 on layer 0 and stays -1 on
    // layer 1.
    EXPECT_EQ(field.GetScrollCellX(0, -33, 1), 3);
    EXPECT_EQ(field.GetScrollCellX(1, -33, 1), -1);
}

TEST_F(MapGeometryTest, ScreenPositionsWrapAndTheThreeDViewKeepsRowsNearTheCamera) {
    EXPECT_EQ(FieldClass2::ToScreenPositionX(10, 100, 5, 128, 640, true), 33);  // (10 + 128 - 100) % 128 - 5
    EXPECT_EQ(FieldClass2::ToScreenPositionX(10, 100, 5, 128, 640, false), -95);
    // In the 3D view a row stays unwrapped while its distance d from the scroll lies between minus
    // twice the offset and the offset itself. With offset 100, d = -90 gives -90 - 100 = -190.
    const struct {
        bool view3D;
        int pos, scroll, offset, expected;
    } rows[] = {
        {false, 10, 100, 20, 18},    // (10 - 100 + 128) % 128 - 20
        {true, 10, 100, 100, -190},  // d = -90 lies within -200 .. 100: unwrapped
        {true, 10, 100, 20, 18},     // d = -90 is beyond -40: wrapped
        {true, 120, 100, 20, 0},     // d = 20 = offset: unwrapped
    };
    for (const auto& r : rows) {
        field.view.view3D.mode = r.view3D ? kView3D : kView2D;
        EXPECT_EQ(field.ToScreenPositionY(r.pos, r.scroll, r.offset, 128, 384, true), r.expected) << r.pos;
    }
    // The 3D mode is still on from the last row, but without wrapping the result is plainly 10 -
    // 100 - 20.
    EXPECT_EQ(field.ToScreenPositionY(10, 100, 20, 128, 384, false), -110);
}

TEST_F(MapGeometryTest, LayerTestsAndLookupsRefuseLayersOutsideTheMap) {
    Set(1, 1, 7, 1);
    // The layers just below and just above the valid 0 and 1; the second equals the layer count.
    for (int layer : {-1, 2}) {
        EXPECT_FALSE(field.IsLayerEnable(layer));
        EXPECT_FALSE(field.IsLayerAttributeEnable(layer));
        EXPECT_FALSE(field.IsLayerLoopXEnable(layer));
        EXPECT_FALSE(field.IsInsidePosition(layer, 1, 1));
        EXPECT_EQ(field.GetChipIDOfPosition(layer, 1, 1), 0);
    }
    EXPECT_TRUE(field.IsLayerEnable(0));
    EXPECT_FALSE(field.IsLayerEnable(1));
    EXPECT_FALSE(field.IsShadowLayerEnable(0));
    EXPECT_EQ(field.GetChipIDOfPosition(0, 1, 1), 7);
    // The lookup itself does not wrap, even on a wrapping layer: column 4 is outside, and callers
    // must wrap the cell beforehand.
    EXPECT_EQ(field.GetChipIDOfPosition(0, 4, 1), 0);
    EXPECT_EQ(field.GetChipAttributeInfoOfPosition(0, 1, 1)->chipId, 7);
    EXPECT_EQ(field.GetChipAttributeInfoOfChipID(256 + 7)->chipId, 0);  // set 1 is not loaded
    EXPECT_EQ(field.GetChipAttributeInfoOfChipID(-3)->chipId, 0);
    EXPECT_EQ(field.GetChipAttributeInfo(field.mapState.info, 0, 9)->chipId, 9);
    EXPECT_EQ(field.GetChipAttributeInfo(field.mapState.info, 0, 256)->chipId, 0);
}

TEST_F(MapGeometryTest, TheFloorJoinsTheCellCodeAndTheChipBits) {
    records[5].floorBits = 0x100 | 0x80 | 0x4;
    records[6].floorBits = 0x8000;
    // Cell (1, 0) shows the join: code 3 gives 0x2000, chip 5 adds 0x100 and 0x80 but loses 0x4,
    // which makes 0x2180. The layer then follows from the joined bits: 0x1000 leads to layer 0,
    // 0x2000 to layer 1 and 0x8000 to layer 3.
    const struct {
        int x, y, chip, code, field, floor, layer;
    } cases[] = {
        {0, 0, 5, 0, 0, 0x184, 0},        // no code: the chip's own bits
        {1, 0, 5, 3, 0x2000, 0x2180, 1},  // a code: its bits and the chip's hiding bits only
        {2, 0, 6, 0, 0, 0x8000, 3},       // the chip moves to layer 3
        {3, 0, 6, 4, 0x1000, 0x1000, 0},  // the code's layer, not the chip's
        {0, 1, 0, 40, 0, 0, 0},           // codes from 40 give nothing
        {1, 1, 0, 32, floor_bit::kNoLines, 0x40, 0},
    };
    for (const auto& c : cases) {
        Set(c.x, c.y, c.chip, static_cast<uint8_t>(c.code));
        EXPECT_EQ(field.GetFieldAttributeOfPosition(0, c.x, c.y), c.field) << c.x << " " << c.y;
        EXPECT_EQ(field.GetFloorAttributeOfPosition(0, c.x, c.y), c.floor) << c.x << " " << c.y;
        EXPECT_EQ(field.GetLayerOfPosition(0, c.x, c.y), c.layer) << c.x << " " << c.y;
    }
    EXPECT_EQ(field.GetLayerOfPosition(1, 0, 0), 1);  // a layer without grids stays where it is
    // Cells outside the map are walls although layer 0 wraps, whereas a cell inside a layer
    // without an attribute grid has no bits at all.
    EXPECT_EQ(field.GetFieldAttributeOfPosition(0, -1, 0), floor_bit::kWall);
    EXPECT_EQ(field.GetFieldAttributeOfPosition(0, 0, 3), floor_bit::kWall);
    EXPECT_EQ(field.GetFieldAttributeOfPosition(1, 0, 0), 0);
}

// Interval by speed index: 0 is 2 frames, 1 is 0. Frames of a cycle of three: 0 1 2 0 ..., back and forth: 0 1 2 1 0.
TEST_F(MapGeometryTest, AnimatedChipsStepOnTheMainModeClock) {
    // The clock divided by the interval gives the step. Back and forth over three frames repeats
    // after 2 * (3 - 1) = 4 steps, so clock 10 is step 5 and shows frame 1. A zero interval, no
    // frames or a single frame back and forth would make a divisor 0, hence their rows expecting
    // frame 0.
    const struct {
        int type, frames, speed, clock, frame;
    } cases[] = {
        {0, 3, 0, 0, 0},  {0, 3, 0, 5, 2}, {0, 3, 0, 6, 0},  {1, 3, 0, 2, 1}, {1, 3, 0, 4, 2},
        {1, 3, 0, 6, 1},  {1, 3, 0, 8, 0}, {1, 3, 0, 10, 1}, {2, 3, 0, 4, 0},  // another type: frame 0
        {0, 3, 1, 5, 0},                                                       // interval 0
        {0, 0, 0, 5, 0},                                                       // no frames
        {1, 1, 0, 5, 0},                                                       // one frame back and forth
        {0, 3, -1, 5, 0},                                                      // no such speed
    };
    for (const auto& c : cases) {
        FieldChipAttributeInfo& chip = records[40];
        chip.animated = 1;
        chip.animeType = c.type;
        chip.animeFrames = c.frames;
        chip.animeSpeed = c.speed;
        field.modes.framesInMain = c.clock;
        EXPECT_EQ(field.GetCurrentChipAnime(&chip), 40 + c.frame) << c.type << " " << c.frames << " " << c.clock;
    }
    Set(2, 2, 40);
    field.modes.framesInMain = 2;
    // The loop left this record animated with speed -1; copying an untouched record clears that,
    // and the id must then be put back.
    records[40] = records[0];
    records[40].chipId = 40;
    EXPECT_EQ(field.GetUpdateChipIDOfPosition(0, 2, 2), 40);  // not animated
    records[40].animated = 1;
    records[40].animeFrames = 3;
    EXPECT_TRUE(field.IsCurrentChipAnimeOfPosition(0, 2, 2));
    EXPECT_EQ(field.GetUpdateChipIDOfPosition(0, 2, 2), 41);
    EXPECT_EQ(field.GetUpdateChipID(0, 1, 1, 32, 32), 41);  // one cell right and down of (1, 1)
}

TEST_F(MapGeometryTest, OutsideTheMapLayerZeroShowsTheClearChip) {
    field.mapValues.clearChip = 0;
    EXPECT_EQ(field.GetUpdateChipIDOfPosition(0, -1, 0), kNothingToDraw);
    EXPECT_EQ(field.GetUpdateChipAttributeInfoOfPosition(0, -1, 0)->chipId, 0);
    // Clock 2 at interval 2 is step 1, so the clear chip 40 appears as 41. Column 4 gets it too,
    // as this lookup does not wrap either.
    field.mapValues.clearChip = 40;
    records[40].animated = 1;
    records[40].animeFrames = 2;
    field.modes.framesInMain = 2;
    EXPECT_EQ(field.GetClearChipID(), 41);
    EXPECT_EQ(field.GetUpdateChipIDOfPosition(0, 4, 0), 41);
    EXPECT_EQ(field.GetUpdateChipIDOfPosition(0, 0, -1), 41);
    EXPECT_EQ(field.GetUpdateChipIDOfPosition(1, 4, 0), kNothingToDraw);
    EXPECT_EQ(field.GetUpdateChipAttributeInfoOfPosition(0, 4, 0)->chipId, 41);  // the frame's own record
}

}  // namespace
